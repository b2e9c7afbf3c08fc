#include "corvane/index/FormAskRepairBDD.h"

#include <gtest/gtest.h>

namespace {

TEST(DemandeReparationBDD, WithoutWindowsNobodyIsAskedAndTheWriteGoesOn)
{
    bool neplus = false;
    EXPECT_EQ(DemandeReparationBDD(UnicodeString(u"disque plein"), true, neplus), 0);
    EXPECT_FALSE(neplus);
}

}  // namespace
