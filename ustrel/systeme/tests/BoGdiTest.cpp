#include "ustrel/systeme/Bo_gdi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// ---------------------------------------------------------------------------------------------
// Transforms

struct CasTransforme {
    TPoint p;
    float echelle;
    TPoint origine;
    bool avecDecalage;
    TPoint decalage;
    TPoint attendu;
};

TEST(BoGdiTransformations, ModelToDeviceTruncatesTowardZeroInSinglePrecision)
{
    const CasTransforme cas[] = {
        {{10, 10}, 1.5f, {4, -3}, false, {}, {11, 18}},
        {{10, 10}, 1.5f, {4, -3}, true, {1, 1}, {12, 19}},
        {{-3, 0}, 0.5f, {0, 0}, false, {}, {-1, 0}},        // -1.5 gives -1, not -2
        {{5, 7}, 2.0f, {10, 10}, false, {}, {0, 4}},
        {{-7, -9}, 1.0f, {0, 0}, true, {2, 2}, {-5, -7}},
        {{16777217, 0}, 1.0f, {0, 0}, false, {}, {16777216, 0}},  // the float cannot hold the odd value
        {{3, 3}, 0.1f, {0, 0}, false, {}, {0, 0}},
    };
    for (const CasTransforme& c : cas) {
        const POINT* d = c.avecDecalage ? &c.decalage : nullptr;
        EXPECT_EQ(trTPoint(c.p, c.origine, c.echelle, d), c.attendu) << c.p.x << "," << c.p.y << " x" << c.echelle;
    }
    EXPECT_EQ(trTPoint(TPoint(4, 6), TPoint(6, 4), TPoint(4, -3), 1.5f, nullptr), TPoint(11, 18));
    EXPECT_EQ(trTFPoint(TPoint(9, 9), TFPoint{1.0f, 0.9f}, TPoint(4, -3), 1.5f, nullptr), TPoint(11, 17));
}

TEST(BoGdiTransformations, RectanglesTurnAQuarterWhenNotHorizontal)
{
    EXPECT_EQ(trTRect({0, 0}, TRect(10, 20, 30, 40), {0, 0}, 1.0f, nullptr, false), TRect(20, -10, 40, -30));
    EXPECT_EQ(trTRect({0, 0}, TRect(10, 20, 30, 40), {0, 0}, 1.0f, nullptr, true), TRect(10, 20, 30, 40));
    EXPECT_EQ(trTRect({5, 5}, TRect(10, 20, 30, 40), {5, 0}, 2.0f, nullptr, true), TRect(25, 50, 65, 90));
    EXPECT_EQ(trTRect({10, 10}, TPoint(20, 30), {4, -3}, 1.5f, nullptr), TRect(11, 18, 41, 63));
}

TEST(BoGdiTransformations, RotationAnglesAndZones)
{
    // A quarter turn of (10, 0) lands on the y axis (the float sine of pi/2 is 1).
    EXPECT_EQ(trRotTPoint({100, 100}, {10, 0}, {0, 0}, 1.0f, nullptr, 1.5707964f), TPoint(100, 110));
    EXPECT_EQ(PermuteXY({10, 3}, true, 1.5f), TPoint(15, 4));
    EXPECT_EQ(PermuteXY({10, 3}, false, 1.5f), TPoint(4, 15));
    EXPECT_EQ(CalcAngleAff(true), 0);
    EXPECT_EQ(CalcAngleAff(false), 900);
    EXPECT_TRUE(IsAngleNul(0));
    EXPECT_FALSE(IsAngleNul(3600));

    EXPECT_TRUE(PtInRectLongInt({30, 40}, {10, 20}, {20, 20}));   // bottom-right corner included
    EXPECT_TRUE(PtInRectLongInt({10, 20}, {10, 20}, {20, 20}));
    EXPECT_FALSE(PtInRectLongInt({31, 40}, {10, 20}, {20, 20}));

    struct {
        TPoint p1, p2;
        bool visible;
    } const segments[] = {
        {{-50000, 10}, {-40000, 10}, true},  // its height lies in the zone
        {{900, 700}, {900, 800}, false},
        {{-5, -5}, {5000, 4000}, true},      // oblique
        {{-10, -10}, {-10, 300}, true},      // one end's ordinate is inside
        {{-10, -10}, {-10, 900}, false},     // only the ends are looked at
        {{-10, -10}, {-20, -10}, false},
        {{801, 601}, {801, 601}, false},     // a text's single point
        {{800, 600}, {800, 600}, true},
    };
    for (const auto& s : segments) EXPECT_EQ(LimitePtDsZoneInt(s.p1, s.p2, {800, 600}), s.visible) << s.p1.x << "," << s.p1.y;
}

TEST(BoGdiTransformations, DrawingParametersKeepTheInitialScale)
{
    const TPrmDessin defaut;
    EXPECT_EQ(defaut.Canvas, nullptr);
    EXPECT_EQ(defaut.Echelle, 1.0f);
    EXPECT_TRUE(defaut.Drapeau2);
    EXPECT_FALSE(defaut.Drapeau1);
    TPrmDessin prm(nullptr, {1, 2}, 2.5f, {3, 4}, {5, 6}, true, false);
    prm.Echelle = 4.0f;
    EXPECT_EQ(prm.EchelleInitiale, 2.5f);
    EXPECT_EQ(prm.Decalage, TPoint(1, 2));
    EXPECT_EQ(prm.Origine, TPoint(3, 4));
    EXPECT_EQ(prm.Translation, TPoint(5, 6));
    EXPECT_TRUE(prm.Drapeau1);
    EXPECT_FALSE(prm.Drapeau2);
}

// ---------------------------------------------------------------------------------------------
// Geometry

TEST(BoGdiGeometrie, IntervalsSegmentsAndRectanglesMeetAtTheirEdges)
{
    EXPECT_TRUE(IntersectInterval(0, 10, 10, 20));
    EXPECT_FALSE(IntersectInterval(0, 9, 10, 20));
    EXPECT_TRUE(IntersectInterval(5, 6, 0, 20));
    EXPECT_TRUE(IntersectionLigneLigneLongInt(0, 10, 5, 10, 0, 5));
    EXPECT_FALSE(IntersectionLigneLigneLongInt(0, 10, 6, 10, 0, 5));

    EXPECT_FALSE(IntersectRectVide({0, 0, 10, 10}, {10, 0, 20, 10}));
    EXPECT_TRUE(IntersectRectVide({0, 0, 10, 10}, {11, 0, 20, 10}));
    EXPECT_TRUE(IntersectRectVide({0, 0, 10, 10}, {0, 11, 10, 20}));

    TPoint pos, taille;
    EXPECT_FALSE(IntersectionRectVideLongInt({0, 0}, {10, 10}, {5, 3}, {10, 10}, &pos, &taille));
    EXPECT_EQ(pos, TPoint(5, 3));
    EXPECT_EQ(taille, TPoint(5, 7));

    EXPECT_TRUE(IsStrictRectIn({0, 0, 10, 10}, {0, 0, 10, 10}));
    EXPECT_FALSE(IsStrictRectIn({0, 0, 11, 10}, {0, 0, 10, 10}));
}

TEST(BoGdiGeometrie, ClippingAndSizes)
{
    struct {
        TRect r, limites, attendu;
    } const cas[] = {
        {{-5, -5, 5, 5}, {0, 0, 10, 10}, {0, 0, 5, 5}},
        {{20, 20, 30, 30}, {0, 0, 10, 10}, {0, 0, 0, 0}},
        {{-5, -5, 50, 50}, {0, 0, 10, 10}, {0, 0, 10, 10}},  // the limits lie inside
        {{2, 2, 8, 8}, {0, 0, 10, 10}, {2, 2, 8, 8}},
        {{5, -5, 15, 5}, {0, 0, 10, 10}, {5, 0, 10, 5}},
    };
    for (const auto& c : cas) {
        TRect r = c.r;
        GetRectIn(r, c.limites);
        EXPECT_EQ(r, c.attendu);
    }

    TRect nul(3, 3, 3, 3);
    SetNonNulRect(nul);
    EXPECT_EQ(nul, TRect(3, 3, 4, 4));
    TRect negatif(5, 5, 2, 9);
    SetNonNulRect(negatif);
    EXPECT_EQ(negatif, TRect(5, 5, 2, 9));

    TRect g(0, 0, 10, 10);
    EXPECT_EQ(&Grow(g, 3, -2), &g);
    EXPECT_EQ(g, TRect(0, 0, 13, 8));
}

TEST(BoGdiGeometrie, PolygonsAndBoundingBoxes)
{
    const TPoint triangle[] = {{0, 0}, {20, 0}, {0, 20}};
    EXPECT_TRUE(IsInPoly(triangle, 3, {5, 5}));
    EXPECT_FALSE(IsInPoly(triangle, 3, {15, 15}));
    EXPECT_FALSE(IsInPoly(triangle, 0, {5, 5}));
    // Winding: the inner loop of a figure drawn twice round stays inside.
    const TPoint double_tour[] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}, {30, 0}, {30, 30}, {0, 30}};
    EXPECT_TRUE(IsInPoly(double_tour, 8, {15, 15}));

    EXPECT_TRUE(IsInRectEnglobant(triangle, {0, 0}));
    EXPECT_TRUE(IsInRectEnglobant(triangle, {19, 19}));
    EXPECT_FALSE(IsInRectEnglobant(triangle, {20, 5}));  // right edge excluded
    EXPECT_FALSE(IsInRectEnglobant(triangle, {5, 20}));

    TPoint mini, maxi;
    SurfaceMax({3, 9}, {-1, 4}, {7, 2}, {0, 0}, &mini, &maxi);
    EXPECT_EQ(mini, TPoint(-1, 0));
    EXPECT_EQ(maxi, TPoint(7, 9));

    struct {
        TPoint a, b, c;
        TRect attendu;
    } const surfaces[] = {
        {{0, 0}, {5, 7}, {2, 0}, {2, 7, 5, 7}},
        {{0, 0}, {0, 0}, {0, 0}, {0, 0, 0, 0}},
        {{0, 0}, {-5, -7}, {0, 0}, {-5, -7, 0, 0}},     // the largest never falls below 0 when a is not set
        {{-2, -3}, {-5, -7}, {0, 0}, {-5, -7, -2, -3}},
    };
    for (const auto& s : surfaces) {
        TRect r;
        CalcSurface(r, s.a, s.b, s.c);
        EXPECT_EQ(r, s.attendu);
    }
}

TEST(BoGdiGeometrie, LargestBoxTurnedByAnAngle)
{
    struct {
        int angle;
        TRect r;
        TPoint ancre;
        int largeur, hauteur;
    } const cas[] = {
        {0, {0, 0, 200, 100}, {0, 0}, 200, 100},
        {3600, {0, 0, 200, 100}, {0, 0}, 200, 100},
        {0, {0, 0, 100, 200}, {0, 0}, 100, 200},
        // Pi is taken as 3.14159, so a quarter turn falls just short and truncation loses a unit.
        {900, {0, 0, 200, 100}, {0, 99}, 99, 49},
        {1800, {0, 0, 200, 100}, {199, 100}, 199, 99},
        {-900, {10, 20, 110, 220}, {109, 20}, 49, 99},
        {450, {0, 0, 200, 100}, {0, 66}, 94, 47},
        {2250, {0, 0, 100, 200}, {99, 66}, 47, 94},
        {3150, {0, 0, 200, 100}, {33, 0}, 94, 47},
    };
    for (const auto& c : cas) {
        TPoint ancre;
        int largeur = -1, hauteur = -1;
        float sinus = 0, cosinus = 0;
        CalculZoneContenueAngle(c.angle, c.r, ancre, largeur, hauteur, sinus, cosinus);
        EXPECT_EQ(ancre, c.ancre) << c.angle;
        EXPECT_EQ(largeur, c.largeur) << c.angle;
        EXPECT_EQ(hauteur, c.hauteur) << c.angle;
    }
    // Where the denominator vanishes the values are held in range instead of an undefined conversion.
    TPoint ancre;
    int largeur = 0, hauteur = 0;
    float sinus = 0, cosinus = 0;
    CalculZoneContenueAngle(-1350, TRect(0, 0, 100, 100), ancre, largeur, hauteur, sinus, cosinus);
    EXPECT_NEAR(sinus, cosinus, 1e-5);
    EXPECT_GT(largeur, 0);
}

// ---------------------------------------------------------------------------------------------
// Logical fonts

TEST(BoGdiPolices, DefaultsInitialisationAndComparisons)
{
    const TLogFontColor lfc;
    EXPECT_EQ(lfc.lfHeight, -16);
    EXPECT_EQ(lfc.lfWeight, 400);
    EXPECT_STREQ(lfc.lfFaceName, "Arial");
    EXPECT_EQ(lfc.Couleur, 0);
    EXPECT_EQ(lfc.lfCharSet, 0);

    LOGFONTA lf;
    InitLogFont(lf, -13, "Times New Roman", 1, true);
    EXPECT_EQ(lf.lfHeight, -13);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 900);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfCharSet, 1);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");

    LOGFONTA a, b;
    InitLogFont(a, -16, "arial", 0, false);
    InitLogFont(b, -16, "Arial", 0, false);
    EXPECT_FALSE(DifferentLogFont(a, b));
    b.lfWeight = 700;
    EXPECT_TRUE(DifferentLogFont(a, b));
    EXPECT_TRUE(a == b);  // weight is not compared
    b.lfWidth = 3;
    EXPECT_FALSE(a == b);

    TLogFontColor c1, c2;
    EXPECT_FALSE(c1 != c2);
    c2.Couleur = clRed;
    EXPECT_TRUE(c1 != c2);
    c2 = c1;
    std::strcpy(c2.lfFaceName, "arial");
    EXPECT_TRUE(c1 != c2);  // names compared as texts, case counts
}

TEST(BoGdiPolices, SixteenBitFormsKeepTheLowHalf)
{
    LOGFONTA lf;
    InitLogFont(lf, -70000, "Courier", 2, false);
    lf.lfItalic = 1;
    lf.lfPitchAndFamily = 49;
    tagLOGFONT16 lf16;
    ConvLogFont3216(lf, lf16);
    EXPECT_EQ(lf16.lfHeight, static_cast<int16_t>(-70000 & 0xFFFF));
    EXPECT_EQ(lf16.lfItalic, 1);
    EXPECT_EQ(lf16.lfPitchAndFamily, 49);
    EXPECT_STREQ(lf16.lfFaceName, "Courier");

    lf16.lfHeight = -12;
    lf16.lfWeight = -1;
    LOGFONTA retour;
    ConvLogFont1632(lf16, retour);
    EXPECT_EQ(retour.lfHeight, -12);
    EXPECT_EQ(retour.lfWeight, -1);  // sign-extended
    EXPECT_EQ(retour.lfCharSet, 2);
    EXPECT_EQ(retour.lfQuality, 2);
    EXPECT_STREQ(retour.lfFaceName, "Courier");
}

TEST(BoGdiPolices, FontsAreStoredAtNinetySixPixelsPerInch)
{
    TLogFontColor lfc;
    lfc.lfWeight = 700;
    lfc.lfItalic = 1;
    lfc.Couleur = RGB(1, 2, 3);
    TFont font;
    LogFontColor_to_Font(&font, lfc, 144);
    EXPECT_EQ(font.Height, -24);
    EXPECT_EQ(font.PixelsPerInch, 144);
    EXPECT_EQ(font.Name, UnicodeString(u"Arial"));
    EXPECT_EQ(font.Style, fsBold | fsItalic);
    EXPECT_EQ(font.Color, RGB(1, 2, 3));

    // And back: the height is brought to 96 pixels per inch, the character set forced to 1.
    TLogFontColor relu(&font);
    EXPECT_EQ(relu.lfHeight, -16);
    EXPECT_EQ(relu.lfCharSet, 1);
    EXPECT_EQ(relu.lfWeight, 700);
    EXPECT_EQ(relu.Couleur, RGB(1, 2, 3));
    EXPECT_STREQ(relu.lfFaceName, "Arial");

    TFont f96;
    lfc.GetFont(&f96);
    EXPECT_EQ(f96.Height, -16);

    TFont g;
    g.PixelsPerInch = 120;
    LOGFONTA lf;
    InitLogFont(lf, -16, "Verdana", 0, false);
    lf.lfWeight = 401;
    lf.lfPitchAndFamily = 2;
    GetFont(&g, clBlue, lf);
    EXPECT_EQ(g.Height, -20);
    EXPECT_EQ(g.Style, fsBold);
    EXPECT_EQ(g.Pitch, fpVariable);
    EXPECT_EQ(g.Charset, 1);
    EXPECT_EQ(g.Color, clBlue);

    LOGFONTW w;
    TColor couleur = 0;
    g.Name = u"Noto Sans Ελληνικά";
    SetFont(&g, couleur, w);
    EXPECT_EQ(UnicodeString(w.lfFaceName), UnicodeString(u"Noto Sans Ελληνικά"));  // the wide name keeps every letter
    EXPECT_EQ(w.lfHeight, -16);
    EXPECT_EQ(couleur, clBlue);
}

TEST(BoGdiPolices, MulDivRoundsHalfAwayFromZero)
{
    struct {
        int32_t a, b, c, attendu;
    } const cas[] = {
        {-16, 144, 96, -24}, {5, 1, 2, 3}, {-5, 1, 2, -3}, {7, 1, 3, 2}, {1, 1, 0, -1},
        {std::numeric_limits<int32_t>::max(), 2, 1, -1}, {6, 96, 96, 6}, {-11, 72, 96, -8},
    };
    for (const auto& c : cas) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.attendu) << c.a << "*" << c.b << "/" << c.c;
}

// ---------------------------------------------------------------------------------------------
// Point lists

TEST(BoGdiPoints, PointsAreClampedAndFlaggedAsTheyAreAdded)
{
    const TRect bande(0, 0, 100, 0);
    TPoints liste(nullptr, &bande);
    liste.Add({150, -20}, false);
    EXPECT_EQ(liste[0], TPoint(100, -20));  // only x: the band has no height

    TPoints libre(nullptr, nullptr);
    libre.Add(1200000, -1200000, false);
    libre.Add(1200001, 0, false);
    EXPECT_EQ(libre[0], TPoint(1200000, -1200000));
    EXPECT_EQ(libre[1], TPoint(1200000, 0));

    TPoints traits(nullptr, nullptr);
    traits.Add(0, 0, false);
    traits.Add(1, 1, false);
    traits.Add(2, 2, true);
    traits.Add(3, 3, false);
    EXPECT_THAT(traits.Relie, testing::ElementsAre(true, false, true, false));
    EXPECT_EQ(traits.Size(), 4u);
    traits.Raz();
    EXPECT_TRUE(traits.IsVide());
}

TEST(BoGdiPoints, AdjustingTranslatingAndArrows)
{
    TPoints liste(nullptr, nullptr);
    for (TPoint p : {TPoint(10, 0), TPoint(12, 5), TPoint(20, 9), TPoint(23, 1), TPoint(12, 5)}) liste.Add(p, false);
    liste.AjustePoints();
    EXPECT_THAT(liste.Points, testing::ElementsAre(TPoint(10, 0), TPoint(10, 5), TPoint(20, 9), TPoint(20, 1), TPoint(10, 5)));

    liste.TranslatePoints({4, -3}, 1.5f, nullptr);
    EXPECT_EQ(liste[0], TPoint(11, 3));

    TPoint fleche[3];
    SetPolyFleche({10, 10}, 12, fleche, true);
    EXPECT_THAT(fleche, testing::ElementsAre(TPoint(10, 10), TPoint(14, 14), TPoint(10, 18)));
    SetPolyFleche({10, 10}, 11, fleche, false);
    EXPECT_THAT(fleche, testing::ElementsAre(TPoint(10, 10), TPoint(7, 13), TPoint(10, 17)));
    ShiftPoly(fleche, 3, -2, 1);
    EXPECT_THAT(fleche, testing::ElementsAre(TPoint(8, 11), TPoint(5, 14), TPoint(8, 18)));
}

// ---------------------------------------------------------------------------------------------
// Colours

TEST(BoGdiCouleurs, LighteningGradientsAndContrast)
{
    EXPECT_EQ(EclaircirCouleur(RGB(100, 0, 200), 5000), RGB(177, 127, 227));
    EXPECT_EQ(EclaircirCouleur(RGB(100, 0, 200), 10000), RGB(100, 0, 200));
    EXPECT_EQ(EclaircirCouleur(RGB(100, 0, 200), 0), clWhite);
    EXPECT_EQ(EclaircirCouleur(RGB(100, 0, 200), 30000), RGB(0, 0, 90));  // held in range, no spill

    EXPECT_EQ(DegradeCouleur(clBlack, clWhite, 50), RGB(127, 127, 127));
    EXPECT_EQ(DegradeCouleur(RGB(10, 20, 30), RGB(200, 100, 0), 0), RGB(10, 20, 30));
    EXPECT_EQ(DegradeCouleur(RGB(10, 20, 30), RGB(200, 100, 0), 100), RGB(200, 100, 0));
    EXPECT_EQ(DegradeCouleur(clBlack, clWhite, 150), clWhite);

    EXPECT_EQ(GetColorContrastBackground(clWhite, clWhite, 4.5), clBlack);
    EXPECT_EQ(GetColorContrastBackground(clWhite, clBlack, 4.5), clBlack);
    EXPECT_EQ(GetColorContrastBackground(clWhite, clBlack, 20.99), clBlack);  // black on white is 21
    EXPECT_EQ(GetColorContrastBackground(clWhite, clBlack, 21.01), clWhite);
    EXPECT_EQ(GetColorContrastBackground(clWhite, RGB(255, 255, 0), 4.5), RGB(0, 0, 255));
}

TEST(BoGdiCouleurs, StyleColoursFallBackOnTheSystemLook)
{
    SetStyleServices(nullptr);
    EXPECT_EQ(GetColorByStyle(scListBox, clRed), clRed);
    EXPECT_FALSE(IsDarkSkin());

    QPalette palette;
    palette.setColor(QPalette::Base, QColor(10, 20, 30));
    palette.setColor(QPalette::HighlightedText, QColor(1, 2, 3));
    SetStyleServices(std::make_unique<TStyleServices>(u"Windows", palette));
    EXPECT_EQ(GetColorByStyle(scListBox, clRed), clRed);
    EXPECT_FALSE(IsDarkSkin());

    SetStyleServices(std::make_unique<TStyleServices>(u"Carbon dArK", palette));
    EXPECT_EQ(GetColorByStyle(scListBox, clRed), RGB(10, 20, 30));
    EXPECT_EQ(GetColorFontByStyle(sfListItemTextSelected, clRed), RGB(1, 2, 3));
    EXPECT_TRUE(IsDarkSkin());

    SetStyleServices(std::make_unique<TStyleServices>(u"", palette));
    EXPECT_EQ(GetColorFontByStyle(sfListItemTextNormal, clRed), clRed);
    SetStyleServices(nullptr);
}

TEST(BoGdiCouleurs, SystemColoursResolveWithoutAnApplication)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(240, 240, 240));
    EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
    EXPECT_EQ(ColorToRGB(RGB(1, 2, 3)), RGB(1, 2, 3));
}

}  // namespace
