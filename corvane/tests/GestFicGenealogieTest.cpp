// A genealogy folder created, written, closed and opened again with every store.
#include "corvane/Gest_fic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicGenealogieTest : public ::testing::Test {
protected:
    void SetUp() override { chemin = UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs"; }

    std::unique_ptr<TGestFichier> Ouvre(const UnicodeString& c, bool creation, bool lectureSeule = false)
    {
        return std::make_unique<TGestFichier>(c, creation, false, true, false, 0, TGestFichier::mcAucune,
                                              lectureSeule, true, nullptr);
    }

    // One event with its note, a source, a picture and a cited person; one simple field.
    void Ecrit(TGestFichier& g)
    {
        int32_t noNote = 0;
        TNote note(g.FicNotes.get(), 0);
        note.NouvelleFiche(noNote);
        ASSERT_FALSE(note.ModifNote(".", "N\xE9 au moulin"));

        TEvenement even(g.FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps("NAISSANCE");
        even.Enreg.NoPersA = 1;
        even.Enreg.Date.SetDate("12/03/1850");
        even.Enreg.Lieu = 4;
        even.Enreg.SetLieuDit(u"Le Moulin \u0141\u00e9");
        even.Enreg.SetDonnee(u"donn\u00e9e");
        even.Enreg.Note = noNote;
        even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(7, 0), 2, 3));
        even.Enregistrement(-3, nullptr, 1, 0);
        noEven = even.Enreg.NoEven;
        ASSERT_GT(noEven, 0);

        TSource source(g.FicSources.get(), 0);
        source.NouvelleFiche(-3);
        source.Enreg.NoEven = noEven;
        source.Enreg.Type = u"Acte";
        source.Enreg.Descriptif = u"BMS Saint-\u00c9loi";
        source.Enreg.Numero = u"12";
        source.Enreg.Url = u"https://exemple.org/acte";
        source.Enregistrement(-3, nullptr);
        ASSERT_GT(source.No, 0);
        noSource = source.No;

        TIllustration image(g.FicIllustrations.get(), 0);
        image.NouvelleFiche(-3);
        image.Enreg.NoEven = noEven;
        image.Enreg.Chemin = u"Images/acte.jpg";
        image.Enregistrement(-3, nullptr, UnicodeString());
        ASSERT_GT(image.No, 0);
        noImage = image.No;

        TChpsSimple metier(g.FicChpsSimple.get(), 0);
        metier.Enreg.SetLibelleChamps("PROFESSION");
        metier.Enreg.SetDonnee(u"Meunier");
        metier.Enreg.NoPersA = 1;
        metier.Enregistrement(0, nullptr, -1, -1);
        noChps = metier.No;
        ASSERT_GT(noChps, 0);
    }

    void VerifieRelu(TGestFichier& g)
    {
        TEvenement even(g.FicEvens.get(), noEven);
        EXPECT_EQ(even.Enreg.LibelleChamps, "NAISSANCE");
        EXPECT_STREQ(even.Enreg.Date.Date, "12/03/1850");
        EXPECT_EQ(even.Enreg.Lieu, 4);
        EXPECT_EQ(even.Enreg.LieuDit, UnicodeString(u"Le Moulin \u0141\u00e9"));
        EXPECT_EQ(even.Enreg.Donnee, UnicodeString(u"donn\u00e9e"));
        EXPECT_EQ(even.Enreg.PersAssociee(0).Lien.No, 7);
        EXPECT_EQ(even.Enreg.PersAssociee(0).Parente, 3);
        EXPECT_EQ(even.Enreg.Source(0), noSource);
        EXPECT_EQ(even.Enreg.Illustration(0), noImage);
        EXPECT_EQ(even.ChargeSources(181, true),
                  UnicodeString(u"Acte : BMS Saint-\u00c9loi, 12, https://exemple.org/acte"));

        TNote note(g.FicNotes.get(), even.Enreg.Note);
        EXPECT_EQ(note.LectureNote("."), AnsiString("N\xE9 au moulin"));

        TIllustration image(g.FicIllustrations.get(), noImage);
        EXPECT_EQ(image.Enreg.Chemin, UnicodeString(u"Images/acte.jpg"));
        EXPECT_EQ(image.Enreg.NoEven, noEven);

        TChpsSimple metier(g.FicChpsSimple.get(), noChps);
        EXPECT_EQ(metier.Enreg.Donnee, UnicodeString(u"Meunier"));
        EXPECT_EQ(metier.Enreg.LibelleChamps, "PROFESSION");
    }

    QTemporaryDir tmp;
    UnicodeString chemin;
    int32_t noEven = 0, noSource = 0, noImage = 0, noChps = 0;
};

}  // namespace

TEST_F(GestFicGenealogieTest, ANewGenealogyKeepsEveryStoreAcrossReopening)
{
    {
        auto g = Ouvre(chemin, true);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->ModuleBDD, nullptr);
        EXPECT_TRUE(QFile::exists(g->Repertoire + u"Dupont.adb"));
        EXPECT_TRUE(QDir(g->Repertoire + u"Notices").exists());
        EXPECT_TRUE(QFile::exists(g->FabriqueNomFichier(TGestFichier::tfXml)));
        Ecrit(*g);
        VerifieRelu(*g);
    }
    auto g = Ouvre(chemin, false);
    ASSERT_FALSE(g->Erreur);
    EXPECT_FALSE(g->ReadOnly);
    VerifieRelu(*g);

    // The same event read again equals itself, what it cites included.
    TEvenement a(g->FicEvens.get(), noEven);
    TEvenement b(g->FicEvens.get(), noEven);
    EXPECT_TRUE(a.Enreg == b.Enreg);
    b.Enreg.SupprSource(0);
    EXPECT_FALSE(a.Enreg == b.Enreg);
}

TEST_F(GestFicGenealogieTest, AnOlderEditionsFolderOpensReadOnly)
{
    {
        auto g = Ouvre(chemin, true);
        ASSERT_FALSE(g->Erreur);
        Ecrit(*g);
    }
    ASSERT_TRUE(QDir().rename(tmp.path() + QStringLiteral("/Dupont.zkc"), tmp.path() + QStringLiteral("/Dupont.zka")));
    auto g = Ouvre(UnicodeString(tmp.path()) + u"/Dupont.zka/Dupont.prs", false);
    ASSERT_FALSE(g->Erreur);
    EXPECT_EQ(g->VersionDonnees, 2026);
    EXPECT_TRUE(g->ReadOnly);
    VerifieRelu(*g);

    // Nothing is written.
    TChpsSimple metier(g->FicChpsSimple.get(), noChps);
    metier.Enreg.SetDonnee(u"Laboureur");
    metier.Enregistrement(-3, nullptr, -1, -1);
    EXPECT_EQ(TChpsSimple(g->FicChpsSimple.get(), noChps).Enreg.Donnee, UnicodeString(u"Meunier"));
}

TEST_F(GestFicGenealogieTest, AnEmptyRecordFileIsSetAside)
{
    {
        auto g = Ouvre(chemin, true);
        ASSERT_FALSE(g->Erreur);
    }
    const QString notes = tmp.path() + QStringLiteral("/Dupont.zkc/Dupont.not");
    ASSERT_TRUE(QFile::resize(notes, 0));
    auto g = Ouvre(chemin, false);
    EXPECT_FALSE(g->Erreur);
    EXPECT_TRUE(QFile::exists(notes + QStringLiteral(".brk")));
    EXPECT_FALSE(QFile::exists(notes));
}

TEST_F(GestFicGenealogieTest, TheIdentifierIsKeptOnceTheFolderLinksPersons)
{
    AnsiString id;
    {
        auto g = Ouvre(chemin, true);
        ASSERT_FALSE(g->Erreur);
    }
    {
        auto g = Ouvre(chemin, false);
        id = g->IdGenea;
        ASSERT_EQ(id.Length(), 20);
        for (int i = 1; i <= id.Length(); ++i)
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::islower(static_cast<unsigned char>(id[i])));
        QFile lien(g->FabriqueNomFichier(TGestFichier::tfLienIdPersCpt));
        ASSERT_TRUE(lien.open(QIODevice::WriteOnly));
    }
    auto g = Ouvre(chemin, false);
    EXPECT_EQ(g->IdGenea, id);
}

TEST_F(GestFicGenealogieTest, CreatingOverAnExistingFolderLeavesItAlone)
{
    {
        auto g = Ouvre(chemin, true);
        ASSERT_FALSE(g->Erreur);
    }
    auto g = Ouvre(chemin, true);
    EXPECT_TRUE(g->Erreur);
    EXPECT_TRUE(QFile::exists(tmp.path() + QStringLiteral("/Dupont.zkc/Dupont.adb")));
}

TEST_F(GestFicGenealogieTest, AMissingDatabaseIsReportedByItsCode)
{
    QDir().mkpath(tmp.path() + QStringLiteral("/Vide.zkc"));
    auto g = Ouvre(UnicodeString(tmp.path()) + u"/Vide.zkc/Vide.prs", false);
    EXPECT_TRUE(g->Erreur);
    EXPECT_EQ(g->CodeErreurBDD, 1);
    EXPECT_EQ(g->ModuleBDD, nullptr);
}
