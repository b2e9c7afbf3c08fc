// Long integers: modular arithmetic, inverses, extended Euclid and the greatest common divisor.

#include "ustrel/texte/Lip.h"

#include "ustrel/texte/Lip_Interne.h"

using namespace lip;

namespace {

// d = gcd(a, b) = a x + b y for a, b >= 0, by Euclid's remainders: the cofactors are the ones the
// sequence of quotients gives (240 and 46: -9 and 47).
void EuclideEtendu(cverylong a, cverylong b, verylong* x, verylong* y, verylong* d)
{
    TBrouillon r0, r1, s0, s1, t0, t1, q, r, produit;
    _zcopy(a, r0.Adresse());
    _zcopy(b, r1.Adresse());
    _zone(s0.Adresse());
    _zzero(s1.Adresse());
    _zzero(t0.Adresse());
    _zone(t1.Adresse());
    // (u, v) = (v, u - q v)
    auto avance = [&](TBrouillon& u, TBrouillon& v) {
        _zmul(q.Lien(), v.Lien(), produit.Adresse());
        _zsub(u.Lien(), produit.Lien(), produit.Adresse());
        _zswap(u.Adresse(), v.Adresse());
        _zswap(v.Adresse(), produit.Adresse());
    };
    while (!_ziszero(r1.Lien())) {
        _zdiv(r0.Lien(), r1.Lien(), q.Adresse(), r.Adresse());
        _zswap(r0.Adresse(), r1.Adresse());
        _zswap(r1.Adresse(), r.Adresse());
        avance(s0, s1);
        avance(t0, t1);
    }
    _zcopy(s0.Lien(), x);
    _zcopy(t0.Lien(), y);
    _zcopy(r0.Lien(), d);
}

// The product into a scratch number, reduced, then copied: h may be an operand.
void ProduitModulaire(cverylong a, cverylong b, cverylong n, verylong* h)
{
    thread_local TBrouillon produit;
    _zmul(a, b, produit.Adresse());
    _zquickmod(produit.Adresse(), n);
    _zcopy(produit.Lien(), h);
}

}  // namespace

void _zquickmod(verylong* a, cverylong n)
{
    if (!*a) {
        _zzero(a);
        return;
    }
    _zmod(*a, n, a);
}

// Sums and differences go through a scratch number, so that h may be the modulus.
void _zaddmod(cverylong a, cverylong b, cverylong n, verylong* h)
{
    thread_local TBrouillon somme;
    _zadd(a, b, somme.Adresse());
    if (_zcompare(somme.Lien(), n) >= 0)
        _zsub(somme.Lien(), n, somme.Adresse());
    _zcopy(somme.Lien(), h);
}

void _zsubmod(cverylong a, cverylong b, cverylong n, verylong* h)
{
    thread_local TBrouillon difference;
    _zsub(a, b, difference.Adresse());
    if (_zsign(difference.Lien()) < 0)
        _zadd(difference.Lien(), n, difference.Adresse());
    _zcopy(difference.Lien(), h);
}

void _zsmulmod(cverylong a, int32_t d, cverylong n, verylong* h)
{
    const TNombreCourt facteur(d);
    ProduitModulaire(a, facteur.Lien(), n, h);
}

void _zmulmod(cverylong a, cverylong b, cverylong n, verylong* h)
{
    ProduitModulaire(a, b, n, h);
}

void _zsqmod(cverylong a, cverylong n, verylong* h)
{
    ProduitModulaire(a, a, n, h);
}

int32_t _zinv(cverylong a, cverylong n, verylong* h)
{
    if (_zscompare(n, 1) <= 0)
        Erreur("InvMod: second input <= 1");
    if (_zsign(a) < 0)
        Erreur("InvMod: first input negative");
    if (_zcompare(a, n) >= 0)
        Erreur("InvMod: first input too big");
    TBrouillon x, y, d;
    EuclideEtendu(a, n, x.Adresse(), y.Adresse(), d.Adresse());
    if (_zscompare(d.Lien(), 1) != 0) {
        _zcopy(d.Lien(), h);
        return 1;
    }
    _zmod(x.Lien(), n, h);
    return 0;
}

void _zinvmod(cverylong a, cverylong n, verylong* h)
{
    if (_zinv(a, n, h) != 0)
        Erreur("undefined inverse in zinvmod");
}

void _zexteucl(cverylong a, verylong* x, cverylong b, verylong* y, verylong* d)
{
    const bool negatifA = _zsign(a) < 0;
    const bool negatifB = _zsign(b) < 0;
    TBrouillon ma, mb, cx, cy;
    _zcopy(a, ma.Adresse());
    _zabs(ma.Adresse());
    _zcopy(b, mb.Adresse());
    _zabs(mb.Adresse());
    EuclideEtendu(ma.Lien(), mb.Lien(), cx.Adresse(), cy.Adresse(), d);
    if (negatifA)
        _znegate(cx.Adresse());
    if (negatifB)
        _znegate(cy.Adresse());
    _zcopy(cx.Lien(), x);
    _zcopy(cy.Lien(), y);
}

void _zgcd(cverylong a, cverylong b, verylong* h)
{
    TBrouillon u, v, r;
    _zcopy(a, u.Adresse());
    _zabs(u.Adresse());
    _zcopy(b, v.Adresse());
    _zabs(v.Adresse());
    while (!_ziszero(v.Lien())) {
        _zmod(u.Lien(), v.Lien(), r.Adresse());
        _zswap(u.Adresse(), v.Adresse());
        _zswap(v.Adresse(), r.Adresse());
    }
    _zcopy(u.Lien(), h);
}
