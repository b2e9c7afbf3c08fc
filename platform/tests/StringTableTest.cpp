#include "platform/Codepage.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr std::u16string_view kFirst = u"fixture-first";
constexpr std::u16string_view kSecond = u"fixture-second";

const TStringTableEntry kFirstTable[] = {
    {1856, u"de du des la le "},
    {1991, u"er"},
    {5000, u"  ... Ajouter une donnée ..."},
};
const TStringTableEntry kSecondTable[] = {
    {5000, u"autre texte"},
};

// Registered from static initialisation, as the libraries do.
const TStringTableRegistrar firstRegistrar(kFirst, kFirstTable);
const TStringTableRegistrar secondRegistrar(kSecond, kSecondTable);

}  // namespace

TEST(StringTable, TextsAreKeptExactlyPerModule)
{
    EXPECT_EQ(LoadStrFrom(kFirst, 1856), UnicodeString(u"de du des la le "));
    EXPECT_EQ(LoadStrFrom(kFirst, 5000), UnicodeString(u"  ... Ajouter une donnée ..."));
    EXPECT_EQ(LoadStrFrom(kSecond, 5000), UnicodeString(u"autre texte"));
    EXPECT_EQ(LoadStrAFrom(kFirst, 5000), ANSI("  ... Ajouter une donnée ..."));
    EXPECT_EQ(LoadStrAFrom(kFirst, 5000).Length(), 28);  // é is one byte
}

TEST(StringTable, MissingTextsAreEmpty)
{
    EXPECT_EQ(LoadStrFrom(kFirst, 1990), UnicodeString());
    EXPECT_EQ(LoadStrFrom(kSecond, 1856), UnicodeString());
    EXPECT_EQ(LoadStrFrom(u"no-such-module", 5000), UnicodeString());
    EXPECT_EQ(LoadStrAFrom(u"no-such-module", 5000), AnsiString());
}

TEST(StringTable, RegisteringAgainReplacesTheModulesTable)
{
    const TStringTableEntry replacement[] = {{7, u"sept"}};
    RegisterStringTable(u"fixture-replaced", kSecondTable);
    RegisterStringTable(u"fixture-replaced", replacement);
    EXPECT_EQ(LoadStrFrom(u"fixture-replaced", 7), UnicodeString(u"sept"));
    EXPECT_EQ(LoadStrFrom(u"fixture-replaced", 5000), UnicodeString());
}

TEST(StringTable, ReadsFromSeveralThreadsAgree)
{
    std::vector<std::thread> threads;
    std::vector<int> mismatches(4, 0);
    for (size_t t = 0; t < mismatches.size(); ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int i = 0; i < 2000; ++i)
                if (LoadStrFrom(kFirst, 1991) != UnicodeString(u"er")) ++mismatches[t];
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}
