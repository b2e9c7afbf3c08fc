#include "pramine/Threadvignette.h"
#include "pramine/Visuimagescroll.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

bool Attendre(const std::function<bool()>& condition, int ms = 60000)
{
    QElapsedTimer temps;
    temps.start();
    while (!condition()) {
        if (temps.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void Images(const QString& dossier, int nombre, QSize taille = QSize(8, 6), const QString& prefixe = u"p"_qs)
{
    QDir().mkpath(dossier);
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    for (int i = 0; i < nombre; ++i)
        ASSERT_TRUE(image.save(dossier + u'/' + prefixe + QString::number(i).rightJustified(4, u'0') + u".png"_qs));
}

class TStripCharge : public TVisuImageScroll {
public:
    explicit TStripCharge(bool vignettes = false)
    {
        Vignette = vignettes;
        Loaded();
        resize(400, 400);
        show();
    }
    bool Charge(const QString& dossier, int attendus, const UnicodeString& filtre = UnicodeString(), bool recursif = false)
    {
        LoadFolder(dossier, true, recursif, filtre, dossier);
        return Attendre([&] { return Count() == attendus && !GetLoading(); });
    }
    int Separateurs() const
    {
        int n = 0;
        for (int i = 0; i < Count(); ++i) n += GetNomImage(i) == u"IMG_SEPARATOR" ? 1 : 0;
        return n;
    }
};

TEST(TChargementDossier, AddsASeparatorThenThePicturesOfTheFolder)
{
    QTemporaryDir racine;
    const QString dossier = racine.path() + u"/Vacances"_qs;
    Images(dossier, 40);
    QFile(dossier + u"/lisez-moi.txt"_qs).open(QIODevice::WriteOnly);
    TStripCharge strip;
    strip.SetSeparator(true);
    ASSERT_TRUE(strip.Charge(dossier, 41));
    EXPECT_EQ(strip.GetNomImage(0), UnicodeString(u"IMG_SEPARATOR"));
    EXPECT_EQ(strip.GetImageTitle(0), UnicodeString(u"Vacances"));
    ASSERT_EQ(strip.GetChampInfoImage(1)->NbInfos(), 2);  // its caption, then "-1"
    EXPECT_TRUE(strip.GetImageTitle(1).q().startsWith(u"p"_qs));
    EXPECT_EQ(strip.GetChampInfoImage(1)->GetInfo(1), UnicodeString(u"-1"));
    EXPECT_FALSE(strip.IsSeparateur(1));
    EXPECT_EQ(strip.Separateurs(), 1);
    EXPECT_TRUE(strip.GetNomImage(1).q().startsWith(dossier + u"/p"_qs));
    EXPECT_EQ(strip.PictureSelect, 0);  // the selected folder's first entry

    QTemporaryDir vide;
    ASSERT_TRUE(strip.Charge(vide.path(), 0));
    EXPECT_EQ(strip.Separateurs(), 0);
}

TEST(TChargementDossier, FiltersTwoThousandPicturesOfSeveralFolders)
{
    QTemporaryDir racine;
    Images(racine.path() + u"/ETE 2019/Mariage"_qs, 500);
    Images(racine.path() + u"/Été 2020"_qs, 500, QSize(8, 6), u"mariage-"_qs);
    Images(racine.path() + u"/Hiver/mariage"_qs, 500);
    Images(racine.path() + u"/Ete/noces"_qs, 500);
    TStripCharge strip;
    strip.SetSeparator(true);
    strip.SetRedondance(true);  // separators share one name
    ASSERT_TRUE(strip.Charge(racine.path(), 2004, UnicodeString(), true)) << strip.Count();  // four folders, four separators
    EXPECT_EQ(strip.Separateurs(), 4);
    ASSERT_TRUE(strip.Charge(racine.path(), 1000, u"été mariage", true));
    EXPECT_EQ(strip.Separateurs(), 0);  // no separators under a filter
    for (int i = 0; i < strip.Count(); ++i) ASSERT_TRUE(TThreadLoadDirectory::FiltreValide(strip.GetNomImage(i), {u"ETE"_qs, u"MARIAGE"_qs}));
}

TEST(TChargementDossier, ARecursiveLoadDoesNotFollowLinks)
{
    QTemporaryDir racine;
    Images(racine.path() + u"/a"_qs, 3);
    Images(racine.path() + u"/a/b"_qs, 2);
    ASSERT_TRUE(QFile::link(racine.path() + u"/a"_qs, racine.path() + u"/a/b/retour"_qs));  // a loop
    TStripCharge strip;
    ASSERT_TRUE(strip.Charge(racine.path() + u"/a"_qs, 5, UnicodeString(), true));
    QThread::msleep(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(strip.Count(), 5);
}

TEST(TChargementDossier, ANewFolderEndsTheRunningLoadFirst)
{
    QTemporaryDir racine;
    Images(racine.path() + u"/grand"_qs, 1500);
    Images(racine.path() + u"/petit"_qs, 3);
    TStripCharge strip;
    strip.LoadFolder(racine.path() + u"/grand"_qs, true, false, UnicodeString(), UnicodeString());
    ASSERT_TRUE(Attendre([&] { return strip.Count() > 10; }));
    ASSERT_TRUE(strip.Charge(racine.path() + u"/petit"_qs, 3));
    for (int i = 0; i < strip.Count(); ++i) EXPECT_TRUE(strip.GetNomImage(i).q().contains(u"/petit/"_qs));
}

TEST(TChargementDossier, MakesThumbnailsInTheBackgroundAndSavesTheCache)
{
    QTemporaryDir racine;
    Images(racine.path(), 6, QSize(600, 400));
    {
        TStripCharge strip(true);
        ASSERT_TRUE(strip.Charge(racine.path(), 6));
        ASSERT_TRUE(Attendre([&] { return strip.CptImageAff() == 6; }));
        EXPECT_EQ(strip.GetVectImage()->GetThumbImg(0)->size(), QSize(300, 200));
    }
    QFile cache(racine.path() + u"/Miniatures.dat"_qs);
    ASSERT_TRUE(cache.open(QIODevice::ReadOnly));
    EXPECT_GT(cache.size(), 4);
    cache.close();
    TBo_miniature relu;
    relu.TraitementMiniature(racine.path() + u"/"_qs);
    EXPECT_EQ(relu.Index().size(), 6u);
}

TEST(TChargementDossier, PausingDropsThumbnailsAndResumingMakesThemAgain)
{
    QTemporaryDir racine;
    Images(racine.path(), 4, QSize(60, 40));
    TStripCharge strip(true);
    ASSERT_TRUE(strip.Charge(racine.path(), 4));
    ASSERT_TRUE(Attendre([&] { return strip.CptImageAff() == 4; }));
    strip.SetSleepVignette(true);
    EXPECT_EQ(strip.CptImageAff(), 0);
    strip.SetSleepVignette(false);
    strip.update();
    EXPECT_TRUE(Attendre([&] { return strip.CptImageAff() == 4; }));
}

TEST(TChargementDossier, StoppingTheThumbnailWorkerDoesNotWaitOutItsTime)
{
    QTemporaryDir racine;
    Images(racine.path(), 60, QSize(1200, 900));
    for (int essai = 0; essai < 5; ++essai) {
        TStripCharge strip(true);
        ASSERT_TRUE(strip.Charge(racine.path(), 60));
        ASSERT_TRUE(Attendre([&] { return strip.CptImageAff() >= 1 + essai; }));
        QElapsedTimer temps;
        temps.start();
        strip.KillThread();
        // A worker needing the strip's lock to end could not while the wait held it.
        EXPECT_LT(temps.elapsed(), 1500);
        EXPECT_EQ(strip.ThreadVignette(), nullptr);
        QFile::remove(racine.path() + u"/Miniatures.dat"_qs);
    }
}

TEST(TChargementDossier, AStripDestroyedWhileLoadingEndsItsWorkers)
{
    QTemporaryDir racine;
    Images(racine.path() + u"/a"_qs, 300, QSize(200, 150));
    Images(racine.path() + u"/b"_qs, 300, QSize(200, 150));
    for (int fois = 0; fois < 50; ++fois) {
        TStripCharge strip(fois % 2 == 0);
        strip.SetSeparator(true);
        strip.LoadFolder(racine.path(), true, true, UnicodeString(), UnicodeString());
        const int attente = fois % 5;
        Attendre([&] { return strip.Count() > attente * 40; }, 2000);
    }
    SUCCEED();
}

}  // namespace
