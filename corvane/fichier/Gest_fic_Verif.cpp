// Repair of events and simple fields whose numbers point outside their genealogy (a person, a
// value-list entry, a note or a place that the genealogy does not have).
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "ustrel/texte/Bo_math.h"

#include <limits>

int32_t TGestFichier::NoPersonneMax() const
{
    if (ModuleBDD && ModuleBDD->ACRTablePers.Active())
        return ModuleBDD->GetMaxNoPers();
    return std::numeric_limits<int32_t>::max();
}

namespace {

int32_t NoPersonneMax(const TGestFichier* gest)
{
    return gest ? gest->NoPersonneMax() : std::numeric_limits<int32_t>::max();
}

// Person A and person B brought back into 0..maximum; true when one was reset.
template <typename TEnreg>
bool VerifPersonnes(TEnreg& enreg, int32_t maximum)
{
    const bool a = AnnuleSiSupLong(enreg.NoPersA, maximum, nullptr);
    const bool b = AnnuleSiSupLong(enreg.NoPersB, maximum, nullptr);
    return a || b;
}

template <typename TEnreg>
bool SansProprietaire(const TEnreg& enreg)
{
    return enreg.LibelleChamps.Trim().IsEmpty() || (enreg.NoPersA == 0 && enreg.NoPersB == 0);
}

}  // namespace

bool TEvenement::VerifLienHorsFichier()
{
    TGestFichier* gest = Genealogie();
    const int32_t maxPers = NoPersonneMax(gest);
    bool change = VerifPersonnes(Enreg, maxPers);
    if (SansProprietaire(Enreg)) {
        NouvelleFiche(Enreg.NoEven);
        return true;
    }
    // A list that is not open gives no bound to check against.
    constexpr int32_t sansBorne = std::numeric_limits<int32_t>::max();
    const int32_t maxQualite = gest && gest->FicQualites ? gest->FicQualites->NbEnreg : sansBorne;
    const int32_t maxParente = gest && gest->FicParentes ? gest->FicParentes->NbEnreg : sansBorne;
    bool occupeApres = false;
    for (int rang = MaxTableau - 1; rang >= 0; --rang) {
        TPersAssociee& p = Enreg.PersAssociee(rang);
        if (p.Lien.No == 0) {
            // An empty slot inside the list: the list is packed again.
            if (occupeApres)
                Enreg.SupprPersAssociee(rang, nullptr);
            continue;
        }
        change = AnnuleSiSupLong(p.Qualite, maxQualite, nullptr) || change;
        change = AnnuleSiSupLong(p.Parente, maxParente, nullptr) || change;
        if (AnnuleSiSupLong(p.Lien.No, maxPers, nullptr)) {
            Enreg.SupprPersAssociee(rang, nullptr);
            change = true;
        } else
            occupeApres = true;
    }
    if (gest && gest->FicNotes)
        change = AnnuleSiSupLong(Enreg.Note, gest->FicNotes->NbEnreg, nullptr) || change;
    change = AnnuleSiSupLong(Enreg.NoIllustrationParDefaut, MaxTableau, nullptr) || change;
    if (gest && gest->FicLieux)
        change = AnnuleSiSupLong(Enreg.Lieu, gest->FicLieux->NoLieuMax(), nullptr) || change;
    if (Enreg.Donnee.Length() > TailleDonnee) {
        Enreg.SetDonnee(Enreg.Donnee);
        change = true;
    }
    if (Enreg.Date.GetActe().Length() > 2) {
        Enreg.Date.Acte[2] = 0;
        change = true;
    }
    return change;
}

bool TChpsSimple::VerifLienHorsFichier()
{
    const bool change = VerifPersonnes(Enreg, NoPersonneMax(Owner ? Owner->Gest : GenealogieCourante()));
    if (SansProprietaire(Enreg)) {
        NouvelleFiche(No);
        return true;
    }
    return change;
}
