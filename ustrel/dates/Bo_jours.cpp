#include "ustrel/dates/Bo_jours.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"
#include "ustrel/UstrelStrings.h"

#include <cstdlib>

namespace {

constexpr int kMoisRepublicains = 1808;
constexpr int kMoisGregoriens = 1824;
constexpr int kJoursSemaine = 1840;
constexpr int kMoisHebraiques = 3760;

// The rows are fixed columns: a field past the end of a shorter row gives what exists of it.
AnsiString Colonnes(int id, int premiere, int derniere)
{
    return LoadStrA(id).SubString(premiere, derniere - premiere + 1);
}

AnsiString ColonnesNettes(int id, int premiere, int derniere) { return Colonnes(id, premiere, derniere).Trim(); }

}  // namespace

AnsiString Chiffres(int n, int largeur) { return CompleteGauche(IntToStr(n), largeur, '0'); }

bool AnneeBissextile(int annee)
{
    if (annee > 1582) return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return annee < 1582 && annee % 4 == 0;
}

AnsiString RetourneMensualite(int i)
{
    if (i < 0 || i > 11) return {};
    return ColonnesNettes(kMoisGregoriens + i, 9, 17);
}

AnsiString RetourneMensualiteHeb(int i)
{
    if (i < 0 || i > 12) return {};
    return ColonnesNettes(kMoisHebraiques + i, 9, 15);
}

AnsiString RetourneJour(int i)
{
    if (i < 0 || i > 6) return {};
    return ColonnesNettes(kJoursSemaine + i, 4, 12);
}

int RetourneMoisGregorien(int mois, AnsiString& court, AnsiString& nom, bool francais)
{
    if (mois < 1 || mois > 12) {
        court = nom = AnsiString();
        return 0;
    }
    const int id = kMoisGregoriens + mois - 1;
    court = francais ? ColonnesNettes(id, 4, 7) : Colonnes(id, 19, 21);
    nom = francais ? ColonnesNettes(id, 9, 17) : ColonnesNettes(id, 23, 31);
    return mois;
}

int RetourneMoisHebraique(int mois, AnsiString& court, AnsiString& nom, bool nomCourt)
{
    if (mois < 1 || mois > 13) {
        court = nom = AnsiString("....");
        return 0;
    }
    const int id = kMoisHebraiques + mois - 1;
    court = nomCourt ? ColonnesNettes(id, 4, 7) : Colonnes(id, 19, 21);
    nom = ColonnesNettes(id, 9, 17);
    return mois;
}

int RetourneMoisRepublicain(const AnsiString& code, AnsiString& nom)
{
    for (int mois = 1; mois <= 13; ++mois) {
        const int id = kMoisRepublicains + mois - 1;
        if (Colonnes(id, 4, 7) == code) {
            nom = ColonnesNettes(id, 9, 23);
            return mois;
        }
    }
    nom = "....";
    return 0;
}

int RetourneMoisRepublicain2(const AnsiString& numero, AnsiString& code, AnsiString& nom, AnsiString& abreviation)
{
    for (int mois = 1; mois <= 13; ++mois) {
        const int id = kMoisRepublicains + mois - 1;
        if (Colonnes(id, 1, 2) == numero) {
            code = Colonnes(id, 4, 7);
            nom = ColonnesNettes(id, 9, 23);
            abreviation = Colonnes(id, 25, 26);
            return mois;
        }
    }
    code = nom = abreviation = AnsiString("....");
    return 0;
}

bool DateFormatGregorien(const AnsiString& texte)
{
    return texte.Length() == 10 && texte[3] == '/' && texte[6] == '/';
}

bool DateFormatHebraique(const AnsiString& texte) { return DateFormatGregorien(texte); }

bool DateFormatRepublicain(const AnsiString& texte)
{
    return texte.Length() >= 9 && texte[3] == '/' && texte[8] == '/';
}

bool DateFormatFourchette(const AnsiString& texte)
{
    return (texte.Length() == 5 && texte[3] == '/') || (texte.Length() == 9 && texte[5] == '/');
}

bool AnneeVide(const AnsiString& texte) { return texte.IsEmpty() || texte == "...."; }

char RetourneFormatDate(const AnsiString& texte)
{
    if (texte.IsEmpty()) return ' ';
    if (DateFormatGregorien(texte)) return 'G';
    if (DateFormatRepublicain(texte)) return 'R';
    return '?';
}

int RecupJour(const AnsiString& texte) { return ToIntInString(texte.SubString(1, 2), 1); }

int RecupMois(const AnsiString& texte)
{
    if (texte.Length() < 8) return 0;
    if (texte[8] == '/') {
        AnsiString nom;
        return RetourneMoisRepublicain(texte.SubString(4, 4), nom);
    }
    if (texte[6] == '/') return ToIntInString(texte.SubString(4, 2), 1);
    return 0;
}

int RecupAnnee(const AnsiString& texte)
{
    if (texte.Length() < 10) return 0;
    if (texte[8] == '/') return ToIntInString(texte.SubString(9, 2), 1);
    if (texte[6] == '/') return ToIntInString(texte.SubString(7, 4), 1);
    return 0;
}

bool AnneeOk(int annee) { return annee >= 0 && annee <= 3000; }

bool MoisOk(int mois) { return mois >= 1 && mois <= 12; }

bool JourOk(int jour, int mois, int annee)
{
    switch (mois) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return jour < 32;
    case 4: case 6: case 9: case 11: return jour < 31;
    case 2: return jour < (AnneeBissextile(annee) ? 30 : 29);
    default: return false;
    }
}

bool DateGregorienOk(int jour, int mois, int annee) { return JourOk(jour, mois, annee) && mois < 13 && annee < 2400; }

bool DateGregorienOk(const char* texte)
{
    if (NombreElts(texte, '/') != 3) return false;
    const AnsiString date(texte);
    const auto element = [&date](int n, int longueur) {
        return std::atoi(EltNo(n, date, '/').SubString(1, longueur).c_str());
    };
    return DateGregorienOk(element(1, 3), element(2, 3), element(3, 5));
}

bool AnneeHebOk(int annee) { return annee > 3760; }

bool MoisHebOk(int mois) { return mois >= 1 && mois <= 13; }

bool JourHebOk(int jour, int mois, int /*annee*/)
{
    switch (mois) {
    case 1: case 2: case 3: case 5: case 6: case 8: case 10: case 12: return jour <= 30;
    case 4: case 7: case 9: case 11: case 13: return jour <= 29;
    default: return false;
    }
}

bool JourRepublicainOk(const AnsiString& texte)
{
    const int jour = ToIntInString(texte.SubString(1, 2), 1);
    const int annee = ToIntInString(texte.SubString(9, 2), 1);
    if (texte.SubString(4, 4) != "COMP") return jour <= 30;
    const bool sextile = (annee + 1) % 4 == 0;
    return jour <= (sextile ? 6 : 5);
}

bool MoisRepublicainOk(const AnsiString& code)
{
    AnsiString nom;
    return code == "...." || RetourneMoisRepublicain(code, nom) != 0;
}

bool AnneeRepublicaineOk(const AnsiString& annee) { return ToIntInString(annee, 1) < 20; }

bool DateRepublicaineOk(const AnsiString& texte)
{
    return JourRepublicainOk(texte) && MoisRepublicainOk(texte.SubString(4, 4))
        && AnneeRepublicaineOk(texte.SubString(9, 2));
}
