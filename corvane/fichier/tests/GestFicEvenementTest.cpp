#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"
#include "platform/TolerantSort.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A record whose arrays count as filled, as after a read: no database is asked.
TEvenement::TEnreg EnregCharge()
{
    TEvenement::TEnreg e;
    e.SetLoaded();
    return e;
}

TEvenement::TEnreg Date(const char* acte, const char* date)
{
    TEvenement::TEnreg e = EnregCharge();
    e.Date.SetActe(acte);
    e.Date.SetDate(date);
    return e;
}

}  // namespace

TEST(GestFicEvenementTest, ANewRecordIsEmptyUntilItSaysSomething)
{
    TEvenement::TEnreg e = EnregCharge();
    EXPECT_TRUE(e.Vide());
    EXPECT_TRUE(e.LieuVide());
    e.SetLibelleChamps("NAISSANCE");
    EXPECT_TRUE(e.Vide());
    e.Note = 4;
    EXPECT_FALSE(e.Vide());
}

TEST(GestFicEvenementTest, ArraysStayPackedAndKeepTheirLimits)
{
    TEvenement::TEnreg e = EnregCharge();
    EXPECT_EQ(e.AjoutSource(7), 7);
    EXPECT_EQ(e.AjoutSource(7), 7);
    EXPECT_EQ(e.CountSource(), 2);  // a source may be listed twice
    EXPECT_EQ(e.AjoutIllustration(9), 9);
    EXPECT_EQ(e.AjoutIllustration(9), 9);
    EXPECT_EQ(e.CountIllustration(), 1);  // a picture never is

    TEvenement::TEnreg plein = EnregCharge();
    for (int i = 1; i <= TEvenement::MaxTableau; ++i) {
        plein.AjoutSource(i);
        plein.AjoutIllustration(i);
        plein.AjoutPersAssociee(TPersAssociee(TLienPers(i, 0), 0, 0));
    }
    EXPECT_EQ(plein.AjoutSource(99), -1);
    EXPECT_EQ(plein.AjoutIllustration(99), -1);
    plein.AjoutPersAssociee(TPersAssociee(TLienPers(99, 0), 0, 0));
    EXPECT_EQ(plein.ChercheRgNoPersAssociee(99), -1);

    plein.SupprSource(0);
    EXPECT_EQ(plein.Source(0), 2);
    EXPECT_EQ(plein.Source(48), 50);
    EXPECT_EQ(plein.Source(49), 0);
    TPersAssocieeSupp supprimee;
    plein.SupprPersAssocieeNo(1, &supprimee);
    EXPECT_EQ(supprimee.Lien.No, 1);
    EXPECT_EQ(plein.PersAssociee(0).Lien.No, 2);
    EXPECT_EQ(plein.PersAssociee(49).Lien.No, 0);
    TPersAssocieeSupp intact;
    plein.SupprPersAssocieeNo(1234, &intact);
    EXPECT_EQ(intact.Lien.No, 0);
    EXPECT_EQ(plein.CountPersAssociee(), 49);
}

TEST(GestFicEvenementTest, RanksOutsideTheArraysNeverReachOtherMemory)
{
    TEvenement::TEnreg e = EnregCharge();
    e.AjoutSource(3);
    for (int rang : {-1, -50, 50, 1000}) {
        EXPECT_EQ(e.Source(rang), 0) << rang;
        e.Source(rang) = 77;  // forgotten
        EXPECT_EQ(e.Source(rang), 0) << rang;
        EXPECT_EQ(e.Illustration(rang), 0) << rang;
        EXPECT_THROW(e.PersAssociee(rang), Exception) << rang;
    }
    EXPECT_EQ(e.Source(0), 3);
    EXPECT_EQ(e.CountSource(), 1);
}

TEST(GestFicEvenementTest, EmptyingKeepsSourcesAndCitedPersonsOnRequestOnly)
{
    TEvenement::TEnreg e = Date("~", "1850");
    e.Lieu = 3;
    e.SetDonnee(u"texte");
    e.AjoutSource(1);
    e.AjoutIllustration(2);
    e.AjoutIllustration(3);
    e.AjoutPersAssociee(TPersAssociee(TLienPers(5, 0), 1, 1));
    e.ViderContenu(false, false);
    EXPECT_TRUE(e.Date.Vide());
    EXPECT_TRUE(e.LieuVide());
    EXPECT_TRUE(e.Donnee.IsEmpty());
    EXPECT_EQ(e.CountSource(), 1);
    EXPECT_EQ(e.CountPersAssociee(), 1);
    EXPECT_EQ(e.CountIllustration(), 0);
    e.ViderContenu(true, true);
    EXPECT_EQ(e.CountSource() + e.CountPersAssociee(), 0);
}

TEST(GestFicEvenementTest, SubFieldsAndPrecisionCodes)
{
    TEvenement::TEnreg e = EnregCharge();
    e.Set(nullptr, '3', u"");
    EXPECT_EQ(e.Date.TypeCalend, ' ');
    e.Set(nullptr, '5', u"12");
    EXPECT_EQ(e.Lieu, 12);
    e.Set(nullptr, '2', u"CA");
    e.Set(nullptr, '4', u"01/02/1900");
    e.Set(nullptr, '8', u"Le Bourg");
    e.Set(nullptr, '=', u"8");
    UnicodeString v;
    e.Get(nullptr, '4', v);
    EXPECT_EQ(v, UnicodeString(u"01/02/1900"));
    e.Get(nullptr, '8', v);
    EXPECT_EQ(v, UnicodeString(u"Le Bourg"));
    e.Get(nullptr, '5', v);
    EXPECT_EQ(v, UnicodeString(u"12"));
    EXPECT_EQ(e.Illustration(0), 8);

    struct Cas { const char* code; int style; const char* attendu; };
    for (const Cas& c : {Cas{"p", ')', "^"}, Cas{"E", '*', "*"}, Cas{"~", ')', "~"}, Cas{"C", '(', "C"}}) {
        e.Date.SetActe(c.code);
        EXPECT_EQ(e.ChargeActe(c.style), AnsiString(c.attendu)) << c.code << ' ' << char(c.style);
    }
}

TEST(GestFicEvenementTest, DefaultPictureMovesToItsNeighbour)
{
    TEvenement::TEnreg e = EnregCharge();
    for (int n : {10, 20, 30})
        e.AjoutIllustration(n);
    EXPECT_TRUE(e.SetIllustration(true, 10, false));
    EXPECT_EQ(e.NoIllustrationParDefaut, 1);
    EXPECT_TRUE(e.SetIllustration(false, 30, false));
    EXPECT_EQ(e.NoIllustrationParDefaut, 1);
    EXPECT_TRUE(e.SetIllustration(true, 30, true));
    EXPECT_EQ(e.NoIllustrationParDefaut, 2);
    EXPECT_FALSE(e.SetIllustration(true, 30, false));
    EXPECT_EQ(e.NoIllustrationParDefaut, -1);
    EXPECT_FALSE(e.SetIllustration(false, 10, false));
}

TEST(GestFicEvenementTest, CouplesAndResidence)
{
    TEvenement::TEnreg e = EnregCharge();
    e.NoPersA = 4;
    EXPECT_TRUE(e.IsPersCouple(0));
    e.SetNoConj(4, 9);
    EXPECT_TRUE(e.IsCouple(9, 4));
    EXPECT_EQ(e.NoConjoint(9), 4);
    e.SetLibelleChamps("RESIDENCE");
    e.SetDonnee(u"12 rue Haute");
    EXPECT_EQ(e.GetLieuDitOuResidence(), UnicodeString(u"12 rue Haute"));
    e.SetLibelleChamps("DECES");
    EXPECT_TRUE(e.GetLieuDitOuResidence().IsEmpty());
}

TEST(GestFicEvenementTest, CopiesKeepTheDateBytesAsStored)
{
    TEvenement::TEnreg e = Date("", "1850");
    e.Date.TypeCalend = '?';
    const TEvenement::TEnreg copie(e);
    EXPECT_EQ(copie.Date.TypeCalend, '?');
    const TEvenementTV tv(&e, 0, 0);
    EXPECT_EQ(tv.Enreg.Date.TypeCalend, '?');
}

TEST(GestFicEvenementTest, RecordsWithoutGenealogyCompareTheirOwnFields)
{
    TEvenement::TEnreg a = Date("", "12/03/1850");
    a.SetLibelleChamps("NAISSANCE");
    a.NoPersA = 1;
    TEvenement::TEnreg b = a;
    b.NoPersA = 2;
    b.NoEven = 40;
    EXPECT_TRUE(a == b);  // person A and number are not compared
    b.Note = 3;
    EXPECT_FALSE(a == b);
    b.Note = 0;
    b.Lieu = 1;
    EXPECT_FALSE(a == b);
}

TEST(GestFicEvenementTest, ElementOrderByLabelSpouseRankThenNumber)
{
    auto element = [](const char* libelle, int rang, int32_t no) {
        TEvenement::TEnreg e = EnregCharge();
        e.SetLibelleChamps(libelle);
        e.NoEven = no;
        return TEvenementTV(&e, no, rang);
    };
    const TEvenementTV a = element("DECES", 0, 5);
    EXPECT_EQ(a.EltCmp(a), 1);
    EXPECT_FALSE(a == a);
    EXPECT_LT(element("DECES", 0, 5).EltCmp(element("DECES", 0, 0)), 0);  // not yet written: last
    EXPECT_LT(element("DECES", 0, 9).EltCmp(element("DECES", 1, 2)), 0);
    EXPECT_LT(element("BAPTEME", 3, 9).EltCmp(element("DECES", 0, 1)), 0);
    EXPECT_GT(element("\xC9TAT", 0, 1).EltCmp(element("ZZ", 0, 1)), 0);  // bytes compared unsigned
}

TEST(GestFicEvenementTest, DateOrderFallsBackOnTheMiddleOfRanges)
{
    TEvenement a(nullptr, 0);
    TEvenement b(nullptr, 0);
    a.Enreg.Date.SetDate("12/03/1850");
    b.Enreg.Date.SetDate("01/01/1860");
    EXPECT_TRUE(SortEventByDate(a, b));
    EXPECT_FALSE(SortEventByDate(b, a));
    b.Enreg.Date = a.Enreg.Date;
    EXPECT_FALSE(SortEventByDate(a, b));
    EXPECT_FALSE(SortEventByDate(b, a));

    std::vector<TEvenement> evens(3, TEvenement(nullptr, 0));
    evens[0].Enreg.Date.SetDate("01/01/1900");
    evens[1].Enreg.Date.SetDate("01/01/1800");
    evens[2].Enreg.Date.SetDate("01/01/1850");
    TolerantSort(evens.begin(), evens.end(), SortEventByDate);
    EXPECT_STREQ(evens[0].Enreg.Date.Date, "01/01/1800");
    EXPECT_STREQ(evens[2].Enreg.Date.Date, "01/01/1900");
}

TEST(GestFicEvenementTest, RankPairIsValidOnlyWhole)
{
    TEvenement e(nullptr, 0);
    EXPECT_EQ(e.Enreg.NoEven, 0);
    EXPECT_FALSE(e.SetNoPersRang(5, -1));
    EXPECT_EQ(e.NoPersRang, -1);
    EXPECT_TRUE(e.SetNoPersRang(5, 2));
}
