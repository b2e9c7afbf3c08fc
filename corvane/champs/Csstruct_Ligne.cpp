// The line of a field definition in the field-definition file: thirty tab-separated columns,
// of which older editions wrote only the first ones. The reader fills the columns a shorter line
// lacks with the defaults of its time; the writer always writes all thirty.

#include "corvane/champs/Csstruct.h"

#include "corvane/champs/Csstruct_Interne.h"
#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace {

constexpr int kNbColonnes = 30;

std::vector<AnsiString> Colonnes(const char* ligne)
{
    std::vector<AnsiString> colonnes(1);
    for (const char* c = ligne ? ligne : ""; *c; ++c) {
        if (*c == '\t')
            colonnes.emplace_back();
        else
            colonnes.back() += *c;
    }
    return colonnes;
}

bool Oui(const AnsiString& colonne)
{
    return !colonne.IsEmpty() && colonne[1] == 'O';
}

const char* OuiNon(bool valeur)
{
    return valeur ? "O" : "N";
}

// A tab or a line break inside a text would shift every later column, or every later line of
// the file: it is written as a blank.
AnsiString SansSeparateur(AnsiString texte)
{
    for (char& c : texte.str())
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return texte;
}

}  // namespace

bool EstUnDe(const AnsiString& libelle, std::initializer_list<const char*> libelles)
{
    for (const char* l : libelles)
        if (libelle == l)
            return true;
    return false;
}

void TChpCs::Decode(const char* ligne)
{
    const std::vector<AnsiString> colonnes = Colonnes(ligne);
    const int tabs = static_cast<int>(colonnes.size()) - 1;
    // Lines of fewer than twelve columns have no defined reading: their missing columns read as
    // empty, never past the end.
    const auto col = [&colonnes](int n) {
        return n <= static_cast<int>(colonnes.size()) ? colonnes[n - 1] : AnsiString();
    };

    asLibelleInterne = col(1);
    IndiceModelNote = IndiceModeleIntegre(asLibelleInterne);
    asLibelleEcran = col(2);
    TypeChamp = TypeDesLettres(col(3), TypeChamp);
    asDescriptif = col(4);
    // The pieces share the width of the value: a count beyond it is no field's, and must not make
    // a stray line allocate without bound.
    SetNbMorceaux(std::min(ChiffresEnTete(col(5)), TailleMaxValeur));
    DecompTailleMorceau(col(6).c_str());
    DecompNomMorceaux(col(7).c_str());
    asTagGedCom = col(8);
    DecompSousTagGedCom(col(9).c_str());
    DecompIndexFicDupli(col(10).c_str());
    Repetable = Oui(col(11));
    if (!col(12).IsEmpty())
        Liaison = col(12)[1];

    if (tabs >= 13) {
        asSymbole = col(13);
        asMasculin = col(14);
        asFeminin = col(15);
    }
    if (tabs >= 15)
        PostMortem = Oui(col(16));
    else
        PostMortem = EstUnDe(asLibelleInterne, {"INHUMATION", "INVENTAIRE_DECES", "CREMATION"});
    // Whatever column 17 says, a yes/no field offers the undetermined state.
    EtatIndetermine = true;
    if (tabs >= 17) {
        const AnsiString defaut = col(18);
        if (!defaut.IsEmpty() && defaut[1] == '-')
            ValeurDefaut = -1;
        else if (!defaut.IsEmpty() && defaut[1] >= '0' && defaut[1] <= '9')
            ValeurDefaut = defaut[1] - '0';
    }
    if (tabs >= 19) {
        asEvenementsAssocies = col(19);
        EvenementPrincipal = Oui(col(20));
    }
    if (tabs >= 20)
        Expressions.SetDelimitedText(ToUnicode(col(21)));
    AttacheActe = tabs >= 21 ? Oui(col(22)) : !EstUnDe(asLibelleInterne, {"PROFESSION", "DIPLOME"});
    if (tabs >= 23) {
        AnneeLimiteAvant = StrToIntDef(col(23), 0);
        AnneeLimiteApres = StrToIntDef(col(24), 0);
    }
    if (tabs >= 24)
        asCheminModelNote = col(25);
    if (tabs >= 25)
        EvenementPartage = Oui(col(26));
    if (tabs >= 27) {
        asFormeNominale1 = col(27);
        asFormeNominale2 = col(28);
    }
    asLibelleAbrege = tabs >= 28 ? col(29) : LibelleAbregeCalcule();
    if (tabs >= 29)
        asIntercalaire = col(30);
}

AnsiString TChpCs::Code() const
{
    const bool evenement = IsEvenement();
    const std::array<AnsiString, kNbColonnes> colonnes = {
        asLibelleInterne,
        asLibelleEcran,
        LettresDuType(TypeChamp),
        asDescriptif,
        IntToStr(NbMorceaux),
        RetTailleMorceauChn(),
        RetNomMorceauxChn(),
        asTagGedCom,
        RetSousTagGedComChn(),
        RetIndexFicDupliChn(),
        OuiNon(Repetable),
        AnsiString(Liaison),
        asSymbole,
        asMasculin,
        asFeminin,
        OuiNon(PostMortem),
        OuiNon(EtatIndetermine),
        IntToStr(ValeurDefaut),
        evenement ? asEvenementsAssocies : AnsiString(),
        evenement ? AnsiString(OuiNon(EvenementPrincipal)) : AnsiString(),
        ToAnsi(Expressions.DelimitedText()),
        OuiNon(AttacheActe),
        IntToStr(AnneeLimiteAvant),
        IntToStr(AnneeLimiteApres),
        asCheminModelNote,
        OuiNon(EvenementPartage),
        asFormeNominale1,
        asFormeNominale2,
        asLibelleAbrege,
        asIntercalaire,
    };
    AnsiString ligne;
    for (size_t i = 0; i < colonnes.size(); ++i) {
        if (i > 0)
            ligne += '\t';
        ligne += SansSeparateur(colonnes[i]);
    }
    return ligne;
}

AnsiString TChpCs::LibelleAbregeCalcule() const
{
    struct TAbrege {
        const char* libelle;
        const char* abrege;  // UTF-8 source text
    };
    static const TAbrege kAbreges[] = {
        {"UNION", "X"},       {"NAISSANCE", "N"},  {"BAPTEME", "B"},       {"DECES", "D"},
        {"INHUMATION", "Inhum"}, {"CTR-MARIAGE", "cm"}, {"IMAGE", "Img"},   {"PROFESSION", "Prof"},
        {"RESIDENCE", "Résid"}, {"IMAGE_SIGNATURE", "ImgS"},
    };
    for (const TAbrege& a : kAbreges)
        if (asLibelleInterne == a.libelle)
            return ANSI(a.abrege);
    AnsiString abrege = (asLibelleEcran.IsEmpty() ? asLibelleInterne : asLibelleEcran).SubString(1, 4);
    if (!abrege.IsEmpty() && abrege[1] >= 'a' && abrege[1] <= 'z')
        abrege[1] = static_cast<char>(abrege[1] - 'a' + 'A');
    return abrege;
}
