#include "AcrTestSupport.h"

#include "platform/acr/AcrBulkInsert.h"
#include "platform/acr/AcrError.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

enum { cID, cNom, cAge, cVille };

class AcrBulkInsert : public ::testing::Test, public AcrFixture {
public:
    TACRBulkInsert& Bulk()
    {
        return db.Connection().BulkInsert(*db.TableDef(QStringLiteral("Gens")));
    }

    // Rows named n0, n1… aged 0, 1…; the town only on every third, the id only when given.
    void PostRows(int count, int firstId = 0)
    {
        TACRBulkInsert& b = Bulk();
        for (int i = 0; i < count; ++i) {
            b.Insert();
            if (firstId != 0)
                b.Fields(cID).SetAsInteger(firstId + i);
            b.Fields(cNom).SetAsWideString(QStringLiteral("n%1").arg(i));
            b.Fields(cAge).SetAsInteger(i);
            if (i % 3 == 0)
                b.Fields(cVille).SetAsWideString(QStringLiteral("Rennes"));
            b.Post();
        }
    }

    int64_t Count() { return db.Connection().QueryInt(QStringLiteral("SELECT count(*) FROM Gens")); }

    // Every column of every row, typed as the engine stores it, in id order.
    QStringList Rows()
    {
        QStringList rows;
        auto st = db.Connection().Prepare(QStringLiteral(
            "SELECT ID, typeof(Nom), Nom, typeof(Age), Age, typeof(Ville), Ville FROM Gens ORDER BY ID"));
        while (st.Step()) {
            QStringList row;
            for (int i = 0; i < st.ColumnCount(); ++i)
                row << st.Column(i).AsText();
            rows << row.join(u'|');
        }
        return rows;
    }
};

TEST_F(AcrBulkInsert, EveryReadOfTheConnectionSeesTheRowsHeld)
{
    // 150 rows: two full groups and a rest written by smaller statements.
    const std::pair<const char*, std::function<int64_t(AcrBulkInsert&)>> readers[] = {
        {"count query", [](AcrBulkInsert& f) { return f.Count(); }},
        {"cursor record count",
         [](AcrBulkInsert& f) {
             TACRTable t(&f.db, QStringLiteral("Gens"));
             t.Open();
             return int64_t{t.RecordCount()};
         }},
        {"cursor walk",
         [](AcrBulkInsert& f) {
             TACRTable t(&f.db, QStringLiteral("Gens"));
             t.Open();
             t.SetIndexName(QStringLiteral("ParNom"));
             int64_t n = 0;
             for (t.First(); !t.Eof(); t.Next())
                 ++n;
             return n;
         }},
        {"cursor key",
         [](AcrBulkInsert& f) {
             TACRTable t(&f.db, QStringLiteral("Gens"));
             t.Open();
             t.SetIndexName(QStringLiteral("ParNom"));
             return t.FindKey({QStringLiteral("n149")}) ? t.Fields(cAge).AsInt64() + 1 : int64_t{-1};
         }},
        {"query",
         [](AcrBulkInsert& f) {
             TACRQuery q(&f.db);
             q.SetSQL(QStringLiteral("SELECT max(Age) FROM Gens WHERE Ville = :v"));
             q.SetParam(QStringLiteral("v"), QStringLiteral("Rennes"));
             q.Open();
             return q.Fields(0).AsInt64() + 3;
         }},
        {"last row id", [](AcrBulkInsert& f) { return f.db.Connection().LastInsertRowid(); }},
        {"commit",
         [](AcrBulkInsert& f) {
             f.db.Commit();
             f.db.Disconnect();
             f.db.Connect();
             return f.Count();
         }},
    };
    for (const auto& [name, read] : readers) {
        db.Connection().Exec(QStringLiteral("DELETE FROM Gens; DELETE FROM sqlite_sequence"));
        db.StartTransaction();
        PostRows(150);
        EXPECT_EQ(read(*this), 150) << name;
        EXPECT_EQ(Bulk().Waiting(), 0) << name;
        EXPECT_EQ(Count(), 150) << name;
        db.Rollback();
    }
}

TEST_F(AcrBulkInsert, RowsAreWrittenAsTheCursorWritesThem)
{
    db.Connection().Exec(QStringLiteral("DELETE FROM Gens"));
    const QString longName(40, u'é');
    const auto fill = [&](TACRDataSet& row, int i) {
        row.Fields(cNom).SetAsWideString(i == 0 ? longName : QStringLiteral("n%1").arg(i));
        if (i % 2)
            row.Fields(cAge).SetValue(QStringLiteral(" %1").arg(i));
        if (i % 3)
            row.Fields(cVille).SetAsInteger(i);
    };
    {
        TACRTable t(&db, QStringLiteral("Gens"));
        t.Open();
        for (int i = 0; i < 6; ++i) {
            t.Insert();
            t.Fields(cID).SetAsInteger(100 + i);
            fill(t, i);
            t.Post();
        }
    }
    const QStringList byCursor = Rows();
    db.Connection().Exec(QStringLiteral("DELETE FROM Gens"));
    TACRBulkInsert& b = Bulk();
    for (int i = 0; i < 6; ++i) {
        b.Insert();
        b.Fields(cID).SetAsInteger(100 + i);
        fill(b, i);
        b.Post();
    }
    EXPECT_EQ(Rows(), byCursor);
    EXPECT_EQ(byCursor[0], QStringLiteral("100|text|") + longName + QStringLiteral("|null||text|"));
}

TEST_F(AcrBulkInsert, RowsKeepTheirOrderAmongTheCursorsInserts)
{
    db.Connection().Exec(QStringLiteral("DELETE FROM Gens; DELETE FROM sqlite_sequence"));
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    TACRBulkInsert& b = Bulk();
    b.Insert();
    b.Fields(cNom).SetAsWideString(QStringLiteral("groupée"));
    // A row being filled while the others are written stays as it was filled.
    b.Post();
    b.Insert();
    b.Fields(cNom).SetAsWideString(QStringLiteral("en cours"));
    t.Insert();
    t.Fields(cNom).SetAsWideString(QStringLiteral("curseur"));
    t.Post();
    b.Fields(cAge).SetAsInteger(7);
    b.Post();
    EXPECT_EQ(Rows(), (QStringList{QStringLiteral("1|text|groupée|null||text|"),
                                   QStringLiteral("2|text|curseur|null||text|"),
                                   QStringLiteral("3|text|en cours|integer|7|text|")}));
}

TEST_F(AcrBulkInsert, AFailedWriteRaisesAndNothingCommitsUntilTheRollback)
{
    db.Connection().Exec(QStringLiteral("DELETE FROM Gens"));
    // Raised by the post that fills the group, and by the commit for a smaller rest.
    for (const int rows : {70, 10}) {
        db.StartTransaction();
        try {
            PostRows(5, 1);
            TACRBulkInsert& b = Bulk();
            b.Insert();
            b.Fields(cID).SetAsInteger(1);
            b.Post();
            PostRows(rows - 6, 100);
            db.Commit();
            ADD_FAILURE() << rows << " rows committed with a duplicate id";
        } catch (const EACRError& e) {
            EXPECT_TRUE(e.Message().q().contains(QStringLiteral("table Gens"))) << e.Message().q().toStdString();
            EXPECT_EQ(e.Code(), 19);
        }
        // The rows are lost to the transaction: it cannot commit.
        EXPECT_THROW(db.Commit(), EACRError);
        EXPECT_THROW(Count(), EACRError);
        db.Rollback();
        EXPECT_EQ(Count(), 0);
        EXPECT_EQ(Bulk().Waiting(), 0);
    }
    PostRows(3);
    EXPECT_EQ(Count(), 3);
}

TEST_F(AcrBulkInsert, ARollbackDropsTheRowsHeld)
{
    db.Connection().Exec(QStringLiteral("DELETE FROM Gens"));
    db.StartTransaction();
    PostRows(10);
    db.Rollback();
    EXPECT_EQ(Bulk().Waiting(), 0);
    EXPECT_EQ(Count(), 0);
    // Outside a transaction each write commits on its own: a rollback has nothing to take.
    PostRows(2);
    db.Rollback();
    EXPECT_EQ(Count(), 2);
}

}  // namespace
