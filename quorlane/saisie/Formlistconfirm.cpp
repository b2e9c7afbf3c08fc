#include "quorlane/saisie/Formlistconfirm.h"

#include "quorlane/saisie/Sablier.h"
#include "ustrel/systeme/Mymsgdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QToolButton* BoutonRond(QWidget* parent, const QString& icone, const QString& hint)
{
    auto* bouton = new QToolButton(parent);
    bouton->setIcon(QIcon(icone));
    bouton->setToolTip(hint);
    bouton->setAutoRaise(true);
    bouton->setFixedSize(19, 19);
    return bouton;
}

const QString IconeValider = QStringLiteral(":/quorlane/listes/Item8.xpm");
const QString IconeRefuser = QStringLiteral(":/quorlane/listes/Item4.xpm");

}  // namespace

TFormListConfirmation::TFormListConfirmation(QWidget* owner) : QWidget(owner)
{
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(0);
    auto* pTitle = new QWidget(this);
    pTitle->setFixedHeight(25);
    auto* titre = new QHBoxLayout(pTitle);
    titre->setContentsMargins(0, 0, 5, 0);
    lTitle = new QLabel(QStringLiteral("title"), pTitle);
    sbRefuseTout = BoutonRond(pTitle, IconeRefuser, QStringLiteral("Refuser toutes les équivalences suggérées"));
    sbValidTout = BoutonRond(pTitle, IconeValider, QStringLiteral("Ajouter toutes les équivalences suggérées"));
    titre->addWidget(lTitle, 1);
    titre->addWidget(sbRefuseTout);
    titre->addWidget(sbValidTout);
    listItems = new QListWidget(this);
    principal->addWidget(pTitle);
    principal->addWidget(listItems, 1);
    connect(sbValidTout, &QToolButton::clicked, this, [this] { TraiterTout(true); });
    connect(sbRefuseTout, &QToolButton::clicked, this, [this] { TraiterTout(false); });
    MajBoutonsTout();
}

void TFormListConfirmation::SetTitle(const UnicodeString& title)
{
    lTitle->setText(title.q());
    lTitle->setVisible(!title.IsEmpty());
}

void TFormListConfirmation::SetList(const std::set<TPaire>& pairs)
{
    lignes_.assign(pairs.begin(), pairs.end());
    Afficher();
}

void TFormListConfirmation::Afficher()
{
    listItems->clear();
    for (const auto& [premier, second] : lignes_) {
        auto* item = new QListWidgetItem(listItems);
        auto* ligne = new QWidget;
        auto* disposition = new QHBoxLayout(ligne);
        disposition->setContentsMargins(0, 0, 0, 0);
        disposition->addWidget(new QLabel(premier.q() + QStringLiteral(" <--> ") + second.q(), ligne), 1);
        QToolButton* valider = BoutonRond(ligne, IconeValider, QStringLiteral("Ajouter l'équivalence"));
        QToolButton* refuser = BoutonRond(ligne, IconeRefuser, QStringLiteral("Refuser l'équivalence"));
        disposition->addWidget(valider);
        disposition->addWidget(refuser);
        // The row is found again at the click: earlier rows may have left meanwhile.
        connect(valider, &QToolButton::clicked, this, [this, item] { TraiterLigne(listItems->row(item), true); });
        connect(refuser, &QToolButton::clicked, this, [this, item] { TraiterLigne(listItems->row(item), false); });
        item->setSizeHint(QSize(0, 25));
        listItems->setItemWidget(item, ligne);
    }
    MajBoutonsTout();
}

void TFormListConfirmation::MajBoutonsTout()
{
    sbValidTout->setEnabled(!lignes_.empty());
    sbRefuseTout->setEnabled(!lignes_.empty());
}

void TFormListConfirmation::TraiterLigne(int row, bool accept)
{
    if (row < 0 || row >= static_cast<int>(lignes_.size())) return;
    const TEvenementElement& evenement = accept ? OnValiderElement : OnRefuserElement;
    if (!evenement || !evenement(lignes_[row].first, lignes_[row].second)) return;
    lignes_.erase(lignes_.begin() + row);
    delete listItems->takeItem(row);
    MajBoutonsTout();
}

void TFormListConfirmation::TraiterTout(bool accept)
{
    if (lignes_.empty()) return;
    const UnicodeString question = UnicodeString(u"Êtes-vous sûr de vouloir ") + (accept ? u"valider" : u"supprimer")
                                   + u" toutes les suggestions d'équivalences ?";
    if (MyMessageDlg(question, mtConfirmation, mbYes | mbNo) != mrYes) return;
    const std::vector<TPaire> copie = lignes_;
    const TEvenementTout& tout = accept ? OnValiderTout : OnRefuserTout;
    const TEvenementElement& unique = accept ? OnValiderElement : OnRefuserElement;
    {
        const TSablier sablier;
        if (tout) {
            if (tout(copie)) lignes_.clear();
        } else if (unique) {
            for (const TPaire& paire : copie)
                if (unique(paire.first, paire.second))
                    if (auto it = std::find(lignes_.begin(), lignes_.end(), paire); it != lignes_.end()) lignes_.erase(it);
        }
    }
    Afficher();
}
