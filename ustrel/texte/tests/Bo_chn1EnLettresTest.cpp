// French numbers and ordinals in words, Roman numerals, letter reference marks.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(NumbersInWords, FrenchCardinals)
{
    struct SCas {
        uint32_t nombre;
        const char* mots;
    };
    const SCas cas[] = {
        {0, "zero"},
        {1, "un"},
        {10, "dix"},
        {16, "seize"},
        {17, "dix-sept"},
        {21, "vingt et un"},
        {22, "vingt-deux"},
        {30, "trente"},
        {61, "soixante et un"},
        {70, "soixante dix"},
        {71, "soixante et onze"},
        {77, "soixante-dix-sept"},
        {80, "quatre-vingts"},
        {81, "quatre-vingt-un"},
        {90, "quatre-vingt dix"},
        {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"},
        {100, "cent"},
        {101, "cent un"},
        {180, "cent quatre-vingts"},
        {200, "deux cents"},
        {201, "deux cent un"},
        {1000, "un mille"},
        {1001, "un mille un"},
        {1080, "un mille quatre-vingts"},
        {1100, "un mille cent"},
        {1980, "un mille neuf cent quatre-vingts"},
        {10000, "dix mille"},
        {21000, "vingt et un mille"},
        {80000, "quatre-vingt mille"},
        {200000, "deux cents mille"},
        {1000000, "un million"},
        {2000000, "deux millions"},
        {1000000000, "un milliard"},
        {4294967295u, "quatre milliards deux cent quatre-vingt-quatorze millions neuf cent soixante-sept mille "
                      "deux cent quatre-vingt-quinze"},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(ChiffreEnLettre(c.nombre), AnsiString(c.mots)) << c.nombre;
}

TEST(NumbersInWords, Ordinals)
{
    struct SCasNum {
        int rang;
        bool feminin;
        const char* texte;  // UTF-8
    };
    const SCasNum figures[] = {{1, true, "1ère"}, {1, false, "1er"}, {2, false, "2ème"},
                               {11, false, "11er"}, {31, true, "31ère"}, {-1, false, "-1ème"}};
    for (const SCasNum& c : figures)
        EXPECT_EQ(RangNum(c.rang, c.feminin), ANSI(c.texte)) << c.rang;

    struct SCasMots {
        int rang;
        bool capitale, feminin, pluriel;
        const char* texte;
    };
    const SCasMots mots[] = {
        {1, true, true, false, "Première"},     {1, false, false, false, "premier"},
        {1, false, true, true, "premières"},    {2, false, false, true, "deuxièmes"},
        {17, false, false, false, "dix septième"}, {21, false, false, false, "vingt et unième"},
        {30, false, false, true, "trentièmes"}, {31, false, false, false, "31er"},
        {32, true, false, false, "32ème"},
    };
    for (const SCasMots& c : mots)
        EXPECT_EQ(RangChn(c.rang, c.capitale, c.feminin, c.pluriel), ANSI(c.texte)) << c.rang;

    EXPECT_EQ(ChargeChnRang(1, 0), ANSI("1ère"));
    EXPECT_EQ(ChargeChnRang(1, 2), ANSI("première"));
    EXPECT_EQ(ChargeChnRang(5, 1), AnsiString("5"));
    EXPECT_EQ(ChargeChnRang(5, 7), AnsiString());
}

TEST(NumbersInWords, RomanNumerals)
{
    struct SCas {
        const char* decimal;
        const char* romain;
    };
    const SCas cas[] = {{"1", "I"},     {"4", "IV"},      {"9", "IX"},  {"14", "XIV"}, {"40", "XL"},
                        {"105", "CV"},  {"999", "CMXCIX"}, {"0", ""},    {"", ""},      {"1850", "I"},
                        {"3a8", "CCCVIII"}, {"444", "CDXLIV"}};
    for (const SCas& c : cas)
        EXPECT_EQ(NombreRomain(c.decimal), AnsiString(c.romain)) << c.decimal;
}

TEST(NumbersInWords, LetterReferenceMarks)
{
    struct SCas {
        long nombre;
        const char* marque;
    };
    const SCas cas[] = {{0, "A"}, {1, "B"}, {25, "Z"}, {26, "BA"}, {27, "BB"}, {675, "ZZ"}, {676, "BAA"}};
    for (const SCas& c : cas)
        EXPECT_EQ(CalculRenvoiNo(c.nombre), AnsiString(c.marque)) << c.nombre;
    EXPECT_EQ(CalculRenvoiNo(-1), AnsiString());
}
