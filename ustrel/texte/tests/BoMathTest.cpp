// Sosa arithmetic, the 64-bit Sosa form, numeric and geometric helpers, number arrays and the bit
// table.

#include "ustrel/texte/Bo_math.h"
#include "ustrel/texte/G_bit.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

std::vector<int32_t> Vecteur(const int32_t* t, int n)
{
    return std::vector<int32_t>(t, t + n);
}

}  // namespace

TEST(SosaArithmetic, GenerationAndSide)
{
    struct Cas {
        const char* s;
        int32_t generation;
        bool paternel;
    };
    const std::string deux100 = Texte(power2(100));
    for (const Cas& c : {Cas{"0", 0, true}, Cas{"1", 0, true}, Cas{"2", 1, true}, Cas{"3", 1, false}, Cas{"4", 2, true},
                         Cas{"5", 2, true}, Cas{"6", 2, false}, Cas{"7", 2, false}, Cas{"-6", 2, false},
                         Cas{deux100.c_str(), 100, true}}) {
        EXPECT_EQ(CalculGen(N(c.s)), c.generation) << c.s;
        EXPECT_EQ(CotePaternel(N(c.s)), c.paternel) << c.s;
    }
    struct CasInt {
        int s;
        int32_t generation;
        bool paternel;
    };
    for (const CasInt& c : {CasInt{-5, 0, false}, CasInt{0, 0, false}, CasInt{1, 0, false}, CasInt{2, 1, true},
                            CasInt{3, 1, false}, CasInt{5, 2, true}, CasInt{6, 2, false}, CasInt{1023, 9, false}}) {
        EXPECT_EQ(CalculGen(c.s), c.generation) << c.s;
        EXPECT_EQ(CotePaternel(c.s), c.paternel) << c.s;
    }
}

TEST(SosaArithmetic, LinesOfAncestry)
{
    EXPECT_TRUE(VersPere(2, 5, N("40")));
    EXPECT_FALSE(VersPere(4, 5, N("21")));
    EXPECT_TRUE(VersPere(5, 5, N("40")));
    struct Cas {
        const char* a;
        const char* b;
        bool ancetre;
    };
    for (const Cas& c : {Cas{"20", "5", true}, Cas{"22", "5", true}, Cas{"12", "5", false}, Cas{"5", "5", true},
                         Cas{"77", "1", true}, Cas{"4", "5", false}})
        EXPECT_EQ(IsMultipleDeux(N(c.a), N(c.b)), c.ancetre) << c.a << " " << c.b;
    struct Rapport {
        const char* a;
        const char* r;
        const char* attendu;
    };
    for (const Rapport& c : {Rapport{"13", "1", "5"}, Rapport{"13", "3", "1"}, Rapport{"2", "3", "-1"}, Rapport{"8", "1", "0"}})
        EXPECT_EQ(Texte(CalculRapportRef(N(c.a), N(c.r))), c.attendu) << c.a << " " << c.r;
    EXPECT_THROW(CalculRapportRef(N("13"), N("0")), Exception) << "would never end";
    EXPECT_THROW(CalculRapportRef(power2(180), N("1")), EMathError);
}

TEST(SosaArithmetic, SixtyFourBitForm)
{
    struct Cas {
        int32_t hi;
        uint32_t lo;
        const char* valeur;
    };
    for (const Cas& c : {Cas{1, 4294967295u, "8589934591"}, Cas{0, 0, "0"}, Cas{0, 2147483648u, "2147483648"},
                         Cas{2147483647, 2147483647u, "-1"}, Cas{2147483647, 4294967295u, "9223372036854775807"}}) {
        ZZ s;
        comp2ZZ(c.hi, c.lo, s);
        EXPECT_EQ(Texte(s), c.valeur);
        int32_t hi = -9;
        uint32_t lo = 9;
        ZZ2comp(s, hi, lo);
        EXPECT_EQ(hi, c.hi) << c.valeur;
        EXPECT_EQ(lo, c.lo) << c.valeur;
    }
    for (const char* hors : {"9223372036854775808", "-2", "-8589934591"}) {
        int32_t hi = -9;
        uint32_t lo = 9;
        ZZ2comp(N(hors), hi, lo);
        EXPECT_EQ(hi, 0) << hors;
        EXPECT_EQ(lo, 0u) << hors;
    }
}

TEST(NumericHelpers, RoundingBoundsAndPowers)
{
    EXPECT_EQ(RoundLongDouble(0.5L), 0);
    EXPECT_EQ(RoundLongDouble(0.50001L), 1);
    EXPECT_EQ(RoundLongDouble(2.5L), 2);
    EXPECT_EQ(RoundLongDouble(-2.5L), -3);
    EXPECT_EQ(RoundLongDouble(-2.4L), -2);
    EXPECT_NEAR(static_cast<double>(ArrondiInf10000(-0.00001L)), -0.0001, 1e-12);
    EXPECT_NEAR(static_cast<double>(ArrondiInf10000(1.23456789L)), 1.2345, 1e-12);

    int courant = 0;
    bool pose = false;
    for (const int v : {7, 3, 9})
        GardeMin(courant, pose, v);
    EXPECT_EQ(courant, 3);
    pose = false;
    for (const int v : {-7, -3, -9})
        GardeMax(courant, pose, v);
    EXPECT_EQ(courant, -3);

    int32_t a = 9, b = 4;
    OrdonneLong(&a, &b);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(4, 9));

    EXPECT_EQ(Puissance(3, 4), 81);
    EXPECT_EQ(Puissance(-2, 3), -8);
    EXPECT_EQ(Puissance(7, 0), 1);
    EXPECT_EQ(Puissance(7, -2), 1);
    EXPECT_EQ(Puissance(2, 32), 0) << "wraps in 32 bits";

    EXPECT_TRUE(ValeurCompriseEntre(1.000005f, 0.0f, 1.0f));
    EXPECT_FALSE(ValeurCompriseEntre(1.0001f, 0.0f, 1.0f));
    EXPECT_TRUE(ValeurCompriseEntre(-0.000005f, 0.0f, 1.0f));

    int compteur = 0;
    int32_t v = 50;
    EXPECT_FALSE(AnnuleSiSupLong(v, 50, &compteur));
    EXPECT_EQ(v, 50);
    v = -1;
    EXPECT_TRUE(AnnuleSiSupLong(v, 50, &compteur));
    v = 51;
    EXPECT_TRUE(AnnuleSiSupLong(v, 50, nullptr));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(compteur, 1);
}

TEST(GeometricHelpers, RectanglesRotationsAndDistances)
{
    const RECT r(0, 0, 10, 10);
    EXPECT_FALSE(PointIsInRect(TPoint(0, 5), r));
    EXPECT_FALSE(PointIsInRect(TPoint(5, 10), r));
    EXPECT_TRUE(PointIsInRect(TPoint(1, 9), r));

    const float quart = 3.14159265f / 2;
    EXPECT_EQ(Rotation0(TPoint(10, 0), quart), TPoint(0, 10));
    EXPECT_EQ(Rotation0(TPoint(10, 5), 3.14159265f), TPoint(-9, -5)) << "-9.9999996 and -5.0000009, truncated toward zero";
    const TFPoint f = FRotation0(TFPoint{2.0f, 0.0f}, quart);
    EXPECT_NEAR(f.x, 0.0, 1e-6);
    EXPECT_FLOAT_EQ(f.y, 2.0f);

    EXPECT_NEAR(DistanceTo(48.8566, 2.3522, 45.764, 4.8357, "K"), 391.5, 1.0);
    EXPECT_NEAR(DistanceTo(48.8566, 2.3522, 45.764, 4.8357, "m"), 243.3, 1.0);
    EXPECT_NEAR(DistanceTo(48.8566, 2.3522, 45.764, 4.8357, "M"), 391500, 1000);
    EXPECT_NEAR(DistanceTo(48.8566, 2.3522, 45.764, 4.8357, "N"), 211.3, 1.0);
    // The cosine of one point with itself, or with its antipode, may round past 1 or -1.
    for (const double lat : {48.8566, 12.345678901, -33.9, 89.9999}) {
        const double d = DistanceTo(lat, 2.3522, lat, 2.3522, "K");
        EXPECT_FALSE(std::isnan(d)) << lat;
        EXPECT_NEAR(d, 0.0, 0.01) << lat;
        EXPECT_NEAR(DistanceTo(lat, 10.0, -lat, -170.0, "K"), 180 * 60 * 1.1515 * 1.609344, 1.0) << lat;
    }
}

TEST(NumberArrays, AddClearAndCompact)
{
    int32_t t[4] = {5, 7, 0, 0};
    EXPECT_TRUE(AjouteNoTableLong(t, 4, 7));
    EXPECT_EQ(Vecteur(t, 4), (std::vector<int32_t>{5, 7, 0, 0}));
    EXPECT_TRUE(AjouteNoTableLong(t, 4, 9));
    EXPECT_TRUE(AjouteNoTableLong(t, 4, -2));
    EXPECT_FALSE(AjouteNoTableLong(t, 4, 11));
    EXPECT_EQ(Vecteur(t, 4), (std::vector<int32_t>{5, 7, 9, -2}));
    EXPECT_TRUE(ExisteNoTableLong(t, 4, -2));
    EXPECT_FALSE(ExisteNoTableLong(t, 3, -2));
    EXPECT_EQ(CompteNoTableLong(t, 4), 4);

    int32_t d[5] = {3, 8, 3, 0, 3};
    EXPECT_TRUE(MetAZeroNoTableLong(d, 4, 3));
    EXPECT_EQ(Vecteur(d, 5), (std::vector<int32_t>{3, 8, 0, 0, 3}));
    EXPECT_FALSE(MetAZeroNoTableLong(d, 5, 4));

    int32_t c[4] = {0, 5, 0, 7};
    EXPECT_TRUE(RecompactTableLong(c, 4));
    EXPECT_EQ(Vecteur(c, 4), (std::vector<int32_t>{5, 7, 0, 0}));
    int32_t z[3] = {0, 0, 0};
    EXPECT_FALSE(RecompactTableLong(z, 3));
    EXPECT_EQ(PremierNonNulTableLong(z, 3, true), 0);
    EXPECT_EQ(PremierNonNulTableLong(c, 4, true), 5);
    EXPECT_EQ(Vecteur(c, 4), (std::vector<int32_t>{0, 7, 0, 0}));

    int i[3];
    InitNoTableInt(i, 3, -1);
    EXPECT_EQ(std::vector<int>(i, i + 3), (std::vector<int>{-1, -1, -1}));
    InitNoTableLong(z, 3, 4);
    EXPECT_EQ(Vecteur(z, 3), (std::vector<int32_t>{4, 4, 4}));

    std::vector<int32_t> v{0, 4, 9};
    EXPECT_EQ(PremierNonNulVecLong(v, false), 4);
    EXPECT_EQ(PremierNonNulVecLong(v, true), 4);
    EXPECT_EQ(v, (std::vector<int32_t>{0, 9}));
    std::vector<int32_t> zeros{0, 0};
    EXPECT_EQ(PremierNonNulVecLong(zeros, true), 0);
    EXPECT_EQ(zeros.size(), 2u);
}

TEST(NumberArrays, InsertAndMove)
{
    struct Insertion {
        std::vector<int32_t> avant;
        int indice;
        std::vector<int32_t> apres;
    };
    for (const Insertion& c : {Insertion{{1, 2, 3, 0}, 1, {1, 9, 2, 3}}, Insertion{{1, 2, 3, 4}, 1, {1, 2, 3, 4}},
                               Insertion{{1, 2, 0, 0}, 3, {1, 2, 0, 9}}, Insertion{{1, 2, 0, 0}, 4, {1, 2, 0, 0}}}) {
        std::vector<int32_t> t = c.avant;
        InsereNoTableLong(t.data(), 4, 9, c.indice);
        EXPECT_EQ(t, c.apres) << c.indice;
    }
    struct Deplacement {
        int32_t no;
        int position;
        bool resultat;
        std::vector<int32_t> apres;
    };
    for (const Deplacement& c : {Deplacement{6, 2, true, {3, 6, 8, 5}}, Deplacement{3, 3, true, {8, 5, 3, 6}},
                                 Deplacement{8, 2, false, {3, 8, 5, 6}}, Deplacement{6, 4, false, {3, 8, 5, 6}},
                                 Deplacement{7, 2, false, {3, 8, 5, 6}}, Deplacement{5, 0, false, {3, 8, 5, 6}}}) {
        std::vector<int32_t> t{3, 8, 5, 6};
        EXPECT_EQ(DeplaceNoVersPosTableLong(t.data(), 4, c.no, c.position), c.resultat) << c.no << " " << c.position;
        EXPECT_EQ(t, c.apres) << c.no << " " << c.position;
    }
}

TEST(BitTable, SetCountAndRowsApart)
{
    TableBinaire table(10, 2);
    table.Set(10, 0);
    EXPECT_TRUE(table.IsSet(10, 0));
    EXPECT_EQ(table.NbSet(0), 0) << "bit N is not counted";
    for (const int32_t k : {-1, 11})
        table.Set(k, 0);
    EXPECT_FALSE(table.IsSet(11, 0));
    EXPECT_FALSE(table.IsSet(-1, 0));
    for (const int32_t k : {1, 2, 5})
        table.Set(k, 0);
    table.Set(5, 1);
    EXPECT_EQ(table.NbSet(0), 3);
    EXPECT_EQ(table.NbSetPartiel(0, 0), 3);
    EXPECT_EQ(table.NbSetPartiel(3, 0), 2);
    EXPECT_EQ(table.NbSetPartiel(11, 0), 4);
    EXPECT_EQ(table.NbSetPartiel(1000, 0), 4);
    table.UnSet(2, 0);
    EXPECT_FALSE(table.IsSet(2, 0));
    table.Raz(0);
    EXPECT_EQ(table.NbSetPartiel(11, 0), 0);
    EXPECT_TRUE(table.IsSet(5, 1));
    // Rows outside the table are refused like a blocked table's.
    table.Set(3, 2);
    table.Set(3, -1);
    EXPECT_FALSE(table.IsSet(3, 2));
    EXPECT_EQ(table.NbSet(2), -1);
    EXPECT_EQ(table.NbSet(-1), -1);

    TableBinaire grande(100000, 1);
    for (int32_t k = 0; k <= 100000; k += 3)
        grande.Set(k, 0);
    EXPECT_EQ(grande.NbSet(0), 33334);
    EXPECT_EQ(grande.NbSetPartiel(64, 0), 22);
}
