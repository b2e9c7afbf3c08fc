// A field's internal label renamed in every stored event or simple field that carries it.
#include "corvane/Gest_fic.h"

#include "platform/Progress.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicChampsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
    }

    int32_t Even(const AnsiString& libelle, int32_t noPers)
    {
        TEvenement even(g->FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = noPers;
        even.Enregistrement(-3, nullptr, -1, -1);
        return even.Enreg.NoEven;
    }

    int32_t Chps(const AnsiString& libelle, int32_t noPers)
    {
        TChpsSimple chps(g->FicChpsSimple.get(), 0);
        chps.Enreg.SetLibelleChamps(libelle);
        chps.Enreg.NoPersA = noPers;
        chps.Enregistrement(0, nullptr, -1, -1);
        return chps.No;
    }

    AnsiString LibelleEven(int32_t no) { return TEvenement(g->FicEvens.get(), no).Enreg.LibelleChamps; }
    AnsiString LibelleChps(int32_t no) { return TChpsSimple(g->FicChpsSimple.get(), no).Enreg.LibelleChamps; }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST_F(GestFicChampsTest, OnlyRecordsOfTheKindWithExactlyTheOldLabelAreRenamed)
{
    const int32_t e1 = Even("METIER", 1);
    const int32_t e2 = Even("METIER", 2);
    const int32_t autreCasse = Even("Metier", 3);
    const int32_t prefixe = Even("METIERS", 3);
    const int32_t simple = Chps("METIER", 1);

    TProgressState barre;
    barre.SetPosition(500);
    g->RenommeLibelleInterne("METIER", "PROFESSION", true, &barre);
    EXPECT_EQ(barre.Max(), 1000);
    EXPECT_EQ(barre.Position(), 0);

    EXPECT_EQ(LibelleEven(e1), "PROFESSION");
    EXPECT_EQ(LibelleEven(e2), "PROFESSION");
    EXPECT_EQ(LibelleEven(autreCasse), "Metier");
    EXPECT_EQ(LibelleEven(prefixe), "METIERS");
    EXPECT_EQ(LibelleChps(simple), "METIER");

    g->RenommeLibelleInterne("METIER", "OCCUPATION", false, nullptr);
    EXPECT_EQ(LibelleChps(simple), "OCCUPATION");
    EXPECT_EQ(LibelleEven(e1), "PROFESSION");
}

TEST_F(GestFicChampsTest, TheNewLabelKeepsItsFirstTwentyCharacters)
{
    const int32_t no = Chps("NOTE", 1);
    g->RenommeLibelleInterne("NOTE", "ABCDEFGHIJKLMNOPQRSTUVWXY", false, nullptr);
    EXPECT_EQ(LibelleChps(no), "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(GestFicChampsTest, ALabelHoldingQuotesOrFilterWordsNamesOnlyItself)
{
    const int32_t quote = Even("D'ARC", 1);
    const int32_t autre = Even("BAPTEME", 1);
    const int32_t piege = Even("A' OR ID > '0", 1);
    g->RenommeLibelleInterne("D'ARC", "DARC", true, nullptr);
    g->RenommeLibelleInterne("A' OR ID > '0", "PIEGE", true, nullptr);
    EXPECT_EQ(LibelleEven(quote), "DARC");
    EXPECT_EQ(LibelleEven(piege), "PIEGE");
    EXPECT_EQ(LibelleEven(autre), "BAPTEME");
}

TEST_F(GestFicChampsTest, RenamingKeepsTheRestOfTheEvent)
{
    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.SetLibelleChamps("DECES");
    even.Enreg.NoPersA = 4;
    even.Enreg.Date.SetDate("02/01/1900");
    even.Enreg.SetDonnee(u"au moulin");
    even.Enregistrement(-3, nullptr, -1, -1);
    const int32_t no = even.Enreg.NoEven;
    TSource source(g->FicSources.get(), 0);
    source.NouvelleFiche(-3);
    source.Enreg.NoEven = no;
    source.Enreg.Descriptif = u"BMS";
    source.Enregistrement(-3, nullptr);

    TProgressState barre;
    g->RenommeLibelleInterne("DECES", "MORT", true, &barre);

    TEvenement relu(g->FicEvens.get(), no);
    EXPECT_EQ(relu.Enreg.LibelleChamps, "MORT");
    EXPECT_EQ(relu.Enreg.NoPersA, 4);
    EXPECT_STREQ(relu.Enreg.Date.Date, "02/01/1900");
    EXPECT_EQ(relu.Enreg.Donnee, UnicodeString(u"au moulin"));
    EXPECT_EQ(relu.Enreg.Source(0), source.No);
}

TEST_F(GestFicChampsTest, NothingCarriesTheLabel)
{
    const int32_t no = Even("NAISSANCE", 1);
    TProgressState barre;
    g->RenommeLibelleInterne("ABSENT", "AUTRE", true, &barre);
    EXPECT_EQ(barre.Position(), 0);
    EXPECT_EQ(LibelleEven(no), "NAISSANCE");
}

}  // namespace
