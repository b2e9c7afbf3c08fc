// Surnames formatted while typed, and lists of values cut at ';' and ','.

#include "ustrel/texte/Formatagenom.h"

#include "platform/StringList.h"

#include <gtest/gtest.h>

namespace {

// Types the text key by key, formatting after each key as the surname entry does.
UnicodeString Tape(const UnicodeString& keys)
{
    UnicodeString text;
    for (int p = 1; p <= keys.Length(); ++p) {
        text += keys[p];
        text = FormatageNomAvecSep(text, " -'", p, 1);
    }
    return text;
}

std::vector<UnicodeString> Pieces(const UnicodeString& text, bool noBlank, bool keepEmpty)
{
    TStringList list;
    DecoupageDelimiteurs(text, &list, noBlank, keepEmpty);
    std::vector<UnicodeString> pieces;
    for (int i = 0; i < list.Count(); ++i)
        pieces.push_back(list.Strings(i));
    return pieces;
}

}  // namespace

TEST(SurnameFormatting, CapitalsWhileTypingWithParticlesKept)
{
    EXPECT_EQ(Tape(u"de la fo"), UnicodeString(u"de la FO"));
    EXPECT_EQ(Tape(u"vo"), UnicodeString(u"vo"));
    EXPECT_EQ(Tape(u"vos"), UnicodeString(u"VOS"));
    EXPECT_EQ(Tape(u"d'artagnan"), UnicodeString(u"d'ARTAGNAN"));
    EXPECT_EQ(Tape(u"łukasz"), UnicodeString(u"ŁUKASZ"));
    EXPECT_EQ(FormatageNomAvecSep(u"dupont", " ", -1, 1), UnicodeString(u"dupont"));
    EXPECT_EQ(FormatageNomAvecSep(u"dupont", " ", 3, 3), UnicodeString(u"Dupont"));
}

TEST(DelimitedLists, CutAtSemicolonsCommasAndBlanks)
{
    using V = std::vector<UnicodeString>;
    EXPECT_EQ(Pieces(u"a; b,,c", false, false), (V{u"a", u"b", u"c"}));
    EXPECT_EQ(Pieces(u"a; b,,c", false, true), (V{u"a", u"", u"b", u"", u"c"}));
    EXPECT_EQ(Pieces(u"Jean Paul; Marie", true, false), (V{u"Jean Paul", u"Marie"}));
    EXPECT_EQ(Pieces(u"", false, true), V{});
    EXPECT_EQ(Pieces(u";", false, true), (V{u""}));
    EXPECT_EQ(Pieces(u";", false, false), V{});
    EXPECT_EQ(Pieces(u"a;", false, true), (V{u"a"}));

    TStringList list;
    EXPECT_EQ(AssemblerTexte(&list), UnicodeString());
    list.Add(u"un");
    EXPECT_EQ(AssemblerTexte(&list), UnicodeString(u"un"));
    list.Add(u"deux");
    EXPECT_EQ(AssemblerTexte(&list), UnicodeString(u"un ; deux"));

    EXPECT_TRUE(IsCharSeparator(u';', false));
    EXPECT_TRUE(IsCharSeparator(u',', false));
    EXPECT_FALSE(IsCharSeparator(u' ', false));
    EXPECT_TRUE(IsCharSeparator(u' ', true));
}
