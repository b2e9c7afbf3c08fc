// ZZ number functions: divisibility, mixed differences, powers, bitwise operations with a long,
// Chinese remaindering, and the long helpers (gcd, bits, random longs).

#include "ustrel/texte/Zz.h"

#include "ustrel/texte/Lip_Interne.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

using lip::TBrouillon;

namespace {

ZZ Long(int32_t valeur)
{
    ZZ x;
    x = valeur;
    return x;
}

// The result of a layer call into a scratch ZZ, assigned only when it succeeded, so that a
// capacity error leaves the target unchanged.
template <class Calcul>
void Affecte(ZZ& x, Calcul calcul)
{
    ZZ r;
    calcul(r.AdrLien());
    x = r;
}

// a mod pP from a mod p, A mod P and t = p^-1 mod P; the symmetric residue.
int32_t CombineRestes(ZZ& a, ZZ& p, cverylong A, cverylong P, cverylong t)
{
    TBrouillon n, demi, f, e, u;
    _zmul(p.Lien(), P, n.Adresse());
    _zrshift(n.Lien(), 1, demi.Adresse());
    _zmod(a.Lien(), P, f.Adresse());
    _znegate(f.Adresse());
    _zmul(f.Lien(), t, f.Adresse());
    _zmod(f.Lien(), P, f.Adresse());
    _zmul(p.Lien(), f.Lien(), u.Adresse());
    _zadd(a.Lien(), u.Lien(), e.Adresse());
    _zmul(p.Lien(), t, u.Adresse());
    _zmul(u.Lien(), A, u.Adresse());
    _zadd(e.Lien(), u.Lien(), e.Adresse());
    _zmod(e.Lien(), n.Lien(), e.Adresse());
    if (_zcompare(e.Lien(), demi.Lien()) > 0)
        _zsub(e.Lien(), n.Lien(), e.Adresse());
    const bool change = _zcompare(e.Lien(), a.Lien()) != 0;
    // Room in both before either is written.
    _zsetlength(a.AdrLien(), lip::Taille(e.Lien()));
    _zsetlength(p.AdrLien(), lip::Taille(n.Lien()));
    _zcopy(e.Lien(), a.AdrLien());
    _zcopy(n.Lien(), p.AdrLien());
    return change ? 1 : 0;
}

uint32_t Magnitude(int32_t a)
{
    return lip::Magnitude(a);
}

}  // namespace

int32_t divide(ZZ& q, const ZZ& a, const ZZ& b)
{
    if (_ziszero(b.Lien())) {
        if (!_ziszero(a.Lien()))
            return 0;
        q = 0;
        return 1;
    }
    if (IsOne(b)) {
        q = a;
        return 1;
    }
    TBrouillon quotient, reste;
    _zdiv(a.Lien(), b.Lien(), quotient.Adresse(), reste.Adresse());
    if (!_ziszero(reste.Lien()))
        return 0;
    Affecte(q, [&](verylong* h) { _zcopy(quotient.Lien(), h); });
    return 1;
}

int32_t divide(const ZZ& a, const ZZ& b)
{
    if (_ziszero(b.Lien()))
        return _ziszero(a.Lien()) ? 1 : 0;
    TBrouillon reste;
    _zmod(a.Lien(), b.Lien(), reste.Adresse());
    return _ziszero(reste.Lien()) ? 1 : 0;
}

int32_t divide(ZZ& q, const ZZ& a, int32_t b)
{
    if (b == 0 || b == 1)
        return divide(q, a, Long(b));
    TBrouillon quotient;
    if (_zsdiv(a.Lien(), b, quotient.Adresse()) != 0)
        return 0;
    Affecte(q, [&](verylong* h) { _zcopy(quotient.Lien(), h); });
    return 1;
}

int32_t divide(const ZZ& a, int32_t b)
{
    if (b == 0)
        return _ziszero(a.Lien()) ? 1 : 0;
    return _zsmod(a.Lien(), b) == 0 ? 1 : 0;
}

void sub(ZZ& x, const ZZ& a, int32_t b)
{
    const ZZ nb = Long(b);
    _zsub(a.Lien(), nb.Lien(), x.AdrLien());
}

void sub(ZZ& x, int32_t a, const ZZ& b)
{
    const ZZ na = Long(a);
    _zsub(na.Lien(), b.Lien(), x.AdrLien());
}

ZZ sub(const ZZ& a, int32_t b)
{
    ZZ x;
    sub(x, a, b);
    return x;
}

void power2(ZZ& x, int32_t k)
{
    if (k < 0)
        ErreurZZ("power2: negative exponent");
    Affecte(x, [&](verylong* h) {
        _zone(h);
        _zlshift(*h, k, h);
    });
}

ZZ power2(int32_t k)
{
    ZZ x;
    power2(x, k);
    return x;
}

void power(ZZ& x, const ZZ& a, int32_t e)
{
    if (a.size() < 2)
        _zexps(_ztoint(a.Lien()), e, x.AdrLien());
    else
        _zexp(a.Lien(), e, x.AdrLien());
}

void bit_and(ZZ& x, const ZZ& a, int32_t b)
{
    const ZZ nb = Long(b);
    _zand(a.Lien(), nb.Lien(), x.AdrLien());
}

void bit_or(ZZ& x, const ZZ& a, int32_t b)
{
    const ZZ nb = Long(b);
    _zor(a.Lien(), nb.Lien(), x.AdrLien());
}

void bit_xor(ZZ& x, const ZZ& a, int32_t b)
{
    const ZZ nb = Long(b);
    _zxor(a.Lien(), nb.Lien(), x.AdrLien());
}

void MultiMul(ZZ& x, int32_t n, const ZZ* a, const int32_t* b, int32_t size)
{
    _zsetlength(x.AdrLien(), size + 1);
    int32_t largeur = size + 1;
    for (int32_t i = 0; i < n; ++i) {
        if (!a[i].Lien() || b[i] == 0)
            continue;
        if (b[i] < 0 || static_cast<uint32_t>(b[i]) > lip::kMasque || _zsign(a[i].Lien()) < 0)
            ErreurZZ("MultiMul: bad args");
        largeur = std::max(largeur, a[i].size() + 1);
    }
    // Room for the carries of a sum of fewer than 2^30 terms, which _zaddmul leaves in the last
    // digit it touches.
    largeur += 2;
    thread_local TBrouillon somme;
    _zsetlength(somme.Adresse(), largeur);
    int32_t* s = *somme.Adresse();
    std::fill(s + 1, s + largeur + 1, 0);
    for (int32_t i = 0; i < n; ++i) {
        if (!a[i].Lien() || b[i] == 0)
            continue;
        _zaddmul(b[i], s + 1, a[i].Lien());
        for (int32_t k = std::max(a[i].size(), 1) + 1; k < largeur && static_cast<uint32_t>(s[k]) > lip::kMasque; ++k) {
            s[k + 1] += static_cast<int32_t>(static_cast<uint32_t>(s[k]) >> lip::kBitsChiffre);
            s[k] = static_cast<int32_t>(static_cast<uint32_t>(s[k]) & lip::kMasque);
        }
    }
    lip::Normalise(s, largeur, false);
    _zcopy(somme.Lien(), x.AdrLien());
}

int32_t CRT(ZZ& a, ZZ& p, const ZZ& A, const ZZ& P)
{
    TBrouillon reste, t;
    _zmod(p.Lien(), P.Lien(), reste.Adresse());
    _zinvmod(reste.Lien(), P.Lien(), t.Adresse());
    return CombineRestes(a, p, A.Lien(), P.Lien(), t.Lien());
}

int32_t CRT(ZZ& a, ZZ& p, int32_t A, int32_t P)
{
    const ZZ zA = Long(A);
    const ZZ zP = Long(P);
    if (P >= static_cast<int32_t>(lip::kBase))
        return CRT(a, p, zA, zP);
    int32_t d = 0, s = 0, t = 0;
    XGCD(d, s, t, _zsmod(p.Lien(), P), P);
    if (d != 1)
        ErreurZZ("InvMod: inverse undefined");
    const ZZ inverse = Long(static_cast<int32_t>(((int64_t{s} % P) + P) % P));
    return CombineRestes(a, p, zA.Lien(), zP.Lien(), inverse.Lien());
}

int32_t GCD(int32_t a, int32_t b)
{
    if (a == INT32_MIN || b == INT32_MIN)
        ErreurZZ("GCD: integer overflow");
    uint32_t u = Magnitude(a);
    uint32_t v = Magnitude(b);
    while (v != 0) {
        const uint32_t r = u % v;
        u = v;
        v = r;
    }
    return static_cast<int32_t>(u);
}

void XGCD(int32_t& d, int32_t& s, int32_t& t, int32_t a, int32_t b)
{
    if (a == INT32_MIN || b == INT32_MIN)
        ErreurZZ("XGCD: integer overflow");
    int64_t r0 = Magnitude(a), r1 = Magnitude(b);
    int64_t s0 = 1, s1 = 0, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
        t0 = std::exchange(t1, t0 - q * t1);
    }
    d = static_cast<int32_t>(r0);
    s = static_cast<int32_t>(a < 0 ? -s0 : s0);
    t = static_cast<int32_t>(b < 0 ? -t0 : t0);
}

int32_t NumBits(int32_t a)
{
    return std::bit_width(Magnitude(a));
}

int32_t bit(int32_t a, int32_t k)
{
    if (k < 0 || k >= 32)
        return 0;
    return static_cast<int32_t>((Magnitude(a) >> k) & 1u);
}

int32_t NextPowerOfTwo(int32_t a)
{
    if (a <= 1)
        return 0;
    return std::bit_width(static_cast<uint32_t>(a - 1));
}

int32_t RandomWord()
{
    return _zrandom_ulong();
}

int32_t RandomLen_long(int32_t l)
{
    if (l <= 0)
        return 0;
    if (l >= 32)
        ErreurZZ("RandomLen: l out out of range");
    if (l == 1)
        return 1;
    const int32_t haut = int32_t{1} << (l - 1);
    return haut + _zrandom(haut);
}

int32_t RandomBits_long(int32_t l)
{
    if (l <= 0)
        return 0;
    if (l >= 32)
        ErreurZZ("RandomLen: l out out of range");
    return static_cast<int32_t>(static_cast<uint32_t>(RandomWord()) & ((uint32_t{1} << l) - 1));
}
