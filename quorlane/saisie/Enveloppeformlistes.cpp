#include "quorlane/saisie/Enveloppeformlistes.h"

#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Formlistes.h"
#include "quorlane/saisie/Gestionliste.h"

#include <QToolButton>

TEnveloppeFormListes::TEnveloppeFormListes(QObject* owner, const UnicodeString& key) : QObject(owner), cle_(key) {}

TEnveloppeFormListes::~TEnveloppeFormListes() { Destroy(); }

bool TEnveloppeFormListes::Create()
{
    formListes_ = std::make_unique<TFormListes>(nullptr, this, cle_);
    return true;
}

bool TEnveloppeFormListes::Destroy()
{
    formListes_.reset();
    return true;
}

void TEnveloppeFormListes::OublierFenetre(TFormListes* window)
{
    if (formListes_.get() == window) (void)formListes_.release();
}

void TEnveloppeFormListes::Liberation()
{
    TFormListes* fenetre = formListes_.get();
    if (!fenetre || !fenetre->sbAppelListes || !fenetre->sbAppelListes->parentWidget()) return;
    QToolButton* bouton = fenetre->sbAppelListes;
    const int largeur = bouton->width();
    bouton->hide();
    bouton->setParent(nullptr);
    bouton->setChecked(false);
    if (TEditDivers* champ = fenetre->EditCourant) {
        champ->EnRedimension = true;
        champ->resize(champ->width() + largeur + 2 * champ->logicalDpiX() / 96, champ->height());
        champ->EnRedimension = false;
        if (TGestionListe* liste = champ->GestionListe()) liste->EditActif = nullptr;
    }
    fenetre->EditCourant = nullptr;
    fenetre->Fermer();
}
