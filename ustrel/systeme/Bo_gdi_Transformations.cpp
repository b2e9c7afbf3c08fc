#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Interne.h"

#include "platform/Codepage.h"

#include <algorithm>
#include <cmath>

namespace {

// One coordinate: the product and the difference are exact in extended precision and rounded
// once to single precision, as the drawings were laid out with.
float Coordonnee(float v, float echelle, int32_t origine, const int32_t* decalage)
{
    float x = static_cast<float>(static_cast<long double>(v) * echelle - origine);
    if (decalage) x = static_cast<float>(static_cast<long double>(*decalage) * echelle + x);
    return x;
}

TPoint Transforme(float x, float y, TPoint origine, float echelle, const POINT* decalage)
{
    return {Tronque(Coordonnee(x, echelle, origine.x, decalage ? &decalage->x : nullptr)),
            Tronque(Coordonnee(y, echelle, origine.y, decalage ? &decalage->y : nullptr))};
}

// b turned about (0, 0), cosine and sine kept in single precision, truncated toward zero.
TPoint Rotation(TPoint p, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    return {Tronque(static_cast<float>(p.x) * c - s * static_cast<float>(p.y)),
            Tronque(static_cast<float>(p.x) * s + c * static_cast<float>(p.y))};
}

}  // namespace

TPoint trTPoint(TPoint p, TPoint origine, float echelle, const POINT* decalage)
{
    return Transforme(static_cast<float>(p.x), static_cast<float>(p.y), origine, echelle, decalage);
}

TPoint trTPoint(TPoint a, TPoint b, TPoint origine, float echelle, const POINT* decalage)
{
    return trTPoint(a + b, origine, echelle, decalage);
}

TPoint trTFPoint(TPoint a, TFPoint f, TPoint origine, float echelle, const POINT* decalage)
{
    return Transforme(static_cast<float>(a.x) + f.x, static_cast<float>(a.y) + f.y, origine, echelle, decalage);
}

TRect trTRect(TPoint position, TRect r, TPoint origine, float echelle, const POINT* decalage, bool horizontal)
{
    if (!horizontal) r = TRect(r.top, -r.left, r.bottom, -r.right);
    r = TRect(r.left + position.x, r.top + position.y, r.right + position.x, r.bottom + position.y);
    return {trTPoint(r.TopLeft(), origine, echelle, decalage), trTPoint(r.BottomRight(), origine, echelle, decalage)};
}

TRect trTRect(TPoint position, TPoint taille, TPoint origine, float echelle, const POINT* decalage)
{
    return {trTPoint(position, origine, echelle, decalage), trTPoint(position + taille, origine, echelle, decalage)};
}

TPoint trRotTPoint(TPoint a, TPoint b, TPoint origine, float echelle, const POINT* decalage, float angle)
{
    return trTPoint(a + Rotation(b, angle), origine, echelle, decalage);
}

TPoint PermuteXY(TPoint p, bool horizontal, float echelle)
{
    const TPoint r(Tronque(static_cast<float>(p.x) * echelle),
                   Tronque(static_cast<float>(p.y) * echelle));
    return horizontal ? r : TPoint(r.y, r.x);
}

int CalcAngleAff(bool horizontal)
{
    return horizontal ? 0 : 900;
}

bool IsAngleNul(int angle)
{
    return angle == 0;
}

bool PtInRectLongInt(TPoint pt, TPoint coin, TPoint taille)
{
    return coin.x <= pt.x && pt.x <= coin.x + taille.x && coin.y <= pt.y && pt.y <= coin.y + taille.y;
}

bool LimitePtDsZoneInt(TPoint p1, TPoint p2, TPoint zone)
{
    if (p1.x != p2.x && p1.y != p2.y) return true;
    const auto borne = [](int32_t v) { return std::clamp(v, -32000, 32000); };
    const auto dedans = [](int32_t v, int32_t limite) { return 0 <= v && v <= limite; };
    p1 = {borne(p1.x), borne(p1.y)};
    p2 = {borne(p2.x), borne(p2.y)};
    return dedans(p1.x, zone.x) || dedans(p1.y, zone.y) || dedans(p2.x, zone.x) || dedans(p2.y, zone.y);
}

void LineChgRep(TPrmDessin& prm, TPoint a, TPoint b, bool forcer, TPoint zone, const POINT* decalage)
{
    a = trTPoint(a, prm.Origine, prm.Echelle, decalage);
    b = trTPoint(b, prm.Origine, prm.Echelle, decalage);
    if (!LimitePtDsZoneInt(a, b, zone) && !forcer) return;
    prm.Canvas->MoveTo(a.x, a.y);
    prm.Canvas->LineTo(b.x, b.y);
}

void TextChgRep(TPrmDessin& prm, TPoint position, bool forcer, TPoint zone, const AnsiString& texte,
                const POINT* decalage)
{
    position = trTPoint(position, prm.Origine, prm.Echelle, decalage);
    if (!LimitePtDsZoneInt(position, position, zone) && !forcer) return;
    prm.Canvas->TextOut(position.x, position.y, ToUnicode(texte));
}

void RectangleChgRep(TPrmDessin& prm, TPoint a, TPoint b, bool forcer, TPoint zone, const POINT* decalage)
{
    a = trTPoint(a, prm.Origine, prm.Echelle, decalage);
    b = trTPoint(b, prm.Origine, prm.Echelle, decalage);
    if (!LimitePtDsZoneInt(a, b, zone) && !forcer) return;
    prm.Canvas->FillRect(TRect(a, b));
}
