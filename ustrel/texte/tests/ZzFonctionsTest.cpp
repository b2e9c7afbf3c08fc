// ZZ number functions and the modular layer under them: divisibility, powers, Chinese
// remaindering, inverses, roots, gcd and random numbers against known values.

#include "ustrel/texte/Zz.h"

#include "platform/Exceptions.h"

#include "ustrel/texte/tests/ZzTestOutils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

ZZ N(const char* texte)
{
    return ZZ(INIT_VAL, texte);
}

std::string Texte(const ZZ& a)
{
    return zAnsiString(a, true).str();
}

// A heap number of the layer, for results beyond a ZZ.
class Nombre {
public:
    Nombre() = default;
    explicit Nombre(const char* texte) { _zcopy(N(texte).Lien(), &h); }
    Nombre(const Nombre&) = delete;
    Nombre& operator=(const Nombre&) = delete;
    ~Nombre() { _zfree(&h); }
    verylong h = nullptr;
};

const char* const k2Puissance180 = "1532495540865888858358347027150309183618739122183602176";

}  // namespace

TEST(ZZFunctions, Divisibility)
{
    struct Cas {
        const char* a;
        const char* b;
        int32_t divise;
        const char* q;  // the quotient, or the untouched value 99
    };
    for (const Cas& c : {Cas{"12", "4", 1, "3"}, Cas{"12", "5", 0, "99"}, Cas{"0", "0", 1, "0"}, Cas{"7", "0", 0, "99"},
                         Cas{"-12", "4", 1, "-3"}, Cas{"12", "-4", 1, "-3"}, Cas{"7", "1", 1, "7"},
                         Cas{"1267650600228229401496703205376", "1125899906842624", 1, "1125899906842624"},
                         Cas{"1267650600228229401496703205377", "1125899906842624", 0, "99"}}) {
        ZZ q = N("99");
        EXPECT_EQ(divide(q, N(c.a), N(c.b)), c.divise) << c.a << " / " << c.b;
        EXPECT_EQ(Texte(q), c.q) << c.a << " / " << c.b;
        EXPECT_EQ(divide(N(c.a), N(c.b)), c.divise) << c.a << " / " << c.b;
        if (std::strlen(c.b) < 10) {
            const int32_t b = std::stoi(c.b);
            ZZ ql = N("99");
            EXPECT_EQ(divide(ql, N(c.a), b), c.divise) << c.a << " / long " << c.b;
            EXPECT_EQ(Texte(ql), c.q) << c.a << " / long " << c.b;
            EXPECT_EQ(divide(N(c.a), b), c.divise) << c.a << " / long " << c.b;
        }
    }
}

TEST(ZZFunctions, DifferencesAndPowers)
{
    ZZ x;
    sub(x, N("5"), 7);
    EXPECT_EQ(Texte(x), "-2");
    sub(x, 5, N("7"));
    EXPECT_EQ(Texte(x), "-2");
    EXPECT_EQ(Texte(sub(N("1"), -2147483647 - 1)), "2147483649");

    power2(x, 180);
    EXPECT_EQ(Texte(x), k2Puissance180);
    EXPECT_EQ(Texte(power2(0)), "1");
    EXPECT_EQ(Erreur([&] { power2(x, 181); }), kCapacite);
    EXPECT_EQ(Texte(x), k2Puissance180) << "unchanged by the failure";
    EXPECT_EQ(Erreur([&] { power2(x, -1); }), "Exception: power2: negative exponent");

    struct Cas {
        const char* a;
        int32_t e;
        const char* attendu;
    };
    for (const Cas& c : {Cas{"3", 40, "12157665459056928801"}, Cas{"-2", 3, "-8"}, Cas{"0", 0, "1"}, Cas{"0", 5, "0"},
                         Cas{"1073741824", 3, "1237940039285380274899124224"}, Cas{"10", 54, "1000000000000000000000000000000000000000000000000000000"}})
    {
        power(x, N(c.a), c.e);
        EXPECT_EQ(Texte(x), c.attendu) << c.a << "^" << c.e;
    }
    EXPECT_EQ(Erreur([&] { power(x, N("2"), -1); }), "EMathError: negative exponent in zexps");
    EXPECT_EQ(Erreur([&] { power(x, N("1073741824"), -1); }), "EMathError: negative exponent in zexp");
    EXPECT_EQ(Erreur([&] { power(x, N("2"), 300); }), kCapacite);
    EXPECT_EQ(Erreur([&] { power(x, N("2"), 2147483647); }), "EMathError: internal error: too big !");
}

TEST(ZZFunctions, BitwiseWithALong)
{
    ZZ x;
    bit_and(x, N("-12"), 10);
    EXPECT_EQ(Texte(x), "8");
    bit_or(x, N("1073741824"), -3);
    EXPECT_EQ(Texte(x), "1073741827");
    bit_xor(x, N("15"), 5);
    EXPECT_EQ(Texte(x), "10");
    bit_and(x, N("0"), 7);
    EXPECT_EQ(Texte(x), "0");
}

TEST(ZZFunctions, MultiMulCarriesAcrossDigits)
{
    const ZZ a[4] = {N("1152921504606846975"), N("1073741823"), ZZ(), N("5")};  // 2^60 - 1, 2^30 - 1
    const int32_t b[4] = {1073741823, 1073741823, 9, 0};
    ZZ x;
    MultiMul(x, 4, a, b, 3);
    // (2^30 - 1)(2^60 - 1) + (2^30 - 1)^2
    EXPECT_EQ(Texte(x), "1237940039285380271677898754");
    std::vector<ZZ> uns(1000, N("1073741823"));
    std::vector<int32_t> facteurs(1000, 1073741823);
    MultiMul(x, 1000, uns.data(), facteurs.data(), 2);
    EXPECT_EQ(Texte(x), "1152921502459363329000");
    const int32_t negatif[1] = {-1};
    EXPECT_EQ(Erreur([&] { MultiMul(x, 1, a, negatif, 3); }), "Exception: MultiMul: bad args");
    EXPECT_EQ(Erreur([&] { MultiMul(x, 1, a, b, 7); }), kCapacite);
}

TEST(ZZFunctions, ChineseRemaindering)
{
    struct Cas {
        const char* a;
        const char* p;
        int32_t A;
        int32_t P;
        const char* apres;
        const char* produit;
        int32_t change;
    };
    for (const Cas& c : {Cas{"2", "3", 3, 5, "-7", "15", 1}, Cas{"1", "3", 1, 5, "1", "15", 0},
                         Cas{"-7", "15", 6, 7, "-22", "105", 1}, Cas{"0", "1", 4, 9, "4", "9", 1}}) {
        ZZ a = N(c.a), p = N(c.p);
        EXPECT_EQ(CRT(a, p, N(std::to_string(c.A).c_str()), N(std::to_string(c.P).c_str())), c.change) << c.a;
        EXPECT_EQ(Texte(a), c.apres);
        EXPECT_EQ(Texte(p), c.produit);
        ZZ al = N(c.a), pl = N(c.p);
        EXPECT_EQ(CRT(al, pl, c.A, c.P), c.change) << c.a;
        EXPECT_EQ(Texte(al), c.apres);
        EXPECT_EQ(Texte(pl), c.produit);
    }
    // A modulus of two digits goes through the ZZ form; residues rebuild a number beyond 2^64.
    ZZ a = N("0"), p = N("1");
    const int32_t premiers[3] = {2147483629, 2147483587, 2147483579};
    const ZZ cible = N("123456789012345678901234567");
    for (const int32_t q : premiers)
        CRT(a, p, _zsmod(cible.Lien(), q), q);
    EXPECT_EQ(Texte(a), "123456789012345678901234567");
    ZZ b = N("1"), q = N("6");
    EXPECT_EQ(Erreur([&] { CRT(b, q, 1, 4); }), "Exception: InvMod: inverse undefined");
    EXPECT_EQ(Erreur([&] { CRT(b, q, N("1"), N("4")); }), "EMathError: undefined inverse in zinvmod");
}

TEST(ZZFunctions, LongHelpers)
{
    int32_t d = 0, s = 0, t = 0;
    struct Cas {
        int32_t a;
        int32_t b;
        int32_t d;
        int32_t s;
        int32_t t;
    };
    for (const Cas& c : {Cas{240, 46, 2, -9, 47}, Cas{0, 0, 0, 1, 0}, Cas{-240, 46, 2, 9, 47}, Cas{0, -5, 5, 0, -1},
                         Cas{7, 0, 7, 1, 0}, Cas{2147483647, 2147483646, 1, 1, -1}}) {
        XGCD(d, s, t, c.a, c.b);
        EXPECT_EQ(std::vector<int32_t>({d, s, t}), std::vector<int32_t>({c.d, c.s, c.t})) << c.a << " " << c.b;
        EXPECT_EQ(GCD(c.a, c.b), c.d);
    }
    EXPECT_EQ(GCD(-12, 18), 6);
    EXPECT_EQ(Erreur([] { GCD(-2147483647 - 1, 2); }), "Exception: GCD: integer overflow");
    EXPECT_EQ(Erreur([&] { XGCD(d, s, t, 2, -2147483647 - 1); }), "Exception: XGCD: integer overflow");

    EXPECT_EQ(NumBits(0), 0);
    EXPECT_EQ(NumBits(-1), 1);
    EXPECT_EQ(NumBits(-2147483647 - 1), 32);
    EXPECT_EQ(bit(-4, 2), 1);
    EXPECT_EQ(bit(5, 32), 0);
    EXPECT_EQ(bit(5, -1), 0);
    for (const auto& [a, k] : std::vector<std::pair<int32_t, int32_t>>{{-3, 0}, {1, 0}, {2, 1}, {3, 2}, {1024, 10}, {1025, 11}, {1 << 30, 30}, {2147483647, 31}})
        EXPECT_EQ(NextPowerOfTwo(a), k) << a;
}

TEST(ZZFunctions, RandomLongs)
{
    EXPECT_EQ(RandomLen_long(0), 0);
    EXPECT_EQ(RandomLen_long(1), 1);
    EXPECT_EQ(RandomBits_long(-3), 0);
    std::set<int32_t> vus;
    for (int i = 0; i < 200; ++i) {
        const int32_t r = RandomLen_long(5);
        EXPECT_GE(r, 16);
        EXPECT_LE(r, 31);
        vus.insert(r);
        const int32_t bits = RandomBits_long(4);
        EXPECT_GE(bits, 0);
        EXPECT_LE(bits, 15);
        vus.insert(100 + bits);
        EXPECT_GE(RandomLen_long(31), 1 << 30);
    }
    EXPECT_EQ(vus.size(), 32u) << "every value of 16 to 31 and of 0 to 15 drawn";
    EXPECT_EQ(Erreur([] { RandomLen_long(32); }), "Exception: RandomLen: l out out of range");
    EXPECT_EQ(Erreur([] { RandomBits_long(32); }), "Exception: RandomLen: l out out of range");
}

TEST(LongModular, ArithmeticModuloN)
{
    const ZZ n = N("1000000007");
    ZZ h;
    _zaddmod(N("999999999").Lien(), N("10").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "2");
    _zsubmod(N("3").Lien(), N("5").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "1000000005");
    _zsubmod(nullptr, N("5").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "1000000002");
    _zsubmod(N("5").Lien(), N("5").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "0");
    _zmulmod(N("999999999").Lien(), N("999999999").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "64");
    _zsqmod(N("123456789").Lien(), n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "643499475");
    _zsmulmod(N("500000004").Lien(), 2, n.Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "1");
    h = N("12345678901234567890");
    _zquickmod(h.AdrLien(), n.Lien());
    EXPECT_EQ(Texte(h), "814816192");
    h = N("5");
    _zquickmod(h.AdrLien(), n.Lien());
    EXPECT_EQ(Texte(h), "5");
    verylong vide = nullptr;
    _zquickmod(&vide, n.Lien());
    EXPECT_TRUE(_ziszero(vide));
    _zfree(&vide);
    // The modulus may also be the output.
    ZZ m = N("7");
    _zaddmod(N("5").Lien(), N("4").Lien(), m.Lien(), m.AdrLien());
    EXPECT_EQ(Texte(m), "2");
}

TEST(LongModular, InversesAndExtendedEuclid)
{
    struct Cas {
        const char* a;
        const char* n;
        int32_t resultat;
        const char* h;
    };
    for (const Cas& c : {Cas{"3", "7", 0, "5"}, Cas{"2", "4", 1, "2"}, Cas{"0", "7", 1, "7"},
                         Cas{"1234567", "1000000007", 0, "989145189"}}) {
        ZZ h;
        EXPECT_EQ(_zinv(N(c.a).Lien(), N(c.n).Lien(), h.AdrLien()), c.resultat) << c.a;
        EXPECT_EQ(Texte(h), c.h) << c.a;
    }
    ZZ h;
    EXPECT_EQ(Erreur([&] { _zinv(N("1").Lien(), N("1").Lien(), h.AdrLien()); }), "EMathError: InvMod: second input <= 1");
    EXPECT_EQ(Erreur([&] { _zinv(N("-1").Lien(), N("7").Lien(), h.AdrLien()); }), "EMathError: InvMod: first input negative");
    EXPECT_EQ(Erreur([&] { _zinv(N("7").Lien(), N("7").Lien(), h.AdrLien()); }), "EMathError: InvMod: first input too big");
    EXPECT_EQ(Erreur([&] { _zinvmod(N("2").Lien(), N("4").Lien(), h.AdrLien()); }), "EMathError: undefined inverse in zinvmod");

    struct Euclide {
        const char* a;
        const char* b;
        const char* x;
        const char* y;
        const char* d;
    };
    for (const Euclide& c : {Euclide{"240", "46", "-9", "47", "2"}, Euclide{"-240", "46", "9", "47", "2"},
                             Euclide{"12", "0", "1", "0", "12"}, Euclide{"0", "-5", "0", "-1", "5"},
                             Euclide{"1237940039285380274899124224", "3", "1", "-412646679761793424966374741", "1"}}) {
        ZZ x, y, d;
        _zexteucl(N(c.a).Lien(), x.AdrLien(), N(c.b).Lien(), y.AdrLien(), d.AdrLien());
        EXPECT_EQ(Texte(x) + " " + Texte(y) + " " + Texte(d), std::string(c.x) + " " + c.y + " " + c.d) << c.a;
    }
    ZZ g;
    _zgcd(N("-12").Lien(), N("18").Lien(), g.AdrLien());
    EXPECT_EQ(Texte(g), "6");
    _zgcd(N("0").Lien(), N("-5").Lien(), g.AdrLien());
    EXPECT_EQ(Texte(g), "5");
    _zgcd(N("1237940039285380274899124224").Lien(), N("1152921504606846976").Lien(), g.AdrLien());
    EXPECT_EQ(Texte(g), "1152921504606846976");
}

TEST(LongModular, PowersAndRoots)
{
    ZZ h;
    _zexpmod(N("0").Lien(), N("0").Lien(), N("7").Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "1");
    _zsexpmod(N("3").Lien(), 200, N("1000000007").Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "136318165");
    _zexpmods(2, N("1237940039285380274899124224").Lien(), N("1000000007").Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "166550904");
    _zsexpmods(2, 0, N("3").Lien(), h.AdrLien());
    EXPECT_EQ(Texte(h), "1");
    _zexp(N("0").Lien(), 0, h.AdrLien());
    EXPECT_EQ(Texte(h), "1");
    _zexps(-3, 5, h.AdrLien());
    EXPECT_EQ(Texte(h), "-243");
    EXPECT_EQ(Erreur([&] { _zexpmod(N("7").Lien(), N("2").Lien(), N("7").Lien(), h.AdrLien()); }), "EMathError: zexpmod: bad args");
    EXPECT_EQ(Erreur([&] { _zexpmod(N("2").Lien(), N("-2").Lien(), N("7").Lien(), h.AdrLien()); }), "EMathError: negative exponent in zexpmod");
    EXPECT_EQ(Erreur([&] { _zsexpmods(2, 1, N("1").Lien(), h.AdrLien()); }), "EMathError: zexpmods: bad args");
    EXPECT_EQ(Erreur([&] { _zsexpmods(2, -1, N("9").Lien(), h.AdrLien()); }), "EMathError: negative exponent in zexpmods");
    EXPECT_EQ(Erreur([&] { _zexp(N("2").Lien(), -1, h.AdrLien()); }), "EMathError: negative exponent in zexp");

    for (const auto& [d, r] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {8, 2}, {9, 3}, {1073741823, 32767}, {2147483647, 46340}})
        EXPECT_EQ(_zsqrts(d), r) << d;
    EXPECT_EQ(Erreur([] { _zsqrts(-1); }), "EMathError: zsqrts: negative argument");
    struct Racine {
        const char* a;
        const char* r;
    };
    for (const Racine& c : {Racine{"1073741824", "32768"}, Racine{"1152921504606846975", "1073741823"},
                            Racine{"1152921504606846976", "1073741824"}, Racine{"99999999999999999999999999999999", "9999999999999999"},
                            Racine{"100000000000000000000000000000000", "10000000000000000"}}) {
        _zsqrt(N(c.a).Lien(), h.AdrLien());
        EXPECT_EQ(Texte(h), c.r) << c.a;
    }
    EXPECT_EQ(Erreur([&] { _zsqrt(N("-4").Lien(), h.AdrLien()); }), "EMathError: negative argument in zsqrt");
}

TEST(LongRandom, SequenceIsTheSameInEveryThreadAndRun)
{
    auto tirages = [] {
        std::vector<int32_t> suite;
        for (int i = 0; i < 5; ++i)
            suite.push_back(_zrandom(1000000));
        return suite;
    };
    std::vector<int32_t> premiere, seconde;
    std::thread a([&] { premiere = tirages(); });
    std::thread b([&] { seconde = tirages(); });
    a.join();
    b.join();
    EXPECT_EQ(premiere, seconde);
    EXPECT_NE(premiere[0], premiere[1]);

    std::thread c([] {
        EXPECT_EQ(_zrandom(1), 0);
        EXPECT_EQ(_zrandom(0), 0);
        EXPECT_EQ(_zrandom(-5), 0);
        // Reseeding with a multiple of m, 0 included, starts from 1: the next draw is g.
        _zrstart(N("0").Lien());
        const int32_t apresZero = _zrandom(1 << 30);
        Nombre m("162259276829213363391578010288127");  // 2^107 - 1
        _zrstart(m.h);
        EXPECT_EQ(_zrandom(1 << 30), apresZero);
        ZZ h;
        for (int i = 0; i < 50; ++i) {
            _zrandoml(31, h.AdrLien());
            EXPECT_EQ(h.size(), 2);
            EXPECT_EQ(_zbit(h.Lien(), 30), 1);
            _zrandoml1(30, h.AdrLien());
            EXPECT_LE(h.size(), 1);
            _zrandoml(1, h.AdrLien());
            EXPECT_EQ(Texte(h), "1");
            _zrandomb(N("1000").Lien(), h.AdrLien());
            EXPECT_LT(_zscompare(h.Lien(), 1000), 0);
            EXPECT_GE(_zsign(h.Lien()), 0);
        }
        _zrandoml(0, h.AdrLien());
        EXPECT_EQ(Texte(h), "0");
        _zrandomb(N("1").Lien(), h.AdrLien());
        EXPECT_EQ(Texte(h), "0");
    });
    c.join();
}
