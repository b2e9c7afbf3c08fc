// The events of a person reached by label, by rank and by number, their summaries, and the place
// a new event takes in the person's list.
#include "corvane/personne/Person.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/personne/Person_Rangs.h"
#include "platform/Codepage.h"
#include "platform/MessageBox.h"

#include <algorithm>

using namespace rangs_personne;

namespace {

// The definitions ordered before the label's own (all of them for a label they do not know).
std::vector<AnsiString> LibellesAvant(const TDefChpsCs* definitions, const AnsiString& libelle)
{
    std::vector<AnsiString> libelles;
    if (!definitions)
        return libelles;
    for (const auto& chp : definitions->VecChpCs) {
        if (chp->asLibelleInterne == libelle)
            break;
        libelles.push_back(chp->asLibelleInterne);
    }
    return libelles;
}

}  // namespace

int TPerson::GetNbInfoEven()
{
    LectureComplementaireEvenement(0, false);
    return GetNbInfoEvenBis();
}

void TPerson::InfoEven(const AnsiString& libelle, AnsiString& rangs, int coupleNo)
{
    LectureComplementaireEvenement(0, false);
    rangs = Rangs(Evenements.get(), libelle, coupleNo);
}

bool TPerson::EvenNo(int rang, TEvenement::TEnreg& even)
{
    LectureComplementaireEvenement(0, false);
    return CopieNo(Evenements, rang, even);
}

int TPerson::EvenNoEnreg(int32_t no, TEvenement::TEnreg* even)
{
    LectureComplementaireEvenement(0, false);
    const int i = IndexNo(Evenements.get(), no);
    if (i != -1 && even)
        *even = Evenements->Lit(i)->Enreg;
    return i == -1 ? -1 : i + 1;
}

bool TPerson::InfoEvenEnreg(const AnsiString& libelle, std::vector<long>& nos, int coupleNo)
{
    AnsiString rangs;
    InfoEven(libelle, rangs, coupleNo);
    nos = Evenements ? Numeros(*Evenements, rangs) : std::vector<long>();
    return !nos.empty();
}

AnsiString TPerson::CalcPosChampsEven(const std::vector<long>& nos)
{
    LectureComplementaireEvenement(0, false);
    return Positions(Evenements.get(), nos);
}

bool TPerson::ExisteEvenDansCeLieu(int32_t lieu)
{
    LectureComplementaireEvenement(0, false);
    for (int i = 0; i < GetNbInfoEvenBis(); ++i)
        if (Evenements->Lit(i)->Enreg.Lieu == lieu)
            return true;
    return false;
}

bool TPerson::ExisteIllustrations()
{
    LectureComplementaireEvenement(0, false);
    for (int i = 0; i < GetNbInfoEvenBis(); ++i)
        if (Evenements->Lit(i)->Enreg.TabIllustration[0] != 0)
            return true;
    return false;
}

AnsiString TPerson::ChargeChpDate(const AnsiString& libelle)
{
    TEvenement::TEnreg even;
    InfoPremEven(libelle, &even, 0, nullptr);
    return ChargeDate(even.Date, false, 29, false, true, false);
}

AnsiString TPerson::InfoNaisDecSymb(int genre)
{
    const TDefChpsCs* definitions = DefinitionsChamps();
    // The identification of the main field, the precision code, a blank and the date; empty
    // without a date.
    const auto partie = [&](const TEquivChpCs& equiv, bool naissance) {
        TEvenement::TEnreg even;
        if ((naissance ? RetEvenNaissance(&even, nullptr, false) : RetEvenDeces(&even, nullptr, false)) == 0)
            return AnsiString();
        const AnsiString date = ChargeDate(even.Date, false, 2, false, true, false);
        if (date.IsEmpty())
            return date;
        const TChpCs* chp = definitions ? definitions->RechercheChampsInternePtr(equiv.asChampPrincipal, false) : nullptr;
        const AnsiString ident = chp ? chp->RetourneIdentEven(genre, EstFemme(), true) : AnsiString();
        return ident + even.Date.GetActe().Trim() + " " + date;
    };
    const TDefChpsCs parDefaut;
    const TDefChpsCs& equivalences = definitions ? *definitions : parDefaut;
    const AnsiString naissance = partie(equivalences.EquivNaissance, true);
    const AnsiString deces = partie(equivalences.EquivDeces, false);
    return naissance + (!naissance.IsEmpty() && !deces.IsEmpty() ? ", " : "") + deces;
}

int32_t TPerson::InfoPremEven(const AnsiString& libelle, TEvenement::TEnreg* even, int32_t autre,
                              const TChpCs** definition)
{
    LectureComplementaireEvenement(0, false);
    if (definition) {
        const TDefChpsCs* definitions = DefinitionsChamps();
        *definition = definitions ? definitions->RechercheChampsInternePtr(libelle, false) : nullptr;
    }
    for (int i = 0; i < GetNbInfoEvenBis(); ++i) {
        const TEvenement::TEnreg& e = Evenements->Lit(i)->Enreg;
        if (!e.IsLibelleChamps(libelle) || (autre != 0 && !e.IsCouple(NoPers, autre)))
            continue;
        if (e.NoEven == 0)
            break;
        if (even)
            *even = e;
        return e.NoEven;
    }
    if (even)
        even->Raz();
    return 0;
}

bool TPerson::MajEvenNo(int rang, const TEvenement::TEnreg& even)
{
    TEvenementTV* elt = ElementNo(Evenements, rang);
    if (!elt)
        return false;
    if (elt->Enreg.Lieu != even.Lieu || elt->Enreg.GetLieuDitOuResidence() != even.GetLieuDitOuResidence())
        RgEvenLieuModifie.insert(rang);
    elt->Enreg = even;
    return true;
}

bool TPerson::ChangeEvenTV(const TEvenementTV& even)
{
    LectureComplementaireEvenement(0, false);
    const int rang = EvenNoEnreg(even.Enreg.NoEven, nullptr);
    if (rang == -1)
        return false;
    *Evenements->Lit(rang - 1) = even;
    return true;
}

bool TPerson::CanAddEvent()
{
    // Rows not stored yet have no number in the table, and count all the same.
    return LienEvenement(NbLiens - 1) == 0 && GetNbInfoEvenBis() < NbLiens;
}

void TPerson::AjoutEven(TEvenement& even, bool nouveauNumero, bool enregistrer, bool versConjoint)
{
    if (!CanAddEvent()) {
        TMessageBoxRequest demande;
        demande.Message = u"Impossible d'ajouter une nouvelle rubrique pour cette fiche.";
        demande.Type = mtCustom;
        ShowMessageRequest(demande);
        return;
    }
    LectureComplementaireEvenement(0, false);
    if (!Evenements)
        NouvelleFicheComplementaireEvenement();
    const TDefChpsCs* definitions = DefinitionsChamps();
    const TChpCs* definition =
        definitions ? definitions->RechercheChampsInternePtr(even.Enreg.LibelleChamps, false) : nullptr;
    if (definition && definition->EvenementPartage)
        even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(NoPers, 0), 0, 0));
    if (nouveauNumero && even.Owner) {
        even.Enreg.NoEven = even.Owner->ReturnNewNum();
        int32_t* liens = GetLienEvenement();
        int32_t* libre = std::find(liens, liens + NbLiens, 0);
        if (libre != liens + NbLiens && std::find(liens, liens + NbLiens, even.Enreg.NoEven) == liens + NbLiens)
            *libre = even.Enreg.NoEven;
        if (enregistrer)
            even.Enregistrement(even.Enreg.NoEven, nullptr, -1, -1);
    }
    int index = DernierIndex(Evenements.get(), even.Enreg.LibelleChamps) + 1;
    if (index == 0)
        for (const AnsiString& libelle : LibellesAvant(definitions, even.Enreg.LibelleChamps))
            index = std::max(index, DernierIndex(Evenements.get(), libelle) + 1);
    const TEvenementTV elt(&even.Enreg, even.Enreg.NoEven, 0);
    Evenements->Insere(index, elt, elt);
    if (!nouveauNumero || !even.Owner)
        return;
    if (enregistrer)
        Enregistrement(-3);
    const int32_t conjoint = even.Enreg.NoConjoint(NoPers);
    if (conjoint <= 0 || !versConjoint || !definition || !definition->IsLiaisonCouple() || !FicPers)
        return;
    TPerson autre(FicPers, conjoint, false, 0, true);
    autre.InsertEvenTV(elt);
    int32_t* liens = autre.GetLienEvenement();
    int32_t* libre = std::find(liens, liens + NbLiens, 0);
    if (libre != liens + NbLiens)
        *libre = even.Enreg.NoEven;
    autre.Enregistrement(-3);
}

void TPerson::InsertEvenTV(const TEvenementTV& even)
{
    LectureComplementaire(0, false);
    if (!Evenements)
        NouvelleFicheComplementaireEvenement();
    if (EvenNoEnreg(even.Enreg.NoEven, nullptr) != -1)
        return;
    int index = DernierIndex(Evenements.get(), even.Enreg.LibelleChamps) + 1;
    const std::vector<AnsiString> avant = LibellesAvant(DefinitionsChamps(), even.Enreg.LibelleChamps);
    for (auto libelle = avant.rbegin(); index == 0 && libelle != avant.rend(); ++libelle)
        index = DernierIndex(Evenements.get(), *libelle) + 1;
    Evenements->Insere(index, even, even);
}

void TPerson::AjoutEvenVierge(const AnsiString& libelle, int coupleNo)
{
    TGestFichier* gest = Genealogie();
    TEvenement even(gest ? gest->FicEvens.get() : nullptr, 0);
    even.Enreg.SetLoaded();
    even.Enreg.SetLibelleChamps(libelle);
    even.Enreg.NoPersA = NoPers;
    if (coupleNo >= 1 && coupleNo <= NbConjoints)
        even.Enreg.NoPersB = Enreg.Conjoints[coupleNo - 1].No;
    const int avant = GetNbInfoEvenBis();
    AjoutEven(even, false, false, false);
    if (GetNbInfoEvenBis() == avant || even.Enreg.NoPersB == 0)
        return;
    // The row carries its couple number until the next load gives it one.
    const int rang = EvenNoEnreg(0, nullptr);
    for (int i = rang; i >= 1 && i <= GetNbInfoEvenBis(); ++i) {
        TEvenementTV& elt = *Evenements->Lit(i - 1);
        if (elt.Enreg.NoEven == 0 && elt.Enreg.IsLibelleChamps(libelle) && elt.RangConjoint == 0 &&
            elt.Enreg.NoPersB == even.Enreg.NoPersB) {
            elt.RangConjoint = coupleNo;
            break;
        }
    }
}

void TPerson::SupprEvenNo(int rang, bool enregistrer)
{
    if (rang == -1)
        return;
    if (Evenements && rang >= 1)
        Evenements->Supprime(rang - 1, TEvenementTV());
    if (enregistrer)
        Enregistrement(-3);
}

UnicodeString TPerson::ResumEvenNo(int rang, TEvenement::TEnreg* even, const TChpCs** definition, bool avecLibelle,
                                   bool sansRepli, TChampBase::TStyle styleDate, TChampBase::TStyle styleLieu,
                                   bool redige, bool image, bool couple, bool attribut, bool sources,
                                   bool persAssociees, bool donneeEnPremier)
{
    const TChpCs* local = nullptr;
    const TChpCs** def = definition ? definition : &local;
    TGestFichier* gest = Genealogie();
    TEvenement travail(gest ? gest->FicEvens.get() : nullptr, 0);
    EvenNo(rang, travail.Enreg);
    if (even)
        *even = travail.Enreg;
    const UnicodeString resume = travail.ResumeEven(Enreg.Sexe, def, styleDate, styleLieu, redige, image, !redige,
                                                    couple, attribut, sources, persAssociees, donneeEnPremier);
    if (!redige && avecLibelle && *def && (!resume.IsEmpty() || !sansRepli))
        return ToUnicode((*def)->asLibelleEcran) + u" : " + resume;
    if (!sansRepli && resume.IsEmpty() && !*def)
        return ToUnicode(travail.Enreg.LibelleChamps);
    return resume;
}
