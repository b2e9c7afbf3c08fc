// Easter by Gauss's rule and by the anonymous Gregorian and the Julian computus, with the
// Gregorian date of the Orthodox Easter and the dates of the movable feasts.

#include "ustrel/dates/Paques.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/dates/Bo_jours_Outils.h"

#include <cmath>

namespace {

constexpr int kPremiersJours[2][12] = {
    {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
    {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336},
};

const int* PremiersJours(int annee)
{
    return kPremiersJours[AnneeBissextile(annee) ? 1 : 0];
}

struct SConstantesGauss {
    int m;
    int n;
};

// By century, from the 15th (years 1500 to 1599) to the 24th.
constexpr SConstantesGauss kConstantesGauss[] = {
    {22, 2}, {22, 2}, {23, 3}, {23, 4}, {24, 5}, {24, 5}, {24, 6}, {25, 0}, {26, 1}, {25, 1},
};

}  // namespace

AnsiString CalcDatePaques(const AnsiString& annee)
{
    const int an = ToIntInString(annee, 1);
    if (an < 1583 || an > 2498)
        return AnsiString();
    const SConstantesGauss k = kConstantesGauss[an / 100 - 15];
    const int a = an % 19;
    const int d = (19 * a + k.m) % 30;
    const int e = (2 * (an % 4) + 4 * (an % 7) + 6 * d + k.n) % 7;
    int jour = 0, mois = 4;
    if (d == 29 && e == 6)
        jour = 19;
    else if (d == 28 && e == 6 && a > 10)
        jour = 18;
    else if (d + e + 22 <= 31)
        jour = d + e + 22, mois = 3;
    else
        jour = d + e - 9;
    return Chiffres(jour, 2) + "/" + Chiffres(mois, 2) + "/" + annee;
}

void Paques::calculPaques(int annee)
{
    const int a = annee % 19, b = annee / 100, c = annee % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int moisGreg = (h + l - 7 * m + 114) / 31;
    const int jourGreg = (h + l - 7 * m + 114) % 31 + 1;
    PaquesGreg = RetourneJour(0) + " " + IntToStr(jourGreg) + " " + RetourneMensualite(moisGreg - 1);
    if (annee > 1582) {
        Day = jourGreg;
        Month = moisGreg;
    }

    const int ja = annee % 4, jb = annee % 7, jc = annee % 19;
    const int jd = (19 * jc + 15) % 30, je = (2 * ja + 4 * jb - jd + 34) % 7;
    MoisJul = (jd + je + 114) / 31;
    JourJul = (jd + je + 114) % 31 + 1;
    MoisJulien = RetourneMensualite(MoisJul - 1);
    PaquesJulien = IntToStr(JourJul) + " " + MoisJulien;
    if (annee <= 1582) {
        Day = JourJul;
        Month = MoisJul;
    }
    concordance(annee);
}

void Paques::concordance(int& annee)
{
    const int y = annee + 4716 - (14 - MoisJul) / 12;
    const int m = MoisJul - 3;
    const int c = JourJul - 1 + (1461 * y) / 4 + (153 * m + 2) / 5;
    const int j = c - 1401;
    const int n = static_cast<int>(std::trunc((j + 68569) / 36524.25));
    const int f = static_cast<int>(std::trunc(0.75 * n)) + c - 38;
    const int e = 4 * f + 3;
    const int g = (e % 1461) / 4;
    const int h = 5 * g + 2;
    const int jour = (h % 153) / 5 + 1;
    const int mois = ((h / 153) + 2) % 12 + 1;
    JourCorresp = IntToStr(jour);
    MoisCorresp = IntToStr(mois);
    MoisOrtho = RetourneMensualite(mois - 1);
    annee = e / 1461 - 4716 + (14 - mois) / 12;
}

void Paques::ascensionPentecote(int annee)
{
    if (Month < 1 || Month > 12)
        return;
    NbreJours = IntToStr(PremiersJours(annee)[Month - 1] + Day - 1);
}

AnsiString Paques::celebration(int jour, int annee)
{
    const int* premiers = PremiersJours(annee);
    int mois = 0;
    while (mois < 11 && premiers[mois + 1] <= jour)
        ++mois;
    const int quantieme = jour - premiers[mois] + 1;
    MoisFete = RetourneMensualite(mois);
    JourFete = IntToStr(quantieme);
    JourCeleb = quantieme == 1 ? "1er " + MoisFete : JourFete + " " + MoisFete;
    return JourCeleb;
}
