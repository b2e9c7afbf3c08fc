#pragma once
// Portraits in frames and masks, and the caches of prepared pictures.
//
// Pictures are QImages: 32 bits with alpha means Format_ARGB32 (not premultiplied, so that the
// alpha arithmetic works on the stored values), 24 bits means Format_RGB888. A frame is a picture
// with a transparent window; an INI file beside it (section "Transparence": "Left", "Top",
// "Right", "Bottom", "Contours") places the window and may name a contour picture whose alpha
// cuts the final outline. A mask is a picture whose alpha cuts the portrait. A frame file whose
// window is empty or inverted is taken as no frame file.

#include "ustrel/systeme/Bo_gdi_Types.h"

#include "platform/UnicodeString.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <vector>

using TIEBitmap = QImage;

// The filters the pictures are resampled with; rfNone copies without filtering.
enum TResampleFilter { rfNone = 0, rfBicubic = 5, rfLanczos3 = 16 };

// ---------------------------------------------------------------------------------------------
// Frame and mask compositing

std::unique_ptr<TIEBitmap> copyAndResample(const TIEBitmap* source, int largeur, int hauteur, TResampleFilter filtre);
// 32 bits, every pixel of the top-left pixel's colour transparent, unless that pixel already is.
void IncreaseColorsTo32(TIEBitmap& image);
// The picture's alpha multiplied by the mask's where both have pixels.
void ApplyAlphaMasque(TIEBitmap& image, const TIEBitmap& masque);
// The mask is made 32 bits in place and resampled to the picture's size when it differs.
void AjouterMasqueIE(TIEBitmap& image, TIEBitmap& masque);
// The picture placed in the frame's window with the frame drawn over it; the frame is made
// transparent in place. Nothing changes without a picture or a frame.
void AjouterCadreIE(std::unique_ptr<TIEBitmap>& image, TIEBitmap* cadre, bool ajusterCadre, bool contour,
                    const UnicodeString& fichierIni, const TSize* taille);
// The size the portrait takes in the frame's window when the frame is drawn at taille; without a
// frame file, taille (or the frame's own size when none is given).
TSize GetTaillePortraitCadre(const TIEBitmap* cadre, const UnicodeString& cheminCadre, const TSize* taille);
// An opaque copy with the given colour (system colours resolved) made transparent; null for a
// missing or empty picture.
std::unique_ptr<TIEBitmap> GetImageFromBitmapIE(const QImage* bitmap, const TColor* transparent);
// No scanner interface is available here: always null, as when the user cancels.
std::unique_ptr<TIEBitmap> ScanImageIE(bool choisirSource);

// The path with its extension replaced (".ini" for a frame's description).
UnicodeString CheminAvecExtension(const UnicodeString& chemin, const UnicodeString& extension);

// ---------------------------------------------------------------------------------------------
// Picture mask manager

// Prepared pictures (read, turned, scaled or cropped, masked or framed) kept by their settings,
// most recently used first, and the mask and frame pictures read once. Trimming keeps at least
// NbImagesMin pictures and removes the oldest while the requested sizes add up beyond
// TailleCacheMax. Bitmaps returned belong to the manager. One thread at a time.
class TGestMasques {
public:
    struct TDataImg {
        bool AjusterCadre = false;
        TSize Taille;
        int Angle = 0;  // degrees
        UnicodeString NomImage;
        UnicodeString NomMasque;
        std::unique_ptr<TIEBitmap> Image;
        bool Recadrer = false;
    };

    TGestMasques(int nbImagesMin, int64_t tailleMax) : NbImagesMin(nbImagesMin), TailleCacheMax(tailleMax) {}

    // image: a picture file, or the decimal key of a picture put with AddImage.
    const TIEBitmap* GetImageWithMasque(const UnicodeString& image, const UnicodeString& masque, bool ajusterCadre,
                                        const TSize* taille, int angle, bool recadrer);
    TDataImg* FindDataImg(const UnicodeString& image, const UnicodeString& masque, bool ajusterCadre, TSize taille,
                          int angle, bool recadrer);
    void AddImage(const UnicodeString& image, std::unique_ptr<TIEBitmap> bitmap, const TSize* taille);
    // Every prepared form of the picture, after the picture file changed.
    void FreeDataImg(const UnicodeString& image);
    void NettoyerVecteur();
    void Free();

    std::vector<std::unique_ptr<TIEBitmap>> Masques;
    std::map<QString, int> IndexMasques;  // 1-based into Masques; 0: not read
    std::list<std::unique_ptr<TDataImg>> CacheImages;
    int64_t TailleCache = 0;  // sum of the requested width × height of the entries
    int NbImagesMin;
    int64_t TailleCacheMax;

private:
    void Inserer(std::unique_ptr<TDataImg> entree);
};

// The masked and framed portraits of tree boxes and of the chronology (20, 0x190000), and the
// cache of the picture graphic class (6, 0x190000). Created and emptied by the main window;
// main thread only.
extern std::unique_ptr<TGestMasques> GestMasques;
extern std::unique_ptr<TGestMasques> BufferGrphImgMan;
