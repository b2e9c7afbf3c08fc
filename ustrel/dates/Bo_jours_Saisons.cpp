#include "ustrel/dates/Bo_jours.h"

#include "platform/Codepage.h"
#include "ustrel/UstrelStrings.h"

namespace {

enum { Printemps, Ete, Automne, Hiver };

const char* const kNomsSaisons[4] = {"du printemps", "de l'été", "de l'automne", "de l'hiver"};

// The season changes on the 22nd of March, June, September and December: those months have a
// season before the change and one after it, the others one season and their rank in it.
struct SMoisSaison {
    int saison;
    int saisonApres22;
    const char* rang;
    bool premierJourDebutSaison;
};

constexpr SMoisSaison kMoisSaisons[12] = {
    {Hiver, Hiver, "deuxième", false},         {Hiver, Hiver, "troisième", false},
    {Hiver, Printemps, nullptr, false},        {Printemps, Printemps, "deuxième", false},
    {Printemps, Printemps, "troisième", false}, {Printemps, Ete, nullptr, false},
    {Ete, Ete, "deuxième", true},              {Ete, Ete, "troisième", false},
    {Ete, Automne, nullptr, false},            {Automne, Automne, "deuxième", true},
    {Automne, Automne, "troisième", false},    {Automne, Hiver, nullptr, false},
};

struct SSaison {
    int indice;
    AnsiString texte;
};

SSaison Saison(int jour, int mois)
{
    if (mois < 1 || mois > 12) return {-1, ANSI("Saison inconnue")};
    const SMoisSaison& m = kMoisSaisons[mois - 1];
    const auto nom = [](int saison) { return ANSI(kNomsSaisons[saison]); };
    if (m.rang) {
        if (m.premierJourDebutSaison && jour == 1)
            return {m.saison, TDateZK::DeterminerPositionDebutDeSaison(jour) + nom(m.saison)};
        return {m.saison, "Durant le " + ANSI(m.rang) + " mois " + nom(m.saison)};
    }
    if (jour > 21) return {m.saisonApres22, TDateZK::DeterminerPositionDebutDeSaison(jour) + nom(m.saisonApres22)};
    if (jour >= 1) return {m.saison, TDateZK::DeterminerPositionFinDeSaison(jour) + nom(m.saison)};
    return {-1, ANSI("Saison inconnue")};
}

// Month x 100 + day ranges of the signs from Aries; Capricorn also holds 1 to 20 January.
struct SSigne {
    int de;
    int a;
};

constexpr SSigne kSignes[12] = {{321, 420}, {421, 520}, {521, 621},  {622, 722},   {723, 822},  {823, 922},
                                {923, 1022}, {1023, 1122}, {1123, 1221}, {1222, 1231}, {121, 219}, {220, 320}};
constexpr int kCapricorne = 9;

// Day number of a date of our era in the Julian or the proleptic Gregorian calendar (1 January 2000
// is 2451545).
int NumeroJour(int jour, int mois, int annee, bool gregorien)
{
    const int a = (14 - mois) / 12;
    const int y = annee + 4800 - a;
    const int m = mois + 12 * a - 3;
    const int base = jour + (153 * m + 2) / 5 + 365 * y + y / 4;
    if (gregorien) return base - y / 100 + y / 400 - 32045;
    return base - 32083;
}

}  // namespace

AnsiString TDateZK::DeterminerPositionDebutDeSaison(int jour)
{
    switch (jour) {
    case 22: return ANSI("Premier jour ");
    case 23: return ANSI("Deuxième jour ");
    case 24: return ANSI("Troisième jour ");
    default: return ANSI("Au cours des premiers jours ");
    }
}

AnsiString TDateZK::DeterminerPositionFinDeSaison(int jour)
{
    if (jour == 20) return ANSI("Avant dernier jour ");
    if (jour == 21) return ANSI("Dernier jour ");
    if (jour < 12) return ANSI("Durant le dernier mois ");
    return ANSI("Au cours des derniers jours ");
}

int TDateZK::GetSaison(AnsiString* texte) const
{
    // A Hebrew date is read through its Gregorian equivalent: its own month numbers say nothing
    // of the season.
    int jour = -1, mois = -1;
    RecupJourMoisAnnee(ConvVersGreg(), &jour, &mois, nullptr);
    SSaison saison = Saison(jour, mois);
    if (texte) *texte = saison.texte;
    return saison.indice;
}

int TDateZK::GetSigneZodiaque()
{
    ConvVersGregInterne();
    int jour = 0, mois = 0, annee = 0;
    ExtractJourMoisAnnee(jour, mois, annee, false);
    const int k = mois * 100 + jour;
    if (k >= 101 && k <= 120) return kCapricorne;
    for (int i = 0; i < 12; ++i)
        if (k >= kSignes[i].de && k <= kSignes[i].a) return i;
    return -1;
}

int TDateZK::RetourneJourSemaine(AnsiString& nomCourt, AnsiString& nomLong, short* index, bool ajouteBlanc) const
{
    TDateZK copie(*this);
    copie.ConvVersGregInterne();
    int jour = 0, mois = 0, annee = 0;
    copie.ExtractJourMoisAnnee(jour, mois, annee, false);
    // A year before Christ is written without sign: reading it as a year of our era would give
    // another day.
    if (copie.DateFormatAvantJC() || jour <= 0 || mois <= 0 || annee <= 0 || !JourOk(jour, mois, annee)) {
        nomCourt = nomLong = AnsiString();
        return 0;
    }
    const int w = (NumeroJour(jour, mois, annee, annee >= 1582) + 1) % 7;
    if (index) *index = static_cast<short>(w);
    const AnsiString noms = LoadStrA(1840 + w);
    nomCourt = noms.SubString(1, 3);
    nomLong = noms.SubString(5, noms.Length());
    if (ajouteBlanc) {
        nomCourt += ' ';
        nomLong += ' ';
    }
    return w + 1;
}
