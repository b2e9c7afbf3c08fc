// Approximate ages in words and the display text of Sosa numbers.

#include "ustrel/texte/Bo_chn1_Ages.h"
#include "ustrel/texte/G_nopers.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(Ages, SignsAndNumbersInWords)
{
    struct Cas {
        const char* age;
        bool enLettres;
        bool garderSignes;
        const char* attendu;  // UTF-8
    };
    for (const Cas& c : {Cas{"~25 ans", false, false, "environ 25 ans"}, Cas{"~25 ans", true, false, "environ vingt-cinq ans"},
                         Cas{"<1 an", true, false, "moins de un an"}, Cas{">80 ans", true, false, "plus de quatre-vingts ans"},
                         Cas{">80 ans", false, true, ">80 ans"}, Cas{">21 ans", true, true, "plus de vingt et un ans"},
                         Cas{"~<5", false, false, "moins de 5"}, Cas{"2 ans 2 mois", true, false, "deux ans deux mois"},
                         Cas{"environ 3 ans", true, false, "environ 3 ans"}, Cas{"", true, false, ""},
                         Cas{"  71 ans", true, false, "  soixante et onze ans"}, Cas{"~", true, false, "environ "},
                         Cas{"99999999999 jours", true, false, "99999999999 jours"}})
        EXPECT_EQ(ConvertNumberInStr(c.age, c.enLettres, c.garderSignes), ANSI(c.attendu)) << c.age;
}

TEST(Ages, NullAndApproximateAges)
{
    for (const char* nul : {"", "0", "0 an", "0 jour", "~0 jour", ">0 jour", "<0 jour"})
        EXPECT_TRUE(AgeNul(nul)) << nul;
    for (const char* pasNul : {"0 ans", " 0", "00", "1 jour", "~0 an"})
        EXPECT_FALSE(AgeNul(pasNul)) << pasNul;
    for (const char* approche : {"20 ans environ", "plus de 3 ans", "moins de 2 mois", "<1 an", ">90 ans", "~60 ans"})
        EXPECT_TRUE(IsApproximatifAge(approche)) << approche;
    for (const char* exact : {"Environ 20 ans", "25 ans", ""})
        EXPECT_FALSE(IsApproximatifAge(exact)) << exact;
}

TEST(Ages, SosaNumbersAsText)
{
    const ZZ un(INIT_VAL, "1");
    const ZZ zero;
    const ZZ moinsUn(INIT_VAL, "-1");
    const ZZ grand(INIT_VAL, "1267650600228229401496703205376");
    ZZ marqueur;
    SetSosaMax(marqueur);
    EXPECT_EQ(ZZtoAnsiString(&un, true), AnsiString("1"));
    EXPECT_EQ(ZZtoAnsiString(&grand, true), AnsiString("1267650600228229401496703205376"));
    EXPECT_EQ(ZZtoAnsiString(&marqueur, true), AnsiString("Sosa Max"));
    for (const ZZ* z : {static_cast<const ZZ*>(nullptr), &zero, &moinsUn}) {
        EXPECT_EQ(ZZtoAnsiString(z, true), AnsiString());
        EXPECT_EQ(ZZtoAnsiString(z, false), AnsiString("0"));
    }
}
