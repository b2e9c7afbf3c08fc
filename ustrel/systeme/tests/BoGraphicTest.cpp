#include "ustrel/systeme/Bo_graphic.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kRouge = 0xFFFF0000;
constexpr QRgb kBleu = 0xFF0000FF;
constexpr QRgb kBlanc = 0xFFFFFFFF;

QImage Uni(int largeur, int hauteur, QRgb couleur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

// A blue frame of 400 × 300 whose window (100, 50)–(300, 250) is transparent, with a transparent
// top-left pixel so that blue is not taken as its transparent colour.
QImage Cadre()
{
    QImage cadre = Uni(400, 300, kBleu);
    cadre.setPixel(0, 0, 0x00000000);
    for (int y = 50; y < 250; ++y)
        for (int x = 100; x < 300; ++x) cadre.setPixel(x, y, 0x00000000);
    return cadre;
}

class BoGraphic : public testing::Test {
protected:
    UnicodeString Chemin(const char16_t* nom) const { return UnicodeString(dossier_.filePath(QString::fromUtf16(nom))); }
    UnicodeString Ini(const char* contenu) const
    {
        const UnicodeString chemin = Chemin(u"cadre.ini");
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return chemin;
    }
    QRgb Pixel(const TIEBitmap& image, int x, int y) const { return image.pixel(x, y) | 0xFF000000; }

    QTemporaryDir dossier_;
};

TEST_F(BoGraphic, FramesPlaceThePictureInTheirWindow)
{
    const UnicodeString fenetre = Ini("[Transparence]\r\nLeft=100\r\nTop=50\r\nRight=300\r\nBottom=250\r\n");
    const UnicodeString sansFenetre = Chemin(u"absent.ini");
    const TSize grand{400, 300}, carre{100, 100};
    struct {
        const char* nom;
        QSize image;
        bool ajuster;
        const UnicodeString* ini;
        const TSize* taille;
        QSize sortie;
        QPoint rouge, bleu, blanc;  // a pixel of the picture, of the frame, of the background (or -1)
    } const cas[] = {
        {"frame around the picture", {100, 100}, true, &fenetre, nullptr, {200, 150}, {100, 75}, {10, 10}, {-1, -1}},
        {"picture covering the window", {200, 100}, false, &fenetre, &grand, {400, 300}, {200, 240}, {10, 10}, {-1, -1}},
        {"no description, no size", {100, 100}, false, &sansFenetre, nullptr, {100, 100}, {50, 50}, {5, 5}, {-1, -1}},
        {"no description, centred", {40, 20}, false, &sansFenetre, &carre, {100, 100}, {50, 50}, {2, 2}, {30, 20}},
    };
    for (const auto& c : cas) {
        QImage cadre = Cadre();
        auto image = std::make_unique<TIEBitmap>(Uni(c.image.width(), c.image.height(), kRouge));
        AjouterCadreIE(image, &cadre, c.ajuster, true, *c.ini, c.taille);
        EXPECT_EQ(image->size(), c.sortie) << c.nom;
        EXPECT_EQ(image->format(), QImage::Format_RGB888) << c.nom;
        EXPECT_EQ(Pixel(*image, c.rouge.x(), c.rouge.y()), kRouge) << c.nom;
        EXPECT_EQ(Pixel(*image, c.bleu.x(), c.bleu.y()), kBleu) << c.nom;
        if (c.blanc.x() >= 0) {
            EXPECT_EQ(Pixel(*image, c.blanc.x(), c.blanc.y()), kBlanc) << c.nom;
        }
    }
}

TEST_F(BoGraphic, CentringAndUnusableWindows)
{
    // A picture wider than the size is centred at (-25, 30); a window without "Right" is no window.
    for (const char* ini : {"", "[Transparence]\r\nLeft=100\r\nTop=50\r\nBottom=250\r\n"}) {
        const UnicodeString chemin = Ini(ini);
        QImage cadre = Uni(50, 50, 0xFF00FF00);  // one colour: all of it becomes transparent
        QImage source = Uni(151, 40, kRouge);
        source.setPixel(25, 0, kBleu);
        auto image = std::make_unique<TIEBitmap>(source);
        const TSize taille{100, 100};
        AjouterCadreIE(image, &cadre, false, false, chemin, &taille);
        EXPECT_EQ(Pixel(*image, 0, 30), kBleu) << ini;
        EXPECT_EQ(Pixel(*image, 0, 29), kBlanc);
        EXPECT_EQ(Pixel(*image, 99, 69), kRouge);
        EXPECT_EQ(Pixel(*image, 99, 70), kBlanc);
    }

    QImage cadre = Cadre();
    auto rien = std::unique_ptr<TIEBitmap>();
    AjouterCadreIE(rien, &cadre, false, true, Chemin(u"x.ini"), nullptr);
    EXPECT_FALSE(rien);
    auto image = std::make_unique<TIEBitmap>(Uni(10, 10, kRouge));
    AjouterCadreIE(image, nullptr, false, true, Chemin(u"x.ini"), nullptr);
    EXPECT_EQ(image->format(), QImage::Format_ARGB32);
}

TEST_F(BoGraphic, ContoursCutTheFramedPortrait)
{
    QImage contour = Uni(40, 40, 0xFF000000);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 20; ++x) contour.setPixel(x, y, 0x00000000);
    ASSERT_TRUE(contour.save(dossier_.filePath(QStringLiteral("contour.png"))));
    const UnicodeString ini = Ini("[Transparence]\r\nLeft=100\r\nTop=50\r\nRight=300\r\nBottom=250\r\nContours=contour.png\r\n");
    for (bool avecContour : {true, false}) {
        QImage cadre = Cadre();
        auto image = std::make_unique<TIEBitmap>(Uni(100, 100, kRouge));
        AjouterCadreIE(image, &cadre, true, avecContour, ini, nullptr);
        EXPECT_EQ(image->hasAlphaChannel(), avecContour);
        if (avecContour) {
            EXPECT_EQ(qAlpha(image->pixel(10, 75)), 0);
            EXPECT_EQ(qAlpha(image->pixel(150, 75)), 255);
        }
    }
}

TEST_F(BoGraphic, TransparencyAndAlphaArithmetic)
{
    QImage cadre(4, 4, QImage::Format_RGB888);
    cadre.fill(QColor(10, 20, 30));
    cadre.setPixel(3, 3, qRgb(1, 2, 3));
    IncreaseColorsTo32(cadre);
    EXPECT_EQ(cadre.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(cadre.pixel(1, 2)), 0);
    EXPECT_EQ(cadre.pixel(3, 3), 0xFF010203u);
    const QImage une = cadre;
    IncreaseColorsTo32(cadre);  // the top-left pixel is transparent now: nothing more changes
    EXPECT_EQ(cadre, une);

    struct {
        int image, masque, attendu;
    } const alphas[] = {{255, 128, 128}, {100, 100, 39}, {0, 255, 0}, {255, 255, 255}};
    for (const auto& a : alphas) {
        QImage image = Uni(3, 3, qRgba(9, 8, 7, a.image));
        const QImage masque = Uni(3, 3, qRgba(0, 0, 0, a.masque));
        ApplyAlphaMasque(image, masque);
        EXPECT_EQ(image.pixel(1, 1), qRgba(9, 8, 7, a.attendu));
    }

    // A mask of another size is resampled; the caller's keeps its size, made 32 bits.
    QImage masque(2, 2, QImage::Format_RGB888);
    masque.fill(Qt::black);
    QImage image = Uni(8, 8, kRouge);
    AjouterMasqueIE(image, masque);
    EXPECT_EQ(masque.size(), QSize(2, 2));
    EXPECT_EQ(masque.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(image.pixel(7, 7)), 255);

    QImage petit = Uni(2, 2, qRgba(0, 0, 0, 0));
    QImage grande = Uni(4, 4, kRouge);
    ApplyAlphaMasque(grande, petit);  // the mask covers only a corner
    EXPECT_EQ(qAlpha(grande.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(grande.pixel(3, 3)), 255);
}

TEST_F(BoGraphic, PortraitSizeInAFrame)
{
    const QImage cadre = Cadre();
    const TSize taille{200, 150};
    Ini("[Transparence]\r\nLeft=100\r\nTop=50\r\nRight=300\r\nBottom=250\r\n");
    EXPECT_EQ(GetTaillePortraitCadre(&cadre, Chemin(u"cadre.png"), &taille), (TSize{100, 100}));
    EXPECT_EQ(GetTaillePortraitCadre(&cadre, Chemin(u"cadre.png"), nullptr), (TSize{200, 200}));
    EXPECT_EQ(GetTaillePortraitCadre(&cadre, Chemin(u"autre.png"), &taille), taille);
    EXPECT_EQ(GetTaillePortraitCadre(&cadre, Chemin(u"autre.png"), nullptr), (TSize{400, 300}));
    Ini("[Transparence]\r\nLeft=300\r\nRight=100\r\nBottom=250\r\n");
    EXPECT_EQ(GetTaillePortraitCadre(&cadre, Chemin(u"cadre.png"), &taille), taille);  // inverted window

    EXPECT_EQ(CheminAvecExtension(u"/a.b/cadre.png", u".ini"), UnicodeString(u"/a.b/cadre.ini"));
    EXPECT_EQ(CheminAvecExtension(u"/a.b/cadre", u".ini"), UnicodeString(u"/a.b/cadre.ini"));
}

TEST_F(BoGraphic, ConversionsAndScanner)
{
    EXPECT_EQ(GetImageFromBitmapIE(nullptr, nullptr), nullptr);
    const QImage vide;
    EXPECT_EQ(GetImageFromBitmapIE(&vide, nullptr), nullptr);
    QImage source = Uni(2, 1, qRgba(240, 240, 240, 10));
    source.setPixel(1, 0, kRouge);
    const TColor bouton = clBtnFace;
    const std::unique_ptr<TIEBitmap> image = GetImageFromBitmapIE(&source, &bouton);
    ASSERT_TRUE(image);
    EXPECT_EQ(qAlpha(image->pixel(0, 0)), 0);
    EXPECT_EQ(image->pixel(1, 0), kRouge);
    EXPECT_EQ(ScanImageIE(true), nullptr);

    const QImage bandes = Uni(10, 10, kRouge);
    EXPECT_EQ(copyAndResample(&bandes, 5, 3, rfLanczos3)->size(), QSize(5, 3));
    EXPECT_EQ(copyAndResample(&bandes, 20, 20, rfNone)->pixel(19, 19), kRouge);
    EXPECT_TRUE(copyAndResample(&bandes, 0, 3, rfLanczos3)->isNull());
}

// ---------------------------------------------------------------------------------------------
// Mask manager

class GestMasquesTest : public BoGraphic {
protected:
    UnicodeString Image(const char16_t* nom, const QImage& image) const
    {
        const UnicodeString chemin = Chemin(nom);
        QDir().mkpath(QFileInfo(chemin).path());
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }
};

TEST_F(GestMasquesTest, RequestsAreServedFromTheCache)
{
    TGestMasques gest(20, 0x190000);
    const UnicodeString photo = Image(u"photo.png", Uni(40, 20, kRouge));
    const TSize taille{20, 20};
    const TIEBitmap* premiere = gest.GetImageWithMasque(photo, u"", false, &taille, 0, false);
    ASSERT_NE(premiere, nullptr);
    EXPECT_EQ(premiere->size(), QSize(20, 10));
    Image(u"photo.png", Uni(40, 20, kBleu));  // the cached picture is not read again
    EXPECT_EQ(gest.GetImageWithMasque(photo, u"", false, &taille, 0, false), premiere);
    EXPECT_EQ(premiere->pixel(5, 5), kRouge);

    const TSize autre{10, 10};
    const TIEBitmap* seconde = gest.GetImageWithMasque(photo, u"", false, &autre, 0, false);
    EXPECT_NE(seconde, premiere);
    EXPECT_NE(gest.GetImageWithMasque(photo, u"", false, &taille, 90, false), premiere);
    EXPECT_EQ(gest.CacheImages.size(), 3u);
    EXPECT_EQ(gest.GetImageWithMasque(photo, u"", false, &autre, 0, false), seconde);
    EXPECT_EQ(gest.CacheImages.front()->Image.get(), seconde);  // moved to the front
    EXPECT_EQ(gest.TailleCache, 400 + 100 + 400);

    gest.FreeDataImg(photo);
    EXPECT_TRUE(gest.CacheImages.empty());
    EXPECT_EQ(gest.TailleCache, 0);
}

TEST_F(GestMasquesTest, FailuresGiveNoPicture)
{
    TGestMasques gest(20, 0x190000);
    const TSize taille{20, 20}, nulle{0, 20};
    const UnicodeString photo = Image(u"photo.png", Uni(40, 20, kRouge));
    QFile texte(Chemin(u"texte.png"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas une image");
    texte.close();
    EXPECT_EQ(gest.GetImageWithMasque(Chemin(u"absente.png"), u"", false, &taille, 0, false), nullptr);
    EXPECT_EQ(gest.GetImageWithMasque(u"12345", u"", false, &taille, 0, false), nullptr);
    EXPECT_EQ(gest.GetImageWithMasque(u"", u"", false, &taille, 0, false), nullptr);
    EXPECT_EQ(gest.GetImageWithMasque(texte.fileName(), u"", false, &taille, 0, false), nullptr);
    EXPECT_EQ(gest.GetImageWithMasque(photo, texte.fileName(), false, &taille, 0, false), nullptr);
    EXPECT_EQ(gest.GetImageWithMasque(photo, u"", false, &nulle, 0, false), nullptr);
    EXPECT_TRUE(gest.CacheImages.empty());
    EXPECT_EQ(gest.IndexMasques[texte.fileName()], 0);  // tried again next time
    // A missing mask: the picture is prepared without one.
    EXPECT_NE(gest.GetImageWithMasque(photo, Chemin(u"Masques/absent.png"), false, &taille, 0, false), nullptr);
}

TEST_F(GestMasquesTest, TrimmingKeepsTheMinimumAndTheSizeThreshold)
{
    TGestMasques petit(2, 0);
    const TSize taille{10, 10};
    std::vector<size_t> nombres;
    for (int i = 0; i < 6; ++i) {
        petit.AddImage(UnicodeString::IntToStr(i), std::make_unique<TIEBitmap>(Uni(10, 10, kRouge)), &taille);
        nombres.push_back(petit.CacheImages.size());
    }
    EXPECT_EQ(nombres, (std::vector<size_t>{1, 2, 3, 3, 3, 3}));
    EXPECT_EQ(petit.CacheImages.back()->NomImage, UnicodeString(u"3"));  // the oldest went first
    EXPECT_NE(petit.GetImageWithMasque(u"5", u"", false, &taille, 0, false), nullptr);  // a key, not a file

    TGestMasques grand(20, 1638400);
    const TSize cent{100, 100};
    for (int i = 0; i < 200; ++i) {
        grand.AddImage(UnicodeString::IntToStr(i), std::make_unique<TIEBitmap>(), &cent);
        if (i == 162) {
            EXPECT_EQ(grand.CacheImages.size(), 163u);
        }
    }
    EXPECT_EQ(grand.CacheImages.size(), 164u);
    EXPECT_EQ(grand.TailleCache, 164 * 10000);
}

TEST_F(GestMasquesTest, CropOrFitAndTurn)
{
    QImage bandes = Uni(400, 200, 0xFF00FF00);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
            bandes.setPixel(x, y, kRouge);
            bandes.setPixel(399 - x, y, kBleu);
        }
    const UnicodeString photo = Image(u"bandes.png", bandes);
    TGestMasques gest(20, 0x190000);
    const TSize taille{100, 100};
    const TIEBitmap* recadree = gest.GetImageWithMasque(photo, u"", false, &taille, 0, true);
    ASSERT_NE(recadree, nullptr);
    EXPECT_EQ(recadree->size(), QSize(100, 100));
    EXPECT_EQ(recadree->pixel(2, 50), 0xFF00FF00u);  // the red and blue sides were cut away
    EXPECT_EQ(recadree->pixel(97, 50), 0xFF00FF00u);
    const TIEBitmap* entiere = gest.GetImageWithMasque(photo, u"", false, &taille, 0, false);
    EXPECT_EQ(entiere->size(), QSize(100, 50));
    EXPECT_EQ(entiere->pixel(2, 25), kRouge);

    const UnicodeString etroite = Image(u"etroite.png", Uni(40, 20, kRouge));
    const TIEBitmap* tournee = gest.GetImageWithMasque(etroite, u"", false, &taille, 90, false);
    EXPECT_EQ(tournee->size(), QSize(50, 100));
}

TEST_F(GestMasquesTest, MasksCutAndFramesSurround)
{
    QImage forme = Uni(20, 20, 0xFF000000);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 20; ++y) forme.setPixel(x, y, 0x00000000);
    const UnicodeString masque = Image(u"Masques/ovale.png", forme);
    const UnicodeString cadre = Image(u"Cadres/ovale.png", forme);
    const UnicodeString photo = Image(u"photo.png", Uni(40, 40, kRouge));
    TGestMasques gest(20, 0x190000);
    const TSize taille{40, 40};

    const TIEBitmap* masquee = gest.GetImageWithMasque(photo, masque, false, &taille, 0, false);
    ASSERT_NE(masquee, nullptr);
    EXPECT_EQ(masquee->format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(masquee->pixel(5, 20)), 0);
    EXPECT_EQ(masquee->pixel(35, 20), kRouge);

    const TIEBitmap* encadree = gest.GetImageWithMasque(photo, cadre, false, &taille, 0, false);
    ASSERT_NE(encadree, nullptr);
    EXPECT_EQ(encadree->format(), QImage::Format_RGB888);  // a frame: opaque, at the requested size
    EXPECT_EQ(encadree->size(), QSize(40, 40));
    EXPECT_EQ(encadree->pixel(5, 20) | 0xFF000000, kRouge);  // shows through the frame's transparent half
    EXPECT_EQ(encadree->pixel(35, 20) | 0xFF000000, 0xFF000000u);
    EXPECT_EQ(gest.Masques.size(), 2u);

    // Masks are read once until Free; then read again.
    Image(u"Masques/ovale.png", Uni(20, 20, 0xFF000000));
    const TSize autre{30, 30};
    EXPECT_EQ(qAlpha(gest.GetImageWithMasque(photo, masque, false, &autre, 0, false)->pixel(2, 15)), 0);
    gest.Free();
    EXPECT_TRUE(gest.Masques.empty());
    EXPECT_EQ(gest.TailleCache, 0);
    EXPECT_EQ(qAlpha(gest.GetImageWithMasque(photo, masque, false, &autre, 0, false)->pixel(2, 15)), 255);
    EXPECT_EQ(gest.Masques.size(), 1u);
}

}  // namespace
