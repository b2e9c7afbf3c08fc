#include "ustrel/dates/Bo_jours.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"

#include <algorithm>
#include <cstdlib>

namespace {

int LitAnnee(const AnsiString& texte) { return ToIntInString(texte, 1); }

// A day beyond 31 (a month beyond 12) carries into the month (the year), either way.
void Retenue(int& valeur, int& superieur, int limite)
{
    if (valeur > limite) {
        valeur %= limite;
        ++superieur;
    } else if (valeur < 1) {
        valeur += limite;
        --superieur;
    }
}

template <typename T>
void Elargit(T& bas, T& haut, T valeur)
{
    bas = std::min(bas, valeur);
    haut = std::max(haut, valeur);
}

}  // namespace

AnsiString TDateZK::TexteAnnee() const
{
    return DateFormatRepublicain() ? GetDate().SubString(9, 2) : GetDate().SubString(7, 4);
}

AnsiString TDateZK::RecupAnneeChn(bool convertir, int* premiere, int* derniere, int* repli, int* milieu,
                                  bool estimer) const
{
    for (int* sortie : {premiere, derniere, milieu})
        if (sortie) *sortie = 0;
    if (DateFormatFourchette()) return RecupAnneeFourchetteEstim(convertir, premiere, derniere, repli, milieu, estimer);

    AnsiString annee = TexteAnnee();
    for (int* sortie : {premiere, derniere, milieu})
        if (sortie) *sortie = LitAnnee(annee);
    if (!convertir || DateFormatGregorien() || annee.IsEmpty()) return annee;
    if (DateFormatHebraique()) {
        annee = ConvAnneeHebrGreg(annee);
        for (int* sortie : {premiere, derniere, milieu})
            if (sortie && *sortie) *sortie = LitAnnee(ConvAnneeHebrGreg(IntToStr(*sortie)));
    } else if (DateFormatRepublicain()) {
        annee = ConvAnneeRepubGreg(GetDate());
        for (int* sortie : {premiere, derniere, milieu})
            if (sortie && *sortie) *sortie = LitAnnee(annee);
    }
    return annee;
}

void TDateZK::RecupAnneeFourchette(bool convertir, AnsiString* textePremiere, AnsiString* texteDerniere,
                                   int* premiere, int* derniere, int* milieu) const
{
    AnsiString t1, t2;
    if (!textePremiere) textePremiere = &t1;
    if (!texteDerniere) texteDerniere = &t2;
    const AnsiString texte = GetDate();
    const bool republicain = DateFormatRepublicain();
    *textePremiere = republicain ? texte.SubString(1, 2) : texte.SubString(1, 4);
    *texteDerniere = republicain ? texte.SubString(4, 2) : texte.SubString(6, 4);
    if (convertir && (DateFormatHebraique() || republicain)) {
        // A bare Republican year is read on the day that stands for an undetermined day and month.
        const auto conv = republicain ? ConvAnneeRepubSeuleGreg : ConvAnneeHebrGreg;
        for (AnsiString* annee : {textePremiere, texteDerniere})
            if (!annee->IsEmpty()) *annee = conv(*annee);
    }
    if (!premiere && !derniere && !milieu) return;
    const int p = LitAnnee(*textePremiere);
    const int d = LitAnnee(*texteDerniere);
    if (premiere) *premiere = p;
    if (derniere) *derniere = d;
    if (milieu) *milieu = p && d ? (p + d) / 2 : (p ? p : d);
}

AnsiString TDateZK::RecupAnneeFourchetteEstim(bool convertir, int* premiere, int* derniere, int* repli, int* milieu,
                                              bool estimer) const
{
    if (!premiere || !derniere) return {};
    RecupAnneeFourchette(convertir, nullptr, nullptr, premiere, derniere, milieu);
    if (!estimer) return {};
    if (*premiere && !*derniere)
        *derniere = *premiere + 100;
    else if (!*premiere && *derniere)
        *premiere = *derniere - 100;
    else if (!*premiere && !*derniere && repli)
        return IntToStr(*repli);
    else if (milieu)
        return IntToStr(*milieu);
    return {};
}

int TDateZK::RecupAnnee(bool convertir, int* premiere, int* derniere, int* repli, int* milieu, bool estimer)
{
    AjusteDateFourchette();
    return LitAnnee(RecupAnneeChn(convertir, premiere, derniere, repli, milieu, estimer));
}

bool TDateZK::AnneeDateVide(AnsiString* texteAnnee) const
{
    const AnsiString annee = RecupAnneeChn(false);
    if (texteAnnee) *texteAnnee = annee;
    return LitAnnee(annee) == 0;
}

void TDateZK::AjusteDateFourchette()
{
    if (DateFormatFourchette()) return;
    const AnsiString annee = TexteAnnee();
    if (annee.IsEmpty()) return;
    if (IsActeInferieur() || IsActeSuperieur()) {
        SetDate(annee + "/" + annee);
    } else if (GetActe() == "~" || SameText(GetActe(), "CA")) {
        SetDate(annee + "/" + annee);
        Acte[0] = 0;
    }
}

bool TDateZK::CalculDateMoyenneFourchette(bool convertir)
{
    if (!DateFormatFourchette()) return false;
    int premiere = 0, derniere = 0, milieu = 0;
    RecupAnnee(convertir, &premiere, &derniere, nullptr, &milieu, false);
    if (milieu == 0) return false;
    if (convertir && (DateFormatHebraique() || DateFormatRepublicain())) {
        TypeCalend = 'G';
        SetDate("01/01/" + Chiffres(milieu, 4));
    } else if (DateFormatRepublicain()) {
        SetDate("01/PLUV/" + Chiffres(milieu, 2));
    } else {
        SetDate("01/01/" + Chiffres(milieu, 4));
    }
    return true;
}

bool TDateZK::DateDansFourchette(const AnsiString& anneeBasse, const AnsiString& anneeHaute)
{
    const int annee = RecupAnnee(true);
    const int bas = LitAnnee(anneeBasse);
    const int haut = LitAnnee(anneeHaute);
    return !((bas != 0 && annee < bas) || (haut != 0 && annee > haut));
}

bool TDateZK::LimiteAnneeMin(int annee) const { return annee < TDateZK(*this).RecupAnnee(true); }

void TDateZK::AjusteFourchette(short& bas, short& haut, bool utiliseFourchette)
{
    int premiere = 0, derniere = 0;
    const int annee = RecupAnnee(true, &premiere, &derniere);
    if (utiliseFourchette && DateFormatFourchette()) {
        for (int a : {premiere, derniere})
            if (a) Elargit(bas, haut, static_cast<short>(a));
    } else if (annee) {
        Elargit(bas, haut, static_cast<short>(annee));
    }
}

void TDateZK::TransformeFourchetteDate()
{
    if (!DateFormatFourchette()) return;
    int premiere = 0, derniere = 0;
    RecupAnneeFloat(true, &premiere, &derniere);
    if (!premiere && !derniere) {
        SetDate("../../....");
        return;
    }
    int annee = 0;
    if (!premiere)
        annee = derniere - 1;
    else if (!derniere)
        annee = premiere + 1;
    else
        RecupAnneeFourchette(true, nullptr, nullptr, nullptr, nullptr, &annee);
    // Four digits, so that a year before 1000 still makes a date text.
    SetDate("00/00/" + Chiffres(annee, 4));
}

TDateZK TDateZK::GetDateLimiteFourchette(bool finPremiereAnnee) const
{
    TDateZK copie(*this);
    const AnsiString acte = copie.GetActe().Trim();
    const bool apres = acte.Pos(">") > 0;
    const bool avant = acte.Pos("<") > 0;
    copie.Acte[0] = 0;
    if (apres || avant) {
        int premiere = 0, derniere = 0;
        if (copie.DateFormatFourchette())
            copie.RecupAnneeFloat(true, &premiere, &derniere);
        else
            premiere = derniere = copie.RecupAnnee(true);
        copie.SetDate(apres ? Chiffres(derniere, 4) + "/...." : "..../" + Chiffres(premiere, 4));
        // The years are Gregorian now: they must not be converted a second time below.
        if (copie.DateFormatHebraique() || copie.DateFormatRepublicain()) copie.TypeCalend = 'G';
    }
    int premiere = 0, derniere = 0;
    copie.RecupAnneeFloat(true, &premiere, &derniere);
    if (copie.DateFormatFourchette())
        copie = finPremiereAnnee ? TDateZK(premiere, "31/12/") : TDateZK(derniere, "01/01/");
    return copie;
}

void TDateZK::AjusteFourchette(float& bas, float& haut, bool utiliseFourchette)
{
    int premiere = 0, derniere = 0;
    bool fourchette = false;
    const float annee = RecupAnneeFloat(true, &premiere, &derniere, &fourchette);
    if (utiliseFourchette && fourchette) {
        for (int a : {premiere, derniere})
            if (a) Elargit(bas, haut, static_cast<float>(a));
    } else if (annee != 0) {
        Elargit(bas, haut, annee);
    }
}

float TDateZK::RecupAnneeFloat(bool convertir, int* premiere, int* derniere, bool* estFourchette)
{
    int p = 0, d = 0;
    bool f = false;
    if (!premiere) premiere = &p;
    if (!derniere) derniere = &d;
    if (!estFourchette) estFourchette = &f;
    *premiere = *derniere = 0;
    *estFourchette = false;
    AjusteDateFourchette();
    if (DateFormatFourchette()) {
        RecupAnneeFourchetteEstim(convertir, premiere, derniere, nullptr, nullptr, false);
        *estFourchette = true;
        return 0;
    }
    const TDateZK copie = convertir ? TDateZK('G', ConvVersGreg()) : TDateZK(GetDate());
    int jour, mois, annee;
    copie.ExtractJourMoisAnnee(jour, mois, annee, true);
    if (annee == 0) return 0;
    const int longueur = AnneeBissextile(annee) ? 366 : 365;
    const int n = std::abs(CalcNbJours(TDateZK(annee, "01/01/"), copie));
    if (n == NonCalculable) return static_cast<float>(annee);
    return static_cast<float>(annee) + static_cast<float>(n) / static_cast<float>(longueur);
}

void TDateZK::CalculAnneeFloatOuFourchette(float& valeur, TInterval<float>& intervalle)
{
    const bool avantJC = DateFormatAvantJC();
    if (DateFormatFourchette()) {
        int premiere = 0, derniere = 0;
        RecupAnneeFourchetteEstim(true, &premiere, &derniere, nullptr, nullptr, false);
        if (premiere) intervalle.Inf = TBorneInterval<float>(static_cast<float>(avantJC ? -premiere : premiere), false);
        if (derniere)
            intervalle.Sup = TBorneInterval<float>(static_cast<float>(avantJC ? -derniere : derniere) + 0.99f, false);
        valeur = NonCalculable;
        return;
    }
    int jour, mois, annee;
    ExtractJourMoisAnneeGregorien(jour, mois, annee, false);
    const int y = avantJC ? -annee : annee;
    const auto anneeFloat = [y](int j, int m) {
        return static_cast<float>((j - 1) / 365.242 + y + (m - 1) / 12.0);
    };
    if (annee != 0 && !IsActeInferieur()) {
        int j = jour, m = mois;
        ModifMinMaxJourMoisAnnee(j, m, true);
        intervalle.Inf = TBorneInterval<float>(anneeFloat(j, m), false);
    }
    if (annee != 0 && !IsActeSuperieur()) {
        int j = jour, m = mois;
        ModifMinMaxJourMoisAnnee(j, m, false);
        intervalle.Sup = TBorneInterval<float>(anneeFloat(j, m), false);
    }
    if (annee != 0 && (GetActe() == "~" || SameText(GetActe(), "CA"))) intervalle.Decale(-1, 1);
    valeur = intervalle.Largeur() == 0 ? intervalle.Inf.valeur : static_cast<float>(NonCalculable);
    if (avantJC && valeur != NonCalculable && valeur > 0) valeur = -valeur;
}

TInterval<float> CreeIntervalDate(const TDateZK& date, float decalInf, float decalSup)
{
    TDateZK copie(date);
    TInterval<float> intervalle;
    float valeur = 0;
    copie.CalculAnneeFloatOuFourchette(valeur, intervalle);
    return intervalle.Decale(decalInf, decalSup);
}

AnsiString TDateZK::ConstruitActeAnneeChn(int annee, bool& vague, bool apres) const
{
    const TInterval<float> intervalle = CreeIntervalDate(*this, 0, 0);
    vague = false;
    const float largeur = intervalle.Largeur();
    if (largeur == 0) return IntToStr(static_cast<int>(intervalle.Inf.valeur));
    if (largeur < 3) return "~" + IntToStr(static_cast<int>(intervalle.Milieu()));
    if (annee == 0) {
        vague = true;
        return "?";
    }
    vague = DateVide();
    return (apres ? ">" : "<") + IntToStr(annee);
}

int TDateZK::CalcNbJoursAbs(bool rapide, const AnsiString& reference) const
{
    TDateZK depart;
    depart.SetDate(reference);
    return CalcJours(depart, *this, nullptr, rapide, nullptr);
}

int TDateZK::DateIn(const TDateZK& bas, const TDateZK& haut) const
{
    static const AnsiString kReference = "01/01/0001";
    const int d = CalcNbJoursAbs(true, kReference);
    const int e = bas.CalcNbJoursAbs(true, kReference);
    const int f = haut.CalcNbJoursAbs(true, kReference);
    if (d == NonCalculable) return 1;
    if (e == NonCalculable || f == NonCalculable) return -1;
    if (d > f) return 1;
    if (d < e) return -1;
    return 0;
}

bool TDateZK::Decalage(int jours)
{
    const int ans = jours / 365;
    const int reste = jours % 365;
    const int mois = static_cast<int>(reste / 30.437 + 0.1);
    const int jourEnPlus = static_cast<int>(reste - mois * 30.437);
    int j, m, a;
    ExtractJourMoisAnnee(j, m, a, true);
    if (a == 0) return false;
    j += jourEnPlus;
    Retenue(j, m, 31);
    m += mois;
    Retenue(m, a, 12);
    a += ans;
    if (jours > 30) j = 0;
    if (jours > 365) m = 0;
    SetJourMoisAnnee(j, m, a);
    return true;
}
