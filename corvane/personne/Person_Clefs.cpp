// The key events of a person (birth, baptism, union, death, burial), each replaced by its
// equivalent field's when missing, and what its events tell of its places and its e-mail.
#include "corvane/personne/Person.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"

namespace {

// Whether the event found leaves room for its equivalent: with dateSeule an undated event.
bool Manquant(TEvenement::TEnreg& even, bool dateSeule)
{
    return dateSeule ? even.Date.DateVide() : even.Vide();
}

}  // namespace

const TDefChpsCs* TPerson::DefinitionsChamps() const
{
    TGestFichier* gest = Gest ? Gest : GenealogieCourante();
    return gest ? gest->GetDefChpsCs() : nullptr;
}

int32_t TPerson::RetEvenEquiv(const AnsiString& libelle, TEvenement::TEnreg* even, int32_t autre,
                              const TChpCs** definition, bool sansEquivalent, bool dateSeule)
{
    TEvenement::TEnreg local;
    TEvenement::TEnreg& trouve = even ? *even : local;
    const int32_t no = InfoPremEven(libelle, &trouve, autre, definition);
    const TDefChpsCs* definitions = DefinitionsChamps();
    if (!definitions) {
        trouve.Raz();
        return 0;
    }
    const TChpCs* chp = definitions->RechercheChampsInternePtr(libelle, false);
    const std::unique_ptr<TStringList> equivalents = chp ? chp->GetEquivalences(*definitions, false) : nullptr;
    if (!equivalents || sansEquivalent || (no != 0 && !Manquant(trouve, dateSeule)))
        return no;
    for (int i = 0; i < equivalents->Count(); ++i) {
        const AnsiString equivalent = ToAnsi((*equivalents)[i]);
        if (equivalent.IsEmpty())
            continue;
        TEvenement::TEnreg autreEven;
        const TChpCs* autreDefinition = nullptr;
        const int32_t noEquivalent = InfoPremEven(equivalent, &autreEven, autre, &autreDefinition);
        if (noEquivalent == 0 || Manquant(autreEven, dateSeule))
            continue;
        trouve = autreEven;
        if (definition)
            *definition = autreDefinition;
        return noEquivalent;
    }
    return no;
}

int32_t TPerson::RetEvenEquiv(const TEquivChpCs& equiv, TEvenement::TEnreg* even, int32_t autre,
                              const TChpCs** definition, bool sansEquivalent, bool dateSeule)
{
    TEvenement::TEnreg local;
    TEvenement::TEnreg& trouve = even ? *even : local;
    const int32_t no = InfoPremEven(equiv.asChampPrincipal, &trouve, autre, definition);
    if (sansEquivalent || (no != 0 && !trouve.Date.DateVide()) || equiv.asChampEquivalent.IsEmpty())
        return no;
    return RetEvenEquiv(equiv.asChampPrincipal, even, autre, definition, sansEquivalent, dateSeule);
}

int32_t TPerson::RetEvenNaissance(TEvenement::TEnreg* even, const TChpCs** definition, bool sansEquivalent)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    const TEquivChpCs equiv = definitions ? definitions->EquivNaissance : TDefChpsCs().EquivNaissance;
    return RetEvenEquiv(equiv, even, 0, definition, sansEquivalent, true);
}

int32_t TPerson::RetEvenDeces(TEvenement::TEnreg* even, const TChpCs** definition, bool sansEquivalent)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    const TEquivChpCs equiv = definitions ? definitions->EquivDeces : TDefChpsCs().EquivDeces;
    return RetEvenEquiv(equiv, even, 0, definition, sansEquivalent, true);
}

int32_t TPerson::RetEvenUnion(TEvenement::TEnreg* even, int32_t conjoint, const TChpCs** definition)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    const TEquivChpCs equiv = definitions ? definitions->EquivUnion : TDefChpsCs().EquivUnion;
    return RetEvenEquiv(equiv, even, conjoint, definition, false, true);
}

int32_t TPerson::RetEvenBapteme(TEvenement::TEnreg* even, const TChpCs** definition)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    const AnsiString libelle = definitions ? definitions->EquivNaissance.asChampEquivalent : AnsiString("BAPTEME");
    return InfoPremEven(libelle, even, 0, definition);
}

int32_t TPerson::RetEvenInhumation(TEvenement::TEnreg* even, const TChpCs** definition)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    const AnsiString libelle = definitions ? definitions->EquivDeces.asChampEquivalent : AnsiString("INHUMATION");
    return InfoPremEven(libelle, even, 0, definition);
}

const TChpCs* TPerson::RetourneChpCsEquiv(const TEquivChpCs& equiv, int32_t autre)
{
    TEvenement::TEnreg even;
    const TChpCs* definition = nullptr;
    if (InfoPremEven(equiv.asChampPrincipal, &even, autre, &definition) != 0 && !even.Vide())
        return definition;
    if (InfoPremEven(equiv.asChampEquivalent, &even, 0, &definition) != 0 && !even.Vide())
        return definition;
    return nullptr;
}

bool TPerson::HasPlace()
{
    for (int i = 0; i < GetNbInfoEvenBis(); ++i)
        if (Evenements->Lit(i)->Enreg.Lieu > 0)
            return true;
    return false;
}

AnsiString TPerson::GetEmail() { return ToAnsi(ChargePremChpsSimple("EMAIL")); }

void TPerson::FiltreEvenApres(int anneeMax) { LectureComplementaireEvenement(anneeMax, true); }
