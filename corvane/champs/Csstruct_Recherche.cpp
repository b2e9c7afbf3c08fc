// Read-only services of a field-definition set: lookups by label and by rank, the predicates of
// the standard events, the lists that fill choosers, sorting and the computed entry fields.

#include "corvane/champs/Csstruct.h"

#include "corvane/CorvaneStrings.h"
#include "corvane/champs/Csstruct_Interne.h"
#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/MessageBox.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>

namespace {

// The computed entry fields are numbered from here in the string table, up to the first number
// without a text.
constexpr int kPremierSousChampSaisie = 9100;

struct TCodesSousChamp {
    int32_t code;
    int32_t param;
};

// Kept with the definition for the entry panel, in the order of the string table.
constexpr TCodesSousChamp kCodesSousChamps[] = {
    {20, 161}, {25, 60}, {32, 54}, {33, 60}, {34, 60}, {37, 52},
    {38, 54}, {40, 244}, {42, 54}, {43, 54}, {44, 60},
};

}  // namespace

bool TChpCs::IsCache() const
{
    return EstUnDe(asLibelleInterne, {"COHE_VALID", "MARQUEURS", "ID_PERS", "IMAGE_SRC"});
}

bool TChpCs::IsIgnored() const
{
    return EstUnDe(asLibelleInterne, {"COHE_VALID", "MARQUEURS", "ID_PERS", "DISTANCECUM", "IMAGE_SRC"});
}

bool TChpCs::IsEvenementUnion(const TDefChpsCs& defs) const
{
    if (asLibelleInterne == "UNION")
        return true;
    const TChpCs* union_ = defs.RechercheChampsInternePtr("UNION", false);
    return union_ && !union_->asEvenementsAssocies.IsEmpty() && union_->asEvenementsAssocies == asLibelleInterne;
}

bool TChpCs::HasSousChamps() const
{
    switch (TypeChamp) {
    case tcNom: case tcPrenom: case tcES: case tcEC: case tcSousChamp: case 18:
        return true;
    case tcEmail: case tcCPA: case tcCPN: case tcCPD: case tcCPT: case 19:
        return NbMorceaux > 1 || (NbMorceaux == 1 && !NomMorceaux[0].IsEmpty());
    default:
        return false;
    }
}

int TDefChpsCs::RechercheChampsInterneRg(const AnsiString& libelle) const
{
    const auto it = std::find_if(VecChpCs.begin(), VecChpCs.end(),
                                 [&libelle](const auto& chp) { return chp && chp->IsLibelleInterne(libelle); });
    return it != VecChpCs.end() ? static_cast<int>(it - VecChpCs.begin()) : -1;
}

int TDefChpsCs::RechercheChampsInterneRgEven(const AnsiString& libelle) const
{
    int rang = 0;
    for (const auto& chp : VecChpCs) {
        if (!chp || !chp->IsEvenement())
            continue;
        if (chp->IsLibelleInterne(libelle))
            return rang;
        ++rang;
    }
    return -1;
}

TChpCs* TDefChpsCs::RetChpCsRg(int n, bool sansStandard, bool (TChpCs::*genre)() const) const
{
    int rang = 0;
    for (const auto& chp : VecChpCs) {
        if (!chp || !((*chp).*genre)() || IsStandardSaute(*chp, sansStandard))
            continue;
        if (rang++ == n)
            return chp.get();
    }
    return nullptr;
}

TChpCs* TDefChpsCs::RetChpCsRgEven(int n, bool sansStandard) const
{
    return RetChpCsRg(n, sansStandard, &TChpCs::IsEvenement);
}

TChpCs* TDefChpsCs::RetChpCsRgPerso(int n, bool sansStandard) const
{
    return RetChpCsRg(n, sansStandard, &TChpCs::IsPerso);
}

TChpCs* TDefChpsCs::RechercheChampsLibelleEcranPtr(const AnsiString& libelleEcran) const
{
    const auto it = std::find_if(VecChpCs.begin(), VecChpCs.end(),
                                 [&libelleEcran](const auto& chp) { return chp && chp->IsLibelleEcran(libelleEcran); });
    return it != VecChpCs.end() ? it->get() : nullptr;
}

AnsiString TDefChpsCs::RetourneLibelleEcran(const AnsiString& libelle) const
{
    const TChpCs* chp = RechercheChampsInternePtr(libelle, false);
    return chp ? chp->asLibelleEcran : AnsiString();
}

TChpCs* TDefChpsCs::RetChpCsChnLibelEcranLibelInterne(const AnsiString& entree) const
{
    return RechercheChampsInternePtr(EltNo(2, entree, AnsiString("|#")), false);
}

AnsiString TDefChpsCs::RetLibChpEquiv(const AnsiString& libelle) const
{
    for (const TEquivChpCs* equiv : {&EquivNaissance, &EquivUnion, &EquivDeces}) {
        if (libelle == equiv->asChampPrincipal)
            return equiv->asChampEquivalent;
        if (libelle == equiv->asChampEquivalent)
            return equiv->asChampPrincipal;
    }
    return AnsiString();
}

TChpCs* TDefChpsCs::ChampInterneExact(const AnsiString& interne) const
{
    const auto it = std::find_if(VecChpCs.begin(), VecChpCs.end(),
                                 [&interne](const auto& chp) { return chp && chp->asLibelleInterne == interne; });
    return it != VecChpCs.end() ? it->get() : nullptr;
}

bool TDefChpsCs::IsChampExist(const UnicodeString& libelle) const { return ChampInterneExact(ToAnsi(libelle)) != nullptr; }

bool TDefChpsCs::IsLibelleExiste(const AnsiString& libelle) const
{
    return RechercheChampsInterneRg(libelle) >= 0;
}

int TDefChpsCs::RetStyleDonnee(const AnsiString& libelle, int /*sousChamp*/) const
{
    const int rang = RechercheChampsInterneRg(libelle);
    if (rang < 0) {
        TMessageBoxRequest message;
        message.Message = u"pb style donnee";
        ShowMessageRequest(message);
        return 0;
    }
    return VecChpCs[static_cast<size_t>(rang)]->RetStyleDonnee();
}

UnicodeString TDefChpsCs::GetEventIntercalaire(const UnicodeString& intercalaire) const
{
    const UnicodeString cherche = AnsiUpperCase(intercalaire);
    for (const auto& chp : VecChpCs)
        if (chp && AnsiUpperCase(ToUnicode(chp->asIntercalaire)) == cherche)
            return ToUnicode(chp->asLibelleEcran);
    return UnicodeString();
}

std::unique_ptr<TChpCs> TDefChpsCs::RechercheSousChampsSaisie(const AnsiString& libelle) const
{
    for (const bool avecLibelleEcran : {false, true}) {
        for (int i = 0; i < static_cast<int>(std::size(kCodesSousChamps)); ++i) {
            const AnsiString entree = LoadStrA(kPremierSousChampSaisie + i);
            if (entree.IsEmpty())
                break;
            AnsiString cle = EltNo(1, entree, ';').Trim();
            if (avecLibelleEcran)
                cle += '+';
            if (cle != libelle)
                continue;
            auto chp = std::make_unique<TChpCs>(true);
            chp->TypeChamp = TChpCs::tcSousChamp;
            chp->CodeSousChamp = kCodesSousChamps[i].code;
            chp->ParamSousChamp = kCodesSousChamps[i].param;
            chp->asLibelleInterne = cle;
            chp->SetNbMorceaux(1);
            chp->asLibelleEcran = avecLibelleEcran ? EltNo(2, entree, ';').Trim() : AnsiString();
            chp->TailleMorceau[0] = static_cast<int16_t>(StrToInt(EltNo(avecLibelleEcran ? 3 : 4, entree, ';')));
            return chp;
        }
    }
    return nullptr;
}

bool TDefChpsCs::IsEvenNaissance(const TChpCs* chp) const
{
    return chp && (chp->IsLibelleInterne(EquivNaissance.asChampPrincipal) ||
                   chp->IsLibelleInterne(EquivNaissance.asChampEquivalent));
}

bool TDefChpsCs::IsEvenNaissanceUniquement(const TChpCs* chp) const
{
    return chp && chp->IsLibelleInterne(EquivNaissance.asChampPrincipal);
}

bool TDefChpsCs::IsEvenDeces(const TChpCs* chp) const
{
    return chp && (chp->IsLibelleInterne(EquivDeces.asChampPrincipal) ||
                   chp->IsLibelleInterne(EquivDeces.asChampEquivalent));
}

bool TDefChpsCs::IsEvenUnion(const TChpCs* chp) const
{
    return chp && (chp->IsLibelleInterne(EquivUnion.asChampPrincipal) ||
                   chp->IsLibelleInterne(EquivUnion.asChampEquivalent));
}

bool TDefChpsCs::IsDateNaissance(const TChpCs* chp, int sousChamp) const
{
    return IsEvenNaissance(chp) && sousChamp == SousChampDate;
}

bool TDefChpsCs::IsDateUnion(const TChpCs* chp, int sousChamp) const
{
    return IsEvenUnion(chp) && sousChamp == SousChampDate;
}

bool TDefChpsCs::IsEvenStandard(const AnsiString& libelle) const
{
    for (const TEquivChpCs* equiv : {&EquivNaissance, &EquivDeces, &EquivUnion})
        if (libelle == equiv->asChampPrincipal || libelle == equiv->asChampEquivalent)
            return true;
    return false;
}

bool TDefChpsCs::IsStandardSaute(const TChpCs& chp, bool sansStandard) const
{
    return sansStandard && (chp.IsLibelleInterne(EquivNaissance.asChampPrincipal) ||
                            chp.IsLibelleInterne(EquivUnion.asChampPrincipal) ||
                            chp.IsLibelleInterne(EquivDeces.asChampPrincipal));
}

void TDefChpsCs::AjouteEvenement(TStrings& liste, bool sansStandard) const
{
    for (const auto& chp : VecChpCs)
        if (chp && chp->IsEvenement() && !IsStandardSaute(*chp, sansStandard))
            liste.Add(ToUnicode(chp->asLibelleEcran));
}

void TDefChpsCs::AjoutePerso(TStrings& liste, bool sansStandard, bool sansCouple, bool avecLibelleInterne,
                             bool position, std::vector<AnsiString>* vecteur) const
{
    for (size_t i = 0; i < VecChpCs.size(); ++i) {
        const TChpCs* chp = VecChpCs[i].get();
        if (!chp || !chp->IsPerso() || IsStandardSaute(*chp, sansStandard) || (sansCouple && chp->IsLiaisonCouple()))
            continue;
        AnsiString entree = position ? IntToStr(static_cast<int>(i)) : chp->asLibelleEcran;
        if (!position && avecLibelleInterne)
            entree += "|#" + chp->asLibelleInterne;
        if (vecteur)
            vecteur->push_back(entree);
        else
            liste.Add(ToUnicode(entree));
    }
}

void TDefChpsCs::AjouteTous(TStrings& liste) const
{
    for (const auto& chp : VecChpCs)
        if (chp)
            liste.Add(ToUnicode(chp->asLibelleEcran));
}

void TDefChpsCs::SortChpCs()
{
    // Null entries go last, so that none sorts before a definition.
    std::stable_sort(VecChpCs.begin(), VecChpCs.end(), [](const auto& a, const auto& b) {
        if (!a || !b)
            return a && !b;
        return WideCompareText(ToUnicode(a->asLibelleEcran), ToUnicode(b->asLibelleEcran)) < 0;
    });
}
