#include "ustrel/systeme/Grphimgman.h"

#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Png(int largeur, int hauteur, QRgb couleur)
{
    QImage image(largeur, hauteur, QImage::Format_ARGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

class Grphimgman : public testing::Test {
protected:
    void SetUp() override { BufferGrphImgMan = std::make_unique<TGestMasques>(6, 0x190000); }
    void TearDown() override { BufferGrphImgMan.reset(); }

    UnicodeString Fichier(int largeur, int hauteur) const
    {
        const QString chemin = dossier_.filePath(QStringLiteral("photo.png"));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Png(largeur, hauteur, 0xFFFF0000));
        return chemin;
    }
    static void Charger(TGrphImgMan& g, const QByteArray& octets)
    {
        TMemoryStream flux;
        flux.Write(octets.constData(), octets.size());
        flux.SetPosition(0);
        g.LoadFromStream(&flux);
    }
    static QImage Dessiner(TGrphImgMan& g, TRect r)
    {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        TCanvas canvas(&image);
        g.Draw(&canvas, r);
        return image;
    }

    QTemporaryDir dossier_;
};

TEST_F(Grphimgman, FilesAreReadOnlyWhenAsked)
{
    TGrphImgMan g;
    g.LoadFromFile(Fichier(120, 80));
    EXPECT_FALSE(g.Bitmap);
    EXPECT_EQ(g.GetWidth(), 120);
    EXPECT_EQ(g.GetHeight(), 80);
    EXPECT_FALSE(g.Bitmap);  // decoded to measure, then freed

    const QImage dessin = Dessiner(g, TRect(10, 10, 70, 50));
    EXPECT_EQ(dessin.pixel(40, 30), 0xFFFF0000u);
    EXPECT_EQ(dessin.pixel(80, 30), 0xFFFFFFFFu);
    Dessiner(g, TRect(10, 10, 70, 50));
    EXPECT_EQ(BufferGrphImgMan->CacheImages.size(), 1u);  // the same size: decoded once
    EXPECT_EQ(BufferGrphImgMan->CacheImages.front()->Image->size(), QSize(60, 40));

    QFile::remove(g.NomFichier);
    EXPECT_EQ(g.GetWidth(), 0);
    TMemoryStream flux;
    try {
        g.SaveToStream(&flux);
        FAIL();
    } catch (const EInvalidGraphicOperation& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"No data"));
    }
}

TEST_F(Grphimgman, BytesAreDecodedForEachQuestion)
{
    TGrphImgMan g;
    Charger(g, Png(30, 20, 0xFF0000FF));
    EXPECT_EQ(g.GetWidth(), 30);
    EXPECT_EQ(g.Donnees->LargeurLue, 30);
    EXPECT_FALSE(g.Bitmap);
    EXPECT_EQ(g.GetHeight(), 20);
    EXPECT_FALSE(g.GetEmpty());

    TMemoryStream sortie;
    g.SaveToStream(&sortie);
    EXPECT_FALSE(g.Bitmap);
    const QImage relue = QImage::fromData(QByteArray(reinterpret_cast<const char*>(sortie.Memory()), sortie.Size()), "JPG");
    EXPECT_EQ(relue.size(), QSize(30, 20));

    // Not wider than the display: drawn from the picture itself, which stays loaded.
    const QImage dessin = Dessiner(g, TRect(0, 0, 60, 40));
    EXPECT_EQ(dessin.pixel(30, 20), 0xFF0000FFu);
    EXPECT_TRUE(g.Bitmap);
    EXPECT_TRUE(BufferGrphImgMan->CacheImages.empty());
}

TEST_F(Grphimgman, BlocksOfBytesNeverShareACacheEntry)
{
    TGrphImgMan rouge, bleu;
    Charger(rouge, Png(100, 100, 0xFFFF0000));
    Charger(bleu, Png(100, 100, 0xFF0000FF));
    EXPECT_EQ(Dessiner(rouge, TRect(0, 0, 50, 50)).pixel(25, 25), 0xFFFF0000u);
    EXPECT_FALSE(rouge.Bitmap);  // reduced into the cache, then freed
    EXPECT_EQ(Dessiner(bleu, TRect(0, 0, 50, 50)).pixel(25, 25), 0xFF0000FFu);
    EXPECT_EQ(BufferGrphImgMan->CacheImages.size(), 2u);
    EXPECT_EQ(Dessiner(rouge, TRect(0, 0, 50, 50)).pixel(25, 25), 0xFFFF0000u);
    EXPECT_EQ(BufferGrphImgMan->CacheImages.size(), 2u);

    // A copy has bytes of its own, under another key.
    TGrphImgMan copie;
    int changements = 0;
    copie.OnChange = [&changements] { ++changements; };
    copie.Assign(&rouge);
    EXPECT_NE(copie.Donnees->Memoire->Id, rouge.Donnees->Memoire->Id);
    EXPECT_EQ(copie.GetWidth(), 100);
    copie.Assign(nullptr);
    EXPECT_EQ(changements, 2);
    EXPECT_TRUE(copie.Bitmap);
    EXPECT_TRUE(copie.GetEmpty());
}

TEST_F(Grphimgman, FormDataHoldsNoPicture)
{
    TGrphImgMan g;
    Charger(g, Png(10, 10, 0xFF00FF00));
    TMemoryStream flux;
    g.WriteData(&flux);
    EXPECT_EQ(flux.Size(), 4);
    flux.SetPosition(0);
    TGrphImgMan relu;
    relu.ReadData(&flux);
    EXPECT_FALSE(relu.Bitmap);
    EXPECT_EQ(relu.GetWidth(), 0);
    EXPECT_TRUE(relu.GetEmpty());

    // Form data with a picture after its size is decoded, and drawn without a cache key.
    TMemoryStream avecImage;
    const QByteArray png = Png(10, 10, 0xFF00FF00);
    const int32_t taille = static_cast<int32_t>(png.size());
    avecImage.Write(&taille, sizeof taille);
    avecImage.Write(png.constData(), png.size());
    avecImage.SetPosition(0);
    relu.ReadData(&avecImage);
    ASSERT_TRUE(relu.Bitmap);
    EXPECT_EQ(Dessiner(relu, TRect(0, 0, 5, 5)).pixel(2, 2), 0xFF00FF00u);
    EXPECT_TRUE(relu.Bitmap);
    EXPECT_TRUE(BufferGrphImgMan->CacheImages.empty());
}

TEST(GrphimgmanFormats, TwelveExtensionsWithTheirReaders)
{
    RegisterFileFormatImgMan();
    const std::vector<SFormatImgMan>& formats = FormatsImgMan();
    ASSERT_EQ(formats.size(), 12u);
    EXPECT_EQ(formats[0].Extension, UnicodeString(u"BMP"));
    EXPECT_EQ(formats[3].Description, UnicodeString(u"Format Word Perfect"));
    EXPECT_EQ(formats[10].Description, UnicodeString(u"Format WordPerfect Graphic"));
    for (const SFormatImgMan& f : formats) {
        const bool lisible = f.Extension == UnicodeString(u"BMP") || f.Extension == UnicodeString(u"JPG") ||
                             f.Extension == UnicodeString(u"PNG") || f.Extension == UnicodeString(u"GIF") ||
                             f.Extension == UnicodeString(u"TGA") || f.Extension == UnicodeString(u"TIF");
        EXPECT_EQ(f.Lisible, lisible) << f.Extension.q().toStdString();
    }
}

}  // namespace
