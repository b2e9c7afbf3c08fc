#pragma once
// A picture shown in the windows without being kept whole: the graphic keeps the file name (or,
// loaded from a stream, the file's bytes), decodes only to answer a question and frees the
// picture at once, and draws through the shared cache BufferGrphImgMan at the displayed size, so
// that a large photograph is decoded once per display size. Main thread only.

#include "ustrel/systeme/Bo_gdi_Canvas.h"
#include "ustrel/systeme/Bo_graphic.h"

#include "platform/UnicodeString.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TStream;

// The bytes of a picture file, with an identifier that no other block of the process ever takes,
// so that the cache never mistakes one block's picture for another's.
struct TBlocImage {
    explicit TBlocImage(QByteArray octets);
    QByteArray Octets;
    uint64_t Id;
};

struct TDonneesImage {
    std::unique_ptr<TBlocImage> Memoire;
    int LargeurLue = 0;  // the size found when the bytes were last decoded
    int HauteurLue = 0;
};

class TGrphImgMan {
public:
    TGrphImgMan();
    ~TGrphImgMan();
    TGrphImgMan(const TGrphImgMan&) = delete;
    TGrphImgMan& operator=(const TGrphImgMan&) = delete;

    // A null source empties the graphic.
    void Assign(const TGrphImgMan* source);
    void Draw(TCanvas* canvas, const TRect& r) { MyDraw(canvas, r, true); }
    void MyDraw(TCanvas* canvas, const TRect& r, bool);
    bool GetEmpty();
    int GetWidth();
    int GetHeight();
    void SetWidth(int largeur) { Largeur = largeur; }
    void SetHeight(int hauteur) { Hauteur = hauteur; }
    // Form data: a 32-bit size and the picture's bytes; nothing is ever written but the size 0.
    void ReadData(TStream* flux);
    void ReadStream(int taille, TStream* flux);
    void WriteData(TStream* flux);
    // Only remembers the name: nothing is read.
    void LoadFromFile(const UnicodeString& fichier);
    void LoadFromStream(TStream* flux);
    // JPEG; EInvalidGraphicOperation "No data" when there is no picture.
    void SaveToStream(TStream* flux);
    void NewImage();
    void ChargeImage(bool garder);
    // Frees the picture when it can be loaded again (a file name or bytes).
    void DechargeImage();

    std::unique_ptr<TIEBitmap> Bitmap;
    const TIEBitmap* BitmapAffiche = nullptr;  // the cache's, while drawing
    int Largeur = 0;
    int Hauteur = 0;
    UnicodeString NomFichier;
    std::unique_ptr<TDonneesImage> Donnees;
    // Told when Assign changed the graphic.
    std::function<void()> OnChange;

private:
    void RemplacerMemoire(std::unique_ptr<TBlocImage> bloc);
    int Dimension(int (QImage::*mesure)() const, int TDonneesImage::*lue);
};

struct SFormatImgMan {
    UnicodeString Extension;
    UnicodeString Description;
    bool Lisible;  // whether a reader for it is installed
};

// Registers the extensions whose pictures are shown through TGrphImgMan; the main program calls
// it once at start.
void RegisterFileFormatImgMan();
const std::vector<SFormatImgMan>& FormatsImgMan();
