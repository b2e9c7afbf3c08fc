#include "platform/AnsiString.h"
#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/UnicodeString.h"

#include <gtest/gtest.h>

TEST(AnsiString, PositionsCountFromOne)
{
    AnsiString s("Dupont-Durand");
    EXPECT_EQ(s.Pos("-"), 7);
    EXPECT_EQ(s.Pos("x"), 0);
    EXPECT_EQ(s.Pos(""), 0);
    EXPECT_EQ(s.SubString(8, 6), AnsiString("Durand"));
    EXPECT_EQ(s.SubString(8, 100), AnsiString("Durand"));
    EXPECT_EQ(s.SubString(0, 3), AnsiString("Du"));
    EXPECT_EQ(s.SubString(20, 3), AnsiString(""));
    EXPECT_EQ(s[1], 'D');
    EXPECT_EQ(s.LastDelimiter("-"), 7);
    AnsiString t = s;
    t.Delete(7, 1).Insert(" et ", 7);
    EXPECT_EQ(t, AnsiString("Dupont et Durand"));
    EXPECT_EQ(AnsiString("\t  a b \x01").Trim(), AnsiString("a b"));
}

TEST(AnsiString, PlainCaseChangesAsciiOnly)
{
    const AnsiString s = ANSI("élodie Müller");
    EXPECT_EQ(s.UpperCase(), ANSI("éLODIE MüLLER"));
    EXPECT_EQ(ANSI("ÉLODIE").LowerCase(), ANSI("Élodie"));
}

TEST(AnsiString, IntegerConversions)
{
    EXPECT_EQ(AnsiString(" 42 ").ToInt(), 42);
    EXPECT_EQ(AnsiString("-7").ToInt(), -7);
    EXPECT_THROW(AnsiString("4x").ToInt(), EConvertError);
    EXPECT_THROW(AnsiString("").ToInt(), EConvertError);
    EXPECT_EQ(AnsiString("99999999999").ToIntDef(-1), -1);
    EXPECT_EQ(StrToInt64(AnsiString("99999999999")), 99999999999LL);
    EXPECT_EQ(IntToHex(0x3Fu, 4), AnsiString("003F"));
}

TEST(UnicodeString, NeverNullAndOneBased)
{
    UnicodeString empty;
    EXPECT_FALSE(empty.q().isNull());
    EXPECT_FALSE(UnicodeString(QString()).q().isNull());
    UnicodeString s(u"Łódź 𝔸b");
    EXPECT_EQ(s.Length(), 8);  // the mathematical A is two code units
    EXPECT_EQ(s.Pos(u"b"), 8);
    EXPECT_EQ(s.SubString(1, 4), UnicodeString(u"Łódź"));
    EXPECT_EQ(s.UpperCase(), UnicodeString(u"ŁóDź 𝔸B"));
}

TEST(UnicodeString, ALeadingByteOrderMarkIsACharacterOfTheText)
{
    const char16_t text[] = u"\uFEFFnom";
    EXPECT_EQ(UnicodeString(text).Length(), 4);
    EXPECT_EQ(UnicodeString(text, 4).Length(), 4);
    EXPECT_EQ(UnicodeString(text, 4)[1], QChar(0xFEFF));
}

TEST(Codepage, Cp1252DecodesEveryByteAndRoundTrips)
{
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const UnicodeString u = ToUnicode(AnsiString(all));
    EXPECT_EQ(u[0x80].unicode(), 0x20AC);  // euro
    EXPECT_EQ(u[0x9C].unicode(), 0x0153);  // œ
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(u[undefined].unicode(), undefined);
    EXPECT_EQ(ToAnsi(u).str(), all);
}

TEST(Codepage, BestFitOnTheWayToEightBits)
{
    struct Case {
        const char16_t* in;
        const char* utf8Out;
    };
    const Case cases[] = {
        {u"Łódź", "Lódz"},       {u"Dvořák", "Dvorák"},  {u"Đặng", "Ðang"},
        {u"ł ı ħ", "l i h"},     {u"Ａ１", "A1"},         {u"日本", "??"},
        {u"𝔸", "?"},             {u"œuvre Ÿ €", "œuvre Ÿ €"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToAnsi(UnicodeString(c.in)), ANSI(c.utf8Out)) << ToUtf8(c.in);
    EXPECT_FALSE(IsAnsiRepresentable(u"Łódź"));
    EXPECT_TRUE(IsAnsiRepresentable(u"Émile Œuvre"));
}

TEST(Codepage, Utf8AndAnsiLiterals)
{
    EXPECT_EQ(ANSI("md5 changé !").str(), std::string("md5 chang\xE9 !"));
    EXPECT_EQ(ToUtf8(FromUtf8("Noël")), std::string("Noël"));
    EXPECT_EQ(AnsiToUtf8(ANSI("Noël")), std::string("Noël"));
}

TEST(Codepage, Oem850Table)
{
    EXPECT_EQ(Cp850ToUnicode("\x82\x85\x87\x90"), UnicodeString(u"éàçÉ"));
    EXPECT_EQ(UnicodeToCp850(u"éàçÉ"), std::string("\x82\x85\x87\x90"));
    EXPECT_EQ(UnicodeToCp850(u"Łx€"), std::string("Lx?"));
}
