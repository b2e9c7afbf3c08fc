// Dates typed freely in the four calendars: the date text read, or the number of the fault.

#include "ustrel/dates/Analysedate.h"

#include "platform/Codepage.h"
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

struct TCas {
    const char* texte;  // UTF-8
    int code;
    const char* resultat;  // expected when the code is -1
};

// Two-digit years depend on the current year: the analyses run in 2026.
class FreeTextDates : public ::testing::Test {
protected:
    void Verifie(const TCas* cas, size_t nombre, const char* calendrier, bool ordreFrancais)
    {
        for (size_t i = 0; i < nombre; ++i) {
            const TCas& c = cas[i];
            AnsiString resultat = "inchangé";
            EXPECT_EQ(AnalyseDate(resultat, ANSI(c.texte), calendrier, ordreFrancais), c.code)
                << "'" << c.texte << "' " << calendrier;
            EXPECT_EQ(resultat, c.code == -1 ? AnsiString(c.resultat) : AnsiString("inchangé"))
                << "'" << c.texte << "' " << calendrier;
        }
    }

    const TFixedClock horloge_{EncodeDate(2026, 6, 15)};
    const TScopedClock enPlace_{horloge_};
};

}  // namespace

TEST_F(FreeTextDates, GregorianDatesInFrenchOrder)
{
    const TCas cas[] = {
        {"12 mai 1850", -1, "12/05/1850"},   {"12 MAI 1850", -1, "12/05/1850"},
        {"12 Mai 1850", -1, "12/05/1850"},   {"12 may 1850", -1, "12/05/1850"},
        {"12mai1850", -1, "12/05/1850"},     {"12/05/1850", -1, "12/05/1850"},
        {"12051850", -1, "12/05/1850"},      {"1205850", -1, "12/05/0850"},
        {"12.05.1850", -1, "12/05/1850"},    {"1.2.1850", -1, "01/02/1850"},
        {"12 août 1850", -1, "12/08/1850"},  {"12 aout 1850", -1, "12/08/1850"},
        {"12 xyz 1850", -1, "12/../1850"},   {"mai 1850", -1, "../05/1850"},
        {"12 mai", -1, "12/05/...."},        {"mai", -1, "../05/...."},
        {"1850", -1, "../../1850"},          {"", -1, "../../...."},
        {"18..", -1, "../../18.."},          {"?/?/1850", -1, "../../1850"},
        {"12/05/1850/99", -1, "12/05/1850"}, {"  12 mai", -1, "../../2012"},
        {"29/02/2000", -1, "29/02/2000"},    {"29/02/1500", -1, "29/02/1500"},
    };
    Verifie(cas, std::size(cas), "G", true);
}

TEST_F(FreeTextDates, MonthNamesArePrefixesInCalendarOrder)
{
    const TCas cas[] = {
        {"j 1850", -1, "../01/1850"},  {"ja 1850", -1, "../01/1850"}, {"ju 1850", -1, "../06/1850"},
        {"jul 1850", -1, "../07/1850"}, {"m 1850", -1, "../03/1850"}, {"a 1850", -1, "../04/1850"},
        {"d 1850", -1, "../12/1850"},  {"mars 1850", -1, "../03/1850"}, {"fév 1850", -1, "../02/1850"},
        {"FEVRIER 1850", -1, "../02/1850"}, {"aug 1850", -1, "../08/1850"},
    };
    Verifie(cas, std::size(cas), "G", true);
}

TEST_F(FreeTextDates, ShortYearsAndRanges)
{
    const TCas cas[] = {
        {"3/12/45", -1, "03/12/1945"},   {"3/12/26", -1, "03/12/2026"}, {"3/12/27", -1, "03/12/1927"},
        {"3/12/5", -1, "03/12/2005"},    {"3/12/.5", -1, "03/12/2005"}, {"3/12/5.", -1, "03/12/200."},
        {"3/12/850", -1, "03/12/0850"},  {"1850 1860", -1, "1850/1860"}, {"1850-1860", -1, "1850/1860"},
        {"850 1860", -1, "0850/1860"},   {"..12.1850", -1, "2002/1850"}, {"1850 ....", -1, "1850/...."},
        {"3105 1850", -1, "31/05/1850"},  // a first year out of range is read as day and month
        {"0512 1850", -1, "0512/1850"},
        {"25 12", -1, "25/12/...."},      // month 25 of 2012, read again as day and month
        {"3001", -1, "30/01/...."},
        {"1850 3001", 7, ""},
    };
    Verifie(cas, std::size(cas), "G", true);
}

// A two-digit last year belongs to the century of the first unless the range would go backwards.
TEST_F(FreeTextDates, TheLastYearOfARangeTakesTheCenturyOfTheFirst)
{
    const TCas gregoriennes[] = {
        {"1648/49", -1, "1648/1649"}, {"1648-48", -1, "1648/1648"}, {"1648 99", -1, "1648/1699"},
        {"1648/12", -1, "1648/2012"}, {"1998/05", -1, "1998/2005"}, {"1648/5", -1, "1648/2005"},
        {"16../49", -1, "16../1949"}, {"648/49", -1, "0648/0649"},
    };
    Verifie(gregoriennes, std::size(gregoriennes), "G", true);
    const TCas hebraiques[] = {{"5790 95", -1, "5790/5795"}, {"5690 95", -1, "5690/5695"}};
    Verifie(hebraiques, std::size(hebraiques), "H", true);
}

TEST_F(FreeTextDates, AYearHoldsNoSign)
{
    const TCas cas[] = {{"12/05/-5", 3, ""}, {"12/05/-1850", 3, ""}, {"12 05 -5", 3, ""}};
    Verifie(cas, std::size(cas), "G", true);
    Verifie(cas, std::size(cas), "A", true);
}

TEST_F(FreeTextDates, FaultNumbersOfGregorianDates)
{
    const TCas cas[] = {
        {"123/05/1850", 0, ""},   // day longer than two characters
        {"mai 12 1850", 0, ""},   // a name in the day's place: too long before anything else
        {"ma 12 1850", 1, ""},    // day holding letters
        {"1251850", 8, ""},       // 12/51/850
        {"12 123 1850", 2, ""},   // numeric month longer than two characters
        {"12 05 mai", 3, ""},     // year holding letters
        {"12-05/1850", 3, ""},    // '/' is not the separator in use: it makes a part of its own
        {"12 05 18500", 4, ""},   // year longer than four characters
        {"12/05/3001", 7, ""},    // year out of range
        {"12/13/1850", 8, ""},    // month out of range
        {"32/01/1850", 9, ""},    // day out of range
        {"29/02/1900", 9, ""},
        {"31/04/1850", 9, ""},
        // Faults that a separator added at the end cannot mend end at once.
        {"?/13/1850", 8, ""},
        {" 12 3001", 7, ""},
        {"  3001", 7, ""},
    };
    Verifie(cas, std::size(cas), "G", true);
}

TEST_F(FreeTextDates, EnglishOrderReadsTheMonthFirst)
{
    const TCas cas[] = {
        {"05/12/1850", -1, "05/12/1850"}, {"may 12 1850", -1, "05/12/1850"}, {"may 12", -1, "05/12/...."},
        {"12/25/1850", -1, "12/25/1850"}, {"13/05/1850", 8, ""},
        {"may 1850", 0, ""},  // the year takes the day's place
    };
    Verifie(cas, std::size(cas), "G", false);
}

TEST_F(FreeTextDates, BeforeChristYearsHaveNoCentury)
{
    const TCas cas[] = {
        {"12 mai 50", -1, "12/05/0050"}, {"5", -1, "../../0005"}, {"250", -1, "../../0250"},
        {"050 60", -1, "0050/0060"},
        {"050 5", -1, "0050/2005"},  // both bounds of a range are read as Gregorian years
        {"50 60", 8, ""},
    };
    Verifie(cas, std::size(cas), "A", true);
}

TEST_F(FreeTextDates, HebrewDates)
{
    const TCas cas[] = {
        {"15 nis 5780", -1, "15/08/5780"}, {"15 nissan 5780", -1, "15/08/5780"}, {"1 ads 5779", -1, "01/07/5779"},
        {"1 adII 5779", -1, "01/07/5779"}, {"15 nis 80", -1, "15/08/5780"},   {"15 nis 90", -1, "15/08/5690"},
        {"15 nis 5", -1, "15/08/5775"},    {"15 nis 578", -1, "15/08/5780"},  {"5780 5790", -1, "5780/5790"},
        {"30 tev 5780", 9, ""},            {"30 kis 5780", -1, "30/03/5780"}, {"1 nis 3760", 7, ""},
        {"1 14 5780", 8, ""},              {"1 nis abc", 3, ""},
    };
    Verifie(cas, std::size(cas), "H", true);
}

TEST_F(FreeTextDates, RepublicanDates)
{
    const TCas cas[] = {
        {"12 brumaire 3", -1, "12/BRUM/03"}, {"12 vd 3", -1, "12/VEND/03"},     {"12/VEND/03", -1, "12/VEND/03"},
        {"brumaire", -1, "../BRUM/.."},      {"6 comp 3", -1, "06/COMP/03"},    {"? brumaire 3", -1, "0./BRUM/03"},
        {"12 xyz 3", -1, "12/..../03"},      {"03 08", -1, "03/08"},             {"3", -1, "../..../03"},
        {"12 3 5", 6, ""},                   {"120303", 6, ""},                  {"12 vend 123", 5, ""},
        {"6 comp 4", 9, ""},                 {"31 vend 4", 9, ""},               {"12 vend 20", 7, ""},
        {"25 08", 7, ""},                    {"12 vend 3a", -1, "12/VEND/03"},
    };
    Verifie(cas, std::size(cas), "R", false);
}

TEST_F(FreeTextDates, UnknownCalendarsAreNotAnalysed)
{
    for (const char* calendrier : {"X", "GG", ""}) {
        AnsiString resultat = "inchangé";
        EXPECT_EQ(AnalyseDate(resultat, "12 mai 1850", calendrier, true), -1) << calendrier;
        EXPECT_EQ(resultat, "inchangé");
    }
    AnsiString resultat;
    EXPECT_EQ(AnalyseDate(resultat, "12 mai 1850", "g", true), -1);
    EXPECT_EQ(resultat, "12/05/1850");
    EXPECT_TRUE(IsChiffre('0'));
    EXPECT_FALSE(IsChiffre('a'));
}

TEST_F(FreeTextDates, StoredDateAndTimeStamps)
{
    EXPECT_EQ(RetourneTDT("45000"), EncodeDate(2023, 3, 15));
    EXPECT_EQ(RetourneTDT("45000,5"), EncodeDate(2023, 3, 15) + 0.5);
    EXPECT_EQ(RetourneTDT("45000.5"), EncodeDate(2023, 3, 15) + 0.5);
    EXPECT_EQ(RetourneTDT("15/03/2023 12:00"), EncodeDate(2023, 3, 15) + 0.5);
    EXPECT_EQ(RetourneTDT(""), EncodeDate(2026, 6, 15));
    EXPECT_EQ(RetourneTDT("n'importe quoi"), EncodeDate(2026, 6, 15));
    EXPECT_EQ(RetourneTDT("99999999"), EncodeDate(2026, 6, 15));  // no date that far
}
