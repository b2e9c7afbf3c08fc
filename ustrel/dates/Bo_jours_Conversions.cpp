#include "ustrel/dates/Bo_jours.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"
#include "ustrel/dates/Convjuif.h"

namespace {

// 1 Vendémiaire I (22 September 1792) and the lengths of the years I to XIV; the conversion
// accepts the first 100 days of year XV, up to 31 December 1806.
constexpr int kPremierJourRepublique = 2375839;
constexpr int kLongueursAnsRepublicains[15] = {365, 365, 366, 365, 365, 365, 366, 365,
                                               365, 365, 366, 365, 365, 365, 100};

int DernierJourRepublique()
{
    int dernier = kPremierJourRepublique - 1;
    for (int longueur : kLongueursAnsRepublicains) dernier += longueur;
    return dernier;
}

AnsiString Remplace(AnsiString texte, int position, const AnsiString& par)
{
    for (int i = 0; i < par.Length() && position + i <= texte.Length(); ++i) texte[position + i] = par[i + 1];
    return texte;
}

// The conversion of incomplete texts shared by the directions that read "dd/mm/yyyy" texts: a
// range goes bound by bound through the year conversion; an undetermined month or day is replaced
// by a fixed one, the date converted, and the converted field marked undetermined again.
struct TConversion {
    AnsiString (*convAnnee)(const AnsiString&);
    AnsiString (*convDate)(const AnsiString&);
    const char* moisFixe;
    const char* jourFixe;
    int longueurMoisResultat;
};

AnsiString ConvertitIncomplet(const AnsiString& texte, const TConversion& conv)
{
    if (DateFormatFourchette(texte)) {
        const AnsiString premiere = conv.convAnnee(texte.SubString(1, 4));
        const AnsiString derniere = conv.convAnnee(texte.SubString(6, 4));
        if (premiere.IsEmpty() || derniere.IsEmpty()) return {};
        return premiere + "/" + derniere;
    }
    if (texte.IsEmpty() || texte.SubString(7, 4) == "....") return {};
    if (texte.SubString(4, 2) == "..") {
        const AnsiString resultat = ConvertitIncomplet(Remplace(texte, 4, conv.moisFixe), conv);
        if (resultat.IsEmpty()) return resultat;
        return Remplace(resultat, 4, AnsiString(conv.longueurMoisResultat, '.'));
    }
    if (texte.SubString(1, 2) == "..") {
        const AnsiString resultat = ConvertitIncomplet(Remplace(texte, 1, conv.jourFixe), conv);
        if (resultat.IsEmpty()) return resultat;
        return Remplace(resultat, 1, "..");
    }
    return conv.convDate(texte);
}

AnsiString RepublicainDuJourJulien(const AnsiString& texte)
{
    const int j = JourJulien(texte);
    if (j < kPremierJourRepublique || j > DernierJourRepublique()) return {};
    int an = 1;
    int debut = kPremierJourRepublique;
    while (an < 15 && j >= debut + kLongueursAnsRepublicains[an - 1]) {
        debut += kLongueursAnsRepublicains[an - 1];
        ++an;
    }
    const int o = j - debut;
    return Chiffres(o % 30 + 1, 2) + "/" + CodesMoisRepublicains[o / 30] + "/" + Chiffres(an, 2);
}

AnsiString HebraiqueDuCivil(const AnsiString& texte)
{
    ConvJuif conv;
    conv.convCivil_juif(texte);
    return Chiffres(conv.JourHeb, 2) + "/" + Chiffres(conv.MoisHeb, 2) + "/" + Chiffres(conv.AnHeb, 4);
}

AnsiString CivilDuHebraique(const AnsiString& texte)
{
    ConvJuif conv;
    conv.convJuif_civil(texte);
    return Chiffres(conv.JourCivil, 2) + "/" + Chiffres(conv.MoisCivil, 2) + "/" + Chiffres(conv.AnCivil, 4);
}

// The Gregorian date of a day count from 1 Vendémiaire I, counted in years that start on
// 22 September (those of 1795-1796 and 1803-1804 hold a 29 February). Without test, a negative
// remainder is not refused; undetermined fields are marked on the result.
AnsiString GregorienDuCompteRepublicain(int n, bool refuseNegatif, bool jourInconnu, bool moisInconnu)
{
    const auto bissextile = [](int k) { return k == 3 || k == 11; };
    int k = 0;
    int r = n;
    while (r >= (bissextile(k) ? 366 : 365)) {
        r -= bissextile(k) ? 366 : 365;
        ++k;
    }
    // Index 0 is the last nine days of September, 12 September of the next year.
    const int longueurs[12] = {9, 31, 30, 31, 31, bissextile(k) ? 29 : 28, 31, 30, 31, 30, 31, 31};
    int index = 0;
    while (index < 12 && r >= longueurs[index]) {
        r -= longueurs[index];
        ++index;
    }
    if (index == 0) r += 21;
    if (refuseNegatif && r < 0) return {};
    const int mois = index > 3 ? index - 3 : index + 9;
    const int annee = 1792 + k + (index > 3 ? 1 : 0);
    const AnsiString jour = jourInconnu ? AnsiString("..") : Chiffres(r + 1, 2);
    return jour + "/" + (moisInconnu ? AnsiString("..") : Chiffres(mois, 2)) + "/" + Chiffres(annee, 4);
}

}  // namespace

int JourJulien(const AnsiString& texte)
{
    const int d = ToIntInString(texte.SubString(1, 2), 1);
    const int m = ToIntInString(texte.SubString(4, 2), 1);
    const int y = ToIntInString(texte.SubString(7, 4), 1);
    const int mp = m < 3 ? m + 12 : m;
    const int yp = m < 3 ? y - 1 : y;
    int n = static_cast<int>(static_cast<int>(365.25 * yp) + static_cast<int>(30.6001 * (mp + 1)) + d + 1720994.5);
    // Gregorian from 15 October 1582 on.
    if (static_cast<int64_t>(y) * 10000 + m * 100 + d > 15821014) n += 2 - yp / 100 + yp / 400;
    return n;
}

int CalculNbJours(const AnsiString& texte)
{
    if (texte.Length() <= 9) return 0;
    AnsiString nom;
    const int d = ToIntInString(texte.SubString(1, 2), 1);
    const int m = RetourneMoisRepublicain(texte.SubString(4, 4), nom);
    const int y = ToIntInString(texte.SubString(9, 2), 1);
    const int sextilesPasses = y >= 12 ? 3 : y >= 8 ? 2 : y >= 4 ? 1 : 0;
    return (y - 1) * 365 + (m - 1) * 30 + (d - 1) + sextilesPasses;
}

AnsiString ConvGregorienRepublicain(const AnsiString& texte)
{
    static constexpr TConversion kConversion{ConvAnneeGregRepub, RepublicainDuJourJulien, "04", "26", 4};
    return ConvertitIncomplet(texte, kConversion);
}

AnsiString ConvGregorienHebraique(const AnsiString& texte)
{
    static constexpr TConversion kConversion{ConvAnneeGregHebr, HebraiqueDuCivil, "04", "26", 2};
    return ConvertitIncomplet(texte, kConversion);
}

AnsiString ConvHebraiqueGregorien(const AnsiString& texte)
{
    static constexpr TConversion kConversion{ConvAnneeHebrGreg, CivilDuHebraique, "08", "18", 2};
    return ConvertitIncomplet(texte, kConversion);
}

AnsiString ConvRepublicainGregorien(const AnsiString& texte)
{
    if (texte.Length() <= 9) return {};
    return GregorienDuCompteRepublicain(CalculNbJours(texte), true, texte.SubString(1, 2) == "..",
                                        texte.SubString(4, 4) == "....");
}

AnsiString ConvRepublicainGregorien2(const AnsiString& texte)
{
    if (texte.IsEmpty()) return {};
    if (DateFormatFourchette(texte)) {
        const AnsiString premiere = ConvAnneeRepubSeuleGreg(texte.SubString(1, 2));
        const AnsiString derniere = ConvAnneeRepubSeuleGreg(texte.SubString(4, 2));
        if (premiere.IsEmpty() || derniere.IsEmpty()) return {};
        return premiere + "/" + derniere;
    }
    if (texte.SubString(9, 2) == "..") return {};
    if (texte.SubString(4, 4) == "....") {
        const AnsiString resultat = ConvRepublicainGregorien2(Remplace(texte, 4, "FLOR"));
        return resultat.IsEmpty() ? resultat : Remplace(resultat, 4, "..");
    }
    if (texte.SubString(1, 2) == "..") {
        const AnsiString resultat = ConvRepublicainGregorien2(Remplace(texte, 1, "07"));
        return resultat.IsEmpty() ? resultat : Remplace(resultat, 1, "..");
    }
    return GregorienDuCompteRepublicain(CalculNbJours(texte), false, false, false);
}

AnsiString ConvAnneeGregRepub(const AnsiString& annee)
{
    return ConvGregorienRepublicain("26/04/" + CompleteGauche(annee, 4, '0')).SubString(9, 2);
}

AnsiString ConvAnneeGregHebr(const AnsiString& annee)
{
    return ConvGregorienHebraique("26/04/" + CompleteGauche(annee, 4, '0')).SubString(7, 4);
}

AnsiString ConvAnneeHebrGreg(const AnsiString& annee)
{
    return ConvHebraiqueGregorien("18/08/" + CompleteGauche(annee, 4, '0')).SubString(7, 4);
}

AnsiString ConvAnneeRepubGreg(const AnsiString& texteRepublicain)
{
    return ConvRepublicainGregorien(texteRepublicain).SubString(7, 4);
}

AnsiString ConvAnneeRepubSeuleGreg(const AnsiString& annee)
{
    return ConvAnneeRepubGreg("07/FLOR/" + CompleteGauche(annee, 2, '0'));
}

bool RecupJourMoisAnnee(const AnsiString& texte, int* jour, int* mois, int* annee)
{
    const AnsiString gregorien = DateFormatRepublicain(texte) ? ConvRepublicainGregorien(texte) : texte;
    if (!DateFormatGregorien(gregorien)) return false;
    if (jour) *jour = ToIntInString(gregorien.SubString(1, 2), 1);
    if (mois) *mois = ToIntInString(gregorien.SubString(4, 2), 1);
    if (annee) *annee = ToIntInString(gregorien.SubString(7, 4), 1);
    return true;
}
