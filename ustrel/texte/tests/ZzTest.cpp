// ZZ, the Sosa number: decimal texts, stored forms, transfers, capacity and threads.

#include "ustrel/texte/Zz.h"

#include "platform/Exceptions.h"
#include "platform/RecordFields.h"

#include "ustrel/texte/tests/ZzTestOutils.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

ZZ Lu(const char* texte)
{
    return ZZ(INIT_VAL, texte);
}

std::string Texte(const ZZ& a)
{
    return zAnsiString(a, true).str();
}

// 2^k built by doubling, as the Sosa number of the k-th father in a straight paternal line.
ZZ PuissanceDeDeux(int k)
{
    ZZ x;
    x = 1;
    for (int i = 0; i < k; ++i)
        x = x * 2;
    return x;
}

bool Egaux(const ZZ& a, const ZZ& b)
{
    return _zcompare(a.Lien(), b.Lien()) == 0;
}

const char* const k2Puissance100 = "1267650600228229401496703205376";
const char* const k2Puissance180 = "1532495540865888858358347027150309183618739122183602176";
const char* const kMauvaisTexte = "Exception: bad ZZ input";

}  // namespace

TEST(SosaNumber, DefaultIsZeroInItsOwnFrozenStorage)
{
    const ZZ zero;
    const ZZ::TImage attendu = {15, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(zero.Image(), attendu);
    EXPECT_EQ(zAnsiString(zero, false), "");
    EXPECT_EQ(zAnsiString(zero, true), "0");
    EXPECT_EQ(to_AnsiString(zero, false), "");
    EXPECT_EQ(zero.size(), 0);
    EXPECT_EQ(Texte(ZZ::ZZzero()), "0");
    EXPECT_TRUE(IsOne(ZZ::ZZun()));

    ZZ x;
    x = -2147483647 - 1;
    EXPECT_EQ(Texte(x), "-2147483648");
    EXPECT_EQ(x.Image()[0], 15);
    EXPECT_EQ(x.Image()[1], -2);
}

TEST(SosaNumber, DecimalTextsAreReadAsDocumented)
{
    const struct { const char* texte; const char* attendu; } cas[] = {
        {"  \t\n-42abc", "-42"},
        {"000", "0"},
        {"-0", "0"},
        {"007", "7"},
        {"1073741824", "1073741824"},
        {"1000000000", "1000000000"},
        {"999999999", "999999999"},
        {"-1", "-1"},
        {"12 34", "12"},
        {k2Puissance100, k2Puissance100},
        {k2Puissance180, k2Puissance180},
        {"999999999999999999999999999999999999999999999999999999", "999999999999999999999999999999999999999999999999999999"},
        {"-000000000000000000000000000000000000000000000000000000000000000000000000000001", "-1"},
    };
    for (const auto& c : cas) {
        ZZ x;
        conv(x, c.texte);
        EXPECT_EQ(Texte(x), c.attendu) << c.texte;
        EXPECT_EQ(Texte(Lu(c.attendu)), c.attendu) << "read back " << c.attendu;
    }
    ZZ moinsZero = Lu("-0");
    EXPECT_EQ(moinsZero.Image()[1], 1);

    // A failed reading leaves the target as it was.
    const char* const refuses[] = {"-", "- 5", "+5", "", "\r5", "abc", " -"};
    for (const char* texte : refuses) {
        ZZ x = Lu("77");
        EXPECT_EQ(Erreur([&] { conv(x, texte); }), kMauvaisTexte) << '"' << texte << '"';
        EXPECT_EQ(Texte(x), "77");
    }
    ZZ x = Lu("77");
    EXPECT_EQ(Erreur([&] { conv(x, nullptr); }), kMauvaisTexte);
    // 64 digits: the accumulator passes six digits on the way.
    EXPECT_EQ(Erreur([&] { conv(x, "1645504557321206042154969182557350504982735865633579863348609023"); }), kCapacite);
    EXPECT_EQ(Texte(x), "77");
}

TEST(SosaNumber, PowersOfTwoBeyondAHundredGenerations)
{
    const struct { int k; const char* texte; } cas[] = {
        {0, "1"}, {30, "1073741824"}, {63, "9223372036854775808"}, {64, "18446744073709551616"},
        {100, k2Puissance100}, {150, "1427247692705959881058285969449495136382746624"}, {180, k2Puissance180},
    };
    for (const auto& c : cas) {
        const ZZ x = PuissanceDeDeux(c.k);
        EXPECT_EQ(Texte(x), c.texte) << c.k;
        EXPECT_EQ(x.size(), c.k / 30 + 1) << c.k;
        EXPECT_EQ(digit(x, c.k / 30), 1 << (c.k % 30)) << c.k;
        EXPECT_TRUE(Egaux(Lu(c.texte), x)) << c.k;
    }
    // The mother of 2^100 and her way back down to the reference person.
    ZZ mere = PuissanceDeDeux(100) * 2 + 1;
    EXPECT_EQ(Texte(mere), "2535301200456458802993406410753");
    ZZ enfant = mere / 2;
    EXPECT_TRUE(Egaux(enfant, PuissanceDeDeux(100)));
    EXPECT_TRUE(Egaux(mere >> 101, ZZ::ZZun()));
    EXPECT_TRUE(Egaux(PuissanceDeDeux(100) * PuissanceDeDeux(80), PuissanceDeDeux(180)));
    EXPECT_EQ(Texte(PuissanceDeDeux(100) - mere), "-1267650600228229401496703205377");
    EXPECT_EQ(Texte(PuissanceDeDeux(100) + PuissanceDeDeux(100)), "2535301200456458802993406410752");
    EXPECT_EQ(Texte(mere + -1), "2535301200456458802993406410752");
    EXPECT_EQ(Texte(Lu("-7") / 2), "-4");
    EXPECT_EQ(Texte(Lu("-5") >> 1), "-2");

    EXPECT_EQ(Texte(ZZ(INIT_VAL, 1267650600228229401496703205376.0)), k2Puissance100);
    EXPECT_EQ(Texte(ZZ(INIT_VAL, -0.5)), "-1");
    EXPECT_EQ(Texte(ZZ(INIT_VAL, 2.75f)), "2");
    EXPECT_EQ(Erreur([] { (void)ZZ(INIT_VAL, std::numeric_limits<double>::infinity()); }), "EMathError: zdoubtoz: attempt to convert non-finite value");
    EXPECT_EQ(Erreur([] { (void)ZZ(INIT_VAL, 1e70); }), kCapacite);
}

// Every operation sizes its result first: a 181-bit Sosa number can be held but not be the longer
// operand of a sum, and a doubling or a product past seven digits fails, leaving the target as it
// was.
TEST(SosaNumber, CapacityOfSevenDigits)
{
    ZZ grand;
    _zlshift(ZZ::ZZun().Lien(), 180, grand.AdrLien());
    _zsetbit(grand.AdrLien(), 0);
    ZZ::TImage image = grand.Image();
    EXPECT_EQ(image[1], 7);

    ZZ cible = Lu("5");
    EXPECT_EQ(Erreur([&] { _zsadd(grand.Lien(), 1, cible.AdrLien()); }), kCapacite);
    EXPECT_EQ(Erreur([&] { _zadd(ZZ::ZZun().Lien(), grand.Lien(), cible.AdrLien()); }), kCapacite);
    EXPECT_EQ(Erreur([&] { _zsmul(grand.Lien(), 3, cible.AdrLien()); }), kCapacite);
    EXPECT_EQ(Erreur([&] { cible = grand * 2; }), kCapacite);
    EXPECT_EQ(Erreur([&] { _zlshift(ZZ::ZZun().Lien(), 181, cible.AdrLien()); }), kCapacite);
    EXPECT_EQ(Erreur([&] { cible = PuissanceDeDeux(100) * PuissanceDeDeux(100); }), kCapacite);
    EXPECT_EQ(Texte(cible), "5");

    // Held values near 2^210 still read, print and halve.
    ZZ::TImage maximum = {15, 7, 0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF, 0x3FFFFFFF};
    ASSERT_TRUE(cible.PoseImage(maximum));
    EXPECT_EQ(Texte(cible), "1645504557321206042154969182557350504982735865633579863348609023");
    EXPECT_EQ(Texte(cible >> 209), "1");
    EXPECT_EQ(digit(cible, 6), 0x3FFFFFFF);
    EXPECT_EQ(digit(cible, 7), 0);
    EXPECT_EQ(digit(cible, -1), 0);
    EXPECT_EQ(Erreur([&] { cible = cible / 0; }), "EMathError: division by zero in zsdiv");
}

TEST(SosaNumber, TransferLeavesTheSourceEmptyUntilAssignedAgain)
{
    ZZ x = Lu(k2Puissance100);
    ZZ y(x, INIT_TRANS);
    EXPECT_EQ(Texte(y), k2Puissance100);
    EXPECT_EQ(x.Lien(), nullptr);
    EXPECT_TRUE(_ziszero(x.Lien()));
    EXPECT_EQ(x.size(), 0);
    EXPECT_EQ(digit(x, 0), 0);
    EXPECT_FALSE(IsOne(x));
    EXPECT_EQ(zAnsiString(x, false), "");
    // A copy takes the value read through the link, not the words left behind.
    const ZZ copie(x);
    EXPECT_EQ(Texte(copie), "0");

    ZZ z = x;
    EXPECT_EQ(Texte(z), "0");
    x = 12;
    EXPECT_NE(x.Lien(), nullptr);
    EXPECT_EQ(Texte(x), "12");

    // Written through the layer, a transferred-from number starts again from its own storage.
    ZZ w(y, INIT_TRANS);
    _zsadd(y.Lien(), 5, y.AdrLien());
    EXPECT_EQ(Texte(y), "5");
    EXPECT_EQ(y.Image()[0], 15);
}

TEST(SosaNumber, SmallValuesAndOne)
{
    EXPECT_TRUE(IsOne(Lu("1")));
    EXPECT_FALSE(IsOne(Lu("-1")));
    EXPECT_FALSE(IsOne(Lu("1073741825")));
    EXPECT_EQ(Lu("1073741824").size(), 2);
    EXPECT_EQ(digit(Lu("-1073741825"), 0), 1);
    EXPECT_EQ(digit(Lu("-1073741825"), 1), 1);
    EXPECT_EQ(Lu("-3").size(), 1);
}

// The 40-byte record holds words 1 to 9 and a meaningless tenth word, little-endian.
TEST(SosaNumber, StoredRecordAndValueImageRoundTrip)
{
    TRecordWriter ecrivain;
    EcritEnregistrementZZ(ecrivain, Lu("-1073741829"));
    const std::vector<uint8_t> attendu = {
        15, 0, 0, 0,  0xFE, 0xFF, 0xFF, 0xFF,  5, 0, 0, 0,  1, 0, 0, 0,
        0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,
    };
    EXPECT_EQ(ecrivain.Bytes(), attendu);

    // -(2^200 + 5) is beyond what a text reading builds; it is held all the same.
    ZZ auDela;
    for (const int bit : {200, 2, 0})
        _zsetbit(auDela.AdrLien(), bit);
    _znegate(auDela.AdrLien());
    const struct { ZZ valeur; const char* texte; } valeurs[] = {
        {Lu("0"), "0"}, {Lu("1"), "1"}, {Lu("-1"), "-1"}, {Lu(k2Puissance100), k2Puissance100},
        {Lu(k2Puissance180), k2Puissance180},
        {auDela, "-1606938044258990275541962092341162602522202993782792835301381"},
    };
    for (const auto& [valeur, texte] : valeurs) {
        TRecordWriter enregistrement;
        EcritEnregistrementZZ(enregistrement, valeur);
        ASSERT_EQ(enregistrement.Size(), ZZ::kOctetsEnregistrement);
        TRecordWriter image;
        EcritImageZZ(image, valeur);
        ASSERT_EQ(image.Size(), ZZ::kOctetsImage);

        ZZ relu = Lu("99");
        TRecordReader lecteur(enregistrement.Bytes());
        ASSERT_TRUE(LitEnregistrementZZ(lecteur, relu)) << texte;
        EXPECT_EQ(Texte(relu), texte);
        EXPECT_EQ(lecteur.Remaining(), 0);
        ZZ depuisImage;
        TRecordReader lecteurImage(image.Bytes());
        ASSERT_TRUE(LitImageZZ(lecteurImage, depuisImage)) << texte;
        EXPECT_EQ(Texte(depuisImage), texte);
        // Its own link, whatever the record held.
        EXPECT_EQ(depuisImage.Lien(), *depuisImage.AdrLien());
    }
}

// Damaged records never become numbers the layer would read past; the maximum-Sosa marker is
// kept as it is and refused by arithmetic and texts.
TEST(SosaNumber, DamagedRecordsAreRefusedAndTheMarkerKept)
{
    const auto enregistrement = [](const ZZ::TImage& mots) {
        TRecordWriter ecrivain;
        for (const int32_t m : mots)
            ecrivain.WriteInt32(m);
        ecrivain.WriteInt32(0x12345678);
        return ecrivain.Bytes();
    };
    const struct { ZZ::TImage mots; const char* pourquoi; } endommages[] = {
        {{15, 8, 1, 1, 1, 1, 1, 1, 1}, "eight digits"},
        {{15, -8, 1, 1, 1, 1, 1, 1, 1}, "eight digits, negative"},
        {{15, 0, 0, 0, 0, 0, 0, 0, 0}, "no digit"},
        {{15, 2, 1, 0, 0, 0, 0, 0, 0}, "zero top digit"},
        {{15, -1, 0, 0, 0, 0, 0, 0, 0}, "negative zero"},
        {{15, 1, 0x40000000, 0, 0, 0, 0, 0, 0}, "digit of 31 bits"},
        {{15, 1, -1, 0, 0, 0, 0, 0, 0}, "negative digit"},
        {{15, -2147483647 - 1, 0, 0, 0, 0, 0, 0, 0}, "smallest length"},
        {{0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF, 0}, "marker cut"},
    };
    for (const auto& c : endommages) {
        ZZ x = Lu("31");
        const auto octets = enregistrement(c.mots);
        TRecordReader lecteur(octets);
        EXPECT_FALSE(LitEnregistrementZZ(lecteur, x)) << c.pourquoi;
        EXPECT_EQ(Texte(x), "31") << c.pourquoi;
    }
    // Too short: nothing is taken.
    const auto complet = enregistrement({15, 1, 4, 0, 0, 0, 0, 0, 0});
    ZZ x = Lu("31");
    TRecordReader court(std::span<const uint8_t>(complet.data(), 39));
    EXPECT_FALSE(LitEnregistrementZZ(court, x));
    EXPECT_EQ(Texte(x), "31");

    // Another allocation word is taken as the ZZ's own, so that the layer never moves it.
    const auto autreOctets = enregistrement({14, 1, 4, 9, 9, 9, 9, 9, 9});
    TRecordReader autreAllocation(autreOctets);
    ASSERT_TRUE(LitEnregistrementZZ(autreAllocation, x));
    EXPECT_EQ(x.Image()[0], 15);
    EXPECT_EQ(Texte(x), "4");

    ZZ::TImage marqueur;
    marqueur.fill(kMotSosaMax);
    const auto octetsMarqueur = enregistrement(marqueur);
    TRecordReader lecteurMarqueur(octetsMarqueur);
    ASSERT_TRUE(LitEnregistrementZZ(lecteurMarqueur, x));
    EXPECT_EQ(x.Image(), marqueur);
    const ZZ copie = x;
    EXPECT_EQ(copie.Image(), marqueur);
    const std::string tropGrand = "EMathError: internal error: too big !";
    EXPECT_EQ(Erreur([&] { zAnsiString(x, true); }), tropGrand);
    EXPECT_EQ(Erreur([&] { (void)x.size(); }), tropGrand);
    EXPECT_EQ(Erreur([&] { (void)digit(x, 3); }), tropGrand);
    EXPECT_EQ(Erreur([&] { (void)(x + 1); }), tropGrand);
    EXPECT_EQ(Erreur([&] { _zsadd(ZZ::ZZun().Lien(), 1, x.AdrLien()); }), tropGrand);
    EXPECT_FALSE(IsOne(x));
    // An assignment makes it a number again.
    x = 3;
    EXPECT_EQ(Texte(x), "3");
}

TEST(SosaNumber, StreamsReadAndWriteDecimal)
{
    std::istringstream entree("  -42abc 17");
    ZZ x;
    entree >> x;
    EXPECT_EQ(Texte(x), "-42");
    EXPECT_EQ(entree.peek(), 'a');

    std::istringstream suite(std::string(k2Puissance180) + "\n9");
    ZZ y;
    ZZ z;
    suite >> y >> z;
    EXPECT_EQ(Texte(y), k2Puissance180);
    EXPECT_EQ(Texte(z), "9");
    EXPECT_EQ(Erreur([&] { suite >> z; }), kMauvaisTexte);  // end of stream
    EXPECT_EQ(Texte(z), "9");

    std::istringstream echoue("5");
    echoue.setstate(std::ios::failbit);
    EXPECT_EQ(Erreur([&] { echoue >> z; }), kMauvaisTexte);
    std::istringstream plus("+5");
    EXPECT_EQ(Erreur([&] { plus >> z; }), kMauvaisTexte);

    std::ostringstream sortie;
    sortie << Lu("-1000000000") << ' ' << ZZ() << ' ' << Lu("1000000000000000000");
    EXPECT_EQ(sortie.str(), "-1000000000 0 1000000000000000000");
}

// Worker threads compute Sosa numbers while the main thread does: nothing is shared between them.
TEST(SosaNumber, ThreadsComputeAtTheSameTime)
{
    const auto calcule = [](int graine, bool& juste) {
        juste = true;
        for (int i = 0; i < 300; ++i) {
            const int k = 60 + (graine + i) % 120;
            ZZ x = PuissanceDeDeux(k) + graine;
            const ZZ relu = Lu(zAnsiString(x, true).c_str());
            ZZ quotient;
            ZZ reste;
            _zdiv(relu.Lien(), PuissanceDeDeux(k - 40).Lien(), quotient.AdrLien(), reste.AdrLien());
            juste = juste && Egaux(relu, x) && Egaux(quotient, PuissanceDeDeux(40)) && _zscompare(reste.Lien(), graine) == 0;
        }
    };
    constexpr int kFils = 6;
    bool justes[kFils + 1] = {};
    std::vector<std::thread> fils;
    for (int f = 0; f < kFils; ++f)
        fils.emplace_back(calcule, 1000 + f, std::ref(justes[f]));
    calcule(7, justes[kFils]);
    for (auto& t : fils)
        t.join();
    for (int f = 0; f <= kFils; ++f)
        EXPECT_TRUE(justes[f]) << f;
}
