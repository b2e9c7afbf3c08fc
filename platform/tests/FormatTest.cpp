#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

UnicodeString Nbsp(const char16_t* text)
{
    QString s = UnicodeString(text).q();
    s.replace(u'_', QChar(0x00A0));
    return s;
}

} // namespace

TEST(Format, Integers)
{
    EXPECT_EQ(Format(u"%d an", {1}), UnicodeString(u"1 an"));
    EXPECT_EQ(Format(u"%d ans", 42), UnicodeString(u"42 ans"));
    EXPECT_EQ(Format(u"[%5d|%-5d|%.3d|%5.3d|%i]", 42, 42, -7, 7, -3), UnicodeString(u"[   42|42   |-007|  007|-3]"));
    EXPECT_EQ(Format(u"%u %u", -1, int64_t(-1)), UnicodeString(u"4294967295 18446744073709551615"));
    EXPECT_EQ(Format(u"%x %.4X %x %x", 255, 255, -1, int64_t(-2)), UnicodeString(u"FF 00FF FFFFFFFF FFFFFFFFFFFFFFFE"));
    EXPECT_EQ(Format(u"~#%d#", std::numeric_limits<int64_t>::min()), UnicodeString(u"~#-9223372036854775808#"));
    EXPECT_EQ(Format(u"%d", 4000000000u), UnicodeString(u"4000000000"));
    EXPECT_EQ(Format(u"[%*d]", 5, 42), UnicodeString(u"[   42]"));
}

TEST(Format, Texts)
{
    EXPECT_EQ(Format(u"%s|%.2s|%-5s|%5s", u"abc", u"abc", u"abc", u"abc"), UnicodeString(u"abc|ab|abc  |  abc"));
    EXPECT_EQ(Format(u"%s %s %s", ANSI("Zoé"), "x", u'ç'), UnicodeString(u"Zoé x ç"));
    EXPECT_EQ(Format(u"%1:s %0:s %s", u"a", u"b"), UnicodeString(u"b a b"));
    EXPECT_EQ(Format(u"100%% sûr"), UnicodeString(u"100% sûr"));
    EXPECT_EQ(FormatA(ANSI("Erreur n°%d : %s"), 3, ANSI("é")), ANSI("Erreur n°3 : é"));
}

TEST(Format, FloatsUseTheFrenchSeparators)
{
    const struct {
        const char16_t* format;
        double value;
        const char16_t* expected;
    } cases[] = {
        {u"%f", 1.5, u"1,50"},
        {u"%.3f", 2.0 / 3, u"0,667"},
        {u"%.2f", 0.125, u"0,13"},  // half away from zero
        {u"%.2f", 1.005, u"1,00"},  // the double lies below 1.005
        {u"%.0f", 2.5, u"3"},
        {u"%.2f", -0.001, u"0,00"},
        {u"%.1f", -2.25, u"-2,3"},
        {u"%8.2f", 3.14159, u"    3,14"},
        {u"%n", 1234567.891, u"1_234_567,89"},
        {u"%.0n", -999.5, u"-1_000"},
        {u"%m", 1234.5, u"1_234,50 €"},
        {u"%e", 1.5, u"1,50000000000000E+000"},
        {u"%.3e", -12345.0, u"-1,23E+004"},
        {u"%.3e", 0.0, u"0,00E+000"},
        {u"%g", 1.5, u"1,5"},
        {u"%g", 100.0, u"100"},
        {u"%g", 1e20, u"1E020"},
        {u"%g", 0.0001, u"0,0001"},
        {u"%g", 0.00001, u"1E-005"},
        {u"%g", 123456789012345678.0, u"1,23456789012346E017"},
        {u"%g", 0.0, u"0"},
        {u"%f", std::numeric_limits<double>::infinity(), u"INF"},
        {u"%f", std::numeric_limits<double>::quiet_NaN(), u"NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, c.value), Nbsp(c.expected)) << UnicodeString(c.format).q().toStdString() << ' ' << c.value;
}

TEST(Format, MismatchesRaise)
{
    EXPECT_THROW(Format(u"%d", u"x"), EConvertError);
    EXPECT_THROW(Format(u"%d", 1.5), EConvertError);
    EXPECT_THROW(Format(u"%f", 1), EConvertError);
    EXPECT_THROW(Format(u"%s", 1), EConvertError);
    EXPECT_THROW(Format(u"%q", 1), EConvertError);
    EXPECT_THROW(Format(u"50%", 1), EConvertError);
    try {
        Format(u"%d %d", 1);
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Aucun argument pour le format '%d %d'"));
    }
    try {
        Format(u"%d", u"x");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Format '%d' incorrect ou incompatible avec l'argument"));
    }
}

TEST(Format, FloatTexts)
{
    EXPECT_EQ(FloatToStr(1.5), UnicodeString(u"1,5"));
    EXPECT_EQ(FloatToStr(0.1), UnicodeString(u"0,1"));
    EXPECT_EQ(FloatToStr(-2.0), UnicodeString(u"-2"));
    EXPECT_EQ(FloatToStr(1.0 / 3), UnicodeString(u"0,333333333333333"));
    EXPECT_EQ(FloatToStr(1e20), UnicodeString(u"1E20"));
    EXPECT_EQ(FloatToStr(1.5e-10), UnicodeString(u"1,5E-10"));
    EXPECT_EQ(FloatToStr(46453.37851), UnicodeString(u"46453,37851"));

    const struct {
        const char16_t* text;
        double value;
    } good[] = {{u"1,5", 1.5}, {u" -2,5e3 ", -2500}, {u"+3", 3}, {u"1E20", 1e20}, {u",5", 0.5}};
    for (const auto& c : good) EXPECT_EQ(StrToFloat(c.text), c.value) << UnicodeString(c.text).q().toStdString();
    double value = 7;
    for (const char16_t* text : {u"", u"1.5", u"abc", u"inf", u"1,5x", u"--1", u"1 000"})
        EXPECT_FALSE(TryStrToFloat(text, value)) << UnicodeString(text).q().toStdString();
    EXPECT_EQ(value, 7);
    EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);
    TFormatSettings point = FormatSettings;
    point.DecimalSeparator = u'.';
    EXPECT_EQ(StrToFloat(u"1.5", point), 1.5);
    EXPECT_EQ(FloatToStr(1.5, point), UnicodeString(u"1.5"));
}
