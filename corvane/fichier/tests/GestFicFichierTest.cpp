#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TGestFichier> SansOuvrir(const UnicodeString& chemin, bool lectureSeule = false)
{
    return std::make_unique<TGestFichier>(chemin, false, false, true, true, 0, TGestFichier::mcAucune, lectureSeule,
                                          true, nullptr);
}

void EcritFichier(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

}  // namespace

TEST(GestFicFichierTest, GenealogyPathsFollowTheFolderExtensionRule)
{
    struct Cas { const char16_t* nom; const char16_t* attendu; };
    for (const Cas& c : {Cas{u"Dupont", u"/G/Dupont.zkc/Dupont.adb"}, Cas{u"Dupont.zka", u"/G/Dupont.zka/Dupont.adb"},
                         Cas{u"Du.pont.zk3", u"/G/Du.zk3/Du.adb"}})
        EXPECT_EQ(ConstruitAccesGenealogie(u"/G", c.nom, u".adb"), UnicodeString(c.attendu)) << QString::fromUtf16(c.nom).toStdString();
    EXPECT_EQ(ConstruitAccesGenealogie(u"/G/", u"Dupont", u".xx"), UnicodeString(u"/G/Dupont.zkc/Dupont.xx"));
}

TEST(GestFicFichierTest, FileNamesByKind)
{
    const UnicodeString dossier = u"/G/Dupont.zkc/";
    struct Cas { TGestFichier::TTypeFichier type; int32_t n; const char16_t* attendu; };
    for (const Cas& c : {Cas{TGestFichier::tfPersonnes, 0, u"/G/Dupont.zkc/Dupont.prs"},
                         Cas{TGestFichier::tfNotices, 0, u"/G/Dupont.zkc/Notices/Dupont.gnp"},
                         Cas{TGestFichier::tfIndexNotices, 0, u"/G/Dupont.zkc/Notices/Dupont.inp"},
                         Cas{TGestFichier::tfUndo, 0, u"/G/Dupont.zkc/undo.adb"},
                         Cas{TGestFichier::tfLienIdPersCpt, 0, u"/G/Dupont.zkc/lienidpers.cpt"},
                         Cas{TGestFichier::tfGeneTp, 0, u"/G/Dupont.zkc/gene.tp"},
                         Cas{TGestFichier::tfSansExtension, 0, u"/G/Dupont.zkc/Dupont."},
                         Cas{TGestFichier::tfListeValeurs, 12, u"/G/Dupont.zkc/Dupont.r12"},
                         Cas{TGestFichier::tfPreq, 0, u"/G/Dupont.zkc/Dupont.preq"},
                         Cas{TGestFichier::tfIndexPersonnes, 0, u"/G/Dupont.zkc/Dupont.prx2"},
                         Cas{TGestFichier::tfTags, 0, u"/G/Dupont.zkc/Dupont.tag"}})
        EXPECT_EQ(TGestFichier::ComposeNomFichierGenealogie(c.type, c.n, u"Dupont", dossier, false),
                  UnicodeString(c.attendu));
    EXPECT_EQ(TGestFichier::ComposeNomFichierGenealogie(TGestFichier::tfListeValeurs, 7, u"Dupont", dossier, true),
              UnicodeString(u"/G/Dupont.zkc/Dupont.d7"));
}

TEST(GestFicFichierTest, TooLongANameIsRefusedNotCut)
{
    const UnicodeString dossier = UnicodeString(u"/") + UnicodeString(240, u'a') + u"/";
    EXPECT_NO_THROW(TGestFichier::ComposeNomFichierGenealogie(TGestFichier::tfBase, 0, u"Dupo", dossier, false));
    try {
        TGestFichier::ComposeNomFichierGenealogie(TGestFichier::tfBase, 0, UnicodeString(20, u'x'), dossier, false);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Nom de fichier trop long !"));
    }
}

TEST(GestFicFichierTest, DataVersionAndReadOnlyFromTheFolderExtension)
{
    QTemporaryDir tmp;
    struct Cas { const char16_t* dossier; int version; bool lectureSeule; bool ext2009; };
    for (const Cas& c : {Cas{u"A.zkc", 2027, false, false}, Cas{u"A.zka", 2026, true, false},
                         Cas{u"A.ZK3", 2024, true, false}, Cas{u"A.zk2", 2020, true, false},
                         Cas{u"A.gen", 2009, true, true}}) {
        const UnicodeString rep = UnicodeString(tmp.path()) + u"/" + c.dossier;
        QDir().mkpath(rep);
        auto g = SansOuvrir(rep + u"/A.xx");
        EXPECT_EQ(g->GetVersionGF(), c.version) << QString::fromUtf16(c.dossier).toStdString();
        EXPECT_EQ(g->VersionDonnees, c.version) << QString::fromUtf16(c.dossier).toStdString();
        EXPECT_EQ(g->IsReadOnly(), c.lectureSeule) << QString::fromUtf16(c.dossier).toStdString();
        EXPECT_EQ(g->IsExt2009(), c.ext2009) << QString::fromUtf16(c.dossier).toStdString();
        EXPECT_EQ(g->NeedConvertion(), c.version != 2027) << QString::fromUtf16(c.dossier).toStdString();
    }
    auto g = SansOuvrir(UnicodeString(tmp.path()) + u"/A.zkc/A.xx", true);
    EXPECT_TRUE(g->IsReadOnly());
}

TEST(GestFicFichierTest, OldFormatNeedsANonEmptyPersonFileInAnOlderFolder)
{
    QTemporaryDir tmp;
    for (const char16_t* dossier : {u"A.zk2", u"A.zkc"}) {
        const UnicodeString rep = UnicodeString(tmp.path()) + u"/" + dossier;
        QDir().mkpath(rep);
        EcritFichier(rep + u"/A.prs", QByteArray(10, 'x'));
    }
    EXPECT_TRUE(SansOuvrir(UnicodeString(tmp.path()) + u"/A.zk2/A.xx")->IsOldVersion());
    EXPECT_FALSE(SansOuvrir(UnicodeString(tmp.path()) + u"/A.zkc/A.xx")->IsOldVersion());
    TGestFichier conversion(UnicodeString(tmp.path()) + u"/A.zkc/A.xx", false, false, true, true, 0,
                            TGestFichier::mcConversion, false, true, nullptr);
    EXPECT_TRUE(conversion.IsOldVersion());
}

TEST(GestFicFichierTest, AStrayDatabaseOfA2009FolderIsSetAside)
{
    QTemporaryDir tmp;
    const UnicodeString rep = UnicodeString(tmp.path()) + u"/A.gen";
    QDir().mkpath(rep);
    EcritFichier(rep + u"/A.adb", "db");
    SansOuvrir(rep + u"/A.xx");
    EXPECT_FALSE(QFile::exists(rep + u"/A.adb"));
    EXPECT_TRUE(QFile::exists(rep + u"/A.~adb"));
}

TEST(GestFicFichierTest, AnEmptyRecordFileIsSetAsideAsBrk)
{
    QTemporaryDir tmp;
    const UnicodeString rep = UnicodeString(tmp.path()) + u"/A.zkc";
    QDir().mkpath(rep);
    auto g = SansOuvrir(rep + u"/A.xx");
    const UnicodeString notes = g->FabriqueNomFichier(TGestFichier::tfNotes);
    EcritFichier(notes, QByteArray());
    EcritFichier(notes + u".brk", "ancien");
    EXPECT_EQ(g->OuvertureFichier(notes, false), nullptr);
    EXPECT_FALSE(QFile::exists(notes));
    QFile brk(notes + u".brk");
    ASSERT_TRUE(brk.open(QIODevice::ReadOnly));
    EXPECT_EQ(brk.size(), 0);

    // Created on request: kept, even empty.
    EXPECT_NE(g->OuvertureFichier(notes, true), nullptr);
    EXPECT_TRUE(QFile::exists(notes));
    EXPECT_EQ(g->OuvertureFichier(g->FabriqueNomFichier(TGestFichier::tfSources), false), nullptr);
}

TEST(GestFicFichierTest, AFolderWithAUnicodeNameOpensItsRecordFiles)
{
    QTemporaryDir tmp;
    const UnicodeString rep = UnicodeString(tmp.path()) + u"/Łódź 北京.zkc";
    QDir().mkpath(rep);
    auto g = SansOuvrir(rep + u"/Łódź 北京.xx");
    EXPECT_EQ(g->NomFichier, UnicodeString(QStringLiteral("Łódź 北京")));
    EXPECT_NE(g->OuvertureFichier(g->FabriqueNomFichier(TGestFichier::tfNotes), true), nullptr);
    EXPECT_TRUE(QFile::exists(rep + u"/Łódź 北京.not"));
}

TEST(GestFicFichierTest, SmallQueries)
{
    for (auto [r, a] : {std::pair{-1, 255}, {5, 5}, {-128, 128}, {0, 0}})
        EXPECT_EQ(AjusteRang(r), a);

    QTemporaryDir tmp;
    QDir().mkpath(UnicodeString(tmp.path()) + u"/A.zkc");
    auto g = SansOuvrir(UnicodeString(tmp.path()) + u"/A.zkc/A.xx");
    g->SignaleErreurBDD(u"Evenements", u"premier");
    g->SignaleErreurBDD(u"Sources", u"second");
    EXPECT_EQ(g->TableErreurBDD, UnicodeString(u"Evenements"));
    EXPECT_EQ(g->MessageErreurBDD, UnicodeString(u"premier"));
    g->SetError(true);
    g->SetError(false);
    EXPECT_FALSE(g->Erreur);
    EXPECT_EQ(g->FindInMapGestDupAll(0), nullptr);
    auto autre = SansOuvrir(UnicodeString(tmp.path()) + u"/A.ZKC/A.xx");
    EXPECT_TRUE(g->IsSameGenea(*autre));
    for (int mode : {1, 3, 4, 5}) {
        g->ModeImport = mode;
        EXPECT_EQ(g->IsModeImport(), mode != 3);
        EXPECT_EQ(g->IsModeImportR(), mode >= 4);
        EXPECT_EQ(g->IsModeImportInterne(), mode == 1 || mode == 5);
    }
}

TEST(GestFicFichierTest, CreatingOverAnExistingFolderLeavesItUntouched)
{
    QTemporaryDir tmp;
    const UnicodeString rep = UnicodeString(tmp.path()) + u"/A.zkc";
    QDir().mkpath(rep);
    EcritFichier(rep + u"/garde", "x");
    TGestFichier g(rep + u"/A.xx", true, false, true, false, 0, TGestFichier::mcAucune, false, true,
                   nullptr);
    EXPECT_TRUE(g.Erreur);
    EXPECT_FALSE(g.EnCreation);
    EXPECT_EQ(QDir(rep).entryList(QDir::Files), QStringList{QStringLiteral("garde")});
}
