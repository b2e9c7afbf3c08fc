// Renaming, duplicating and deleting a genealogy folder as a whole; its pictures re-pointed to a
// folder, and the picture files of its external folder sent to the trash.
#include "corvane/fichier/Gest_fic.h"

#include "platform/MessageBox.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicDossiersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        racine = UnicodeString(tmp.path()) + u"/";
        auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs", true);
        ASSERT_FALSE(g->Erreur);
        TChpsSimple metier(g->FicChpsSimple.get(), 0);
        metier.Enreg.SetLibelleChamps("PROFESSION");
        metier.Enreg.SetDonnee(u"Meunier");
        metier.Enreg.NoPersA = 1;
        metier.Enregistrement(0, nullptr, -1, -1);
        noChps = metier.No;
        ASSERT_GT(noChps, 0);
        // Files the genealogy keeps beside its database, by kind.
        Touche(g->FabriqueNomFichier(TGestFichier::tfTags));
        Touche(g->FabriqueNomFichier(TGestFichier::tfAnniversaires));
        Touche(g->FabriqueNomFichier(TGestFichier::tfIndexPersonnes));
        QDir().mkpath(racine + u"Dupont.zkc/Images");
        Touche(racine + u"Dupont.zkc/Images/acte.jpg");
    }

    static std::unique_ptr<TGestFichier> Ouvre(const UnicodeString& c, bool creation = false)
    {
        return std::make_unique<TGestFichier>(c, creation, false, true, false, 0, TGestFichier::mcAucune, false,
                                              true, nullptr);
    }

    static void Touche(const UnicodeString& chemin)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    static bool Existe(const UnicodeString& chemin) { return QFileInfo::exists(chemin); }

    // A picture of an event of person 1, written as it is (pictures left in place).
    static int32_t Image(TGestFichier& g, const UnicodeString& chemin)
    {
        const int32_t mode = g.ModeImport;
        g.ModeImport = 3;
        TEvenement even(g.FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps("NAISSANCE");
        even.Enreg.NoPersA = 1;
        even.Enregistrement(-3, nullptr, -1, -1);
        TIllustration image(g.FicIllustrations.get(), 0);
        image.NouvelleFiche(-3);
        image.Enreg.NoEven = even.Enreg.NoEven;
        image.Enreg.Chemin = chemin;
        image.Enregistrement(-3, nullptr, UnicodeString());
        g.ModeImport = mode;
        return image.No;
    }

    static UnicodeString Chemin(TGestFichier& g, int32_t no)
    {
        return TIllustration(g.FicIllustrations.get(), no).Enreg.Chemin;
    }

    void VerifieMetier(const UnicodeString& chemin)
    {
        auto g = Ouvre(chemin);
        ASSERT_FALSE(g->Erreur);
        TChpsSimple relu(g->FicChpsSimple.get(), noChps);
        EXPECT_EQ(relu.Enreg.Donnee, UnicodeString(u"Meunier"));
    }

    QTemporaryDir tmp;
    UnicodeString racine;
    int32_t noChps = 0;
};

TEST_F(GestFicDossiersTest, RenamingMovesTheFolderAndTheNamedFiles)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    ASSERT_EQ(g->RenommeGenealogie(u"Martin"), 0);
    EXPECT_EQ(g->NomFichier, UnicodeString(u"Martin"));
    EXPECT_EQ(g->Repertoire, racine + u"Martin.zkc/");
    g.reset();

    const UnicodeString dossier = racine + u"Martin.zkc/";
    EXPECT_FALSE(Existe(racine + u"Dupont.zkc"));
    EXPECT_TRUE(Existe(dossier + u"Martin.adb"));
    EXPECT_TRUE(Existe(dossier + u"Martin.tag"));
    EXPECT_TRUE(Existe(dossier + u"Martin.xin"));
    // Kinds outside the renamed set keep the old name.
    const UnicodeString anniversaires =
        TGestFichier::ComposeNomFichierGenealogie(TGestFichier::tfAnniversaires, 0, u"Dupont", dossier, false);
    EXPECT_TRUE(Existe(anniversaires));
    VerifieMetier(dossier + u"Martin.prs");
}

TEST_F(GestFicDossiersTest, RenamingOntoAnExistingFolderChangesNothingAndReopens)
{
    for (const UnicodeString& occupe : {UnicodeString(u"Martin.zkc"), UnicodeString(u"Vide.zkc")}) {
        SCOPED_TRACE(occupe.q().toStdString());
        QDir().mkpath(racine + occupe);
        if (occupe == u"Martin.zkc")
            Touche(racine + u"Martin.zkc/autre.txt");
        auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
        const UnicodeString nom = occupe.SubString(1, occupe.Length() - 4);
        EXPECT_NE(g->RenommeGenealogie(nom), 0);
        EXPECT_EQ(g->NomFichier, UnicodeString(u"Dupont"));
        // The genealogy is open again under its old name.
        ASSERT_NE(g->FicChpsSimple, nullptr);
        TChpsSimple relu(g->FicChpsSimple.get(), noChps);
        EXPECT_EQ(relu.Enreg.Donnee, UnicodeString(u"Meunier"));
        g.reset();
        EXPECT_TRUE(Existe(racine + u"Dupont.zkc/Dupont.adb"));
        EXPECT_FALSE(Existe(racine + occupe + u"/" + nom + u".adb"));
    }
}

TEST_F(GestFicDossiersTest, ANameThatIsNotAFileNameIsRefused)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    // Too long for the paths of its files: refused before the folder moves.
    const UnicodeString long_ = UnicodeString(QString(240, u'n'));
    for (const UnicodeString& nom : {UnicodeString(u"../Ailleurs"), UnicodeString(u"a/b"), UnicodeString(), long_}) {
        EXPECT_NE(g->RenommeGenealogie(nom), 0);
        EXPECT_FALSE(g->DupliqueGenealogie(nom, UnicodeString()));
    }
    EXPECT_EQ(g->NomFichier, UnicodeString(u"Dupont"));
    EXPECT_NE(g->FicChpsSimple, nullptr);
    EXPECT_EQ(QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Dupont.zkc")});
    EXPECT_TRUE(Existe(racine + u"Dupont.zkc/Dupont.adb"));
    EXPECT_FALSE(Existe(racine + u"Ailleurs.zkc"));
}

TEST_F(GestFicDossiersTest, DuplicatingBesideTheSourceCopiesDataAndPicturesButNotTheSideFile)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    TProgressState progression;
    ASSERT_TRUE(g->DupliqueGenealogie(u"Copie", UnicodeString(), &progression));
    EXPECT_EQ(progression.Max(), 1);
    g.reset();

    const UnicodeString copie = racine + u"Copie.zkc/";
    EXPECT_TRUE(Existe(copie + u"Notices"));
    EXPECT_TRUE(Existe(copie + u"Copie.adb"));
    EXPECT_TRUE(Existe(copie + u"Copie.tag"));
    EXPECT_TRUE(Existe(copie + u"Images/acte.jpg"));
    EXPECT_FALSE(Existe(copie + u"Copie.xin"));
    // The source is left as it was.
    EXPECT_TRUE(Existe(racine + u"Dupont.zkc/Dupont.xin"));
    VerifieMetier(copie + u"Copie.prs");
}

TEST_F(GestFicDossiersTest, DuplicatingInPicturesLeftInPlaceModeCopiesNoPicture)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    g->ModeImport = 3;
    const UnicodeString cible = racine + u"Ailleurs/";
    ASSERT_TRUE(g->DupliqueGenealogie(u"Copie", cible));
    EXPECT_TRUE(Existe(cible + u"Copie.adb"));
    EXPECT_FALSE(Existe(cible + u"Images"));
}

TEST_F(GestFicDossiersTest, DuplicatingNeverCopiesOverAnotherGenealogy)
{
    {
        auto autre = Ouvre(racine + u"Martin.zkc/Martin.prs", true);
        ASSERT_FALSE(autre->Erreur);
    }
    const qint64 taille = QFileInfo(racine + u"Martin.zkc/Martin.adb").size();
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    EXPECT_FALSE(g->DupliqueGenealogie(u"Martin", UnicodeString()));
    EXPECT_EQ(QFileInfo(racine + u"Martin.zkc/Martin.adb").size(), taille);
    // Refused before anything happened: the genealogy is still open.
    EXPECT_NE(g->FicChpsSimple, nullptr);
}

TEST_F(GestFicDossiersTest, DeletingRemovesTheFolder)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    g->SuppressionGenealogie();
    EXPECT_EQ(g->ModuleBDD, nullptr);
    EXPECT_FALSE(Existe(racine + u"Dupont.zkc"));
}

TEST_F(GestFicDossiersTest, PicturesArePointedIntoTheNewFolderWithoutMovingFiles)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    g->ModeImport = 3;
    const UnicodeString dossier = racine + u"Nouvelles/Photos/";
    const int32_t relatif = Image(*g, u"Images/acte.jpg");
    const int32_t ailleurs = Image(*g, u"C:\\Photos\\portrait.jpg");
    const int32_t deja = Image(*g, dossier + u"carte.jpg");
    const int32_t sansChemin = Image(*g, UnicodeString());

    g->ChangeCheminsIllustrations(racine + u"Nouvelles/Photos");
    EXPECT_TRUE(Existe(dossier));
    EXPECT_EQ(Chemin(*g, relatif), dossier + u"acte.jpg");
    EXPECT_EQ(Chemin(*g, ailleurs), dossier + u"portrait.jpg");
    EXPECT_EQ(Chemin(*g, deja), dossier + u"carte.jpg");
    EXPECT_EQ(Chemin(*g, sansChemin), UnicodeString());
    EXPECT_TRUE(Existe(racine + u"Dupont.zkc/Images/acte.jpg"));
    EXPECT_FALSE(Existe(dossier + u"acte.jpg"));
}

TEST_F(GestFicDossiersTest, DeletingSendsThePicturesOfTheExternalFolderToTheTrash)
{
    auto g = Ouvre(racine + u"Dupont.zkc/Dupont.prs");
    const UnicodeString externe = racine + u"Externe/Photos/";
    QDir().mkpath(externe + u"sous");
    QDir().mkpath(racine + u"Ailleurs");
    for (const UnicodeString& f : {externe + u"a.jpg", externe + u"sous/b.jpg", externe + u"garde.txt",
                                   externe + u"Dupont_historique.txt", racine + u"Ailleurs/c.jpg"})
        Touche(f);
    g->SetDirImagesExt(externe);
    Image(*g, externe + u"a.jpg");
    Image(*g, externe + u"sous/b.jpg");
    Image(*g, racine + u"Ailleurs/c.jpg");

    // Pictures copied into the genealogy: the external folder is not the genealogy's to empty.
    g->RemoveIllustrationsExternFiles();
    EXPECT_TRUE(Existe(externe + u"a.jpg"));

    g->ModeImport = 4;
    g->SuppressionGenealogie();
    EXPECT_FALSE(Existe(racine + u"Dupont.zkc"));
    EXPECT_FALSE(Existe(externe + u"a.jpg"));
    EXPECT_FALSE(Existe(externe + u"sous"));
    EXPECT_FALSE(Existe(externe + u"Dupont_historique.txt"));
    EXPECT_TRUE(Existe(externe + u"garde.txt"));
    EXPECT_TRUE(Existe(racine + u"Ailleurs/c.jpg"));
}

TEST_F(GestFicDossiersTest, CreatingOverAnExistingGenealogyAsksForAnotherNameWithItsPersonCount)
{
    const UnicodeString dossier = racine + u"Dupont.zkc";
    const qint64 taille = QFileInfo(dossier + u"/Dupont.adb").size();
    TMessageBoxResponder reponses({mrNo});
    auto g = Ouvre(dossier + u"/Dupont.prs", true);
    EXPECT_TRUE(g->Erreur);
    EXPECT_FALSE(g->EnCreation);
    EXPECT_EQ(g->ReponseDossierExistant, mrNo);
    EXPECT_EQ(g->ModuleBDD, nullptr);
    ASSERT_EQ(reponses.Requests().size(), 1u);
    const TMessageBoxRequest demande = reponses.Requests()[0];
    EXPECT_EQ(demande.Caption, UnicodeString(u"Cr\u00e9ation d'un dossier g\u00e9n\u00e9alogique"));
    EXPECT_EQ(demande.Buttons, mbYes | mbNo | mbCancel);
    const QString debut = QStringLiteral(u"La g\u00e9n\u00e9alogie \"") + dossier.q() +
                          QStringLiteral(u"\" existe d\u00e9j\u00e0 !\nElle contient 1 personnes.");
    EXPECT_TRUE(demande.Message.q().startsWith(debut));
    EXPECT_TRUE(demande.Message.q().endsWith(u"\n\nVoulez-vous choisir un autre nom pour le nouveau dossier ?"));
    EXPECT_EQ(QFileInfo(dossier + u"/Dupont.adb").size(), taille);
}

}  // namespace
