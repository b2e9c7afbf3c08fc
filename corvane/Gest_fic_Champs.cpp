// The stored data follows the structure of the genealogy: a field whose internal label changes
// carries its new label into every event or simple field that holds it.
#include "corvane/Gest_fic.h"
#include "corvane/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/Progress.h"

#include <vector>

namespace {

// The rows of the events table carrying the label, events or simple fields. The label is looked
// up as a key of the label index, a bound value: a label holding quotes or filter words only
// ever names itself.
std::vector<int32_t> NumerosDuLibelle(TGestFichier& gest, const AnsiString& libelle, bool evenement)
{
    std::vector<int32_t> numeros;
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
            numeros.push_back(simple ? chps.No : even.Enreg.NoEven);
    }
    return numeros;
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
    const std::vector<int32_t> numeros = NumerosDuLibelle(*this, ancien, evenement);
    const AnsiString libelle = nouveau.SubString(1, 20);
    const auto n = static_cast<int64_t>(numeros.size());
    for (int64_t i = 0; i < n; ++i) {
        progression.SetPosition(static_cast<int>((i + 1) * 1000 / n));
        const int32_t no = numeros[static_cast<size_t>(i)];
        if (evenement) {
            TEvenement even(FicEvens.get(), no);
            even.Enreg.SetLibelleChamps(libelle);
            even.Enregistrement(-3, nullptr, -1, -1);
        } else {
            TChpsSimple chps(FicChpsSimple.get(), no);
            chps.Enreg.SetLibelleChamps(libelle);
            chps.Enregistrement(-3, nullptr, -1, -1);
        }
    }
    progression.SetPosition(0);
}
