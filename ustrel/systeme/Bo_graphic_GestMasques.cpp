#include "ustrel/systeme/Bo_graphic.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/systeme/Bo_disk.h"

#include "platform/Codepage.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

std::unique_ptr<TGestMasques> GestMasques;
std::unique_ptr<TGestMasques> BufferGrphImgMan;

namespace {

bool EstMasque(const UnicodeString& chemin)
{
    return chemin.q().contains(u"/Masques/") || chemin.q().contains(u"\\Masques\\");
}

// Read from the file, 32 bits; null when the file holds no picture.
std::unique_ptr<TIEBitmap> Lire(const UnicodeString& fichier)
{
    auto image = std::make_unique<TIEBitmap>(fichier.q());
    if (image->isNull()) return nullptr;
    *image = image->convertToFormat(QImage::Format_ARGB32);
    return image;
}

// Turned counter-clockwise by the angle in degrees, smoothly, over white corners.
TIEBitmap Tourner(const TIEBitmap& image, int angle)
{
    const QImage tournee = image.transformed(QTransform().rotate(-angle), Qt::SmoothTransformation);
    TIEBitmap resultat(tournee.size(), QImage::Format_ARGB32);
    resultat.fill(Qt::white);
    QPainter p(&resultat);
    p.drawImage(QPoint(0, 0), tournee);
    return resultat;
}

// Filling exactly the size, the excess cut evenly from both sides; or fitting inside it.
std::unique_ptr<TIEBitmap> Dimensionner(const TIEBitmap& image, TSize cible, bool recadrer)
{
    const int W = image.width(), H = image.height();
    const float w = static_cast<float>(cible.cx), h = static_cast<float>(cible.cy);
    if (!recadrer) {
        const float s = std::min(h / static_cast<float>(H), w / static_cast<float>(W));
        return copyAndResample(&image, static_cast<int>(static_cast<float>(W) * s),
                               static_cast<int>(static_cast<float>(H) * s), rfLanczos3);
    }
    const float r = w / h, u = static_cast<float>(W) / static_cast<float>(H);
    TIEBitmap recadree = image;
    if (u > r) {
        const int nw = static_cast<int>(static_cast<float>(H) * r);
        recadree = image.copy((W - nw) / 2, 0, nw, H);
    } else if (u < r) {
        const int nh = static_cast<int>(static_cast<float>(W) / r);
        recadree = image.copy(0, (H - nh) / 2, W, nh);
    }
    return copyAndResample(&recadree, cible.cx, cible.cy, rfLanczos3);
}

int64_t Surface(TSize t)
{
    return static_cast<int64_t>(t.cx) * t.cy;
}

}  // namespace

const TIEBitmap* TGestMasques::GetImageWithMasque(const UnicodeString& image, const UnicodeString& masque,
                                                   bool ajusterCadre, const TSize* taille, int angle, bool recadrer)
{
    if (!FichierExiste(image) && !IsNumeric(ToAnsi(image))) return nullptr;
    if (TDataImg* d = FindDataImg(image, masque, ajusterCadre, *taille, angle, recadrer)) {
        const auto it = std::find_if(CacheImages.begin(), CacheImages.end(),
                                     [d](const std::unique_ptr<TDataImg>& e) { return e.get() == d; });
        CacheImages.splice(CacheImages.begin(), CacheImages, it);
        return d->Image.get();
    }

    auto entree = std::make_unique<TDataImg>();
    *entree = TDataImg{ajusterCadre, *taille, angle, image, masque, nullptr, recadrer};

    int indexMasque = IndexMasques[masque.q()];
    if (indexMasque < 1 && FichierExiste(masque)) {
        std::unique_ptr<TIEBitmap> lu = Lire(masque);
        if (!lu) return nullptr;
        Masques.push_back(std::move(lu));
        indexMasque = static_cast<int>(Masques.size());
        IndexMasques[masque.q()] = indexMasque;
    }
    const bool avecMasque = indexMasque >= 1 && indexMasque <= static_cast<int>(Masques.size());
    TIEBitmap* imageMasque = avecMasque ? Masques[static_cast<std::size_t>(indexMasque - 1)].get() : nullptr;

    std::unique_ptr<TIEBitmap> lue = Lire(image);
    if (!lue) return nullptr;
    const TSize cible = avecMasque ? GetTaillePortraitCadre(imageMasque, masque, taille) : *taille;
    // A requested size without surface gives no picture rather than a division by zero.
    if (cible.cx <= 0 || cible.cy <= 0) return nullptr;
    if (angle != 0) *lue = Tourner(*lue, angle);
    entree->Image = Dimensionner(*lue, cible, recadrer);

    if (avecMasque) {
        if (EstMasque(masque))
            AjouterMasqueIE(*entree->Image, *imageMasque);
        else
            AjouterCadreIE(entree->Image, imageMasque, ajusterCadre, true, CheminAvecExtension(masque, u".ini"), taille);
    }
    const TIEBitmap* resultat = entree->Image.get();
    Inserer(std::move(entree));
    return resultat;
}

TGestMasques::TDataImg* TGestMasques::FindDataImg(const UnicodeString& image, const UnicodeString& masque,
                                                  bool ajusterCadre, TSize taille, int angle, bool recadrer)
{
    for (const std::unique_ptr<TDataImg>& d : CacheImages)
        if (d->Image && d->Taille == taille && d->AjusterCadre == ajusterCadre && d->Angle == angle &&
            d->Recadrer == recadrer && d->NomImage == image && d->NomMasque == masque)
            return d.get();
    return nullptr;
}

void TGestMasques::AddImage(const UnicodeString& image, std::unique_ptr<TIEBitmap> bitmap, const TSize* taille)
{
    auto entree = std::make_unique<TDataImg>();
    entree->NomImage = image;
    entree->Taille = *taille;
    entree->Image = std::move(bitmap);
    Inserer(std::move(entree));
}

void TGestMasques::Inserer(std::unique_ptr<TDataImg> entree)
{
    NettoyerVecteur();
    TailleCache += Surface(entree->Taille);
    CacheImages.push_front(std::move(entree));
}

void TGestMasques::FreeDataImg(const UnicodeString& image)
{
    // The size of what goes is taken off, so that trimming keeps counting what is held.
    for (auto it = CacheImages.begin(); it != CacheImages.end();) {
        if ((*it)->NomImage == image) {
            TailleCache -= Surface((*it)->Taille);
            it = CacheImages.erase(it);
        } else {
            ++it;
        }
    }
}

void TGestMasques::NettoyerVecteur()
{
    while (CacheImages.size() > static_cast<std::size_t>(std::max(NbImagesMin, 0)) && TailleCache > TailleCacheMax) {
        TailleCache -= Surface(CacheImages.back()->Taille);
        CacheImages.pop_back();
    }
}

void TGestMasques::Free()
{
    Masques.clear();
    IndexMasques.clear();
    CacheImages.clear();
    TailleCache = 0;
}
