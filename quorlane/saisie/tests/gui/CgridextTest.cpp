#include "quorlane/saisie/Cgridext.h"

#include "quorlane/saisie/tests/gui/Evenements.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A shown 4 × 4 grid of 100 × 100 that counts its changes.
class Grille : public ::testing::Test {
protected:
    void SetUp() override
    {
        grille.OnChange = [this](QObject*) { ++changements; };
        grille.OnClick = [this](QObject*) { ++clics; };
        grille.show();
    }

    // The middle of square i.
    QPoint Centre(int i) const
    {
        return {(i % grille.Colonnes()) * grille.LargeurCellule() + grille.LargeurCellule() / 2,
                (i / grille.Colonnes()) * grille.HauteurCellule() + grille.HauteurCellule() / 2};
    }

    TCColorGridExtVORZ grille;
    int changements = 0;
    int clics = 0;
};

TEST_F(Grille, SquaresShowTheSixteenStandardColours)
{
    struct Cas {
        int carre;
        TColor couleur;
    };
    for (const Cas& c : std::vector<Cas>{{0, RGB(0, 0, 0)},
                                         {1, RGB(0x80, 0, 0)},
                                         {7, RGB(0xC0, 0xC0, 0xC0)},
                                         {8, RGB(0x80, 0x80, 0x80)},
                                         {9, RGB(0xFF, 0, 0)},
                                         {12, RGB(0, 0, 0xFF)},
                                         {15, RGB(0xFF, 0xFF, 0xFF)},
                                         {-1, clNone},
                                         {16, clNone}}) {
        EXPECT_EQ(grille.CalcColorFromIndex(c.carre), c.couleur) << c.carre;
        if (c.couleur != clNone) {
            EXPECT_EQ(grille.CalcIndexFromColor(c.couleur), c.carre) << c.carre;
        }
    }
    // The four middle colours of the palette are not in the grid.
    EXPECT_EQ(grille.CalcIndexFromColor(RGB(0xC0, 0xDC, 0xC0)), -1);
    const QImage image = grille.grab().toImage();
    EXPECT_EQ(image.pixelColor(Centre(9) + QPoint(8, 8)), QColor(0xFF, 0, 0));
    EXPECT_EQ(image.pixelColor(Centre(12) + QPoint(8, 8)), QColor(0, 0, 0xFF));
}

TEST_F(Grille, KeysWalkTheGridAndWrap)
{
    struct Cas {
        TGridOrderingExtVORZ ordre;
        int depart;
        int touche;
        int arrivee;
    };
    const std::vector<Cas> cas = {
        {go4x4ec, 15, Qt::Key_Down, 0},  {go4x4ec, 13, Qt::Key_Down, 2},   {go4x4ec, 5, Qt::Key_Down, 9},
        {go4x4ec, 1, Qt::Key_Up, 12},    {go4x4ec, 0, Qt::Key_Up, 15},     {go4x4ec, 6, Qt::Key_Up, 2},
        {go4x4ec, 0, Qt::Key_Left, 15},  {go4x4ec, 6, Qt::Key_Left, 5},    {go4x4ec, 15, Qt::Key_Right, 0},
        {go4x4ec, 3, Qt::Key_Space, 4},  {go4x4ec, 9, Qt::Key_Home, 0},    {go4x4ec, 2, Qt::Key_End, 15},
        {go8x2ec, 9, Qt::Key_Down, 2},   {go8x2ec, 3, Qt::Key_Up, 10},     {go16x1ec, 4, Qt::Key_Down, 5},
        {go1x16ec, 4, Qt::Key_Down, 5},  {go1x16ec, 4, Qt::Key_Up, 3},
    };
    for (const Cas& c : cas) {
        grille.SetGridOrdering(c.ordre);
        grille.SetSelection(c.depart);
        Touche(&grille, c.touche);
        EXPECT_EQ(grille.Selection(), c.arrivee) << c.ordre << " " << c.depart << " " << c.touche;
    }
    EXPECT_EQ(changements, 0);
}

TEST_F(Grille, FAndBChooseTheSelectedSquare)
{
    grille.SetSelection(6);
    Touche(&grille, Qt::Key_F, QStringLiteral("f"));
    Touche(&grille, Qt::Key_Right);
    Touche(&grille, Qt::Key_B, QStringLiteral("B"));
    EXPECT_EQ(grille.ForegroundIndex(), 6);
    EXPECT_EQ(grille.BackgroundIndex(), 7);
    EXPECT_EQ(changements, 2);
    EXPECT_EQ(clics, 2);
}

TEST_F(Grille, LabelsSayWhichSideIsChosen)
{
    struct Cas {
        int avant, arriere;
        bool avantActif, arriereActif;
        const char16_t* etiquetteAvant;
        const char16_t* etiquetteArriere;
    };
    for (const Cas& c : std::vector<Cas>{{3, 3, true, true, u"FB", u"FB"},
                                         {3, 3, true, false, u"FG", u""},
                                         {3, 3, false, true, u"", u"BG"},
                                         {3, 4, true, true, u"FG", u"BG"}}) {
        grille.EnableForeground(true);
        grille.EnableBackground(true);
        grille.SetForegroundIndex(c.avant);
        grille.SetBackgroundIndex(c.arriere);
        grille.EnableForeground(c.avantActif);
        grille.EnableBackground(c.arriereActif);
        EXPECT_EQ(grille.TexteEtiquette(true), c.etiquetteAvant) << c.avant << c.avantActif << c.arriereActif;
        EXPECT_EQ(grille.TexteEtiquette(false), c.etiquetteArriere) << c.avant << c.avantActif << c.arriereActif;
    }
}

TEST_F(Grille, LabelsContrastWithTheirSquare)
{
    // Black square 0 gets a white label, white square 15 a black one.
    grille.SetForegroundIndex(0);
    grille.SetBackgroundIndex(15);
    const QImage image = grille.grab().toImage();
    // The pixels of the label's middle that are clearly light (or dark), the text being smoothed.
    const auto compte = [&](int carre, bool clair) {
        int n = 0;
        const QPoint c = Centre(carre);
        for (int y = c.y() - 6; y <= c.y() + 6; ++y)
            for (int x = c.x() - 8; x <= c.x() + 8; ++x) {
                const int l = image.pixelColor(x, y).lightness();
                n += clair ? l >= 160 : l <= 90;
            }
        return n;
    };
    EXPECT_GT(compte(0, true), 5);
    EXPECT_GT(compte(15, false), 5);
    EXPECT_EQ(compte(4, true), 0);
}

TEST_F(Grille, DraggingMovesTheChoiceAndTheMouseComesBack)
{
    Presse(&grille, Centre(5), Qt::RightButton);
    EXPECT_EQ(QWidget::mouseGrabber(), &grille);
    Deplace(&grille, Centre(6), Qt::RightButton);
    Deplace(&grille, QPoint(500, 500), Qt::RightButton);
    Relache(&grille, QPoint(500, 500), Qt::RightButton);
    EXPECT_EQ(grille.BackgroundIndex(), 15);
    EXPECT_EQ(grille.ForegroundIndex(), 0);
    EXPECT_EQ(grille.Selection(), 15);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    Presse(&grille, Centre(1));
    Deplace(&grille, Centre(2), Qt::LeftButton);
    Relache(&grille, Centre(2));
    Deplace(&grille, Centre(3), Qt::NoButton);
    EXPECT_EQ(grille.ForegroundIndex(), 2);
    EXPECT_EQ(grille.Selection(), 2);
    EXPECT_EQ(clics, 1);

    // The middle button takes the mouse too, and gives it back.
    Presse(&grille, Centre(4), Qt::MiddleButton);
    Relache(&grille, Centre(4), Qt::MiddleButton);
    EXPECT_EQ(grille.BackgroundIndex(), 4);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

TEST_F(Grille, DisabledChoicesAndClickEnablesColor)
{
    grille.EnableForeground(false);
    Presse(&grille, Centre(9));
    Relache(&grille, Centre(9));
    EXPECT_EQ(grille.ForegroundIndex(), 0);
    EXPECT_FALSE(grille.ForegroundEnabled());
    EXPECT_EQ(grille.Selection(), 9);
    EXPECT_EQ(changements, 0);

    grille.ClickEnablesColor = true;
    // Square 0 again: re-enabling clears the choice first, so it counts as a change.
    Presse(&grille, Centre(0));
    Relache(&grille, Centre(0));
    EXPECT_TRUE(grille.ForegroundEnabled());
    EXPECT_EQ(grille.ForegroundIndex(), 0);
    EXPECT_EQ(changements, 1);
}

TEST_F(Grille, AColourOutsideTheGridLeavesNoSquareChosen)
{
    grille.SetForegroundColor(RGB(1, 2, 3));
    EXPECT_EQ(grille.ForegroundIndex(), -1);
    EXPECT_EQ(grille.GetForegroundColor(), clNone);
    EXPECT_EQ(changements, 1);
    grille.SetBackgroundColor(RGB(0, 0xFF, 0));
    EXPECT_EQ(grille.BackgroundIndex(), 10);
    EXPECT_EQ(grille.GetBackgroundColor(), RGB(0, 0xFF, 0));
    // Drawing without a chosen foreground square is fine.
    EXPECT_FALSE(grille.grab().isNull());
}

TEST_F(Grille, SizesAreTrimmedToWholeCells)
{
    struct Cas {
        TGridOrderingExtVORZ ordre;
        QSize demandee, obtenue, cellule;
    };
    for (const Cas& c : std::vector<Cas>{{go4x4ec, {103, 103}, {100, 100}, {25, 25}},
                                         {go16x1ec, {170, 30}, {160, 30}, {10, 30}},
                                         {go2x8ec, {50, 85}, {50, 80}, {25, 10}}}) {
        grille.SetGridOrdering(c.ordre);
        grille.resize(c.demandee);
        EXPECT_EQ(grille.size(), c.obtenue) << c.ordre;
        EXPECT_EQ(QSize(grille.LargeurCellule(), grille.HauteurCellule()), c.cellule) << c.ordre;
    }
}

TEST_F(Grille, AGridTooSmallForACellIgnoresTheMouse)
{
    grille.resize(3, 3);
    EXPECT_EQ(grille.SquareFromPos(1, 1), -1);
    Presse(&grille, QPoint(1, 1));
    Relache(&grille, QPoint(1, 1));
    EXPECT_EQ(grille.ForegroundIndex(), 0);
    EXPECT_EQ(changements, 0);
}

TEST_F(Grille, SquareFromPosClampsIntoTheGrid)
{
    struct Cas {
        int x, y, carre;
    };
    for (const Cas& c : std::vector<Cas>{{0, 0, 0}, {99, 99, 15}, {-5, 30, 4}, {300, -7, 3}, {26, 51, 9}})
        EXPECT_EQ(grille.SquareFromPos(c.x, c.y), c.carre) << c.x << "," << c.y;
}

}  // namespace
