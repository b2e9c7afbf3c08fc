// The picture strip's costly steps: a thumbnail made from a 24-megapixel photograph, one scroll
// step of a 2,000-picture strip, and a 2,000-entry thumbnail cache read and looked up. Each
// has its floor beside it: what the step cannot avoid doing.

#include "pramine/Bo_miniature.h"
#include "pramine/Visuimagescroll.h"

#include "platform/DateTime.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

constexpr int kPictures = 2000;

// A photograph-like 6000 x 4000 JPEG: smooth light with grain, so that it compresses as a photo.
const QString& GrandePhoto()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        QImage image(6000, 4000, QImage::Format_RGB32);
        QRandomGenerator hasard(1789);
        for (int y = 0; y < image.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grain = int(hasard.bounded(24));
                ligne[x] = qRgb((x / 24 + grain) & 0xFF, (y / 16 + grain) & 0xFF, ((x + y) / 40 + grain) & 0xFF);
            }
        }
        const QString fichier = dossier.path() + u"/photo.jpg"_qs;
        image.save(fichier, "JPEG", 90);
        return fichier;
    }();
    return chemin;
}

void BM_CreerMiniature(benchmark::State& state)
{
    const QString chemin = GrandePhoto();
    const UnicodeString dossier = chemin.left(chemin.lastIndexOf(u'/') + 1);
    for (auto _ : state) benchmark::DoNotOptimize(TBo_miniature::CreerMiniature(dossier, u"photo.jpg"));
    state.SetLabel("24 Mpx JPEG");
}
BENCHMARK(BM_CreerMiniature)->Unit(benchmark::kMillisecond);

// Floor: decoding at the thumbnail's size and encoding the thumbnail.
void BM_CreerMiniature_Floor(benchmark::State& state)
{
    const QString chemin = GrandePhoto();
    for (auto _ : state) {
        QImageReader lecteur(chemin);
        lecteur.setScaledSize(QSize(300, 200));
        const QImage image = lecteur.read();
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "JPEG");
        benchmark::DoNotOptimize(octets);
    }
}
BENCHMARK(BM_CreerMiniature_Floor)->Unit(benchmark::kMillisecond);

QImage Vignette()
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 60));
    return image;
}

// 2,000 entries with thumbnails (one shared picture), 5 columns of 8 rows.
void BM_DefilementBande(benchmark::State& state)
{
    TVisuImageScroll bande;
    bande.Loaded();
    const QImage vignette = Vignette();
    for (int i = 0; i < kPictures; ++i) {
        bande.AjoutImage(u"/photos/p" + UnicodeString::IntToStr(i) + u".jpg", u"Photo " + UnicodeString::IntToStr(i),
                         false, u"", i, u"", false, -1);
        bande.GetVectImage()->SetThumbImg(i, std::make_unique<TIEBitmap>(vignette));
    }
    bande.SetAfficherLibelle(true);
    bande.ParamZoneGlobal();
    bande.resize(5 * 130 + 16, int(8 * bande.HauteurCellule) + 1);
    bande.show();
    bande.MyRefresh();
    QImage ecran(bande.size(), QImage::Format_ARGB32_Premultiplied);
    int position = 0;
    for (auto _ : state) {
        position = position + 1 < bande.ScrollBar->maximum() ? position + 1 : 0;
        bande.SetSBarPosition(position);
        bande.render(&ecran);
    }
    state.SetLabel(std::to_string(bande.RectCellules.size()) + " cells");
}
BENCHMARK(BM_DefilementBande)->Unit(benchmark::kMillisecond);

// Floor: 40 thumbnails scaled into their cells by QPainter.
void BM_DefilementBande_Floor(benchmark::State& state)
{
    const QImage vignette = Vignette();
    QImage ecran(666, 8 * 176, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter peintre(&ecran);
        peintre.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int k = 0; k < 40; ++k) peintre.drawImage(QRect((k % 5) * 130 + 5, (k / 5) * 176 + 46, 120, 90), vignette);
    }
}
BENCHMARK(BM_DefilementBande_Floor)->Unit(benchmark::kMillisecond);

// A folder of 2,000 pictures (their bytes do not matter) and its cache of 5 KB thumbnails.
const QString& DossierCache()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString racine = dossier.path() + u'/';
        const QDateTime quand(QDate(2019, 5, 12), QTime(14, 33, 8));
        TBo_miniature cache;
        const QByteArray vignette(5000, 'j');
        for (int i = 0; i < kPictures; ++i) {
            const QString nom = u"photo"_qs + QString::number(i) + u".jpg"_qs;
            QFile fichier(racine + nom);
            fichier.open(QIODevice::WriteOnly);
            fichier.write("x");
            fichier.flush();  // a later flush would date the file anew
            fichier.setFileTime(quand, QFileDevice::FileModificationTime);
            cache.Inserer({nom.toUtf8(), DateTimeToStr(DateTimeFromQt(quand)).q().toUtf8(), int32_t(vignette.size()),
                           std::make_shared<const QByteArray>(vignette)});
        }
        cache.EcrireVectorFic(racine);
        return racine;
    }();
    return chemin;
}

void BM_CacheMiniatures(benchmark::State& state)
{
    const QString dossier = DossierCache();
    for (auto _ : state) {
        TBo_miniature cache;
        cache.TraitementMiniature(dossier);
        int trouvees = 0;
        for (int i = 0; i < kPictures; ++i)
            trouvees += cache.ChercheVignetteVector(dossier, u"photo"_qs + QString::number(i) + u".jpg"_qs) ? 0 : 1;
        if (trouvees != kPictures) state.SkipWithError("stale cache entries");
    }
}
BENCHMARK(BM_CacheMiniatures)->Unit(benchmark::kMillisecond);

// Floor: reading the cache file.
void BM_CacheMiniatures_Floor(benchmark::State& state)
{
    const QString fichier = DossierCache() + u"Miniatures.dat"_qs;
    for (auto _ : state) {
        QFile f(fichier);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_CacheMiniatures_Floor)->Unit(benchmark::kMillisecond);

}  // namespace
