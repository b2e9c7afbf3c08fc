// Genealogical dates: texts and names, validation, calendar conversions, the date value, years and
// ranges, fractional years, ordering and differences, today's date.

#include "ustrel/dates/Bo_jours.h"

#include "platform/Codepage.h"
#include "platform/DateTime.h"
#include "platform/TolerantSort.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

TDateZK Date(const char* texte, char calendrier = 'G', const char* acte = "")
{
    TDateZK d(calendrier, texte);
    d.SetActe(acte);
    return d;
}

AnsiString Texte(int jour, int mois, int annee)
{
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", jour, mois, annee);
    return AnsiString(tampon);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Month names and date texts

TEST(DateTexts, MonthAndWeekdayNamesComeFromTheirColumns)
{
    AnsiString court, nom;
    EXPECT_EQ(RetourneMoisGregorien(8, court, nom, true), 8);
    EXPECT_EQ(court, ANSI("aoû"));
    EXPECT_EQ(nom, ANSI("août"));
    EXPECT_EQ(RetourneMoisGregorien(8, court, nom, false), 8);
    EXPECT_EQ(court, "aug");
    EXPECT_EQ(nom, "august");
    EXPECT_EQ(RetourneMoisGregorien(7, court, nom, true), 7);
    EXPECT_EQ(court, "juil");
    EXPECT_EQ(RetourneMoisGregorien(13, court, nom, true), 0);
    EXPECT_EQ(court, "");
    EXPECT_EQ(nom, "");

    EXPECT_EQ(RetourneMoisHebraique(7, court, nom, false), 7);
    EXPECT_EQ(court, "ADS");
    EXPECT_EQ(nom, "adar II");
    RetourneMoisHebraique(7, court, nom, true);
    EXPECT_EQ(court, "adII");
    EXPECT_EQ(RetourneMoisHebraique(14, court, nom, true), 0);
    EXPECT_EQ(court, "....");
    EXPECT_EQ(nom, "....");

    EXPECT_EQ(RetourneMoisRepublicain("FLOR", nom), 8);
    EXPECT_EQ(nom, ANSI("floréal"));
    EXPECT_EQ(RetourneMoisRepublicain("flor", nom), 0);
    EXPECT_EQ(nom, "....");
    EXPECT_EQ(RetourneMoisRepublicain("....", nom), 0);
    AnsiString code, abreviation;
    EXPECT_EQ(RetourneMoisRepublicain2("13", code, nom, abreviation), 13);
    EXPECT_EQ(code, "COMP");
    EXPECT_EQ(nom, ANSI("complémentaires"));
    EXPECT_EQ(abreviation, "co");
    EXPECT_EQ(RetourneMoisRepublicain2("14", code, nom, abreviation), 0);
    EXPECT_EQ(code, "....");

    EXPECT_EQ(RetourneMensualite(0), "janvier");
    EXPECT_EQ(RetourneMensualite(11), ANSI("décembre"));
    EXPECT_EQ(RetourneMensualite(12), "");
    EXPECT_EQ(RetourneMensualiteHeb(6), "adar II");
    EXPECT_EQ(RetourneJour(0), "dimanche");
    EXPECT_EQ(RetourneJour(3), "mercredi");
    EXPECT_EQ(RetourneJour(-1), "");
}

TEST(DateTexts, FormsAreToldByLengthAndSeparators)
{
    const struct { const char* texte; bool gregorien, republicain, fourchette; char format; } cas[] = {
        {"12/05/1850", true, false, false, 'G'},
        {"../../....", true, false, false, 'G'},
        {"12/VEND/03", false, true, false, 'R'},
        {"../..../..", false, true, false, 'R'},
        {"1850/1860", false, false, true, '?'},
        {"08/10", false, false, true, '?'},
        {"1850-1860", false, false, false, '?'},
        {"", false, false, false, ' '},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(DateFormatGregorien(c.texte), c.gregorien) << c.texte;
        EXPECT_EQ(DateFormatHebraique(c.texte), c.gregorien) << c.texte;
        EXPECT_EQ(DateFormatRepublicain(c.texte), c.republicain) << c.texte;
        EXPECT_EQ(DateFormatFourchette(c.texte), c.fourchette) << c.texte;
        EXPECT_EQ(RetourneFormatDate(c.texte), c.format) << c.texte;
    }
    EXPECT_TRUE(AnneeVide(""));
    EXPECT_TRUE(AnneeVide("...."));
    EXPECT_FALSE(AnneeVide("18.."));
}

TEST(DateTexts, DayMonthAndYearAreReadAtFixedPositions)
{
    const struct { const char* texte; int jour, mois, annee; } cas[] = {
        {"12/05/1850", 12, 5, 1850},
        {"../05/18..", 0, 5, 0},
        {"07/FLOR/03", 7, 8, 3},
        {"..//....", 0, 0, 0},
        {"1850/1860", 18, 0, 0},
        {"12/0", 12, 0, 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(RecupJour(c.texte), c.jour) << c.texte;
        EXPECT_EQ(RecupMois(c.texte), c.mois) << c.texte;
        EXPECT_EQ(RecupAnnee(c.texte), c.annee) << c.texte;
    }
}

// ---------------------------------------------------------------------------------------------
// Validation

TEST(DateValidation, GregorianDaysFollowTheJulianLeapRuleBefore1582)
{
    const struct { int jour, mois, annee; bool ok; } cas[] = {
        {29, 2, 2000, true}, {29, 2, 1500, true}, {29, 2, 1504, true}, {29, 2, 1900, false},
        {29, 2, 1582, false}, {28, 2, 1582, true}, {0, 1, 1850, true}, {31, 1, 1850, true},
        {32, 1, 1850, false}, {31, 4, 1850, false}, {30, 4, 1850, true}, {1, 13, 1850, false},
        {1, 0, 1850, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(JourOk(c.jour, c.mois, c.annee), c.ok) << c.jour << "/" << c.mois << "/" << c.annee;

    EXPECT_TRUE(DateGregorienOk(1, 1, 2399));
    EXPECT_FALSE(DateGregorienOk(1, 1, 2400));
    EXPECT_TRUE(DateGregorienOk(1, 1, -50));
    EXPECT_TRUE(DateGregorienOk("5/3/1890"));
    EXPECT_TRUE(DateGregorienOk("29/02/2000"));
    EXPECT_FALSE(DateGregorienOk("29/02/1900"));
    EXPECT_FALSE(DateGregorienOk("05/1890"));
    EXPECT_FALSE(DateGregorienOk(nullptr));
    EXPECT_TRUE(AnneeOk(0));
    EXPECT_TRUE(AnneeOk(3000));
    EXPECT_FALSE(AnneeOk(3001));
    EXPECT_FALSE(MoisOk(0));
}

TEST(DateValidation, RepublicanAndHebrewLimits)
{
    const struct { const char* texte; bool jourOk, dateOk; } republicains[] = {
        {"06/COMP/03", true, true},   // sextile year III has six complementary days
        {"06/COMP/04", false, false},
        {"05/COMP/04", true, true},
        {"30/FLOR/04", true, true},
        {"31/FLOR/04", false, false},
        {"12/..../04", true, true},
        {"12/FLOR/20", true, false},
        {"12/XXXX/04", true, false},
    };
    for (const auto& c : republicains) {
        EXPECT_EQ(JourRepublicainOk(c.texte), c.jourOk) << c.texte;
        EXPECT_EQ(DateRepublicaineOk(c.texte), c.dateOk) << c.texte;
    }
    EXPECT_TRUE(MoisRepublicainOk("...."));
    EXPECT_FALSE(MoisRepublicainOk("vend"));
    EXPECT_TRUE(AnneeRepublicaineOk("19"));
    EXPECT_FALSE(AnneeRepublicaineOk("20"));

    EXPECT_FALSE(AnneeHebOk(3760));
    EXPECT_TRUE(AnneeHebOk(3761));
    EXPECT_TRUE(MoisHebOk(13));
    EXPECT_FALSE(MoisHebOk(14));
    EXPECT_FALSE(JourHebOk(30, 4, 5760));  // tevet
    EXPECT_TRUE(JourHebOk(30, 3, 5760));   // kislev
    EXPECT_FALSE(JourHebOk(1, 14, 5760));
}

// ---------------------------------------------------------------------------------------------
// Calendar conversions

TEST(CalendarConversions, DayNumbersAreConsecutiveAcrossTheReform)
{
    EXPECT_EQ(JourJulien("22/09/1792"), 2375839);
    EXPECT_EQ(JourJulien("01/01/2000"), 2451544);
    EXPECT_EQ(JourJulien("04/10/1582"), 2299159);
    EXPECT_EQ(JourJulien("15/10/1582"), 2299160);
    EXPECT_EQ(JourJulien("01/03/1500") - JourJulien("28/02/1500"), 2);  // Julian 29 February
}

TEST(CalendarConversions, GregorianAndRepublicanDatesBothWays)
{
    const struct { const char* gregorien; const char* republicain; } cas[] = {
        {"22/09/1792", "01/VEND/01"},
        {"22/09/1795", "06/COMP/03"},  // sixth complementary day of the sextile year III
        {"23/09/1795", "01/VEND/04"},
        {"21/09/1796", "05/COMP/04"},
        {"09/11/1799", "18/BRUM/08"},
        {"02/12/1804", "11/FRIM/13"},
        {"18/05/1804", "28/FLOR/12"},
        {"26/04/1795", "07/FLOR/03"},
        {"23/09/1806", "01/VEND/15"},
        {"31/12/1806", "10/NIVO/15"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ConvGregorienRepublicain(c.gregorien), c.republicain) << c.gregorien;
        EXPECT_EQ(ConvRepublicainGregorien(c.republicain), c.gregorien) << c.republicain;
        EXPECT_EQ(ConvRepublicainGregorien2(c.republicain), c.gregorien) << c.republicain;
    }
    EXPECT_EQ(ConvGregorienRepublicain("21/09/1792"), "");
    EXPECT_EQ(ConvGregorienRepublicain("01/01/1807"), "");
    EXPECT_EQ(ConvRepublicainGregorien("07/FLOR/3"), "");  // nine characters
    EXPECT_EQ(CalculNbJours("01/VEND/01"), 0);
    EXPECT_EQ(CalculNbJours("01/VEND/04"), 3 * 365 + 1);
}

TEST(CalendarConversions, EveryDayOfTheRepublicComesBack)
{
    int attendu = 0;
    for (TDateTime jour = EncodeDate(1792, 9, 22); jour <= EncodeDate(1806, 12, 31); jour += 1) {
        int a, m, j;
        DecodeDate(jour, a, m, j);
        const AnsiString gregorien = Texte(j, m, a);
        const AnsiString republicain = ConvGregorienRepublicain(gregorien);
        ASSERT_TRUE(DateRepublicaineOk(republicain) || republicain.SubString(9, 2) == "15") << gregorien.c_str();
        ASSERT_EQ(CalculNbJours(republicain), attendu++) << gregorien.c_str();
        ASSERT_EQ(ConvRepublicainGregorien(republicain), gregorien);
    }
}

TEST(CalendarConversions, UndeterminedFieldsAndRangesAreCarried)
{
    const struct { const char* texte; const char* republicain; } versRepublicain[] = {
        {"../05/1850", ""},                // outside the Republic
        {"../04/1795", "../FLOR/03"},      // the code of the 26th
        {"../../1795", "../..../03"},
        {"12/../1795", "23/..../03"},     // the month of April
        {"../../....", ""},
        {"", ""},
        {"1795/1800", "03/08"},            // years of 26 April of each bound
        {"1795/1810", ""},
        {"..../1800", ""},
    };
    for (const auto& c : versRepublicain) EXPECT_EQ(ConvGregorienRepublicain(c.texte), c.republicain) << c.texte;

    const struct { const char* texte; const char* premier; const char* second; } versGregorien[] = {
        {"../FLOR/03", "../04/1795", "../04/1795"},
        {"12/..../03", "03/../1794", "01/../1795"},  // month 0, or Floréal
        {"../..../03", "../../1794", "../../1795"},
        {"12/FLOR/..", "", ""},
        {"03/08", "", "1795/1800"},
    };
    for (const auto& c : versGregorien) {
        EXPECT_EQ(ConvRepublicainGregorien(c.texte), c.premier) << c.texte;
        EXPECT_EQ(ConvRepublicainGregorien2(c.texte), c.second) << c.texte;
    }
    EXPECT_EQ(ConvAnneeGregRepub("1795"), "03");
    EXPECT_EQ(ConvAnneeGregRepub("1700"), "");
    EXPECT_EQ(ConvAnneeRepubGreg("01/VEND/03"), "1794");
}

TEST(CalendarConversions, GregorianAndHebrewDatesBothWays)
{
    const struct { const char* gregorien; const char* hebreu; const char* retour; } cas[] = {
        {"01/01/2000", "23/04/5760", "01/01/2000"},
        {"../01/2000", "../05/5760", "../01/2000"},  // the 26th gives the month; back, the 18th
        {"../../2000", "../../5760", "../../2000"},
        {"1850/1860", "5610/5620", "1850/1860"},
        {"..../1860", "", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ConvGregorienHebraique(c.gregorien), c.hebreu) << c.gregorien;
        EXPECT_EQ(ConvHebraiqueGregorien(c.hebreu), c.retour) << c.hebreu;
    }
    EXPECT_EQ(ConvAnneeGregHebr("2000"), "5760");
    EXPECT_EQ(ConvAnneeHebrGreg("5760"), "2000");
    EXPECT_EQ(ConvAnneeHebrGreg("5761"), "2001");
}

TEST(CalendarConversions, DayMonthAndYearOfAnyTextForm)
{
    int jour = -1, mois = -1, annee = -1;
    EXPECT_TRUE(RecupJourMoisAnnee("01/VEND/03", &jour, &mois, &annee));
    EXPECT_EQ(Texte(jour, mois, annee), "22/09/1794");
    EXPECT_TRUE(RecupJourMoisAnnee("../05/1850", &jour, nullptr, &annee));
    EXPECT_EQ(jour, 0);
    EXPECT_EQ(annee, 1850);
    jour = 9;
    EXPECT_FALSE(RecupJourMoisAnnee("1850/1860", &jour, &mois, &annee));
    EXPECT_EQ(jour, 9);  // left as set
}

// ---------------------------------------------------------------------------------------------
// The date value

TEST(DateValue, DefaultIsEmptyAndExportsNothing)
{
    const TDateZK d;
    EXPECT_TRUE(d.Vide());
    EXPECT_TRUE(d.DateVide());
    EXPECT_TRUE(d.DateVide0());
    EXPECT_TRUE(d.ActeVide());
    EXPECT_EQ(d.ExportInString(), "");
}

TEST(DateValue, ExportTextAndBack)
{
    const TDateZK avant = Date("12/05/1850", 'G', "<");
    EXPECT_EQ(avant.ExportInString(), "# <G12/05/1850#");
    const TDateZK relu(avant.ExportInString());
    EXPECT_EQ(relu.GetActe(), "<");  // the blank that fills the code to two characters goes
    EXPECT_TRUE(relu.IsActeInferieur());
    EXPECT_FALSE(relu.NotActePrecisionDate());
    EXPECT_EQ(relu.TypeCalend, 'G');
    EXPECT_EQ(relu.GetDate(), "12/05/1850");

    EXPECT_EQ(Date("07/FLOR/03", 'R', "CA").ExportInString(), "#CAR07/FLOR/03#");
    TDateZK sansLettre;
    sansLettre.SetDate("12/05/1850");
    EXPECT_EQ(sansLettre.ExportInString(), "#  G12/05/1850#");
    const TDateZK indecis(TDateZK('?', "12/05/1850").ExportInString());
    EXPECT_EQ(indecis.TypeCalend, '?');

    TDateZK blanc;
    blanc.SetActe(" ");
    EXPECT_EQ(blanc.ExportInString(), "#  G#");
    EXPECT_EQ(Date("1850/1860").ExportInString(), "#  G1850/1860#");
}

// Every form a date takes comes back from its export text: the text goes into conditions and
// files and is read again.
TEST(DateValue, EveryFormComesBackFromItsExportText)
{
    const struct {
        char lettre;
        const char* date;
    } formes[] = {
        {'G', "12/05/1850"}, {'G', "../05/1850"}, {'G', "../../18.."}, {'G', "1./.5/18.."}, {'G', "../../...."},
        {'G', "1850/1860"},  {'G', "..../1860"},  {'G', "1850/...."},  {'G', "..../...."},   {'G', "vers 1850"},
        {'G', "1850"},       {'G', "x"},          {'G', ""},           {'R', "12/BRUM/03"},  {'R', "../..../.."},
        {'R', "../BRUM/.."}, {'R', "03/08"},      {'R', "03/.."},      {'R', "an III"},      {'H', "15/08/5780"},
        {'H', "../13/5780"}, {'H', "5780/5785"},  {'A', "12/05/0050"}, {'A', "0450/0420"},   {'A', "../../0005"},
        {'F', "12/05/1850"}, {' ', "1850/1860"},  {'?', "03/08"},      {0, "12/05/1850"},    {0, "1850/1860"},
    };
    for (const char* acte : {"", " ", "<", ">", "~", "CA", "ca", "?"}) {
        for (const auto& f : formes) {
            const TDateZK d = Date(f.date, f.lettre, acte);
            const AnsiString texte = d.ExportInString();
            const TDateZK relu(texte);
            const std::string quoi = std::string("'") + texte.c_str() + "'";
            EXPECT_EQ(relu.GetDate(), d.GetDate()) << quoi;
            if (d.Vide() && d.DateVide0()) {
                EXPECT_TRUE(relu.Vide()) << quoi;
                continue;
            }
            // The empty code and the blank both mean none; no letter is Gregorian.
            EXPECT_EQ(relu.GetActe(), d.ActeVide() ? AnsiString() : d.GetActe()) << quoi;
            EXPECT_EQ(relu.TypeCalend, d.TypeCalend ? d.TypeCalend : 'G') << quoi;
            EXPECT_EQ(relu.ExportInString(), texte) << quoi;
        }
    }
}

TEST(DateValue, FreeTextIsAnalysedInItsCalendar)
{
    const struct { const char* texte; char lettre; const char* date; } cas[] = {
        {"12 mai 1850", 'G', "12/05/1850"},
        {"12 mai 1850 environ", 'G', "12/05/1850"},
        {"12/VEND/03", 'R', "12/VEND/03"},
        {"1850-1860", 'G', "1850/1860"},
        {"32/01/1850", 'G', "32/01/1850"},         // refused: kept as typed
        {"trente-deux janvier", 'G', ""},          // refused and too long
        {"#1850#", 'G', "#1850#"},                  // no calendar letter: not an export text
    };
    for (const auto& c : cas) {
        const TDateZK d{AnsiString(c.texte)};
        EXPECT_EQ(d.TypeCalend, c.lettre) << c.texte;
        EXPECT_EQ(d.GetDate(), c.date) << c.texte;
        EXPECT_TRUE(d.ActeVide()) << c.texte;
    }
}

TEST(DateValue, CopyTurnsAnUndecidedCalendarIntoGregorianAssignmentDoesNot)
{
    const TDateZK indecis = Date("12/05/1850 ", '?', "~");
    const TDateZK copie(indecis);
    EXPECT_EQ(copie.TypeCalend, 'G');
    EXPECT_EQ(AnsiString(copie.Date), "12/05/1850");
    EXPECT_EQ(copie.GetActe(), "~");
    TDateZK affecte;
    affecte = indecis;
    EXPECT_EQ(affecte.TypeCalend, '?');
}

TEST(DateValue, TextIsKeptToTenCharacters)
{
    TDateZK d;
    d.SetDate("12/05/1850 abc");
    EXPECT_EQ(d.GetDate(), "12/05/1850");
    d.SetActe("CAX");
    EXPECT_EQ(d.GetActe(), "CA");
    EXPECT_EQ(TDateZK(850, "01/01/").GetDate(), "01/01/0850");
    EXPECT_EQ(TDateZK(-5, "01/01/").GetDate(), "01/01/-005");
}

TEST(DateValue, QualifierTests)
{
    const struct { const char* acte; bool imprecis, inferieur, superieur, nonPrecision, vide; } cas[] = {
        {"", false, false, false, true, true},   {" ", false, false, false, true, true},
        {"<", false, true, false, false, false}, {">", false, false, true, false, false},
        {"~", true, false, false, false, false}, {"ca", true, false, false, false, false},
        {"Ca", true, false, false, false, false}, {"?", true, false, false, false, false},
        {" <", false, false, false, true, false},
    };
    for (const auto& c : cas) {
        const TDateZK d = Date("12/05/1850", 'G', c.acte);
        EXPECT_EQ(d.IsActeImprecis(), c.imprecis) << c.acte;
        EXPECT_EQ(d.IsActeInferieur(), c.inferieur) << c.acte;
        EXPECT_EQ(d.IsActeSuperieur(), c.superieur) << c.acte;
        EXPECT_EQ(d.NotActePrecisionDate(), c.nonPrecision) << c.acte;
        EXPECT_EQ(d.ActeVide(), c.vide) << c.acte;
        EXPECT_EQ(d.DateExacte(), c.nonPrecision) << c.acte;
    }
}

TEST(DateValue, FormAndEmptinessOfTheText)
{
    const struct { const char* texte; bool fourchette, quatreChiffres, vide; } cas[] = {
        {"1850/1860", true, true, false}, {"1850/1860 ", true, true, false}, {"..../1860", true, true, false},
        {"08/10", true, false, false},    {"1850-1860", false, false, false}, {"12/05/1850", false, false, false},
        {"..../....", true, true, true},  {" ..../....", false, false, true}, {"../../....", false, false, true},
        {"../..../..", false, false, true}, {"../../1850", false, false, false}, {"", false, false, true},
    };
    for (const auto& c : cas) {
        TDateZK d;
        d.SetDate(c.texte);
        EXPECT_EQ(d.DateFormatFourchette(), c.fourchette) << c.texte;
        EXPECT_EQ(d.DateFormatFourchetteAVC4chiffre(), c.quatreChiffres) << c.texte;
        EXPECT_EQ(d.DateVide(), c.vide) << c.texte;
    }
}

TEST(DateValue, CalendarLettersAndConversionToGregorian)
{
    for (char lettre : {'\0', ' ', 'F', 'G'}) EXPECT_TRUE(Date("12/05/1850", lettre).DateFormatGregorien());
    TDateZK f = Date("12/05/1850", 'F');
    f.ConvVersGregInterne();
    EXPECT_EQ(f.TypeCalend, 'G');
    EXPECT_EQ(f.GetDate(), "12/05/1850");

    TDateZK ajc = Date("12/05/0050", 'A');
    ajc.ConvVersGregInterne();
    EXPECT_EQ(ajc.TypeCalend, 'A');

    TDateZK r = Date("18/BRUM/08", 'R', "~");
    EXPECT_EQ(r.ConvVersGreg(), "09/11/1799");
    EXPECT_EQ(r.TypeCalend, 'R');
    r.ConvVersGregInterne();
    EXPECT_EQ(r.TypeCalend, 'G');
    EXPECT_EQ(r.GetDate(), "09/11/1799");
    EXPECT_EQ(r.GetActe(), "~");

    TDateZK h = Date("23/04/5760", 'H');
    h.ConvVersGregInterne();
    EXPECT_EQ(h.GetDate(), "01/01/2000");
}

TEST(DateValue, DayMonthAndYearOfTheDate)
{
    int j, m, a;
    Date("../05/1850").ExtractJourMoisAnnee(j, m, a, true);
    EXPECT_EQ(Texte(j, m, a), "01/05/1850");
    Date("1850/1860").ExtractJourMoisAnnee(j, m, a, true);
    EXPECT_EQ(Texte(j, m, a), "00/00/0000");
    Date("18/BRUM/08", 'R').ExtractJourMoisAnnee(j, m, a, false);
    EXPECT_EQ(Texte(j, m, a), "09/11/1799");
    Decoupe("23/04/5760", j, m, a);
    EXPECT_EQ(Texte(j, m, a), "01/01/2000");

    j = 0, m = 7;
    TDateZK::ModifMinMaxJourMoisAnnee(j, m, false);
    EXPECT_EQ(j, 31);
    EXPECT_EQ(m, 7);

    TDateZK d = Date("1850", 'R', "<");
    d.SetJourMoisAnnee(0, 5, 1850);
    EXPECT_EQ(d.GetDate(), "../05/1850");
    EXPECT_EQ(d.TypeCalend, 'G');
    EXPECT_EQ(d.GetActe(), "<");

    EXPECT_EQ(Date("../05/18..").RetAnneeMoisJour("0000", "00", "00"), "18..0500");
    EXPECT_EQ(Date("../05/18..").RetAnneeMoisJour("", "", ""), "18..05..");
    EXPECT_EQ(Date("12/05/1850").RetAnneeMoisJour("9999", "12", "31"), "18500512");
}

TEST(DateValue, PrecisionOfTheDate)
{
    int a, m, j;
    EXPECT_TRUE(Date("12/05/1850").IsDatePrecise(&a, &m, &j, "", false));
    EXPECT_FALSE(Date("../05/1850").IsDatePrecise(&a, &m, &j, "", false));
    EXPECT_TRUE(Date("../05/1850").IsDatePrecise(&a, &m, &j, "01/VEND/03", true));
    EXPECT_EQ(Texte(j, m, a), "22/09/1794");
    EXPECT_FALSE(Date("1850/1860").IsDatePrecise(&a, &m, &j, "12/05/1850", true));
    EXPECT_EQ(a, 0);

    EXPECT_FALSE(Date("1850/1860").DateNiPreciseNiFourchette("1850/1860"));
    EXPECT_FALSE(Date("").DateNiPreciseNiFourchette("12/05/1850"));
    EXPECT_FALSE(Date("").DateNiPreciseNiFourchette("../05/1850"));  // year known, day not
    EXPECT_TRUE(Date("").DateNiPreciseNiFourchette("12/05/...."));

    const struct { const char* texte; char lettre; bool possible; } cas[] = {
        {"12/05/1850", 'G', true}, {"07/FLOR/03", 'R', true}, {"12/05/1850", 'R', false},
        {"23/04/5760", 'H', true}, {"1850/1860", 'G', true},  {"50", 'A', true},
        {"../../....", 'G', false}, {"1850", 'G', false},
    };
    for (const auto& c : cas) EXPECT_EQ(Date(c.texte, c.lettre).CalculDatePossible(), c.possible) << c.texte;
}

// ---------------------------------------------------------------------------------------------
// Years and ranges

TEST(DateYears, YearOfADateOrARange)
{
    int p = -1, d = -1, m = -1;
    EXPECT_EQ(Date("12/05/1850").RecupAnneeChn(true, &p, &d, nullptr, &m, false), "1850");
    EXPECT_EQ(p, 1850);
    EXPECT_EQ(d, 1850);
    EXPECT_EQ(m, 1850);
    EXPECT_EQ(Date("1850/1860").RecupAnneeChn(true, &p, &d, nullptr, &m, false), "");
    EXPECT_EQ(p, 1850);
    EXPECT_EQ(d, 1860);
    EXPECT_EQ(m, 1855);
    EXPECT_EQ(Date("1850/1860").RecupAnneeChn(true, &p, &d, nullptr, &m, true), "1855");

    EXPECT_EQ(Date("1850/....").RecupAnneeFourchetteEstim(true, &p, &d, nullptr, &m, true), "");
    EXPECT_EQ(d, 1950);
    EXPECT_EQ(Date("..../1850").RecupAnneeFourchetteEstim(true, &p, &d, nullptr, &m, true), "");
    EXPECT_EQ(p, 1750);
    int repli = 1700;
    EXPECT_EQ(Date("..../....").RecupAnneeFourchetteEstim(true, &p, &d, &repli, &m, true), "1700");
    EXPECT_EQ(Date("..../....").RecupAnneeFourchetteEstim(true, &p, &d, nullptr, &m, true), "0");

    // Other calendars: converted on request only.
    EXPECT_EQ(Date("23/04/5760", 'H').RecupAnneeChn(true, &p), "2000");
    EXPECT_EQ(p, 2000);
    EXPECT_EQ(Date("23/04/5760", 'H').RecupAnneeChn(false), "5760");
    EXPECT_EQ(Date("01/VEND/03", 'R').RecupAnneeChn(true, &p), "1794");
    EXPECT_EQ(p, 1794);
    EXPECT_EQ(Date("01/VEND/03", 'R').RecupAnneeChn(false), "03");
    EXPECT_EQ(Date("12/05/0050", 'A').RecupAnneeChn(true), "0050");
    AnsiString t1, t2;
    Date("5610/5620", 'H').RecupAnneeFourchette(true, &t1, &t2, &p, &d, &m);
    EXPECT_EQ(t1 + "/" + t2, "1850/1860");
    Date("03/08", 'R').RecupAnneeFourchette(true, &t1, &t2, &p, &d, &m);
    EXPECT_EQ(t1 + "/" + t2, "1795/1800");

    AnsiString annee;
    EXPECT_TRUE(Date("../../....").AnneeDateVide(&annee));
    EXPECT_EQ(annee, "....");
    EXPECT_TRUE(Date("1850/1860").AnneeDateVide());
    EXPECT_FALSE(Date("../../1850").AnneeDateVide());
}

TEST(DateYears, QualifiedDatesBecomeOneYearRanges)
{
    const struct { const char* acte; const char* texte; const char* acteApres; } cas[] = {
        {"~", "1850/1850", ""}, {"ca", "1850/1850", ""}, {"<", "1850/1850", "<"},
        {">", "1850/1850", ">"}, {"?", "12/05/1850", "?"}, {"", "12/05/1850", ""},
    };
    for (const auto& c : cas) {
        TDateZK d = Date("12/05/1850", 'G', c.acte);
        d.AjusteDateFourchette();
        EXPECT_EQ(d.GetDate(), c.texte) << c.acte;
        EXPECT_EQ(d.GetActe(), c.acteApres) << c.acte;
    }
    TDateZK r = Date("07/FLOR/03", 'R', "~");
    r.AjusteDateFourchette();
    EXPECT_EQ(r.GetDate(), "03/03");

    // Once a range, the year is read only through its bounds or an estimate.
    TDateZK environ = Date("12/05/1850", 'G', "~");
    int p = 0, d = 0, m = 0;
    EXPECT_EQ(environ.RecupAnnee(true, &p, &d, nullptr, &m, true), 1850);
    EXPECT_EQ(environ.GetDate(), "1850/1850");
    EXPECT_EQ(environ.RecupAnnee(), 0);
    EXPECT_TRUE(Date("12/05/1850").LimiteAnneeMin(1849));
    EXPECT_FALSE(Date("12/05/1850").LimiteAnneeMin(1850));
    EXPECT_FALSE(Date("12/05/1850", 'G', "~").LimiteAnneeMin(1849));
}

TEST(DateYears, MiddleOfARangeAndRangeTests)
{
    const struct {
        const char* texte;
        char lettre;
        bool convertir;
        bool fait;
        const char* apres;
        char lettreApres;
    } cas[] = {
        {"1850/1860", 'G', true, true, "01/01/1855", 'G'},
        {"..../1860", 'G', true, true, "01/01/1860", 'G'},
        {"..../....", 'G', true, false, "..../....", 'G'},
        {"12/05/1850", 'G', true, false, "12/05/1850", 'G'},
        {"5610/5620", 'H', true, true, "01/01/1855", 'G'},
        {"5610/5620", 'H', false, true, "01/01/5615", 'H'},
        {"03/09", 'R', false, true, "01/PLUV/06", 'R'},
        {"03/09", 'R', true, true, "01/01/1798", 'G'},
    };
    for (const auto& c : cas) {
        TDateZK d = Date(c.texte, c.lettre);
        EXPECT_EQ(d.CalculDateMoyenneFourchette(c.convertir), c.fait) << c.texte;
        EXPECT_EQ(d.GetDate(), c.apres) << c.texte;
        EXPECT_EQ(d.TypeCalend, c.lettreApres) << c.texte;
    }

    EXPECT_TRUE(Date("12/05/1850").DateDansFourchette("1840", "1860"));
    EXPECT_TRUE(Date("12/05/1850").DateDansFourchette("", "1850"));
    EXPECT_FALSE(Date("12/05/1850").DateDansFourchette("1851", ""));
    EXPECT_FALSE(Date("12/05/1850").DateDansFourchette("", "1849"));

    short bas = 1900, haut = 1900;
    Date("12/05/1850").AjusteFourchette(bas, haut, true);
    EXPECT_EQ(bas, 1850);
    Date("1840/1950").AjusteFourchette(bas, haut, true);
    EXPECT_EQ(bas, 1840);
    EXPECT_EQ(haut, 1950);
    bas = haut = 1900;
    Date("1840/1950").AjusteFourchette(bas, haut, false);  // a range alone gives no year
    EXPECT_EQ(bas, 1900);
    Date("12/05/1890", 'G', "<").AjusteFourchette(bas, haut, true);
    EXPECT_EQ(bas, 1890);
}

// ---------------------------------------------------------------------------------------------
// Fractional years and day counts

TEST(DateFractions, RangesBecomeSinglePartialDates)
{
    const struct { const char* texte; const char* apres; } cas[] = {
        {"..../1850", "00/00/1849"}, {"1850/....", "00/00/1851"}, {"1850/1860", "00/00/1855"},
        {"..../....", "../../...."}, {"0850/0852", "00/00/0851"}, {"12/05/1850", "12/05/1850"},
    };
    for (const auto& c : cas) {
        TDateZK d = Date(c.texte, 'G', "<");
        d.TransformeFourchetteDate();
        EXPECT_EQ(d.GetDate(), c.apres) << c.texte;
        EXPECT_EQ(d.GetActe(), "<");
    }
}

TEST(DateFractions, FractionalYearCountsTheDaysOfItsYear)
{
    const struct { const char* texte; float attendu; } cas[] = {
        {"01/01/1850", 1850.0f},
        {"31/12/1850", 1850.0f + 364.0f / 365.0f},
        {"31/12/1848", 1848.0f + 365.0f / 366.0f},
        {"31/12/1500", 1500.0f + 365.0f / 366.0f},  // Julian leap year
        {"../07/1850", 1850.0f + 181.0f / 365.0f},
        {"../../1850", 1850.0f},
        {"../../....", 0.0f},
    };
    for (const auto& c : cas) EXPECT_FLOAT_EQ(Date(c.texte).RecupAnneeFloat(true), c.attendu) << c.texte;

    int p = 0, d = 0;
    bool fourchette = false;
    EXPECT_EQ(Date("1850/1860").RecupAnneeFloat(true, &p, &d, &fourchette), 0.0f);
    EXPECT_TRUE(fourchette);
    EXPECT_EQ(d, 1860);
    EXPECT_FLOAT_EQ(Date("18/BRUM/08", 'R').RecupAnneeFloat(true), 1799.0f + 312.0f / 365.0f);
}

TEST(DateFractions, IntervalOfADate)
{
    float valeur = 0;
    TInterval<float> i;
    Date("../05/1850").CalculAnneeFloatOuFourchette(valeur, i);
    EXPECT_EQ(valeur, 1000000.0f);
    EXPECT_FLOAT_EQ(i.Inf.Valeur(), static_cast<float>(1850 + 4 / 12.0));
    EXPECT_FLOAT_EQ(i.Sup.Valeur(), static_cast<float>(30 / 365.242 + 1850 + 4 / 12.0));

    const TInterval<float> environ = CreeIntervalDate(Date("../05/1850", 'G', "ca"), 0, 0);
    EXPECT_FLOAT_EQ(environ.Inf.Valeur(), static_cast<float>(1849 + 4 / 12.0));
    EXPECT_FLOAT_EQ(environ.Sup.Valeur(), static_cast<float>(30 / 365.242 + 1851 + 4 / 12.0));

    const TInterval<float> avant = CreeIntervalDate(Date("12/05/1850", 'G', "<"), 0, 0);
    EXPECT_TRUE(avant.Inf.indefini);
    EXPECT_FALSE(avant.Sup.indefini);

    TInterval<float> exact;
    Date("01/01/1850").CalculAnneeFloatOuFourchette(valeur, exact);
    EXPECT_FLOAT_EQ(valeur, 1850.0f);

    TInterval<float> fourchette;
    Date("1850/1860").CalculAnneeFloatOuFourchette(valeur, fourchette);
    EXPECT_EQ(valeur, 1000000.0f);
    EXPECT_FLOAT_EQ(fourchette.Inf.Valeur(), 1850.0f);
    EXPECT_FLOAT_EQ(fourchette.Sup.Valeur(), 1860.99f);

    const TInterval<float> decale = CreeIntervalDate(Date("1850/...."), -5, 5);
    EXPECT_FLOAT_EQ(decale.Inf.Valeur(), 1845.0f);
    EXPECT_TRUE(decale.Sup.indefini);
    EXPECT_EQ(decale.Largeur(), 1000000.0f);
}

TEST(DateFractions, YearTextOfABirthOrDeathBound)
{
    const struct { const char* texte; int annee; bool apres; const char* attendu; bool vague; } cas[] = {
        {"01/01/1850", 0, false, "1850", false},
        {"../05/1850", 0, false, "~1850", false},
        {"1850/1851", 0, false, "~1850", false},
        {"..../....", 0, false, "?", true},
        {"..../....", 1820, true, ">1820", true},
        {"1850/1870", 1860, false, "<1860", false},
    };
    for (const auto& c : cas) {
        bool vague = !c.vague;
        EXPECT_EQ(Date(c.texte).ConstruitActeAnneeChn(c.annee, vague, c.apres), c.attendu) << c.texte;
        EXPECT_EQ(vague, c.vague) << c.texte;
    }
}

TEST(DateFractions, LimitDatesOfRangesAndQualifiedDates)
{
    const struct { const char* texte; char lettre; const char* acte; bool fin; const char* attendu; } cas[] = {
        {"1850/1860", 'G', "", true, "31/12/1850"},
        {"1850/1860", 'G', "", false, "01/01/1860"},
        {"12/05/1850", 'G', "<", false, "01/01/1850"},
        {"12/05/1850", 'G', " > ", false, "01/01/0000"},  // after: no last year
        {"12/05/1850", 'G', ">", true, "31/12/1850"},
        {"12/05/1850", 'G', "", true, "12/05/1850"},
        {"23/04/5760", 'H', "<", false, "01/01/2000"},  // converted once, not twice
    };
    for (const auto& c : cas) {
        const TDateZK limite = Date(c.texte, c.lettre, c.acte).GetDateLimiteFourchette(c.fin);
        EXPECT_EQ(limite.GetDate(), c.attendu) << c.texte << " " << c.acte;
        EXPECT_TRUE(limite.ActeVide());
    }
}

TEST(DateFractions, PositionAgainstTwoDatesAndShifts)
{
    const TDateZK bas = Date("01/01/1850"), haut = Date("31/12/1860");
    EXPECT_EQ(Date("12/05/1855").DateIn(bas, haut), 0);
    EXPECT_EQ(Date("12/05/1849").DateIn(bas, haut), -1);
    EXPECT_EQ(Date("12/05/1861").DateIn(bas, haut), 1);
    EXPECT_EQ(Date("../../....").DateIn(bas, haut), 1);
    EXPECT_EQ(Date("12/05/1855").DateIn(Date(""), haut), -1);
    EXPECT_EQ(Date("02/01/0001").CalcNbJoursAbs(false, "01/01/0001"), 1);

    const struct { const char* texte; int jours; bool fait; const char* apres; } cas[] = {
        {"15/03/1850", 40, true, "../04/1850"},
        {"15/03/1850", 400, true, "../../1851"},
        {"15/03/1850", 10, true, "25/03/1850"},
        {"25/12/1850", 10, true, "04/01/1851"},
        {"05/01/1850", -10, true, "26/12/1849"},
        {"../../....", 10, false, "../../...."},
    };
    for (const auto& c : cas) {
        TDateZK d = Date(c.texte, 'R');
        d.TypeCalend = 'G';
        EXPECT_EQ(d.Decalage(c.jours), c.fait) << c.texte << " " << c.jours;
        EXPECT_EQ(d.GetDate(), c.apres) << c.texte << " " << c.jours;
    }
}

// ---------------------------------------------------------------------------------------------
// Ordering and differences

TEST(DateOrder, SingleDatesCompareByTheirPossibleDays)
{
    const struct { const char* a; const char* b; int attendu; } cas[] = {
        {"12/05/1850", "12/05/1850", 0},
        {"12/05/1850", "13/05/1850", -1},
        {"../../1850", "12/05/1850", 1},   // as first date it ends on 31/12
        {"12/05/1850", "../../1850", 1},   // as second date it begins on 01/01
        {"../../1850", "31/12/1850", 0},
        {"01/01/1850", "../../1850", 0},
        {"../../....", "12/05/1850", -1},  // no year comes first
        {"12/05/1850", "../../....", 1},
        {"../../....", "../05/....", 0},
        {"18/BRUM/08", "09/11/1799", 0},
    };
    for (const auto& c : cas) {
        const char la = AnsiString(c.a).Pos("BRUM") ? 'R' : 'G';
        EXPECT_EQ(CompareDate(Date(c.a, la), Date(c.b)), c.attendu) << c.a << " " << c.b;
    }
    // Identical texts are equal whatever their codes.
    EXPECT_EQ(CompareDate(Date("12/05/1850", 'G', "<"), Date("12/05/1850", 'G', ">")), 0);
    // The tie mode decides equal keys.
    EXPECT_EQ(CompareDate(Date("../../1850"), Date("31/12/1850"), 0, 1, false), -1);
    EXPECT_EQ(CompareDate(Date("../../1850"), Date("31/12/1850"), 0, 1, true), 1);
}

TEST(DateOrder, RangesAgainstSingleDatesAndRanges)
{
    const struct { const char* a; const char* b; int attendu; } cas[] = {
        {"1850/1860", "31/12/1849", 1},
        {"1850/1860", "01/01/1850", 0},
        {"1850/1860", "../../1850", 0},
        {"1850/1860", "02/01/1850", -1},
        {"1850/1860", "12/05/1870", -1},
        {"..../1860", "12/05/1870", -1},
        {"..../....", "12/05/1850", 0},
        {"1850/1860", "1850/1870", -1},
        {"1850/1860", "1840/1900", 1},
        {"1850/....", "1840/....", 1},
        {"..../1850", "..../1860", -1},
        {"1850/1860", "1850/1860 ", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CompareDate(Date(c.a), Date(c.b)), c.attendu) << c.a << " " << c.b;
        EXPECT_EQ(CompareDate(Date(c.b), Date(c.a)), -c.attendu) << c.b << " " << c.a;
    }
    EXPECT_EQ(CompareDate(Date("..../...."), Date("12/05/1850"), 7), 7);
}

TEST(DateOrder, DatesBeforeChristComeFirst)
{
    EXPECT_EQ(CompareDate(Date("12/05/0050", 'A'), Date("12/05/0010")), -1);
    EXPECT_EQ(CompareDate(Date("12/05/0010"), Date("12/05/0050", 'A')), 1);
    EXPECT_EQ(CompareDate(Date("12/05/0050", 'A'), Date("12/05/0010", 'A')), -1);  // 50 BC before 10 BC
    EXPECT_EQ(CompareDate(Date("12/05/0010", 'A'), Date("12/05/0050", 'A')), 1);
    EXPECT_EQ(CompareDate(Date("12/05/0050", 'A'), Date("12/05/0050")), 0);
}

TEST(DateOrder, SortingDatesUsesTheTolerantSort)
{
    std::vector<TDateZK> dates = {Date("1850/1860"), Date("12/05/1870"), Date("../../...."),
                                  Date("18/BRUM/08", 'R'), Date("12/05/0050", 'A'), Date("../../1850"),
                                  Date("02/01/1850")};
    TolerantSort(dates.begin(), dates.end(), [](const TDateZK& a, const TDateZK& b) { return a < b; });
    std::vector<AnsiString> textes;
    for (const TDateZK& d : dates) textes.push_back(d.GetDate());
    EXPECT_EQ(textes, (std::vector<AnsiString>{"12/05/0050", "../../....", "18/BRUM/08", "1850/1860", "../../1850",
                                               "02/01/1850", "12/05/1870"}));
}

TEST(DateDifferences, ExactWalkCountsDaysYearsAndMonths)
{
    const struct { const char* a; const char* b; int jours, annees, depuis, mois; float fract; } cas[] = {
        {"29/02/1996", "28/02/1997", 365, 0, 365, 12, 0.994f},
        {"29/02/1996", "01/03/1997", 366, 1, 0, 13, 1.0f},
        {"01/12/1582", "31/12/1582", 20, 0, 20, 1, 20 / 365.0f},  // 10 to 19 December skipped
        {"01/12/1583", "31/12/1583", 30, 0, 30, 1, 30 / 365.0f},
        {"31/01/1850", "31/03/1850", 59, 0, 59, 3, 59 / 365.0f},
        {"12/05/1850", "13/05/1850", 1, 0, 1, 1, 1 / 365.0f + 0.005f},
        {"12/05/1850", "12/05/1850", 0, 0, 0, 1, 0.0f},
    };
    for (const auto& c : cas) {
        float fract = 0;
        int annees = 0, depuis = 0, mois = 0;
        bool echange = true;
        EXPECT_EQ(CalcJours(Date(c.a), Date(c.b), &fract, &annees, &depuis, false, &echange, &mois), c.jours) << c.a;
        EXPECT_EQ(annees, c.annees) << c.a;
        EXPECT_EQ(depuis, c.depuis) << c.a;
        EXPECT_EQ(mois, c.mois) << c.a;
        EXPECT_NEAR(fract, c.fract, 1e-5) << c.a;
        EXPECT_FALSE(echange);
        EXPECT_EQ(CalcJours(Date(c.b), Date(c.a), &fract, &annees, &depuis, false, &echange, &mois), c.jours);
        EXPECT_TRUE(echange || c.jours == 0);
    }
    EXPECT_EQ(CalcJours(Date("01/01/1850"), Date("01/01/1851"), nullptr, true, nullptr), 365);
    EXPECT_EQ(CalcJours(Date("01/VEND/01", 'R'), Date("22/09/1793"), nullptr, false, nullptr), 365);
}

TEST(DateDifferences, DatesThatCannotBeMeasured)
{
    const struct { const char* a; const char* b; } cas[] = {
        {"01/01/2400", "01/01/1850"}, {"31/04/1850", "01/01/1850"}, {"../../....", "01/01/1850"},
        {"1850/1860", "01/01/1850"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(CalcJours(Date(c.a), Date(c.b), nullptr, false, nullptr), NonCalculable) << c.a;
        EXPECT_EQ(CalcNbJours(Date(c.a), Date(c.b)), NonCalculable) << c.a;
        bool echec = false;
        EXPECT_EQ(CalculJoursDateDate(Date(c.a), Date(c.b), echec), 0) << c.a;
        EXPECT_TRUE(echec) << c.a;
    }
    EXPECT_EQ(CalculAnneeDateDate(Date("../../...."), Date("01/01/1850")), NonCalculable);
    EXPECT_EQ(CalculMoisDateDate(Date("1850"), Date("01/01/1850")), NonCalculable);
}

TEST(DateDifferences, SignedCountsBetweenTwoDates)
{
    EXPECT_EQ(CalcNbJours(Date("11/05/1850"), Date("01/05/1850")), 10);
    EXPECT_EQ(CalcNbJours(Date("01/05/1850"), Date("11/05/1850")), -10);
    EXPECT_EQ(CalculAnneeDateDate(Date("01/01/1850"), Date("11/04/1850")), 0);
    EXPECT_EQ(CalculAnneeDateDate(Date("11/04/1850"), Date("01/01/1850")), -1);
    EXPECT_EQ(CalculAnneeDateDate(Date("12/05/1850"), Date("12/05/1900")), 50);
    EXPECT_EQ(CalculMoisDateDate(Date("12/05/1850"), Date("12/08/1851")), 15);
    EXPECT_EQ(CalculMoisDateDate(Date("12/08/1851"), Date("12/05/1850")), -15);
    int annees = 0;
    bool calcule = false;
    EXPECT_EQ(CalculJoursDateDate(Date("12/05/1900"), Date("12/05/1850"), &annees, &calcule), -18262);
    EXPECT_EQ(annees, -50);
    EXPECT_TRUE(calcule);
    bool echec = true;
    EXPECT_EQ(CalculJoursDateDate(Date("12/05/1850"), Date("18/BRUM/08", 'R'), echec), -18446);
    EXPECT_FALSE(echec);
}

TEST(DateDifferences, YearTextsAndRangeWidening)
{
    EXPECT_EQ(CreerChnAn(0), "0 an");
    EXPECT_EQ(CreerChnAn(1), "1 an");
    EXPECT_EQ(CreerChnAn(2), "2 ans");
    EXPECT_EQ(CreerChnAn(100000), "100000 ans");
    EXPECT_EQ(CreerChnAn(100001), "");
    EXPECT_EQ(CreerChnAn(NonCalculable), "");

    const struct { const char* date; const char* texte; const char* apres; } cas[] = {
        {"1850/1860", "12/05/1845", "1845/1860"},
        {"1850/1860", "12/05/1855", "1850/1860"},
        {"12/05/1850", "03/03/1848", "1848/1850"},
        {"12/05/1850", "01/VEND/03", "1794/1850"},
        {"..../1860", "12/05/1870", "1870/1870"},
        {"../../....", "12/05/1870", "1870/1870"},
        {"12/05/1850", "12/05/....", "12/05/1850"},
    };
    for (const auto& c : cas) {
        TDateZK d = Date(c.date, 'G', "~");
        MajFourchetteAnnee(d, c.texte);
        EXPECT_EQ(d.GetDate(), c.apres) << c.date << " " << c.texte;
        EXPECT_EQ(d.GetActe(), "~");
    }
}

// ---------------------------------------------------------------------------------------------
// Today's date and fixed-width texts

TEST(DateOfToday, TodayAndTheTimeComeFromTheClock)
{
    const TFixedClock horloge(EncodeDate(2026, 3, 5) + EncodeTime(9, 7, 0, 0));
    const TScopedClock enPlace(horloge);
    EXPECT_EQ(GetDateJour(), "05/03/2026");
    EXPECT_EQ(GetAnneeCourante(), "2026");
    EXPECT_EQ(GetHeure(), "09:07");
}

TEST(DateOfToday, FixedWidthDateTexts)
{
    EXPECT_EQ(FormatDateG("5/3/1890"), "05/03/1890");
    EXPECT_EQ(FormatDateG("05/03/1890"), "05/03/1890");
    EXPECT_EQ(FormatDateG("5"), "05//");
    EXPECT_EQ(FormatDateG("123/45678/1234567"), "12/45/1234");
    EXPECT_EQ(AjouteUnAn("5/3/1890"), "05/03/1891");
    EXPECT_EQ(AjouteUnAn("29/02/1896"), "29/02/1897");
    EXPECT_EQ(FormatDateG8("05/03/1890"), "05/03/90");
    EXPECT_EQ(FormatDateG8("5/03/1890"), "");

    const struct { const char* normal; const char* amj; } cas[] = {
        {"05/03/1890", "18900305"}, {"03/1890", "189003"}, {"1890", "1890"}, {"", ""},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(TransformeDateNormale(c.normal), c.amj) << c.normal;
        EXPECT_EQ(TransformeDateAMJ(c.amj), c.normal) << c.amj;
    }
    EXPECT_EQ(TransformeDateNormale("1850/1860"), "18601850");
    EXPECT_EQ(TransformeDateNormale("05/03/1890 x"), "");

    EXPECT_EQ(strcmpDATE("31/12/1889", "01/01/1890"), -1);
    EXPECT_EQ(strcmpDATE("01/01/1890", "01/01/1890"), 0);
    EXPECT_EQ(strcmpDATE("02/01/1890", "01/01/1890"), 1);

    AnsiString a = "1./03/1890", b = "15/0./18..";
    CompleteDate12(a, b);
    EXPECT_EQ(a, "15/03/1890");
    EXPECT_EQ(b, "15/03/1890");
    AnsiString c = "1./03/189", d = "15/0./18..";
    CompleteDate12(c, d);
    EXPECT_EQ(c, "1./03/189");
    EXPECT_EQ(d, "15/0./18..");

    EXPECT_EQ(FormatDateNews("2024-03-05T10:00:00"), "05.03.2024");
    EXPECT_EQ(FormatDateNews("2024-03-05"), "05.03.2024");
}
