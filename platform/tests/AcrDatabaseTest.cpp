#include "AcrTestSupport.h"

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

TEST_F(AcrDatabase, ChangedCollationVersionRebuildsIndexes)
{
    Add(QStringLiteral("Martin"), 30);
    db.ExecSQL(QStringLiteral("PRAGMA user_version=999"));
    db.Disconnect();
    db.Connect();
    EXPECT_EQ(db.Connection().QueryInt(QStringLiteral("PRAGMA user_version")), kACRFormatVersion * 1000 + 1);
    EXPECT_EQ(db.Connection().QueryInt(QStringLiteral("PRAGMA application_id")), kACRApplicationId);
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
