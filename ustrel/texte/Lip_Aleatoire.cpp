// Long integers: the random-number generator, x <- x g mod m with m = 2^107 - 1 (a prime) and
// g = 3^121 mod m. One generator per thread, so that concurrent draws never share a value.

#include "ustrel/texte/Lip.h"

#include "ustrel/texte/Lip_Interne.h"

using namespace lip;

namespace {

constexpr int32_t kGraine = 7157891;

class TGenerateur {
public:
    TGenerateur()
    {
        // m = 2^107 - 1: three full digits and a top digit of 17 bits.
        _zone(m_.Adresse());
        _zlshift(m_.Lien(), 107, m_.Adresse());
        _zsadd(m_.Lien(), -1, m_.Adresse());
        const TNombreCourt trois(3);
        _zsexpmod(trois.Lien(), 121, m_.Lien(), g_.Adresse());
        _zintoz(kGraine, x_.Adresse());
        // Draws at or above this bound are refused, so that the low 32 bits are uniform.
        TBrouillon reste;
        _zlowbits(m_.Lien(), 32, reste.Adresse());
        _zsub(m_.Lien(), reste.Lien(), borneMot_.Adresse());
    }

    cverylong Module() const { return m_.Lien(); }
    cverylong Valeur() const { return x_.Lien(); }
    cverylong BorneMot() const { return borneMot_.Lien(); }

    void Reprend(cverylong s)
    {
        _zmod(s, m_.Lien(), x_.Adresse());
        if (_ziszero(x_.Lien()))
            _zone(x_.Adresse());
    }

    cverylong Tire()
    {
        _zmulmod(x_.Lien(), g_.Lien(), m_.Lien(), x_.Adresse());
        return x_.Lien();
    }

private:
    TBrouillon m_;
    TBrouillon g_;
    TBrouillon x_;
    TBrouillon borneMot_;
};

TGenerateur& Generateur()
{
    thread_local TGenerateur generateur;
    return generateur;
}

// Random digits for a number of k > 0 bits, least significant first, normalised. The top digit
// keeps its bits below bit k, and with exact also sets bit k - 1 (a number of exactly k bits).
void ChiffresAleatoires(int32_t k, bool exact, verylong* h)
{
    const int32_t n = (k + kBitsChiffre - 1) / kBitsChiffre;
    thread_local TBrouillon tirage;
    _zsetlength(tirage.Adresse(), n);
    int32_t* r = *tirage.Adresse();
    for (int32_t i = 1; i <= n; ++i)
        r[i] = _zrandom(static_cast<int32_t>(kBase));
    const int32_t bits = k - (n - 1) * kBitsChiffre;  // 1 to 30
    uint32_t haut = static_cast<uint32_t>(r[n]) & ((uint32_t{1} << bits) - 1);
    if (exact)
        haut |= uint32_t{1} << (bits - 1);
    r[n] = static_cast<int32_t>(haut);
    Normalise(r, n, false);
    _zcopy(tirage.Lien(), h);
}

}  // namespace

void _zrstart(cverylong s)
{
    Generateur().Reprend(s);
}

int32_t _zrandom(int32_t b)
{
    if (b <= 0)
        return 0;
    TGenerateur& generateur = Generateur();
    // Every residue equally likely: draws at or above the largest multiple of b are refused.
    TBrouillon borne;
    const int32_t reste = _zsmod(generateur.Module(), b);
    _zsadd(generateur.Module(), -reste, borne.Adresse());
    cverylong x = generateur.Tire();
    while (_zcompare(x, borne.Lien()) >= 0)
        x = generateur.Tire();
    return _zsmod(x, b);
}

int32_t _zrandom_ulong()
{
    TGenerateur& generateur = Generateur();
    cverylong x = generateur.Tire();
    while (_zcompare(x, generateur.BorneMot()) >= 0)
        x = generateur.Tire();
    return _zslowbits(x, 32);
}

void _zrandomb(cverylong b, verylong* h)
{
    if (_zscompare(b, 1) <= 0) {
        _zzero(h);
        return;
    }
    thread_local TBrouillon borne;
    _zcopy(b, borne.Adresse());
    ChiffresAleatoires((Taille(Lu(b)) + 1) * kBitsChiffre, false, h);
    _zquickmod(h, borne.Lien());
}

void _zrandoml(int32_t k, verylong* h)
{
    if (k <= 0)
        _zzero(h);
    else
        ChiffresAleatoires(k, true, h);
}

void _zrandoml1(int32_t k, verylong* h)
{
    if (k <= 0)
        _zzero(h);
    else
        ChiffresAleatoires(k, false, h);
}
