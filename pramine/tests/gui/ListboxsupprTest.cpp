#include "pramine/Listboxsuppr.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class DeletableList : public ::testing::Test {
protected:
    DeletableList()
    {
        liste.resize(104, 120);
        liste.addItems({u"Paris"_qs, u"Lyon"_qs, u"Nantes"_qs});
        liste.OnDeleted = [this](QObject*) { ++supprimes; };
        liste.show();
    }

    QPoint Croix(int i) const { return liste.CarreCroix(i).center(); }

    TListBoxSuppr liste;
    int supprimes = 0;
};

TEST_F(DeletableList, TheCrossSquareSitsAtTheRightOfTheItem)
{
    const QRect item = liste.ItemRect(1);
    const int w = item.left() + item.width();
    EXPECT_EQ(liste.CarreCroix(1), QRect(QPoint(w - 15, item.top() + 1), QPoint(w - 1, item.top() + 15)));
    EXPECT_TRUE(liste.CarreCroix(7).isNull());
}

TEST(DeletableListGeometry, ItemsOfHeight16In100PixelsHaveTheirCrossFrom85To99)
{
    QWidget fenetre;
    TListBoxSuppr liste(&fenetre);
    liste.addItem(u"Paris"_qs);
    fenetre.show();
    liste.resize(100 + liste.width() - liste.viewport()->width(), 100);
    ASSERT_EQ(liste.ItemRect(0).width(), 100);
    EXPECT_EQ(liste.CarreCroix(0).left(), 85);
    EXPECT_EQ(liste.CarreCroix(0).right(), 99);
}

TEST_F(DeletableList, PressAndReleaseOnTheCrossDeleteAfterAsking)
{
    std::vector<int> demandes;
    bool autoriser = false;
    liste.OnDeleting = [&](QObject*, int i, bool& ok) {
        demandes.push_back(i);
        ok = autoriser;
    };
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Croix(1));
    EXPECT_EQ(liste.count(), 3);
    EXPECT_EQ(supprimes, 0);
    autoriser = true;
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, Croix(1));
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.item(1)->text(), u"Nantes"_qs);
    EXPECT_EQ(supprimes, 1);
    EXPECT_EQ(demandes, (std::vector<int>{1, 1}));
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.ItemRect(0).topLeft() + QPoint(2, 2));
    EXPECT_EQ(liste.count(), 2);
}

TEST_F(DeletableList, OnlyTheSelectedItemsCrossWorksWhenAsked)
{
    liste.SetOnlySelected(true);
    liste.setCurrentRow(0);
    QTest::mouseRelease(liste.viewport(), Qt::LeftButton, {}, Croix(2));
    EXPECT_EQ(liste.count(), 3);
    QTest::mouseRelease(liste.viewport(), Qt::LeftButton, {}, Croix(0));
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(supprimes, 1);
}

TEST_F(DeletableList, ADeleteRequestPastTheEndDeletesNothing)
{
    liste.ClicBouton(3);
    liste.ClicBouton(-1);
    EXPECT_EQ(liste.count(), 3);
    EXPECT_EQ(supprimes, 0);
}

TEST_F(DeletableList, HoverTrackingShowsTheCrossAndTheHintOnlyOverIt)
{
    liste.VerifDessinCroixFermer(Croix(0), false);
    EXPECT_EQ(liste.ElementChaud(), 0);
    EXPECT_EQ(liste.AspectChaud(), TListBoxSuppr::AspectSurvol);
    EXPECT_TRUE(liste.ShowHint);
    liste.VerifDessinCroixFermer(Croix(0), true);
    EXPECT_EQ(liste.AspectChaud(), TListBoxSuppr::AspectClic);
    liste.VerifDessinCroixFermer(liste.ItemRect(0).topLeft() + QPoint(2, 2), false);
    EXPECT_EQ(liste.ElementChaud(), -1);
    EXPECT_FALSE(liste.ShowHint);
    liste.VerifDessinCroixFermer(Croix(1), false);
    liste.RemettreBoutonEtatNormal();
    EXPECT_EQ(liste.ElementChaud(), -1);
    EXPECT_EQ(liste.AspectChaud(), TListBoxSuppr::AspectNormal);
}

TEST_F(DeletableList, OnlyOwnerDrawnItemsShowTheCrossOfTheSelectedItem)
{
    liste.setCurrentRow(1);
    const QPoint centre = liste.CarreCroix(1).center();
    const QImage standard = liste.viewport()->grab().toImage();
    liste.SetStyle(lbOwnerDrawFixed);
    const QImage dessinee = liste.viewport()->grab().toImage();
    EXPECT_NE(standard.pixelColor(centre), dessinee.pixelColor(centre));
    EXPECT_NE(dessinee.pixelColor(centre), liste.palette().color(QPalette::Highlight));  // the cross over the selection
    const QPoint ailleurs = liste.CarreCroix(2).center();  // not selected: no cross
    EXPECT_EQ(dessinee.pixelColor(ailleurs), liste.palette().color(QPalette::Base));
}

TEST_F(DeletableList, TheCrossPicturesAreResources)
{
    for (const auto aspect : {TListBoxSuppr::AspectNormal, TListBoxSuppr::AspectClic, TListBoxSuppr::AspectSurvol}) {
        const QPixmap image = TListBoxSuppr::AjusteBitmap(14, aspect);
        EXPECT_EQ(image.size(), QSize(14, 14));
    }
}

}  // namespace
