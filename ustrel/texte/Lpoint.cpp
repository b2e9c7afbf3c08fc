// Point and rectangle arithmetic and texts.

#include "ustrel/texte/Lpoint.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/systeme/Bo_gdi.h"

#include <cmath>
#include <string>

namespace {

int32_t Tronque(long double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

int32_t Tronque(float v)
{
    return static_cast<int32_t>(std::trunc(v));
}

float Inverse(int32_t v, int32_t origine, float echelle, const int32_t* decalage)
{
    float x = static_cast<float>(v);
    x = static_cast<float>(static_cast<long double>(x) + origine);
    x = static_cast<float>(static_cast<long double>(x) / echelle);
    if (decalage)
        x = static_cast<float>(static_cast<long double>(x) - *decalage);
    return x;
}

// The first integer of the text, and the text cut after its first blank.
int32_t LitNombre(AnsiString& texte)
{
    const int32_t n = ToIntInString(texte, 1);
    const int blanc = texte.Pos(" ");
    texte = blanc > 0 ? texte.SubString(blanc + 1, texte.Length() - blanc) : texte;
    return n;
}

AnsiString Decimal(int32_t n)
{
    return AnsiString(std::to_string(n));
}

}  // namespace

void TranslatePtLongInt(TPoint& p, TPoint origine, float echelle, const tagPOINT* decalage)
{
    p = trTPoint(p, origine, echelle, decalage);
}

TPoint TranslateLongInt(TPoint p, TPoint origine, float echelle, const tagPOINT* decalage)
{
    return {Tronque(Inverse(p.x, origine.x, echelle, decalage ? &decalage->x : nullptr)),
            Tronque(Inverse(p.y, origine.y, echelle, decalage ? &decalage->y : nullptr))};
}

void Normalize(TRect& r)
{
    r.NormalizeRect();
}

void SetRectPtSize(tagRECT& r, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur)
{
    r = tagRECT(gauche, haut, gauche + largeur, haut + hauteur);
}

TPoint operator/(TPoint p, float diviseur)
{
    const long double d = diviseur;
    return {Tronque(p.x / d), Tronque(p.y / d)};
}

TRect operator/(TRect r, float diviseur)
{
    const long double d = diviseur;
    return {Tronque(r.left / d), Tronque(r.top / d), Tronque(r.right / d), Tronque(r.bottom / d)};
}

TPoint operator*(TPoint p, float facteur)
{
    const long double f = facteur;
    return {Tronque(static_cast<float>(p.x * f)), Tronque(static_cast<float>(p.y * f))};
}

tagRECT operator*(tagRECT r, float facteur)
{
    const long double f = facteur;
    return {Tronque(r.left * f), Tronque(r.top * f), Tronque(r.right * f), Tronque(r.bottom * f)};
}

TPoint operator*(TPoint a, TPoint b)
{
    const auto produit = [](int32_t u, int32_t v) {
        return static_cast<int32_t>(static_cast<uint32_t>(u) * static_cast<uint32_t>(v));
    };
    return {produit(a.x, b.x), produit(a.y, b.y)};
}

TPoint operator+(TPoint p, int n)
{
    return {p.x + n, p.y + n};
}

TPoint operator+(TPoint p, TFPoint f)
{
    return {Tronque(p.x + static_cast<long double>(f.x)), Tronque(p.y + static_cast<long double>(f.y))};
}

TPoint operator-(TPoint p, TFPoint f)
{
    return {Tronque(p.x - static_cast<long double>(f.x)), Tronque(p.y - static_cast<long double>(f.y))};
}

TRect operator+(TRect r, TPoint p)
{
    return {r.left + p.x, r.top + p.y, r.right + p.x, r.bottom + p.y};
}

TRect operator-(TRect r, TPoint p)
{
    return {r.left - p.x, r.top - p.y, r.right - p.x, r.bottom - p.y};
}

AnsiString TPoint2AnsiString(TPoint p)
{
    return Decimal(p.x) + " " + Decimal(p.y);
}

TPoint AnsiString2TPoint(const AnsiString& texte)
{
    AnsiString reste = texte;
    const int32_t x = LitNombre(reste);
    const int32_t y = LitNombre(reste);
    return {x, y};
}

AnsiString TRect2AnsiString(const TRect& r)
{
    return Decimal(r.top) + " " + Decimal(r.left) + " " + Decimal(r.bottom) + " " + Decimal(r.right);
}

TRect AnsiString2TRect(const AnsiString& texte)
{
    AnsiString reste = texte;
    TRect r;
    r.top = LitNombre(reste);
    r.left = LitNombre(reste);
    r.bottom = LitNombre(reste);
    r.right = LitNombre(reste);
    return r;
}
