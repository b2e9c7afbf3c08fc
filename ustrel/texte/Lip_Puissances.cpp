// Long integers: powers, modular powers and square roots.

#include "ustrel/texte/Lip.h"

#include "ustrel/texte/Lip_Interne.h"

#include <cmath>

using namespace lip;

namespace {

// Digits beyond which a number may no longer be an output of the layer.
constexpr int64_t kChiffresMax = 65535;

// h = a^e (mod n when n is given), left to right over the bits of e >= 0; e = 0 gives 1.
void PuissanceGauche(cverylong a, cverylong e, cverylong n, verylong* h)
{
    if (_ziszero(e)) {
        _zone(h);
        return;
    }
    thread_local TBrouillon base;
    thread_local TBrouillon accumulateur;
    thread_local TBrouillon produit;
    _zcopy(a, base.Adresse());
    _zcopy(a, accumulateur.Adresse());
    auto multiplie = [&](cverylong facteur) {
        _zmul(accumulateur.Lien(), facteur, produit.Adresse());
        if (n)
            _zmod(produit.Lien(), n, produit.Adresse());
        _zswap(accumulateur.Adresse(), produit.Adresse());
    };
    for (int32_t k = _z2log(e) - 2; k >= 0; --k) {
        multiplie(accumulateur.Lien());
        if (_zbit(e, k))
            multiplie(base.Lien());
    }
    _zcopy(accumulateur.Lien(), h);
}

void PuissanceModulaire(cverylong a, cverylong e, cverylong n, verylong* h)
{
    if (_zsign(e) < 0)
        Erreur("negative exponent in zexpmod");
    PuissanceGauche(a, e, n, h);
}

void VerifieModulaires(cverylong a, cverylong n)
{
    if (_zsign(a) < 0 || _zcompare(a, n) >= 0 || _zscompare(n, 1) <= 0)
        Erreur("zexpmod: bad args");
}

void VerifieModulairesLong(int32_t a, cverylong e, cverylong n)
{
    if (a < 0 || _zscompare(n, a) <= 0 || _zscompare(n, 1) <= 0)
        Erreur("zexpmods: bad args");
    if (_zsign(e) < 0)
        Erreur("negative exponent in zexpmods");
}

}  // namespace

void _zexpmod(cverylong a, cverylong e, cverylong n, verylong* h)
{
    VerifieModulaires(a, n);
    PuissanceModulaire(a, e, n, h);
}

void _zsexpmod(cverylong a, int32_t e, cverylong n, verylong* h)
{
    const TNombreCourt exposant(e);
    _zexpmod(a, exposant.Lien(), n, h);
}

void _zexpmods(int32_t a, cverylong e, cverylong n, verylong* h)
{
    VerifieModulairesLong(a, e, n);
    const TNombreCourt base(a);
    PuissanceGauche(base.Lien(), e, n, h);
}

void _zsexpmods(int32_t a, int32_t e, cverylong n, verylong* h)
{
    const TNombreCourt exposant(e);
    _zexpmods(a, exposant.Lien(), n, h);
}

void _zexp(cverylong a, int32_t e, verylong* h)
{
    if (e < 0)
        Erreur("negative exponent in zexp");
    // A result of more digits than any output may hold is refused before it is computed.
    const int64_t bits = _z2log(a);
    if (bits > 1 && (int64_t{e} * bits + 29) / 30 > kChiffresMax)
        Erreur("internal error: too big !");
    const TNombreCourt exposant(e);
    PuissanceGauche(a, exposant.Lien(), nullptr, h);
}

void _zexps(int32_t a, int32_t e, verylong* h)
{
    if (e < 0)
        Erreur("negative exponent in zexps");
    const TNombreCourt base(a);
    _zexp(base.Lien(), e, h);
}

int32_t _zsqrts(int32_t d)
{
    if (d < 0)
        Erreur("zsqrts: negative argument");
    auto r = static_cast<int64_t>(std::sqrt(static_cast<double>(d)));
    while (r * r > d)
        --r;
    while ((r + 1) * (r + 1) <= d)
        ++r;
    return static_cast<int32_t>(r);
}

void _zsqrt(cverylong a, verylong* h)
{
    if (_zsign(a) < 0)
        Erreur("negative argument in zsqrt");
    if (_zscompare(a, static_cast<int32_t>(kMasque)) <= 0) {
        _zintoz(_zsqrts(_ztoint(a)), h);
        return;
    }
    // Newton's steps from a power of two above the root decrease to the floor root.
    TBrouillon x, q, y;
    _zone(x.Adresse());
    _zlshift(x.Lien(), (_z2log(a) + 1) / 2, x.Adresse());
    for (;;) {
        _zdiv(a, x.Lien(), q.Adresse(), nullptr);
        _zadd(x.Lien(), q.Lien(), y.Adresse());
        _z2div(y.Lien(), y.Adresse());
        if (_zcompare(y.Lien(), x.Lien()) >= 0)
            break;
        _zswap(x.Adresse(), y.Adresse());
    }
    _zcopy(x.Lien(), h);
}
