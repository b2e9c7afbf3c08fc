#include "corvane/index/ThreadRepair.h"

#include "corvane/index/tests/BaseEndommagee.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

struct Progression {
    UnicodeString texte;
    int principale = -7;
    int seconde = -7;
    bool fini = false;
};

Progression Lit(TThreadRepair& t)
{
    Progression p;
    EXPECT_TRUE(t.GetProgress(p.texte, p.principale, p.seconde, p.fini));
    return p;
}

// Starts the thread and polls it as the waiting window does, until it has finished.
bool RepareEnAttendant(TThreadRepair& t)
{
    t.Resume();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!t.GetTerminateRepair() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return t.GetValidRepair();
}

int LignesPersonnes(const QString& path)
{
    TACRDatabase db(path);
    db.ReadOnly = true;
    db.Connect();
    return static_cast<int>(db.Connection().QueryInt(QStringLiteral("SELECT count(*) FROM Personnes")));
}

TEST(ThreadRepair, DatabaseIsTheGivenPathWithTheExtensionAdb)
{
    const std::pair<QString, QString> cas[] = {
        {QStringLiteral("/d/Famille.prs"), QStringLiteral("/d/Famille.adb")},
        {QStringLiteral("/d/Famille.v2.sst"), QStringLiteral("/d/Famille.v2.adb")},
        {QStringLiteral("/d/Famille"), QStringLiteral("/d/Famille.adb")},
        {QStringLiteral("/d é/Fâmille.adb"), QStringLiteral("/d é/Fâmille.adb")},
        // Names beyond the 8-bit code page keep every character.
        {QStringLiteral("/d/Wałęsa.prs"), QStringLiteral("/d/Wałęsa.adb")},
    };
    for (const auto& [chemin, base] : cas)
        EXPECT_EQ(TThreadRepair::CheminBase(chemin).q(), base) << chemin.toStdString();
}

TEST(ThreadRepair, ProgressKeepsWhatAReportLeavesOut)
{
    TThreadRepair t(QStringLiteral("/nulle/part/G.prs"), 1);
    const Progression depart = Lit(t);
    EXPECT_EQ(depart.texte, u"");
    EXPECT_EQ(depart.principale, 0);
    EXPECT_EQ(depart.seconde, -1);
    EXPECT_FALSE(depart.fini);
    EXPECT_FALSE(t.GetTerminateRepair());
    EXPECT_FALSE(t.GetValidRepair());

    struct Cas {
        const char16_t* texte;
        int principale;
        int seconde;
        const char16_t* texteAttendu;
        int principaleAttendue;
        int secondeAttendue;
    };
    const Cas cas[] = {
        {u"", -1, -1, u"", 0, -1},
        {u"Contrôle de la table des sources...", 35, -1, u"Contrôle de la table des sources...", 35, -1},
        {u"", -1, 60, u"Contrôle de la table des sources...", 35, 60},
        {u"", 0, 0, u"Contrôle de la table des sources...", 35, 60},
        {u"Correction de la base de données...", 90, -1, u"Correction de la base de données...", 90, 60},
    };
    for (const Cas& c : cas) {
        t.SetProgress(UnicodeString(c.texte), c.principale, c.seconde);
        const Progression p = Lit(t);
        EXPECT_EQ(p.texte, UnicodeString(c.texteAttendu));
        EXPECT_EQ(p.principale, c.principaleAttendue);
        EXPECT_EQ(p.seconde, c.secondeAttendue);
    }
}

TEST(ThreadRepair, CancelIsAnnouncedOnceAndNeedsTheModule)
{
    TThreadRepair t(QStringLiteral("/nulle/part/G.prs"), 1);
    t.SetProgress(UnicodeString(u"Contrôle..."), 10, -1);
    EXPECT_TRUE(t.SetCancel(false));
    EXPECT_EQ(Lit(t).texte, u"Contrôle...");
    // No module yet: the request waits for one.
    EXPECT_FALSE(t.SetCancel(true));
    EXPECT_FALSE(t.SetCancel(true));
    EXPECT_EQ(Lit(t).texte, u"Contrôle... - Annulation en cours...");
}

TEST(ThreadRepair, HeldLockGivesTheNegativeAnswersAfterItsWait)
{
    TThreadRepair t(QStringLiteral("/nulle/part/G.prs"), 1);
    t.SetProgress(UnicodeString(u"avant"), 20, 30);
    ASSERT_TRUE(t.Lock());
    const auto debut = std::chrono::steady_clock::now();
    // Each call waits for the lock on a thread of its own, all at once.
    auto progression = std::async(std::launch::async, [&t] {
        Progression p;
        const bool lu = t.GetProgress(p.texte, p.principale, p.seconde, p.fini);
        return std::make_pair(lu, p);
    });
    auto termine = std::async(std::launch::async, [&t] { return t.GetTerminateRepair(); });
    auto valide = std::async(std::launch::async, [&t] { return t.GetValidRepair(); });
    auto annule = std::async(std::launch::async, [&t] { return t.SetCancel(true); });
    auto rapport = std::async(std::launch::async, [&t] { t.SetProgress(UnicodeString(u"perdu"), 50, 50); });
    const auto [lu, p] = progression.get();
    EXPECT_FALSE(lu);
    EXPECT_EQ(p.texte, u"");
    EXPECT_EQ(p.principale, -7);
    EXPECT_EQ(p.seconde, -7);
    EXPECT_FALSE(termine.get());
    EXPECT_FALSE(valide.get());
    EXPECT_FALSE(annule.get());
    rapport.get();
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(4900));
    t.Unlock();
    const Progression apres = Lit(t);
    EXPECT_EQ(apres.texte, u"avant");
    EXPECT_EQ(apres.principale, 20);
    EXPECT_EQ(apres.seconde, 30);
}

using Reparation = DossierReparation;

TEST_F(Reparation, SecondLevelSalvagesADamagedDatabase)
{
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    ASSERT_NE(Verification(Chemin("G.adb")), QStringList{QStringLiteral("ok")});

    TThreadRepair t(Chemin("G.prs"), 2);
    EXPECT_TRUE(RepareEnAttendant(t));
    const Progression p = Lit(t);
    EXPECT_TRUE(p.fini);
    EXPECT_EQ(p.principale, 99);
    EXPECT_EQ(Verification(Chemin("G.adb")), QStringList{QStringLiteral("ok")});
    EXPECT_EQ(LignesPersonnes(Chemin("G.adb")), 41);
    // The copy taken before the repair stays beside it.
    EXPECT_TRUE(QFile::exists(Chemin("G_backup.adb")));
}

TEST_F(Reparation, FailedRepairPutsTheCopyBack)
{
    // Rebuilding the indexes in place cannot read the zeroed page: the first level fails.
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    const QByteArray endommagee = Contenu(Chemin("G.adb"));

    TThreadRepair t(Chemin("G.prs"), 1);
    EXPECT_FALSE(RepareEnAttendant(t));
    EXPECT_TRUE(Lit(t).fini);
    // The copy took the database's place; the file the repair worked on is set aside.
    EXPECT_FALSE(QFile::exists(Chemin("G_backup.adb")));
    EXPECT_TRUE(QFile::exists(Chemin("G_backup (1).adb")));
    EXPECT_EQ(LignesPersonnes(Chemin("G.adb")), 41);
    EXPECT_NE(Verification(Chemin("G.adb")), QStringList{QStringLiteral("ok")});
    // The repair never wrote what it set aside: the copy is what is in place.
    EXPECT_EQ(Contenu(Chemin("G_backup (1).adb")), endommagee);
}

TEST_F(Reparation, CancelAskedBeforeTheModuleStopsTheRepairAtItsFirstReport)
{
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    TThreadRepair t(Chemin("G.prs"), 2);
    EXPECT_FALSE(t.SetCancel(true));
    // Run here, so that nothing but the module's own reports can pass the request.
    t.Execute();
    const Progression p = Lit(t);
    EXPECT_TRUE(p.fini);
    EXPECT_FALSE(t.GetValidRepair());
    EXPECT_EQ(p.principale, 10);
    EXPECT_EQ(p.texte, u"Contrôle de la table des évènements...");
    EXPECT_TRUE(QFile::exists(Chemin("G_backup (1).adb")));
    EXPECT_FALSE(QFile::exists(Chemin("G_backup.adb")));
    EXPECT_EQ(LignesPersonnes(Chemin("G.adb")), 41);
}

TEST_F(Reparation, DatabaseStillOpenElsewhereIsLeftInPlace)
{
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    TModuleBDD genealogie(nullptr, Chemin("G.adb"), "5.90");
    genealogie.OpenDataBase(false, false);
    const QByteArray avant = Contenu(Chemin("G.adb"));

    TThreadRepair t(Chemin("G.prs"), 2);
    EXPECT_FALSE(RepareEnAttendant(t));
    EXPECT_EQ(Contenu(Chemin("G.adb")), avant);
    EXPECT_FALSE(QFile::exists(Chemin("G_backup (1).adb")));
    EXPECT_EQ(genealogie.ACRDatabase.Connection().QueryInt(QStringLiteral("SELECT count(*) FROM Personnes")), 41);
}

TEST_F(Reparation, SoundDatabaseAndMissingDatabaseAreRepaired)
{
    {
        TModuleBDD m(nullptr, Chemin("Sain.adb"), "5.90");
        m.CreateDataBase();
        m.OpenDataBase(false, false);
        EcritPersonnes(m, 5);
    }
    for (int niveau : {1, 2}) {
        TThreadRepair t(Chemin("Sain.prs"), niveau);
        EXPECT_TRUE(RepareEnAttendant(t)) << niveau;
        EXPECT_EQ(LignesPersonnes(Chemin("Sain.adb")), 6);
    }
    // A path without database gets an empty one, then repaired.
    TThreadRepair t(Chemin("Nouveau.prs"), 1);
    EXPECT_TRUE(RepareEnAttendant(t));
    EXPECT_TRUE(TACRDatabase::IsDatabaseFile(Chemin("Nouveau.adb")));
    EXPECT_EQ(LignesPersonnes(Chemin("Nouveau.adb")), 0);
}

TEST_F(Reparation, DatabaseThatCannotBeOpenedFailsAfterShowingWhy)
{
    QFile etranger(Chemin("G.adb"));
    ASSERT_TRUE(etranger.open(QIODevice::WriteOnly));
    etranger.write("pas une base");
    etranger.close();

    TThreadRepair t(Chemin("G.prs"), 2);
    const auto debut = std::chrono::steady_clock::now();
    EXPECT_FALSE(RepareEnAttendant(t));
    EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(2000));
    EXPECT_EQ(Lit(t).texte, u"Erreur lors de l'ouverture de la base de données. Annulation en cours...");
    EXPECT_EQ(Contenu(Chemin("G.adb")), QByteArray("pas une base"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("G.adb")});
}

}  // namespace
