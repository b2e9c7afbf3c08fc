// The full Sosa numbering of a genealogy from a root person.
#include "corvane/fichier/Gest_fic.h"

#include "corvane/conversion/AvancementSelCujus.h"
#include "corvane/index/FicPersons.h"

#include <QApplication>

#include <memory>

namespace {

// The numbering's window, shown where there is a user interface and known to the walks for as
// long as it lives.
class TFenetreNumerotation {
public:
    explicit TFenetreNumerotation(QObject* owner)
    {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            fenetre_ = std::make_unique<TFormAvancementSelCujus>(qobject_cast<QWidget*>(owner));
        FormAvancementSelCujus = fenetre_.get();
        if (fenetre_)
            fenetre_->LetStart();
    }
    ~TFenetreNumerotation()
    {
        FormAvancementSelCujus = nullptr;
        if (fenetre_) {
            fenetre_->close();
            QCoreApplication::processEvents();
        }
    }
    TFenetreNumerotation(const TFenetreNumerotation&) = delete;
    TFenetreNumerotation& operator=(const TFenetreNumerotation&) = delete;

    void Arrete()
    {
        if (fenetre_)
            fenetre_->LetStop();
    }

private:
    std::unique_ptr<TFormAvancementSelCujus> fenetre_;
};

}  // namespace

void TGestFichier::ReInitialisationFichierSosa(QObject* owner, int32_t noPers)
{
    ReInitialisationFichierSosa(owner, noPers, 1);
}

void TGestFichier::ReInitialisationFichierSosa(QObject* owner, int32_t noPers, int32_t numero)
{
    if (!FicSosas)
        return;
    TFenetreNumerotation fenetre(owner);
    FicSosas->InitFichierStrado();
    if (FicPersons)
        FicPersons->NoPersCujus = noPers;
    ZZ racine;
    racine = numero;
    FicSosas->NumeroterPersNo(noPers, racine);
    fenetre.Arrete();
    asNoStradoCujus = numero;
    EcritureEntete();
}
