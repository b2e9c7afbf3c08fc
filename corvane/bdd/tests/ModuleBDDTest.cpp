#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "platform/Codepage.h"
#include "platform/acr/AcrError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ModuleBDD : public ::testing::Test {
protected:
    UnicodeString Path() const { return dir.filePath(QStringLiteral("Dupont.zkc/Dupont.adb")); }
    std::unique_ptr<TModuleBDD> Module(TGestFichier* owner = nullptr)
    {
        return std::make_unique<TModuleBDD>(owner, Path(), "5.90");
    }
    std::unique_ptr<TModuleBDD> Created()
    {
        auto m = Module();
        m->CreateDataBase();
        m->OpenDataBase(false, false);
        return m;
    }
    QTemporaryDir dir;
};

TEST_F(ModuleBDD, NamesAreUniqueWithinTheProcess)
{
    auto a = Module();
    auto b = Module();
    EXPECT_NE(a->DatabaseName, b->DatabaseName);
    EXPECT_NE(a->SessionName, b->SessionName);
    const QString da = QString::fromStdString(a->DatabaseName.str());
    const QString sa = QString::fromStdString(a->SessionName.str());
    ASSERT_TRUE(da.startsWith(QStringLiteral("AccuracerBDD_")));
    ASSERT_TRUE(sa.startsWith(QStringLiteral("ses")));
    EXPECT_EQ(a->GetVersion(), AnsiString("5.90"));
}

TEST_F(ModuleBDD, AFolderNamedOutsideTheAnsiCodePageHoldsItsDatabase)
{
    const QString path = dir.filePath(QStringLiteral("Łódź.zkc/Łódź.adb"));
    {
        TModuleBDD m(nullptr, path, "5.90");
        m.CreateDataBase();
        m.OpenDataBase(false, false);
        m.MAJInfoChps("REP_IMG_EXT", "x");
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    TModuleBDD again(nullptr, path, "5.90");
    again.OpenDataBase(false, false);
    EXPECT_EQ(again.GetInfoChps("REP_IMG_EXT"), AnsiString("x"));
}

TEST_F(ModuleBDD, CreatesTheDatabaseWithItsTablesAndFirstKeys)
{
    auto m = Created();
    for (TACRTable* t : {&m->ACRTAbleEven, &m->ACRTAbleIllust, &m->ACRTableSources, &m->ACRTablePersAssociee,
                         &m->ACRTableInformations, &m->ACRTableIndexNomPrenoms, &m->ACRTableParents, &m->ACRTablePers,
                         &m->ACRTablePersSup})
        EXPECT_TRUE(t->Active()) << t->TableName().toStdString();
    EXPECT_EQ(m->ACRTAbleEven.FieldCount(), 19);
    EXPECT_EQ(m->ACRTAbleEven.Fields(14).FieldName(), QStringLiteral("_DONNEE"));
    EXPECT_EQ(m->GetInfoChps("Version-G"), AnsiString("2021.3.7"));
    EXPECT_EQ(m->GetInfoChps("UPDATE_TITRE"), AnsiString("0"));
    EXPECT_FALSE(m->GetVersionBDD() == AnsiString("0"));
    m->MAJInfoChps("REP_IMG_EXT", ANSI("/données/images"));
    m->MAJInfoChps("REP_IMG_EXT", ANSI("/données/photos"));
    EXPECT_EQ(m->GetInfoChps("REP_IMG_EXT"), ANSI("/données/photos"));
    m->ACRTableInformations.SetFiltered(false);
    TACRQuery q(&m->ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT count(*) FROM TabInformations WHERE Champs='REP_IMG_EXT'"));
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 1);

    // A pending insert is dropped by the next read.
    m->InsertInTable(m->ACRTableInformations);
    m->ACRTableInformations.FieldByName(QStringLiteral("Champs")).SetAsWideString(QStringLiteral("X"));
    EXPECT_EQ(m->GetInfoChps("X"), AnsiString("0"));
    EXPECT_EQ(m->ACRTableInformations.State(), TACRState::Browse);

    // Reopened by another module, as a worker thread does.
    m->DestroyDataBaseBDD();
    auto worker = Module();
    worker->SetNameBDD("ThreadBirthday");
    worker->CreateDataBase();
    worker->OpenDataBase(false, false);
    EXPECT_EQ(worker->GetInfoChps("REP_IMG_EXT"), ANSI("/données/photos"));
}

TEST_F(ModuleBDD, OpenWithDatabaseOnlyLeavesTablesClosed)
{
    auto m = Created();
    m->OpenDataBase(false, true);
    EXPECT_TRUE(m->ACRDatabase.Connected());
    EXPECT_FALSE(m->ACRTAbleEven.Active());
}

TEST_F(ModuleBDD, AForeignFileIsNeitherConvertedNorReplaced)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Dupont.zkc")));
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Accuracer");
    f.close();
    auto m = Module();
    EXPECT_THROW(m->CreateDataBase(), EACRNotOurFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Accuracer"));
}

TEST_F(ModuleBDD, SqlTextsAndDataKeys)
{
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    const Case escapes[] = {
        {u"", u""},
        {u"l'église", u"l''église"},
        {u"\\'", u"\\\\''"},
        {u"a\r\nb", u"a\\r\\nb"},
        {u"x\ty\b", u"x\\ty\\b"},
        {u"e\u0301", u"é"},
        {u"50% \"_\"", u"50% \"_\""},
    };
    for (const auto& c : escapes)
        EXPECT_EQ(TModuleBDD::ConvertirChaineFormatSQL(UnicodeString(c.in)), UnicodeString(c.out));
    EXPECT_EQ(TModuleBDD::FormatChaine_Donnee(UnicodeString(u"   \t "), false), UnicodeString(u""));
    EXPECT_EQ(TModuleBDD::FormatChaine_Donnee(UnicodeString(u" abcdefghijklmnopqrstuvwxy "), false),
              UnicodeString(u"abcdefghijklmnopqrst"));
    EXPECT_EQ(TModuleBDD::FormatChaine_Donnee(UnicodeString(u"abcdefghijklmnopqrs'"), true),
              UnicodeString(u"abcdefghijklmnopqrs''"));
    EXPECT_EQ(TModuleBDD::FormatChaine_Donnee(UnicodeString(u"abcdefghijklmnopqrst'"), true),
              UnicodeString(u"abcdefghijklmnopqrst"));
}

TEST_F(ModuleBDD, BatchesCommitEveryThousandPosts)
{
    auto m = Created();
    TACRTable& t = m->ACRTableParents;
    auto post = [&](int n) {
        m->InsertInTable(t);
        t.FieldByName(QStringLiteral("NoPers")).SetAsInteger(n);
        return m->PostInTable(t);
    };
    for (int i = 1; i <= 1000; ++i)
        post(i);
    EXPECT_EQ(m->BatchPostCount, 0);
    EXPECT_FALSE(m->ACRDatabase.InTransaction());

    m->StartBatch();
    for (int i = 1001; i <= 1999; ++i)
        post(i);
    EXPECT_EQ(m->BatchPostCount, 1000);
    post(2000);
    EXPECT_EQ(m->BatchPostCount, 1);
    EXPECT_TRUE(m->ACRDatabase.InTransaction());
    // A refused post (the key is unique) returns the failure and leaves the counter alone.
    EXPECT_FALSE(post(5));
    EXPECT_EQ(m->BatchPostCount, 1);
    EXPECT_EQ(t.State(), TACRState::Browse);
    m->EndImport(false);
    EXPECT_FALSE(m->ACRDatabase.InTransaction());
    EXPECT_EQ(t.RecordCount(), 2000);
    m->ForceCommit();  // no batch: nothing
    EXPECT_FALSE(m->ACRDatabase.InTransaction());
}

TEST_F(ModuleBDD, BackupCopiesAreNumberedUpToFive)
{
    auto m = Created();
    const QString base = dir.filePath(QStringLiteral("Dupont.zkc/Dupont_backup"));
    EXPECT_EQ(m->CopieADB(), UnicodeString(base + QStringLiteral(".adb")));
    EXPECT_EQ(m->CopieADB(), UnicodeString(base + QStringLiteral(" (1).adb")));
    for (int n = 2; n <= 5; ++n)
        EXPECT_FALSE(m->CopieADB().IsEmpty());
    EXPECT_TRUE(m->CopieADB().IsEmpty());
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(" (6).adb")));
    EXPECT_TRUE(TACRDatabase::IsDatabaseFile(base + QStringLiteral(" (3).adb")));
}

TEST_F(ModuleBDD, RestoreRefusedWhileAnotherModuleHasTheFile)
{
    auto m = Created();
    m->MAJInfoChps("CLE", "avant");
    const UnicodeString backup = m->CopieADB();
    m->MAJInfoChps("CLE", "après");
    auto worker = Created();
    EXPECT_THROW(m->RestoreOldADB(backup), EACRError);
    worker.reset();
    m->RestoreOldADB(UnicodeString(u"/nulle/part.adb"));
    m->RestoreOldADB(backup);
    EXPECT_EQ(m->GetInfoChps("CLE"), AnsiString("avant"));
    EXPECT_FALSE(QFile::exists(backup.q()));
}

// A database in the shape of an older edition: Evenements without DateLastModif nor
// ParNoPersAEtLib, Donnee of 101, an index ParType; TabInformations with Donnees of 100;
// Illustrations without TAG; Sources without NUMERO.
void BuildOldShape(TACRDatabase& db)
{
    using F = TACRFieldType;
    TACRTableDef even{QStringLiteral("Evenements"),
                      {{QStringLiteral("ID"), F::AutoInc, 0},
                       {QStringLiteral("Type"), F::Int8, 0},
                       {QStringLiteral("LibelleChamps"), F::AnsiString, 21},
                       {QStringLiteral("Donnee"), F::WideString, 101},
                       {QStringLiteral("NoPersA"), F::Int32, 0}},
                      {{QStringLiteral("ParID"), {QStringLiteral("ID")}, true, true, false, false},
                       {QStringLiteral("ParType"), {QStringLiteral("Type")}, false, false, false, false}}};
    db.CreateTable(even);
    db.CreateTable({QStringLiteral("TabInformations"),
                    {{QStringLiteral("Champs"), F::WideString, 30}, {QStringLiteral("Donnees"), F::WideString, 100}},
                    {{QStringLiteral("ParChamps"), {QStringLiteral("Champs")}, false, false, false, false}}});
    db.CreateTable({QStringLiteral("Illustrations"),
                    {{QStringLiteral("ID_ILLUSTRATION"), F::AutoInc, 0},
                     {QStringLiteral("ID_EVEN"), F::Int32, 0},
                     {QStringLiteral("CHEMIN"), F::AnsiString, 260},
                     {QStringLiteral("RANG"), F::Int32, 0}},
                    {}});
    db.CreateTable({QStringLiteral("Sources"),
                    {{QStringLiteral("ID_SOURCE"), F::AutoInc, 0},
                     {QStringLiteral("ID_EVEN"), F::Int32, 0},
                     {QStringLiteral("TYPE"), F::WideString, 30},
                     {QStringLiteral("DESCRIPTIF"), F::WideString, 300},
                     {QStringLiteral("RANG"), F::Int32, 0}},
                    {}});
    db.ExecSQL(QStringLiteral("INSERT INTO Evenements(Type, LibelleChamps, Donnee, NoPersA) VALUES (0, 'NAISSANCE', "
                              "'né à l''aube', 7)"));
    db.ExecSQL(QStringLiteral("INSERT INTO Illustrations(ID_EVEN, CHEMIN, RANG) VALUES (1, 'a.jpg', 0)"));
}

// The genealogy of a database of the older shape, writable.
std::unique_ptr<TGestFichier> OldShapeGenealogy(const QTemporaryDir& dir, const UnicodeString& path)
{
    QDir().mkpath(dir.filePath(QStringLiteral("Dupont.zkc")));
    {
        TACRDatabase old{path};
        old.CreateDatabase();
        old.Connect();
        BuildOldShape(old);
    }
    auto owner = std::make_unique<TGestFichier>(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont"))), false,
                                                false, false, true, 0, TGestFichier::mcAucune, false, false, nullptr);
    owner->ReadOnly = false;
    return owner;
}

TEST_F(ModuleBDD, UpgradesADatabaseOfAnOlderShape)
{
    const auto owner = OldShapeGenealogy(dir, Path());
    auto m = Module(owner.get());
    m->CreateDataBase();
    m->OpenDataBase(true, false);

    const TACRTableDef* even = m->ACRDatabase.TableDef(QStringLiteral("Evenements"));
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(even->FindField(QStringLiteral("Donnee"))->Size, 301);
    EXPECT_NE(even->FindField(QStringLiteral("DateLastModif")), nullptr);
    EXPECT_NE(even->FindIndex(QStringLiteral("ParNoPersAEtLib")), nullptr);
    EXPECT_NE(even->FindIndex(QStringLiteral("Par_DateLastModif")), nullptr);
    EXPECT_EQ(even->FindIndex(QStringLiteral("ParType")), nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Dupont.zkc/Dupont_backup.adb"))));
    EXPECT_EQ(m->ACRDatabase.TableDef(QStringLiteral("TabInformations"))->FindField(QStringLiteral("Donnees"))->Size,
              256);
    EXPECT_NE(m->ACRDatabase.TableDef(QStringLiteral("Illustrations"))->FindField(QStringLiteral("TAG")), nullptr);
    EXPECT_NE(m->ACRDatabase.TableDef(QStringLiteral("Sources"))->FindField(QStringLiteral("URL_SRC")), nullptr);
    for (const char16_t* t : {u"IndexNomPrenoms", u"IDParents", u"Personnes", u"PersonnesSuppr"})
        EXPECT_TRUE(m->ACRDatabase.TableExists(QString::fromUtf16(t)));

    ASSERT_TRUE(m->ACRTAbleEven.Active());
    ASSERT_TRUE(m->ACRTAbleEven.FindKey({1}));
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("Donnee")).AsWideString(), u"né à l'aube");
    ASSERT_TRUE(m->ACRTAbleIllust.Active());
    EXPECT_TRUE(m->ACRTAbleIllust.FieldByName(QStringLiteral("TAG")).IsNull());

    // Up to date now: the next opening changes nothing and makes no copy.
    m->DestroyDataBaseBDD();
    QFile::remove(dir.filePath(QStringLiteral("Dupont.zkc/Dupont_backup.adb")));
    auto again = Module(owner.get());
    again->OpenDataBase(true, false);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Dupont.zkc/Dupont_backup.adb"))));
}

TEST_F(ModuleBDD, WorkerModulesNeverUpgrade)
{
    const auto owner = OldShapeGenealogy(dir, Path());
    auto m = Module(owner.get());
    m->SetNameBDD("ThreadSearchNet");
    m->OpenDataBase(true, false);
    EXPECT_EQ(m->ACRDatabase.TableDef(QStringLiteral("Evenements"))->FindField(QStringLiteral("Donnee"))->Size, 101);
    EXPECT_FALSE(m->ACRDatabase.TableExists(QStringLiteral("IDParents")));
}

TEST_F(ModuleBDD, CancelFlagOfRepairsIsGuardedByTheLock)
{
    auto m = Module();
    EXPECT_TRUE(m->SetCancelRepair(true));
    EXPECT_TRUE(m->IsCanceledRepair());
    UnicodeString log;
    m->CreateDataBase();
    m->OpenDataBase(false, false);
    EXPECT_FALSE(m->RepairDatabaseNiv1(log));
    EXPECT_TRUE(m->ACRTAbleEven.Active());
    EXPECT_FALSE(m->RepairTable(6));
}

}  // namespace
