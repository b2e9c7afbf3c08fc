#include "ustrel/systeme/Bo_graphic.h"

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include "platform/IniFile.h"

#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <optional>

namespace {

// The window of a frame and its contour file, from the frame's description.
struct SFenetreCadre {
    int Left;
    int Top;
    int Right;
    int Bottom;
    UnicodeString Contours;

    int Largeur() const { return Right - Left; }
    int Hauteur() const { return Bottom - Top; }
};

// Nothing when the file is missing or its window is empty or inverted (a missing "Right" key, for
// instance): the geometry would divide by a null or negative width.
std::optional<SFenetreCadre> LireFenetre(const UnicodeString& fichierIni)
{
    if (!FichierExiste(fichierIni)) return std::nullopt;
    TIniFile ini(fichierIni);
    const UnicodeString section(u"Transparence");
    SFenetreCadre f{ini.ReadInteger(section, u"Left", 0), ini.ReadInteger(section, u"Top", 0),
                    ini.ReadInteger(section, u"Right", 0), ini.ReadInteger(section, u"Bottom", 0),
                    ini.ReadString(section, u"Contours", u"")};
    if (f.Largeur() <= 0 || f.Hauteur() <= 0) return std::nullopt;
    return f;
}

void Convertir32(TIEBitmap& image)
{
    if (image.format() != QImage::Format_ARGB32) image = image.convertToFormat(QImage::Format_ARGB32);
}

// The colours as they are, every alpha at 255 (a conversion to a format without alpha may
// blend the colours first).
QImage Opaque(const QImage& source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) ligne[x] |= 0xFF000000;
    }
    return image;
}

// Every pixel of exactly that colour (of a 32-bit picture) made fully transparent.
void RendreTransparent(TIEBitmap& image, QRgb couleur)
{
    couleur &= 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0xFFFFFF) == couleur) ligne[x] = couleur;
    }
}

}  // namespace

UnicodeString CheminAvecExtension(const UnicodeString& chemin, const UnicodeString& extension)
{
    const QString& c = chemin.q();
    const qsizetype point = c.lastIndexOf(u'.');
    const qsizetype separateur = std::max(c.lastIndexOf(u'/'), c.lastIndexOf(u'\\'));
    return (point > separateur ? c.left(point) : c) + extension.q();
}

std::unique_ptr<TIEBitmap> copyAndResample(const TIEBitmap* source, int largeur, int hauteur, TResampleFilter filtre)
{
    if (source == nullptr || source->isNull() || largeur <= 0 || hauteur <= 0) return std::make_unique<TIEBitmap>();
    const Qt::TransformationMode mode = filtre == rfNone ? Qt::FastTransformation : Qt::SmoothTransformation;
    return std::make_unique<TIEBitmap>(
        source->scaled(largeur, hauteur, Qt::IgnoreAspectRatio, mode).convertToFormat(source->format()));
}

void IncreaseColorsTo32(TIEBitmap& image)
{
    if (image.isNull()) return;
    Convertir32(image);
    const QRgb coin = image.pixel(0, 0);
    if (qAlpha(coin) != 0) RendreTransparent(image, coin);
}

void ApplyAlphaMasque(TIEBitmap& image, const TIEBitmap& masque)
{
    Convertir32(image);
    const QImage m = masque.convertToFormat(QImage::Format_ARGB32);
    // A mask smaller than the picture leaves the pixels it does not cover as they are.
    const int largeur = std::min(image.width(), m.width()), hauteur = std::min(image.height(), m.height());
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* ligneMasque = reinterpret_cast<const QRgb*>(m.constScanLine(y));
        for (int x = 0; x < largeur; ++x) {
            const int alpha = qAlpha(ligneMasque[x]) * qAlpha(ligne[x]) / 255;
            ligne[x] = (ligne[x] & 0xFFFFFF) | (static_cast<QRgb>(alpha) << 24);
        }
    }
}

void AjouterMasqueIE(TIEBitmap& image, TIEBitmap& masque)
{
    Convertir32(masque);
    if (masque.size() == image.size()) {
        ApplyAlphaMasque(image, masque);
    } else {
        const std::unique_ptr<TIEBitmap> redimensionne = copyAndResample(&masque, image.width(), image.height(), rfLanczos3);
        ApplyAlphaMasque(image, *redimensionne);
    }
}

void AjouterCadreIE(std::unique_ptr<TIEBitmap>& image, TIEBitmap* cadre, bool ajusterCadre, bool contour,
                    const UnicodeString& fichierIni, const TSize* taille)
{
    if (!image || image->isNull() || cadre == nullptr || cadre->isNull()) return;
    IncreaseColorsTo32(*cadre);
    const float pw = static_cast<float>(image->width()), ph = static_cast<float>(image->height());
    const float fw = static_cast<float>(cadre->width()), fh = static_cast<float>(cadre->height());
    int cx, cy, x, y, dw = image->width(), dh = image->height();
    UnicodeString fichierContour;
    if (const std::optional<SFenetreCadre> f = LireFenetre(fichierIni)) {
        fichierContour = AjouteSlashSiNecessaire(UnicodeString(QFileInfo(fichierIni).path())) + f->Contours;
        if (ajusterCadre) {
            // The frame grows around the picture, which keeps its size.
            const float sx = fw / static_cast<float>(f->Largeur()), sy = fh / static_cast<float>(f->Hauteur());
            const float kx = pw * sx / fw, ky = ph * sy / fh;
            x = static_cast<int>(std::floor(static_cast<float>(f->Left) * kx));
            y = static_cast<int>(std::floor(static_cast<float>(f->Top) * ky));
            cx = static_cast<int>(pw * sx);
            cy = static_cast<int>(ph * sy);
        } else {
            // The frame keeps the requested size; the picture covers the window.
            cx = taille ? taille->cx : cadre->width();
            cy = taille ? taille->cy : cadre->height();
            const float sx = static_cast<float>(cx) / fw, sy = static_cast<float>(cy) / fh;
            const float gauche = static_cast<float>(f->Left) * sx, haut = static_cast<float>(f->Top) * sy;
            const float W = static_cast<float>(f->Largeur()) * sx, H = static_cast<float>(f->Hauteur()) * sy;
            const float s = std::max(W / pw, H / ph);
            dw = static_cast<int>(pw * s);
            dh = static_cast<int>(ph * s);
            x = static_cast<int>(gauche + (W - static_cast<float>(dw)) / 2);
            y = static_cast<int>(haut + (H - static_cast<float>(dh)) / 2);
        }
    } else {
        cx = taille ? taille->cx : image->width();
        cy = taille ? taille->cy : image->height();
        x = (cx - image->width()) / 2;
        y = (cy - image->height()) / 2;
    }
    if (cx <= 0 || cy <= 0) return;

    QImage sortie(cx, cy, QImage::Format_RGB32);
    sortie.fill(Qt::white);
    {
        QPainter p(&sortie);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(x, y, dw, dh), Opaque(*image));
        if (cadre->width() == cx && cadre->height() == cy)
            p.drawImage(QPoint(0, 0), *cadre);
        else
            p.drawImage(QPoint(0, 0), *copyAndResample(cadre, cx, cy, rfLanczos3));
    }
    if (contour && !fichierContour.IsEmpty() && FichierExiste(fichierContour)) {
        QImage masque(fichierContour);
        if (!masque.isNull() && masque.hasAlphaChannel()) {
            sortie = Opaque(sortie);
            AjouterMasqueIE(sortie, masque);
            *image = std::move(sortie);
            return;
        }
    }
    *image = sortie.convertToFormat(QImage::Format_RGB888);
}

TSize GetTaillePortraitCadre(const TIEBitmap* cadre, const UnicodeString& cheminCadre, const TSize* taille)
{
    const std::optional<SFenetreCadre> f = cadre && !cadre->isNull()
                                               ? LireFenetre(CheminAvecExtension(cheminCadre, u".ini"))
                                               : std::nullopt;
    if (!f) {
        if (taille) return *taille;
        return cadre ? TSize{cadre->width(), cadre->height()} : TSize{};
    }
    if (!taille) return {f->Largeur(), f->Hauteur()};
    return {static_cast<int32_t>(static_cast<int64_t>(f->Largeur()) * taille->cx / cadre->width()),
            static_cast<int32_t>(static_cast<int64_t>(f->Hauteur()) * taille->cy / cadre->height())};
}

std::unique_ptr<TIEBitmap> GetImageFromBitmapIE(const QImage* bitmap, const TColor* transparent)
{
    if (bitmap == nullptr || bitmap->isNull()) return nullptr;
    auto image = std::make_unique<TIEBitmap>(Opaque(*bitmap));
    if (transparent) {
        const TColor c = ColorToRGB(*transparent);
        RendreTransparent(*image, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
    return image;
}

std::unique_ptr<TIEBitmap> ScanImageIE(bool)
{
    return nullptr;
}
