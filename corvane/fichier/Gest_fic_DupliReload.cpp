// The value lists rebuilt from the stored simple fields, events and sources, behind the waiting
// window of a rebuild: each family moves its own bar and the current one, and stops when the
// window is cancelled, leaving the list being rebuilt with the values added so far, unsaved.

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FormPatienceMajDuplicat.h"
#include "corvane/index/ReloadFicDupli.h"
#include "corvane/listes/GestDupChn.h"
#include "ustrel/systeme/Manageprogress.h"

#include <QProgressBar>

#include <map>
#include <vector>

namespace {

// The lists of one field, each emptied the first time one of its pieces is met.
class TListesDuChamp {
public:
    explicit TListesDuChamp(TGestFichier& gest) : gest_(gest) {}

    void Ajoute(int32_t indice, const UnicodeString& morceau)
    {
        auto [it, nouvelle] = listes_.emplace(indice, nullptr);
        if (nouvelle && (it->second = gest_.FindInMapGestDupAll(indice)))
            it->second->ClearElementListeGlobaleSimple();
        if (!it->second || morceau.IsEmpty())
            return;
        for (const QString& valeur : morceau.q().split(u','))
            it->second->AjoutElementListeGlobaleSimple(UnicodeString(valeur.trimmed()));
    }
    void Controle()
    {
        for (const auto& [indice, liste] : listes_)
            if (liste)
                liste->ControleElementListeGlobaleSimple();
    }

private:
    TGestFichier& gest_;
    std::map<int32_t, TGestDupChn*> listes_;
};

// Every stored row of the field fills the lists of its pieces; false when the window was
// cancelled in the middle (when asked to look at every row), the lists then left unchecked.
template <class TLigne, class TFichier>
bool RechargeChamp(TGestFichier& gest, TFichier* fichier, const TChpCs& chp, bool evenement,
                   TFormPatienceMajDuplicat& fenetre, bool abandonParLigne)
{
    std::vector<int32_t> lignes;
    gest.ModuleBDD->GetListIdLibelle(chp.asLibelleInterne, evenement, lignes);
    TListesDuChamp listes(gest);
    TManageProgress courant;
    const int m = static_cast<int>(lignes.size());
    for (int j = 1; j <= m; ++j) {
        courant.SetProgress(fenetre.pbCurrent, j, m);
        if (abandonParLigne && fenetre.GetAbandon())
            return false;
        const TLigne ligne(fichier, lignes[static_cast<size_t>(j - 1)]);
        for (size_t k = 0; k < chp.IndexFicDupli.size(); ++k)
            if (chp.IndexFicDupli[k] != 0)
                listes.Ajoute(chp.IndexFicDupli[k], chp.GetMorceauNo(static_cast<int>(k) + 1, ligne.Enreg.Donnee));
    }
    courant.SetProgress(fenetre.pbCurrent, fenetre.pbCurrent->maximum());
    listes.Controle();
    return true;
}

constexpr int kListeLieuxDits = 1;
constexpr int kPremiereListeSources = 7;
constexpr int kPartChamps = 34;
constexpr int kPartLieux = 33;

}  // namespace

void TFicChpsSimple::ReloadFicDupli(TFormPatienceMajDuplicat& fenetre, const TDefChpsCs& definitions)
{
    if (!Gest || !Gest->ModuleBDD)
        return;
    TManageProgress global;
    const int n = static_cast<int>(definitions.VecChpCs.size());
    for (int i = 0; i < n; ++i) {
        global.SetProgress(fenetre.pbSimples, i * 100 / n);
        if (fenetre.GetAbandon())
            return;
        const TChpCs& chp = *definitions.VecChpCs[static_cast<size_t>(i)];
        if (chp.IsSimple())
            RechargeChamp<TChpsSimple>(*Gest, this, chp, false, fenetre, false);
    }
    global.SetProgress(fenetre.pbSimples, fenetre.pbSimples->maximum());
}

void TFicEvens::ReloadFicDupli(TFormPatienceMajDuplicat& fenetre, const TDefChpsCs& definitions)
{
    if (!Gest || !Gest->ModuleBDD)
        return;
    TManageProgress global;
    const int n = static_cast<int>(definitions.VecChpCs.size());
    for (int i = 0; i < n; ++i) {
        global.SetProgress(fenetre.pbEvens, i * kPartChamps / n);
        if (fenetre.GetAbandon())
            break;
        const TChpCs& chp = *definitions.VecChpCs[static_cast<size_t>(i)];
        if (chp.IsEvenement() && !RechargeChamp<TEvenement>(*Gest, this, chp, true, fenetre, true))
            break;
    }

    std::vector<long> lieux;
    Gest->ModuleBDD->GetListIdLieuEvent(lieux);
    const int s = static_cast<int>(lieux.size());
    for (int p = 0; p < s && Gest->FicLieux; ++p) {
        global.SetProgress(fenetre.pbEvens, p * kPartLieux / s + kPartChamps);
        if (fenetre.GetAbandon())
            break;
        TFicheLieu fiche(Gest->FicLieux.get(), lieux[static_cast<size_t>(p)]);
        if (fiche.No > 0 && fiche.Lieu.IsFicheSupprimee()) {
            fiche.Lieu.FicheSupprimee = u'N';
            fiche.Enregistrement();
        }
    }
    if (Gest->FicLieux)
        Gest->FicLieux->CalculClassementSansSuppr();

    if (TGestDupChn* lieuxDits = Gest->FindInMapGestDupAll(kListeLieuxDits)) {
        std::vector<UnicodeString> textes;
        Gest->ModuleBDD->GetListLieuDitEvent(textes);
        if (RechargeListeGlobale(lieuxDits, textes, fenetre, fenetre.pbEvens, kPartChamps + kPartLieux, kPartLieux))
            global.SetProgress(fenetre.pbEvens, fenetre.pbEvens->maximum());
    }
}

void TFicSources::ReloadFicDupli(TFormPatienceMajDuplicat& fenetre)
{
    TGestFichier* gest = Gest;
    if (!gest || !gest->ModuleBDD)
        return;
    TModuleBDD& module = *gest->ModuleBDD;
    using TLecture = void (TModuleBDD::*)(std::vector<UnicodeString>&);
    // Lists 7 to 10, in their order: types, descriptions, numbers, addresses.
    static constexpr TLecture kColonnes[] = {&TModuleBDD::GetListTypeSource, &TModuleBDD::GetListDescrSources,
                                             &TModuleBDD::GetListNumSources, &TModuleBDD::GetListUrlSources};
    constexpr int kPart = 25;
    int k = 0;
    for (const TLecture lecture : kColonnes) {
        std::vector<UnicodeString> valeurs;
        (module.*lecture)(valeurs);
        if (!RechargeListeGlobale(gest->FindInMapGestDupAll(kPremiereListeSources + k), valeurs, fenetre,
                                  fenetre.pbSources, kPart * k, kPart))
            return;
        ++k;
    }
    TManageProgress(0).SetProgress(fenetre.pbSources, fenetre.pbSources->maximum());
}
