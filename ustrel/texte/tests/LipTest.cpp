// The long-integer layer: exact arithmetic on handles, its sizing rule, floor division and errors.

#include "ustrel/texte/Lip.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using i128 = __int128;
constexpr int32_t kBase = 1 << 30;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A heap number of the layer, released at the end of the test.
class Nombre {
public:
    Nombre() = default;
    explicit Nombre(i128 v) { Pose(v); }
    Nombre(const Nombre&) = delete;
    Nombre& operator=(const Nombre&) = delete;
    ~Nombre() { _zfree(&h); }

    // Written digit by digit, without the layer, so that the layer is checked against it.
    void Pose(i128 v)
    {
        const bool negatif = v < 0;
        unsigned __int128 m = negatif ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
        std::vector<int32_t> chiffres;
        do {
            chiffres.push_back(static_cast<int32_t>(m % kBase));
            m /= kBase;
        } while (m != 0);
        const auto n = static_cast<int32_t>(chiffres.size());
        _zsetlength(&h, n);
        for (int32_t i = 0; i < n; ++i)
            h[i + 1] = chiffres[i];
        h[0] = negatif ? -n : n;
    }

    verylong h = nullptr;
};

// A frozen number of `capacite` digits on the stack, as a ZZ holds its seven.
class Fige {
public:
    explicit Fige(int32_t capacite, i128 v = 0) : mots_(capacite + 2, 0)
    {
        mots_[0] = capacite * 2 + 1;
        mots_[1] = 1;
        h = mots_.data() + 1;
        Nombre source(v);
        _zcopy(source.h, &h);
    }
    verylong h;

private:
    std::vector<int32_t> mots_;
};

i128 Valeur(cverylong a)
{
    if (!a)
        return 0;
    const int32_t n = a[0] < 0 ? -a[0] : a[0];
    unsigned __int128 m = 0;
    for (int32_t i = n; i >= 1; --i)
        m = m * kBase + static_cast<uint32_t>(a[i]);
    return a[0] < 0 ? -static_cast<i128>(m) : static_cast<i128>(m);
}

std::string Texte(i128 v)
{
    if (v == 0)
        return "0";
    const bool negatif = v < 0;
    unsigned __int128 m = negatif ? -static_cast<unsigned __int128>(v) : static_cast<unsigned __int128>(v);
    std::string s;
    for (; m != 0; m /= 10)
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
    return negatif ? "-" + s : s;
}

// The layer's invariants: the top digit is non-zero unless the number is zero, digits are below
// the radix, zero is positive.
bool Normalise(cverylong a)
{
    const int32_t n = a[0] < 0 ? -a[0] : a[0];
    if (n < 1)
        return false;
    for (int32_t i = 1; i <= n; ++i) {
        if (a[i] < 0 || a[i] >= kBase)
            return false;
    }
    if (n > 1 && a[n] == 0)
        return false;
    return !(n == 1 && a[1] == 0 && a[0] < 0);
}

template <class F>
std::string ErreurMath(F&& f)
{
    try {
        f();
    } catch (const EMathError& e) {
        return e.what();
    } catch (...) {
        return "<autre exception>";
    }
    return "<aucune exception>";
}

i128 Pow2(int k)
{
    return static_cast<i128>(1) << k;
}

// Floor division of two int128 values: the remainder takes the divisor's sign.
void DivisionPlancher(i128 a, i128 b, i128& q, i128& r)
{
    q = a / b;
    r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) {
        --q;
        r += b;
    }
}

i128 Decimal(const char* texte)
{
    i128 v = 0;
    for (; *texte; ++texte)
        v = v * 10 + (*texte - '0');
    return v;
}

i128 Magnitude(i128 v)
{
    return v < 0 ? -v : v;
}

// Random values whose digits favour the extremes (0, 1, radix - 1, half the radix), where carries,
// borrows and quotient estimates go wrong.
class Tirage {
public:
    explicit Tirage(uint64_t graine) : g_(graine) {}

    int32_t Chiffre()
    {
        static constexpr int32_t kExtremes[] = {0, 1, kBase - 1, kBase - 2, kBase / 2, kBase / 2 - 1};
        if (g_() % 2 == 0)
            return kExtremes[g_() % std::size(kExtremes)];
        return static_cast<int32_t>(g_() % kBase);
    }

    // A value of 0 to `chiffresMax` digits (below 2^(30 x chiffresMax)), either sign.
    i128 Valeur(int chiffresMax, int bitsMax = 126)
    {
        const int n = static_cast<int>(g_() % (chiffresMax + 1));
        unsigned __int128 m = 0;
        for (int i = 0; i < n; ++i)
            m = (m << 30) | static_cast<uint32_t>(Chiffre());
        m &= (static_cast<unsigned __int128>(1) << bitsMax) - 1;
        const i128 v = static_cast<i128>(m);
        return g_() % 2 ? -v : v;
    }

    int32_t Long()
    {
        static constexpr int32_t kLongs[] = {1, -1, 2, -2, 3, 7, kBase - 1, kBase, -kBase, kMin, 2147483647};
        return g_() % 3 == 0 ? kLongs[g_() % std::size(kLongs)] : static_cast<int32_t>(g_());
    }

    uint64_t operator()() { return g_(); }

private:
    std::mt19937_64 g_;
};

}  // namespace

TEST(LongIntegers, ConversionsOfLongsAndFloats)
{
    const struct { int32_t d; int chiffres; } longs[] = {
        {0, 1}, {1, 1}, {-1, -1}, {kBase - 1, 1}, {kBase, 2}, {-kBase, -2}, {2147483647, 2}, {kMin, -2},
    };
    for (const auto& c : longs) {
        Nombre n;
        _zintoz(c.d, &n.h);
        EXPECT_EQ(n.h[0], c.chiffres) << c.d;
        EXPECT_EQ(Valeur(n.h), c.d) << c.d;
        EXPECT_EQ(_ztoint(n.h), c.d) << c.d;
    }
    Nombre plusPetit;
    _zintoz(kMin, &plusPetit.h);
    EXPECT_EQ(plusPetit.h[1], 0);
    EXPECT_EQ(plusPetit.h[2], 2);

    // The magnitude modulo 2^32, then the sign.
    const struct { i128 v; int32_t attendu; } enLong[] = {
        {Pow2(32) + 5, 5}, {-(Pow2(32) + 5), -5}, {Pow2(31), kMin}, {Pow2(40) + Pow2(33) + 7, 7},
    };
    for (const auto& c : enLong)
        EXPECT_EQ(_ztoint(Nombre(c.v).h), c.attendu) << Texte(c.v);
    EXPECT_EQ(_ztoint(nullptr), 0);

    const struct { double x; i128 attendu; } flottants[] = {
        {-0.5, -1}, {0.0, 0}, {-0.0, 0}, {0.99, 0}, {1e9, 1000000000}, {-1e9 - 0.5, -1000000001},
        {1267650600228229401496703205376.0, Pow2(100)}, {-3.5, -4}, {1073741824.0, kBase},
    };
    for (const auto& c : flottants) {
        Nombre n;
        _zdoubtoz(c.x, &n.h);
        EXPECT_EQ(Valeur(n.h), c.attendu) << c.x;
        EXPECT_TRUE(Normalise(n.h)) << c.x;
        EXPECT_EQ(_zdoub(n.h), static_cast<long double>(c.attendu)) << c.x;
    }
    Nombre unMilliard;
    _zdoubtoz(1e9, &unMilliard.h);
    EXPECT_EQ(unMilliard.h[0], 1);

    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        Nombre n(42);
        EXPECT_EQ(ErreurMath([&] { _zdoubtoz(x, &n.h); }), "zdoubtoz: attempt to convert non-finite value");
        EXPECT_EQ(Valeur(n.h), 42);
    }
    EXPECT_EQ(_zdoub(nullptr), 0.0L);
}

TEST(LongIntegers, ComparisonAndSignCountEmptyHandlesAsZero)
{
    const struct { i128 a, b; int32_t attendu; } cas[] = {
        {-5, -40000000000, 1}, {-40000000000, -5, -1}, {0, -1, 1}, {0, 0, 0}, {5, 5, 0},
        {Pow2(60), Pow2(60) + 1, -1}, {-Pow2(60), Pow2(30), -1}, {Pow2(90), -Pow2(90), 1},
    };
    for (const auto& c : cas)
        EXPECT_EQ(_zcompare(Nombre(c.a).h, Nombre(c.b).h), c.attendu) << Texte(c.a) << " " << Texte(c.b);
    EXPECT_EQ(_zcompare(nullptr, Nombre(0).h), 0);
    EXPECT_EQ(_zcompare(nullptr, Nombre(-3).h), 1);
    EXPECT_EQ(_zscompare(Nombre(kMin).h, kMin), 0);
    EXPECT_EQ(_zscompare(Nombre(Pow2(31)).h, 2147483647), 1);
    EXPECT_EQ(_zscompare(nullptr, 0), 0);
    EXPECT_EQ(_zsign(Nombre(-7).h), -1);
    EXPECT_EQ(_zsign(nullptr), 0);
    EXPECT_TRUE(_ziszero(nullptr));
    EXPECT_FALSE(_ziszero(Nombre(Pow2(30)).h));
    EXPECT_EQ(_zodd(Nombre(-7).h), 1);
    EXPECT_EQ(_zodd(nullptr), 0);

    // Zero stays positive when negated.
    Nombre zero(0);
    _znegate(&zero.h);
    EXPECT_EQ(zero.h[0], 1);
    Nombre moins(-Pow2(40));
    _zabs(&moins.h);
    EXPECT_EQ(Valeur(moins.h), Pow2(40));
    _znegate(&moins.h);
    EXPECT_EQ(Valeur(moins.h), -Pow2(40));
}

// Every operation against 128-bit arithmetic, with each result also computed into one of its own
// operands.
TEST(LongIntegers, OperationsAgreeWithExactArithmetic)
{
    Tirage tirage(20261217);
    for (int essai = 0; essai < 4000; ++essai) {
        const i128 a = tirage.Valeur(4, 124);
        const i128 b = tirage.Valeur(4, 124);
        const i128 petitA = tirage.Valeur(3, 62);
        const i128 petitB = tirage.Valeur(3, 62);
        const int32_t d = tirage.Long();
        const std::string quoi = Texte(a) + ", " + Texte(b) + ", " + std::to_string(d);

        const auto verifie = [&](auto operation, i128 x, i128 attendu, const char* nom) {
            Nombre resultat;
            operation(Nombre(x).h, &resultat.h);
            EXPECT_EQ(Valeur(resultat.h), attendu) << nom << " " << quoi;
            EXPECT_TRUE(Normalise(resultat.h)) << nom << " " << quoi;
            Nombre surPlace(x);
            operation(surPlace.h, &surPlace.h);
            EXPECT_EQ(Valeur(surPlace.h), attendu) << nom << " in place " << quoi;
        };
        Nombre nb(b);
        Nombre npb(petitB);
        verifie([&](cverylong x, verylong* h) { _zadd(x, nb.h, h); }, a, a + b, "add");
        verifie([&](cverylong x, verylong* h) { _zsub(x, nb.h, h); }, a, a - b, "sub");
        verifie([&](cverylong x, verylong* h) { _zsub(nb.h, x, h); }, a, b - a, "sub reversed");
        verifie([&](cverylong x, verylong* h) { _zsadd(x, d, h); }, a, a + d, "sadd");
        verifie([&](cverylong x, verylong* h) { _zsmul(x, d, h); }, petitA, petitA * d, "smul");
        verifie([&](cverylong x, verylong* h) { _zmul(x, npb.h, h); }, petitA, petitA * petitB, "mul");
        verifie([&](cverylong x, verylong* h) { _zsq(x, h); }, petitA, petitA * petitA, "sq");
        verifie([&](cverylong x, verylong* h) { _zmul(x, x, h); }, petitA, petitA * petitA, "mul by itself");
        verifie([&](cverylong x, verylong* h) { _z2mul(x, h); }, a / 4, a / 4 * 2, "2mul");
        verifie([&](cverylong x, verylong* h) { _zsubpos(x, Nombre(Magnitude(b) / 3).h, h); }, Magnitude(b),
                Magnitude(b) - Magnitude(b) / 3, "subpos");
        verifie([&](cverylong x, verylong* h) { _zand(x, nb.h, h); }, a, Magnitude(a) & Magnitude(b), "and");
        verifie([&](cverylong x, verylong* h) { _zor(x, nb.h, h); }, a, Magnitude(a) | Magnitude(b), "or");
        verifie([&](cverylong x, verylong* h) { _zxor(x, nb.h, h); }, a, Magnitude(a) ^ Magnitude(b), "xor");

        i128 q = 0;
        i128 r = 0;
        DivisionPlancher(a, d, q, r);
        int32_t reste = 0;
        verifie([&](cverylong x, verylong* h) { reste = _zsdiv(x, d, h); }, a, q, "sdiv");
        EXPECT_EQ(reste, r) << quoi;
        EXPECT_EQ(_zsmod(Nombre(a).h, d), r) << quoi;
        if (a >= 0) {
            EXPECT_EQ(_zsfastrem(Nombre(a).h, d), Magnitude(a) % Magnitude(d)) << quoi;
        }

        if (b != 0) {
            DivisionPlancher(a, b, q, r);
            verifie([&](cverylong x, verylong* h) { _zdiv(x, nb.h, h, nullptr); }, a, q, "div");
            verifie([&](cverylong x, verylong* h) { _zmod(x, nb.h, h); }, a, r, "mod");
            Nombre quotient;
            Nombre resteN;
            Nombre na(a);
            _zdiv(na.h, nb.h, &quotient.h, &resteN.h);
            EXPECT_EQ(Valeur(quotient.h), q) << quoi;
            EXPECT_EQ(Valeur(resteN.h), r) << quoi;
            EXPECT_EQ(Valeur(na.h), a) << "operand kept " << quoi;
            EXPECT_EQ(Valeur(nb.h), b) << "operand kept " << quoi;
        }

        const int k = static_cast<int>(tirage() % 64);
        const i128 m = Magnitude(petitA);
        verifie([&](cverylong x, verylong* h) { _zlshift(x, k, h); }, petitA, petitA < 0 ? -(m << k) : m << k, "lshift");
        verifie([&](cverylong x, verylong* h) { _zrshift(x, k, h); }, a, a < 0 ? -(Magnitude(a) >> k) : a >> k, "rshift");
        verifie([&](cverylong x, verylong* h) { _zrshift(x, -k, h); }, petitA, petitA < 0 ? -(m << k) : m << k,
                "rshift by a negative count");
        verifie([&](cverylong x, verylong* h) { _zlowbits(x, k, h); }, a, Magnitude(a) & (Pow2(k) - 1), "lowbits");
        EXPECT_EQ(_zslowbits(Nombre(a).h, k),
                  static_cast<int32_t>(static_cast<uint32_t>(Magnitude(a) & (k < 32 ? Pow2(k) - 1 : 0xFFFFFFFF)))) << quoi;
        EXPECT_EQ(_zbit(Nombre(a).h, k), static_cast<int32_t>((Magnitude(a) >> k) & 1)) << quoi;
        EXPECT_EQ(_zcompare(Nombre(a).h, nb.h), a < b ? -1 : a > b ? 1 : 0) << quoi;
        EXPECT_EQ(_zscompare(Nombre(a).h, d), a < d ? -1 : a > d ? 1 : 0) << quoi;

        int bits = 0;
        int poids = 0;
        for (i128 x = Magnitude(a); x != 0; x >>= 1, ++bits)
            poids += static_cast<int>(x & 1);
        EXPECT_EQ(_z2log(Nombre(a).h), bits) << quoi;
        EXPECT_EQ(_zweight(Nombre(a).h), poids) << quoi;
    }
}

// Beyond 128 bits: quotient and remainder rebuild the dividend, with the remainder in range, and a
// product divided by a factor gives the other back exactly.
TEST(LongIntegers, LongDivisionRebuildsTheDividendAtAnyLength)
{
    Tirage tirage(1582);
    const auto remplit = [&](Nombre& n, int chiffresMax) {
        const int chiffres = 1 + static_cast<int>(tirage() % chiffresMax);
        _zsetlength(&n.h, chiffres);
        for (int i = 1; i <= chiffres; ++i)
            n.h[i] = tirage.Chiffre();
        if (n.h[chiffres] == 0)
            n.h[chiffres] = 1;
        n.h[0] = tirage() % 2 ? -chiffres : chiffres;
    };
    for (int essai = 0; essai < 12000; ++essai) {
        Nombre a;
        Nombre b;
        remplit(a, 24);
        remplit(b, 12);
        Nombre q;
        Nombre r;
        _zdiv(a.h, b.h, &q.h, &r.h);
        ASSERT_TRUE(Normalise(q.h));
        ASSERT_TRUE(Normalise(r.h));
        // The remainder has the sign of the divisor and a smaller magnitude.
        Nombre absR;
        Nombre absB;
        _zcopy(r.h, &absR.h);
        _zabs(&absR.h);
        _zcopy(b.h, &absB.h);
        _zabs(&absB.h);
        EXPECT_LT(_zcompare(absR.h, absB.h), 0);
        EXPECT_TRUE(_zsign(r.h) == 0 || _zsign(r.h) == _zsign(b.h));
        Nombre produit;
        Nombre reconstruit;
        _zmul(q.h, b.h, &produit.h);
        _zadd(produit.h, r.h, &reconstruit.h);
        EXPECT_EQ(_zcompare(reconstruit.h, a.h), 0) << "essai " << essai;

        Nombre ab;
        Nombre exact;
        Nombre rien;
        _zmul(a.h, b.h, &ab.h);
        _zdiv(ab.h, b.h, &exact.h, &rien.h);
        EXPECT_EQ(_zcompare(exact.h, a.h), 0) << "essai " << essai;
        EXPECT_TRUE(_ziszero(rien.h));
    }
}

TEST(LongIntegers, FloorDivisionSignsAndZeroDivisors)
{
    const struct { i128 a; int32_t d; i128 q; int32_t r; } courtes[] = {
        {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1}, {7, 2, 3, 1}, {-6, 2, -3, 0}, {-5, 2, -3, 1},
        {-Pow2(60), 3, -384307168202282326, 2}, {Pow2(62), kMin, -Pow2(31), 0}, {-1, kMin, 0, -1},
        {-1, 2147483647, -1, 2147483646},
    };
    for (const auto& c : courtes) {
        Nombre q;
        EXPECT_EQ(_zsdiv(Nombre(c.a).h, c.d, &q.h), c.r) << Texte(c.a) << " / " << c.d;
        EXPECT_EQ(Valeur(q.h), c.q) << Texte(c.a) << " / " << c.d;
    }

    // Quotient digits first estimated one too high, which adding the divisor back corrects.
    const struct { const char* a; const char* b; } estimations[] = {
        {"618970019642690137986433023", "618970019642690138079880077"},
        {"599246733085421945700858186929335987", "618970019642690138523303935"},
        {"1329227993309035795485968016699555839", "1237940038132458770829148160"},
    };
    for (const auto& c : estimations) {
        for (const int signeA : {1, -1}) {
            for (const int signeB : {1, -1}) {
                const i128 a = signeA * Decimal(c.a);
                const i128 b = signeB * Decimal(c.b);
                i128 attenduQ = 0;
                i128 attenduR = 0;
                DivisionPlancher(a, b, attenduQ, attenduR);
                Nombre q;
                Nombre r;
                _zdiv(Nombre(a).h, Nombre(b).h, &q.h, &r.h);
                EXPECT_EQ(Valeur(q.h), attenduQ) << Texte(a) << " / " << Texte(b);
                EXPECT_EQ(Valeur(r.h), attenduR) << Texte(a) << " / " << Texte(b);
            }
        }
    }

    // -1 divided by 2^40: quotient -1, remainder 2^40 - 1, dividend unchanged.
    Nombre moinsUn(-1);
    Nombre q;
    Nombre r;
    _zdiv(moinsUn.h, Nombre(Pow2(40)).h, &q.h, &r.h);
    EXPECT_EQ(Valeur(q.h), -1);
    EXPECT_EQ(Valeur(r.h), Pow2(40) - 1);
    EXPECT_EQ(Valeur(moinsUn.h), -1);

    // The shift keeps the magnitude's rounding toward zero; the quotient floors.
    Nombre decale;
    _zrshift(Nombre(-5).h, 1, &decale.h);
    EXPECT_EQ(Valeur(decale.h), -2);
    Nombre divise;
    _zsdiv(Nombre(-5).h, 2, &divise.h);
    EXPECT_EQ(Valeur(divise.h), -3);

    Nombre sortie(9);
    EXPECT_EQ(ErreurMath([&] { _zsdiv(Nombre(5).h, 0, &sortie.h); }), "division by zero in zsdiv");
    EXPECT_EQ(ErreurMath([&] { _zsmod(Nombre(5).h, 0); }), "division by zero in zsdiv");
    EXPECT_EQ(ErreurMath([&] { _zdiv(Nombre(5).h, Nombre(0).h, &sortie.h, nullptr); }), "division by zero in zdiv");
    EXPECT_EQ(ErreurMath([&] { _zdiv(Nombre(5).h, nullptr, &sortie.h, nullptr); }), "division by zero in zdiv");
    EXPECT_EQ(ErreurMath([&] { _zmod(nullptr, Nombre(0).h, &sortie.h); }), "division by zero in zdiv");
    EXPECT_EQ(Valeur(sortie.h), 9);
    EXPECT_EQ(_zsmod(nullptr, 7), 0);

    int32_t restes[3] = {-1, -1, -1};
    const int32_t modules[3] = {7, 1000000007 % kBase, 2};
    _zmultirem(Nombre(Pow2(100) + 3).h, 3, modules, restes);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(restes[i], static_cast<int32_t>((Pow2(100) + 3) % modules[i]));
    _zmultirem(Nombre(0).h, 3, modules, restes);
    EXPECT_EQ(restes[0] + restes[1] + restes[2], 0);
}

TEST(LongIntegers, ShiftsAndBits)
{
    EXPECT_EQ(ErreurMath([] { Nombre s; _zlshift(Nombre(1).h, kMin, &s.h); }), "overflow in zlshift");
    EXPECT_EQ(ErreurMath([] { Nombre s; _zrshift(Nombre(1).h, kMin, &s.h); }), "overflow in zrshift");
    Nombre tout;
    _zrshift(Nombre(-Pow2(100)).h, 101, &tout.h);
    EXPECT_EQ(tout.h[0], 1);
    EXPECT_EQ(tout.h[1], 0);

    Nombre n(0);
    EXPECT_EQ(_zsetbit(&n.h, 40), 0);
    EXPECT_EQ(Valeur(n.h), Pow2(40));
    EXPECT_EQ(_zsetbit(&n.h, 40), 1);
    EXPECT_EQ(_zswitchbit(&n.h, 40), 1);
    EXPECT_EQ(Valeur(n.h), 0);
    EXPECT_TRUE(Normalise(n.h));
    Nombre negatif(-5);
    EXPECT_EQ(_zswitchbit(&negatif.h, 61), 0);
    EXPECT_EQ(Valeur(negatif.h), -(Pow2(61) + 5));
    Nombre vide;
    EXPECT_EQ(_zsetbit(&vide.h, 3), 0);
    EXPECT_EQ(Valeur(vide.h), 8);
    EXPECT_EQ(ErreurMath([&] { _zsetbit(&n.h, -1); }), "zsetbit: negative index");
    EXPECT_EQ(ErreurMath([&] { _zswitchbit(&n.h, -1); }), "zswitchbit: negative index");

    Nombre et;
    _zand(Nombre(-12).h, Nombre(10).h, &et.h);
    EXPECT_EQ(Valeur(et.h), 8);
    Nombre ou;
    _zor(nullptr, Nombre(-12).h, &ou.h);
    EXPECT_EQ(Valeur(ou.h), 12);

    const struct { i128 a; int32_t impairs; i128 reste; } pairs[] = {
        {0, 0, 0}, {1, 0, 1}, {-12, 2, -3}, {Pow2(95) * 3, 95, 3},
    };
    for (const auto& c : pairs) {
        Nombre x(c.a);
        EXPECT_EQ(_zmakeodd(&x.h), c.impairs) << Texte(c.a);
        EXPECT_EQ(Valeur(x.h), c.reste) << Texte(c.a);
    }
    EXPECT_EQ(_z2logs(kMin), 32);
    EXPECT_EQ(_z2logs(0), 0);
    EXPECT_EQ(_z2logs(-5), 3);
    EXPECT_EQ(_zweights(kMin), 1);
    EXPECT_EQ(_zweights(-7), 3);
    EXPECT_EQ(_zbit(Nombre(5).h, -1), 0);
    EXPECT_EQ(_zbit(nullptr, 0), 0);
    EXPECT_EQ(_zslowbits(Nombre(-(Pow2(40) + 0xABCDEF01)).h, 40), static_cast<int32_t>(0xABCDEF01));
    EXPECT_EQ(_zslowbits(Nombre(7).h, 0), 0);

    Nombre moitie;
    EXPECT_EQ(_z2div(Nombre(-(Pow2(31) + 1)).h, &moitie.h), 1);
    EXPECT_EQ(Valeur(moitie.h), -Pow2(30));
}

TEST(LongIntegers, SumsAndCopiesAtTheEdgesOfADigit)
{
    Nombre somme;
    _zadd(Nombre(kBase - 1).h, Nombre(1).h, &somme.h);
    EXPECT_EQ(somme.h[0], 2);
    EXPECT_EQ(somme.h[1], 0);
    EXPECT_EQ(somme.h[2], 1);
    Nombre difference;
    _zsub(Nombre(kBase).h, Nombre(1).h, &difference.h);
    EXPECT_EQ(difference.h[0], 1);
    EXPECT_EQ(difference.h[1], kBase - 1);
    Nombre egaux;
    _zsub(Nombre(-Pow2(90)).h, Nombre(-Pow2(90)).h, &egaux.h);
    EXPECT_EQ(egaux.h[0], 1);
    EXPECT_EQ(egaux.h[1], 0);

    // Empty operands: a copy of the other, or its negation.
    Nombre x;
    _zadd(nullptr, Nombre(-9).h, &x.h);
    EXPECT_EQ(Valeur(x.h), -9);
    _zsub(nullptr, Nombre(-9).h, &x.h);
    EXPECT_EQ(Valeur(x.h), 9);
    _zsub(Nombre(4).h, nullptr, &x.h);
    EXPECT_EQ(Valeur(x.h), 4);
    _zsmul(nullptr, 5, &x.h);
    EXPECT_EQ(Valeur(x.h), 0);
    _zcopy(nullptr, &x.h);
    EXPECT_EQ(Valeur(x.h), 0);
    _zone(&x.h);
    EXPECT_EQ(Valeur(x.h), 1);

    // Copying a number onto itself, and numbers that grow past their first block.
    Nombre grand(Pow2(120));
    _zcopy(grand.h, &grand.h);
    EXPECT_EQ(Valeur(grand.h), Pow2(120));
    Nombre croissant(1);
    for (int i = 0; i < 300; ++i)
        _zsmul(croissant.h, 1 << 29, &croissant.h);
    EXPECT_EQ(_z2log(croissant.h), 300 * 29 + 1);
    for (int i = 0; i < 300; ++i)
        _zsdiv(croissant.h, 1 << 29, &croissant.h);
    EXPECT_EQ(Valeur(croissant.h), 1);

    // Heap numbers swap their handles; a frozen one swaps its value.
    Nombre a(5);
    Nombre b(-Pow2(70));
    const verylong ancienA = a.h;
    _zswap(&a.h, &b.h);
    EXPECT_EQ(b.h, ancienA);
    EXPECT_EQ(Valeur(a.h), -Pow2(70));
    Fige f(3, 11);
    const verylong ancienF = f.h;
    _zswap(&f.h, &a.h);
    EXPECT_EQ(f.h, ancienF);
    EXPECT_EQ(Valeur(f.h), -Pow2(70));
    EXPECT_EQ(Valeur(a.h), 11);
}

// A frozen number never moves nor grows: an output whose size rule asks more than its capacity
// fails before anything is written, even when the true result would fit.
TEST(LongIntegers, FrozenNumbersRefuseToGrowAndStayUnchanged)
{
    const i128 quatreChiffres = Pow2(100) + 12345;
    const auto capacite = [&](auto operation) {
        Fige sortie(4, quatreChiffres);
        const std::string texte = ErreurMath([&] { operation(&sortie.h); });
        EXPECT_EQ(Valeur(sortie.h), quatreChiffres);
        return texte;
    };
    const std::string grandir = "internal error: can't grow this verylong";
    Fige quatre(4, quatreChiffres);
    // A sum asks one digit more than its longer operand, with or without a carry.
    EXPECT_EQ(capacite([&](verylong* h) { _zadd(quatre.h, Nombre(1).h, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zsadd(*h, 1, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zsmul(*h, 3, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zsmul(*h, 2, h); }), grandir);
    // A product asks the sum of the digit counts: 2^90 would fit, 2 + 3 digits do not.
    EXPECT_EQ(capacite([&](verylong* h) { _zmul(Nombre(Pow2(30)).h, Nombre(Pow2(60)).h, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zlshift(Nombre(1).h, 91, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zcopy(Nombre(Pow2(120)).h, h); }), grandir);
    EXPECT_EQ(capacite([&](verylong* h) { _zsetbit(h, 120); }), grandir);
    // A difference of operands of different signs is a sum.
    EXPECT_EQ(capacite([&](verylong* h) { _zsub(*h, Nombre(-1).h, h); }), grandir);

    // Within the rule, the same storage serves.
    Fige sortie(4, 0);
    const verylong avant = sortie.h;
    _zsub(quatre.h, Nombre(1).h, &sortie.h);
    EXPECT_EQ(Valeur(sortie.h), quatreChiffres - 1);
    _zlshift(Nombre(1).h, 90, &sortie.h);
    EXPECT_EQ(Valeur(sortie.h), Pow2(90));
    _zsdiv(quatre.h, -7, &sortie.h);
    EXPECT_EQ(Valeur(sortie.h), -(quatreChiffres / 7) - 1);
    EXPECT_EQ(sortie.h, avant);
    _zfree(&sortie.h);
    EXPECT_EQ(sortie.h, avant);

    // An allocation word above 65535 digits, as the maximum-Sosa marker carries, is refused both
    // as an output and as an input.
    int32_t marqueur[9];
    std::fill(std::begin(marqueur), std::end(marqueur), 0x7FFFFFFF);
    verylong h = marqueur + 1;
    EXPECT_EQ(ErreurMath([&] { _zsadd(Nombre(1).h, 1, &h); }), "internal error: too big !");
    EXPECT_EQ(ErreurMath([&] { _zcompare(h, nullptr); }), "internal error: too big !");
    EXPECT_EQ(ErreurMath([&] { Nombre s; _zcopy(h, &s.h); }), "internal error: too big !");
    EXPECT_EQ(ErreurMath([&] { Nombre s; _zsetlength(&s.h, -1); }), "negative size allocation in zsetlength");
}
