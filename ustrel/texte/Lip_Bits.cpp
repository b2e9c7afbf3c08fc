// Long integers: shifts and bit operations, all on the magnitude.

#include "ustrel/texte/Lip.h"

#include "ustrel/texte/Lip_Interne.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

using namespace lip;

namespace {

constexpr int32_t kPlusPetitLong = std::numeric_limits<int32_t>::min();

enum class TOperationBits { Et, Ou, OuExclusif };

void OperationBits(cverylong a, cverylong b, TOperationBits operation, verylong* h)
{
    a = Lu(a);
    b = Lu(b);
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    const int32_t n = operation == TOperationBits::Et ? std::min(la, lb) : std::max(la, lb);
    int32_t* r = Reserve(h, n, a, b);
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t x = i <= la ? a[i] : 0;
        const int32_t y = i <= lb ? b[i] : 0;
        switch (operation) {
        case TOperationBits::Et: r[i] = x & y; break;
        case TOperationBits::Ou: r[i] = x | y; break;
        case TOperationBits::OuExclusif: r[i] = x ^ y; break;
        }
    }
    Normalise(r, n, false);
}

// Sets (or flips) bit k of the magnitude in place; returns the former bit.
int32_t ChangeBit(verylong* h, int32_t k, bool bascule, const char* erreurIndex)
{
    if (k < 0)
        Erreur(erreurIndex);
    if (!*h)
        _zzero(h);
    const int32_t la = Taille(Lu(*h));
    const bool negatif = Negatif(*h);
    const int32_t rang = k / kBitsChiffre + 1;
    const int32_t masque = 1 << (k % kBitsChiffre);
    int32_t n = la;
    if (rang > la) {
        _zsetlength(h, rang);
        std::fill(*h + la + 1, *h + rang + 1, 0);
        n = rang;
    }
    int32_t* r = *h;
    const int32_t ancien = (r[rang] & masque) != 0 ? 1 : 0;
    r[rang] = bascule ? r[rang] ^ masque : r[rang] | masque;
    Normalise(r, n, negatif);
    return ancien;
}

// Magnitude shifted left by k bits (k > 0), sign kept.
void DecaleAGauche(cverylong a, int32_t k, verylong* h)
{
    const int32_t la = Taille(a);
    const bool negatif = Negatif(a);
    const int32_t mots = k / kBitsChiffre;
    const int32_t bits = k % kBitsChiffre;
    const int32_t n = la + mots + (bits != 0 ? 1 : 0);
    int32_t* r = Reserve(h, n, a);
    // From the top down, so that the number may be shifted in its own storage.
    if (bits == 0) {
        for (int32_t i = la; i >= 1; --i)
            r[i + mots] = a[i];
    } else {
        r[la + mots + 1] = a[la] >> (kBitsChiffre - bits);
        for (int32_t i = la; i >= 1; --i) {
            const uint32_t haut = (static_cast<uint32_t>(a[i]) << bits) & kMasque;
            const uint32_t bas = i > 1 ? static_cast<uint32_t>(a[i - 1]) >> (kBitsChiffre - bits) : 0u;
            r[i + mots] = static_cast<int32_t>(haut | bas);
        }
    }
    std::fill(r + 1, r + mots + 1, 0);
    Normalise(r, n, negatif);
}

// Magnitude shifted right by k bits (k > 0), toward zero, sign kept.
void DecaleADroite(cverylong a, int32_t k, verylong* h)
{
    const int32_t la = Taille(a);
    const int32_t mots = k / kBitsChiffre;
    const int32_t bits = k % kBitsChiffre;
    if (mots >= la) {
        _zzero(h);
        return;
    }
    const bool negatif = Negatif(a);
    const int32_t n = la - mots;
    int32_t* r = Reserve(h, n, a);
    // From the bottom up, so that the number may be shifted in its own storage.
    for (int32_t i = 1; i <= n; ++i) {
        const uint32_t bas = static_cast<uint32_t>(a[i + mots]) >> bits;
        const uint32_t haut = bits != 0 && i + mots < la
            ? (static_cast<uint32_t>(a[i + mots + 1]) << (kBitsChiffre - bits)) & kMasque
            : 0u;
        r[i] = static_cast<int32_t>(bas | haut);
    }
    Normalise(r, n, negatif);
}

// Left by k bits, or right by -k (k is never the smallest long).
void Decale(cverylong a, int32_t k, verylong* h)
{
    a = Lu(a);
    if (k == 0 || EstZero(a))
        _zcopy(a, h);
    else if (k > 0)
        DecaleAGauche(a, k, h);
    else
        DecaleADroite(a, -k, h);
}

}  // namespace

void _z2mul(cverylong a, verylong* h)
{
    a = Lu(a);
    const int32_t la = Taille(a);
    const bool negatif = Negatif(a);
    int32_t* r = Reserve(h, la + 1, a);
    uint32_t retenue = 0;
    for (int32_t i = 1; i <= la; ++i) {
        const uint32_t t = (static_cast<uint32_t>(a[i]) << 1) | retenue;
        r[i] = static_cast<int32_t>(t & kMasque);
        retenue = t >> kBitsChiffre;
    }
    r[la + 1] = static_cast<int32_t>(retenue);
    Normalise(r, la + 1, negatif);
}

int32_t _z2div(cverylong a, verylong* h)
{
    a = Lu(a);
    const int32_t la = Taille(a);
    const bool negatif = Negatif(a);
    const int32_t sorti = a[1] & 1;
    int32_t* r = Reserve(h, la, a);
    for (int32_t i = 1; i <= la; ++i) {
        const int32_t haut = i < la ? (a[i + 1] & 1) << (kBitsChiffre - 1) : 0;
        r[i] = (a[i] >> 1) | haut;
    }
    Normalise(r, la, negatif);
    return sorti;
}

void _zlshift(cverylong a, int32_t k, verylong* h)
{
    if (k == kPlusPetitLong)
        Erreur("overflow in zlshift");
    Decale(a, k, h);
}

void _zrshift(cverylong a, int32_t k, verylong* h)
{
    if (k == kPlusPetitLong)
        Erreur("overflow in zrshift");
    Decale(a, -k, h);
}

int32_t _zmakeodd(verylong* h)
{
    cverylong a = Lu(*h);
    if (EstZero(a))
        return 0;
    int32_t i = 1;
    while (a[i] == 0)
        ++i;
    const int32_t compte = (i - 1) * kBitsChiffre + std::countr_zero(static_cast<uint32_t>(a[i]));
    _zrshift(a, compte, h);
    return compte;
}

int32_t _z2log(cverylong a)
{
    a = Lu(a);
    const int32_t la = Taille(a);
    return (la - 1) * kBitsChiffre + static_cast<int32_t>(std::bit_width(static_cast<uint32_t>(a[la])));
}

int32_t _z2logs(int32_t d)
{
    return static_cast<int32_t>(std::bit_width(Magnitude(d)));
}

int32_t _zbit(cverylong a, int32_t k)
{
    if (k < 0)
        return 0;
    a = Lu(a);
    const int32_t rang = k / kBitsChiffre + 1;
    if (rang > Taille(a))
        return 0;
    return (a[rang] >> (k % kBitsChiffre)) & 1;
}

void _zlowbits(cverylong a, int32_t k, verylong* h)
{
    a = Lu(a);
    if (k < 1 || EstZero(a)) {
        _zzero(h);
        return;
    }
    const int32_t n = (k - 1) / kBitsChiffre + 1;
    const int32_t gardes = std::min(n, Taille(a));
    int32_t* r = Reserve(h, n, a);
    if (r != a)
        std::copy(a + 1, a + gardes + 1, r + 1);
    if (gardes == n && k % kBitsChiffre != 0)
        r[n] &= (1 << (k % kBitsChiffre)) - 1;
    Normalise(r, gardes, false);
}

int32_t _zslowbits(cverylong a, int32_t k)
{
    if (k < 1)
        return 0;
    a = Lu(a);
    uint32_t bas = static_cast<uint32_t>(a[1]);
    if (Taille(a) > 1)
        bas |= static_cast<uint32_t>(a[2]) << kBitsChiffre;
    if (k < 32)
        bas &= (1u << k) - 1;
    return static_cast<int32_t>(bas);
}

int32_t _zweight(cverylong a)
{
    a = Lu(a);
    int32_t poids = 0;
    for (int32_t i = 1; i <= Taille(a); ++i)
        poids += std::popcount(static_cast<uint32_t>(a[i]));
    return poids;
}

int32_t _zweights(int32_t d)
{
    return std::popcount(Magnitude(d));
}

void _zand(cverylong a, cverylong b, verylong* h)
{
    OperationBits(a, b, TOperationBits::Et, h);
}

void _zor(cverylong a, cverylong b, verylong* h)
{
    OperationBits(a, b, TOperationBits::Ou, h);
}

void _zxor(cverylong a, cverylong b, verylong* h)
{
    OperationBits(a, b, TOperationBits::OuExclusif, h);
}

int32_t _zsetbit(verylong* h, int32_t k)
{
    return ChangeBit(h, k, false, "zsetbit: negative index");
}

int32_t _zswitchbit(verylong* h, int32_t k)
{
    return ChangeBit(h, k, true, "zswitchbit: negative index");
}
