// Summaries of an event through the field definition its label answers to, and its note as text.
#include "corvane/fichier/Gest_fic.h"

#include "corvane/champs/Csstruct.h"
#include "platform/Codepage.h"

namespace {

const TChpCs* DefinitionEven(const TGestFichier* gest, const AnsiString& libelle)
{
    const TDefChpsCs* definitions = DefChpsCsGenealogie(gest);
    return definitions ? definitions->RechercheChampsInternePtr(libelle, false) : nullptr;
}

}  // namespace

UnicodeString TEvenement::TEnreg::ResumeEven(TGestFichier* gest, char sexe, const TChpCs** definition,
                                             TChampBase::TStyle styleDate, TChampBase::TStyle styleLieu, bool redige,
                                             bool image, bool sansLibelle, bool couple, bool attribut, bool sources,
                                             bool persAssociees, bool donneeEnPremier)
{
    const TChpCs* chp = DefinitionEven(gest, LibelleChamps);
    if (definition)
        *definition = chp;
    return chp ? chp->ResumeEven(*this, gest, sexe, styleDate, styleLieu, redige, image, sansLibelle, couple, attribut,
                                 sources, persAssociees, donneeEnPremier)
               : UnicodeString();
}

UnicodeString TEvenement::TEnreg::GetResumEvenExpression(const TChampBase::TResumEven& options, TGestFichier* gest,
                                                         int relation, const TPerson& personne, bool avecSujet)
{
    const TChpCs* chp = DefinitionEven(gest, LibelleChamps);
    return chp ? chp->GetResumEvenExpression(options, *this, gest, relation, personne, avecSujet) : UnicodeString();
}

UnicodeString TEvenement::ResumeEven(char sexe, const TChpCs** definition, TChampBase::TStyle styleDate,
                                     TChampBase::TStyle styleLieu, bool redige, bool image, bool sansLibelle,
                                     bool couple, bool attribut, bool sources, bool persAssociees,
                                     bool donneeEnPremier)
{
    return Enreg.ResumeEven(Genealogie(), sexe, definition, styleDate, styleLieu, redige, image, sansLibelle, couple,
                            attribut, sources, persAssociees, donneeEnPremier);
}

UnicodeString TEvenement::GetResumEvenExpression(const TChampBase::TResumEven& options, int relation,
                                                 const TPerson& personne, bool avecSujet)
{
    return Enreg.GetResumEvenExpression(options, Genealogie(), relation, personne, avecSujet);
}

UnicodeString TEvenement::ChargeNotes(int style)
{
    TGestFichier* gest = Genealogie();
    const TDefChpsCs* definitions = DefChpsCsGenealogie(gest);
    UnicodeString texte;
    if (!definitions || !gest->FicNotes)
        return texte;
    const TStringList& rubriques = definitions->CategoriesNotesEven;
    for (int i = 0; i < rubriques.Count(); ++i) {
        const UnicodeString rubrique = rubriques[i];
        // The general heading is stored under the name ".".
        const AnsiString nom = rubrique == u"Générale" ? AnsiString(".") : ToAnsi(rubrique);
        const UnicodeString note = gest->FicNotes->ChargeNote(Enreg.Note, nom, style, true);
        if (!note.IsEmpty())
            texte += rubrique + u"," + note + u",";
    }
    return texte;
}
