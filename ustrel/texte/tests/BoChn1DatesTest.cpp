// Precision words before a date, sort keys of date texts and dates of zip listings.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(PrecisionWords, FlagsReplaceOrFollowTheWordsBefore)
{
    const struct {
        TypePrecisionDate flags;
        const char* words;
    } cases[] = {
        {0, " "},
        {PrecisionAvant, " avant "},
        {PrecisionApres, " après "},
        {PrecisionEntre, " entre "},
        {PrecisionEn, " en "},
        {PrecisionLe, " le "},
        {PrecisionVers, " vers "},
        {PrecisionEt, " et "},
        {PrecisionAvant | PrecisionLe, " avant le "},
        {PrecisionApres | PrecisionLe, " après le "},
        {PrecisionVers | PrecisionLe, " vers le "},
        // A later flag replaces " le" as it replaces any word.
        {PrecisionLe | PrecisionEntre, " entre "},
        {PrecisionAvant | PrecisionApres, " après "},
        {PrecisionEntre | PrecisionEt, " et "},
    };
    for (const auto& c : cases) EXPECT_EQ(PreciseDate(c.flags), ANSI(c.words)) << c.flags;
}

TEST(PrecisionWords, ActPrefixFollowsTheQualifierAndTheYearFlag)
{
    const struct {
        const char* code;
        bool year;
        bool showCode;
        const char* words;
    } cases[] = {
        {">", true, false, " après "},
        {">", false, false, " après le "},
        {"<", false, false, " avant le "},
        {"<", true, true, " avant "},
        {"~", false, false, " vers le "},
        {"ca", false, false, " vers le "},
        {"Ca", true, false, " vers "},
        {" > ", true, false, " après "},
        {"", true, false, " en "},
        {"", true, true, " en "},
        {"", false, true, " le "},
        {" ", false, true, " le "},
        {"?", false, true, " le (?) "},
        {"?", true, true, " en (?) "},
        {"?", false, false, " le "},
        {" ?", false, true, " le (?) "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrefixeActe(c.code, c.year, c.showCode), ANSI(c.words))
            << "'" << c.code << "' " << c.year << c.showCode;
}

TEST(DateSortKeys, DayMonthYearBecomesYearMonthDay)
{
    const struct {
        const char* date;
        bool result;
        const char* key;
    } cases[] = {
        {"12/03/1850", true, "18500312"},
        {"../03/18..", true, "18..03.."},
        {"12-03-1850", true, "18500312"},  // the separators are not looked at
        {"1850", true, "1850"},
        {"3/12/1850", true, ""},
        {"1850/1860", true, ""},
        {"850", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        char key[16];
        std::memset(key, 'x', sizeof key);
        const char* r = TransDateTri(c.date, key, sizeof key);
        EXPECT_EQ(r != nullptr, c.result) << c.date;
        if (r) {
            EXPECT_EQ(r, key) << c.date;
        }
        EXPECT_STREQ(key, c.key) << c.date;
    }
    char key[9] = "xxxxxxxx";
    EXPECT_EQ(TransDateTri(nullptr, key, sizeof key), nullptr);
    EXPECT_STREQ(key, "");
}

TEST(DateSortKeys, AKeyThatDoesNotFitLeavesTheDestinationEmpty)
{
    char key[12];
    std::memset(key, 'x', sizeof key);
    EXPECT_EQ(TransDateTri("12/03/1850", key, 9), key);
    EXPECT_STREQ(key, "18500312");

    std::memset(key, 'x', sizeof key);
    EXPECT_EQ(TransDateTri("12/03/1850", key, 8), nullptr);
    EXPECT_EQ(key[0], 0);
    EXPECT_EQ(key[1], 'x');

    std::memset(key, 'x', sizeof key);
    EXPECT_EQ(TransDateTri("1850", key, 5), key);
    EXPECT_STREQ(key, "1850");
    EXPECT_EQ(TransDateTri("1850", key, 4), nullptr);
    EXPECT_STREQ(key, "");

    std::memset(key, 'x', sizeof key);
    EXPECT_EQ(TransDateTri("12/03/1850", key, 0), nullptr);
    EXPECT_EQ(key[0], 'x');
}

TEST(DateSortKeys, DayAndMonthExchangeInPlace)
{
    char date[] = "12/03/1850";
    EXPECT_EQ(InverseJourMoisDate(date), date);
    EXPECT_STREQ(date, "03/12/1850");
    InverseJourMoisDate(date);
    EXPECT_STREQ(date, "12/03/1850");

    char court[] = "12/0";
    EXPECT_STREQ(InverseJourMoisDate(court), "12/0");
    char cinq[] = "12/03";
    EXPECT_STREQ(InverseJourMoisDate(cinq), "03/12");
    EXPECT_EQ(InverseJourMoisDate(nullptr), nullptr);
}

TEST(DateSortKeys, ZipListingDatesReadAsNumbers)
{
    const struct {
        const char* text;
        int64_t number;
    } cases[] = {
        {"03/12/2021 10/30", 202103121030},
        {"03/12/2021", 20210312},
        {"03/12/2021 10:30", 0},
        {"", 0},
        {"hier 10/30", 0},
        {"12/31/1999 23/59", 199912312359},
    };
    for (const auto& c : cases) EXPECT_EQ(DateInfoZipToInt(c.text), c.number) << c.text;
    // Listed dates sort as their numbers.
    EXPECT_LT(DateInfoZipToInt("12/31/2020 23/59"), DateInfoZipToInt("01/01/2021 00/00"));
}
