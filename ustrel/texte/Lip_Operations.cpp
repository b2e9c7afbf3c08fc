// Long integers: sums, differences, products and floored quotients.

#include "ustrel/texte/Lip.h"

#include "ustrel/texte/Lip_Interne.h"

#include <algorithm>
#include <bit>
#include <vector>

using namespace lip;

namespace {

// r = |a| + |b| for a at least as long as b; returns the digit count before normalising.
int32_t AjouteMagnitudes(cverylong a, cverylong b, int32_t* r)
{
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    uint32_t retenue = 0;
    for (int32_t i = 1; i <= la; ++i) {
        const uint32_t somme = static_cast<uint32_t>(a[i]) + (i <= lb ? static_cast<uint32_t>(b[i]) : 0u) + retenue;
        r[i] = static_cast<int32_t>(somme & kMasque);
        retenue = somme >> kBitsChiffre;
    }
    r[la + 1] = static_cast<int32_t>(retenue);
    return la + 1;
}

// r = |a| - |b| for |a| >= |b|; returns the digit count before normalising.
int32_t RetireMagnitudes(cverylong a, cverylong b, int32_t* r)
{
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    int32_t emprunt = 0;
    for (int32_t i = 1; i <= la; ++i) {
        const int32_t difference = a[i] - (i <= lb ? b[i] : 0) - emprunt;
        r[i] = static_cast<int32_t>(static_cast<uint32_t>(difference) & kMasque);
        emprunt = difference < 0 ? 1 : 0;
    }
    return la;
}

// h = a + b, or a - b when soustrait: b's sign is turned before the signs are compared, so
// that a difference of operands of one sign is sized as a sum of operands of opposite signs.
void SommeSignee(cverylong a, cverylong b, bool soustrait, verylong* h)
{
    a = Lu(a);
    b = Lu(b);
    const bool negatifA = Negatif(a);
    const bool negatifB = Negatif(b) != soustrait;
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    if (negatifA == negatifB) {
        int32_t* r = Reserve(h, std::max(la, lb) + 1, a, b);
        Normalise(r, la >= lb ? AjouteMagnitudes(a, b, r) : AjouteMagnitudes(b, a, r), negatifA);
        return;
    }
    const int32_t c = CompareMagnitudes(a, b);
    if (c == 0) {
        _zzero(h);
        return;
    }
    int32_t* r = Reserve(h, c > 0 ? la : lb, a, b);
    if (c > 0)
        Normalise(r, RetireMagnitudes(a, b, r), negatifA);
    else
        Normalise(r, RetireMagnitudes(b, a, r), negatifB);
}

// Divides the magnitude of a by m (non-zero) from the top digit down; writes the quotient's
// digits into q when given (q may be a itself) and returns the remainder.
uint32_t DiviseParChiffre(cverylong a, uint32_t m, int32_t* q)
{
    uint64_t reste = 0;
    for (int32_t i = Taille(a); i >= 1; --i) {
        const uint64_t courant = (reste << kBitsChiffre) | static_cast<uint32_t>(a[i]);
        if (q)
            q[i] = static_cast<int32_t>(courant / m);
        reste = courant % m;
    }
    return static_cast<uint32_t>(reste);
}

// Adds 1 to the first n digits of a magnitude; returns the digit count (n + 1 on a carry out,
// for which the caller has made room).
int32_t Incremente(int32_t* q, int32_t n)
{
    for (int32_t i = 1; i <= n; ++i) {
        if (q[i] != static_cast<int32_t>(kMasque)) {
            ++q[i];
            return n;
        }
        q[i] = 0;
    }
    q[n + 1] = 1;
    return n + 1;
}

// The floor rule on a remainder of magnitudes r by m: the signed remainder, and whether the
// quotient's magnitude takes one more.
int64_t ResteAuPlancher(bool negatifA, bool negatifD, uint32_t r, uint32_t m, bool& incremente)
{
    incremente = false;
    if (negatifA == negatifD)
        return negatifA ? -int64_t{r} : int64_t{r};
    if (r == 0)
        return 0;
    incremente = true;
    const int64_t complement = int64_t{m} - r;
    return negatifD ? -complement : complement;
}

// Floor division by a long: the quotient goes to h when it is given; returns the remainder,
// which has the sign of d.
int32_t DivisionParLong(cverylong a, int32_t d, verylong* h)
{
    if (d == 0)
        Erreur("division by zero in zsdiv");
    const uint32_t m = Magnitude(d);
    if (m >= kBase) {
        const TNombreCourt diviseur(d);
        thread_local TBrouillon quotient;
        thread_local TBrouillon reste;
        _zdiv(a, diviseur.Lien(), h ? h : quotient.Adresse(), reste.Adresse());
        return _ztoint(reste.Lien());
    }
    a = Lu(a);
    const int32_t la = Taille(a);
    const bool negatifA = Negatif(a);
    int32_t* q = h ? Reserve(h, la, a) : nullptr;
    bool incremente = false;
    const int64_t reste = ResteAuPlancher(negatifA, d < 0, DiviseParChiffre(a, m, q), m, incremente);
    // |q| + 1 never outgrows the dividend's digits when the remainder is not zero (|d| >= 2).
    if (q)
        Normalise(q, incremente ? Incremente(q, la) : la, negatifA != (d < 0));
    return static_cast<int32_t>(reste);
}

// Schoolbook product of magnitudes into r (cleared here), for inputs distinct from r.
void MultiplieMagnitudes(cverylong a, cverylong b, int32_t* r)
{
    if (Taille(a) > Taille(b))
        std::swap(a, b);
    const int32_t la = Taille(a);
    std::fill(r + 1, r + la + Taille(b) + 1, 0);
    for (int32_t i = 1; i <= la; ++i)
        _zaddmul(a[i], r + i, b);
}

// Long division of magnitudes (b of two digits or more, a at least as long as b): the quotient
// digits into q (room for la - lb + 2) and the remainder into r (room for lb); normalised,
// positive.
void DivisionLongue(cverylong a, cverylong b, int32_t* q, int32_t* r)
{
    const int32_t la = Taille(a);
    const int32_t n = Taille(b);
    const int32_t m = la - n;
    // Shifted so that the divisor's top digit has its top bit set: each quotient digit estimated
    // from two digits of the remainder is then at most two too high.
    const int decalage = kBitsChiffre - std::bit_width(static_cast<uint32_t>(b[n]));
    auto decale = [decalage](cverylong x, int32_t i) -> uint32_t {  // digit i (0-based) shifted
        const uint32_t haut = (static_cast<uint32_t>(x[i + 1]) << decalage) & kMasque;
        const uint32_t bas = i > 0 ? static_cast<uint32_t>(x[i]) >> (kBitsChiffre - decalage) : 0u;
        return haut | bas;
    };
    thread_local std::vector<uint32_t> u;
    thread_local std::vector<uint32_t> v;
    u.assign(static_cast<size_t>(la) + 1, 0);
    v.assign(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < la; ++i)
        u[i] = decale(a, i);
    u[la] = static_cast<uint32_t>(a[la]) >> (kBitsChiffre - decalage);
    for (int32_t i = 0; i < n; ++i)
        v[i] = decale(b, i);

    for (int32_t j = m; j >= 0; --j) {
        const uint64_t numerateur = (uint64_t{u[j + n]} << kBitsChiffre) | u[j + n - 1];
        uint64_t qchap = numerateur / v[n - 1];
        uint64_t rchap = numerateur % v[n - 1];
        while (qchap >= kBase || qchap * v[n - 2] > ((rchap << kBitsChiffre) | u[j + n - 2])) {
            --qchap;
            rchap += v[n - 1];
            if (rchap >= kBase)
                break;
        }
        int64_t emprunt = 0;
        uint64_t retenue = 0;
        for (int32_t i = 0; i < n; ++i) {
            const uint64_t produit = qchap * v[i] + retenue;
            retenue = produit >> kBitsChiffre;
            const int64_t t = int64_t{u[i + j]} - static_cast<int64_t>(produit & kMasque) + emprunt;
            u[i + j] = static_cast<uint32_t>(t) & kMasque;
            emprunt = t >> kBitsChiffre;
        }
        const int64_t haut = int64_t{u[j + n]} - static_cast<int64_t>(retenue) + emprunt;
        u[j + n] = static_cast<uint32_t>(haut) & kMasque;
        if (haut < 0) {
            // Estimated one too high: add the divisor back.
            --qchap;
            uint32_t report = 0;
            for (int32_t i = 0; i < n; ++i) {
                const uint32_t somme = u[i + j] + v[i] + report;
                u[i + j] = somme & kMasque;
                report = somme >> kBitsChiffre;
            }
            u[j + n] = (u[j + n] + report) & kMasque;
        }
        q[j + 1] = static_cast<int32_t>(qchap);
    }
    Normalise(q, m + 1, false);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t bas = u[i] >> decalage;
        const uint32_t haut = decalage > 0 ? (u[i + 1] << (kBitsChiffre - decalage)) & kMasque : 0u;
        r[i + 1] = static_cast<int32_t>(bas | haut);
    }
    Normalise(r, n, false);
}

}  // namespace

void _zadd(cverylong a, cverylong b, verylong* h)
{
    if (!a || !b) {
        _zcopy(a ? a : b, h);
        return;
    }
    SommeSignee(a, b, false, h);
}

void _zsub(cverylong a, cverylong b, verylong* h)
{
    if (!b) {
        _zcopy(a, h);
        return;
    }
    if (!a) {
        _zcopy(b, h);
        _znegate(h);
        return;
    }
    SommeSignee(a, b, true, h);
}

void _zsadd(cverylong a, int32_t d, verylong* h)
{
    const TNombreCourt nombre(d);
    SommeSignee(a, nombre.Lien(), false, h);
}

void _zsubpos(cverylong a, cverylong b, verylong* h)
{
    a = Lu(a);
    b = Lu(b);
    if (CompareMagnitudes(a, b) < 0) {
        // Outside its domain the difference is still exact rather than read past a's digits.
        int32_t* r = Reserve(h, Taille(b), a, b);
        Normalise(r, RetireMagnitudes(b, a, r), true);
        return;
    }
    int32_t* r = Reserve(h, Taille(a), a, b);
    Normalise(r, RetireMagnitudes(a, b, r), false);
}

void _zsmul(cverylong a, int32_t d, verylong* h)
{
    if (!a || d == 0) {
        _zzero(h);
        return;
    }
    if (d == 2) {
        _z2mul(a, h);
        return;
    }
    const uint32_t m = Magnitude(d);
    if (m >= kBase) {
        const TNombreCourt nombre(d);
        _zmul(a, nombre.Lien(), h);
        return;
    }
    a = Lu(a);
    const int32_t la = Taille(a);
    const bool negatif = Negatif(a) != (d < 0);
    int32_t* r = Reserve(h, la + 1, a);
    uint64_t retenue = 0;
    for (int32_t i = 1; i <= la; ++i) {
        const uint64_t produit = uint64_t{static_cast<uint32_t>(a[i])} * m + retenue;
        r[i] = static_cast<int32_t>(produit & kMasque);
        retenue = produit >> kBitsChiffre;
    }
    r[la + 1] = static_cast<int32_t>(retenue);
    Normalise(r, la + 1, negatif);
}

void _zmul(cverylong a, cverylong b, verylong* h)
{
    a = Lu(a);
    b = Lu(b);
    if (EstZero(a) || EstZero(b)) {
        _zzero(h);
        return;
    }
    if (a == b) {
        _zsq(a, h);
        return;
    }
    thread_local TBrouillon copieA;
    thread_local TBrouillon copieB;
    if (a == *h) {
        _zcopy(a, copieA.Adresse());
        a = copieA.Lien();
    }
    if (b == *h) {
        _zcopy(b, copieB.Adresse());
        b = copieB.Lien();
    }
    const bool negatif = Negatif(a) != Negatif(b);
    int32_t* r = Reserve(h, Taille(a) + Taille(b), a, b);
    MultiplieMagnitudes(a, b, r);
    Normalise(r, Taille(a) + Taille(b), negatif);
}

void _zsq(cverylong a, verylong* h)
{
    a = Lu(a);
    thread_local TBrouillon copie;
    if (a == *h) {
        _zcopy(a, copie.Adresse());
        a = copie.Lien();
    }
    const int32_t n = 2 * Taille(a);
    int32_t* r = Reserve(h, n, a);
    MultiplieMagnitudes(a, a, r);
    Normalise(r, n, false);
}

void _zaddmul(int32_t d, int32_t* digits, cverylong b)
{
    b = Lu(b);
    const int32_t lb = Taille(b);
    const uint64_t facteur = static_cast<uint32_t>(d);
    uint64_t retenue = 0;
    for (int32_t i = 0; i < lb; ++i) {
        const uint64_t t = static_cast<uint32_t>(digits[i]) + facteur * static_cast<uint32_t>(b[i + 1]) + retenue;
        digits[i] = static_cast<int32_t>(t & kMasque);
        retenue = t >> kBitsChiffre;
    }
    digits[lb] = static_cast<int32_t>(static_cast<uint32_t>(digits[lb]) + static_cast<uint32_t>(retenue));
}

int32_t _zsdiv(cverylong a, int32_t d, verylong* h)
{
    return DivisionParLong(a, d, h);
}

int32_t _zsmod(cverylong a, int32_t d)
{
    return DivisionParLong(a, d, nullptr);
}

void _zdiv(cverylong a, cverylong b, verylong* quotient, verylong* remainder)
{
    b = Lu(b);
    if (EstZero(b))
        Erreur("division by zero in zdiv");
    a = Lu(a);
    if (EstZero(a)) {
        _zzero(quotient);
        if (remainder)
            _zzero(remainder);
        return;
    }
    if (Taille(b) == 1) {
        const int32_t reste = _zsdiv(a, Negatif(b) ? -b[1] : b[1], quotient);
        if (remainder)
            _zintoz(reste, remainder);
        return;
    }
    const bool negatifA = Negatif(a);
    const bool negatifB = Negatif(b);
    const int32_t la = Taille(a);
    const int32_t lb = Taille(b);
    thread_local TBrouillon q;
    thread_local TBrouillon r;
    _zsetlength(q.Adresse(), std::max(la - lb, 0) + 2);
    _zsetlength(r.Adresse(), lb);
    if (la < lb) {
        _zzero(q.Adresse());
        _zcopy(a, r.Adresse());
        _zabs(r.Adresse());
    } else {
        DivisionLongue(a, b, *q.Adresse(), *r.Adresse());
    }
    // The floor rule: the remainder takes the sign of the divisor; when the signs differ and the
    // remainder is not zero, the quotient's magnitude takes one more and the remainder becomes
    // |b| - r.
    int32_t* qs = *q.Adresse();
    int32_t* rs = *r.Adresse();
    if (negatifA != negatifB && !EstZero(rs)) {
        Normalise(qs, Incremente(qs, Taille(qs)), false);
        Normalise(rs, RetireMagnitudes(b, rs, rs), false);
    }
    Normalise(qs, Taille(qs), negatifA != negatifB);
    Normalise(rs, Taille(rs), negatifB);
    // Room in both outputs before either is written, so that a failure changes neither.
    _zsetlength(quotient, Taille(q.Lien()));
    if (remainder)
        _zsetlength(remainder, Taille(r.Lien()));
    _zcopy(q.Lien(), quotient);
    if (remainder)
        _zcopy(r.Lien(), remainder);
}

void _zmod(cverylong a, cverylong b, verylong* h)
{
    thread_local TBrouillon quotient;
    _zdiv(a, b, quotient.Adresse(), h);
}

void _zmultirem(cverylong a, int32_t n, const int32_t* moduli, int32_t* remainders)
{
    for (int32_t i = 0; i < n; ++i)
        remainders[i] = _zsfastrem(a, moduli[i]);
}

int32_t _zsfastrem(cverylong a, int32_t d)
{
    if (d == 0)
        Erreur("division by zero in zsdiv");
    return static_cast<int32_t>(DiviseParChiffre(Lu(a), Magnitude(d), nullptr));
}
