#include "ustrel/systeme/Printersettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PrinterSettings, MarginsAreWholeMillimetresRoundedUpFromSixTenths)
{
    // 600 dpi: 100 dots are 4.233 mm, 109 dots 4.614 mm, 113 dots 4.784 mm.
    struct TCas {
        int offsetX, offsetY, marge;
        double gauche, haut;
    };
    const TCas cas[] = {
        {0, 100, 0, 0, 4},
        {113, 109, 0, 5, 5},
        {0, 0, 0, 0, 0},
    };
    for (const TCas& c : cas) {
        TMesuresImprimante m;
        m.DpiX = m.DpiY = 600;
        m.PageWidth = 4960;
        m.PageHeight = 7016;
        m.OffsetX = c.offsetX;
        m.OffsetY = c.offsetY;
        // 100 dots unprintable on the right and at the bottom: 4.233 mm.
        m.PrintableWidth = m.PageWidth - c.offsetX - 100;
        m.PrintableHeight = m.PageHeight - c.offsetY - 100;
        const TMarginsTypes marges = CalculMargesImprimante(m);
        EXPECT_EQ(marges.Left, c.gauche);
        EXPECT_EQ(marges.Top, c.haut);
        EXPECT_EQ(marges.Right, 4);
        EXPECT_EQ(marges.Bottom, 4);
    }
}

TEST(PrinterSettings, InchToMm)
{
    EXPECT_FLOAT_EQ(InchToMm(1.0f), 25.4f);
    EXPECT_FLOAT_EQ(InchToMm(0.5f), 12.7f);
}

}  // namespace
