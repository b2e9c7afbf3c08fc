// A genealogy folder created, written, closed and opened again with every store.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/personne/Person.h"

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

    // Cited persons are read back only when they are alive in the genealogy.
    static void EcritPersonnes(TGestFichier& g, std::initializer_list<int> numeros)
    {
        for (const int n : numeros) {
            TPerson::TEnregPublic personne;
            ASSERT_EQ(g.ModuleBDD->WritePerson(&personne, n), n);
        }
    }

    // One event with its note, a source, a picture and a cited person; one simple field.
    void Ecrit(TGestFichier& g)
    {
        EcritPersonnes(g, {1, 7});
        const int32_t temoin = g.FicQualites->Cherche(TEltDupWideChn(0, u"T\u00e9moin"), true);
        parente = g.FicParentes->Cherche(TEltDupWideChn(0, u"Oncle"), true);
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
        even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(7, 0), temoin, parente));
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
        EXPECT_EQ(even.Enreg.PersAssociee(0).Parente, parente);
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
    int32_t noEven = 0, noSource = 0, noImage = 0, noChps = 0, parente = 0;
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

TEST_F(GestFicGenealogieTest, PictureFoldersAndSettingsLiveInTheDatabase)
{
    auto g = Ouvre(chemin, true);
    ASSERT_FALSE(g->Erreur);
    EXPECT_EQ(g->GetStateDistCum(), 2);
    const UnicodeString images = g->Repertoire + u"Images/";
    EXPECT_EQ(g->GetDirImagesExt(), images);
    EXPECT_TRUE(QDir(images).exists());
    g->SetDirImagesExt(UnicodeString(tmp.path()) + u"/Ext/");
    struct Cas { int32_t mode; const char16_t* rep; const char16_t* images; };
    for (const Cas& c : {Cas{1, u"/Ext/", u"/Ext/"}, Cas{5, u"/Dupont.zkc/Images/", u"/Dupont.zkc/Images/"},
                         Cas{4, u"/Dupont.zkc/Images/", u"/Ext/"}}) {
        g->ModeImport = c.mode;
        EXPECT_EQ(g->GetDirImagesRep(), UnicodeString(tmp.path()) + c.rep) << c.mode;
        EXPECT_EQ(g->GetDirImages(), UnicodeString(tmp.path()) + c.images) << c.mode;
    }
    EXPECT_FALSE(g->IsInDirImagesPriv(UnicodeString(tmp.path()) + u"/Prive/a.jpg"));
    g->SetDirImagesPriv(UnicodeString(tmp.path()) + u"/Prive/", true);
    EXPECT_TRUE(g->IsInDirImagesPriv(UnicodeString(tmp.path()) + u"/prive/a.jpg"));

    TDateTime date = 1, heure = 1;
    g->GetDateFile(date, heure);
    EXPECT_EQ(date, 0);
    EXPECT_EQ(heure, 0);
    g.reset();
    auto relue = Ouvre(chemin, false);
    relue->ModeImport = 1;
    EXPECT_EQ(relue->GetDirImagesExt(), UnicodeString(tmp.path()) + u"/Ext/");
}

TEST_F(GestFicGenealogieTest, ImportedPicturesAreCopiedIntoTheImagesFolder)
{
    auto g = Ouvre(chemin, true);
    ASSERT_FALSE(g->Erreur);
    g->ModeImport = 5;
    auto fichier = [this](const QString& dossier, const QByteArray& contenu) {
        QDir().mkpath(tmp.path() + dossier);
        QFile f(tmp.path() + dossier + QStringLiteral("/a.jpg"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
        return UnicodeString(f.fileName());
    };
    int copiees = 0, presentes = 0, absentes = 0, echecs = 0;
    TIllustration premiere(g->FicIllustrations.get(), 0);
    premiere.NouvelleFiche(-3);
    premiere.Enreg.Chemin = fichier(QStringLiteral("/un"), "un");
    premiere.Enregistrement(copiees, presentes, absentes, echecs);
    TIllustration seconde(g->FicIllustrations.get(), 0);
    seconde.NouvelleFiche(-3);
    seconde.Enreg.Chemin = fichier(QStringLiteral("/deux"), "deux");
    seconde.Enregistrement(copiees, presentes, absentes, echecs);
    TIllustration absente(g->FicIllustrations.get(), 0);
    absente.NouvelleFiche(-3);
    absente.Enreg.Chemin = u"/nulle/part.jpg";
    absente.Enregistrement(copiees, presentes, absentes, echecs);
    EXPECT_EQ(copiees, 2);
    EXPECT_EQ(absentes, 1);
    EXPECT_EQ(echecs, 0);
    EXPECT_EQ(TIllustration(g->FicIllustrations.get(), premiere.No).Enreg.Chemin, UnicodeString(u"Images/a.jpg"));
    const UnicodeString second = TIllustration(g->FicIllustrations.get(), seconde.No).Enreg.Chemin;
    EXPECT_NE(second, UnicodeString(u"Images/a.jpg"));
    QFile f(g->Repertoire + second);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("deux"));

    // Once in place, a picture is counted as such and not copied again.
    premiere.Enregistrement(copiees, presentes, absentes, echecs);
    EXPECT_EQ(presentes, 1);
    EXPECT_EQ(copiees, 2);
}

TEST_F(GestFicGenealogieTest, RelativePicturePathsResolveAgainstTheGivenBaseFolder)
{
    auto g = Ouvre(chemin, true);
    ASSERT_FALSE(g->Erreur);
    g->ModeImport = 5;
    QDir().mkpath(tmp.path() + QStringLiteral("/Source/photos"));
    QFile f(tmp.path() + QStringLiteral("/Source/photos/b.jpg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("b");
    f.close();
    TIllustration image(g->FicIllustrations.get(), 0);
    image.NouvelleFiche(-3);
    image.Enreg.Chemin = u"photos/b.jpg";
    image.Enregistrement(-3, nullptr, u"photos/", UnicodeString(tmp.path()) + u"/Source");
    EXPECT_EQ(image.Enreg.Chemin, UnicodeString(u"Images/b.jpg"));
    EXPECT_TRUE(QFile::exists(g->Repertoire + u"Images/b.jpg"));
}

TEST_F(GestFicGenealogieTest, CitedPersonsSayTheirQualityAndKinship)
{
    auto g = Ouvre(chemin, true);
    ASSERT_FALSE(g->Erreur);
    EcritPersonnes(*g, {1, 7, 8});
    const int32_t temoin = g->FicQualites->Cherche(TEltDupWideChn(0, u"T\u00e9moin"), true);
    const int32_t oncle = g->FicParentes->Cherche(TEltDupWideChn(0, u"Oncle"), true);
    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.SetLibelleChamps("MARIAGE");
    even.Enreg.NoPersA = 1;
    even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(7, 0), temoin, oncle));
    even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(8, 0), temoin, 0));
    even.Enregistrement(-3, nullptr, -1, -1);
    g.reset();

    auto relue = Ouvre(chemin, false);
    TEvenement lu(relue->FicEvens.get(), even.Enreg.NoEven);
    EXPECT_EQ(lu.RetParenteQualitePourNoPers(7), UnicodeString(u" (T\u00e9moin - Oncle) "));
    EXPECT_EQ(lu.RetParenteQualitePourNoPers(8), UnicodeString(u" (T\u00e9moin) "));
    EXPECT_TRUE(lu.RetParenteQualitePourNoPers(9).IsEmpty());
    EXPECT_EQ(lu.CherchePersAssociee(7), 1);

    TEvenement autre(relue->FicEvens.get(), even.Enreg.NoEven);
    EXPECT_TRUE(lu.Enreg == autre.Enreg);
    autre.Enreg.PersAssociee(1).Parente = oncle;
    EXPECT_FALSE(lu.Enreg == autre.Enreg);
}

TEST_F(GestFicGenealogieTest, ALightObjectCreatesTheStoresASummaryNeeds)
{
    Ouvre(chemin, true).reset();
    const auto leger = [this] {
        return std::make_unique<TGestFichier>(chemin, false, true, false, false, 0, TGestFichier::mcAucune, true,
                                              true, nullptr);
    };
    auto g = leger();
    ASSERT_FALSE(g->Erreur);
    ASSERT_EQ(g->FicEvens, nullptr);
    g->InitInfoResumeEvent();
    EXPECT_NE(g->FicEvens, nullptr);
    EXPECT_NE(g->FicNotes, nullptr);
    EXPECT_NE(g->FicLieux, nullptr);
    EXPECT_EQ(g->FicIllustrations, nullptr);
    g->InitInfoResumeIllust();
    EXPECT_NE(g->FicIllustrations, nullptr);
    EXPECT_EQ(g->FicSources, nullptr);

    auto complet = leger();
    complet->InitInfoResume();
    for (const bool cree : {complet->FicQualites != nullptr, complet->FicParentes != nullptr,
                            complet->FicSources != nullptr, complet->FicChpsSimple != nullptr,
                            complet->FicExtEvens != nullptr, complet->FicNoticesPat != nullptr})
        EXPECT_TRUE(cree);
    EXPECT_EQ(complet->FicExtPersons, nullptr);  // the older person files only
}

TEST_F(GestFicGenealogieTest, TheFirstDatabaseEditionAndThePersonIdentifiersAreRecognised)
{
    auto g = Ouvre(chemin, true);
    ASSERT_FALSE(g->Erreur);
    EXPECT_FALSE(g->isVersion10());
    g->ModuleBDD->MAJInfoChps("Vers", "5.90");
    EXPECT_TRUE(g->isVersion10());
    QFile chs(g->FabriqueNomFichier(TGestFichier::tfChpsSimples));
    ASSERT_TRUE(chs.open(QIODevice::WriteOnly));
    chs.close();
    EXPECT_FALSE(g->isVersion10());

    EXPECT_FALSE(g->IsCDROM());

    g->IdGenea = "ABC123";
    EXPECT_TRUE(g->VerifIdPersOk("ABC123-0042"));
    EXPECT_FALSE(g->VerifIdPersOk("XYZ-0042"));
    EXPECT_FALSE(g->VerifIdPersOk(""));
}
