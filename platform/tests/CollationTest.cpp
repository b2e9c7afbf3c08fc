#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <vector>

namespace {

int Sign(int c) { return (c > 0) - (c < 0); }

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Every form of the comparison must give the same order on the same text.
void ExpectSameOrderEverywhere(const QString& a, const QString& b)
{
    const std::string ua = a.toUtf8().toStdString();
    const std::string ub = b.toUtf8().toStdString();
    for (bool caseSensitive : {false, true}) {
        const int c = Sign(LocaleCompare(a, b, caseSensitive));
        EXPECT_EQ(Sign(LocaleCompare(b, a, caseSensitive)), -c) << a.toStdString() << " / " << b.toStdString();
        EXPECT_EQ(Sign(LocaleCompareUtf8(ua, ub, caseSensitive)), c) << ua << " / " << ub;
    }
    if (IsAnsiRepresentable(a) && IsAnsiRepresentable(b)) {
        EXPECT_EQ(Sign(AnsiCompareText(ToAnsi(a), ToAnsi(b))), Sign(LocaleCompare(a, b, false))) << ua << " / " << ub;
        EXPECT_EQ(Sign(AnsiCompareStr(ToAnsi(a), ToAnsi(b))), Sign(LocaleCompare(a, b, true))) << ua << " / " << ub;
    }
}

}  // namespace

TEST(LocaleCompare, SortsFrenchNamesInDictionaryOrder)
{
    // Strictly increasing with and without case.
    const char* const names[] = {
        "(inconnu)", "1789", "2e branche", "Barbier", "boucher", "Bouchet", "Brun",
        "cote", "coté", "côte", "côté",
        "Eloi", "Émile", "Emma",
        "Le Goff", "Lefèvre", "Le-Goff", "LeGoff", "Łódź", "Lyon",
        "Muller", "Müller", "Mullet",
        "oeuvre", "œuvre", "oeuvres", "Olivier",
        "Strass", "Straß", "Strasser", "Zola", "Þórsson",
    };
    for (bool caseSensitive : {false, true}) {
        for (size_t i = 0; i < std::size(names); ++i)
            for (size_t j = i + 1; j < std::size(names); ++j)
                EXPECT_LT(LocaleCompare(U(names[i]), U(names[j]), caseSensitive), 0)
                    << names[i] << " < " << names[j] << (caseSensitive ? " (case)" : "");
    }
    for (size_t i = 0; i + 1 < std::size(names); ++i) ExpectSameOrderEverywhere(U(names[i]), U(names[i + 1]));
}

TEST(LocaleCompare, CaseCountsOnlyWhenAsked)
{
    struct { const char* a; const char* b; } same[] = {
        {"Dupont", "DUPONT"}, {"élodie", "ÉLODIE"}, {"œuvre", "ŒUVRE"}, {"straße", "STRAẞE"},
        {"e\xcc\x81lodie", "Élodie"},  // decomposed é
        {"\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"},  // Deseret capital and small: one pair each
    };
    for (const auto& p : same) {
        EXPECT_EQ(LocaleCompare(U(p.a), U(p.b), false), 0) << p.a << " / " << p.b;
        EXPECT_NE(LocaleCompare(U(p.a), U(p.b), true), 0) << p.a << " / " << p.b;
        EXPECT_TRUE(AnsiSameText(UnicodeString(U(p.a)), UnicodeString(U(p.b))));
        ExpectSameOrderEverywhere(U(p.a), U(p.b));
    }
    // Small before capital, letter by letter.
    EXPECT_LT(LocaleCompare(u"dupont", u"Dupont", true), 0);
    EXPECT_LT(LocaleCompare(u"Dupont", u"DUPONT", true), 0);
    // Case comes after the accents: 'Cote' < 'coté' whatever the capital.
    EXPECT_LT(LocaleCompare(u"Cote", U("coté"), true), 0);
    // Only identical texts are equal with case, even canonically equivalent ones differ.
    EXPECT_NE(LocaleCompare(U("e\xcc\x81"), U("é"), true), 0);
    EXPECT_EQ(LocaleCompare(U("é"), U("é"), true), 0);
    EXPECT_EQ(LocaleCompare(u"", u"", true), 0);
}

TEST(LocaleCompare, HyphensAndApostrophesOnlyBreakTies)
{
    // Next to each other, but never equal.
    const char* const group[] = {"Le-Goff", "LeGoff", "Le'Goff", "Le’Goff", "Le\xc2\xadGoff"};
    for (const char* a : group)
        for (const char* b : group) {
            if (a == b) continue;
            EXPECT_NE(LocaleCompare(U(a), U(b), false), 0) << a << " / " << b;
            for (const char* outside : {"Le Goff", "Lefèvre", "Legoffe", "Lego"}) {
                const int ca = Sign(LocaleCompare(U(a), U(outside), false));
                EXPECT_EQ(ca, Sign(LocaleCompare(U(b), U(outside), false))) << a << " / " << b << " / " << outside;
            }
        }
    EXPECT_LT(LocaleCompare(u"d'Artagnan", u"Dassier", false), 0);
    EXPECT_GT(LocaleCompare(u"d'Artagnan", u"Dargent", false), 0);
}

TEST(LocaleCompare, CharactersOutsideLatinTablesAreDecomposed)
{
    // The 'ﬁ' ligature reads as f and i, an accent of its own sets it apart.
    EXPECT_GT(LocaleCompare(U("ﬁn"), u"fin", false), 0);
    EXPECT_LT(LocaleCompare(U("ﬁn"), u"fine", false), 0);
    // Greek after every Latin letter, with its own accents and case.
    EXPECT_GT(LocaleCompare(U("Αθήνα"), U("Þórsson"), false), 0);
    EXPECT_EQ(LocaleCompare(U("ἈΘΉΝΑ"), U("ἀθήνα"), false), 0);
    EXPECT_LT(LocaleCompare(U("Αθηνα"), U("Αθήνα"), false), 0);
    // A character beyond 16 bits, and a surrogate alone, are compared without harm.
    EXPECT_LT(LocaleCompare(u"a", U("a\xf0\x9d\x90\x80"), false), 0);
    EXPECT_NE(LocaleCompare(QStringView(u"\xD800"), QStringView(u"\xDC00"), true), 0);
    // Superscripts are their digits, told apart at the accent level.
    EXPECT_LT(LocaleCompare(u"1", U("¹"), false), 0);
    EXPECT_LT(LocaleCompare(U("¹"), u"2", false), 0);
}

TEST(LocaleCompare, MalformedUtf8ReadsAsReplacementCharacter)
{
    EXPECT_EQ(LocaleCompareUtf8("a\xff", "a\xef\xbf\xbd", false), 0);
    EXPECT_EQ(LocaleCompareUtf8("a\xc3", "a\xef\xbf\xbd", false), 0);           // cut sequence
    EXPECT_EQ(LocaleCompareUtf8("\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd", false), 0);  // overlong
    EXPECT_GT(LocaleCompareUtf8("Emma", "\xc3\x89mile", false), 0);
}

// A total order on every short text over an alphabet that meets each level: the sort agrees with
// every pairwise comparison, which a comparator that is not transitive or not antisymmetric fails.
TEST(LocaleCompare, IsATotalOrderOnShortTexts)
{
    const QString alphabet = U("aAáÁ-' 1æ");
    std::vector<QString> texts{QString()};
    for (int length = 1; length <= 3; ++length) {
        std::vector<QString> longer;
        for (const QString& t : texts)
            if (t.size() == length - 1)
                for (QChar c : alphabet) longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (bool caseSensitive : {false, true}) {
        std::vector<QString> sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(), [caseSensitive](const QString& a, const QString& b) {
            return LocaleCompare(a, b, caseSensitive) < 0;
        });
        int failures = 0;
        for (size_t i = 0; i < sorted.size() && failures < 5; ++i)
            for (size_t j = i; j < sorted.size() && failures < 5; ++j) {
                const int c = LocaleCompare(sorted[i], sorted[j], caseSensitive);
                const int back = LocaleCompare(sorted[j], sorted[i], caseSensitive);
                if (c > 0 || Sign(back) != -Sign(c) || (caseSensitive && i != j && c == 0)) {
                    ++failures;
                    ADD_FAILURE() << sorted[i].toStdString() << " / " << sorted[j].toStdString();
                }
            }
    }
}

TEST(LocaleCompare, CompareStringWUsesTheWindowsResults)
{
    EXPECT_EQ(CompareStringW(u"Brun", u"boucher", true), kCompareGreaterThan);
    EXPECT_EQ(CompareStringW(u"Dupont", u"DUPONT", true), kCompareEqual);
    EXPECT_EQ(CompareStringW(u"Dupont", u"DUPONT", false), kCompareLessThan);
    EXPECT_EQ(WideCompareText(UnicodeString(u"Dupont"), UnicodeString(u"DUPONT")), 0);
    EXPECT_LT(WideCompareStr(UnicodeString(u"Dupont"), UnicodeString(u"DUPONT")), 0);
    EXPECT_TRUE(AnsiSameText(ANSI("ÉLODIE"), ANSI("élodie")));
    EXPECT_FALSE(AnsiSameStr(ANSI("ÉLODIE"), ANSI("élodie")));
    EXPECT_TRUE(AnsiSameStr(ANSI("élodie"), ANSI("élodie")));
}

TEST(CaseMapping, Cp1252LettersPairAndNothingElseMoves)
{
    const AnsiString small = ANSI("abcdefghijklmnopqrstuvwxyzàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþšœžÿ");
    const AnsiString capital = ANSI("ABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŠŒŽŸ");
    ASSERT_EQ(small.Length(), capital.Length());
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const int i = small.Pos(AnsiString(c));
        const int k = capital.Pos(AnsiString(c));
        EXPECT_EQ(AnsiUpperChar(c), i ? capital[i] : c) << "byte " << b;
        EXPECT_EQ(AnsiLowerChar(c), k ? small[k] : c) << "byte " << b;
        // The UTF-16 mapping agrees, but for ƒ whose capital cp1252 lacks.
        if (b != 0x83) {
            EXPECT_EQ(LocaleUpperChar(AnsiCharToUnicode(c)), AnsiCharToUnicode(AnsiUpperChar(c))) << "byte " << b;
            EXPECT_EQ(LocaleLowerChar(AnsiCharToUnicode(c)), AnsiCharToUnicode(AnsiLowerChar(c))) << "byte " << b;
        }
    }
    EXPECT_EQ(AnsiUpperCase(small), capital);
    EXPECT_EQ(AnsiLowerCase(capital), small);
    EXPECT_EQ(AnsiUpperCase(ANSI("straße µ ÷")), ANSI("STRAßE µ ÷"));
}

TEST(CaseMapping, UnicodeKeepsLengthsSharpSAndMicro)
{
    struct { const char* text; const char* upper; const char* lower; } cases[] = {
        {"Élodie œuvre ÿ", "ÉLODIE ŒUVRE Ÿ", "élodie œuvre ÿ"},
        {"straße 5 µm", "STRAßE 5 µM", "straße 5 µm"},
        {"łódź", "ŁÓDŹ", "łódź"},
        {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80", "\xf0\x90\x90\xa8"},  // Deseret, beyond 16 bits
    };
    for (const auto& c : cases) {
        const UnicodeString text(U(c.text));
        EXPECT_EQ(AnsiUpperCase(text), UnicodeString(U(c.upper))) << c.text;
        EXPECT_EQ(AnsiLowerCase(UnicodeString(U(c.upper))), UnicodeString(U(c.lower))) << c.upper;
    }
    EXPECT_EQ(LocaleUpperChar(u'µ'), u'µ');
    EXPECT_EQ(LocaleUpperChar(u'ß'), u'ß');
    EXPECT_EQ(LocaleLowerChar(u'Ÿ'), u'ÿ');
    EXPECT_EQ(LocaleUpperChar(0xD801), 0xD801);
}
