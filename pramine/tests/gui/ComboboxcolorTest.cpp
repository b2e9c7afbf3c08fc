#include "pramine/Comboboxcolor.h"

#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include <QPainter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ColourCombo, SettingAColourSelectsItsPaletteItemOrOther)
{
    TComboBoxColor combo;
    EXPECT_EQ(combo.count(), 22);
    const struct {
        TColor couleur;
        int item;
    } cas[] = {
        {0, 1},  // black is the first palette entry, not the no-colour item
        {RGB(255, 255, 255), 20},
        {RGB(166, 202, 240), 10},
        {RGB(1, 2, 3), 21},
        {clBtnFace, 21},  // a system colour is no palette colour
    };
    for (const auto& c : cas) {
        combo.SetCouleurPersonnelle(c.couleur);
        EXPECT_EQ(combo.currentIndex(), c.item) << c.couleur;
        EXPECT_EQ(combo.CouleurPersonnelle(), c.couleur);
    }
}

TEST(ColourCombo, PickingAnItemSetsTheColourAndRaisesOnChange)
{
    QWidget fenetre;
    auto* combo = new TComboBoxColor(&fenetre);
    int changements = 0;
    combo->OnChange = [&](QObject*) { ++changements; };
    combo->SetCouleurPersonnelle(RGB(1, 2, 3));
    combo->setCurrentIndex(0);
    combo->Change();
    EXPECT_EQ(combo->CouleurPersonnelle(), 0);
    combo->setCurrentIndex(14);
    combo->Change();
    EXPECT_EQ(combo->CouleurPersonnelle(), RGB(255, 0, 0));
    combo->setCurrentIndex(21);  // no dialog: unchanged
    combo->Change();
    EXPECT_EQ(combo->CouleurPersonnelle(), RGB(255, 0, 0));
    EXPECT_EQ(changements, 3);

    QColorDialog dialogue;
    combo->ColorDialog = &dialogue;
    for (const bool accepter : {false, true}) {
        QTimer::singleShot(0, &dialogue, [&] {
            dialogue.setCurrentColor(QColor(10, 20, 30));
            if (accepter) dialogue.accept();
            else dialogue.reject();
        });
        combo->setCurrentIndex(21);
        combo->Change();
        EXPECT_EQ(combo->CouleurPersonnelle(), accepter ? RGB(10, 20, 30) : RGB(255, 0, 0));
    }
    EXPECT_EQ(changements, 5);
    combo->ColorDialog = nullptr;
}

TEST(ColourCombo, SwatchesFillTheirItemsLessTwoPixels)
{
    TComboBoxColor combo;
    combo.SetCouleurPersonnelle(RGB(10, 200, 30));
    QImage toile(200, 16, QImage::Format_RGB32);
    const auto dessiner = [&](int item) {
        toile.fill(Qt::gray);
        QPainter peintre(&toile);
        combo.DrawItem(peintre, item, QRect(0, 0, 200, 16), false);
    };
    dessiner(14);
    EXPECT_EQ(toile.pixelColor(2, 2), QColor(255, 0, 0));
    EXPECT_EQ(toile.pixelColor(197, 13), QColor(255, 0, 0));
    EXPECT_NE(toile.pixelColor(198, 13), QColor(255, 0, 0));
    combo.PoliceColorisee = true;
    dessiner(14);
    EXPECT_EQ(toile.pixelColor(47, 8), QColor(255, 0, 0));
    EXPECT_NE(toile.pixelColor(48, 8), QColor(255, 0, 0));
    dessiner(21);  // "Autre ..." shows the colour four times its height wide
    EXPECT_EQ(toile.pixelColor(150, 8), QColor(10, 200, 30));
    EXPECT_NE(toile.pixelColor(149, 8), QColor(10, 200, 30));
    EXPECT_EQ(toile.pixelColor(197, 8), QColor(10, 200, 30));
    dessiner(0);
    EXPECT_EQ(toile.pixelColor(5, 8), QColor(Qt::white));
}

}  // namespace
