// Sosa arithmetic, the 64-bit Sosa form, and small numeric and geometric helpers.

#include "ustrel/texte/Bo_math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kMotMax64 = 2147483647;

bool PlusGrand(const ZZ& a, const ZZ& b)
{
    return _zcompare(a.Lien(), b.Lien()) > 0;
}

ZZ Moitie(const ZZ& s)
{
    ZZ r;
    _zsdiv(s.Lien(), 2, r.AdrLien());
    return r;
}

int32_t Tronque(long double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

}  // namespace

int32_t CalculGen(const ZZ& s)
{
    return std::max(_z2log(s.Lien()) - 1, 0);
}

int32_t CalculGen(int s)
{
    int32_t generation = 0;
    for (; s > 1; s /= 2)
        ++generation;
    return generation;
}

bool CotePaternel(const ZZ& s)
{
    const int32_t bits = _z2log(s.Lien());
    return bits < 2 || _zbit(s.Lien(), bits - 2) == 0;
}

bool CotePaternel(int s)
{
    while (s > 3)
        s /= 2;
    return s == 2;
}

bool VersPere(int g1, int g2, ZZ s)
{
    for (int i = 1; i < g2 - g1; ++i)
        s = Moitie(s);
    return _zodd(s.Lien()) == 0;
}

bool IsMultipleDeux(ZZ a, const ZZ& b)
{
    if (IsOne(b))
        return true;
    while (PlusGrand(sub(a, 1), b))
        a = Moitie(a);
    return _zcompare(a.Lien(), b.Lien()) == 0;
}

ZZ CalculRapportRef(const ZZ& a, ZZ r)
{
    // A reference that is not positive would never pass a: the doubling would not end.
    if (_zsign(r.Lien()) <= 0)
        ErreurZZ("CalculRapportRef: reference not positive");
    do
        r = r * 2;
    while (!PlusGrand(r, a));
    return a - Moitie(r);
}

void comp2ZZ(int32_t hi, uint32_t lo, ZZ& out)
{
    if (hi == kMotMax64 && lo == static_cast<uint32_t>(kMotMax64)) {
        out = -1;
        return;
    }
    ZZ bas;
    bas = static_cast<int32_t>(lo >> 16);
    bas = bas * 65536 + static_cast<int32_t>(lo & 0xFFFF);
    out = power2(32) * hi + bas;
}

void ZZ2comp(const ZZ& s, int32_t& hi, uint32_t& lo)
{
    if (_zscompare(s.Lien(), -1) == 0) {
        hi = kMotMax64;
        lo = static_cast<uint32_t>(kMotMax64);
        return;
    }
    const ZZ haut = s >> 32;
    if (_zsign(s.Lien()) < 0 || _zscompare(haut.Lien(), kMotMax64) > 0) {
        hi = 0;
        lo = 0;
        return;
    }
    hi = _ztoint(haut.Lien());
    lo = static_cast<uint32_t>(_ztoint((s - power2(32) * hi).Lien()));
}

long double ArrondiInf10000(long double x)
{
    return std::floor(x * 10000) / 10000;
}

long double RoundLongDouble(long double x)
{
    const long double plancher = std::floor(x);
    return x - plancher > 0.5L ? plancher + 1 : plancher;
}

void GardeMin(int& courant, bool& pose, int valeur)
{
    courant = pose ? std::min(courant, valeur) : valeur;
    pose = true;
}

void GardeMax(int& courant, bool& pose, int valeur)
{
    courant = pose ? std::max(courant, valeur) : valeur;
    pose = true;
}

void OrdonneLong(int32_t* a, int32_t* b)
{
    if (*b < *a)
        std::swap(*a, *b);
}

int32_t Puissance(int32_t a, int16_t n)
{
    uint32_t r = 1;
    for (int16_t i = 0; i < n; ++i)
        r *= static_cast<uint32_t>(a);
    return static_cast<int32_t>(r);
}

bool ValeurCompriseEntre(float v, float lo, float hi)
{
    const auto bas = static_cast<float>(lo - 0.00001);
    const auto haut = static_cast<float>(hi + 0.00001);
    return bas <= v && v <= haut;
}

bool AnnuleSiSupLong(int32_t& v, int32_t max, int* compteur)
{
    if (v >= 0 && v <= max)
        return false;
    v = 0;
    if (compteur)
        ++*compteur;
    return true;
}

bool PointIsInRect(TPoint p, RECT r)
{
    return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom;
}

TPoint Rotation0(TPoint p, float angle)
{
    const long double c = static_cast<float>(std::cos(angle));
    const long double s = static_cast<float>(std::sin(angle));
    return {Tronque(p.x * c - p.y * s), Tronque(p.x * s + p.y * c)};
}

TFPoint FRotation0(TFPoint p, float angle)
{
    const auto c = static_cast<float>(std::cos(angle));
    const auto s = static_cast<float>(std::sin(angle));
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

double DistanceTo(double lat1, double lon1, double lat2, double lon2, const AnsiString& unite)
{
    constexpr double kRadians = 3.141592653589793 / 180;
    const double phi1 = lat1 * kRadians;
    const double phi2 = lat2 * kRadians;
    const double c = std::sin(phi1) * std::sin(phi2) + std::cos(phi1) * std::cos(phi2) * std::cos((lon1 - lon2) * kRadians);
    // Rounding can put the cosine of identical or antipodal points just outside [-1, 1].
    const double angle = std::acos(std::clamp(c, -1.0, 1.0)) / kRadians;
    const double milles = angle * 60 * 1.1515;
    if (unite == "K")
        return milles * 1.609344;
    if (unite == "M")
        return milles * 1.609344 * 1000;
    if (unite == "N")
        return milles * 0.8684;
    return milles;
}
