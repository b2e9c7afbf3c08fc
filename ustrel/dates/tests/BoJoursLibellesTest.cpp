// Dates in French words for documents and file names; seasons, zodiac signs and weekdays in every
// calendar.

#include "ustrel/dates/Bo_jours.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

namespace {

TDateZK Date(const char* texte, char calendrier = 'G', const char* acte = "")
{
    TDateZK d(calendrier, texte);
    d.SetActe(acte);
    return d;
}

// A Hebrew date of the day given in the Gregorian calendar.
TDateZK Hebraique(const char* gregorien) { return Date(ConvGregorienHebraique(gregorien).c_str(), 'H'); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Wording

TEST(DateWording, YearRangesInWords)
{
    const struct {
        const char* date;
        char calendrier;
        const char* mots;
    } cases[] = {
        {"1850/1860", 'G', " entre 1850 et 1860"},
        {"..../1860", 'G', " avant 1860"},
        {"1850/....", 'G', " après 1850"},
        {"1850/1850", 'G', " vers 1850"},
        {"1850/1860 ", 'G', " entre 1850 et 1860"},
        {"18../1860", 'G', " entre 18.. et 1860"},
        {"08/10", 'R', " entre 08 et 10"},
        {"../10", 'R', " avant 10"},
        {"5600/5610", 'H', " entre 5600 et 5610"},  // as written, not converted
        {"..../....", 'G', ""},
        {"12/05/1850", 'G', ""},
        {"", 'G', ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Date(c.date, c.calendrier).RedigeFourchette(), ANSI(c.mots)) << c.date;
}

TEST(DateWording, AQualifiedDayBecomesAOneYearRangeWordedAbout)
{
    TDateZK date = Date("12/05/1850", 'G', "CA");
    date.AjusteDateFourchette();
    EXPECT_EQ(date.RedigeFourchette(), ANSI(" vers 1850"));
}

TEST(DateWording, YearWithItsQualifier)
{
    const struct {
        const char* date;
        char calendrier;
        const char* acte;
        bool afficheActe;
        const char* mots;
    } cases[] = {
        {"12/05/1850", 'G', "", false, " en 1850"},
        {"../../1850", 'G', "<", false, " avant 1850"},
        {"12/05/1850", 'G', ">", true, " après 1850"},
        {"12/05/1850", 'G', "~", false, " vers 1850"},
        {"12/05/1850", 'G', "ca", false, " vers 1850"},
        {"12/05/1850", 'G', "?", true, " en (?) 1850"},
        {"12/05/1850", 'G', "?", false, " en 1850"},
        {"18/BRUM/08", 'R', "", false, " en l'an 08"},
        {"../..../08", 'R', "<", false, " avant l'an 08"},
        {"15/07/5600", 'H', "", false, " en 5600"},
        {"12/05/....", 'G', "<", false, ""},
        {"../../....", 'G', "", false, ""},
        {"1850/1860", 'G', "", false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Date(c.date, c.calendrier, c.acte).RedigeAnnee(c.afficheActe), ANSI(c.mots))
            << c.date << " '" << c.acte << "'";
}

TEST(DateWording, DayOfTheMonthInASentence)
{
    const struct {
        const char* date;
        bool blanc;
        const char* jour;
    } cases[] = {
        {"01/05/1850", false, "1er"}, {"01/05/1850", true, "1er "}, {"05/05/1850", false, "5"},
        {"12/05/1850", false, "12"},  {"12/05/1850", true, "12 "},  {"../05/1850", false, ""},
        {"../05/1850", true, ""},     {"1?/05/1850", false, "1?"},  {".5/05/1850", false, ".5"},
        {"../../....", true, ""},     {"", true, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Date(c.date).PlaceJour(c.blanc), c.jour) << c.date;
    EXPECT_EQ(Date("01/VEND/03", 'R').PlaceJour(false), "1er");
}

TEST(DateWording, YearSpanWithATilde)
{
    const struct {
        const char* date;
        char calendrier;
        const char* texte;
    } cases[] = {
        {"12/05/1850", 'G', " ~ 1850"},
        {"1850/....", 'G', "1850 ~ ...."},
        {"..../1860", 'G', ".... ~ 1860"},
        {"1850/1860", 'G', "1850 ~ 1860"},
        {"..../....", 'G', ".... ~ ...."},
        {"../../....", 'G', " ~ ...."},
        {"18/BRUM/08", 'R', " ~ 1799"},  // converted to the Gregorian calendar
    };
    for (const auto& c : cases) EXPECT_EQ(Date(c.date, c.calendrier).FormatDateTilde(), c.texte) << c.date;
}

TEST(DateWording, FileNameDatesPutTheYearFirst)
{
    const struct {
        const char* date;
        char calendrier;
        const char* acte;
        const char* nom;
    } cases[] = {
        {"12/05/1850", 'G', "", "1850-05-12"},
        {"../05/1850", 'G', "", "1850-05"},
        {"../../1850", 'G', "", "1850"},
        {"12/../1850", 'G', "", "1850--12"},
        {"12/05/....", 'G', "", "-05-12"},
        {"1850/1860", 'G', "", "1850-1860"},
        {"..../1860", 'G', "", "1860"},
        {"1850/....", 'G', "", "1850-"},
        {"18/BRUM/08", 'R', "", "08-BRUM-18"},
        {"../../....", 'G', "<", ""},
        {"", 'G', "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Date(c.date, c.calendrier, c.acte).GetDateNomFichier(), c.nom) << c.date;
}

TEST(DateWording, IncompleteDatesGiveTheirMonthNames)
{
    const struct {
        const char* date;
        char calendrier;
        bool incomplete;
        const char* court;
        const char* nom;
    } cases[] = {
        {"12/05/1850", 'G', false, "mai", "mai"},
        {"12/08/1850", 'G', false, "aoû", "août"},
        {"../05/1850", 'G', true, "mai", "mai"},
        {"12/05/....", 'G', true, "mai", "mai"},
        {"12/../1850", 'G', true, "", ""},
        {"12/13/1850", 'G', true, "", ""},
        {"1850/1860", 'G', true, "", ""},
        {"18/BRUM/08", 'R', false, "brum", "brumaire"},
        {"../BRUM/08", 'R', true, "brum", "brumaire"},
        {"18/BRUM/..", 'R', true, "brum", "brumaire"},
        {"18/..../08", 'R', true, "....", "...."},
        {"15/07/5600", 'H', false, "adII", "adar II"},
        {"15/14/5600", 'H', true, "....", "...."},
        {"15/07/0044", 'A', false, "", ""},
    };
    for (const auto& c : cases) {
        AnsiString court = "x", nom = "x";
        EXPECT_EQ(Date(c.date, c.calendrier).DateIncomplete(&court, &nom, false), c.incomplete) << c.date;
        EXPECT_EQ(court, ANSI(c.court)) << c.date;
        EXPECT_EQ(nom, ANSI(c.nom)) << c.date;
    }

    AnsiString court, nom;
    EXPECT_TRUE(Date("../05/1850").DateIncomplete(&court, &nom, true));
    EXPECT_EQ(court, "mai ");
    EXPECT_EQ(nom, "mai ");
    EXPECT_TRUE(Date("12/../1850").DateIncomplete(&court, &nom, true));
    EXPECT_EQ(court, "");
    EXPECT_FALSE(Date("12/05/1850").DateIncomplete(nullptr, nullptr, true));
}

// ---------------------------------------------------------------------------------------------
// Seasons, zodiac signs, weekdays

TEST(Seasons, TheSeasonChangesOnThe22nd)
{
    const struct {
        const char* date;
        int saison;
        const char* texte;
    } cases[] = {
        {"21/03/1850", 3, "Dernier jour de l'hiver"},
        {"22/03/1850", 0, "Premier jour du printemps"},
        {"23/03/1850", 0, "Deuxième jour du printemps"},
        {"24/03/1850", 0, "Troisième jour du printemps"},
        {"31/03/1850", 0, "Au cours des premiers jours du printemps"},
        {"20/03/1850", 3, "Avant dernier jour de l'hiver"},
        {"15/03/1850", 3, "Au cours des derniers jours de l'hiver"},
        {"12/03/1850", 3, "Au cours des derniers jours de l'hiver"},
        {"11/03/1850", 3, "Durant le dernier mois de l'hiver"},
        {"01/01/1850", 3, "Durant le deuxième mois de l'hiver"},
        {"28/02/1850", 3, "Durant le troisième mois de l'hiver"},
        {"../04/1850", 0, "Durant le deuxième mois du printemps"},
        {"10/05/1850", 0, "Durant le troisième mois du printemps"},
        {"21/06/1850", 0, "Dernier jour du printemps"},
        {"25/06/1850", 1, "Au cours des premiers jours de l'été"},
        {"01/07/1850", 1, "Au cours des premiers jours de l'été"},
        {"02/07/1850", 1, "Durant le deuxième mois de l'été"},
        {"15/08/1850", 1, "Durant le troisième mois de l'été"},
        {"21/09/1850", 1, "Dernier jour de l'été"},
        {"22/09/1850", 2, "Premier jour de l'automne"},
        {"01/10/1850", 2, "Au cours des premiers jours de l'automne"},
        {"02/10/1850", 2, "Durant le deuxième mois de l'automne"},
        {"11/11/1850", 2, "Durant le troisième mois de l'automne"},
        {"10/12/1850", 2, "Durant le dernier mois de l'automne"},
        {"22/12/1850", 3, "Premier jour de l'hiver"},
        {"../03/1850", -1, "Saison inconnue"},
        {"../12/1850", -1, "Saison inconnue"},
        {"12/../1850", -1, "Saison inconnue"},
        {"1850/1860", -1, "Saison inconnue"},
    };
    for (const auto& c : cases) {
        AnsiString texte;
        EXPECT_EQ(Date(c.date).GetSaison(&texte), c.saison) << c.date;
        EXPECT_EQ(texte, ANSI(c.texte)) << c.date;
    }
    EXPECT_EQ(Date("22/03/1850").GetSaison(nullptr), 0);
}

TEST(Seasons, OtherCalendarsAreReadInTheGregorianOne)
{
    AnsiString texte;
    // 1 Vendémiaire I is 22 September 1792.
    EXPECT_EQ(Date("01/VEND/01", 'R').GetSaison(&texte), 2);
    EXPECT_EQ(texte, "Premier jour de l'automne");
    const TDateZK hebraique = Hebraique("22/03/1850");
    EXPECT_EQ(hebraique.GetSaison(&texte), 0);
    EXPECT_EQ(texte, "Premier jour du printemps");
    EXPECT_EQ(hebraique.TypeCalend, 'H');
}

TEST(Seasons, PositionWordsOfTheFirstAndLastDays)
{
    EXPECT_EQ(TDateZK::DeterminerPositionDebutDeSaison(22), "Premier jour ");
    EXPECT_EQ(TDateZK::DeterminerPositionDebutDeSaison(25), "Au cours des premiers jours ");
    EXPECT_EQ(TDateZK::DeterminerPositionFinDeSaison(19), "Au cours des derniers jours ");
    EXPECT_EQ(TDateZK::DeterminerPositionFinDeSaison(1), "Durant le dernier mois ");
}

TEST(ZodiacSigns, SignsByDayAndMonth)
{
    const struct {
        const char* date;
        int signe;
    } cases[] = {
        {"01/01/1850", 9},  {"20/01/1850", 9}, {"21/01/1850", 10}, {"19/02/1850", 10}, {"20/02/1850", 11},
        {"20/03/1850", 11}, {"21/03/1850", 0}, {"20/04/1850", 0},  {"21/04/1850", 1},  {"21/06/1850", 2},
        {"22/06/1850", 3},  {"23/07/1850", 4}, {"22/09/1850", 5},  {"23/09/1850", 6},  {"23/10/1850", 7},
        {"21/12/1850", 8},  {"22/12/1850", 9}, {"25/12/1850", 9},  {"31/12/1850", 9},
        // A missing day reads as day 0 of the month.
        {"../04/1850", 0},  {"../03/1850", 11}, {"../01/1850", -1}, {"12/../1850", -1}, {"1850/1860", -1},
    };
    for (const auto& c : cases) {
        TDateZK date = Date(c.date);
        EXPECT_EQ(date.GetSigneZodiaque(), c.signe) << c.date;
    }
}

TEST(ZodiacSigns, TheDateIsConvertedToTheGregorianCalendar)
{
    TDateZK republicaine = Date("01/VEND/01", 'R');
    EXPECT_EQ(republicaine.GetSigneZodiaque(), 5);  // 22 September
    EXPECT_EQ(republicaine.TypeCalend, 'G');
    EXPECT_EQ(republicaine.GetDate(), "22/09/1792");

    TDateZK hebraique = Hebraique("25/12/1850");
    EXPECT_EQ(hebraique.GetSigneZodiaque(), 9);
    EXPECT_EQ(hebraique.GetDate(), "25/12/1850");
}

TEST(Weekdays, JulianBefore1582AndGregorianFromIt)
{
    const struct {
        const char* date;
        char calendrier;
        int jour;
        const char* court;
        const char* nom;
    } cases[] = {
        {"14/07/1789", 'G', 3, "mar", "mardi"},
        {"01/01/2000", 'G', 7, "sam", "samedi"},
        {"02/01/2000", 'G', 1, "dim", "dimanche"},
        {"15/10/1582", 'G', 6, "ven", "vendredi"},
        {"04/10/1582", 'G', 2, "lun", "lundi"},       // the whole of 1582 counts as Gregorian
        {"01/01/1500", 'G', 4, "mer", "mercredi"},    // Julian
        {"29/02/1500", ' ', 7, "sam", "samedi"},      // a Julian leap day
        {"01/01/0001", 'G', 7, "sam", "samedi"},
        {"01/01/3500", 'F', 2, "lun", "lundi"},       // beyond the perpetual-calendar tables
        {"26/MESS/02", 'R', 2, "lun", "lundi"},       // 14 July 1794
        {"29/02/1582", 'G', 0, "", ""},
        {"29/02/1900", 'G', 0, "", ""},
        {"31/04/1850", 'G', 0, "", ""},
        {"../07/1789", 'G', 0, "", ""},
        {"14/../1789", 'G', 0, "", ""},
        {"14/07/....", 'G', 0, "", ""},
        {"1850/1860", 'G', 0, "", ""},
        {"14/07/0044", 'A', 0, "", ""},  // before Christ: no weekday of our era
    };
    for (const auto& c : cases) {
        AnsiString court = "x", nom = "x";
        short index = -5;
        const TDateZK date = Date(c.date, c.calendrier);
        EXPECT_EQ(date.RetourneJourSemaine(court, nom, &index, false), c.jour) << c.date;
        EXPECT_EQ(court, c.court) << c.date;
        EXPECT_EQ(nom, c.nom) << c.date;
        EXPECT_EQ(index, c.jour ? c.jour - 1 : -5) << c.date;
        EXPECT_EQ(date.GetDate(), c.date);  // worked on a copy
    }
}

TEST(Weekdays, HebrewDatesAndBlanks)
{
    AnsiString court, nom;
    EXPECT_EQ(Hebraique("14/07/1789").RetourneJourSemaine(court, nom, nullptr, true), 3);
    EXPECT_EQ(court, "mar ");
    EXPECT_EQ(nom, "mardi ");
}
