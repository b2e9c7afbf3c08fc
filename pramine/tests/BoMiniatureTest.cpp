#include "pramine/Bo_miniature.h"

#include "platform/DateTime.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TBoMiniatureTest : public ::testing::Test {
protected:
    UnicodeString Dossier() const { return dossier_.path() + u"/"_qs; }
    QString Cache() const { return dossier_.path() + u"/Miniatures.dat"_qs; }

    void Ecrire(const QString& nom, const QByteArray& octets) const
    {
        QFile f(dossier_.path() + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray Lire(const QString& nom) const
    {
        QFile f(dossier_.path() + u'/' + nom);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Image(const QString& nom, int largeur, int hauteur, QImage::Format format = QImage::Format_RGB32,
               const char* type = "PNG") const
    {
        QImage image(largeur, hauteur, format);
        image.fill(format == QImage::Format_ARGB32 ? QColor(0, 0, 0, 0) : QColor(Qt::red));
        ASSERT_TRUE(image.save(dossier_.path() + u'/' + nom, type));
    }
    void Dater(const QString& nom, const QDateTime& quand) const
    {
        QFile f(dossier_.path() + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
    }
    static TBo_miniature::myTStream Entree(const QByteArray& nom, const QByteArray& date, const QByteArray& octets)
    {
        return {nom, date, static_cast<int32_t>(octets.size()), std::make_shared<const QByteArray>(octets)};
    }
    static QByteArray Record(const QByteArray& nom, const QByteArray& date, const QByteArray& octets)
    {
        return nom + '\n' + date + '\n' + QByteArray::number(octets.size()) + '\n' + octets + '\n';
    }
    static QByteArray AvecTrailer(QByteArray corps)
    {
        const auto crc = TBo_miniature::CalculCRC(corps);
        corps += static_cast<char>(crc[0]);
        corps += static_cast<char>(crc[1]);
        return corps + QByteArray(2, '\0');
    }
    static QStringList Cles(const TBo_miniature& cache)
    {
        QStringList cles;
        for (const auto& [cle, entree] : cache.Index()) cles << QString::fromUtf8(cle);
        return cles;
    }

    QTemporaryDir dossier_;
};

TEST_F(TBoMiniatureTest, ChecksWithCrc16Kermit)
{
    const auto catalogue = TBo_miniature::CalculCRC("123456789");
    EXPECT_EQ(catalogue, (std::array<uint8_t, 3>{0x21, 0x89, 0x00}));

    TBo_miniature cache;
    cache.Inserer(Entree("a.jpg", "12/05/2019 14:33:08", "ABC"));
    ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    const QByteArray corps("a.jpg\n12/05/2019 14:33:08\n3\nABC\n");
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs), corps + QByteArray("\x8F\x20\x00\x00", 4));
    EXPECT_TRUE(TBo_miniature::TestCRC(Cache()));

    // Read back and written again, byte for byte.
    TBo_miniature relu;
    relu.TraitementMiniature(Dossier());
    ASSERT_EQ(relu.Index().size(), 1u);
    ASSERT_TRUE(relu.EcrireVectorFic(Dossier()));
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs), corps + QByteArray("\x8F\x20\x00\x00", 4));

    TBo_miniature vide;
    ASSERT_TRUE(vide.EcrireVectorFic(Dossier()));
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs), QByteArray(4, '\0'));
    EXPECT_TRUE(TBo_miniature::TestCRC(Cache()));
}

TEST_F(TBoMiniatureTest, ABadOrTruncatedCacheIsReplacedByAnEmptyOne)
{
    const QByteArray bon = AvecTrailer(Record("a.jpg", "12/05/2019 14:33:08", "ABC"));
    QByteArray faux = bon;
    faux[faux.size() - 4] = static_cast<char>(faux[faux.size() - 4] ^ 1);
    const QByteArray contenus[] = {faux, "\x01", "ab", "abc"};
    for (const QByteArray& contenu : contenus) {
        Ecrire(u"Miniatures.dat"_qs, contenu);
        EXPECT_FALSE(TBo_miniature::TestCRC(Cache()));
        TBo_miniature cache;
        cache.TraitementMiniature(Dossier());
        EXPECT_TRUE(cache.Index().empty());
        EXPECT_EQ(Lire(u"Miniatures.dat"_qs), QByteArray());
    }
    QFile::remove(Cache());
    EXPECT_TRUE(TBo_miniature::TestCRC(Cache()));  // missing counts as valid, and is created empty
    TBo_miniature cache;
    cache.TraitementMiniature(Dossier());
    EXPECT_TRUE(QFile::exists(Cache()));
}

TEST_F(TBoMiniatureTest, ReadingStopsAtABadRecordKeepingTheOnesBefore)
{
    const QByteArray premier = Record("a.jpg", "12/05/2019 14:33:08", "ABC");
    const QByteArray dernier = Record("z.jpg", "12/05/2019 14:33:08", "XYZ");
    struct Cas {
        const char* nom;
        QByteArray milieu;
    };
    const Cas cas[] = {
        {"long name", Record(QByteArray(200, 'n'), "12/05/2019 14:33:08", "ABC")},
        {"long date", Record("b.jpg", QByteArray(200, '1'), "ABC")},
        {"size over 999999", "b.jpg\n12/05/2019 14:33:08\n1000000\n" + QByteArray(1000001, 'x') + '\n'},
        {"size past the body", "b.jpg\n12/05/2019 14:33:08\n90\nABC\n"},
        {"name 0", "0\n12/05/2019 14:33:08\n3\nABC\n"},
    };
    for (const Cas& c : cas) {
        Ecrire(u"Miniatures.dat"_qs, AvecTrailer(premier + c.milieu + dernier));
        TBo_miniature cache;
        cache.TraitementMiniature(Dossier());
        EXPECT_EQ(Cles(cache), QStringList{u"a.jpg"_qs}) << c.nom;
    }
}

TEST_F(TBoMiniatureTest, TheTrailerIsNoRecordAndEqualNamesKeepTheirOrder)
{
    Ecrire(u"Miniatures.dat"_qs, AvecTrailer(Record("b.jpg", "1", "B1") + Record("a.jpg", "2", "A") + Record("b.jpg", "3", "B2")));
    TBo_miniature cache;
    cache.TraitementMiniature(Dossier());
    EXPECT_EQ(Cles(cache), (QStringList{u"a.jpg"_qs, u"b.jpg"_qs, u"b.jpg"_qs}));
    EXPECT_EQ(*cache.Index().find("b.jpg")->second.Vignette, QByteArray("B1"));
    ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs),
              AvecTrailer(Record("a.jpg", "2", "A") + Record("b.jpg", "1", "B1") + Record("b.jpg", "3", "B2")));
}

TEST_F(TBoMiniatureTest, OnlyEntriesThatReadBackAreWritten)
{
    TBo_miniature cache;
    cache.Inserer(Entree("a.jpg", "d", "A"));
    cache.Inserer({"b.jpg", "d", 0, std::make_shared<const QByteArray>("placeholder")});
    cache.Inserer({"c.jpg", "d", TBo_miniature::TailleMax + 1, std::make_shared<const QByteArray>(1000000, 'x')});
    cache.Inserer(Entree(QByteArray(200, 'l'), "d", "L"));
    cache.Inserer(Entree("e.jpg", "", "E"));
    cache.Inserer(Entree("f.jpg", "d", "F"));
    ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs), AvecTrailer(Record("a.jpg", "d", "A") + Record("f.jpg", "d", "F")));
}

TEST_F(TBoMiniatureTest, ASaveThatCannotBeMadeReportsIt)
{
    TBo_miniature cache;
    cache.Inserer(Entree("a.jpg", "d", "A"));
    EXPECT_FALSE(cache.EcrireVectorFic(Dossier() + u"absent/"));
}

TEST_F(TBoMiniatureTest, ThumbnailsKeepAtMost300PixelsASide)
{
    struct Cas {
        int largeur, hauteur;
        QSize attendu;  // empty: no thumbnail
    };
    const Cas cas[] = {
        {200, 150, {200, 150}}, {600, 400, {300, 200}}, {400, 600, {200, 300}},
        {1000, 3, {}},          {1, 50, {}},           {301, 299, {300, 298}},
    };
    for (const Cas& c : cas) {
        Image(u"p.png"_qs, c.largeur, c.hauteur);
        const std::unique_ptr<QByteArray> jpeg = TBo_miniature::CreerMiniature(Dossier(), u"p.png");
        if (c.attendu.isEmpty()) {
            EXPECT_FALSE(jpeg) << c.largeur << "x" << c.hauteur;
            continue;
        }
        ASSERT_TRUE(jpeg);
        const QImage lu = QImage::fromData(*jpeg, "JPEG");
        EXPECT_EQ(lu.size(), c.attendu) << c.largeur << "x" << c.hauteur;
    }
    Ecrire(u"pas-une-image.jpg"_qs, "texte");
    EXPECT_FALSE(TBo_miniature::CreerMiniature(Dossier(), u"pas-une-image.jpg"));
}

TEST_F(TBoMiniatureTest, TransparencyGoesOnWhiteOnlyForVdNames)
{
    for (const char16_t* nom : {u"x-VD.png", u"x-vd.png", u"x.png"}) {
        Image(QString(UnicodeString(nom)), 10, 10, QImage::Format_ARGB32);
        const auto jpeg = TBo_miniature::CreerMiniature(Dossier(), nom);
        ASSERT_TRUE(jpeg);
        const QColor coin = QImage::fromData(*jpeg, "JPEG").pixelColor(5, 5);
        const bool blanc = UnicodeString(nom) != UnicodeString(u"x.png");
        EXPECT_EQ(coin.lightness() > 200, blanc) << QString(UnicodeString(nom)).toStdString();
    }
}

TEST(TBoMiniatureDate, MatchesAtTheTwoSecondStepWhateverTheHour)
{
    // 12/05/2019 14:33:08 packed: seconds / 2 = 4.
    const uint32_t packe = 4u | 33u << 5 | 14u << 11 | 12u << 16 | 5u << 21 | (2019u - 1980u) << 25;
    struct Cas {
        QByteArray date;
        bool valide;
    };
    const Cas cas[] = {
        {"12/05/2019 14:33:08", true},
        {"12/05/2019 14:33:09", true},  // the odd second of the same 2-second step
        {"12/05/2019 16:33:08", true},  // whole hours apart: a change of daylight saving
        {"12/05/2019 14:33:10", false},
        {"12/05/2019 14:34:08", false},
        {"13/05/2019 14:33:08", false},
        {QByteArray::number(packe), true},
        {"pas une date", false},
    };
    for (const Cas& c : cas) {
        QByteArray date = c.date;
        EXPECT_EQ(TBo_miniature::DateFichierValide(date, packe), c.valide) << c.date.toStdString();
        EXPECT_EQ(date, c.valide ? QByteArray::number(packe) : c.date);
    }
}

TEST_F(TBoMiniatureTest, AThumbnailIsMadeOnceAndFoundAgainAfterASave)
{
    Image(u"a.png"_qs, 600, 400);
    // An odd second: such a picture was remade at every pass when only the exact second matched.
    Dater(u"a.png"_qs, QDateTime(QDate(2019, 5, 12), QTime(14, 33, 9)));
    {
        TBo_miniature cache;
        cache.TraitementMiniature(Dossier());
        EXPECT_TRUE(cache.ChercheVignetteVector(Dossier(), u"a.png"));
        ASSERT_EQ(cache.Vignettes().size(), 1u);
        ASSERT_TRUE(cache.Vignettes()[0]);
        EXPECT_EQ(QImage::fromData(*cache.Vignettes()[0]).size(), QSize(300, 200));
        ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    }
    TBo_miniature cache;
    cache.TraitementMiniature(Dossier());
    EXPECT_TRUE(cache.VignetteExist(u"a.png"));
    EXPECT_FALSE(cache.ChercheVignetteVector(Dossier(), u"a.png"));
    EXPECT_TRUE(cache.ChercheVignetteVector(Dossier(), u"absente.png"));
    ASSERT_EQ(cache.Vignettes().size(), 2u);
    EXPECT_TRUE(cache.Vignettes()[0]);
    EXPECT_FALSE(cache.Vignettes()[1]);

    // The picture changes: its stale entry gives way to exactly one new one.
    Dater(u"a.png"_qs, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
    EXPECT_TRUE(cache.ChercheVignetteVector(Dossier(), u"a.png"));
    EXPECT_EQ(cache.Vignettes().size(), 3u);
    EXPECT_EQ(cache.Index().count("a.png"), 1u);
    EXPECT_EQ(cache.Index().find("a.png")->second.Date, QByteArray("02/01/2020 03:04:06"));
}

TEST_F(TBoMiniatureTest, ALongNameIsLeftOutSoThatTheNamesAfterItAreKept)
{
    const QString longNom = QString(205, u'a') + u".png"_qs;
    for (const QString& nom : {longNom, u"b.png"_qs}) {
        Image(nom, 20, 20);
        Dater(nom, QDateTime(QDate(2019, 5, 12), QTime(14, 33, 8)));
    }
    {
        TBo_miniature cache;
        cache.TraitementMiniature(Dossier());
        cache.ChercheVignetteVector(Dossier(), longNom);
        cache.ChercheVignetteVector(Dossier(), u"b.png");
        ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    }
    TBo_miniature cache;
    cache.TraitementMiniature(Dossier());
    EXPECT_EQ(Cles(cache), QStringList{u"b.png"_qs});
    EXPECT_FALSE(cache.ChercheVignetteVector(Dossier(), u"b.png"));
}

TEST_F(TBoMiniatureTest, AnUnreadablePictureGetsAnUnsavedEntry)
{
    Ecrire(u"casse.jpg"_qs, "pas une image");
    TBo_miniature cache;
    EXPECT_TRUE(cache.ChercheVignetteVector(Dossier(), u"casse.jpg"));
    ASSERT_EQ(cache.Index().size(), 1u);
    EXPECT_EQ(cache.Index().begin()->second.Taille, 0);
    ASSERT_TRUE(cache.EcrireVectorFic(Dossier()));
    EXPECT_EQ(Lire(u"Miniatures.dat"_qs), QByteArray(4, '\0'));
}

TEST_F(TBoMiniatureTest, SingleFileModeKeysByFullPathAndWritesToTheRememberedFolder)
{
    Image(u"a.png"_qs, 20, 20);
    TBo_miniature cache(true);
    cache.TraitementMiniature(Dossier(), u"Miniatures.dat");
    EXPECT_TRUE(cache.ChercheVignetteVector(Dossier(), u"a.png"));
    EXPECT_EQ(Cles(cache), QStringList{QString(Dossier()) + u"a.png"_qs});
    ASSERT_TRUE(cache.EcrireVectorFic(u"/ignore/"));
    EXPECT_TRUE(Lire(u"Miniatures.dat"_qs).startsWith(QString(Dossier()).toUtf8() + "a.png\n"));
}

}  // namespace
