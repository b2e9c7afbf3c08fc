// Feminine endings, thousands separators, descendant numberings, reverse keys, character tests.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

TEST(PersonTexts, FeminineWords)
{
    EXPECT_EQ(ANSI("Marié") + AjouteFeminin(true), ANSI("Mariée"));
    EXPECT_EQ(AjouteFeminin(false), AnsiString());
    EXPECT_EQ(RetChnMF(true, "Veuf", "Veuve"), AnsiString("Veuf"));
    EXPECT_EQ(RetChnMF(false, "Veuf", "Veuve"), AnsiString("Veuve"));
}

TEST(PersonTexts, ThousandsSeparators)
{
    struct SCas {
        int nombre;
        char separateur;
        const char* attendu;
    };
    const SCas cas[] = {
        {1234567, ' ', "1 234 567"}, {999, ' ', "999"},        {1000, ' ', "1 000"},   {0, ' ', "0"},
        {12345, '.', "12.345"},      {-1234, ' ', "-1 234"},   {-123, ' ', "-123"},
        {INT_MIN, ' ', "-2 147 483 648"},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(SeparateurMillier(c.nombre, c.separateur), AnsiString(c.attendu)) << c.nombre;
}

TEST(PersonTexts, DescendantNumberings)
{
    struct SCas {
        const char* texte;
        bool entier;
        const char* attendu;  // null: nothing converted
    };
    const SCas cas[] = {
        {"12-ABC", false, "12-1.2.3"}, {"12-1.2.3", false, "12-ABC"}, {"ABC", true, "1.2.3"},
        {"ABC", false, nullptr},       {"5-a.b", false, "5-1.2"},     {"1.10", true, "AA"},
        {"Z", true, "26"},             {"12-", false, "12-"},         {"A-B-C", false, "A-2.3"},
    };
    for (const SCas& c : cas) {
        char tampon[200];
        std::strcpy(tampon, c.texte);
        char* resultat = ConversionPelissierAboville(tampon, sizeof tampon, c.entier);
        if (c.attendu) {
            EXPECT_EQ(resultat, tampon) << c.texte;
            EXPECT_STREQ(tampon, c.attendu) << c.texte;
        } else {
            EXPECT_EQ(resultat, nullptr) << c.texte;
            EXPECT_STREQ(tampon, c.texte) << c.texte;
        }
    }
    // A result that outgrows the buffer leaves it as it was.
    char court[8] = "ZZZZ";
    EXPECT_EQ(ConversionPelissierAboville(court, sizeof court, true), nullptr);
    EXPECT_STREQ(court, "ZZZZ");
}

TEST(PersonTexts, ReverseSortKeysAndCharacterTests)
{
    EXPECT_EQ(ChaineOrdreInverse("AZ09"), AnsiString("ZA90"));
    EXPECT_EQ(ChaineOrdreInverse("Ab 1"), AnsiString("Z~~8"));
    EXPECT_EQ(ChaineOrdreInverse(ANSI("É")), AnsiString("~"));
    EXPECT_LT(ChaineOrdreInverse("MARTIN"), ChaineOrdreInverse("DUPONT"));

    EXPECT_FALSE(ExisteControl("ab\t", 2));
    EXPECT_TRUE(ExisteControl("ab\t", 3));
    EXPECT_TRUE(ExisteControl("ab\x7F", -1));
    EXPECT_FALSE(ExisteControl("ab\t", 0));
    EXPECT_FALSE(ExisteControl(ANSI("été").c_str(), -1));
    EXPECT_FALSE(ExisteControl("ab", 50));
    EXPECT_FALSE(ExisteControl(nullptr, 5));

    EXPECT_TRUE(UniquementChiffre("12/05", '/'));
    EXPECT_FALSE(UniquementChiffre("12/05", '\0'));
    EXPECT_TRUE(UniquementChiffre("", '\0'));
    EXPECT_FALSE(UniquementChiffre("12a", '/'));
}
