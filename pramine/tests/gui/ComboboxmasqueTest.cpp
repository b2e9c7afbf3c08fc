#include "pramine/Comboboxmasque.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A frame with a transparent window (and a transparent corner, so that its colour stays), or a
// plain photo.
void EcrireImage(const QString& chemin, int largeur, int hauteur, bool fenetre)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(QColor(120, 60, 20));
    if (fenetre) image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    if (fenetre)
        for (int y = 10; y < hauteur - 10; ++y)
            for (int x = 10; x < largeur - 10; ++x) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(image.save(chemin, "PNG"));
}

class FrameChooser : public ::testing::Test {
protected:
    FrameChooser() { EcrireImage(Chemin(u"exemple.jpg"_qs), 30, 40, false); }

    QString Chemin(const QString& nom) const { return dossier.filePath(nom); }

    QTemporaryDir dossier;
    TComboBoxMasque combo;
};

TEST_F(FrameChooser, ListsThePngFramesButThePicturesEndingInM)
{
    struct TCas {
        const char16_t* nom;
        bool liste;
    } cas[] = {
        {u"ovale.png", true}, {u"a.png", true},      {u"ab.PNG", true},   {u"_M.png", false},
        {u"ovale_M.png", false}, {u"ovale_m.png", false}, {u"x_Mx.png", true}, {u"photo.jpg", false},
    };
    for (const TCas& c : cas) EcrireImage(Chemin(QString::fromUtf16(c.nom)), 40, 60, true);
    combo.FindMasques(dossier.path());
    ASSERT_GE(combo.count(), 1);
    EXPECT_TRUE(combo.itemText(0).isEmpty());
    EXPECT_EQ(combo.currentIndex(), 0);
    for (const TCas& c : cas) {
        const QString plein = dossier.path() + u'/' + QString::fromUtf16(c.nom);
        EXPECT_EQ(combo.findText(plein) > 0, c.liste) << plein.toStdString();
    }
    EXPECT_EQ(combo.count(), 5);

    const int avant = combo.count();
    combo.FindMasques2(dossier.path());
    EXPECT_EQ(combo.count(), avant + static_cast<int>(std::size(cas)) + 1);  // the example photo too
}

TEST_F(FrameChooser, SetMasqueIgnoresCaseAndFallsBackToNoFrame)
{
    EcrireImage(Chemin(u"Ovale.png"_qs), 40, 60, true);
    combo.FindMasques(dossier.path());
    combo.SetMasque(Chemin(u"OVALE.PNG"_qs));
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.GetMasque().q(), Chemin(u"Ovale.png"_qs));
    combo.SetMasque(Chemin(u"absent.png"_qs));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(combo.GetMasque().IsEmpty());
}

TEST_F(FrameChooser, TheTargetRatioNarrowsTheBox)
{
    combo.SetItemHeight(100);
    EXPECT_EQ(combo.BoiteImage(200), QSize(200, 100));
    combo.SetTargetRatio(0.75);
    EXPECT_EQ(combo.BoiteImage(200), QSize(75, 100));
    combo.SetTargetRatio(4);
    EXPECT_EQ(combo.BoiteImage(200), QSize(200, 50));
}

TEST_F(FrameChooser, ItemsAreComposedOnceUntilTheRatioChanges)
{
    EcrireImage(Chemin(u"ovale.png"_qs), 40, 60, true);
    combo.SetItemHeight(100);
    combo.FindMasques(dossier.path());
    QImage toile(200, 100, QImage::Format_RGB32);
    QPainter peintre(&toile);

    combo.DrawItem(peintre, 0, QRect(0, 0, 200, 100), false);  // no example yet: "Aucun"
    EXPECT_EQ(combo.ImageItem(0), nullptr);

    combo.ChargeImageExemple(Chemin(u"exemple.jpg"_qs));
    combo.DrawItem(peintre, 0, QRect(0, 0, 200, 100), false);
    const TIEBitmap* sansCadre = combo.ImageItem(0);
    ASSERT_NE(sansCadre, nullptr);
    EXPECT_EQ(sansCadre->size(), QSize(75, 100));  // the example fitted to the box
    combo.DrawItem(peintre, 1, QRect(0, 0, 200, 100), true);
    ASSERT_NE(combo.ImageItem(1), nullptr);
    EXPECT_FALSE(combo.ImageItem(1)->isNull());
    const TIEBitmap* garde = combo.ImageItem(1);
    combo.DrawItem(peintre, 1, QRect(0, 0, 200, 100), false);
    EXPECT_EQ(combo.ImageItem(1), garde);
    combo.SetTargetRatio(0.5);
    EXPECT_EQ(combo.ImageItem(1), nullptr);
}

TEST(FramedPhoto, DefaultSilhouettesSetTheWidthFromTheirProportions)
{
    TImageMasque photo;
    photo.resize(400, 212);
    photo.SetWidthMax(400);
    EXPECT_EQ(photo.ImageDefaut().size(), QSize(300, 424));
    photo.SetImageDefault('X');
    EXPECT_EQ(photo.width(), 400);
    photo.SetImageDefault('F');
    EXPECT_EQ(photo.width(), 150);
    photo.SetWidthMax(100);
    photo.SetImageDefault('M');
    EXPECT_EQ(photo.width(), 100);
}

TEST(FramedPhoto, AMissingFrameClearsBothFilesAndThePhotoIsReadAgain)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(u"portrait.png"_qs);
    EcrireImage(chemin, 60, 80, false);
    QWidget parent;
    auto* photo = new TImageMasque(&parent);
    photo->resize(100, 80);
    photo->SetWidthMax(100);
    photo->LoadImageA(chemin);
    ASSERT_NE(photo->ImageFinale(), nullptr);
    EXPECT_EQ(photo->ImageFinale()->size(), QSize(60, 80));
    EXPECT_EQ(photo->width(), 60);
    photo->LoadCadre(dossier.filePath(u"absent.png"_qs));
    EXPECT_TRUE(photo->FileCadre().IsEmpty());
    EXPECT_TRUE(photo->FileImage().IsEmpty());
    EXPECT_EQ(photo->ImageFinale(), nullptr);
    photo->LoadImageA(chemin);
    ASSERT_NE(photo->ImageFinale(), nullptr);
    EXPECT_FALSE(photo->ImageFinale()->isNull());
}

TEST(FramedPhoto, APhotoInAFrameFillsTheMaximumWidthAndIsMadeOpaque)
{
    QTemporaryDir dossier;
    const QString cadre = dossier.filePath(u"cadre.png"_qs);
    const QString portrait = dossier.filePath(u"portrait.png"_qs);
    EcrireImage(cadre, 40, 60, true);
    QImage photo(30, 40, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 200));
    ASSERT_TRUE(photo.save(portrait));
    QWidget parent;
    auto* image = new TImageMasque(&parent);
    image->resize(80, 60);
    image->SetWidthMax(80);
    image->LoadCadre(cadre);
    image->LoadImageA(portrait);
    ASSERT_NE(image->ImageFinale(), nullptr);
    const TIEBitmap& composee = *image->ImageFinale();
    EXPECT_EQ(composee.size(), QSize(80, 60));
    EXPECT_FALSE(composee.hasAlphaChannel());
    EXPECT_EQ(composee.pixelColor(40, 30), QColor(0, 0, 200));  // the photo through the window
    EXPECT_EQ(composee.pixelColor(1, 1), QColor(120, 60, 20));  // the frame over it
    EXPECT_EQ(image->width(), 80);
    EXPECT_TRUE(image->isVisibleTo(&parent));
}

}  // namespace
