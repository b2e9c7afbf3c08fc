#include "ustrel/dates/Bo_jours.h"

#include "platform/Collation.h"
#include "platform/Format.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"
#include "ustrel/UstrelStrings.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

struct TAnnees {
    int annee = 0;
    int premiere = 0;
    int derniere = 0;
    int milieu = 0;
};

// The years are read on a copy: a qualified date counts as the range of its own year there, and
// the date itself keeps its text for the comparison of keys.
TAnnees AnneesPourComparaison(const TDateZK& date, int repli, bool estimer)
{
    TAnnees a;
    TDateZK copie = date;
    a.annee = copie.RecupAnnee(true, &a.premiere, &a.derniere, &repli, &a.milieu, estimer);
    return a;
}

// A single date whose undetermined day and month are completed; its year is written on four digits.
TDateZK Complete(const TDateZK& date, int jourDefaut, int moisDefaut)
{
    int jour = 0, mois = 0, annee = 0;
    date.ExtractJourMoisAnnee(jour, mois, annee, false);
    TDateZK complete = date;
    complete.SetDate(Chiffres(jour ? jour : jourDefaut, 2) + "/" + Chiffres(mois ? mois : moisDefaut, 2) + "/"
                     + Chiffres(annee, 4));
    return complete;
}

// The range is replaced by the first day of its lower year, or the last (first, in the coherence
// check's mode -1) of its upper year, and the date is completed to match.
int CompareFourchetteEtDate(const TAnnees& a1, TDateZK date, const TAnnees& a2, bool echange,
                            int resultatIndetermine, int modeEgalite)
{
    TDateZK borne;
    bool cote;
    if (a1.premiere != 0) {
        if (!date.DateExacte() && a2.annee != 0) date = Complete(date, 1, 1);
        borne = TDateZK(a1.premiere, "01/01/");
        cote = true;
    } else if (a1.derniere != 0) {
        date = Complete(date, 31, 12);
        borne = TDateZK(a1.derniere, modeEgalite == -1 ? "01/01/" : "31/12/");
        cote = false;
    } else {
        return resultatIndetermine;
    }
    return echange ? CompareDate(date, borne, resultatIndetermine, 2, cote)
                   : CompareDate(borne, date, resultatIndetermine, 1, cote);
}

int CompareFourchettes(const TAnnees& a1, const TAnnees& a2)
{
    int resultat;
    if (a1.annee == 0 && a2.annee == 0)
        resultat = Signe(a1.milieu - a2.milieu);
    else if (a1.annee == 0)
        resultat = a1.milieu == a1.premiere ? Signe(a1.premiere - a2.premiere) : Signe(a1.derniere - a2.derniere);
    else if (a2.annee == 0)
        resultat = a2.milieu == a2.premiere ? Signe(a1.premiere - a2.premiere) : Signe(a1.derniere - a2.derniere);
    else
        resultat = a1.premiere != a2.premiere ? Signe(a1.premiere - a2.premiere) : Signe(a1.derniere - a2.derniere);
    return resultat != 0 ? resultat : Signe(a1.milieu - a2.milieu);
}

}  // namespace

int CompareDate(TDateZK date1, TDateZK date2, int resultatIndetermine, int modeEgalite, bool coteEgalite)
{
    const bool avantJC1 = date1.DateFormatAvantJC();
    const bool avantJC2 = date2.DateFormatAvantJC();
    date1.ConvVersGregInterne();
    date2.ConvVersGregInterne();
    bool fourchette1 = date1.DateFormatFourchette();
    bool fourchette2 = date2.DateFormatFourchette();
    const bool echange = fourchette2 && !fourchette1;
    if (echange) {
        std::swap(date1, date2);
        std::swap(fourchette1, fourchette2);
    }
    const TAnnees a1 = AnneesPourComparaison(date1, resultatIndetermine, !(fourchette1 && !fourchette2));
    const TAnnees a2 = AnneesPourComparaison(date2, resultatIndetermine, true);
    if (std::strcmp(date1.Date, date2.Date) == 0) return 0;

    int resultat;
    if (!fourchette1 && !fourchette2) {
        // date1 < date2 when date1 ends before date2 can begin.
        const AnsiString cle1 = a1.annee ? date1.RetAnneeMoisJour("9999", "12", "31") : AnsiString();
        const AnsiString cle2 = a2.annee ? date2.RetAnneeMoisJour("0000", "01", "01") : AnsiString();
        resultat = Signe(AnsiCompareText(cle1, cle2));
        if (resultat == 0 && modeEgalite > 0)
            resultat = (modeEgalite == 1 && !coteEgalite) || (modeEgalite == 2 && coteEgalite) ? -1 : 1;
    } else if (!fourchette2) {
        return CompareFourchetteEtDate(a1, date2, a2, echange, resultatIndetermine, modeEgalite);
    } else {
        resultat = CompareFourchettes(a1, a2);
    }
    if (avantJC1 && avantJC2) return -resultat;
    if (avantJC1) return -1;
    if (avantJC2) return 1;
    return resultat;
}

bool TDateZK::operator<(const TDateZK& other) const
{
    return CompareDate(TDateZK(*this), TDateZK(other), 0, 0, false) < 0;
}

namespace {

// The exact walk over the calendar from a to b, both included.
struct TMarche {
    int jours = 0;
    int anniversaires = 0;
    int depuisAnniversaire = 0;
    int mensualites = 0;
};

bool JourDeLaReforme(int jour, int mois, int annee) { return annee == 1582 && mois == 12 && jour >= 10 && jour <= 19; }

TMarche MarcheCalendrier(int ja, int ma, int ya, int jb, int mb, int yb)
{
    TMarche marche;
    for (int annee = ya; annee <= yb; ++annee) {
        const bool sans29Fevrier = !DateGregorienOk(29, 2, annee);
        for (int mois = annee == ya ? ma : 1; mois <= 12; ++mois) {
            for (int jour = annee == ya && mois == ma ? ja : 1; jour <= 31; ++jour) {
                if (!DateGregorienOk(jour, mois, annee) || JourDeLaReforme(jour, mois, annee)) continue;
                ++marche.jours;
                ++marche.depuisAnniversaire;
                const bool premierMars = mois == 3 && jour == 1;
                if ((mois == ma && jour == ja) || (ma == 2 && ja == 29 && sans29Fevrier && premierMars)) {
                    marche.depuisAnniversaire = 0;
                    ++marche.anniversaires;
                }
                if (jour == ja || (premierMars && ((ja == 29 && sans29Fevrier) || ja >= 30))
                    || (ja == 31 && jour == 30 && !DateGregorienOk(31, mois, annee)))
                    ++marche.mensualites;
                if (annee == yb && mois == mb && jour == jb) return marche;
            }
        }
    }
    return marche;
}

}  // namespace

int CalcJours(TDateZK a, TDateZK b, float* anneesFract, int* annees, int* joursDepuisAnniv, bool rapide,
              bool* echange, int* mois)
{
    float fLocal = 0;
    int anLocal = 0, depuisLocal = 0, moisLocal = 0;
    bool echLocal = false;
    if (!anneesFract) anneesFract = &fLocal;
    if (!annees) annees = &anLocal;
    if (!joursDepuisAnniv) joursDepuisAnniv = &depuisLocal;
    if (!echange) echange = &echLocal;
    if (!mois) mois = &moisLocal;
    *echange = false;

    a.ConvVersGregInterne();
    b.ConvVersGregInterne();
    if (rapide) {
        a.CalculDateMoyenneFourchette(true);
        b.CalculDateMoyenneFourchette(true);
    }
    if (a.AnneeDateVide() || b.AnneeDateVide()) {
        *anneesFract = NonCalculable;
        *annees = NonCalculable;
        return NonCalculable;
    }
    if (CompareDate(a, b, 0, 0, false) > 0) {
        std::swap(a, b);
        *echange = true;
    }
    int ja, ma, ya, jb, mb, yb;
    a.ExtractJourMoisAnnee(ja, ma, ya, true);
    b.ExtractJourMoisAnnee(jb, mb, yb, true);
    if (ya == 0 || yb == 0 || !DateGregorienOk(ja, ma, ya) || !DateGregorienOk(jb, mb, yb)) {
        *anneesFract = NonCalculable;
        return NonCalculable;
    }
    if (a.DateFormatAvantJC()) ya = -ya;
    if (b.DateFormatAvantJC()) yb = -yb;

    if (rapide) {
        if (*annees != NonCalculable) *annees = yb > ya ? yb - ya : ya - yb;
        return (yb - ya) * 365 + (mb - ma) * 30 + jb - ja;
    }

    const TMarche marche = MarcheCalendrier(ja, ma, ya, jb, mb, yb);
    *annees = marche.anniversaires - 1;
    *joursDepuisAnniv = marche.depuisAnniversaire;
    *mois = marche.mensualites;
    const float fraction = static_cast<float>(marche.depuisAnniversaire) / 365;
    float f = static_cast<float>(*annees) + fraction;
    if (fraction > 0.995f)
        f -= 0.006f;
    else if (fraction < 0.005f && marche.depuisAnniversaire > 0)
        f += 0.005f;
    *anneesFract = f;
    return marche.jours - 1;
}

int CalcJours(const TDateZK& a, const TDateZK& b, int* annees, bool rapide, int* mois)
{
    return CalcJours(a, b, nullptr, annees, nullptr, rapide, nullptr, mois);
}

int CalcNbJours(TDateZK a, TDateZK b)
{
    const int jours = CalcJours(a, b, nullptr, nullptr, nullptr, false, nullptr, nullptr);
    if (jours == NonCalculable) return jours;
    return strcmpDATE(a.ConvVersGreg(), b.ConvVersGreg()) < 0 ? -jours : jours;
}

int CalculAnneeDateDate(const TDateZK& a, const TDateZK& b)
{
    if (!a.CalculDatePossible() || !b.CalculDatePossible()) return NonCalculable;
    bool echange = false;
    const int jours = CalcJours(a, b, nullptr, nullptr, nullptr, true, &echange, nullptr);
    if (jours == NonCalculable) return jours;
    const int ans = jours / 365;
    return echange ? -std::max(ans, 1) : ans;
}

int CalculMoisDateDate(const TDateZK& a, const TDateZK& b)
{
    if (!a.CalculDatePossible() || !b.CalculDatePossible()) return NonCalculable;
    int annees = 0, depuis = 0;
    bool echange = false;
    const int jours = CalcJours(a, b, nullptr, &annees, &depuis, false, &echange, nullptr);
    if (jours == NonCalculable) return jours;
    const int mois = static_cast<int>(depuis / 30.437 + 0.1 + 12 * annees);
    return echange ? -mois : mois;
}

int CalculJoursDateDate(const TDateZK& a, const TDateZK& b, int* annees, bool* calcule)
{
    int anLocal = 0;
    bool calcLocal = false;
    if (!annees) annees = &anLocal;
    if (!calcule) calcule = &calcLocal;
    *calcule = false;
    if (!a.CalculDatePossible() || !b.CalculDatePossible()) return NonCalculable;
    int ans = 0;
    bool echange = false;
    const int jours = CalcJours(a, b, nullptr, &ans, nullptr, false, &echange, nullptr);
    *annees = echange ? -ans : ans;
    if (jours == NonCalculable) return jours;
    *calcule = true;
    return echange ? -jours : jours;
}

int CalculJoursDateDate(const TDateZK& a, const TDateZK& b, bool& echec)
{
    bool calcule = false;
    const int jours = CalculJoursDateDate(a, b, nullptr, &calcule);
    // A count that cannot be made is a failure, never a number of days.
    echec = !calcule;
    return calcule ? jours : 0;
}

AnsiString CreerChnAn(int n)
{
    if (n == NonCalculable || n > 100000) return {};
    return FormatA(LoadStrA(n > 1 ? 1921 : 1920), n);
}

void MajFourchetteAnnee(TDateZK& date, const AnsiString& texte)
{
    const auto gregorien = [](const AnsiString& t) {
        return DateFormatRepublicain(t) ? ConvRepublicainGregorien(t) : t;
    };
    const AnsiString texteGreg = gregorien(texte);
    const int y = DateFormatGregorien(texteGreg) ? ToIntInString(texteGreg.SubString(7, 4), 1) : 0;
    if (y == 0) return;
    const AnsiString dateGreg = gregorien(date.GetDate());
    const int a = DateFormatGregorien(dateGreg) ? ToIntInString(dateGreg.SubString(7, 4), 1) : 0;
    int bas = y, haut = y;
    if (a != 0) {
        bas = std::min(y, a);
        haut = std::max(y, a);
    } else if (DateFormatFourchette(dateGreg)) {
        const int premiere = ToIntInString(dateGreg.SubString(1, 4), 1);
        const int derniere = ToIntInString(dateGreg.SubString(6, 4), 1);
        if (premiere) bas = std::min(y, premiere);
        if (derniere) haut = std::max(y, derniere);
    }
    date.SetDate(Chiffres(bas, 4) + "/" + Chiffres(haut, 4));
}
