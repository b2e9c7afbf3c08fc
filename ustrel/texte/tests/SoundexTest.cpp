// Phonetic codes and the comparisons of names by sound, prefix and mask.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(Soundex, CodesKeepTheFirstCharacterAsItStands)
{
    const struct { const char* name; const char* code; } cases[] = {
        {"MOREAU", "M6"},     {"ROUSSEAU", "R2"},   {"SCHMIDT", "S253"}, {"JACQUES", "J222"},
        {"LLOYD", "L3"},      {"MULLER", "M46"},    {"PFISTER", "P123"}, {"DUPONT", "D153"},
        {"DUPOND", "D153"},   {"MARTIN", "M635"},   {"HENRI", "E56"},    {"LEFEBVRE", "L111"},
        {"LEFEVRE", "L116"},  {"DUP*", "D1*"},      {"DUPONT*", "D153"}, {"HH", "H"},
        {"HUGO", "U2"},       {"dupont", "d"},      {"ÉMILE", "É54"},    {"*", "*"},
        {"D*", "D*"},         {"hENRI", "h56"},     {"H", ""},           {"", ""},
    };
    for (const auto& c : cases) {
        const AnsiString name = ANSI(c.name);
        char code[5] = "xxxx";
        const char* resultat = strSoundex(name.c_str(), code);
        EXPECT_EQ(AnsiToUtf8(AnsiString(code)), c.code) << c.name;
        EXPECT_EQ(resultat == nullptr, *c.code == 0) << c.name;
        EXPECT_EQ(ToUtf8(strSoundex(FromUtf8(c.name))), c.code) << c.name;
        char16_t code16[5];
        strSoundex(FromUtf8(c.name).c_str(), code16);
        EXPECT_EQ(ToUtf8(UnicodeString(code16)), c.code) << c.name;
    }
    char code[5] = "xxxx";
    EXPECT_EQ(strSoundex(static_cast<const char*>(nullptr), code), nullptr);
    EXPECT_STREQ(code, "");
}

TEST(Soundex, PartialComparisonsStopAtTheStar)
{
    const struct { const char* a; const char* b; int order; } partiels[] = {
        {"DUP*", "DUPONT", 0}, {"DUPONT", "DUP*", 0}, {"*", "", 0},    {"DUP", "DUPONT", -1},
        {"DUP*", "DUP", 0},    {"DUP*", "DU", 1},     {"*", "XYZ", 0}, {"B", "A", 1},
    };
    for (const auto& c : partiels)
        EXPECT_EQ(strcmpPartiel(c.a, c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(strcmpPartiel(nullptr, ""), 0);

    const struct { const char* a; const char* b; int order; } sons[] = {
        {"DUP*", "DUPOND", 0}, {"MARTIN", "MARTINEZ", 0}, {"DUPONT", "DUPOND", 0}, {"DUPONT", "MARTIN", -1},
        {"DUPOND", "DUP*", 0},
    };
    for (const auto& c : sons)
        EXPECT_EQ(strcmpSoundexPartiel(c.a, c.b), c.order) << c.a << " " << c.b;

    EXPECT_TRUE(strEgaleSoundexPartielChqElt("DUPONT", "JEAN DUPOND"));
    EXPECT_FALSE(strEgaleSoundexPartielChqElt("DUPONT", "JEAN MARTIN"));
    EXPECT_TRUE(strEgaleSoundexPartielChqElt("JEAN", "JEAN "));
    EXPECT_FALSE(strEgaleSoundexPartielChqElt("", "JEAN "));   // the trailing blank adds no word
    EXPECT_TRUE(strEgaleSoundexPartielChqElt("", "JEAN  "));   // two blanks enclose an empty word
}

TEST(Soundex, IgnoringCaseAndAccentsFirst)
{
    // Equal once folded: the tie-break by signed bytes puts É before E.
    EXPECT_EQ(strcmpIgnDiac(ANSI("Élodie").c_str(), "ELODIE"), -1);
    EXPECT_EQ(strcmpIgnDiac("ELODIE", ANSI("Élodie").c_str()), 1);
    EXPECT_EQ(strcmpIgnDiac(ANSI("éa").c_str(), "EB"), -1);
    EXPECT_EQ(strcmpIgnDiac("b", "A"), 1);
    EXPECT_EQ(strcmpIgnDiac(nullptr, ""), 0);
}

TEST(Soundex, WildcardMasks)
{
    const struct { const char* mask; const char* text; bool match; } cases[] = {
        {"D1*", "D153", true},  {"D1*", "D1", true},    {"*53", "D153", true},   {"*53", "P253", true},
        {"*53", "D535", false}, {"D*3", "D153", true},  {"D*3", "D3", true},     {"*535", "D535", true},
        {"*", "", true},        {"A*B*", "AXXB", true}, {"A*B", "AXBXB", true},  {"A*B", "AXBX", false},
        {"AB", "AB", true},     {"AB", "ab", false},    {"A?", "AB", false},     {"", "", true},
        {"", "A", false},       {"AB*BC", "ABC", false}, {"A**C", "AXC", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrCmpMasque(c.mask, c.text), c.match ? 1 : 0) << c.mask << " " << c.text;
        EXPECT_EQ(StrCmpMasque(ToUnicode(c.mask).c_str(), ToUnicode(c.text).c_str()), c.match) << c.mask;
    }
    const std::string longue(300, 'A');
    EXPECT_EQ(StrCmpMasque((longue + "*").c_str(), (longue + "B").c_str()), 0);
    EXPECT_EQ(StrCmpMasque((longue.substr(1) + "*").c_str(), (longue + "B").c_str()), 1);
    EXPECT_TRUE(StrCmpMasque(u"Ł*", u"Łódź"));
}
