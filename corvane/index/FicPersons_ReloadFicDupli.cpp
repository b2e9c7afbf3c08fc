#include "corvane/index/FicPersons.h"
#include "corvane/index/ReloadFicDupli.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FormPatienceMajDuplicat.h"
#include "corvane/listes/GestDupChn.h"
#include "ustrel/systeme/Manageprogress.h"

#include <QProgressBar>

#include <vector>

namespace {

constexpr int kListeNoms = 5;
constexpr int kListePrenoms = 6;
constexpr int kPartEtape = 25;

// The progress of the persons' reload: each step takes a quarter of the persons bar.
class TAvancement {
public:
    explicit TAvancement(TFormPatienceMajDuplicat& fenetre) : fenetre_(fenetre) {}

    // False when the window was cancelled: the item is not to be handled.
    bool Element(int etape, int k, int n)
    {
        global_.SetProgress(fenetre_.pbPers, static_cast<int>(static_cast<int64_t>(k) * kPartEtape / n) + etape * kPartEtape);
        courant_.SetProgress(fenetre_.pbCurrent, k, n);
        return !fenetre_.GetAbandon();
    }
    void FinEtape() { courant_.SetProgress(fenetre_.pbCurrent, fenetre_.pbCurrent->maximum()); }

private:
    TFormPatienceMajDuplicat& fenetre_;
    TManageProgress global_;
    TManageProgress courant_;
};

// Values in use that were marked deleted become active again, in the record file and its order.
bool RevitValeurs(TAvancement& avancement, int etape, TFicDupli* fichier, const std::vector<long>& numeros)
{
    const int n = static_cast<int>(numeros.size());
    for (int k = 0; k < n; ++k) {
        if (!avancement.Element(etape, k, n))
            return false;
        if (!fichier)
            continue;
        TFicheDupli fiche(fichier, static_cast<int32_t>(numeros[static_cast<size_t>(k)]), true);
        if (fiche.No > 0 && fiche.Elt.IsFicheSupprimee()) {
            fiche.Elt.Etat = 'N';
            fiche.Enregistrement(fiche.No, nullptr);
        }
    }
    if (fichier)
        fichier->CalculClassementSansSuppr(0);
    avancement.FinEtape();
    return true;
}

}  // namespace

bool RechargeListeGlobale(TGestDupChn* liste, const std::vector<UnicodeString>& valeurs,
                          TFormPatienceMajDuplicat& fenetre, QProgressBar* barre, int debut, int part)
{
    TManageProgress global(debut);
    TManageProgress courant;
    if (liste)
        liste->ClearElementListeGlobaleSimple();
    const int n = static_cast<int>(valeurs.size());
    for (int i = 0; i < n; ++i) {
        global.SetProgress(barre, static_cast<int>(static_cast<int64_t>(i) * part / n) + debut);
        courant.SetProgress(fenetre.pbCurrent, i, n);
        if (fenetre.GetAbandon())
            return false;
        if (liste)
            liste->AjoutElementListeGlobaleSimple(valeurs[static_cast<size_t>(i)]);
    }
    courant.SetProgress(fenetre.pbCurrent, fenetre.pbCurrent->maximum());
    if (liste)
        liste->ControleElementListeGlobaleSimple();
    return true;
}

void TFicPersons::ReloadFicDupli(TFormPatienceMajDuplicat& fenetre)
{
    TGestFichier& genealogie = *Fichier;
    TModuleBDD* module = genealogie.ModuleBDD;
    if (!module)
        return;
    std::vector<UnicodeString> noms;
    module->GetListPersNom(noms);
    if (!RechargeListeGlobale(genealogie.FindInMapGestDupAll(kListeNoms), noms, fenetre, fenetre.pbPers, 0, kPartEtape) ||
        fenetre.GetAbandon())
        return;
    std::vector<UnicodeString> prenoms;
    module->GetListPersPrenoms(prenoms);
    if (!RechargeListeGlobale(genealogie.FindInMapGestDupAll(kListePrenoms), prenoms, fenetre, fenetre.pbPers,
                              kPartEtape, kPartEtape) ||
        fenetre.GetAbandon())
        return;
    TAvancement avancement(fenetre);
    std::vector<long> qualites;
    module->GetListIdQualites(qualites);
    if (!RevitValeurs(avancement, 2, genealogie.FicQualites.get(), qualites) || fenetre.GetAbandon())
        return;
    std::vector<long> parentes;
    module->GetListIdParentes(parentes);
    if (!RevitValeurs(avancement, 3, genealogie.FicParentes.get(), parentes))
        return;
    TManageProgress(0).SetProgress(fenetre.pbPers, fenetre.pbPers->maximum());
}
