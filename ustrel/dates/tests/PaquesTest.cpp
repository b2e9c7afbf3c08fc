// Easter in the Gregorian and Julian calendars and the movable feasts.

#include "ustrel/dates/Paques.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(Easter, GaussRuleForGregorianYears)
{
    struct SCas {
        const char* annee;
        const char* date;
    };
    const SCas cas[] = {
        {"1583", "10/04/1583"}, {"1981", "19/04/1981"}, {"1954", "18/04/1954"}, {"2024", "31/03/2024"},
        {"2498", "13/04/2498"}, {"1582", ""},           {"2499", ""},           {"2000", "23/04/2000"},
        {"1818", "22/03/1818"}, {"2038", "25/04/2038"}, {"", ""},               {"abc", ""},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(CalcDatePaques(c.annee), AnsiString(c.date)) << c.annee;
}

TEST(Easter, GaussRuleAgreesWithTheAnonymousAlgorithmOverItsRange)
{
    Paques paques;
    for (int annee = 1583; annee <= 2498; ++annee) {
        paques.calculPaques(annee);
        const AnsiString attendu = AnsiString(paques.getDay() < 10 ? "0" : "") + IntToStr(paques.getDay()) + "/0" +
                                   IntToStr(paques.getMonth()) + "/" + IntToStr(annee);
        ASSERT_EQ(CalcDatePaques(IntToStr(annee)), attendu) << annee;
    }
}

TEST(Easter, WesternAndOrthodoxEaster)
{
    struct SCas {
        int annee;
        const char* greg;  // UTF-8
        const char* julien;
        int jour, mois;
        const char* jourCorresp;
        const char* moisCorresp;
        const char* moisOrtho;
    };
    const SCas cas[] = {
        {2024, "dimanche 31 mars", "22 avril", 31, 3, "5", "5", "mai"},
        {2001, "dimanche 15 avril", "2 avril", 15, 4, "15", "4", "avril"},
        {1500, "dimanche 1 avril", "19 avril", 19, 4, "29", "4", "avril"},
        {2025, "dimanche 20 avril", "7 avril", 20, 4, "20", "4", "avril"},
    };
    for (const SCas& c : cas) {
        Paques p;
        p.calculPaques(c.annee);
        EXPECT_EQ(p.getPaquesGreg(), ANSI(c.greg)) << c.annee;
        EXPECT_EQ(p.getPaquesJulien(), ANSI(c.julien)) << c.annee;
        EXPECT_EQ(p.getDay(), c.jour) << c.annee;
        EXPECT_EQ(p.getMonth(), c.mois) << c.annee;
        EXPECT_EQ(p.getJourCorresp(), AnsiString(c.jourCorresp)) << c.annee;
        EXPECT_EQ(p.getMoisCorresp(), AnsiString(c.moisCorresp)) << c.annee;
        EXPECT_EQ(p.getMoisOrtho(), ANSI(c.moisOrtho)) << c.annee;
    }
    int annee = 2024;
    Paques p;
    p.calculPaques(annee);
    p.concordance(annee);
    EXPECT_EQ(annee, 2024);
}

TEST(Easter, AscensionAndPentecost)
{
    Paques p;
    p.calculPaques(2024);
    p.ascensionPentecote(2024);
    EXPECT_EQ(p.getNbreJours(), AnsiString("91"));
    const int paques = p.getNbreJours().ToInt();
    EXPECT_EQ(p.celebration(paques + 39, 2024), AnsiString("9 mai"));
    EXPECT_EQ(p.getMoisFete(), AnsiString("mai"));
    EXPECT_EQ(p.getJourFete(), AnsiString("9"));
    EXPECT_EQ(p.celebration(paques + 49, 2024), AnsiString("19 mai"));

    struct SCas {
        int jour, annee;
        const char* date;  // UTF-8
    };
    const SCas cas[] = {{1, 2023, "1er janvier"}, {60, 2024, "29 février"}, {60, 2023, "1er mars"},
                        {365, 2023, "31 décembre"}, {366, 2024, "31 décembre"}, {60, 1500, "29 février"},
                        {60, 1582, "1er mars"}, {60, 1700, "1er mars"}};
    for (const SCas& c : cas)
        EXPECT_EQ(p.celebration(c.jour, c.annee), ANSI(c.date)) << c.jour << " " << c.annee;
}
