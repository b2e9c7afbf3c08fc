// Descendant numbers as texts: the not-found value and the smaller of two numbers.
#include "corvane/donnees/Donnees_Descendance.h"

#include <gtest/gtest.h>

namespace {

TEST(NumerosDescendanceTest, TheSmallerNumberWinsBySosaThenByDescendantPart)
{
    AnsiString nonTrouve;
    EXPECT_TRUE(IsNoDescInit(nonTrouve, false));
    EXPECT_EQ(nonTrouve.Length(), 104);
    EXPECT_TRUE(IsNoDescInit(nonTrouve, true));
    AnsiString autre = "12-a";
    EXPECT_FALSE(IsNoDescInit(autre, true));

    struct {
        const char* a;
        const char* b;
        const char* attendu;
    } const cas[] = {
        {"7-aaaa", "24-a", "7-aaaa"},
        {"24-a", "7-aaaa", "7-aaaa"},
        {"12-ab", "12-b", "12-ab"},
        {"12-Ca", "12-aa", "12-Ca"},
        {"12-a", "12-a", "12-a"},
        {"12-a", nonTrouve.c_str(), "12-a"},
        // The maximum marker is larger than any number, the not-found value larger still.
        {"Sosa Max-a", "99999999999999999999999-b", "99999999999999999999999-b"},
        {"5-b", "Sosa Max-a", "5-b"},
        {nonTrouve.c_str(), "Sosa Max-a", "Sosa Max-a"},
        {"Sosa Max-a", nonTrouve.c_str(), "Sosa Max-a"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DetermineNumPlusFaible(c.a, c.b), AnsiString(c.attendu)) << c.a << " / " << c.b;
}

}  // namespace
