// The stored data follows the structure of the genealogy: a field whose internal label changes
// carries its new label into every event or simple field that holds it, a field that is removed
// takes its data with it, and a field may change kind between simple field and event.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/Progress.h"

#include <vector>

namespace {

struct TLigneLibelle {
    int32_t No;
    int32_t NoPersA;
    int32_t NoPersB;
};

// The rows of the events table carrying the label, events or simple fields. The label is looked
// up as a key of the label index, a bound value: a label holding quotes or filter words only
// ever names itself.
std::vector<TLigneLibelle> LignesDuLibelle(TGestFichier& gest, const AnsiString& libelle, bool evenement)
{
    std::vector<TLigneLibelle> lignes;
    TModuleBDD& bdd = *gest.ModuleBDD;
    const std::vector<TACRValue> cle{TACRValue(ToUnicode(libelle).q())};
    struct TFinParcours {
        TModuleBDD& bdd;
        ~TFinParcours() { bdd.EndParcoursEvens(); }
    } fin{bdd};
    bdd.BeginParcoursEvens(AnsiString(), "ParLibEtDonnee", &cle);
    while (!bdd.EofParcoursEvens()) {
        TEvenement even(gest.FicEvens.get(), 0);
        TChpsSimple chps(gest.FicChpsSimple.get(), 0);
        const bool simple = bdd.GetDataParcours(even, chps);
        const AnsiString& lu = simple ? chps.Enreg.LibelleChamps : even.Enreg.LibelleChamps;
        // The index keeps the rows of one label together: the first other label ends them.
        if (lu != libelle)
            break;
        if (simple != evenement)
            lignes.push_back(simple ? TLigneLibelle{chps.No, chps.Enreg.NoPersA, chps.Enreg.NoPersB}
                                    : TLigneLibelle{even.Enreg.NoEven, even.Enreg.NoPersA, even.Enreg.NoPersB});
    }
    return lignes;
}

// The rows that persons of the genealogy hold, as person A or as person B: those that walking
// every person from 1 to the highest number would meet. Detached rows and rows of deleted persons
// are nobody's.
std::vector<int32_t> NumerosDesPersonnes(TGestFichier& gest, const AnsiString& libelle, bool evenement)
{
    const int32_t n = gest.NoPersonneMax();
    const auto personne = [n](int32_t no) { return no >= 1 && no <= n; };
    std::vector<int32_t> numeros;
    for (const TLigneLibelle& l : LignesDuLibelle(gest, libelle, evenement))
        if (personne(l.NoPersA) || personne(l.NoPersB))
            numeros.push_back(l.No);
    return numeros;
}

// Runs the change on each row, the bar going to 1000 over them and back to 0 at the end.
template <typename F>
void ParcourtNumeros(const std::vector<int32_t>& numeros, TProgress& progression, F change)
{
    const auto n = static_cast<int64_t>(numeros.size());
    for (int64_t i = 0; i < n; ++i) {
        progression.SetPosition(static_cast<int>((i + 1) * 1000 / n));
        change(numeros[static_cast<size_t>(i)]);
    }
    progression.SetPosition(0);
}

// The writable genealogy's rows of the label held by persons, changed one by one; the headers are
// written at the end.
template <typename F>
void ChangeLignesDesPersonnes(TGestFichier& gest, const AnsiString& libelle, bool evenement, TProgress* barre,
                              F change)
{
    TNoProgress sansBarre;
    TProgress& progression = barre ? *barre : sansBarre;
    progression.SetMax(1000);
    if (!gest.ModuleBDD || gest.ReadOnly) {
        progression.SetPosition(0);
        return;
    }
    ParcourtNumeros(NumerosDesPersonnes(gest, libelle, evenement), progression, change);
    gest.EcritureEntete();
}

}  // namespace

void TGestFichier::RenommeLibelleInterne(const AnsiString& ancien, const AnsiString& nouveau, bool evenement,
                                         TProgress* barre)
{
    TNoProgress sansBarre;
    TProgress& progression = barre ? *barre : sansBarre;
    progression.SetMax(1000);
    progression.SetPosition(0);
    if (!ModuleBDD || ReadOnly)
        return;
    std::vector<int32_t> numeros;
    for (const TLigneLibelle& l : LignesDuLibelle(*this, ancien, evenement))
        numeros.push_back(l.No);
    const AnsiString libelle = nouveau.SubString(1, 20);
    ParcourtNumeros(numeros, progression, [&](int32_t no) {
        if (evenement) {
            TEvenement even(FicEvens.get(), no);
            even.Enreg.SetLibelleChamps(libelle);
            even.Enregistrement(-3, nullptr, -1, -1);
        } else {
            TChpsSimple chps(FicChpsSimple.get(), no);
            chps.Enreg.SetLibelleChamps(libelle);
            chps.Enregistrement(-3, nullptr, -1, -1);
        }
    });
}

void TGestFichier::SupprimeChampsFichier(const AnsiString& libelle, bool evenement, TProgress* barre)
{
    ChangeLignesDesPersonnes(*this, libelle, evenement, barre, [this](int32_t no) {
        ModuleBDD->SupprimeIDOfTableEven(no);
    });
}

void TGestFichier::ConversionChpsSimpleEven(const AnsiString& libelle, TProgress* barre)
{
    ChangeLignesDesPersonnes(*this, libelle, false, barre, [this](int32_t no) {
        ModuleBDD->ChangeTypeEvenement(no, 0);
    });
}

void TGestFichier::ConversionEvenChpsSimple(const AnsiString& libelle, TProgress* barre)
{
    ChangeLignesDesPersonnes(*this, libelle, true, barre, [this](int32_t no) {
        ModuleBDD->ChangeTypeEvenement(no, 1);
    });
}
