#include "ustrel/dates/Analysedate.h"

#include "platform/Codepage.h"
#include "platform/Format.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/dates/Bo_jours_Outils.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr int kLu = -1;
constexpr int kJourTropLong = 0;
constexpr int kJourNonNumerique = 1;
constexpr int kMoisTropLong = 2;
constexpr int kAnneeInvalide = 3;
constexpr int kAnneeGregorienneTropLongue = 4;
constexpr int kAnneeRepublicaineTropLongue = 5;
constexpr int kMoisRepublicainNumerique = 6;
constexpr int kAnneeHorsLimites = 7;
constexpr int kMoisHorsLimites = 8;
constexpr int kJourHorsLimites = 9;

enum class TCalendrier { Gregorien, AvantJC, Republicain, Hebraique };

bool EstSeparateur(char c) { return c != 0 && std::string_view(" -|_,;.:/\\*+").find(c) != std::string_view::npos; }

bool ChiffreOuManquant(char c) { return IsChiffre(c) || c == '.' || c == '?'; }

bool QueChiffresOuManquants(const AnsiString& s)
{
    for (char c : s.str())
        if (!ChiffreOuManquant(c)) return false;
    return true;
}

bool QueDes(const AnsiString& s, char c)
{
    for (char x : s.str())
        if (x != c) return false;
    return true;
}

bool Contient(const AnsiString& s, char c) { return s.str().find(c) != std::string::npos; }

AnsiString SansQuestion(AnsiString s)
{
    for (char& c : s.str())
        if (c == '?') c = '.';
    return s;
}

// The separator added or inserted by a new analysis: the first separator character of the text.
char SeparateurDeReprise(const AnsiString& texte)
{
    for (char c : texte.str())
        if (EstSeparateur(c)) return c;
    return '/';
}

// At most three parts, cut at the first separator character met (and at that one only) and where
// digits and other characters meet. A "." separates only when alone and when the text holds no
// other separator character; otherwise it is a missing digit.
std::vector<AnsiString> DecoupeParties(const AnsiString& texte)
{
    bool autreSeparateurQuePoint = false;
    for (char c : texte.str())
        if (EstSeparateur(c) && c != '.') autreSeparateurQuePoint = true;

    std::vector<AnsiString> parties;
    char separateur = 0;
    bool classeChiffres = true;
    int debut = 1;
    const int longueur = texte.Length();
    for (int i = 1; i <= longueur && parties.size() < 3; ++i) {
        const char c = texte[i];
        if (EstSeparateur(c) && (separateur == 0 || c == separateur)) {
            if (c == '.') {
                const bool seul = (i == 1 || texte[i - 1] != '.') && (i == longueur || texte[i + 1] != '.');
                if (!seul || autreSeparateurQuePoint) continue;
            }
            parties.push_back(texte.SubString(debut, i - debut));
            separateur = c;
            debut = i + 1;
        } else if (c == '.' || c == '?' || IsChiffre(c) == classeChiffres) {
            continue;
        } else {
            if (i > debut) parties.push_back(texte.SubString(debut, i - debut));
            classeChiffres = IsChiffre(c);
            debut = i;
        }
    }
    if (parties.size() < 3) parties.push_back(texte.SubString(debut, longueur - debut + 1));
    return parties;
}

int NormaliseJour(AnsiString& jour, bool republicain)
{
    AnsiString s = republicain ? jour : SansQuestion(jour);
    if (s.IsEmpty()) s = "..";
    if (s.Length() > 2) return kJourTropLong;
    if (!QueChiffresOuManquants(s)) return kJourNonNumerique;
    if (s == ".")
        s = "..";
    else if (s.Length() == 1)
        s = "0" + s;
    jour = republicain ? SansQuestion(s) : s;
    return kLu;
}

bool CommencePar(const AnsiString& nom, const AnsiString& saisi)
{
    return !nom.IsEmpty() && UpperANSIChaineAS(nom, 2).SubString(1, saisi.Length()) == saisi;
}

// A month typed as a name: the first month in calendar order that one of its names begins with.
AnsiString MoisDuNom(const AnsiString& texte, bool hebraique)
{
    const AnsiString saisi = UpperANSIChaineAS(texte, 2);
    for (int mois = 1; mois <= (hebraique ? 13 : 12); ++mois) {
        AnsiString noms[4];
        if (hebraique) {
            RetourneMoisHebraique(mois, noms[0], noms[1], true);
            RetourneMoisHebraique(mois, noms[2], noms[3], false);
        } else {
            RetourneMoisGregorien(mois, noms[0], noms[1], true);
            RetourneMoisGregorien(mois, noms[2], noms[3], false);
        }
        for (const AnsiString& nom : noms)
            if (CommencePar(nom, saisi)) return Chiffres(mois, 2);
    }
    return "..";
}

int NormaliseMois(AnsiString& mois, bool hebraique)
{
    AnsiString s = SansQuestion(mois);
    if (s.IsEmpty()) {
        s = "..";
    } else if (IsChiffre(s[1]) || s[1] == '.') {
        if (s.Length() > 2) return kMoisTropLong;
        if (s == ".")
            s = "..";
        else if (s.Length() == 1)
            s = "0" + s;
    } else {
        s = MoisDuNom(s, hebraique);
    }
    mois = s;
    return kLu;
}

int NormaliseMoisRepublicain(AnsiString& mois)
{
    if (mois.IsEmpty()) {
        mois = "....";
        return kLu;
    }
    for (char c : mois.str())
        if (IsChiffre(c)) return kMoisRepublicainNumerique;
    const AnsiString saisi = UpperANSIChaineAS(mois, 2);
    for (int numero = 1; numero <= 13; ++numero) {
        AnsiString code, nom, abreviation;
        RetourneMoisRepublicain2(Chiffres(numero, 2), code, nom, abreviation);
        if (CommencePar(code, saisi) || CommencePar(nom, saisi) || CommencePar(abreviation, saisi)) {
            mois = code;
            return kLu;
        }
    }
    mois = "....";
    return kLu;
}

// Length of the run of digits at the start of the text.
int ChiffresEnTete(const AnsiString& s)
{
    int n = 0;
    while (n < s.Length() && IsChiffre(s[n + 1])) ++n;
    return n;
}

int NormaliseAnneeGregorienne(AnsiString& annee, bool avantJC)
{
    AnsiString s = SansQuestion(annee);
    if (s.IsEmpty()) {
        annee = "....";
        return kLu;
    }
    for (char c : s.str())
        if (!IsChiffre(c) && c != '.') return kAnneeInvalide;
    if (s.Length() > 4) return kAnneeGregorienneTropLongue;
    if (QueDes(s, '.')) {
        s = "....";
    } else if (ChiffresEnTete(s) <= 1 && ToIntInString(s, 1) < 10) {
        s = (avantJC ? "000" : "200") + s.SubString(s.Length(), 1);
    } else if (s.Length() == 2) {
        if (avantJC) {
            s = "00" + s;
        } else {
            // The century that puts the year at most in the current year.
            const AnsiString courante = IntToStr(CurrentYear());
            s = (s > courante.SubString(courante.Length() - 1, 2) ? "19" : "20") + s;
        }
    } else if (s.Length() == 3) {
        s = "0" + s;
    }
    annee = s;
    return kLu;
}

int NormaliseAnneeHebraique(AnsiString& annee)
{
    AnsiString s = SansQuestion(annee);
    if (s.IsEmpty()) {
        annee = "....";
        return kLu;
    }
    for (char c : s.str())
        if (!IsChiffre(c) && c != '.') return kAnneeInvalide;
    if (s.Length() > 4) return kAnneeGregorienneTropLongue;
    if (QueDes(s, '.')) {
        s = "....";
    } else if (ChiffresEnTete(s) == s.Length() && ToIntInString(s, 1) < 10) {
        s = "577" + s.SubString(s.Length(), 1);
    } else if (s.Length() == 2) {
        int y = CurrentYear() % 100 + 60;
        if (y >= 100) y -= 100;
        s = (y < ToIntInString(s, 1) ? "56" : "57") + s;
    } else if (s.Length() == 3) {
        s = s + "0";
    }
    annee = s;
    return kLu;
}

int NormaliseAnneeRepublicaine(AnsiString& annee)
{
    AnsiString s = annee;
    if (s.IsEmpty()) {
        annee = "..";
        return kLu;
    }
    if (!QueChiffresOuManquants(s)) return kAnneeInvalide;
    if (s.Length() > 2) return kAnneeRepublicaineTropLongue;
    if (s == ".")
        s = "..";
    else if (s.Length() == 1)
        s = "0" + s;
    annee = SansQuestion(s);
    return kLu;
}

int NormaliseAnnee(AnsiString& annee, TCalendrier calendrier)
{
    switch (calendrier) {
    case TCalendrier::Gregorien: return NormaliseAnneeGregorienne(annee, false);
    case TCalendrier::AvantJC: return NormaliseAnneeGregorienne(annee, true);
    case TCalendrier::Hebraique: return NormaliseAnneeHebraique(annee);
    case TCalendrier::Republicain: return NormaliseAnneeRepublicaine(annee);
    }
    return kLu;
}

bool AnneeValide(const AnsiString& annee, TCalendrier calendrier)
{
    if (Contient(annee, '.')) return true;
    switch (calendrier) {
    case TCalendrier::Hebraique: return AnneeHebOk(ToIntInString(annee, 1));
    case TCalendrier::Republicain: return AnneeRepublicaineOk(annee);
    default: return AnneeOk(ToIntInString(annee, 1));
    }
}

// '1648/49' ends in 1649: a last year typed with two digits takes the century of the first when
// the range stays in order; otherwise its own century rule stands.
void SiecleDeLaPremiere(const AnsiString& premiere, const AnsiString& saisie, AnsiString& derniere)
{
    if (saisie.Length() != 2 || ChiffresEnTete(saisie) != 2 || premiere.Length() != 4 || ChiffresEnTete(premiere) != 4)
        return;
    const AnsiString memeSiecle = premiere.SubString(1, 2) + saisie;
    if (memeSiecle >= premiere) derniere = memeSiecle;
}

struct TCases {
    std::array<AnsiString, 3> s;
    bool fourchette = false;
};

bool EstDeuxAnnees(const std::vector<AnsiString>& p, int minPremiere, int maxPremiere, int maxSeconde)
{
    return p.size() == 2 && p[0].Length() >= minPremiere && p[0].Length() <= maxPremiere
        && p[1].Length() <= maxSeconde && QueChiffresOuManquants(p[0]) && QueChiffresOuManquants(p[1]);
}

// A name in the last slot moves the slots down: '12 mai' is day 12, month mai.
void DescendCases(TCases& c)
{
    c.s[0] = c.s[1];
    c.s[1] = c.s[2];
    c.s[2] = AnsiString();
}

// What both branches share once the one-part forms are set aside: three parts in order, two
// years of a range, or else the last part as third slot with a first part before it. True when
// the slots are final.
bool PlaceSuite(const std::vector<AnsiString>& p, int minPremiere, int maxPremiere, int maxSeconde, TCases& c)
{
    const size_t n = p.size();
    if (n == 3) {
        c.s = {p[0], p[1], p[2]};
        return true;
    }
    if (EstDeuxAnnees(p, minPremiere, maxPremiere, maxSeconde)) {
        c.s = {p[0], p[1], AnsiString()};
        c.fourchette = true;
        return true;
    }
    c.s = {AnsiString(), n == 2 ? p[0] : AnsiString(), p[n - 1]};
    return false;
}

TCases PlaceParties(const std::vector<AnsiString>& p, bool ordreFrancais)
{
    TCases c;
    const int n = static_cast<int>(p.size());
    if (n == 1 && !p[0].IsEmpty() && IsChiffre(p[0][1]) && p[0].Length() >= 5 && p[0].Length() <= 8) {
        c.s = {p[0].SubString(1, 2), p[0].SubString(3, 2), p[0].SubString(5, p[0].Length() - 4)};
        return c;
    }
    if (PlaceSuite(p, 3, 4, 4, c)) return c;
    if (ordreFrancais) {
        if (!QueChiffresOuManquants(c.s[2])) DescendCases(c);
    } else {
        const AnsiString regarde = n == 2 ? c.s[1] : c.s[2];
        if (!QueChiffresOuManquants(regarde)) {
            c.s[0] = regarde;
            if (n == 2) c.s[1] = c.s[2];
            c.s[2] = AnsiString();
        }
    }
    return c;
}

TCases PlacePartiesRepublicaines(const std::vector<AnsiString>& p)
{
    TCases c;
    if (p.size() == 1 && p[0].Length() == 6) {
        c.s = {p[0].SubString(1, 2), p[0].SubString(3, 2), p[0].SubString(5, 2)};
        return c;
    }
    if (PlaceSuite(p, 1, 2, 2, c)) return c;
    if (NormaliseAnneeRepublicaine(c.s[2]) == kAnneeInvalide) DescendCases(c);
    return c;
}

class TAnalyse {
public:
    TAnalyse(AnsiString& resultat, const AnsiString& texte, const AnsiString& calendrierTexte, TCalendrier calendrier,
             bool ordreFrancais)
        : resultat_(resultat), texte_(texte), calendrierTexte_(calendrierTexte), calendrier_(calendrier),
          ordreFrancais_(ordreFrancais), separateur_(SeparateurDeReprise(texte))
    {
    }

    int Analyse()
    {
        const std::vector<AnsiString> parties = DecoupeParties(texte_);
        // A separator added at the end changes nothing once three parts are taken: a new analysis
        // would meet the same fault again, without end.
        peutReprendre_ = parties.size() < 3;
        TCases c = Republicain() ? PlacePartiesRepublicaines(parties) : PlaceParties(parties, ordreFrancais_);
        const int code = c.fourchette ? AnalyseFourchette(c) : AnalyseTroisCases(c);
        if (code != kLu) return code;
        if (repris_)
            resultat_ = resultatRepris_;
        else
            resultat_ = c.fourchette ? c.s[0] + "/" + c.s[1] : c.s[0] + "/" + c.s[1] + "/" + c.s[2];
        return code;
    }

private:
    bool Republicain() const { return calendrier_ == TCalendrier::Republicain; }

    // The faults that a new analysis can mend; its success (with its result) becomes the answer.
    int Reprend(const AnsiString& autreTexte, int code)
    {
        if (::AnalyseDate(resultatRepris_, autreTexte, calendrierTexte_, ordreFrancais_) != kLu) return code;
        repris_ = true;
        return kLu;
    }

    bool CommenceParSeparateur() const { return !texte_.IsEmpty() && texte_[1] == separateur_; }

    bool CommenceParDeuxSeparateurs() const
    {
        return texte_.Length() >= 2 && EstSeparateur(texte_[1]) && EstSeparateur(texte_[2]);
    }

    int EchecMois(const TCases& c)
    {
        if (!ordreFrancais_ || c.s[0] != ".." || CommenceParSeparateur() || !peutReprendre_) return kMoisHorsLimites;
        return Reprend(texte_ + separateur_, kMoisHorsLimites);
    }

    int EchecAnnee(const TCases& c)
    {
        if (c.s[0] != ".." || (Republicain() && c.s[1] != "....")) return kAnneeHorsLimites;
        if (CommenceParDeuxSeparateurs() || !peutReprendre_) return kAnneeHorsLimites;
        return Reprend(texte_ + separateur_, kAnneeHorsLimites);
    }

    int AnalyseTroisCases(TCases& c)
    {
        AnsiString& jour = ordreFrancais_ ? c.s[0] : c.s[1];
        AnsiString& mois = ordreFrancais_ ? c.s[1] : c.s[0];
        AnsiString& annee = c.s[2];
        int code = NormaliseJour(jour, Republicain());
        if (code == kLu)
            code = Republicain() ? NormaliseMoisRepublicain(mois)
                                 : NormaliseMois(mois, calendrier_ == TCalendrier::Hebraique);
        if (code == kLu) code = NormaliseAnnee(annee, calendrier_);
        if (code != kLu) return code;

        if (!AnneeValide(annee, calendrier_)) return EchecAnnee(c);
        if (Republicain()) {
            if (!MoisRepublicainOk(mois)) return kMoisHorsLimites;
            if (!Contient(jour, '.') && !JourRepublicainOk(jour + "/" + mois + "/" + annee)) return kJourHorsLimites;
            return kLu;
        }
        const bool hebraique = calendrier_ == TCalendrier::Hebraique;
        const int m = ToIntInString(mois, 1);
        if (!Contient(mois, '.') && !(hebraique ? MoisHebOk(m) : MoisOk(m))) return EchecMois(c);
        if (Contient(jour, '.') || Contient(mois, '.') || Contient(annee, '.')) return kLu;
        const int j = ToIntInString(jour, 1);
        const int a = ToIntInString(annee, 1);
        if (!(hebraique ? JourHebOk(j, m, a) : JourOk(j, m, a))) return kJourHorsLimites;
        return kLu;
    }

    int AnalyseFourchette(TCases& c)
    {
        // Both bounds of a before-Christ range are read as Gregorian years.
        const TCalendrier calendrierAnnees = calendrier_ == TCalendrier::AvantJC ? TCalendrier::Gregorien : calendrier_;
        const AnsiString saisie = c.s[1];
        for (int i = 0; i < 2; ++i) {
            const int code = NormaliseAnnee(c.s[i], calendrierAnnees);
            if (code != kLu) return code;
        }
        if (!Republicain()) SiecleDeLaPremiere(c.s[0], saisie, c.s[1]);
        if (!AnneeValide(c.s[0], calendrier_)) {
            if (!Republicain()) {
                // '3105 1850' is '31 05 1850'.
                AnsiString autreTexte = texte_;
                autreTexte.Insert(AnsiString(separateur_), 3);
                return Reprend(autreTexte, kAnneeHorsLimites);
            }
            if (c.s[1] != ".." || !peutReprendre_) return kAnneeHorsLimites;
            return Reprend(texte_ + separateur_, kAnneeHorsLimites);
        }
        if (!AnneeValide(c.s[1], calendrier_)) return kAnneeHorsLimites;
        return kLu;
    }

    AnsiString& resultat_;
    const AnsiString& texte_;
    const AnsiString& calendrierTexte_;
    TCalendrier calendrier_;
    bool ordreFrancais_;
    char separateur_;
    bool peutReprendre_ = false;
    bool repris_ = false;
    AnsiString resultatRepris_;
};

}  // namespace

bool IsChiffre(char c) { return c >= '0' && c <= '9'; }

int AnalyseDate(AnsiString& resultat, const AnsiString& texte, const AnsiString& calendrier, bool ordreFrancais)
{
    const AnsiString lettre = calendrier.UpperCase();
    TCalendrier cal;
    if (lettre == "G")
        cal = TCalendrier::Gregorien;
    else if (lettre == "A")
        cal = TCalendrier::AvantJC;
    else if (lettre == "R")
        cal = TCalendrier::Republicain;
    else if (lettre == "H")
        cal = TCalendrier::Hebraique;
    else
        return kLu;
    return TAnalyse(resultat, texte, calendrier, cal, cal == TCalendrier::Republicain || ordreFrancais).Analyse();
}

TDateTime RetourneTDT(const AnsiString& texte)
{
    AnsiString copie = texte;
    int autres = 0;
    for (char c : copie.str())
        if (!IsChiffre(c)) ++autres;
    if (autres <= 1 && !copie.IsEmpty() && IsChiffre(copie[copie.Length()])) {
        for (char& c : copie.str())
            if (!IsChiffre(c)) c = UnicodeCharToAnsi(FormatSettings.DecimalSeparator);
        double valeur = 0;
        // The range of day numbers that make a date (years 1 to 9999).
        if (TryStrToFloat(ToUnicode(copie), valeur) && valeur >= -693593.0 && valeur < 2958466.0) return valeur;
    }
    TDateTime dateHeure = 0;
    if (!texte.IsEmpty() && TryStrToDateTime(ToUnicode(copie), dateHeure)) return dateHeure;
    return Now();
}
