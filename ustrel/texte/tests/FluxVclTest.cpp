// Item-data objects and the stream operators of texts, rectangles, points, fonts and string lists.

#include "ustrel/texte/Baseobjet.h"
#include "ustrel/texte/Flux_vcl.h"

#include "platform/StringList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

QByteArray Donnees(const std::function<void(opstream&)>& ecrit)
{
    opmemstream os;
    ecrit(os);
    return os.Data();
}

// The bytes after the stream header.
QByteArray Corps(const QByteArray& octets)
{
    return octets.mid(8);
}

}  // namespace

TEST(ItemData, ComparisonsAndAssignment)
{
    const TObjectInt a(5, 1, 0, -1, 0);
    const TObjectInt b(3, 2, 0, -1, 0);
    EXPECT_TRUE(a < b) << "the second value decides first";
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(TObjectInt(5, 1, 7, -1, 0) == TObjectInt(5, 1, 7, 9, 9));
    EXPECT_TRUE(TObjectInt(5, 1, 7, -1, 0) != TObjectInt(5, 1, 8, -1, 0));
    EXPECT_TRUE(TObjectInt(5, 1, 7, -1, 0) < TObjectInt(5, 1, 8, -1, 0));

    TObjectInt c(9, 9, 9, 9, 9);
    c = TObjectInt(1, 2, 3, 4, 5);
    EXPECT_EQ(std::vector<int32_t>({c.Valeur1, c.Valeur2, c.Valeur3, c.Valeur4, c.Valeur5}),
              std::vector<int32_t>({1, 2, 3, 9, 9}));

    const TObjectInt zero(0, 4, 4, -1, 0);
    EXPECT_TRUE(!zero);
    EXPECT_TRUE(zero == 0);
    EXPECT_EQ(a(), 5);
    EXPECT_TRUE(a > 4);
    EXPECT_TRUE(a < 6);
    EXPECT_TRUE(a != 4);

    TObjectLong l(7);
    l = TObjectLong(8);
    EXPECT_EQ(l(), 8);
    EXPECT_FALSE(!l);
    EXPECT_TRUE(l == 8 && l > 7 && l < 9 && l != 7);
}

TEST(StreamOperators, TextsRoundTripAndAnsiValuesOfOlderVersions)
{
    const UnicodeString polonais(u"Łódź");
    const QByteArray octets = Donnees([&](opstream& os) {
        os << AnsiString() << UnicodeString() << AnsiString("Éloïse") << polonais;
        os.writeString(static_cast<const char*>(nullptr));
        os << AnsiString("\xC9t\xE9");  // "Été" in cp1252, as an older version stored its texts
    });
    ipmemstream is(octets);
    AnsiString a("x");
    UnicodeString u(u"x");
    is >> a >> u;
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_TRUE(u.IsEmpty());
    is >> a >> u;
    EXPECT_EQ(a, AnsiString("Éloïse"));
    EXPECT_EQ(u, polonais) << "no character lost";
    AnsiString nul("x");
    is >> nul;
    EXPECT_TRUE(nul.IsEmpty());
    EXPECT_EQ(LitUnicodeStringAnsi(is), UnicodeString(u"Été"));
    EXPECT_TRUE(is.good());
    // An empty text is the empty string, not a null one.
    EXPECT_EQ(Corps(Donnees([](opstream& os) { os << AnsiString(); })), QByteArray(4, '\0'));
}

TEST(StreamOperators, RectanglesPointsAndFontsHaveTheirFixedLayout)
{
    TLogFontColor police;
    police.lfHeight = -13;
    police.lfWeight = 700;
    police.lfItalic = 1;
    police.lfCharSet = 0xEE;
    police.lfPitchAndFamily = 0x22;
    std::strcpy(police.lfFaceName, "Times New Roman");
    police.Couleur = 0x00112233;
    const tagRECT r(-1, 2, 300000, -4);
    const TPoint p(7, -8);
    const QByteArray octets = Donnees([&](opstream& os) { os << r << p << police; });
    const QByteArray corps = Corps(octets);
    ASSERT_EQ(corps.size(), 16 + 8 + 60 + 4);
    EXPECT_EQ(corps.left(8), QByteArray::fromHex("ffffffff02000000"));
    EXPECT_EQ(corps.mid(16, 8), QByteArray::fromHex("07000000f8ffffff"));
    EXPECT_EQ(corps.mid(24, 20), QByteArray::fromHex("f3ffffff000000000000000000000000bc020000"));
    EXPECT_EQ(corps.mid(44, 8), QByteArray::fromHex("010000ee00000022"));
    EXPECT_EQ(corps.mid(52, 16), QByteArray("Times New Roman\0", 16));
    EXPECT_EQ(corps.right(4), QByteArray::fromHex("33221100"));

    ipmemstream is(octets);
    tagRECT r2;
    TPoint p2;
    TLogFontColor police2;
    is >> r2 >> p2 >> police2;
    EXPECT_EQ(r2, r);
    EXPECT_EQ(p2, p);
    EXPECT_STREQ(police2.lfFaceName, "Times New Roman");
    EXPECT_EQ(police2.lfHeight, -13);
    EXPECT_EQ(police2.lfWeight, 700);
    EXPECT_EQ(police2.lfCharSet, 0xEE);
    EXPECT_EQ(police2.lfPitchAndFamily, 0x22);
    EXPECT_EQ(police2.Couleur, 0x00112233);

    // A stored face name without its terminator is cut to 31 characters.
    QByteArray sansFin = Donnees([&](opstream& os) { os << police; });
    sansFin.replace(8 + 28, 32, QByteArray(32, 'N'));
    ipmemstream is2(sansFin);
    is2 >> police2;
    EXPECT_EQ(std::string(police2.lfFaceName), std::string(31, 'N'));
}

TEST(StreamOperators, StringLists)
{
    TStringList source;
    source.Add(u"Łódź");
    source.Add(UnicodeString());
    source.Add(u"Montréal");
    const QByteArray octets = Donnees([&](opstream& os) {
        SaveStringList(os, &source);
        SaveStringList(os, nullptr);
        TStringList vide;
        SaveStringList(os, &vide);
    });
    ipmemstream is(octets);
    TStringList* lue = nullptr;
    LoadStringList(is, lue);
    ASSERT_NE(lue, nullptr);
    ASSERT_EQ(lue->Count(), 3);
    EXPECT_EQ(lue->Strings(0), UnicodeString(u"Łódź"));
    EXPECT_EQ(lue->Strings(1), UnicodeString());
    EXPECT_EQ(lue->Strings(2), UnicodeString(u"Montréal"));
    LoadStringList(is, lue);
    EXPECT_EQ(lue->Count(), 0) << "an existing list is cleared";
    LoadStringList(is, lue);
    EXPECT_EQ(lue->Count(), 0);
    delete lue;
    EXPECT_EQ(Corps(Donnees([](opstream& os) { TStringList vide; SaveStringList(os, &vide); })), QByteArray(4, '\0'));

    // A list of an older version in cp1252, and a count larger than the stream holds.
    QByteArray ancienne = Donnees([](opstream& os) {
        os.writeWord32(3);
        os << AnsiString("\xE9t\xE9") << AnsiString("hiver");
    });
    ipmemstream is2(ancienne);
    TStringList* liste = nullptr;
    LoadStringList(is2, liste, true);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->Count(), 2);
    EXPECT_EQ(liste->Strings(0), UnicodeString(u"été"));
    EXPECT_TRUE(is2.fail());
    delete liste;
}

TEST(StreamOperators, ItemDataOfAListIsFreed)
{
    class TAutre : public TObject {};
    TAutre autre;
    TStringList liste;
    liste.AddObject(u"a", new TObjectInt(1, 0, 0, -1, 0));
    liste.AddObject(u"b", &autre);
    liste.Add(u"c");
    liste.AddObject(u"d", new TObjectInt(4, 0, 0, -1, 0));
    DeleteItemsStringListe(&liste);
    EXPECT_EQ(liste.Count(), 4);
    EXPECT_EQ(liste.Objects(0), nullptr);
    EXPECT_EQ(liste.Objects(1), &autre);
    EXPECT_EQ(liste.Objects(3), nullptr);
    DeleteItemsStringListe(&liste);
    EXPECT_EQ(liste.Strings(3), UnicodeString(u"d"));
}
