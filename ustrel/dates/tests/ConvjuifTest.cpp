// The Hebrew calendar: civil dates to Hebrew dates and back.

#include "ustrel/dates/Convjuif.h"

#include "platform/Codepage.h"
#include "platform/DateTime.h"
#include "ustrel/dates/Bo_jours.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

AnsiString Texte(int jour, int mois, int annee)
{
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", jour, mois, annee);
    return AnsiString(tampon);
}

}  // namespace

TEST(HebrewCalendar, CivilDatesGiveTheirHebrewDayMonthAndYear)
{
    const struct { const char* civil; int jour, mois, annee; } cas[] = {
        {"01/01/2000", 23, 4, 5760},   // 23 Tevet, in an embolismic year
        {"30/09/2000", 1, 1, 5761},    // the new year
        {"29/09/2000", 29, 13, 5760},  // a September day before the new year: the year before
        {"01/01/1700", 10, 4, 5460},
        {"03/10/2024", 1, 1, 5785},
        {"23/04/2024", 15, 8, 5784},   // 15 Nisan of an embolismic year
        {"08/03/2000", 1, 7, 5760},    // 1 Adar II
        {"07/03/2000", 30, 6, 5760},   // 30 Adar I
        // Up to 9 December 1582 the civil date is Julian; from 10 December it is Gregorian.
        {"04/10/1582", 18, 1, 5343},
        {"15/10/1582", 29, 1, 5343},
        {"09/12/1582", 24, 3, 5343},
        {"10/12/1582", 15, 3, 5343},
    };
    for (const auto& c : cas) {
        ConvJuif conv;
        conv.convCivil_juif(c.civil);
        EXPECT_EQ(conv.JourHeb, c.jour) << c.civil;
        EXPECT_EQ(conv.MoisHeb, c.mois) << c.civil;
        EXPECT_EQ(conv.AnHeb, c.annee) << c.civil;
    }
}

TEST(HebrewCalendar, AnswerNamesTheWeekdayMonthAndKindOfYear)
{
    ConvJuif leap;
    leap.convCivil_juif("01/01/2000");
    EXPECT_EQ(leap.Jour, "samedi");
    EXPECT_EQ(leap.Distrib, "Embolismique Abondante");  // 385 days
    EXPECT_EQ(leap.LongAn, 385);
    EXPECT_EQ(leap.Reponse, "samedi 23 tevet 5760");

    ConvJuif common;
    common.convCivil_juif("30/09/2000");
    EXPECT_EQ(common.Distrib, ANSI("Commune Défective"));  // 353 days
    EXPECT_EQ(common.LongAn, 353);
}

TEST(HebrewCalendar, HebrewDatesGiveTheirCivilDate)
{
    const struct { const char* hebreu; const char* civil; const char* reponse; } cas[] = {
        {"01/01/5761", "30/09/2000", "samedi 30 septembre 2000"},
        {"15/08/5760", "20/04/2000", "jeudi 20 avril 2000"},
        {"01/07/5760", "08/03/2000", "mercredi 8 mars 2000"},
        {"30/06/5760", "07/03/2000", "mardi 7 mars 2000"},
        {"10/04/5460", "01/01/1700", "vendredi 1 janvier 1700"},
        {"01/01/5785", "03/10/2024", "jeudi 3 octobre 2024"},
        {"29/13/5784", "02/10/2024", "mercredi 2 octobre 2024"},
    };
    for (const auto& c : cas) {
        ConvJuif conv;
        conv.convJuif_civil(c.hebreu);
        EXPECT_EQ(Texte(conv.JourCivil, conv.MoisCivil, conv.AnCivil), c.civil) << c.hebreu;
        EXPECT_EQ(conv.AnCivilFinal, conv.AnCivil);
        EXPECT_EQ(conv.Reponse, c.reponse) << c.hebreu;
    }
}

TEST(HebrewCalendar, EveryCivilDayComesBackFromItsHebrewDate)
{
    // Day after day around each change of the Gregorian offset (the centuries) and over recent
    // decades: the two directions agree and Hebrew days follow each other.
    const struct { int de, a; } periodes[] = {{1583, 1602}, {1698, 1702}, {1798, 1802}, {1898, 1902},
                                                {1990, 2030}, {2098, 2101}};
    for (const auto& periode : periodes) {
        int precedentJour = 0, precedentMois = 0, precedentAn = 0;
        for (TDateTime jour = EncodeDate(periode.de, 1, 1); jour <= EncodeDate(periode.a, 12, 31); jour += 1) {
            int a, m, j;
            DecodeDate(jour, a, m, j);
            const AnsiString civil = Texte(j, m, a);
            ConvJuif aller;
            aller.convCivil_juif(civil);
            ConvJuif retour;
            retour.convJuif_civil(Texte(aller.JourHeb, aller.MoisHeb, aller.AnHeb));
            ASSERT_EQ(Texte(retour.JourCivil, retour.MoisCivil, retour.AnCivil), civil);
            if (precedentAn != 0 && aller.JourHeb != precedentJour + 1) {
                // A new month begins on day 1, the month after (Adar II only in embolismic years).
                ASSERT_EQ(aller.JourHeb, 1) << civil.c_str();
                ASSERT_TRUE(precedentJour == 29 || precedentJour == 30) << civil.c_str();
                const bool nouvelAn = precedentMois == 13;
                ASSERT_EQ(aller.AnHeb, nouvelAn ? precedentAn + 1 : precedentAn) << civil.c_str();
                if (!nouvelAn) {
                    ASSERT_TRUE(aller.MoisHeb == precedentMois + 1 || aller.MoisHeb == precedentMois + 2);
                }
            }
            precedentJour = aller.JourHeb;
            precedentMois = aller.MoisHeb;
            precedentAn = aller.AnHeb;
        }
    }
}

TEST(HebrewCalendar, JulianDatesBeforeTheReformComeBackToo)
{
    // Civil dates before 1582 are Julian: every fourth year has a 29 February, 1300 and 1400 too.
    const int longueurs[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int precedent = -1;
    for (int annee = 1296; annee <= 1404; ++annee) {
        for (int mois = 1; mois <= 12; ++mois) {
            for (int jour = 1; jour <= longueurs[mois] + (mois == 2 && annee % 4 == 0); ++jour) {
                const AnsiString civil = Texte(jour, mois, annee);
                ConvJuif aller;
                aller.convCivil_juif(civil);
                ConvJuif retour;
                retour.convJuif_civil(Texte(aller.JourHeb, aller.MoisHeb, aller.AnHeb));
                ASSERT_EQ(Texte(retour.JourCivil, retour.MoisCivil, retour.AnCivil), civil);
                ASSERT_TRUE(precedent < 0 || aller.JourHeb == precedent + 1 || aller.JourHeb == 1) << civil.c_str();
                precedent = aller.JourHeb;
            }
        }
    }
}

TEST(HebrewCalendar, AdarIIDoesNotExistInACommonYear)
{
    const struct { int annee, mois; bool refuse; } cas[] = {
        {5761, 7, true},   // common year
        {5760, 7, false},  // embolismic year
        {5761, 6, false},
    };
    for (const auto& c : cas) {
        ConvJuif conv;
        conv.AnHeb = c.annee;
        conv.MoisHeb = c.mois;
        EXPECT_EQ(conv.controleJuif(), c.refuse) << c.annee << " " << c.mois;
    }
}
