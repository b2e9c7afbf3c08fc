#include "pramine/Lbplanchecontact.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ContactSheet, RowsFillTheHeightAndColumnsComeOutSquare)
{
    QWidget fenetre;
    TLBPlancheContact planche(&fenetre);
    planche.resize(400, 205);
    planche.SetNombreLignes(2);
    EXPECT_EQ(planche.ItemHeight(), (205 - planche.HauteurBarre() - 5) / 2);
    if (planche.HauteurBarre() == 17) {
        EXPECT_EQ(planche.ItemHeight(), 91);
        EXPECT_EQ(planche.Colonnes(), 4);
    }
    EXPECT_EQ(planche.Colonnes(), 400 / planche.ItemHeight());
    planche.SetNombreLignes(0);  // ignored, the property kept
    EXPECT_EQ(planche.NombreLignes(), 0);
}

TEST(ContactSheet, TheCacheKeepsAtMostFivePictures)
{
    TLBPlancheContact planche;
    const struct {
        int demande, garde;
    } cas[] = {{8, 5}, {2, 2}, {5, 5}};
    for (const auto& c : cas) {
        planche.SetNombreImgBuffer(c.demande);
        EXPECT_EQ(planche.NombreImgBuffer(), c.garde);
    }
    EXPECT_EQ(planche.Cache(), nullptr);
    planche.Loaded();
    ASSERT_NE(planche.Cache(), nullptr);
    EXPECT_EQ(planche.Cache()->NbImagesMin, 5);
    planche.SetNombreImgBuffer(1);
    EXPECT_EQ(planche.Cache()->NbImagesMin, 5);
}

TEST(ContactSheet, CellsShowThePictureCentredOrTheNameWhenTooSmall)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"photo.png"_qs);
    QImage photo(60, 30, QImage::Format_RGB32);
    photo.fill(QColor(200, 0, 0));
    ASSERT_TRUE(photo.save(chemin));
    TLBPlancheContact planche;
    planche.resize(300, 300);
    planche.addItem(chemin);
    planche.Loaded();
    QImage toile(100, 100, QImage::Format_RGB32);
    {
        toile.fill(Qt::white);
        QPainter peintre(&toile);
        planche.DrawItem(peintre, 0, QRect(0, 0, 41, 41), false);  // inner 31 × 31: a picture
    }
    EXPECT_EQ(toile.pixelColor(20, 20), QColor(200, 0, 0));
    EXPECT_NE(toile.pixelColor(20, 10), QColor(200, 0, 0));  // the 31 × 15 picture is centred: above it, the cell
    {
        toile.fill(Qt::white);
        QPainter peintre(&toile);
        planche.DrawItem(peintre, 0, QRect(0, 0, 40, 40), false);  // inner 30 × 30: the name
    }
    EXPECT_NE(toile.pixelColor(20, 20), QColor(200, 0, 0));
}

}  // namespace
