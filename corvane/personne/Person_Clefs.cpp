// The key events of a person (birth, baptism, union, death, burial), each replaced by its
// equivalent field's when missing, and what its events tell of its places and its e-mail.
#include "corvane/personne/Person.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/Gest_fic_Lieux.h"
#include "corvane/index/FicPersons.h"
#include "platform/Codepage.h"

#include <functional>

namespace {

// Whether the event found leaves room for its equivalent: with dateSeule an undated event.
bool Manquant(TEvenement::TEnreg& even, bool dateSeule)
{
    return dateSeule ? even.Date.DateVide() : even.Vide();
}

void AjouteNom(UnicodeString& liste, const UnicodeString& nom)
{
    if (!liste.IsEmpty() && !nom.IsEmpty())
        liste += u", ";
    liste += nom;
}

// The year of a key event for a person line: the year with its precision code, or the bound of
// a range; the estimated year when the event has no date. False when the text is no real date.
bool BorneAnnee(TEvenement::TEnreg& even, int estimation, bool deces, bool avecPrefixe, AnsiString& texte)
{
    const TDateZK& date = even.Date;
    if (date.GetDate().IsEmpty()) {
        bool vague = false;
        texte = date.ConstruitActeAnneeChn(estimation, vague, deces);
        return !vague;
    }
    AnsiString annee = date.RecupAnneeChn();
    const AnsiString prefixe = date.GetActe().Trim();
    const bool reconnu = prefixe == "<" || prefixe == ">" || prefixe == "~" || prefixe == "?" ||
                         prefixe.LowerCase() == "ca";
    if (annee.IsEmpty()) {
        int premiere = 0;
        int derniere = 0;
        date.RecupAnneeChn(true, &premiere, &derniere);
        // A birth is bounded by its latest year, a death by its earliest.
        const std::pair<const char*, int> bornes[2] = {{"<", derniere}, {">", premiere}};
        for (int i = 0; i < 2 && annee.IsEmpty(); ++i) {
            const auto& [signe, valeur] = bornes[deces ? 1 - i : i];
            if (valeur > 0)
                annee = (reconnu ? AnsiString() : AnsiString(signe)) + AnsiString(std::to_string(valeur));
        }
    }
    texte = (reconnu ? prefixe : AnsiString()) + annee;
    if (avecPrefixe && !prefixe.IsEmpty() && !reconnu)
        texte = prefixe + " " + texte;
    return true;
}

}  // namespace

const TDefChpsCs* TPerson::DefinitionsChamps() const
{
    TGestFichier* gest = Genealogie();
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

void TPerson::GetTousLesEvensPerson2Bornes(int anneeNaissance, int anneeDeces, AnsiString& naissance,
                                           AnsiString& deces, bool& naissanceDatee, bool& decesDate,
                                           bool avecPrefixe)
{
    TEvenement::TEnreg even;
    RetEvenNaissance(&even, nullptr, false);
    naissanceDatee = BorneAnnee(even, anneeNaissance, false, avecPrefixe, naissance);
    RetEvenDeces(&even, nullptr, false);
    decesDate = BorneAnnee(even, anneeDeces, true, avecPrefixe, deces);
}

UnicodeString TPerson::ListeLieux(const std::function<UnicodeString(const TEvenement::TEnreg&)>& lieu)
{
    LectureComplementaireEvenement(0, false);
    UnicodeString liste;
    for (int i = 0; i < GetNbInfoEvenBis(); ++i)
        AjouteNom(liste, lieu(Evenements->Lit(i)->Enreg));
    if (!FicPers)
        return liste;
    std::vector<int32_t> enfants;
    GetVectorEnfants(enfants);
    for (const int32_t no : enfants) {
        if (no <= 0)
            break;
        TPerson enfant(FicPers, no, false, 0, true);
        TEvenement::TEnreg even;
        if (enfant.RetEvenNaissance(&even, nullptr, false) != 0)
            AjouteNom(liste, lieu(even));
        if (enfant.RetEvenBapteme(&even, nullptr) != 0)
            AjouteNom(liste, lieu(even));
    }
    return liste;
}

UnicodeString TPerson::ListeComEven()
{
    TGestFichier* gest = Genealogie();
    return ListeLieux([gest](const TEvenement::TEnreg& even) {
        return gest && gest->FicLieux ? gest->FicLieux->RetCommune(even.Lieu) : UnicodeString();
    });
}

UnicodeString TPerson::ListeDepEven()
{
    TGestFichier* gest = Genealogie();
    return ListeLieux([gest](const TEvenement::TEnreg& even) {
        return gest && gest->FicLieux ? gest->FicLieux->RetDepartement(even.Lieu, 0) : UnicodeString();
    });
}

UnicodeString TPerson::ListeLieuEven(TChampBase::TStyle style)
{
    TGestFichier* gest = Genealogie();
    return ListeLieux([gest, style](const TEvenement::TEnreg& even) {
        return gest ? gest->ChargeLieu(even, style, true) : UnicodeString();
    });
}

UnicodeString TPerson::GetPlacePrior(TChampBase::TStyle style)
{
    TGestFichier* gest = Genealogie();
    if (!gest)
        return UnicodeString();
    TEvenement::TEnreg even;
    const auto lieu = [&](int32_t trouve) { return trouve != 0 ? gest->ChargeLieu(even, style, true) : UnicodeString(); };
    UnicodeString texte = lieu(RetEvenNaissance(&even, nullptr, false));
    for (int i = 0; i < NbConjoints && texte.IsEmpty(); ++i)
        if (Enreg.Conjoints[i].No > 0)
            texte = lieu(RetEvenUnion(&even, Enreg.Conjoints[i].No, nullptr));
    if (texte.IsEmpty())
        texte = lieu(RetEvenDeces(&even, nullptr, false));
    for (int i = 0; i < GetNbInfoEvenBis() && texte.IsEmpty(); ++i)
        texte = gest->ChargeLieu(Evenements->Lit(i)->Enreg, style, true);
    return texte;
}
