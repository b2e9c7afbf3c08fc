// One field definition: its pieces, labels, tags and type; and the least of the set that owns
// the definitions of a genealogy.

#include "corvane/champs/Csstruct.h"

#include "corvane/CorvaneStrings.h"
#include "corvane/champs/Csstruct_Interne.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>
#include <numeric>

namespace {

struct TTypeConnu {
    int32_t type;
    const char* lettres;
    int texte;  // the name the user sees, in the string table
    bool lu;    // recognised when a line is read
};

const TTypeConnu kTypes[] = {
    {TChpCs::tcNom, "NOM", 7201, true},        {TChpCs::tcPrenom, "PRENOM", 7202, true},
    {TChpCs::tcSexe, "SEXE", 7203, true},      {TChpCs::tcNoSosa, "NOSOSA", 7204, true},
    {TChpCs::tcEmail, "EMAIL", 7215, true},    {TChpCs::tcDDMF, "DDMF", 7213, true},
    {TChpCs::tcDCF, "DCF", 7214, true},        {TChpCs::tcES, "ES", 7205, true},
    {TChpCs::tcEC, "EC", 7206, true},          {TChpCs::tcCPA, "CPA", 7207, true},
    {TChpCs::tcCPN, "CPN", 7208, true},        {TChpCs::tcCPD, "CPD", 7209, true},
    {TChpCs::tcDDNotif, "DDNOTIF", 7216, true}, {TChpCs::tcCPC, "CPC", 7210, true},
    {TChpCs::tcCPB, "CPB", 7211, true},        {TChpCs::tcCPT, "CPT", 7217, true},
    // Written under its letters, but older readers did not know them: it reads back as a new field.
    {TChpCs::tcConfExp, "CONFEXP", 7211, false},
};
constexpr int kTexteTypeInconnu = 7212;

const TTypeConnu* TypeConnu(int32_t type)
{
    const auto it =
        std::find_if(std::begin(kTypes), std::end(kTypes), [type](const TTypeConnu& t) { return t.type == type; });
    return it != std::end(kTypes) ? it : nullptr;
}

int TexteDuType(int32_t type)
{
    const TTypeConnu* connu = TypeConnu(type);
    return connu ? connu->texte : kTexteTypeInconnu;
}

// The elements of a comma list without their blanks, read by position: a missing element is
// empty. Cut once, so that a long list costs no more than its length.
class TListeMorceaux {
public:
    explicit TListeMorceaux(const char* texte) { DecomposeChaine(texte, elements_, ',', -1); }
    AnsiString operator[](int i) const
    {
        return i < static_cast<int>(elements_.size()) ? elements_[static_cast<size_t>(i)] : AnsiString();
    }

private:
    std::vector<AnsiString> elements_;
};

AnsiString TexteElement(const AnsiString& element)
{
    return element;
}

AnsiString TexteElement(int32_t nombre)
{
    return IntToStr(nombre);
}

template <typename T>
AnsiString JointListe(const std::vector<T>& elements)
{
    AnsiString liste;
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0)
            liste += ", ";
        liste += TexteElement(elements[i]);
    }
    return liste;
}

// Takes one character at a time from the largest piece (the first of equal ones) until the
// pieces fit the total. Done by levels rather than step by step, so that a line with many wide
// pieces costs no more than one with few.
void LimiteTaillesMorceaux(std::vector<int16_t>& tailles, int total)
{
    const auto sommeAuNiveau = [&tailles](int niveau) {
        return std::accumulate(tailles.begin(), tailles.end(), 0L,
                               [niveau](long somme, int16_t t) { return somme + std::min<int>(t, niveau); });
    };
    if (std::accumulate(tailles.begin(), tailles.end(), 0L) <= total)
        return;
    int niveau = total;
    while (sommeAuNiveau(niveau) > total)
        --niveau;
    // The pieces above the level end at it or one above: on a tie the first ones were lowered
    // first, so the last ones keep the characters left over.
    long reste = total - sommeAuNiveau(niveau);
    for (auto it = tailles.rbegin(); it != tailles.rend(); ++it) {
        if (*it <= niveau)
            continue;
        *it = static_cast<int16_t>(reste > 0 ? niveau + 1 : niveau);
        if (reste > 0)
            --reste;
    }
}

}  // namespace

int ChiffresEnTete(const AnsiString& texte)
{
    const AnsiString t = EffBlancs(texte);
    int64_t valeur = 0;
    for (int i = 1; i <= t.Length() && t[i] >= '0' && t[i] <= '9'; ++i)
        valeur = std::min<int64_t>(valeur * 10 + (t[i] - '0'), INT32_MAX);
    return static_cast<int>(valeur);
}

AnsiString LettresDuType(int32_t type)
{
    const TTypeConnu* connu = TypeConnu(type);
    return connu ? AnsiString(connu->lettres) : AnsiString();
}

int32_t TypeDesLettres(const AnsiString& lettres, int32_t sinon)
{
    for (const TTypeConnu& t : kTypes)
        if (t.lu && lettres == t.lettres)
            return t.type;
    return sinon;
}

TChpCs::TChpCs(bool sousChampSaisie)
{
    SousChampSaisie = sousChampSaisie;
    Expressions.SetDelimiter(u'$');
    Expressions.SetStrictDelimiter(true);
}

TChpCs::TChpCs(const TChpCs& modele) : TObject(), TChpCsDonnees(modele)
{
    asCheminModelNote = AnsiString();
    asIntercalaire = AnsiString();
    asEvenementsAssocies = AnsiString();
    EvenementPrincipal = false;
    EtatIndetermine = true;
}

void TChpCs::SetNbMorceaux(int nombre)
{
    const auto n = static_cast<size_t>(std::max(nombre, 0));
    TailleMorceau.resize(n, 15);
    NomMorceaux.resize(n);
    SousTagGedCom.resize(n);
    IndexFicDupli.resize(n, 0);
    NbMorceaux = static_cast<int32_t>(n);
}

void TChpCs::DecompTailleMorceau(const char* texte)
{
    const TListeMorceaux liste(texte);
    for (int i = 0; i < NbMorceaux; ++i)
        TailleMorceau[i] = static_cast<int16_t>(std::min(ChiffresEnTete(liste[i]), TailleMaxValeur));
    LimiteTaillesMorceaux(TailleMorceau, TailleMaxValeur);
}

void TChpCs::DecompNomMorceaux(const char* texte)
{
    const TListeMorceaux liste(texte);
    const bool choix = TypeChamp == tcCPC;
    if (choix) {
        const int nombre = NombreElts(texte, ',');
        if (nombre < 1)
            return;
        SetNbMorceaux(nombre);
        TailleMorceau[0] = 0;
    }
    for (int i = 0; i < NbMorceaux; ++i) {
        NomMorceaux[i] = liste[i];
        if (choix)
            TailleMorceau[0] = static_cast<int16_t>(
                std::clamp(NomMorceaux[i].Length() + 2, static_cast<int>(TailleMorceau[0]), TailleMaxValeur));
    }
}

void TChpCs::DecompSousTagGedCom(const char* texte)
{
    const TListeMorceaux liste(texte);
    for (int i = 0; i < NbMorceaux; ++i)
        SousTagGedCom[i] = liste[i];
}

void TChpCs::DecompIndexFicDupli(const char* texte)
{
    const TListeMorceaux liste(texte);
    for (int i = 0; i < NbMorceaux; ++i)
        IndexFicDupli[i] = ChiffresEnTete(liste[i]);
}

AnsiString TChpCs::RetTailleMorceauChn() const
{
    return JointListe(TailleMorceau);
}

AnsiString TChpCs::RetNomMorceauxChn() const
{
    return JointListe(NomMorceaux);
}

AnsiString TChpCs::RetSousTagGedComChn() const
{
    return JointListe(SousTagGedCom);
}

AnsiString TChpCs::RetIndexFicDupliChn() const
{
    return JointListe(IndexFicDupli);
}

bool TChpCs::IsLibelleInterne(const AnsiString& libelle) const
{
    if (libelle == asLibelleInterne)
        return true;
    AnsiString sansEquivalence = libelle;
    RemplaceStringDir(sansEquivalence, "#_EQ", AnsiString());
    return sansEquivalence == asLibelleInterne;
}

int TChpCs::GetNbTagGedCom() const
{
    return NombreElts(asTagGedCom, '/');
}

AnsiString TChpCs::GetTagGedCom(int n) const
{
    if (asTagGedCom.Pos("/") == 0)
        return asTagGedCom;
    return EltNo(n >= 0 && n < GetNbTagGedCom() ? n + 1 : 1, asTagGedCom, '/');
}

bool TChpCs::IsTagGedCom(const AnsiString& tag) const
{
    if (tag == asTagGedCom)
        return true;
    if (asTagGedCom.Pos("/") == 0 || asTagGedCom.Pos(tag) == 0)
        return false;
    for (int i = 1, n = GetNbTagGedCom(); i <= n; ++i)
        if (EltNo(i, asTagGedCom, '/') == tag)
            return true;
    return false;
}

bool TChpCs::IsSousTagGedCom(const AnsiString& tag) const
{
    return !tag.IsEmpty() && std::find(SousTagGedCom.begin(), SousTagGedCom.end(), tag) != SousTagGedCom.end();
}

bool TChpCs::IsEvenement() const
{
    return TypeChamp == tcES || TypeChamp == tcEC;
}

bool TChpCs::IsSimple() const
{
    switch (TypeChamp) {
    case tcEmail: case tcCPA: case tcCPN: case tcCPD: case tcCPC: case tcCPB: case tcCPT: case tcConfExp:
        return true;
    default:
        return false;
    }
}

bool TChpCs::IsBase() const
{
    return TypeChamp >= tcNom && TypeChamp <= tcNoSosa;
}

bool TChpCs::IsDateGestSys() const
{
    return TypeChamp == tcDDMF || TypeChamp == tcDCF || TypeChamp == tcDDNotif;
}

int TChpCs::RetStyleDonnee() const
{
    if (IsBase() || IsDateGestSys())
        return 1;
    if (IsSimple())
        return 2;
    return IsEvenement() ? 3 : 0;
}

bool TChpCs::ChpNonModifiable() const
{
    return (TypeChamp >= tcNom && TypeChamp <= tcDCF) || TypeChamp == tcDDNotif || TypeChamp == tcCPT ||
           asLibelleInterne == "CONFIDENTIEL_EXP" || asLibelleInterne == "ABN_NOTIF";
}

AnsiString TChpCs::RetTypeString() const
{
    return LoadStrA(TexteDuType(TypeChamp));
}

AnsiString TChpCs::RetourneChn() const
{
    return asLibelleInterne + '\t' + RetTypeString() + '\t' + asDescriptif;
}

TChpCs* TDefChpsCs::CreatChpCs(const char* ligne)
{
    TChpCs* chp = VecChpCs.emplace_back(std::make_unique<TChpCs>(false)).get();
    chp->Decode(ligne);
    if (!chp->asSymbole.IsEmpty() || !chp->asMasculin.IsEmpty() || !chp->asFeminin.IsEmpty())
        FormesRedigees = true;
    return chp;
}

TChpCs* TDefChpsCs::CreatSecondaryChpCs(const char* ligne)
{
    TChpCs* chp = VecChpCsSecondaires.emplace_back(std::make_unique<TChpCs>(false)).get();
    chp->Decode(ligne);
    return chp;
}

TChpCs* TDefChpsCs::RechercheChampsInternePtr(const AnsiString& libelle, bool aussiSecondaires) const
{
    const auto repond = [&libelle](const std::unique_ptr<TChpCs>& chp) {
        return chp && chp->IsLibelleInterne(libelle);
    };
    if (const auto it = std::find_if(VecChpCs.begin(), VecChpCs.end(), repond); it != VecChpCs.end())
        return it->get();
    if (!aussiSecondaires)
        return nullptr;
    const auto it = std::find_if(VecChpCsSecondaires.begin(), VecChpCsSecondaires.end(), repond);
    return it != VecChpCsSecondaires.end() ? it->get() : nullptr;
}
