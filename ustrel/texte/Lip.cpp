// Long integers: representation, memory, conversions and comparisons.

#include "ustrel/texte/Lip.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Lip_Interne.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace lip {

namespace {

// Zero as a frozen number of one digit, read wherever a null handle is read.
constexpr int32_t kZero[3] = {3, 1, 0};

// A capacity above this cannot be written in the allocation word.
constexpr int64_t kCapaciteBlocMax = 0x3FFFFFFF;
// An existing number whose capacity passes this may no longer be an output.
constexpr int32_t kCapaciteMax = 65535;

int64_t ArrondiQuatre(int64_t n)
{
    return (n + 3) / 4 * 4;
}

bool Fige(cverylong a)
{
    return (a[-1] & 1) != 0;
}

}  // namespace

void Erreur(const char* texte)
{
    throw EMathError(ToUnicode(AnsiString(texte)));
}

cverylong Lu(cverylong a)
{
    if (!a)
        return kZero + 1;
    const uint32_t longueur = Magnitude(a[0]);
    const uint32_t capacite = static_cast<uint32_t>(a[-1]) >> 1;
    if (longueur == 0 || longueur > capacite)
        Erreur("internal error: too big !");
    return a;
}

void Normalise(int32_t* h, int32_t n, bool negatif)
{
    while (n > 1 && h[n] == 0)
        --n;
    if (n == 1 && h[1] == 0)
        negatif = false;
    h[0] = negatif ? -n : n;
}

int32_t* Reserve(verylong* h, int32_t n, cverylong& a)
{
    const bool suitA = a == *h;
    _zsetlength(h, n);
    if (suitA)
        a = *h;
    return *h;
}

int32_t* Reserve(verylong* h, int32_t n, cverylong& a, cverylong& b)
{
    const bool suitB = b == *h;
    Reserve(h, n, a);
    if (suitB)
        b = *h;
    return *h;
}

int32_t CompareMagnitudes(cverylong a, cverylong b)
{
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    if (la != lb)
        return la < lb ? -1 : 1;
    for (int32_t i = la; i >= 1; --i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

TNombreCourt::TNombreCourt(int32_t d)
{
    const uint32_t m = Magnitude(d);
    const int32_t n = m >= kBase ? 2 : 1;
    mots_[0] = 2 * 2 + 1;
    mots_[1] = d < 0 ? -n : n;
    mots_[2] = static_cast<int32_t>(m & kMasque);
    mots_[3] = static_cast<int32_t>(m >> kBitsChiffre);
}

}  // namespace lip

using namespace lip;

void _zsetlength(verylong* h, int32_t n)
{
    verylong a = *h;
    if (!a) {
        if (n < 0)
            Erreur("negative size allocation in zsetlength");
        const int64_t capacite = ArrondiQuatre(int64_t{n} + 1);
        if (capacite > kCapaciteBlocMax)
            Erreur("allocation failed in zsetlength");
        auto* bloc = static_cast<int32_t*>(std::malloc(static_cast<size_t>(capacite + 2) * sizeof(int32_t)));
        if (!bloc)
            Erreur("allocation failed in zsetlength");
        bloc[0] = static_cast<int32_t>(capacite * 2);
        bloc[1] = 1;
        bloc[2] = 0;
        *h = bloc + 1;
        return;
    }
    const int32_t capacite = static_cast<int32_t>(static_cast<uint32_t>(a[-1]) >> 1);
    if (capacite > kCapaciteMax)
        Erreur("internal error: too big !");
    if (capacite >= n)
        return;
    if (Fige(a))
        Erreur("internal error: can't grow this verylong");
    const int64_t nouvelle = ArrondiQuatre(std::max<int64_t>(int64_t{n} + 1, static_cast<int64_t>(capacite * 1.2)));
    if (nouvelle > kCapaciteBlocMax)
        Erreur("reallocation failed in zsetlength");
    auto* bloc = static_cast<int32_t*>(std::realloc(a - 1, static_cast<size_t>(nouvelle + 2) * sizeof(int32_t)));
    if (!bloc)
        Erreur("reallocation failed in zsetlength");
    bloc[0] = static_cast<int32_t>(nouvelle * 2);
    *h = bloc + 1;
}

void _zfree(verylong* h)
{
    if (*h && !Fige(*h)) {
        std::free(*h - 1);
        *h = nullptr;
    }
}

void _zcopy(cverylong a, verylong* h)
{
    if (!a) {
        _zzero(h);
        return;
    }
    if (a == *h)
        return;
    a = Lu(a);
    const int32_t n = Taille(a);
    int32_t* r = Reserve(h, n, a);
    std::copy(a, a + n + 1, r);
}

void _zzero(verylong* h)
{
    if (!*h)
        _zsetlength(h, 1);
    (*h)[0] = 1;
    (*h)[1] = 0;
}

void _zone(verylong* h)
{
    if (!*h)
        _zsetlength(h, 1);
    (*h)[0] = 1;
    (*h)[1] = 1;
}

void _zswap(verylong* a, verylong* b)
{
    if (a == b)
        return;
    const bool figeA = *a && Fige(*a);
    const bool figeB = *b && Fige(*b);
    if (!figeA && !figeB) {
        std::swap(*a, *b);
        return;
    }
    // Room on both sides first, so that a capacity error leaves both numbers as they were.
    _zsetlength(a, Taille(Lu(*b)));
    _zsetlength(b, Taille(Lu(*a)));
    thread_local TBrouillon copie;
    _zcopy(*a, copie.Adresse());
    _zcopy(*b, a);
    _zcopy(copie.Lien(), b);
}

void _zintoz(int32_t d, verylong* h)
{
    const TNombreCourt nombre(d);
    _zcopy(nombre.Lien(), h);
}

int32_t _ztoint(cverylong a)
{
    a = Lu(a);
    uint32_t m = static_cast<uint32_t>(a[1]);
    if (Taille(a) > 1)
        m += static_cast<uint32_t>(a[2]) << kBitsChiffre;
    return static_cast<int32_t>(Negatif(a) ? 0u - m : m);
}

long double _zdoub(cverylong a)
{
    a = Lu(a);
    long double r = 0;
    for (int32_t i = Taille(a); i >= 1; --i)
        r = r * kBase + a[i];
    return Negatif(a) ? -r : r;
}

void _zdoubtoz(double x, verylong* h)
{
    if (!std::isfinite(x))
        Erreur("zdoubtoz: attempt to convert non-finite value");
    const double plancher = std::floor(x);
    const bool negatif = plancher < 0;
    double m = std::fabs(plancher);
    int32_t n = 1;
    for (double reste = std::floor(m / kBase); reste >= 1; reste = std::floor(reste / kBase))
        ++n;
    _zsetlength(h, n);
    int32_t* r = *h;
    // Each step is exact: m is an integer and the radix a power of two.
    for (int32_t i = 1; i <= n; ++i) {
        const double chiffre = std::fmod(m, kBase);
        r[i] = static_cast<int32_t>(chiffre);
        m = (m - chiffre) / kBase;
    }
    Normalise(r, n, negatif);
}

int32_t _zcompare(cverylong a, cverylong b)
{
    a = Lu(a);
    b = Lu(b);
    if (a[0] != b[0])
        return a[0] < b[0] ? -1 : 1;
    const int32_t c = CompareMagnitudes(a, b);
    return Negatif(a) ? -c : c;
}

int32_t _zscompare(cverylong a, int32_t d)
{
    const TNombreCourt nombre(d);
    return _zcompare(a, nombre.Lien());
}

int32_t _zsign(cverylong a)
{
    a = Lu(a);
    if (EstZero(a))
        return 0;
    return Negatif(a) ? -1 : 1;
}

bool _ziszero(cverylong a)
{
    return EstZero(Lu(a));
}

int32_t _zodd(cverylong a)
{
    return Lu(a)[1] & 1;
}

void _zabs(verylong* h)
{
    if (*h)
        (*h)[0] = Taille(Lu(*h));
}

void _znegate(verylong* h)
{
    if (*h && !EstZero(Lu(*h)))
        (*h)[0] = -(*h)[0];
}
