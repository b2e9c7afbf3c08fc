#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include "platform/Codepage.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <vector>

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0) return -1;
    const int64_t produit = static_cast<int64_t>(a) * b;
    int64_t q = produit / c;
    const int64_t reste = produit % c;
    if (2 * std::llabs(reste) >= std::llabs(static_cast<int64_t>(c))) q += ((produit < 0) != (c < 0)) ? -1 : 1;
    if (q < std::numeric_limits<int32_t>::min() || q > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(q);
}

namespace {

struct SCouleurSysteme {
    int index;
    QPalette::ColorRole role;
    TColor defaut;
};

// Windows' usual values stand in when no application (so no palette) exists.
constexpr SCouleurSysteme kCouleursSysteme[] = {
    {0, QPalette::Button, RGB(200, 200, 200)},      {1, QPalette::Window, RGB(0, 0, 0)},
    {5, QPalette::Base, RGB(255, 255, 255)},        {8, QPalette::Text, RGB(0, 0, 0)},
    {13, QPalette::Highlight, RGB(0, 120, 215)},    {14, QPalette::HighlightedText, RGB(255, 255, 255)},
    {15, QPalette::Button, RGB(240, 240, 240)},     {16, QPalette::Dark, RGB(160, 160, 160)},
    {17, QPalette::PlaceholderText, RGB(109, 109, 109)}, {18, QPalette::ButtonText, RGB(0, 0, 0)},
    {20, QPalette::Light, RGB(255, 255, 255)},      {21, QPalette::Shadow, RGB(105, 105, 105)},
    {22, QPalette::Midlight, RGB(227, 227, 227)},   {23, QPalette::ToolTipText, RGB(0, 0, 0)},
    {24, QPalette::ToolTipBase, RGB(255, 255, 225)},
};

}  // namespace

TColor ColorToRGB(TColor couleur)
{
    if (couleur >= 0) return couleur;
    const int index = couleur & 0xFF;
    const auto it = std::find_if(std::begin(kCouleursSysteme), std::end(kCouleursSysteme),
                                 [index](const SCouleurSysteme& s) { return s.index == index; });
    if (it == std::end(kCouleursSysteme)) return clBlack;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return it->defaut;
    return FromQColor(QGuiApplication::palette().color(it->role));
}

QColor ToQColor(TColor couleur)
{
    const TColor c = ColorToRGB(couleur);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

TColor FromQColor(const QColor& couleur)
{
    return RGB(couleur.red(), couleur.green(), couleur.blue());
}

// ---------------------------------------------------------------------------------------------
// Fonts

int TFont::Size() const
{
    return -MulDiv(Height, 72, PixelsPerInch);
}

void TFont::SetSize(int points)
{
    Height = -MulDiv(points, PixelsPerInch, 72);
}

LOGFONTA TFont::Handle() const
{
    LOGFONTA lf;
    lf.lfHeight = Height;
    lf.lfEscapement = Orientation;
    lf.lfOrientation = Orientation;
    lf.lfWeight = (Style & fsBold) ? 700 : 400;
    lf.lfItalic = (Style & fsItalic) ? 1 : 0;
    lf.lfUnderline = (Style & fsUnderline) ? 1 : 0;
    lf.lfStrikeOut = (Style & fsStrikeOut) ? 1 : 0;
    lf.lfCharSet = Charset;
    lf.lfPitchAndFamily = Pitch == fpFixed ? 1 : Pitch == fpVariable ? 2 : 0;
    const AnsiString nom = ToAnsi(Name);
    std::strncpy(lf.lfFaceName, nom.c_str(), sizeof lf.lfFaceName - 1);
    return lf;
}

void TFont::SetHandle(const LOGFONTA& lf)
{
    Name = ToUnicode(AnsiString(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, sizeof lf.lfFaceName))));
    Height = lf.lfHeight;
    Style = (lf.lfWeight >= 700 ? fsBold : 0) | (lf.lfItalic ? fsItalic : 0) | (lf.lfUnderline ? fsUnderline : 0) |
            (lf.lfStrikeOut ? fsStrikeOut : 0);
    Charset = lf.lfCharSet;
    Pitch = (lf.lfPitchAndFamily & 3) == 1 ? fpFixed : (lf.lfPitchAndFamily & 3) == 2 ? fpVariable : fpDefault;
    Orientation = lf.lfEscapement;
}

QFont TFont::ToQFont() const
{
    QFont f(Name);
    f.setBold((Style & fsBold) != 0);
    f.setItalic((Style & fsItalic) != 0);
    f.setUnderline((Style & fsUnderline) != 0);
    f.setStrikeOut((Style & fsStrikeOut) != 0);
    if (Pitch == fpFixed) {
        f.setFixedPitch(true);
        f.setStyleHint(QFont::TypeWriter);
    }
    if (Height < 0) {
        f.setPixelSize(-Height);
    } else if (Height > 0) {
        // A cell height: the character height that gives that cell in this face.
        QFont reference = f;
        reference.setPixelSize(100);
        const QFontMetricsF m(reference);
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(100.0 * Height / (m.ascent() + m.descent())))));
    } else {
        f.setPixelSize(12);
    }
    return f;
}

// ---------------------------------------------------------------------------------------------
// Canvas

namespace {

// On and off runs, in pixels, of the styled one-pixel pens.
std::span<const int> Motif(TPenStyle style)
{
    static constexpr int dot[] = {1, 1};
    static constexpr int dash[] = {18, 6};
    static constexpr int dashDot[] = {9, 6, 3, 6};
    static constexpr int dashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDot: return dot;
    case psDash: return dash;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
    }
}

QPainter::CompositionMode Composition(TPenMode mode)
{
    switch (mode) {
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// Bresenham from a to b, b left out.
void Segment(TPoint a, TPoint b, std::vector<QPoint>& pixels)
{
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (x != b.x || y != b.y) {
        pixels.emplace_back(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

QPolygon ToQPolygon(std::span<const TPoint> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
    return polygon;
}

// Cubic Bezier from a through c1, c2 to b, flattened into pixels' worth of steps.
void Bezier(TPoint a, TPoint c1, TPoint c2, TPoint b, std::vector<TPoint>& out)
{
    const double longueur = std::hypot(c1.x - a.x, c1.y - a.y) + std::hypot(c2.x - c1.x, c2.y - c1.y) +
                            std::hypot(b.x - c2.x, b.y - c2.y);
    const int pas = std::clamp(static_cast<int>(longueur / 2), 4, 4096);
    for (int i = 1; i <= pas; ++i) {
        const double t = static_cast<double>(i) / pas, u = 1 - t;
        const double x = u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * b.x;
        const double y = u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * b.y;
        const TPoint p(static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)));
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    }
}

}  // namespace

TCanvas::TCanvas(QPaintDevice* device) : owned_(std::make_unique<QPainter>(device)), painter_(owned_.get()) {}

TCanvas::TCanvas(QPainter& painter) : painter_(&painter) {}

TCanvas::~TCanvas() = default;

int TCanvas::PixelsPerInch() const
{
    return painter_->device() ? painter_->device()->logicalDpiY() : 96;
}

void TCanvas::PaintPixels(const QList<QPoint>& pixels, TColor couleur)
{
    if (pixels.isEmpty()) return;
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(Composition(Pen.Mode));
    QPen pen(ToQColor(couleur), 1);
    pen.setCosmetic(true);
    painter_->setPen(pen);
    painter_->drawPoints(pixels.constData(), static_cast<int>(pixels.size()));
    painter_->restore();
}

void TCanvas::Stroke(std::span<const TPoint> points, bool closed)
{
    if (Pen.Style == psClear || points.empty()) return;
    if (Pen.Width > 1) {
        QPainterPath path(QPointF(points[0].x, points[0].y));
        for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
        if (closed) path.closeSubpath();
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setCompositionMode(Composition(Pen.Mode));
        QPen pen(ToQColor(Pen.Color), Pen.Width, Pen.Style == psSolid ? Qt::SolidLine : Pen.Style == psDot ? Qt::DotLine : Qt::DashLine,
                 Qt::RoundCap, Qt::RoundJoin);
        painter_->setPen(pen);
        painter_->setBrush(Qt::NoBrush);
        painter_->drawPath(path);
        painter_->restore();
        return;
    }
    std::vector<QPoint> trace;
    for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i], trace);
    if (closed && points.size() > 1) Segment(points.back(), points.front(), trace);
    const std::span<const int> motif = Motif(Pen.Style);
    QList<QPoint> on, off;
    if (motif.empty()) {
        on = QList<QPoint>(trace.begin(), trace.end());
    } else {
        std::size_t run = 0;
        int reste = motif[0];
        for (const QPoint& p : trace) {
            (run % 2 == 0 ? on : off).push_back(p);
            if (--reste == 0) {
                run = (run + 1) % motif.size();
                reste = motif[run];
            }
        }
    }
    PaintPixels(on, Pen.Color);
    if (Brush.Style == bsSolid) PaintPixels(off, Brush.Color);
}

void TCanvas::FillPolygon(std::span<const TPoint> points)
{
    if (Brush.Style == bsClear || points.size() < 3) return;
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(Composition(Pen.Mode));
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(ToQColor(Brush.Color));
    painter_->drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
    painter_->restore();
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint points[] = {penPos_, {x, y}};
    Stroke(points, false);
    penPos_ = {x, y};
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    Stroke(points, false);
}

void TCanvas::PolylineTo(std::span<const TPoint> points)
{
    if (points.empty()) return;
    std::vector<TPoint> trace{penPos_};
    trace.insert(trace.end(), points.begin(), points.end());
    Stroke(trace, false);
    penPos_ = points.back();
}

void TCanvas::PolyBezierTo(std::span<const TPoint> points)
{
    std::vector<TPoint> trace{penPos_};
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        Bezier(trace.back(), points[i], points[i + 1], points[i + 2], trace);
        penPos_ = points[i + 2];
    }
    Stroke(trace, false);
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    FillPolygon(points);
    Stroke(points, true);
}

void TCanvas::Rectangle(const TRect& rect)
{
    TRect r = rect;
    r.NormalizeRect();
    if (r.right - r.left < 1 || r.bottom - r.top < 1) return;
    const bool trait = Pen.Style != psClear;
    // Without a pen the interior loses its right and bottom pixel rows, as Windows draws it.
    const TRect interieur = trait ? TRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1)
                                  : TRect(r.left, r.top, r.right - 1, r.bottom - 1);
    if (interieur.right > interieur.left && interieur.bottom > interieur.top) {
        const TPoint coins[] = {interieur.TopLeft(), {interieur.right, interieur.top}, interieur.BottomRight(),
                                {interieur.left, interieur.bottom}};
        FillPolygon(coins);
    }
    const TPoint contour[] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    Stroke(contour, true);
}

void TCanvas::FillRect(const TRect& rect)
{
    TRect r = rect;
    r.NormalizeRect();
    if (Brush.Style == bsClear || r.Width() == 0 || r.Height() == 0) return;
    painter_->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ToQColor(Brush.Color));
}

void TCanvas::Arc(const TRect& rect, TPoint start, TPoint end)
{
    TRect r = rect;
    r.NormalizeRect();
    const double cx = (r.left + r.right - 1) / 2.0, cy = (r.top + r.bottom - 1) / 2.0;
    const double rx = std::max(0.5, (r.right - r.left - 1) / 2.0);
    const double ry = std::max(0.5, (r.bottom - r.top - 1) / 2.0);
    // Parameters of the ellipse, growing counter-clockwise on the screen (y points down).
    const double t0 = std::atan2(-(start.y - cy) / ry, (start.x - cx) / rx);
    const double t1 = std::atan2(-(end.y - cy) / ry, (end.x - cx) / rx);
    const double tour = 2 * std::numbers::pi;
    double ecart = std::fmod(arcDirection_ == AD_COUNTERCLOCKWISE ? t1 - t0 : t0 - t1, tour);
    if (ecart <= 0) ecart += tour;
    if (arcDirection_ == AD_CLOCKWISE) ecart = -ecart;
    const int pas = std::clamp(static_cast<int>(std::abs(ecart) * std::max(rx, ry)) + 1, 8, 100000);
    std::vector<TPoint> trace;
    for (int i = 0; i <= pas; ++i) {
        const double t = t0 + ecart * i / pas;
        const TPoint p(static_cast<int32_t>(std::lround(cx + rx * std::cos(t))),
                       static_cast<int32_t>(std::lround(cy - ry * std::sin(t))));
        if (trace.empty() || !(trace.back() == p)) trace.push_back(p);
    }
    Stroke(trace, false);
}

void TCanvas::DrawFocusRect(const TRect& rect)
{
    TRect r = rect;
    r.NormalizeRect();
    if (r.Width() < 1 || r.Height() < 1) return;
    // Each pixel of the outline once, then every other one by the parity of the device grid.
    std::vector<QPoint> contour;
    for (int x = r.left; x < r.right; ++x) contour.emplace_back(x, r.top);
    if (r.bottom - 1 > r.top)
        for (int x = r.left; x < r.right; ++x) contour.emplace_back(x, r.bottom - 1);
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        contour.emplace_back(r.left, y);
        if (r.right - 1 > r.left) contour.emplace_back(r.right - 1, y);
    }
    QList<QPoint> pixels;
    for (const QPoint& p : contour)
        if (((p.x() + p.y()) & 1) == 0) pixels.push_back(p);
    const TPenMode mode = Pen.Mode;
    Pen.Mode = pmXor;
    PaintPixels(pixels, clWhite);
    Pen.Mode = mode;
}

void TCanvas::TextCell(int x, int y, const UnicodeString& texte)
{
    const QFont font = Font.ToQFont();
    const QFontMetrics m(font);
    painter_->save();
    painter_->translate(x, y);
    painter_->rotate(-Font.Orientation / 10.0);
    if (Brush.Style == bsSolid)
        painter_->fillRect(QRect(0, 0, m.horizontalAdvance(texte), m.ascent() + m.descent()), ToQColor(Brush.Color));
    painter_->setFont(font);
    painter_->setPen(ToQColor(Font.Color));
    painter_->drawText(0, m.ascent(), texte);
    painter_->restore();
}

void TCanvas::TextOut(int x, int y, const UnicodeString& texte)
{
    TextCell(x, y, texte);
    penPos_ = {x + TextWidth(texte), y};
}

void TCanvas::DrawTextLine(const UnicodeString& texte, const TRect& r)
{
    painter_->save();
    painter_->setClipRect(QRect(r.left, r.top, r.Width(), r.Height()), Qt::IntersectClip);
    TextCell(r.left, r.top, texte);
    painter_->restore();
}

TSize TCanvas::TextExtent(const UnicodeString& texte) const
{
    const QFontMetrics m(Font.ToQFont());
    return {m.horizontalAdvance(texte), m.ascent() + m.descent()};
}

TTextMetric TCanvas::TextMetrics() const
{
    const QFont font = Font.ToQFont();
    const QFontMetrics m(font);
    TTextMetric tm;
    tm.tmAscent = m.ascent();
    tm.tmDescent = m.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, tm.tmHeight - font.pixelSize());
    tm.tmExternalLeading = std::max(0, m.leading());
    tm.tmAveCharWidth = m.averageCharWidth();
    return tm;
}

void TCanvas::StretchDraw(const TRect& r, const QImage& image)
{
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRect(r.left, r.top, r.Width(), r.Height()), image);
    painter_->restore();
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    painter_->drawImage(QPoint(x, y), image);
}

TPoint TCanvas::LPtoDP(TPoint p) const
{
    const QPoint d = painter_->transform().map(QPoint(p.x, p.y));
    return {d.x(), d.y()};
}
