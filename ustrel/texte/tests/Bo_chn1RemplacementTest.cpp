// Character and text replacement, insertion, comparison keys and fixed buffers.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct TRenommage {
    bool match;
    std::string text;
};

TRenommage Renomme(const char* text, const char* pattern, const char* templ, std::size_t capacity = 100)
{
    char tampon[2000] = {};
    std::strcpy(tampon, text);
    const bool match = SearchReplace(tampon, capacity, pattern, templ, false);
    return {match, tampon};
}

}  // namespace

TEST(Replacement, CharactersReplacedRemovedAndBlanked)
{
    char t[20] = "a;;b;";
    EXPECT_STREQ(EnleveCar(t, ';'), "ab");
    char16_t t16[] = u"a;;b;";
    EXPECT_EQ(UnicodeString(EnleveCar(t16, u';')), UnicodeString(u"ab"));
    EXPECT_EQ(EnleveCar(AnsiString("a;;b;"), ';'), AnsiString("ab"));
    EXPECT_EQ(EnleveCar(UnicodeString(u"a;;b;"), u';'), UnicodeString(u"ab"));

    char s[20] = "a,b;c";
    EXPECT_STREQ(EnleveCars(s, ",;"), "a b c");
    EXPECT_EQ(EnleveCars(UnicodeString(u"é,ł;c"), ",;"), UnicodeString(u"é ł c"));

    char eleve[20];
    std::strcpy(eleve, ANSI("élève").c_str());
    EXPECT_STREQ(RemplaceCar(eleve, ANSI("éè").c_str(), "ee"), "eleve");
    char16_t eleve16[] = u"élève";
    EXPECT_EQ(UnicodeString(RemplaceCar(eleve16, u"éè", u"ee")), UnicodeString(u"eleve"));
    char court[20] = "abc";
    EXPECT_STREQ(RemplaceCar(court, "abc", "x"), "xbc");  // no replacement for b and c
    char simple[20] = "a-b-c";
    EXPECT_STREQ(RemplaceCar(simple, '-', '/'), "a/b/c");
    EXPECT_EQ(RemplaceCar(AnsiString("a-b"), '-', '+'), AnsiString("a+b"));
    EXPECT_EQ(RemplaceCar(UnicodeString(u"ł-b"), '-', '+'), UnicodeString(u"ł+b"));
}

TEST(Replacement, TextsReplacedLeftToRightWithoutOverlap)
{
    EXPECT_EQ(RemplaceString(u"aaa", u"aa", u"b"), UnicodeString(u"ba"));
    EXPECT_EQ(RemplaceString(u"aaa", u"a", u"aa"), UnicodeString(u"aaaaaa"));
    EXPECT_EQ(RemplaceString(u"abc", u"", u"x"), UnicodeString(u"abc"));
    EXPECT_EQ(RemplaceString(u"Ab", u"a", u"x"), UnicodeString(u"Ab"));

    AnsiString dir = "aaa";
    RemplaceStringDir(dir, "a", "aa");
    EXPECT_EQ(dir, AnsiString("aaaaaa"));
    RemplaceStringDir(dir, "", "x");
    EXPECT_EQ(dir, AnsiString("aaaaaa"));

    UnicodeString once = u"a-b-c";
    EXPECT_EQ(RemplaceStringDirOnce(once, u"-", u"+"), UnicodeString(u"a+b-c"));
    EXPECT_EQ(once, UnicodeString(u"a+b-c"));
    UnicodeString polonais = u"Łódź–Gdańsk–Kraków";  // en dashes and letters outside cp1252
    EXPECT_EQ(RemplaceStringDirOnce(polonais, u"–", u" / "), UnicodeString(u"Łódź / Gdańsk–Kraków"));

    char z[20] = "a-b-c";
    EXPECT_TRUE(RemplaceChn(z, sizeof z, "-", "--"));
    EXPECT_STREQ(z, "a--b--c");
    char plein[7] = "a-b-c";
    EXPECT_FALSE(RemplaceChn(plein, sizeof plein, "-", "--"));
    EXPECT_STREQ(plein, "a-b-c");
    char16_t z16[20] = u"aXbX";
    EXPECT_TRUE(RemplaceChn(z16, 20, u"X", u""));
    EXPECT_EQ(UnicodeString(z16), UnicodeString(u"ab"));
}

TEST(Replacement, RenameByWildcardPatterns)
{
    const struct { const char* pattern; const char* templ; const char* text; bool match; const char* result; } cases[] = {
        {"Saint*", "St*", "Saint-Jean", true, "St-Jean"},
        {"Saint*", "St*", "Saint-Denis", true, "St-Denis"},
        {"Saint*", "St*", "Sainte-Anne", true, "Ste-Anne"},
        {"Saint*", "St*", "Le Saint", false, "Le Saint"},
        {"*-*", "*/*", "Jean-Paul", true, "Jean/Paul"},
        {"abc", "x", "abc", true, "x"},
        {"abc", "x", "abcd", false, "abcd"},
        {"*ville", "*", "Belleville", true, "Belle"},
        {"*ville", "*", "Villers", false, "Villers"},
        {"*ab", "*", "abab", false, "abab"},
        {"*, *", "* *", "Dupont, Jean", true, "Dupont Jean"},
    };
    for (const auto& c : cases) {
        const TRenommage r = Renomme(c.text, c.pattern, c.templ);
        EXPECT_EQ(r.match, c.match) << c.pattern << " " << c.text;
        EXPECT_EQ(r.text, c.result) << c.pattern << " " << c.text;
    }
    char test[20] = "Saint-Jean";
    EXPECT_TRUE(SearchReplace(test, sizeof test, "Saint*", "St*", true));
    EXPECT_STREQ(test, "Saint-Jean");
    char16_t seize[20] = u"Łódź-Est";
    EXPECT_TRUE(SearchReplace(seize, 20, u"*-Est", u"* Est", false));
    EXPECT_EQ(UnicodeString(seize), UnicodeString(u"Łódź Est"));
}

TEST(Replacement, RenamingRefusesResultsBeyondItsAreaOrTheBuffer)
{
    // 'St' and 997 characters fill the 999 of the area; one more is refused, text unchanged.
    EXPECT_TRUE(Renomme(("Saint" + std::string(997, 'a')).c_str(), "Saint*", "St*", 2000).match);
    const std::string trop = "Saint" + std::string(998, 'a');
    const TRenommage refus = Renomme(trop.c_str(), "Saint*", "St*", 2000);
    EXPECT_FALSE(refus.match);
    EXPECT_EQ(refus.text, trop);
    EXPECT_FALSE(Renomme(std::string(600, 'b').c_str(), std::string(600, 'b').append("*").c_str(), "*", 2000).match);
    const TRenommage petit = Renomme("Saint-Jean", "Saint*", "Saint-Martin de *", 12);
    EXPECT_FALSE(petit.match);
    EXPECT_EQ(petit.text, "Saint-Jean");
}

TEST(Replacement, InsertionsStayInsideTheBuffer)
{
    char t[10] = "ab";
    EXPECT_STREQ(InsereCar(t, sizeof t, 99, 'c'), "abc");
    EXPECT_STREQ(InsereCar(t, sizeof t, 0, 'x'), "xabc");
    EXPECT_STREQ(InsereChn(t, sizeof t, 1, "--"), "x--abc");
    EXPECT_STREQ(InsereChn(t, sizeof t, 1, "1234"), "x--abc");  // would need 11 characters
    char16_t u[10] = u"ab";
    EXPECT_EQ(UnicodeString(InsereChn(u, 10, 1, u"é")), UnicodeString(u"aéb"));
}

TEST(Replacement, KeysFiltersAndSmallConversions)
{
    AnsiString cle = ANSI(" Île-de-Ré ");
    NettoieCar(cle);
    EXPECT_EQ(cle, AnsiString("ILEDERE"));
    UnicodeString cleU = u"Saint-Jean de l'Île_d'Yeu";
    NettoieCar(cleU);
    EXPECT_EQ(cleU, UnicodeString(u"SAINTJEANDELILEDYEU"));

    EXPECT_EQ(FiltreAlpha("00a-b.c", '0', "-"), AnsiString("a-bc"));
    EXPECT_EQ(FiltreAlpha("00a-b.c", '0', nullptr), AnsiString("abc"));
    EXPECT_EQ(FiltreAlpha(nullptr, '0', nullptr), AnsiString(""));

    AnsiString dossier = "C:\\dir";
    AjouteCharSiNecessaire(dossier, '\\');
    EXPECT_EQ(dossier, AnsiString("C:\\dir\\"));
    AjouteCharSiNecessaire(dossier, '\\');
    EXPECT_EQ(dossier, AnsiString("C:\\dir\\"));
    UnicodeString vide;
    AjouteCharSiNecessaire(vide, u'/');
    EXPECT_EQ(vide, UnicodeString());

    char c[2];
    Car2Chn(c, ' ');
    EXPECT_STREQ(c, "");
    Car2Chn(c, 'x');
    EXPECT_STREQ(c, "x");

    char dest[5];
    EXPECT_STREQ(CopyStr("abcdef", 2, 3, dest, sizeof dest), "bcd");
    EXPECT_STREQ(CopyStr("abcdef", 2, 0, dest, sizeof dest), "");
    EXPECT_STREQ(CopyStr("abc", 2, 10, dest, sizeof dest), "bc");
    EXPECT_STREQ(CopyStr("abcdefgh", 1, 8, dest, sizeof dest), "abcd");
    char nombre[12];
    EXPECT_STREQ(LtoA(-2147483647 - 1, nombre, sizeof nombre), "-2147483648");

    const auto large = ConvertCharToWChar(ANSI("Noël").c_str());
    EXPECT_EQ(UnicodeString(large.get()), UnicodeString(u"Noël"));
    EXPECT_TRUE(ConvertCharToWChar(nullptr) == nullptr);
}

TEST(Replacement, FixedFieldsCarryNoLeftovers)
{
    char champ[10];
    std::memcpy(champ, "ab\0xxxxxxx", 10);
    MenageDsChnVide(champ, 10);
    EXPECT_EQ(std::string(champ, 10), std::string("ab\0\0\0\0\0\0\0\0", 10));
    char plein[4] = {'a', 'b', 'c', 'd'};
    MenageDsChnVide(plein, 4);
    EXPECT_EQ(std::string(plein, 4), std::string(4, '\0'));
    char16_t seize[4] = {u'a', 0, u'x', u'y'};
    MenageDsChnVide(seize, 4);
    EXPECT_EQ(seize[2], 0);
    EXPECT_EQ(seize[3], 0);

    unsigned char longueur = 12;
    char tampon[8];
    std::memset(tampon, 'x', sizeof tampon);
    MenageDsChn(longueur, tampon, 8);
    EXPECT_EQ(longueur, 8);
    longueur = 3;
    MenageDsChn(longueur, tampon, 8);
    EXPECT_EQ(std::string(tampon, 8), std::string("xxx\0\0\0\0\0", 8));
}
