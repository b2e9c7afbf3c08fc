#include "ustrel/systeme/Printersettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Whatever the printer (a PDF page when none is installed), its margins are whole millimetres.
TEST(PrinterSettingsDevice, MarginsOfTheDefaultPrinterAreWholeMillimetres)
{
    TMarginsTypes marges;
    marges.Left = marges.Top = marges.Right = marges.Bottom = -1.5;
    GetPrinterMargins(marges);
    for (const double m : {marges.Left, marges.Top, marges.Right, marges.Bottom}) {
        EXPECT_GE(m, 0);
        EXPECT_EQ(m, std::floor(m));
    }
}

}  // namespace
