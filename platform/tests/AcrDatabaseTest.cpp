#include "AcrTestSupport.h"

#include "platform/Collation.h"
#include "platform/acr/AcrError.h"

#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class AcrDatabase : public ::testing::Test, public AcrFixture {};

int Count(TACRDatabase& db, const QString& table)
{
    return static_cast<int>(db.Connection().QueryInt(QStringLiteral("SELECT count(*) FROM ") + QuoteName(table)));
}

TEST_F(AcrDatabase, DefinitionsReadBackAsCreated)
{
    const TACRTableDef* def = db.TableDef(QStringLiteral("Gens"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Fields, PersonsDef().Fields);
    const TACRTableDef expected = PersonsDef();
    ASSERT_EQ(def->Indexes.size(), expected.Indexes.size());
    for (const auto& ix : expected.Indexes)
        EXPECT_TRUE(def->FindIndex(ix.Name) && *def->FindIndex(ix.Name) == ix) << ix.Name.toStdString();
    EXPECT_EQ(db.GetTablesNames(), QStringList{QStringLiteral("Gens")});
    EXPECT_FALSE(db.TableExists(QStringLiteral("Absente")));
}

TEST_F(AcrDatabase, RestructureAddsColumnsAndChangesSizesKeepingRows)
{
    Add(QStringLiteral("Dupont-Lajoie"), 12, QStringLiteral("Nantes"));
    Add(QStringLiteral("Martin"), 30);
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.Last();
    t.Delete();  // the next id must stay 3 after the table is rewritten

    TACRTableDef def = PersonsDef();
    def.Fields.push_back({QStringLiteral("Note"), TACRFieldType::Int32, 0});
    ASSERT_TRUE(db.RestructureTable(def));
    EXPECT_FALSE(t.Active());
    EXPECT_EQ(db.TableDef(QStringLiteral("Gens"))->Fields.size(), 5u);

    def.Fields[1].Size = 6;
    def.Indexes.pop_back();
    int reports = 0;
    db.OnProgress = [&](TACRProgressOperation op, int, bool&) { reports += op == TACRProgressOperation::Restructure; };
    ASSERT_TRUE(db.RestructureTable(def));
    EXPECT_GT(reports, 0);
    const TACRTableDef* now = db.TableDef(QStringLiteral("Gens"));
    EXPECT_EQ(now->Fields[1].Size, 6);
    EXPECT_EQ(now->FindIndex(QStringLiteral("ParVilleAge")), nullptr);
    ASSERT_NE(now->FindIndex(QStringLiteral("ParNomCI")), nullptr);
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("Dupont")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Ville")).AsWideString(), u"Nantes");
    EXPECT_TRUE(t.FieldByName(QStringLiteral("Note")).IsNull());
    Add(QStringLiteral("Nouveau"), 1);
    t.SetIndexName(QString());
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 3);

    // A cancelled restructuring leaves the table as it was.
    def.Fields[1].Size = 3;
    db.OnProgress = [](TACRProgressOperation, int, bool& abort) { abort = true; };
    EXPECT_FALSE(db.RestructureTable(def));
    EXPECT_EQ(db.TableDef(QStringLiteral("Gens"))->Fields[1].Size, 6);
    EXPECT_EQ(Count(db, QStringLiteral("Gens")), 2);
}

TEST_F(AcrDatabase, ForeignFilesAreNeverWritten)
{
    const QString path = dir.filePath(QStringLiteral("autre.adb"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ACCURACER DATABASE, not SQLite at all");
    }
    TACRDatabase other{UnicodeString(path)};
    EXPECT_FALSE(TACRDatabase::IsDatabaseFile(path));
    EXPECT_THROW(other.Connect(), EACRNotOurFile);
    EXPECT_THROW(other.CreateDatabase(), EACRNotOurFile);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ACCURACER DATABASE, not SQLite at all"));
    EXPECT_TRUE(TACRDatabase::IsDatabaseFile(Path()));
}

TEST_F(AcrDatabase, ExclusiveOpeningIsRefusedToAnotherProcess)
{
    const QString lock = Path() + QStringLiteral(".lck");
    // While we hold the file, another process cannot take it.
    EXPECT_EQ(QProcess::execute(QStringLiteral("flock"), {QStringLiteral("-n"), lock, QStringLiteral("true")}), 1);
    EXPECT_FALSE(TACRDatabase::IsLockedByOtherProcess(Path()));
    // A second connection of this process shares the lock.
    TACRDatabase second{UnicodeString(Path())};
    second.Connect();
    EXPECT_EQ(db.OtherConnectionsInProcess(), 1);
    second.Disconnect();
    db.Disconnect();

    QProcess holder;
    holder.start(QStringLiteral("flock"), {QStringLiteral("-o"), lock, QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    // A loaded machine can take seconds to start the holder.
    for (int i = 0; i < 500 && !TACRDatabase::IsLockedByOtherProcess(Path()); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(TACRDatabase::IsLockedByOtherProcess(Path()));
    EXPECT_THROW(db.Connect(), EACRError);
    holder.kill();
    holder.waitForFinished();
    db.Connect();
    EXPECT_TRUE(db.Connected());
}

TEST_F(AcrDatabase, BackupCopiesWhileOpen)
{
    Add(QStringLiteral("Martin"), 30);
    // A worker's connection writing meanwhile: the copy holds what was committed.
    TACRDatabase worker{UnicodeString(Path())};
    worker.Connect();
    worker.StartTransaction();
    worker.ExecSQL(QStringLiteral("INSERT INTO Gens(Nom) VALUES ('pas encore')"));
    const QString copy = dir.filePath(QStringLiteral("copie.adb"));
    db.BackupTo(copy);
    worker.Commit();
    db.StartTransaction();
    EXPECT_THROW(db.BackupTo(copy + QStringLiteral("x")), EACRError);
    db.Rollback();
    TACRDatabase other{UnicodeString(copy)};
    other.Connect();
    EXPECT_EQ(Count(other, QStringLiteral("Gens")), 1);
    db.BackupTo(copy + QStringLiteral("2"));
    TACRDatabase third{UnicodeString(copy + QStringLiteral("2"))};
    third.Connect();
    EXPECT_EQ(Count(third, QStringLiteral("Gens")), 2);
}

// The format mark and the collation mark live apart: rebuilding the indexes for another collation
// never re-marks a file of another format as current, and files that still carry both marks in
// user_version (format * 1000 + collation) keep their meaning.
TEST_F(AcrDatabase, CollationRebuildKeepsTheFormatMark)
{
    struct Case {
        const char* what;
        int userVersion;
        int collationRow;  // -1: the file has no collation mark of its own
        int expectedCollation;
    };
    const Case cases[] = {
        {"both marks in user_version, current", kACRFormatVersion * 1000 + kLocaleCompareVersion, -1, -1},
        {"both marks in user_version, older collation", kACRFormatVersion * 1000, -1, kLocaleCompareVersion},
        {"older format, other collation", 999, -1, kLocaleCompareVersion},
        {"newer format, current collation", (kACRFormatVersion + 1) * 1000 + kLocaleCompareVersion, -1, -1},
        {"own collation mark, stale", kACRFormatVersion * 1000 + kLocaleCompareVersion, 0, kLocaleCompareVersion},
        {"older format, own collation mark, stale", 0, kLocaleCompareVersion + 5, kLocaleCompareVersion},
    };
    Add(QStringLiteral("Martin"), 30);
    Add(QStringLiteral("Dupont"), 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.ExecSQL(QStringLiteral("DROP TABLE acr_collation; PRAGMA user_version=%1").arg(c.userVersion));
        if (c.collationRow >= 0)
            db.ExecSQL(QStringLiteral("CREATE TABLE acr_collation (version INTEGER NOT NULL);"
                                      " INSERT INTO acr_collation VALUES (%1)")
                           .arg(c.collationRow));
        db.Disconnect();
        db.Connect();
        TACRConnection& k = db.Connection();
        EXPECT_EQ(k.QueryInt(QStringLiteral("PRAGMA user_version")), c.userVersion);
        const bool hasRow =
            k.QueryInt(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name='acr_collation'")) != 0;
        EXPECT_EQ(hasRow ? k.QueryInt(QStringLiteral("SELECT version FROM acr_collation")) : -1,
                  c.expectedCollation);
        EXPECT_EQ(db.GetTablesNames(), QStringList{QStringLiteral("Gens")});
        TACRTable t(&db, QStringLiteral("Gens"));
        t.Open();
        t.SetIndexName(QStringLiteral("ParNom"));
        EXPECT_TRUE(t.FindKey({QStringLiteral("Martin")}));
        if (!hasRow)
            db.ExecSQL(QStringLiteral("CREATE TABLE acr_collation (version INTEGER NOT NULL)"));
    }
}

TEST_F(AcrDatabase, NewFilesCarryBothMarks)
{
    TACRConnection& k = db.Connection();
    EXPECT_EQ(k.QueryInt(QStringLiteral("PRAGMA user_version")) / 1000, kACRFormatVersion);
    EXPECT_EQ(k.QueryInt(QStringLiteral("SELECT version FROM acr_collation")), kLocaleCompareVersion);
    EXPECT_EQ(k.QueryInt(QStringLiteral("PRAGMA application_id")), kACRApplicationId);
    EXPECT_EQ(k.QueryInt(QStringLiteral("PRAGMA page_size")), 8192);
}

// A read-only medium or share lets nobody create the shared-memory file that WAL reading needs.
// Permissions cannot show it when the tests run as root; a companion path that leads nowhere
// refuses the creation to every user alike.
TEST_F(AcrDatabase, ReadOnlyOpeningReadsWhereTheWalCompanionsCannotBeMade)
{
    Add(QStringLiteral("Martin"), 30);
    Add(QStringLiteral("Dupont"), 40);
    {
        auto mode = db.Connection().Prepare(QStringLiteral("PRAGMA journal_mode"));
        ASSERT_TRUE(mode.Step());
        ASSERT_EQ(mode.Column(0).AsText(), u"wal");
    }
    db.Disconnect();
    const QString nowhere = dir.filePath(QStringLiteral("absent/companion"));
    ASSERT_FALSE(QFile::exists(Path() + QStringLiteral("-wal")));
    ASSERT_TRUE(QFile::link(nowhere, Path() + QStringLiteral("-shm")));

    TACRDatabase reader{UnicodeString(Path())};
    reader.ReadOnly = true;
    reader.Connect();
    EXPECT_EQ(Count(reader, QStringLiteral("Gens")), 2);
    TACRTable t(&reader, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    EXPECT_TRUE(t.FindKey({QStringLiteral("Dupont")}));
    reader.Disconnect();

    // A log that was never written back into the file holds rows that reading the file alone
    // would hide: the opening is refused with a message rather than showing an older state.
    {
        QFile wal(Path() + QStringLiteral("-wal"));
        ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
        wal.write(QByteArray(4096, '\x01'));
    }
    try {
        reader.Connect();
        ADD_FAILURE() << "opened while a log could not be read";
    } catch (const EACRError& e) {
        EXPECT_TRUE(e.Message().q().contains(QStringLiteral("journal"))) << e.Message().q().toStdString();
    }
    EXPECT_FALSE(reader.Connected());
}

// Overwrites the root page of an index on disk: the rows stay readable, the index does not.
void DamageIndex(TACRDatabase& db, const QString& index)
{
    const int64_t page = [&] {
        auto st = db.Connection().Prepare(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name=?"));
        st.Bind(1, index);
        return st.Step() ? st.ColumnInt64(0) : 0;
    }();
    const int64_t pageSize = db.Connection().QueryInt(QStringLiteral("PRAGMA page_size"));
    const QString path = db.DatabaseFileName.q();
    db.Disconnect();
    ASSERT_GT(page, 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek((page - 1) * pageSize + 8);
    f.write(QByteArray(static_cast<int>(pageSize) - 8, '\x5a'));
}

TEST_F(AcrDatabase, SalvageKeepsEveryReadableRow)
{
    db.StartTransaction();
    for (int i = 0; i < 3000; ++i)
        Add(QStringLiteral("Personne %1").arg(i), i % 90, QStringLiteral("Ville%1").arg(i % 7));
    db.Commit();
    DamageIndex(db, QStringLiteral("Gens/ParNom"));
    db.Connect();
    const QString healthy =
        QStringLiteral("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check='ok'");
    const bool healthyBefore = [&] {
        try {
            return db.Connection().QueryInt(healthy) == 1;
        } catch (const EACRError&) {
            return false;
        }
    }();
    EXPECT_FALSE(healthyBefore);

    UnicodeString log;
    ASSERT_TRUE(db.Repair(true, log)) << log.q().toStdString();
    EXPECT_EQ(Count(db, QStringLiteral("Gens")), 3000);
    EXPECT_EQ(db.Connection().QueryInt(healthy), 1);
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("Personne 2999")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 3000);
    EXPECT_FALSE(QFile::exists(Path() + QStringLiteral(".repair")));
}

TEST_F(AcrDatabase, ReplacingIsRefusedWhileOtherConnectionsAreOpen)
{
    TACRDatabase second{UnicodeString(Path())};
    second.Connect();
    UnicodeString log;
    EXPECT_FALSE(db.Repair(true, log));
    EXPECT_TRUE(log.Pos(u"ouverte ailleurs") > 0);
    EXPECT_TRUE(second.TableExists(QStringLiteral("Gens")));
}

TEST_F(AcrDatabase, LevelOneRepairChecksReindexesAndCompacts)
{
    Add(QStringLiteral("Martin"), 30);
    std::vector<TACRProgressOperation> seen;
    db.OnProgress = [&](TACRProgressOperation op, int, bool&) { seen.push_back(op); };
    UnicodeString log;
    EXPECT_TRUE(db.Repair(false, log));
    EXPECT_TRUE(log.Pos(u"ok") > 0);
    EXPECT_FALSE(seen.empty());
    EXPECT_TRUE(db.Compact());
    EXPECT_TRUE(db.RepairTable(QStringLiteral("Gens")));
    db.OnProgress = [](TACRProgressOperation, int, bool& abort) { abort = true; };
    EXPECT_FALSE(db.Repair(false, log));
}

}  // namespace
