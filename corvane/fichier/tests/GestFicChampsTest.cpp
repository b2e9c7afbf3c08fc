// A field's internal label renamed in every stored event or simple field that carries it; fields
// removed from every person or turned between simple field and event; a person's row of a label.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Progress.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class GestFicChampsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
    }

    int32_t Even(const AnsiString& libelle, int32_t noPers, int32_t noPersB = 0, const char* date = "")
    {
        TEvenement even(g->FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = noPers;
        even.Enreg.NoPersB = noPersB;
        even.Enreg.Date.SetDate(date);
        even.Enregistrement(-3, nullptr, -1, -1);
        return even.Enreg.NoEven;
    }

    int32_t Chps(const AnsiString& libelle, int32_t noPers, int32_t noPersB = 0, const char16_t* donnee = u"")
    {
        TChpsSimple chps(g->FicChpsSimple.get(), 0);
        chps.Enreg.SetLibelleChamps(libelle);
        chps.Enreg.NoPersA = noPers;
        chps.Enreg.NoPersB = noPersB;
        chps.Enreg.SetDonnee(donnee);
        chps.Enregistrement(0, nullptr, -1, -1);
        return chps.No;
    }

    void Personnes(int n)
    {
        while (g->ModuleBDD->GetMaxNoPers() < n)
            g->ModuleBDD->InsertPerson();
    }

    // The persons of a row, and whether it is an event (E) or a simple field (S).
    std::string Ligne(int32_t no)
    {
        TEvenement even(g->FicEvens.get(), no);
        const char type = g->ModuleBDD->NoEvenExists(no) ? 'E' : g->ModuleBDD->NoChpsSimpleExists(no) ? 'S' : '?';
        return std::string(1, type) + ' ' + std::to_string(even.Enreg.NoPersA) + ' ' +
               std::to_string(even.Enreg.NoPersB);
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

TEST_F(GestFicChampsTest, RemovedFieldsLeaveEveryPersonAndOnlyThePersons)
{
    Personnes(5);
    const int32_t suite1 = Even("RESIDENCE", 1);
    const int32_t suite2 = Even("RESIDENCE", 1);
    const int32_t suite3 = Even("RESIDENCE", 1);
    const int32_t couple = Even("RESIDENCE", 2, 3);
    const int32_t coteB = Even("RESIDENCE", -4, 4);
    const int32_t supprime = Even("RESIDENCE", -5, 0);
    const int32_t horsFichier = Even("RESIDENCE", 9, 0);
    const int32_t simple = Chps("RESIDENCE", 1);
    const int32_t autre = Even("Residence", 1);
    const int32_t avant = g->ModuleBDD->GetIDEventMax(true);

    TProgressState barre;
    barre.SetPosition(300);
    g->SupprimeChampsFichier("RESIDENCE", true, &barre);
    EXPECT_EQ(barre.Max(), 1000);
    EXPECT_EQ(barre.Position(), 0);

    for (const int32_t no : {suite1, suite2, suite3, couple, coteB})
        EXPECT_EQ(Ligne(no), "E 0 0") << no;
    EXPECT_EQ(Ligne(supprime), "E -5 0");
    EXPECT_EQ(Ligne(horsFichier), "E 9 0");
    EXPECT_EQ(Ligne(simple), "S 1 0");
    EXPECT_EQ(Ligne(autre), "E 1 0");
    // Rows are detached, never deleted.
    EXPECT_EQ(g->ModuleBDD->GetIDEventMax(true), avant);
    EXPECT_TRUE(g->ModuleBDD->NoEvenExists(suite1));

    g->SupprimeChampsFichier("RESIDENCE", false, nullptr);
    EXPECT_EQ(Ligne(simple), "S 0 0");
}

TEST_F(GestFicChampsTest, FieldsChangeKindButKeepTheirRows)
{
    Personnes(4);
    const int32_t metier = Chps("METIER", 1, 0, u"forgeron");
    const int32_t couple = Chps("METIER", 2, 3, u"meuniers");
    const int32_t supprime = Chps("METIER", -4, 0);
    const int32_t even = Even("METIER", 4);
    const int32_t autre = Chps("TITRE", 1);

    TProgressState barre;
    g->ConversionChpsSimpleEven("METIER", &barre);
    EXPECT_EQ(barre.Max(), 1000);
    EXPECT_EQ(barre.Position(), 0);
    EXPECT_EQ(Ligne(metier), "E 1 0");
    EXPECT_EQ(Ligne(couple), "E 2 3");
    EXPECT_EQ(Ligne(supprime), "S -4 0");
    EXPECT_EQ(Ligne(even), "E 4 0");
    EXPECT_EQ(Ligne(autre), "S 1 0");
    TEvenement relu(g->FicEvens.get(), couple);
    EXPECT_EQ(relu.Enreg.LibelleChamps, "METIER");
    EXPECT_EQ(relu.Enreg.Donnee, UnicodeString(u"meuniers"));

    g->ConversionEvenChpsSimple("METIER", nullptr);
    for (const int32_t no : {metier, even})
        EXPECT_EQ(Ligne(no).front(), 'S') << no;
    EXPECT_EQ(Ligne(couple), "S 2 3");
}

TEST_F(GestFicChampsTest, APersonsRowOfALabelIsFoundAndRead)
{
    const int32_t mariage = Even("MARIAGE", 7, 12, "01/06/1920");
    const int32_t metier = Chps("METIER", 12, 0, u"tonnelier");
    Chps("METIER", 7, 12, u"aubergistes");
    TFicEvens& evens = *g->FicEvens;
    TFicChpsSimple& chps = *g->FicChpsSimple;

    EXPECT_TRUE(evens.EvenExistsForPerson("MARIAGE", 12, 7));
    EXPECT_FALSE(evens.EvenExistsForPerson("MARIAGE", 12, 0));
    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.SetDonnee(u"intact");
    EXPECT_FALSE(evens.FindEvenOfPerson("DECES", &even, 12, 0));
    EXPECT_EQ(even.Enreg.Donnee, UnicodeString(u"intact"));
    ASSERT_TRUE(evens.FindEvenOfPerson("MARIAGE", &even, 12, 7));
    EXPECT_EQ(even.Enreg.NoEven, mariage);
    EXPECT_STREQ(even.Enreg.Date.Date, "01/06/1920");
    EXPECT_EQ(even.Enreg.Donnee, UnicodeString());

    // Only the person's own field counts, not the couple's.
    EXPECT_TRUE(chps.ChpsSimpleExistsForPerson("METIER", 12));
    EXPECT_FALSE(chps.ChpsSimpleExistsForPerson("METIER", 7));
    TChpsSimple champ(g->FicChpsSimple.get(), 0);
    ASSERT_TRUE(chps.FindChpsSimpleOfPerson("METIER", 12, &champ));
    EXPECT_EQ(champ.No, metier);
    EXPECT_EQ(champ.Enreg.Donnee, UnicodeString(u"tonnelier"));
    EXPECT_FALSE(chps.FindChpsSimpleOfPerson("TITRE", 12, &champ));
    EXPECT_EQ(champ.No, metier);
}

TEST_F(GestFicChampsTest, BirthGivesWayToTheBaptismWhenUndated)
{
    struct Cas {
        const char* naissance;  // null: no birth
        const char* bapteme;    // null: no baptism
        bool trouve;
        const char* date;
    };
    const Cas cas[] = {
        {"01/01/1900", "03/01/1900", true, "01/01/1900"},
        {"", "03/01/1900", true, "03/01/1900"},
        {"", nullptr, false, ""},
        {nullptr, "03/01/1900", true, "03/01/1900"},
        {nullptr, nullptr, false, "--"},
    };
    int32_t pers = 100;
    for (const Cas& c : cas) {
        ++pers;
        if (c.naissance)
            Even("NAISSANCE", pers, 0, c.naissance);
        if (c.bapteme)
            Even("BAPTEME", pers, 0, c.bapteme);
        TEvenement even(g->FicEvens.get(), 0);
        even.Enreg.Date.SetDate("--");
        EXPECT_EQ(g->FicEvens->FindEvenNaissOfPerson(&even, pers), c.trouve) << pers;
        EXPECT_STREQ(even.Enreg.Date.Date, c.date) << pers;
    }
}

}  // namespace
