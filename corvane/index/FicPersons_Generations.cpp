// Descendant numbers of the persons of a person file and the order of their children.
#include "corvane/index/FicPersons.h"

#include "corvane/donnees/Donnees_Descendance.h"
#include "corvane/fichier/StylesValeurs.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1_Ages.h"
#include "ustrel/texte/G_bit.h"
#include "ustrel/texte/G_nopers.h"
#include "ustrel/texte/Lip.h"

#include <algorithm>
#include <utility>

namespace {

bool MarquesPelissier(int style)
{
    return (style >= TFicPersons::stPelissier && style <= TFicPersons::stPelissierDescendance)
        || style == TFicPersons::stTri;
}

bool MarquesAboville(int style)
{
    return style >= TFicPersons::stAboville && style <= TFicPersons::stAbovilleDescendance;
}

char Decale(char base, int rang)
{
    return static_cast<char>(base + rang);
}

// The numbers of the links in slot order, up to the first empty slot.
template <class TLien, size_t N>
std::vector<int32_t> JusquAuPremierVide(const TLien (&liens)[N])
{
    std::vector<int32_t> nos;
    for (const TLien& lien : liens) {
        if (lien.No <= 0)
            break;
        nos.push_back(lien.No);
    }
    return nos;
}

// Every non-empty child slot, in slot order.
std::vector<int32_t> TousLesEnfants(const TPerson& personne)
{
    std::vector<int32_t> enfants;
    personne.GetVectorEnfants(enfants);
    return enfants;
}

std::vector<int32_t> Conjoints(const TPerson& personne)
{
    return JusquAuPremierVide(personne.Enreg.Conjoints);
}

bool Contient(const std::vector<int32_t>& liste, int32_t no)
{
    return std::find(liste.begin(), liste.end(), no) != liste.end();
}

// The person's sort form: the Sosa part padded to a fixed width, the descendant part after it.
AnsiString FormeTri(const AnsiString& numero)
{
    const std::string& s = numero.str();
    const size_t tiret = s.find('-');
    const AnsiString sosa = ToAnsi(AjusteStyleTexte(ToUnicode(AnsiString(s.substr(0, tiret))), 170));
    if (tiret == std::string::npos)
        return sosa;
    const std::string reste = s.substr(tiret + 1);
    return reste.find('-') == std::string::npos ? sosa + AnsiString(reste) : sosa;
}

}  // namespace

void TFicPersons::CalcGenNoDesc(AnsiString& numero, const TPerson& parent, int32_t enfant, bool majuscule,
                                       int32_t conjoint, int style, bool sansConjoint, bool ajout)
{
    const bool pelissier = MarquesPelissier(style);
    AnsiString marques;
    if (enfant != 0) {
        const std::vector<int32_t> enfants = JusquAuPremierVide(parent.Enreg.Enfants);
        const auto it = std::find(enfants.begin(), enfants.end(), enfant);
        if (it != enfants.end()) {
            const int i = static_cast<int>(it - enfants.begin());
            if (pelissier)
                marques = AnsiString(Decale(majuscule ? 'A' : 'a', i));
            else
                marques = ajout ? "." + AnsiString::IntToStr(i + 1) : AnsiString::IntToStr(i + 1) + ".";
        }
    }
    if (!sansConjoint) {
        const std::vector<int32_t> conjoints = Conjoints(parent);
        if (!conjoints.empty() && conjoint == 0 && enfant != 0) {
            if (pelissier)
                marques = "0" + marques;
        } else if (conjoints.size() >= 2 && conjoint != 0) {
            const auto it = std::find(conjoints.begin(), conjoints.end(), conjoint);
            if (it != conjoints.end()) {
                const int j = static_cast<int>(it - conjoints.begin());
                if (pelissier)
                    marques = AnsiString(Decale('1', j)) + marques;
                else
                    marques = ajout ? marques + Decale('A', j) : AnsiString(Decale('A', j)) + marques;
            }
        }
    }
    numero = ajout ? numero + marques : marques + numero;
}

void TFicPersons::CalcGenNoDescRel(AnsiString& numero, const TPerson& parent, int32_t enfant, bool majuscule)
{
    for (int i = 0; i < TPerson::NbEnfants; ++i)
        if (parent.Enreg.Enfants[i].No == enfant) {
            numero += Decale(majuscule ? 'A' : 'a', i);
            return;
        }
}

void TFicPersons::CalcGenNoFrSrAsc(AnsiString& numero, const TPerson*, int rang, bool majuscule)
{
    numero = AnsiString(Decale(majuscule ? 'A' : 'a', rang));
}

void TFicPersons::CalcGenNoEnfant(AnsiString& numero, const TPerson* personne, int rang, bool majuscule)
{
    CalcGenNoFrSrAsc(numero, personne, rang, majuscule);
}

void TFicPersons::CalcGenNoConj(AnsiString& numero, const TPerson*, int rang, bool)
{
    numero = AnsiString::IntToStr(rang);
}

AnsiString TFicPersons::ChercheNoDesc(int32_t noPers, int style)
{
    AnsiString meilleur;
    IsNoDescInit(meilleur, false);
    TableVisites = std::make_unique<TableBinaire>(NbPers, 1);
    TableVisites->Raz(0);
    const bool sansConjoint = style == stTri;
    Recherche(false, 0, noPers, 0, AnsiString(), meilleur, style, sansConjoint);

    if (IsNoDescInit(meilleur, true)) {
        auto personne = std::make_unique<TPerson>(this, -3);
        LitPersonneParcours(noPers, *personne);
        for (const int32_t conjoint : Conjoints(*personne)) {
            TableVisites->Raz(0);
            Recherche(false, 0, conjoint, 0, AnsiString(), meilleur, style, sansConjoint);
            if (IsNoDescInit(meilleur, true))
                continue;
            // The spouse's number, then the rank of the person among the spouse's spouses.
            LitPersonneParcours(conjoint, *personne);
            const int rang = personne->RetourneRgConj(noPers);
            if (MarquesPelissier(style))
                meilleur += Decale('0', rang);
            else if (MarquesAboville(style))
                meilleur += Decale('A', rang - 1);
            break;
        }
    }
    TableVisites.reset();

    if (IsNoDescInit(meilleur, true))
        return AnsiString();
    const std::string& s = meilleur.str();
    const size_t tiret = s.find('-');
    PartieSosa = AnsiString(s.substr(0, tiret));
    PartieDescendance = tiret == std::string::npos ? AnsiString()
                                                   : AnsiString(s.substr(tiret + 1, s.find('-', tiret + 1) - tiret - 1));
    AnsiString numero = meilleur;
    if (style == stPelissierSosa || style == stAbovilleSosa)
        numero = PartieSosa;
    else if (style == stPelissierDescendance || style == stAbovilleDescendance)
        numero = PartieDescendance;
    if (!numero.IsEmpty() && numero[numero.Length()] == '.')
        numero.SetLength(numero.Length() - 1);
    return style == stTri ? FormeTri(numero) : numero;
}

AnsiString TFicPersons::Recherche(bool majuscule, int32_t enfant, int32_t visite, int32_t partenaire,
                                  AnsiString descendance, AnsiString& meilleur, int style, bool sansConjoint)
{
    if (!PersonRecherche)
        PersonRecherche = std::make_unique<TPerson>(this, -3);
    if (!SosaRecherche)
        SosaRecherche = std::make_unique<ZZ>();
    // One step of the climb per entry; the father's line is climbed before the mother's, as a
    // recursion would, without its depth: ancestries may be thousands of generations long.
    struct TEtape {
        bool majuscule;
        int32_t enfant;
        int32_t visite;
        int32_t partenaire;
        AnsiString descendance;
    };
    std::vector<TEtape> pile{{majuscule, enfant, visite, partenaire, std::move(descendance)}};
    while (!pile.empty()) {
        TEtape etape = std::move(pile.back());
        pile.pop_back();
        ZZ& sosa = *SosaRecherche;
        sosa = LectureSosa ? LectureSosa(etape.visite) : ZZ();
        TPerson& x = *PersonRecherche;
        LitPersonneParcours(etape.visite, x);
        // A person met again is not climbed above twice; nor is a damaged link beyond the count,
        // which the visit table cannot mark and a loop through which would never end.
        if (etape.visite > NbPers || TableVisites->IsSet(etape.visite, 0)) {
            x.Enreg.Pere.No = 0;
            x.Enreg.Mere.No = 0;
        }
        TableVisites->Set(etape.visite, 0);
        CalcGenNoDesc(etape.descendance, x, etape.enfant, etape.majuscule, etape.partenaire, style, sansConjoint,
                      false);
        // A person waiting to be numbered again has no number yet.
        if (IsSosaMax(sosa) || _zsign(sosa.Lien()) > 0) {
            meilleur = DetermineNumPlusFaible(ZZtoAnsiString(&sosa, false) + "-" + etape.descendance, meilleur);
            continue;
        }
        const int32_t pere = x.Enreg.Pere.No;
        const int32_t mere = x.Enreg.Mere.No;
        const bool homme = x.Enreg.Sexe == 'M';
        if (mere != 0)
            pile.push_back({homme, etape.visite, mere, pere, etape.descendance});
        if (pere != 0)
            pile.push_back({homme, etape.visite, pere, mere, etape.descendance});
    }
    return meilleur;
}

void TFicPersons::EnfantCouple(std::vector<int32_t>& enfants, int32_t pere, int32_t mere)
{
    enfants.clear();
    if (pere == 0 && mere == 0)
        return;
    auto parent = std::make_unique<TPerson>(this, -3);
    if (pere != 0 && mere != 0) {
        LitPersonneParcours(mere, *parent);
        const std::vector<int32_t> deLaMere = TousLesEnfants(*parent);
        LitPersonneParcours(pere, *parent);
        for (const int32_t no : TousLesEnfants(*parent))
            if (Contient(deLaMere, no))
                enfants.push_back(no);
        return;
    }
    // One parent only: the children whose other parent is not recorded.
    LitPersonneParcours(pere != 0 ? pere : mere, *parent);
    auto enfant = std::make_unique<TPerson>(this, -3);
    for (const int32_t no : TousLesEnfants(*parent)) {
        LitPersonneParcours(no, *enfant);
        if ((pere != 0 ? enfant->Enreg.Mere.No : enfant->Enreg.Pere.No) == 0)
            enfants.push_back(no);
    }
}

void TFicPersons::ClassementEnfParConj(TPerson& personne)
{
    const bool coteMere = personne.Enreg.Sexe == 'F';
    const std::vector<int32_t> siens = TousLesEnfants(personne);
    std::vector<int32_t> resultat;
    auto conjoint = std::make_unique<TPerson>(this, -3);
    for (const TLienConj& lien : personne.Enreg.Conjoints) {
        if (lien.No <= 0)
            continue;
        LitPersonneParcours(lien.No, *conjoint);
        const std::vector<int32_t> autres = TousLesEnfants(*conjoint);
        const std::vector<int32_t>& cotePere = coteMere ? autres : siens;
        const std::vector<int32_t>& coteMereListe = coteMere ? siens : autres;
        for (const int32_t no : cotePere)
            if (Contient(coteMereListe, no) && !Contient(resultat, no))
                resultat.push_back(no);
    }
    // Children without other parent, then those whose other parent is not a spouse: none is
    // lost from the links.
    auto enfant = std::make_unique<TPerson>(this, -3);
    std::vector<int32_t> autresParents;
    for (const int32_t no : siens) {
        if (Contient(resultat, no))
            continue;
        LitPersonneParcours(no, *enfant);
        if ((coteMere ? enfant->Enreg.Pere.No : enfant->Enreg.Mere.No) == 0)
            resultat.push_back(no);
        else
            autresParents.push_back(no);
    }
    resultat.insert(resultat.end(), autresParents.begin(), autresParents.end());
    // The links move whole, with their level.
    std::vector<TLienPers> liens;
    for (const int32_t no : resultat)
        liens.push_back(*std::find_if(std::begin(personne.Enreg.Enfants), std::end(personne.Enreg.Enfants),
                                      [no](const TLienPers& lien) { return lien.No == no; }));
    liens.resize(TPerson::NbEnfants);
    std::copy(liens.begin(), liens.end(), personne.Enreg.Enfants);
}
