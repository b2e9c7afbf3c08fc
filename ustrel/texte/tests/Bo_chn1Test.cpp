// Element lists, blanks and widths, text search and numbers read from texts.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs a zero-terminated-text routine on a 100-character buffer holding `text`.
template <class F>
std::string SurTampon(const char* text, F f)
{
    char tampon[100] = {};
    std::strcpy(tampon, text);
    f(tampon, sizeof tampon);
    return tampon;
}

std::string EltNoZ(int n, const char* text, char separator, int maxLength = 0)
{
    char dest[50];
    std::memset(dest, 'x', sizeof dest);
    return EltNo(n, text, separator, dest, sizeof dest, maxLength);
}

}  // namespace

TEST(ElementLists, CountEmptyElementsButNoneInAnEmptyText)
{
    const struct { const char* text; int count; } cases[] = {
        {"", 0}, {"a", 1}, {";", 2}, {"a;b", 2}, {"a;b;", 3}, {"a;;b", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NombreElts(c.text, ';'), c.count) << c.text;
        EXPECT_EQ(NombreElts(AnsiString(c.text), ';'), c.count) << c.text;
    }
    EXPECT_EQ(NombreElts(static_cast<const char*>(nullptr), ';'), 0);
    EXPECT_EQ(NombreElts("a--b--c", "--"), 3);
    EXPECT_EQ(NombreElts("", "--"), 0);
}

TEST(ElementLists, ReadElementByNumberInEveryForm)
{
    const struct { int n; const char* text; const char* counted; const char* zeroTerminated; } cases[] = {
        {1, "a;b;c", "a", "a"},  {3, "a;b;c", "c", "c"}, {4, "a;b;c", "", ""}, {0, "a;b;c", "", ""},
        {-1, "a;b;c", "c", ""},  {-1, "a;b;", "", ""},   {-2, "a;b;c", "", ""}, {1, ";b", "", ""},
        {2, ";b", "b", "b"},     {2, "a;;c", "", ""},    {1, "", "", ""},       {-1, "abc", "abc", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EltNo(c.n, AnsiString(c.text), ';'), AnsiString(c.counted)) << c.n << " " << c.text;
        EXPECT_EQ(EltNo(c.n, UnicodeString(ToUnicode(c.text)), ';'), ToUnicode(c.counted)) << c.n << " " << c.text;
        EXPECT_EQ(EltNoZ(c.n, c.text, ';'), c.zeroTerminated) << c.n << " " << c.text;
        char16_t dest[20];
        const UnicodeString texte = ToUnicode(c.text);
        EXPECT_EQ(UnicodeString(EltNo(c.n, texte.c_str(), ';', dest, 20, 0)), ToUnicode(c.zeroTerminated));
    }
}

TEST(ElementLists, ZeroTerminatedReadsNeverWritePastTheBuffer)
{
    EXPECT_EQ(EltNoZ(1, "abcd;e", ';', 2), "ab");
    EXPECT_EQ(EltNoZ(1, "abcd;e", ';', 0), "abcd");
    char petit[4];
    std::memset(petit, 'x', sizeof petit);
    EXPECT_STREQ(EltNo(1, "abcdef;g", ';', petit, sizeof petit, 0), "abc");
    char tampon[10];
    EXPECT_STREQ(EltNo(2, "a--b--c", "--", tampon, sizeof tampon, 0), "b");
    EXPECT_STREQ(EltNo(4, "a--b--c", "--", tampon, sizeof tampon, 0), "");
    EXPECT_EQ(EltNo(2, AnsiString("a--b--c"), AnsiString("--")), AnsiString("b"));
    EXPECT_EQ(EltNo(-1, AnsiString("a--b--c"), AnsiString("--")), AnsiString("c"));
    EXPECT_EQ(EltNo(1, AnsiString("a--b"), AnsiString("")), AnsiString("a--b"));
}

TEST(ElementLists, FromElementOnwardSkipsWhatDoesNotFit)
{
    char dest[20];
    EXPECT_STREQ(EltAPartirNo(2, "a;b;c", ';', dest, sizeof dest, 0), "b;c");
    EXPECT_STREQ(EltAPartirNo(2, "a;b;c", ';', dest, sizeof dest, 2), "b;");
    EXPECT_STREQ(EltAPartirNo(2, "a;bcd;e", ';', dest, sizeof dest, 3), "bcd");
    EXPECT_STREQ(EltAPartirNo(2, "a;bcd;e", ';', dest, sizeof dest, 2), ";e");
    char16_t dest16[20];
    EXPECT_EQ(UnicodeString(EltAPartirNo(2, u"a;b;c", u';', dest16, 20, 0)), UnicodeString(u"b;c"));
}

TEST(ElementLists, InsertRemoveAndReplaceElements)
{
    const struct { int n; const char* text; const char* result; } inserts[] = {
        {2, "a;b;c", "a;x;b;c"}, {1, "a", "x;a"}, {5, "a;b", "a;b;x"}, {2, "a;;c", "a;;c;x"}, {1, "", "x"},
    };
    for (const auto& c : inserts)
        EXPECT_EQ(InsereElt(c.n, AnsiString(c.text), "x", ';'), AnsiString(c.result)) << c.n << " " << c.text;

    const struct { int n; const char* text; const char* result; } removals[] = {
        {1, "a;b;c", "b;c"}, {2, "a;b;c", "a;c"}, {3, "a;b;c", "a;b"}, {4, "a;b;c", "a;b;c"},
        {1, "abc", ""},      {0, "a;b", "a;b"},   {1, "", ""},         {2, "a;;c", "a;c"},
    };
    for (const auto& c : removals)
        EXPECT_EQ(SupprimeEltNo(c.n, AnsiString(c.text), ';'), AnsiString(c.result)) << c.n << " " << c.text;

    char dest[40];
    EXPECT_STREQ(RemplEltNo(2, " a ;b; c", "X", ';', dest, sizeof dest), "a ; X ; c");
    char petit[6];
    EXPECT_STREQ(RemplEltNo(2, " a ;b; c", "X", ';', petit, sizeof petit), "a ; X");
}

TEST(ElementLists, FilterDropsEmptyElementsAndRefusesToOverflow)
{
    EXPECT_EQ(SurTampon("a;; b ;;c", [](char* t, std::size_t n) { EXPECT_TRUE(FiltrerChaine(t, n, ";")); }),
              "a ; b ; c");
    EXPECT_EQ(SurTampon(" ; ", [](char* t, std::size_t n) { EXPECT_TRUE(FiltrerChaine(t, n, ";")); }), "");
    char exact[9] = "a;b;c";
    EXPECT_FALSE(FiltrerChaine(exact, sizeof exact, ";"));  // 'a ; b ; c' and its terminator need 10
    EXPECT_STREQ(exact, "a;b;c");
}

TEST(ElementLists, CollapseSeparatorsAndLocateElements)
{
    char dest[20];
    EXPECT_STREQ(ElimineMultiSeparateur(";;a;;;b;", ';', dest, sizeof dest), ";a;b;");
    char surPlace[20] = "a  b   c";
    EXPECT_STREQ(ElimineMultiSeparateur(surPlace, ' ', surPlace, sizeof surPlace), "a b c");
    EXPECT_EQ(ElimineMultiSeparateur(UnicodeString(u"é;;ł"), ';'), UnicodeString(u"é;ł"));

    const struct { int cursor; int element; } cursors[] = {{0, 1}, {2, 1}, {3, 2}, {5, 2}, {6, -1}};
    for (const auto& c : cursors)
        EXPECT_EQ(NoEltWithPosCursor("ab;cd", ';', c.cursor), c.element) << c.cursor;
    EXPECT_EQ(NoEltWithPosCursor("a---b", "--", 5), 3);  // overlapping occurrences all count

    EXPECT_EQ(PosEltNo(1, "ab;cd", ';'), 0);
    EXPECT_EQ(PosEltNo(2, "ab;cd", ';'), 3);
    EXPECT_EQ(PosEltNo(3, "ab;cd", ';'), -1);
    EXPECT_EQ(PosEltNo(2, "ab;", ';'), -1);
    EXPECT_EQ(PosEltNo(1, AnsiString("a;b;c"), ";"), 2);
    EXPECT_EQ(PosEltNo(2, AnsiString("a;b;c"), ";"), 4);
    EXPECT_EQ(PosEltNo(3, AnsiString("a;b;c"), ";"), 0);
}

TEST(ElementLists, SplitIntoVectorsAndParts)
{
    std::vector<AnsiString> v;
    DecomposeChaine(" a ; b ;", v, ';', -1);
    EXPECT_EQ(v, (std::vector<AnsiString>{"a", "b"}));
    v.clear();
    DecomposeChaine("abc;de", v, ';', 1);
    EXPECT_EQ(v, (std::vector<AnsiString>{"a", "d"}));
    v.clear();
    DecomposeChaine("a; ;b", v, ';', -1);
    EXPECT_EQ(v, (std::vector<AnsiString>{"a", "", "b"}));
    DecomposeChaine(";", v, ';', -1);
    DecomposeChaine("", v, ';', -1);
    DecomposeChaine(static_cast<const char*>(nullptr), v, ';', -1);
    EXPECT_EQ(v.size(), 4u);

    UnicodeString premier = u"avant", second = u"avant";
    DecomposeChaine2(UnicodeString(u"Łódź"), premier, second, ';');
    EXPECT_EQ(premier, UnicodeString(u"Łódź"));
    EXPECT_EQ(second, UnicodeString(u"avant"));
    AnsiString a, b;
    DecomposeChaine2("x ; y ; z", a, b, ';');
    EXPECT_EQ(a, AnsiString("x"));
    EXPECT_EQ(b, AnsiString("y"));

    AnsiString first, rest;
    SeparationChaine("nom prenom", " ", first, rest, "");
    EXPECT_EQ(first, AnsiString("nom"));
    EXPECT_EQ(rest, AnsiString("prenom"));
    SeparationChaine("nomprenom", " ", first, rest, "");
    EXPECT_EQ(first, AnsiString(""));
    EXPECT_EQ(rest, AnsiString("nomprenom"));
    SeparationChaine("a b (c d)", " ", first, rest, "(");
    EXPECT_EQ(first, AnsiString("a b (c"));
    EXPECT_EQ(rest, AnsiString("d)"));

    char un[20] = "-", deux[20] = "-";
    TronconneChaine("Jean Pierre Marie", un, sizeof un, deux, sizeof deux, ' ', 12);
    EXPECT_STREQ(un, "Jean Pierre");
    EXPECT_STREQ(deux, "Marie");
    TronconneChaine("court", un, sizeof un, deux, sizeof deux, ' ', 12);
    EXPECT_STREQ(un, "court");
    EXPECT_STREQ(deux, "Marie");
    TronconneChaine("abcdefgh", un, sizeof un, deux, sizeof deux, ' ', 3);  // no separator: cut at the width
    EXPECT_STREQ(un, "abc");
    EXPECT_STREQ(deux, "defgh");
}

TEST(ElementLists, ExtractFirstElementKeepsEveryUnicodeCharacter)
{
    AnsiString a = "a;b;c";
    EXPECT_EQ(ExtractFirstElt(a, ';'), AnsiString("a"));
    EXPECT_EQ(a, AnsiString("b;c"));
    a = "abc";
    EXPECT_EQ(ExtractFirstElt(a, ';'), AnsiString("abc"));
    EXPECT_EQ(a, AnsiString(""));

    UnicodeString u = u"Łukasz - Žofie - Ōta";
    EXPECT_EQ(ExtractFirstElt(u, AnsiString(" - ")), UnicodeString(u"Łukasz"));
    EXPECT_EQ(u, UnicodeString(u"Žofie - Ōta"));
    u = u"Ōta";
    EXPECT_EQ(ExtractFirstElt(u, AnsiString(" - ")), UnicodeString(u"Ōta"));
    EXPECT_EQ(u, UnicodeString(u""));
    u = u" - x";
    EXPECT_EQ(ExtractFirstElt(u, AnsiString(" - ")), UnicodeString(u""));
    EXPECT_EQ(u, UnicodeString(u"x"));
}

TEST(Blanks, TrimCollapseAndFill)
{
    EXPECT_EQ(SurTampon("  a b  ", [](char* t, std::size_t) { EffBlancs(t); }), "a b");
    EXPECT_EQ(SurTampon("   ", [](char* t, std::size_t) { EffBlancs(t); }), "");
    EXPECT_EQ(SurTampon("\ta ", [](char* t, std::size_t) { EffBlancs(t); }), "\ta");
    char16_t seize[] = u"  é  ";
    EXPECT_EQ(UnicodeString(EffBlancs(seize)), UnicodeString(u"é"));
    EXPECT_EQ(EffBlancs(AnsiString("  a b  ")), AnsiString("a b"));
    EXPECT_EQ(EffBlancs(UnicodeString(u"\t a b \n")), UnicodeString(u"a b"));
    EXPECT_EQ(SurTampon("ab  ", [](char* t, std::size_t) { OteBlancFin(t); }), "ab");
    EXPECT_EQ(OteCharFin("a;;", ';'), AnsiString("a"));
    EXPECT_EQ(OteCharFin(";;", ';'), AnsiString(""));
    EXPECT_EQ(SansBlanc(AnsiString(" a b c ")), AnsiString("abc"));
    EXPECT_EQ(SansBlanc(UnicodeString(u" a b c ")), UnicodeString(u"abc"));
    EXPECT_EQ(EffacerMultiBlanc(UnicodeString(u" a   b  c ")), UnicodeString(u" a b c "));
    EXPECT_EQ(SurTampon("a--b---c", [](char* t, std::size_t) { EnleveDouble(t, '-'); }), "a-b-c");

    EXPECT_EQ(CompleteGauche(AnsiString("7"), 3, '0'), AnsiString("007"));
    EXPECT_EQ(CompleteGauche(AnsiString("-7"), 3, '0'), AnsiString("-07"));
    EXPECT_EQ(CompleteGauche(AnsiString("1234"), 3, '0'), AnsiString("1234"));
    EXPECT_EQ(SurTampon("-7", [](char* t, std::size_t n) { CompleteGauche(t, n, 3, '0'); }), "0-7");
    EXPECT_EQ(SurTampon("ab", [](char* t, std::size_t n) { Complete(t, n, 4, '.'); }), "ab..");
    EXPECT_EQ(CompleteDroite("ab", 4, '.'), AnsiString("ab.."));
    EXPECT_EQ(CompleteDroite("abcde", 4, '.'), AnsiString("abcde"));
    EXPECT_EQ(SurTampon("5", [](char* t, std::size_t n) {
                  EXPECT_EQ(stpCompleteGauche(t, n, 3), t + 3);
              }), "  5");
}

TEST(Blanks, FillsStayInsideTheBuffer)
{
    char tampon[6] = "ab";
    Complete(tampon, sizeof tampon, 10, '.');
    EXPECT_STREQ(tampon, "ab");
    Complete(tampon, sizeof tampon, 5, '.');
    EXPECT_STREQ(tampon, "ab...");
    char gauche[6] = "ab";
    CompleteGauche(gauche, sizeof gauche, 10, '0');
    EXPECT_STREQ(gauche, "ab");
    CompleteGauche(gauche, sizeof gauche, 5, '0');
    EXPECT_STREQ(gauche, "000ab");
}

TEST(Blanks, RepeatCutAndAbbreviate)
{
    EXPECT_EQ(StrEsp(3), AnsiString("   "));
    EXPECT_EQ(StrEsp(-1), AnsiString(""));
    EXPECT_EQ(StrTab(2), AnsiString("\t\t"));
    EXPECT_EQ(RepeteChn("ab", 3), AnsiString("ababab"));
    EXPECT_EQ(RepeteChn("ab", 0), AnsiString(""));
    EXPECT_EQ(Espace(static_cast<const char*>(nullptr)), AnsiString(""));
    EXPECT_EQ(Espace(""), AnsiString(""));
    EXPECT_EQ(Espace("x"), AnsiString(" "));
    EXPECT_EQ(Espace(AnsiString("x")), AnsiString(" "));
    EXPECT_EQ(GetTextMaxLenght("abcdef", 4, "..."), AnsiString("abcd..."));
    EXPECT_EQ(GetTextMaxLenght("abcd", 4, "..."), AnsiString("abcd"));
    EXPECT_EQ(GetTextMaxLenght("abcd", 0, "..."), AnsiString("..."));

    const struct { const char* text; int length; const char* result; } abreges[] = {
        {"Naissance", 3, "N."},      {"Aeiou", 3, "A."},          {"Sa-Jo", 3, "Sa-"},
        {"Saint Denis", 5, "Saint"}, {"Montmorency", 5, "Montm."}, {"Montmorency", 6, "Montm."},
        {"Lyon", 10, "Lyon"},
    };
    for (const auto& c : abreges)
        EXPECT_EQ(AbregeChn(c.text, c.length), AnsiString(c.result)) << c.text << " " << c.length;
    EXPECT_EQ(AbregeChn(ANSI("Baptême"), 3), AnsiString("Bap."));
    // The UTF-16 form keeps what 8-bit text cannot hold.
    for (const auto& c : abreges)
        EXPECT_EQ(AbregeChn(ToUnicode(AnsiString(c.text)), c.length), ToUnicode(AnsiString(c.result))) << c.text;
    EXPECT_EQ(AbregeChn(UnicodeString(u"\u0141\u00f3d\u017a Ko\u015bciuszki"), 4), UnicodeString(u"\u0141\u00f3d\u017a"));
    EXPECT_EQ(AbregeChn(UnicodeString(u"\u017bywiec"), 3), UnicodeString(u"\u017byw."));
    EXPECT_EQ(AbregeChn(UnicodeString(u"\u015awi\u0119tochlowice"), 5), UnicodeString(u"\u015awi\u0119t."));
}

TEST(TextSearch, FindFromAPositionAndFirstOfASet)
{
    EXPECT_EQ(FindInAnsiString("abcabc", "bc", 0), 2);
    EXPECT_EQ(FindInAnsiString("abcabc", "bc", 2), 5);
    EXPECT_EQ(FindInAnsiString("abcabc", "bc", 5), 0);
    EXPECT_EQ(FindInAnsiString("abcabc", "bc", 50), 0);
    EXPECT_EQ(FindInAnsiString2("abcabc", "bc", 0), 1);
    EXPECT_EQ(FindInAnsiString2("abcabc", "bc", 2), 4);
    EXPECT_EQ(FindInAnsiString2("abcabc", "bc", 5), -1);
    EXPECT_EQ(FindFirstOfInAnsiString("a b,c", " ,", 0), 2);
    EXPECT_EQ(FindFirstOfInAnsiString("a b,c", " ,", 3), 4);
    EXPECT_EQ(FindFirstOfInAnsiString("a b,c", " ,", 5), 0);
}

TEST(NumbersInTexts, ReadTheFirstIntegerOrZero)
{
    const struct { const char* text; int start; int value; } cases[] = {
        {"  42 ans", 1, 42}, {"an 1850", 1, 0},     {"1850", 3, 50},       {"1850", 0, 1850},
        {"1850", 9, 0},      {"2147483647", 1, 2147483647}, {"2147483648", 1, 0}, {"-", 1, 0},
        {"1234567890123456789012345", 1, 0},       {"(12)", 1, 12},       {"5?", 1, 5},
        {"+5", 1, 5},        {"18..", 1, 0},       {"12.5", 1, 0},        {"-5", 1, -5},
        {"1850-1860", 1, -1860}, {"12abc", 1, 0},  {"", 1, 0},            {"12 mai 1850", 4, 0},
        {"12 mai 1850", 8, 1850},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToIntInString(c.text, c.start), c.value) << c.text << " from " << c.start;
}

TEST(NumbersInTexts, DigitTests)
{
    EXPECT_FALSE(IsNumeric(""));
    EXPECT_TRUE(IsNumeric("0123"));
    EXPECT_FALSE(IsNumeric("12 "));
    EXPECT_EQ(RetireNonNumerique(UnicodeString(u"n° 12-b3")), UnicodeString(u"123"));
    EXPECT_TRUE(IsCharNum('7'));
    EXPECT_FALSE(IsCharNum('a'));
    EXPECT_FALSE(IsChnNum(""));
    EXPECT_TRUE(IsChnNum("42"));
    EXPECT_FALSE(IsChnNum("4-2"));
}

TEST(NullSafeCTexts, CompareCopyAndJoin)
{
    EXPECT_EQ(strcmpFL("\xE9", "z"), -1);  // é is a negative signed byte
    EXPECT_EQ(strcmpFL("abc", "ab"), 1);
    EXPECT_EQ(strcmpFL("ab", "ab"), 0);
    EXPECT_EQ(strcmpNULL(nullptr, ""), 0);
    EXPECT_EQ(strcmpNULL("", nullptr), 0);
    EXPECT_EQ(strcmpNULL(nullptr, nullptr), 0);
    EXPECT_EQ(strcmpNULL(nullptr, "a"), -1);
    EXPECT_EQ(strcmpNULL("a", nullptr), 1);
    EXPECT_EQ(strcmpNULL("a", "b"), -1);
    EXPECT_EQ(strcmpNULL("\xE9", "e"), -1);

    const char jeanPaul[] = "Jean Paul";
    EXPECT_EQ(strcmpT1("Jean", jeanPaul), 0);
    EXPECT_STREQ(jeanPaul, "Jean Paul");
    EXPECT_EQ(strcmpT1("Jean", "Jeanne"), -1);

    EXPECT_EQ(strlenNULL(nullptr), 0);
    EXPECT_EQ(strlenNULL("abc"), 3);
    EXPECT_EQ(strchrNULL(nullptr, 'a'), nullptr);
    EXPECT_STREQ(strchrNULL("abc", 'b'), "bc");
    char dest[20] = "xy";
    EXPECT_EQ(stpcpyNULL(dest, nullptr), dest);
    EXPECT_STREQ(dest, "xy");
    char* fin = stpcpyNULL(dest, "abc");
    EXPECT_EQ(fin, dest + 3);
    EXPECT_STREQ(strcatNULL(dest, nullptr), "abc");
    EXPECT_STREQ(strncatNULL(dest, nullptr, 2), "abc");
    EXPECT_STREQ(strncatNULL(dest, "defg", 2), "abcde");
    EXPECT_STREQ(strcatNULL(dest, "f"), "abcdef");
    EXPECT_STREQ(strcpyNULL(dest, dest + 2), "cdef");
    EXPECT_STREQ(strcpyNULL(dest, nullptr), "cdef");
}

TEST(TextSearch, CutBetweenMarkers)
{
    EXPECT_EQ(ChercheChaineEntre('(', ')', AnsiString("Paris (Seine )")), AnsiString("Seine"));
    EXPECT_EQ(ChercheChaineEntre('(', ')', AnsiString("Paris (Seine")), AnsiString(""));
    EXPECT_EQ(ChercheChaineEntre('(', ')', AnsiString("Paris")), AnsiString(""));
    char liste[20] = "a;b (c);d";
    EXPECT_EQ(ChercheChaineEntre('(', ')', liste, ';'), 2);
    EXPECT_STREQ(liste, "a;b c ;d");
    char sans[20] = "a;b;c";
    EXPECT_EQ(ChercheChaineEntre('(', ')', sans, ';'), 0);
    EXPECT_STREQ(sans, "a;b;c");

    AnsiString texte = "x{abc]y", extrait;
    EXPECT_TRUE(ExtraitInfo(texte, extrait, true, "{", "]", true));
    EXPECT_EQ(extrait, AnsiString("abc"));
    EXPECT_EQ(texte, AnsiString("xy"));
    texte = "x{abc]y";
    EXPECT_TRUE(ExtraitInfo(texte, extrait, false, "{", "]", false));
    EXPECT_EQ(extrait, AnsiString("{abc]"));
    EXPECT_EQ(texte, AnsiString("x{abc]y"));
    AnsiString page = "<html><head><title>t</title><body>";
    extrait = "avant";
    EXPECT_FALSE(ExtraitInfo(page, extrait, true, "<head>", "</head>", true));
    EXPECT_EQ(page, AnsiString("<html><head><title>t</title><body>"));
    EXPECT_EQ(extrait, AnsiString("avant"));
}

TEST(TextSearch, FindAWordInLines)
{
    TStringList lignes;
    lignes.Add(u"un deux");
    lignes.Add(u"trois quatre");
    EXPECT_EQ(FindInStringList(&lignes, u"quatre"), 1002);
    EXPECT_EQ(FindInStringList(&lignes, u"un"), 1);
    EXPECT_EQ(FindInStringList(&lignes, u"cinq"), 0);
    EXPECT_EQ(FindInStringList(&lignes, u"tro"), 0);
}
