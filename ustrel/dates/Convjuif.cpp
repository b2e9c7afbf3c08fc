#include "ustrel/dates/Convjuif.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/UstrelStrings.h"

namespace {

// In parts: 1 hour = 1080 parts, 1 day = 25920 parts; molad sums leave out whole weeks.
constexpr int32_t kCycle = 69715;
constexpr int32_t kAnCommun = 113196;
constexpr int32_t kAnEmbolismique = 152869;
constexpr int32_t kMoladEpoque = 57444;
constexpr int32_t kTichriNissan = 56598;
constexpr int32_t kMoladTardifLundi = 16789;
constexpr int32_t kMoladTardifMardi = 9924;
constexpr int32_t kTekoufaCycle = 1565;
constexpr int32_t kTekoufaAnCommun = 282084;
constexpr int32_t kTekoufaAnEmbolismique = 483349;
constexpr int32_t kTekoufaAn1 = 191802;

constexpr int kCommune = 3776;
constexpr int kEmbolismique = 3778;
constexpr int kDefective = 3777;
constexpr int kReguliere = 3781;
constexpr int kAbondante = 3775;

int32_t ReduitSemaine(int32_t jour)
{
    if (jour < 1) return jour + 7;
    if (jour > 7) return jour - 7;
    return jour;
}

}  // namespace

void ConvJuif::LitDate(const AnsiString& texte, int32_t& jour, int32_t& mois, int32_t& annee)
{
    jour = mois = annee = 0;
    if (DateFormatFourchette(texte)) return;
    jour = ToIntInString(texte.SubString(1, 2), 1);
    mois = ToIntInString(texte.SubString(4, 2), 1);
    annee = ToIntInString(texte.SubString(7, 4), 1);
}

void ConvJuif::conversionPartielle() { JourSem = ReduitSemaine(JourSem); }

void ConvJuif::conversion()
{
    Minutes = Parts / 18;
    Parts %= 18;
    Heures = Minutes / 60;
    Minutes %= 60;
    const int32_t jours = Heures / 24;
    Heures %= 24;
    Semaines = jours / 7;
    JourSem = jours % 7;
    conversionPartielle();
}

void ConvJuif::embolismic(int32_t annee)
{
    switch (annee % 19) {
    case 0: case 3: case 6: case 8: case 11: case 14: case 17:
        NbMois = 13;
        Distrib = LoadStrA(kEmbolismique);
        break;
    default:
        NbMois = 12;
        Distrib = LoadStrA(kCommune);
    }
}

void ConvJuif::cycleLunaire()
{
    Cycles = (AnHeb - 1) / 19;
    const int32_t r = (AnHeb - 1) % 19;
    static constexpr int32_t kEmbolAvant[19] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6};
    EmbolAvant = r >= 0 ? kEmbolAvant[r] : 0;
    CommunAvant = r - EmbolAvant;
}

void ConvJuif::moladTichri()
{
    MoladTichri = Cycles * kCycle + CommunAvant * kAnCommun + EmbolAvant * kAnEmbolismique + kMoladEpoque;
    Parts = MoladTichri;
    conversion();
}

void ConvJuif::moladNissan()
{
    MoladNissan = MoladTichri + kTichriNissan;
    Parts = MoladNissan;
}

void ConvJuif::reportRochHachana()
{
    while (JourSem == 1 || JourSem == 4 || JourSem == 6) {
        ++JourSem;
        conversionPartielle();
        Reporte = true;
    }
}

void ConvJuif::rochHachana()
{
    Reporte = false;
    reportRochHachana();
    if (Reporte) return;
    if (Heures >= 18) {
        ++JourSem;
        conversionPartielle();
        reportRochHachana();
    } else {
        partRochHachana();
    }
}

void ConvJuif::partRochHachana()
{
    if (NbMois != 12) return;
    const int32_t t = Heures * 1080 + Minutes * 18 + Parts;
    if (JourSem == 3 && t >= kMoladTardifMardi) {
        JourSem = 5;
    } else if (JourSem == 2 && t >= kMoladTardifLundi) {
        AnPrec = AnHeb - 1;
        embolismic(AnPrec);
        if (NbMois == 13) JourSem = 3;
        embolismic(AnHeb);
    }
}

void ConvJuif::caractHebPart()
{
    embolismic(AnHeb);
    cycleLunaire();
    moladTichri();
    rochHachana();
}

void ConvJuif::caractHeb()
{
    AnSuiv = AnHeb + 1;
    const int32_t an = AnHeb;
    AnHeb = AnSuiv;
    caractHebPart();
    JourSemAnSuiv = JourSem;
    AnHeb = an;
    caractHebPart();
    JourSemAn = JourSem;
    moladNissan();
    rochHodechNissan();
}

void ConvJuif::rochHodechNissan()
{
    int32_t d = JourSemAnSuiv - JourSemAn;
    if (d <= 0) d += 7;
    if (NbMois == 12) d += 2;
    LongHechvan = 29;
    LongKislev = 30;
    switch (d) {
    case 5:
        LongKislev = 29;
        JourSemNissan = JourSemAn + NbMois - 11;
        break;
    case 6:
        JourSemNissan = JourSemAn + NbMois - 10;
        break;
    case 7:
        LongHechvan = 30;
        JourSemNissan = JourSemAn + NbMois - 9;
        break;
    default:
        break;
    }
    if (JourSemNissan > 7) JourSemNissan -= 7;
}

void ConvJuif::tekoufaNissan()
{
    DecalTekoufa = Cycles * kTekoufaCycle + CommunAvant * kTekoufaAnCommun - EmbolAvant * kTekoufaAnEmbolismique
        - kTekoufaAn1;
    IndicEmbol = NbMois - 12;
    Parts = MoladNissan + DecalTekoufa;
    conversion();
    JourSemTekoufa = JourSem;
    Parts = DecalTekoufa;
    conversion();
    if (JourSem == 7) --Semaines;
    if (Semaines < 0) Semaines = 0;
    JoursTekoufa = Semaines * 7 + JourSem;
    JourSemCorrige = ReduitSemaine(JourSemNissan + JoursTekoufa % 7 - 1);
    if (JourSemCorrige > JourSemTekoufa) JourSemCorrige -= 7;
    if (JourSemTekoufa - JourSemCorrige > 4) JourSemCorrige += 7;
    JoursVersTekoufa = JoursTekoufa + JourSemTekoufa - JourSemCorrige;
}

void ConvJuif::bissextile()
{
    const bool seculaireCommune = AnCivil >= 1583 && AnCivil % 100 == 0 && AnCivil % 400 != 0;
    LongFevrier = AnCivil % 4 == 0 && !seculaireCommune ? 29 : 28;
    if (AnCivil <= 1582)
        DecalageCivil = 23 - LongFevrier;
    else if (AnCivil <= 1700)
        DecalageCivil = 33 - LongFevrier;
    else
        DecalageCivil = (AnCivil - 1701) / 100 - (AnCivil - 1601) / 400 + 34 - LongFevrier;
}

void ConvJuif::correctJulienGreg()
{
    if (AnCivil != 1582) return;
    const bool apres26Septembre = MoisCivil > 9 || (MoisCivil == 9 && JourCivil >= 27);
    const bool avant20Decembre = MoisCivil < 12 || (MoisCivil == 12 && JourCivil <= 19);
    if (!apres26Septembre || !avant20Decembre) return;
    JourCivil -= 10;
    if (JourCivil < 1) {
        --MoisCivil;
        JourCivil += MoisCivil == 10 ? 31 : 30;
    }
}

void ConvJuif::intervalles()
{
    int32_t decalage = 0;
    switch (MoisCivil) {
    case 9: decalage = -184 - LongFevrier; break;
    case 10: decalage = -154 - LongFevrier; break;
    case 11: decalage = -123 - LongFevrier; break;
    case 12: decalage = -93 - LongFevrier; break;
    case 1: decalage = -62 - LongFevrier; break;
    case 2: decalage = -31 - LongFevrier; break;
    case 3: decalage = -31; break;
    case 4: decalage = 0; break;
    case 5: decalage = 30; break;
    case 6: decalage = 61; break;
    case 7: decalage = 91; break;
    case 8: decalage = 122; break;
    default: break;
    }
    DecalCivilJours = decalage + JourCivil - DecalageCivil;
    DecalHebJours = NbMois + LongHechvan + LongKislev + JoursVersTekoufa + 106;
    JourAn = DecalCivilJours + DecalHebJours;
    j_sem();
}

void ConvJuif::j_sem()
{
    JourSem = JourAn % 7 + JourSemAn - 1;
    conversionPartielle();
    Jour = RetourneJour(JourSem - 1);
    LongAn = IndicEmbol * 30 + LongHechvan + LongKislev + 295;
    if (JourAn > LongAn) {
        caractAnSuivant();
        return;
    }
    // Months are taken off from Elul back to Tishri; Adar II has no days in a common year.
    const int32_t longueurs[14] = {0,  30, LongHechvan, LongKislev, 29, 30, 29 + IndicEmbol, 29 * IndicEmbol,
                                   30, 29, 30,         29,         30, 29};
    ResteMois = LongAn;
    for (int32_t mois = 13; mois >= 1 && JourAn <= ResteMois; --mois) {
        ResteMois -= longueurs[mois];
        MoisHeb = mois;
    }
    JourHeb = JourAn - ResteMois;
    if (JourHeb <= 0) {
        --AnHeb;
        caractHeb();
        IndicEmbol = NbMois - 12;
        JourAn += IndicEmbol * 30 + LongHechvan + LongKislev + 295;
        j_sem();
        return;
    }
    switch (LongAn) {
    case 353: case 383: Distrib += " " + LoadStrA(kDefective); break;
    case 354: case 384: Distrib += " " + LoadStrA(kReguliere); break;
    case 355: case 385: Distrib += " " + LoadStrA(kAbondante); break;
    default: break;
    }
}

void ConvJuif::caractAnSuivant()
{
    ++AnHeb;
    const int32_t longueurAnPasse = LongAn;
    caractHeb();
    JourAn -= longueurAnPasse;
    j_sem();
}

void ConvJuif::convCivil_juif(const AnsiString& dateCivile)
{
    LitDate(dateCivile, JourCivil, MoisCivil, AnCivil);
    // Read on the Julian side of the calculation until the French reform of December 1582.
    const bool reforme1582 = AnCivil == 1582
        && ((MoisCivil >= 9 && MoisCivil <= 11) || (MoisCivil == 12 && JourCivil <= 9));
    if (reforme1582) JourCivil += 10;
    if (MoisCivil > 8) ++AnCivil;
    AnHeb = AnCivil + 3760;
    bissextile();
    caractHeb();
    tekoufaNissan();
    intervalles();
    Reponse = Jour + ' ' + IntToStr(JourHeb) + ' ' + RetourneMensualiteHeb(MoisHeb - 1) + ' ' + IntToStr(AnHeb);
}

void ConvJuif::convJuif_civil(const AnsiString& dateHebraique)
{
    LitDate(dateHebraique, JourHeb, MoisHeb, AnHeb);
    AnCivil = AnHeb - 3760;
    bissextile();
    caractHeb();
    tekoufaNissan();

    const int32_t L = IndicEmbol, H = LongHechvan, K = LongKislev;
    int32_t decalage = 0;
    switch (MoisHeb) {
    case 1: decalage = -118 - K - H - L; break;
    case 2: decalage = -88 - K - H - L; break;
    case 3: decalage = -88 - K - L; break;
    case 4: decalage = -88 - L; break;
    case 5: decalage = -59 - L; break;
    case 6: decalage = -29 - L; break;
    case 7: decalage = 0; break;
    case 8: decalage = 29 * L; break;
    case 9: decalage = 29 * L + 30; break;
    case 10: decalage = 29 * L + 59; break;
    case 11: decalage = 29 * L + 89; break;
    case 12: decalage = 29 * L + 118; break;
    case 13: decalage = 29 * L + 148; break;
    default: break;
    }
    DecalHebJours = decalage + JourHeb - JoursVersTekoufa + L;
    DecalCivilJours = LongFevrier + DecalageCivil + 184 - L;
    ResteAnCivil = DecalHebJours + DecalCivilJours;

    for (;;) {
        bissextile();
        const int32_t longueur = 337 + LongFevrier;
        if (ResteAnCivil < longueur) break;
        ResteAnCivil -= longueur;
        ++AnCivil;
    }

    // The civil year of the calculation runs from September to August.
    static constexpr int32_t kOrdre[12] = {8, 7, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9};
    const int32_t longueurs[13] = {0, 31, LongFevrier, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int32_t reste = 337 + LongFevrier;
    for (int32_t mois : kOrdre) {
        if (ResteAnCivil > reste) break;
        reste -= longueurs[mois];
        MoisCivil = mois;
        if (mois == 12) --AnCivil;
    }
    JourCivil = ResteAnCivil - reste;
    if (JourCivil < 1) {
        JourCivil += 31;
        MoisCivil = 8;
    }

    JourSem = (JourSemTekoufa + DecalHebJours - (NbMois == 13 ? 1 : 0)) % 7;
    conversionPartielle();
    correctJulienGreg();
    AnCivilFinal = AnCivil;
    Reponse = RetourneJour(JourSem - 1) + ' ' + IntToStr(JourCivil) + ' ' + RetourneMensualite(MoisCivil - 1) + ' '
        + IntToStr(AnCivil);
}

bool ConvJuif::controleJuif()
{
    caractHeb();
    tekoufaNissan();
    ResteMois = IndicEmbol * 30 + LongHechvan + LongKislev + 295;
    return NbMois == 12 && MoisHeb == 7;
}
