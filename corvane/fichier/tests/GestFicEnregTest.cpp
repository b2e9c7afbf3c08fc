#include "corvane/fichier/Gest_fic.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A fixture record as stored: every byte set, texts NUL-terminated at known places, padding
// bytes zero, integers at their offsets.
struct TFixture {
    std::vector<uint8_t> octets;
    explicit TFixture(int taille) : octets(static_cast<size_t>(taille), 0) {}
    void Int32(int offset, int32_t v)
    {
        for (int i = 0; i < 4; ++i) octets[static_cast<size_t>(offset + i)] = static_cast<uint8_t>(uint32_t(v) >> (8 * i));
    }
    void Texte(int offset, const char* t) { std::memcpy(&octets[static_cast<size_t>(offset)], t, std::strlen(t)); }
    void Octet(int offset, uint8_t v) { octets[static_cast<size_t>(offset)] = v; }
    void PersAssociee(int offset, int32_t no, char niveau, int32_t qualite, int32_t parente)
    {
        Int32(offset, no);
        Octet(offset + 4, static_cast<uint8_t>(niveau));
        Int32(offset + 8, qualite);
        Int32(offset + 12, parente);
    }
};

template <class T>
void VerifieAllerRetour(const TFixture& f, T& enreg)
{
    TRecordReader r(f.octets);
    enreg.Lit(r);
    EXPECT_FALSE(r.Failed());
    EXPECT_EQ(r.Remaining(), 0);
    TRecordWriter w;
    EXPECT_TRUE(enreg.Ecrit(w));
    EXPECT_EQ(w.Bytes(), f.octets);
}

}  // namespace

TEST(GestFicEnregTest, EventRecordOf2009RoundTripsByteForByte)
{
    TFixture f(TEvenement::TEnregPrive::Taille);
    f.Texte(0, "NAISSANCE");
    f.Int32(24, 12);
    f.Int32(28, -1);
    f.Texte(32, "~");
    f.Octet(35, 'G');
    f.Texte(36, "12/03/1850");
    f.Int32(48, 7);
    f.Texte(52, "La Ferme \xE9t\xE9");
    f.Int32(104, 3);
    f.Int32(108, 1);
    for (int i = 0; i < 4; ++i) f.PersAssociee(112 + 16 * i, 100 + i, i == 1 ? 'A' : 0, i, -i);
    f.Int32(176, 41);
    f.Int32(180, 42);
    for (int i = 0; i < 4; ++i) f.Int32(184 + 4 * i, 50 + i);
    f.Int32(200, 9);
    TEvenement::TEnregPrive e;
    VerifieAllerRetour(f, e);
    EXPECT_EQ(e.LibelleChamps, "NAISSANCE");
    EXPECT_EQ(e.NoPersB, -1);
    EXPECT_STREQ(e.Date.Date, "12/03/1850");
    EXPECT_EQ(e.Date.TypeCalend, 'G');
    EXPECT_EQ(e.PersAssociee[1].Lien.Niveau, 'A');
    EXPECT_EQ(e.PersAssociee[3].Parente, -3);
    EXPECT_EQ(e.Source[3], 53);
    EXPECT_EQ(e.LienExtEven, 9);
}

TEST(GestFicEnregTest, ExtendedEventRecordRoundTripsByteForByte)
{
    TFixture f(TExtEvenement::Taille);
    f.Int32(0, 8);
    f.Texte(4, std::string(100, 'd').c_str());
    for (int i = 0; i < 16; ++i) f.PersAssociee(108 + 16 * i, 200 + i, 0, i + 1, i + 2);
    for (int i = 0; i < 8; ++i) f.Int32(364 + 4 * i, 300 + i);
    for (int i = 0; i < 6; ++i) f.Int32(396 + 4 * i, 400 + i);
    TExtEvenement e(nullptr, 0);
    VerifieAllerRetour(f, e);
    EXPECT_EQ(e.Donnee.Length(), 100);
    EXPECT_EQ(e.PersAssociee[15].Lien.No, 215);
    EXPECT_EQ(e.Source[5], 405);
}

TEST(GestFicEnregTest, SimpleFieldSourceAndPictureRecordsRoundTrip)
{
    TFixture chs(TChpsSimple::TEnregZk::Taille);
    chs.Texte(0, "PROFESSION");
    chs.Texte(21, "Laboureur");
    chs.Int32(124, 5);
    chs.Int32(128, 6);
    TChpsSimple::TEnregZk c;
    VerifieAllerRetour(chs, c);
    EXPECT_EQ(c.Donnee, "Laboureur");

    TFixture src(TSource::TEnregPrive::Taille);
    src.Int32(0, 77);
    src.Texte(4, "Registre");
    src.Texte(35, std::string(300, 's').c_str());
    TSource::TEnregPrive s;
    VerifieAllerRetour(src, s);
    EXPECT_EQ(s.Descriptif.Length(), 300);

    TFixture ill(TIllustration::TEnreg::Taille);
    ill.Int32(4, 12);
    ill.Texte(8, "Images/\xE9t\xE9.jpg");
    TIllustration::TEnreg i;
    VerifieAllerRetour(ill, i);
    EXPECT_EQ(i.Chemin, UnicodeString(u"Images/été.jpg"));
}

TEST(GestFicEnregTest, APictureAnEightBitFieldCannotHoldIsRefused)
{
    TIllustration::TEnreg i;
    for (const UnicodeString& chemin : {UnicodeString(u"Images/北京.jpg"), UnicodeString(260, u'a')}) {
        i.Chemin = chemin;
        TRecordWriter w;
        EXPECT_FALSE(i.Ecrit(w));
        EXPECT_EQ(w.Size(), TIllustration::TEnreg::Taille);
    }
}

TEST(GestFicEnregTest, StoredLinksKeepTheirFields)
{
    TLienConj enfant(12, 'A', -1);
    TRecordWriter w;
    enfant.Ecrit(w);
    ASSERT_EQ(w.Size(), TLienConj::TailleStockee);
    TRecordReader r(w.Bytes());
    TLienConj relu;
    relu.Lit(r);
    EXPECT_EQ(relu.No, 12);
    EXPECT_EQ(relu.Niveau, 'A');
    EXPECT_EQ(relu.Note, -1);

    EXPECT_TRUE(TLienPers(12, 'A') == TLienPers(12, 0));
    EXPECT_TRUE(TLienPers(12, 'A') == 12);
    EXPECT_TRUE(!TLienPers(0, 'A'));
    TLienPers l(3, 'A');
    l = 7;
    EXPECT_EQ(l.No, 7);
    EXPECT_EQ(l.Niveau, 0);
    const TPersAssociee p(TLienPers(5, 0), 3, 2);
    EXPECT_TRUE(p == 5);
    EXPECT_TRUE(p != 6);
}
