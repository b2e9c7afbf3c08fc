// One-time updates of older genealogies: fields once kept as simple fields become events with data.
#include "corvane/fichier/Gest_fic.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"

#include <functional>

namespace {

// The field's stored values become events and the definition an event with data, saved; the
// marker is written last, so that a failed save leaves the update to be done at the next opening.
void ChpsSimpleEnEvenement(TModuleBDD* bdd, TDefChpsCs* definitions, const char* libelle, const char* marqueur,
                           const std::function<void(TChpCs&)>& complete)
{
    if (!bdd || !definitions || bdd->GetInfoChps(marqueur) != "0")
        return;
    TChpCs* chp = definitions->RechercheChampsInternePtr(libelle, false);
    if (chp && chp->TypeChamp != TChpCs::tcEC) {
        bdd->ChpsSimpleEven(libelle);
        chp->TypeChamp = TChpCs::tcEC;
        complete(*chp);
        definitions->Sauvegarde();
    }
    bdd->MAJInfoChps(marqueur, "UPDATED");
}

}  // namespace

void TGestFichier::UpdateChpsProfession(TDefChpsCs* definitions)
{
    ChpsSimpleEnEvenement(ModuleBDD, definitions, "PROFESSION", "UPDATE_PROF", [](TChpCs&) {});
}

void TGestFichier::UpdateChpsTitre(TDefChpsCs* definitions)
{
    ChpsSimpleEnEvenement(ModuleBDD, definitions, "TITRE", "UPDATE_TITRE", [](TChpCs& chp) { chp.AttacheActe = false; });
}

void TGestFichier::UpdateChpsDecoration(TDefChpsCs* definitions)
{
    ChpsSimpleEnEvenement(ModuleBDD, definitions, "DECORATION", "UPDATE_DECO", [](TChpCs& chp) {
        chp.AttacheActe = false;
        chp.Repetable = true;
    });
}
