// Point and rectangle arithmetic, coordinate changes and texts.

#include "ustrel/texte/Lpoint.h"

#include <gtest/gtest.h>

#include <string>

TEST(PointArithmetic, ProductsQuotientsAndMovesTruncateTowardZero)
{
    EXPECT_EQ(TPoint(3, -3) * 0.5f, TPoint(1, -1));
    EXPECT_EQ(TPoint(7, -7) / 2.0f, TPoint(3, -3));
    EXPECT_EQ(TPoint(16777217, 0) * 1.0f, TPoint(16777216, 0)) << "rounded to single precision first";
    EXPECT_EQ(tagRECT(16777217, 3, -5, 7) * 1.0f, tagRECT(16777217, 3, -5, 7)) << "exact product";
    EXPECT_EQ(tagRECT(10, -10, 3, 4) * 0.25f, tagRECT(2, -2, 0, 1));
    EXPECT_EQ(TRect(10, -10, 3, 4) / 4.0f, TRect(2, -2, 0, 1));
    EXPECT_EQ(TPoint(3, -4) * TPoint(5, 6), TPoint(15, -24));
    EXPECT_EQ(TPoint(3, -4) + 2, TPoint(5, -2));
    EXPECT_EQ(TPoint(3, -4) + (TFPoint{0.9f, -0.9f}), TPoint(3, -4));
    EXPECT_EQ(TPoint(3, -4) - (TFPoint{3.5f, -4.5f}), TPoint(0, 0));
    EXPECT_EQ(TPoint(0, 0) + (TFPoint{-2.7f, 2.7f}), TPoint(-2, 2));
    EXPECT_EQ(TRect(1, 2, 3, 4) + TPoint(10, 20), TRect(11, 22, 13, 24));
    EXPECT_EQ(TRect(11, 22, 13, 24) - TPoint(10, 20), TRect(1, 2, 3, 4));
    EXPECT_TRUE(TPoint(1, 2) != TPoint(1, 3));
}

TEST(PointArithmetic, RectanglesNormalisedAndSized)
{
    struct Cas {
        TRect avant;
        TRect apres;
    };
    for (const Cas& c : {Cas{{10, 20, 0, 5}, {0, 5, 10, 20}}, Cas{{0, 5, 10, 20}, {0, 5, 10, 20}}, Cas{{-1, 8, -9, 2}, {-9, 2, -1, 8}}}) {
        TRect r = c.avant;
        Normalize(r);
        EXPECT_EQ(r, c.apres);
    }
    tagRECT r;
    SetRectPtSize(r, 5, 6, 10, 20);
    EXPECT_EQ(r, tagRECT(5, 6, 15, 26));
}

TEST(PointArithmetic, DeviceAndLogicalCoordinatesAreInverse)
{
    struct Cas {
        TPoint logique;
        TPoint origine;
        float echelle;
        bool avecDecalage;
        TPoint appareil;
    };
    const tagPOINT decalage(2, -2);
    for (const Cas& c : {Cas{{5, 7}, {10, 10}, 2.0f, false, {0, 4}}, Cas{{5, 7}, {10, 10}, 2.0f, true, {4, 0}},
                         Cas{{100, -40}, {-3, 8}, 0.5f, false, {53, -28}}, Cas{{100, -40}, {0, 0}, 1.5f, true, {153, -63}}}) {
        TPoint p = c.logique;
        TranslatePtLongInt(p, c.origine, c.echelle, c.avecDecalage ? &decalage : nullptr);
        EXPECT_EQ(p, c.appareil) << c.logique.x;
        EXPECT_EQ(TranslateLongInt(p, c.origine, c.echelle, c.avecDecalage ? &decalage : nullptr), c.logique) << c.logique.x;
    }
}

TEST(PointTexts, PointsAndRectanglesReadBackTheirTexts)
{
    EXPECT_EQ(TPoint2AnsiString(TPoint(120, -45)), AnsiString("120 -45"));
    EXPECT_EQ(AnsiString2TPoint("120 -45"), TPoint(120, -45));
    EXPECT_EQ(AnsiString2TPoint("17"), TPoint(17, 17)) << "no blank: the same number twice";
    EXPECT_EQ(TRect2AnsiString(TRect(10, 20, 110, 220)), AnsiString("20 10 220 110"));
    for (const TRect& r : {TRect(10, 20, 110, 220), TRect(-5, -6, -1, 0), TRect(-2147483647, 0, 2147483647, -9)})
        EXPECT_EQ(AnsiString2TRect(TRect2AnsiString(r)), r);
}
