#pragma once
// The canvas the drawing code draws on, over a QPainter, with the pixel rules the drawings were
// laid out for:
// - MoveTo/LineTo and Polyline leave out the last pixel of each line; one-pixel lines are plotted
//   by ourselves so that this holds exactly, and so that the pen modes (XOR, NOT) apply pixel by
//   pixel (QPainter's raster operations, on raster targets);
// - Rectangle and FillRect cover left..right-1 and top..bottom-1;
// - TextOut places the top-left corner of the text's cell at the point, turned by the font's
//   orientation (tenths of a degree, counter-clockwise), over an opaque cell when the brush is solid;
// - the gaps of a styled pen are painted with the brush colour unless the brush is clear.
// Used on the painting thread of its device only.

#include "ustrel/systeme/Bo_gdi_Types.h"

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QFont>
#include <QList>
#include <QPoint>

#include <memory>
#include <span>

class QImage;
class QPaintDevice;
class QPainter;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };
enum TBrushStyle { bsSolid, bsClear };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Font styles, as a set of bits.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;
constexpr TFontStyles fsUnderline = 4;
constexpr TFontStyles fsStrikeOut = 8;

// The Windows style values that pens are made with.
constexpr unsigned long PS_SOLID = 0;
constexpr unsigned long PS_DASH = 1;
constexpr unsigned long PS_DOT = 2;
constexpr unsigned long PS_NULL = 5;

// Windows' logical fonts: LOGFONTA (60 bytes when stored), LOGFONTW (its UTF-16 face name) and
// the 16-bit tagLOGFONT16 (50 bytes), all with the same fields in the same order.
template <typename Entier, typename Caractere>
struct TLogFontChamps {
    Entier lfHeight = 0;
    Entier lfWidth = 0;
    Entier lfEscapement = 0;
    Entier lfOrientation = 0;
    Entier lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    Caractere lfFaceName[32] = {};
};
using LOGFONTA = TLogFontChamps<int32_t, char>;
using LOGFONTW = TLogFontChamps<int32_t, char16_t>;
using tagLOGFONT16 = TLogFontChamps<int16_t, char>;

// a × b / c rounded half away from zero, in 64 bits; -1 when c is 0 or the result does not fit.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);

// A system colour resolved through the application's palette (Windows' usual values without an
// application object); other colours come back as they are.
TColor ColorToRGB(TColor couleur);
QColor ToQColor(TColor couleur);
TColor FromQColor(const QColor& couleur);

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A font as the windows describe it. Height: negative for the height of the characters, positive
// for the height of the cell, in pixels at PixelsPerInch.
class TFont {
public:
    UnicodeString Name = u"Tahoma";
    int Height = -11;
    int PixelsPerInch = 96;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    uint8_t Charset = 1;
    TFontPitch Pitch = fpDefault;
    int Orientation = 0;  // tenths of a degree, counter-clockwise

    int Size() const;
    void SetSize(int points);

    // The logical font the font is made from, and the font made from a logical font (its height
    // taken as pixels at the font's own resolution).
    LOGFONTA Handle() const;
    void SetHandle(const LOGFONTA& lf);

    // The font that draws it: heights are pixels of the device, whatever PixelsPerInch says.
    QFont ToQFont() const;
};

using HFONT = TFont;
using HPEN = TPen;
using HGDIOBJ = TPen;

struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
};

enum TArcDirection { AD_COUNTERCLOCKWISE = 1, AD_CLOCKWISE = 2 };

class TCanvas {
public:
    // Paints on the device (a QImage for off-screen drawings and tests) until destroyed.
    explicit TCanvas(QPaintDevice* device);
    // Paints with a painter already begun (a widget's paint event).
    explicit TCanvas(QPainter& painter);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPainter& Painter() { return *painter_; }
    int PixelsPerInch() const;

    TPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    void Polyline(std::span<const TPoint> points);
    // From the pen position through the points; the pen ends at the last one.
    void PolylineTo(std::span<const TPoint> points);
    // Cubic Bezier curves from the pen position, three points a curve.
    void PolyBezierTo(std::span<const TPoint> points);
    void Polygon(std::span<const TPoint> points);
    void Rectangle(const TRect& r);
    void Rectangle(int left, int top, int right, int bottom) { Rectangle(TRect(left, top, right, bottom)); }
    void FillRect(const TRect& r);
    // The elliptic arc in the rectangle from the ray through start to the ray through end.
    void Arc(const TRect& r, TPoint start, TPoint end);
    TArcDirection ArcDirection() const { return arcDirection_; }
    void SetArcDirection(TArcDirection direction) { arcDirection_ = direction; }
    // Every other pixel of the outline inverted; drawing it again erases it.
    void DrawFocusRect(const TRect& r);

    void TextOut(int x, int y, const UnicodeString& texte);
    // One line, left and top aligned, clipped to the rectangle.
    void DrawTextLine(const UnicodeString& texte, const TRect& r);
    TSize TextExtent(const UnicodeString& texte) const;
    int TextWidth(const UnicodeString& texte) const { return TextExtent(texte).cx; }
    int TextHeight(const UnicodeString& texte) const { return TextExtent(texte).cy; }
    TTextMetric TextMetrics() const;

    // The picture stretched into the rectangle with smooth filtering, its alpha blended.
    void StretchDraw(const TRect& r, const QImage& image);
    void Draw(int x, int y, const QImage& image);

    // Logical to device: through the painter's transformation.
    TPoint LPtoDP(TPoint p) const;

private:
    // The path through the points with the pen, the last point's pixel left out unless closed.
    void Stroke(std::span<const TPoint> points, bool closed);
    void FillPolygon(std::span<const TPoint> points);
    void PaintPixels(const QList<QPoint>& pixels, TColor couleur);
    void TextCell(int x, int y, const UnicodeString& texte);

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_;
    TPoint penPos_;
    TArcDirection arcDirection_ = AD_COUNTERCLOCKWISE;
};
