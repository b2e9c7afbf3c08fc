// Ustrel's string table: the texts that routines cut by column keep their exact layout.

#include "ustrel/UstrelStrings.h"

#include <gtest/gtest.h>

TEST(UstrelStrings, FixedColumnRowsKeepTheirWidth)
{
    const struct { int first; int last; int width; } tables[] = {
        {1808, 1820, 26},  // Republican months
        {1824, 1835, 31},  // Gregorian months
        {3760, 3772, 21},  // Hebrew months
    };
    for (const auto& t : tables)
        for (int id = t.first; id <= t.last; ++id)
            EXPECT_EQ(LoadStr(id).Length(), t.width) << id;
    EXPECT_EQ(LoadStr(1815), UnicodeString(u"08 FLOR floréal         fl"));
    EXPECT_EQ(LoadStr(1832), UnicodeString(u"09 sep  septembre sep september"));
    EXPECT_EQ(LoadStr(1830).SubString(19, 3), UnicodeString(u"jul"));
    EXPECT_EQ(LoadStr(3766), UnicodeString(u"07 adII adar II   ADS"));
}

TEST(UstrelStrings, WordListsAndTrailingBlanksAreExact)
{
    const UnicodeString petitsMots = LoadStr(1856);
    EXPECT_TRUE(petitsMots.q().endsWith(u"une y "));
    EXPECT_TRUE(LoadStr(1800).q().endsWith(u"von y zu"));
    EXPECT_EQ(LoadStr(1858), UnicodeString(u" après"));
    EXPECT_EQ(LoadStr(1840), UnicodeString(u"dim dimanche"));
    EXPECT_EQ(LoadStrA(1992), AnsiString("\xE8me"));
    EXPECT_EQ(LoadStr(3781), UnicodeString(u"Régulière"));
    EXPECT_EQ(LoadStr(2159), UnicodeString(u"La valeur du jour est en dehors des limites"));
    EXPECT_EQ(LoadStr(1999), UnicodeString());  // no such text
}

TEST(UstrelStrings, FormattedTexts)
{
    EXPECT_EQ(FmtLoadStr(1921, 12), UnicodeString(u"12 ans"));
    EXPECT_EQ(FmtLoadStr(1920, 1), UnicodeString(u"1 an"));
}
