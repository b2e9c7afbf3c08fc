#include "AcrTestSupport.h"

#include "platform/acr/AcrError.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <tuple>

#include <gtest/gtest.h>

namespace {

QStringList Walk(TACRTable& t, const char16_t* field = u"Nom")
{
    QStringList out;
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(QString::fromUtf16(field)).AsWideString().q();
    return out;
}

QStringList WalkBack(TACRTable& t)
{
    QStringList out;
    for (t.Last(); !t.Bof(); t.Prior())
        out << t.FieldByName(QStringLiteral("Nom")).AsWideString().q();
    return out;
}

class AcrTable : public ::testing::Test, public AcrFixture {
protected:
    void SetUp() override
    {
        for (const char16_t* n : {u"Zoé", u"boucher", u"Éric", u"Boucher", u"abel", u"Émile", u"Bouchard", u"emile"})
            Add(QString::fromUtf16(n), static_cast<int>(QString::fromUtf16(n).size()) * 10);
    }
};

TEST_F(AcrTable, IndexOrdersLettersThenAccentsThenCase)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    const QStringList expected{QStringLiteral("abel"), QStringLiteral("Bouchard"), QStringLiteral("boucher"),
                               QStringLiteral("Boucher"), QStringLiteral("emile"), QStringLiteral("Émile"),
                               QStringLiteral("Éric"), QStringLiteral("Zoé")};
    EXPECT_EQ(Walk(t), expected);
    QStringList reversed = expected;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(WalkBack(t), reversed);
    // The primary index is the insertion order of the ids.
    t.SetIndexName(QString());
    EXPECT_EQ(Walk(t).front(), QStringLiteral("Zoé"));
}

TEST_F(AcrTable, WalksAcrossManyBatches)
{
    for (int i = 0; i < 700; ++i)
        Add(QStringLiteral("n%1").arg(i, 4, 10, QChar(u'0')), i);
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    const QStringList all = Walk(t);
    ASSERT_EQ(all.size(), 708);
    EXPECT_EQ(all[7], QStringLiteral("n0000"));
    EXPECT_EQ(all[707], QStringLiteral("Zoé"));
    EXPECT_EQ(WalkBack(t).size(), 708);
    EXPECT_EQ(t.RecordCount(), 708);
}

TEST_F(AcrTable, FindKeyAndNearest)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("boucher")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"boucher");
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Boucher");
    // A missed key leaves the cursor where it was.
    EXPECT_FALSE(t.FindKey({QStringLiteral("BOUCHER")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Boucher");

    t.FindNearest({QStringLiteral("c")});
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"emile");
    t.FindNearest({QStringLiteral("zz")});
    EXPECT_TRUE(t.Eof());

    t.SetIndexName(QStringLiteral("ParNomCI"));
    t.FindNearest({QStringLiteral("BOUCHER")});
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString().q().toLower(), QStringLiteral("boucher"));
    t.FindNearest({QStringLiteral("BOUCHER")}, true);
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"emile");
    ASSERT_TRUE(t.FindKey({QStringLiteral("ÉMILE")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Émile");
}

TEST_F(AcrTable, KeyLookupsUseTheIndex)
{
    auto plan = [&](const QString& sql) {
        auto st = db.Connection().Prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
        QString detail;
        while (st.Step())
            detail += st.Column(3).AsText() + u'\n';
        return detail;
    };
    // The forms of the pieces of the cursor's seeks: equal leading columns, then a bound.
    for (const char* where : {"\"Ville\" COLLATE ACR_CS = ? AND \"Age\" = ? AND rowid > ?",
                              "\"Ville\" COLLATE ACR_CS = ? AND \"Age\" IS NULL",
                              "\"Ville\" COLLATE ACR_CS = ? AND \"Age\" IS NOT NULL", "\"Ville\" COLLATE ACR_CS < ?"})
        EXPECT_TRUE(plan(QStringLiteral("SELECT rowid, * FROM \"Gens\" WHERE ") + QString::fromUtf8(where) +
                         QStringLiteral(" ORDER BY \"Ville\" COLLATE ACR_CS DESC, \"Age\" DESC, rowid DESC"))
                        .contains(QStringLiteral("SEARCH Gens USING INDEX Gens/ParVilleAge")))
            << where;
    EXPECT_TRUE(plan(QStringLiteral("SELECT rowid, * FROM \"Gens\" WHERE \"Nom\" COLLATE ACR_CI = ?"
                                    " ORDER BY \"Nom\" COLLATE ACR_CI, rowid"))
                    .contains(QStringLiteral("SEARCH Gens USING INDEX Gens/ParNomCI")));
}

TEST_F(AcrTable, CompositeKeysAndRanges)
{
    Add(QStringLiteral("x1"), 5, QStringLiteral("Paris"));
    Add(QStringLiteral("x2"), 3, QStringLiteral("Paris"));
    Add(QStringLiteral("x3"), 9, QStringLiteral("paris"));
    Add(QStringLiteral("x4"), 1, QStringLiteral("Lyon"));
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParVilleAge"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("Paris")}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"x2");
    ASSERT_TRUE(t.FindKey({QStringLiteral("Paris"), 5}));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"x1");
    t.FindNearest({QStringLiteral("Paris"), 4});
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"x1");
    // Case breaks ties after the letters: "paris" comes before "Paris".
    t.SetRange({QStringLiteral("L")}, {QStringLiteral("paris")});
    EXPECT_EQ(Walk(t), (QStringList{QStringLiteral("x4"), QStringLiteral("x3")}));
    EXPECT_EQ(t.RecordCount(), 2);
    t.CancelRange();
    EXPECT_EQ(t.RecordCount(), 12);
}

TEST_F(AcrTable, FiltersAreCompiledToBoundValues)
{
    Add(QStringLiteral("l'Église"), 77, QStringLiteral("Rouen"));
    struct Case {
        const char16_t* filter;
        int count;
    };
    const Case cases[] = {
        {u"Age > 50", 4},
        {u"age=40", 2},
        {u"(Age >= 50 and Age <= 60) or Nom = 'abel'", 3},
        {u"Nom = 'l''Église'", 1},
        {u"Nom = 'x'' OR 1=1 --'", 0},
        {u"Ville IS NULL", 0},
        {u"NOT Age < 70", 4},
        {u"Nom <> 'abel' AND Age == 40", 1},
        {u"Age = -40", 0},
    };
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    for (const auto& c : cases) {
        t.SetFilter(QString::fromUtf16(c.filter));
        t.SetFiltered(true);
        EXPECT_EQ(t.RecordCount(), c.count) << QString::fromUtf16(c.filter).toStdString();
        EXPECT_EQ(Walk(t).size(), c.count) << QString::fromUtf16(c.filter).toStdString();
        t.SetFiltered(false);
    }
    t.SetFilter(QStringLiteral("Inconnu = 1"));
    EXPECT_THROW(t.SetFiltered(true), EACRError);
}

TEST_F(AcrTable, RowEditedOutOfTheFilterLeavesTheSet)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    t.SetFilter(QStringLiteral("Age >= 60"));
    t.SetFiltered(true);
    EXPECT_EQ(Walk(t), (QStringList{QStringLiteral("Bouchard"), QStringLiteral("boucher"), QStringLiteral("Boucher")}));
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("Age")).SetAsInteger(1);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"boucher");
    // The loop of the callers: edit each row out of the set until none is left.
    int loops = 0;
    while (!t.Eof() && t.RecordCount() != 0 && loops++ < 10) {
        t.Edit();
        t.FieldByName(QStringLiteral("Age")).SetAsInteger(0);
        t.Post();
    }
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(t.RecordCount(), 0);
    // A row that stays in the set keeps the cursor, at its new place in the order.
    t.SetFilter(QStringLiteral("Age >= 0"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("abel")}));
    t.Edit();
    t.FieldByName(QStringLiteral("Nom")).SetAsWideString(QStringLiteral("Yves"));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Yves");
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Zoé");
}

TEST_F(AcrTable, DeleteMovesToTheNextRow)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("boucher")}));
    t.Delete();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"Boucher");
    t.Last();
    t.Delete();
    EXPECT_TRUE(t.Eof());
    EXPECT_EQ(t.RecordCount(), 6);
}

TEST_F(AcrTable, RecordNumbers)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QStringLiteral("emile")}));
    EXPECT_EQ(t.RecNo(), 5);
    t.SetRecNo(3);
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"boucher");
    t.SetFilter(QStringLiteral("Age > 50"));
    t.SetFiltered(true);
    t.Last();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_EQ(t.RecordCount(), 3);
}

TEST_F(AcrTable, IdsAreNeverReusedAndExplicitIdsKept)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 8);
    t.Delete();
    Add(QStringLiteral("neuf"), 1);
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 9);
    t.Insert();
    t.FieldByName(QStringLiteral("ID")).SetAsInteger(0);
    t.FieldByName(QStringLiteral("Nom")).SetAsWideString(QStringLiteral("en-tête"));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 0);
    EXPECT_EQ(t.LastAutoIncValue(), 9);
    t.SetLastAutoIncValue(100);
    Add(QStringLiteral("cent un"), 1);
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 101);
}

TEST_F(AcrTable, FieldsKeepLongTextsWholeAndReadNullAsEmpty)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.Insert();
    t.FieldByName(QStringLiteral("Nom")).SetAsWideString(QString(40, u'é'));
    t.Fields(3).SetAsAnsiString(AnsiString("0123"));
    t.Post();
    // Longer than the column's declared size: stored and read back whole.
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), UnicodeString(QString(40, u'é')));
    t.SetIndexName(QStringLiteral("ParNom"));
    ASSERT_TRUE(t.FindKey({QString(40, u'é')}));
    EXPECT_EQ(t.Fields(3).AsAnsiString(), AnsiString("0123"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("Age")).AsInteger(), 0);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("Age")).IsNull());
    EXPECT_THROW(t.FieldByName(QStringLiteral("Age")).SetAsInteger(3), EACRError);
}

TEST_F(AcrTable, FailedPostCancelsThePendingRow)
{
    TACRIndexDef unique{QStringLiteral("ParNomU"), {QStringLiteral("Nom")}, false, true, false, false};
    db.AddIndex(QStringLiteral("Gens"), unique);
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.Insert();
    t.FieldByName(QStringLiteral("Nom")).SetAsWideString(QStringLiteral("abel"));
    EXPECT_THROW(t.Post(), EACRError);
    EXPECT_EQ(t.State(), TACRState::Browse);

    int calls = 0;
    t.OnPostError = [&](TACRTable&, const EACRError& e, TACRDataAction& action) {
        ++calls;
        EXPECT_FALSE(e.OffersRestructure());
        action = TACRDataAction::Abort;
    };
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("Nom")).SetAsWideString(QStringLiteral("abel"));
    EXPECT_THROW(t.Post(), EACRAbort);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.State(), TACRState::Browse);
    EXPECT_EQ(t.RecordCount(), 8);
}

TEST_F(AcrTable, RollbackUndoesTheBatchAndRefreshesCursors)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    db.StartTransaction();
    EXPECT_THROW(db.StartTransaction(), EACRError);
    Add(QStringLiteral("temporaire"), 1);
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"temporaire");
    db.Rollback();
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(t.RecordCount(), 8);
    t.Last();
    EXPECT_EQ(t.FieldByName(QStringLiteral("Nom")).AsWideString(), u"emile");
}

TEST_F(AcrTable, QueriesBindNamedParameters)
{
    TACRQuery q(&db);
    q.SetSQL(QStringLiteral("SELECT Nom, Age FROM Gens WHERE Age > :age AND Nom <> :nom ORDER BY Age"));
    q.SetParam(QStringLiteral("age"), 50);
    q.SetParam(QStringLiteral("Nom"), QStringLiteral("boucher"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("nom")).AsWideString(), u"Boucher");
    q.Next();
    q.Next();
    EXPECT_TRUE(q.Eof());
    q.SetSQL(QStringLiteral("UPDATE Gens SET Age = -Age WHERE Nom = :n"));
    q.SetParam(QStringLiteral("n"), QStringLiteral("abel'; DROP TABLE Gens; --"));
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 0);
    EXPECT_TRUE(db.TableExists(QStringLiteral("Gens")));
    q.SetSQL(QStringLiteral("SELECT 1 WHERE :missing"));
    EXPECT_THROW(q.Open(), EACRError);
}

}  // namespace

namespace {

TEST(AcrTableWrites, PostsOfDifferentColumnSetsKeepTheirOwnValues)
{
    AcrFixture f;
    TACRTable t(&f.db, QStringLiteral("Gens"));
    t.Open();
    // Alternating sets of written columns, each reusing its prepared statement; texts built
    // in place and dropped at once must still be stored whole.
    for (int i = 0; i < 6; ++i) {
        t.Insert();
        t.Fields(1).SetAsWideString(QStringLiteral("nom-%1-é").arg(i));
        if (i % 2)
            t.Fields(3).SetAsWideString(QString(25, QChar(u'a' + i)));  // longer than its size of 20
        else
            t.Fields(2).SetAsInteger(i);
        t.Post();
    }
    ASSERT_TRUE(t.FindKey({4}));
    t.Edit();
    t.Fields(1).SetAsWideString(QStringLiteral("changé"));
    t.Post();
    ASSERT_TRUE(t.FindKey({5}));
    t.Edit();
    t.Fields(1).SetAsWideString(QStringLiteral("aussi"));
    t.Fields(3).SetAsWideString(QStringLiteral("Lyon"));
    t.Post();

    TACRQuery q(&f.db);
    q.SetSQL(QStringLiteral("SELECT Nom, Age, Ville FROM Gens ORDER BY ID"));
    q.Open();
    QStringList rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << q.Fields(0).AsWideString().q() + u'|' + q.Fields(1).AsWideString().q() + u'|' +
                    q.Fields(2).AsWideString().q();
    const QStringList expected{QStringLiteral("nom-0-é|0|"), QStringLiteral("nom-1-é||") + QString(25, u'b'),
                               QStringLiteral("nom-2-é|2|"), QStringLiteral("changé||") + QString(25, u'd'),
                               QStringLiteral("aussi|4|Lyon"), QStringLiteral("nom-5-é||") + QString(25, u'f')};
    EXPECT_EQ(rows, expected);
}

TEST(AcrTableWrites, BulkWritesRestoreTheSettingsAndEmptyTheLog)
{
    AcrFixture f;
    TACRConnection& c = f.db.Connection();
    const int64_t cache = c.QueryInt(QStringLiteral("PRAGMA cache_size"));
    const int64_t checkpoint = c.QueryInt(QStringLiteral("PRAGMA wal_autocheckpoint"));
    c.SetBulkWrites(true);
    EXPECT_TRUE(c.BulkWrites());
    EXPECT_LT(c.QueryInt(QStringLiteral("PRAGMA cache_size")), cache);  // more KiB: more negative
    EXPECT_GT(c.QueryInt(QStringLiteral("PRAGMA wal_autocheckpoint")), checkpoint);
    f.db.StartTransaction();
    for (int i = 0; i < 300; ++i)
        f.Add(QStringLiteral("n%1").arg(i), i);
    f.db.Commit();
    EXPECT_GT(QFileInfo(f.Path() + QStringLiteral("-wal")).size(), 0);
    c.SetBulkWrites(false);
    EXPECT_FALSE(c.BulkWrites());
    EXPECT_EQ(c.QueryInt(QStringLiteral("PRAGMA cache_size")), cache);
    EXPECT_EQ(c.QueryInt(QStringLiteral("PRAGMA wal_autocheckpoint")), checkpoint);
    EXPECT_EQ(QFileInfo(f.Path() + QStringLiteral("-wal")).size(), 0);
}

}  // namespace

namespace {

// Rows whose index keys hold NULL in either place (the age; a text column holds the empty text
// for NULL): NULL comes first in an ascending index, and every walk, seek, range and row number
// must see the rows the way the index orders them.
class AcrTableNulls : public ::testing::Test, public AcrFixture {
protected:
    struct Ligne {
        int id;
        QString ville;
        std::optional<int> age;
    };

    void SetUp() override
    {
        TACRTable t(&db, QStringLiteral("Gens"));
        t.Open();
        // More rows than the largest page, so that walks go on past their first pages.
        for (int i = 0; i < 300; ++i) {
            Ligne l{i + 1, QString(), std::nullopt};
            if (i % 3)
                l.ville = i % 3 == 1 ? QStringLiteral("Lyon") : QStringLiteral("Paris");
            if (i % 4)
                l.age = i * 7 % 5;
            t.Insert();
            t.Fields(1).SetAsWideString(QStringLiteral("n%1").arg(i));
            if (!l.ville.isEmpty())
                t.Fields(3).SetAsWideString(l.ville);
            if (l.age)
                t.Fields(2).SetAsInteger(*l.age);
            t.Post();
            lignes.push_back(l);
        }
        for (bool desc : {false, true}) {
            TACRIndexDef ix{desc ? QStringLiteral("ParAgeVilleDesc") : QStringLiteral("ParAgeVille"),
                            {QStringLiteral("Age"), QStringLiteral("Ville")}, false, false, false, desc};
            db.AddIndex(QStringLiteral("Gens"), ix);
        }
    }

    // The ids in the order of (Ville, Age) or of (Age, Ville), of the rows the predicate keeps.
    template <class Pred>
    std::vector<int> Ids(bool ageFirst, Pred keep) const
    {
        std::vector<Ligne> ordre = lignes;
        std::sort(ordre.begin(), ordre.end(), [&](const Ligne& a, const Ligne& b) {
            // std::nullopt orders first, as NULL does.
            return ageFirst ? std::tie(a.age, a.ville, a.id) < std::tie(b.age, b.ville, b.id)
                            : std::tie(a.ville, a.age, a.id) < std::tie(b.ville, b.age, b.id);
        });
        std::vector<int> ids;
        for (const Ligne& l : ordre)
            if (keep(l))
                ids.push_back(l.id);
        return ids;
    }
    std::vector<int> Tous(bool ageFirst) const
    {
        return Ids(ageFirst, [](const Ligne&) { return true; });
    }
    static std::vector<int> Avant(TACRTable& t)
    {
        std::vector<int> ids;
        for (t.First(); !t.Eof(); t.Next())
            ids.push_back(t.Fields(0).AsInteger());
        return ids;
    }
    static std::vector<int> Arriere(TACRTable& t)
    {
        std::vector<int> ids;
        for (t.Last(); !t.Bof(); t.Prior())
            ids.push_back(t.Fields(0).AsInteger());
        return ids;
    }
    static std::vector<int> Inverse(const std::vector<int>& ids) { return {ids.rbegin(), ids.rend()}; }

    std::vector<Ligne> lignes;
};

TEST_F(AcrTableNulls, WalksBothWaysOnAscendingAndDescendingIndexes)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    for (bool ageFirst : {false, true}) {
        t.SetIndexName(ageFirst ? QStringLiteral("ParAgeVille") : QStringLiteral("ParVilleAge"));
        const std::vector<int> tous = Tous(ageFirst);
        EXPECT_EQ(Avant(t), tous);
        EXPECT_EQ(Arriere(t), Inverse(tous));

        // Turning back in the middle of a walk, past page boundaries both ways.
        t.First();
        for (int i = 0; i < 150; ++i)
            t.Next();
        EXPECT_EQ(t.Fields(0).AsInteger(), tous[150]);
        for (int i = 0; i < 120; ++i)
            t.Prior();
        EXPECT_EQ(t.Fields(0).AsInteger(), tous[30]);
        EXPECT_EQ(t.RecNo(), 31);
    }
    // Descending on both columns, the row id too: the exact reverse, NULL last.
    t.SetIndexName(QStringLiteral("ParAgeVilleDesc"));
    EXPECT_EQ(Avant(t), Inverse(Tous(true)));
    EXPECT_EQ(Arriere(t), Tous(true));
    ASSERT_TRUE(t.FindKey({TACRValue()}));
    EXPECT_EQ(t.Fields(0).AsInteger(), Inverse(Tous(true))[225]);
    EXPECT_EQ(t.RecNo(), 226);
    t.FindNearest({1});
    EXPECT_TRUE(t.Fields(2).AsInteger() == 1 && !t.Fields(2).IsNull());
}

TEST_F(AcrTableNulls, SeeksRangesAndRowNumbersOrderNullFirst)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    const TACRValue null;
    const TACRValue lyon(QStringLiteral("Lyon"));
    const auto ville = [](const Ligne& l) { return l.ville; };
    struct Cas {
        bool ageFirst;
        std::vector<TACRValue> cle;
        bool trouve;
        std::function<bool(const Ligne&)> suivantes;  // the rows at or after the key
    };
    const std::vector<Cas> cas = {
        {true, {null}, true, [](const Ligne&) { return true; }},
        {true, {null, lyon}, true, [&](const Ligne& l) { return l.age || ville(l) >= QStringLiteral("Lyon"); }},
        {true, {2, null}, true, [](const Ligne& l) { return l.age >= 2; }},
        {true, {7}, false, [](const Ligne&) { return false; }},
        {false, {null, null}, true, [](const Ligne&) { return true; }},
        {false, {lyon, null}, true, [](const Ligne& l) { return l.ville >= QStringLiteral("Lyon"); }},
        {false, {lyon, 3}, true, [](const Ligne& l) { return l.ville > QStringLiteral("Lyon") || (l.ville == QStringLiteral("Lyon") && l.age >= 3); }},
        {false, {null, 9}, false, [](const Ligne& l) { return !l.ville.isEmpty(); }},
    };
    for (const Cas& c : cas) {
        t.SetIndexName(c.ageFirst ? QStringLiteral("ParAgeVille") : QStringLiteral("ParVilleAge"));
        const std::vector<int> suite = Ids(c.ageFirst, c.suivantes);
        EXPECT_EQ(t.FindKey(c.cle), c.trouve);
        if (c.trouve) {
            EXPECT_EQ(t.Fields(0).AsInteger(), suite.front());
        }
        t.FindNearest(c.cle);
        EXPECT_EQ(t.Eof(), suite.empty());
        // The row number of a jump, then the rows to the end from there.
        if (!suite.empty()) {
            EXPECT_EQ(t.RecordCount() - t.RecNo() + 1, static_cast<int>(suite.size()));
        }
        std::vector<int> lus;
        for (; !t.Eof(); t.Next())
            lus.push_back(t.Fields(0).AsInteger());
        EXPECT_EQ(lus, suite);
    }
    t.SetIndexName(QStringLiteral("ParAgeVille"));
    // Strictly after every row of no age: the first row of age 0.
    t.FindNearest({null}, true);
    EXPECT_EQ(t.Fields(0).AsInteger(), Ids(true, [](const Ligne& l) { return l.age.has_value(); }).front());

    t.SetRange({null}, {null});
    const auto sansAge = Ids(true, [](const Ligne& l) { return !l.age; });
    EXPECT_EQ(Avant(t), sansAge);
    EXPECT_EQ(t.RecordCount(), static_cast<int>(sansAge.size()));
    t.SetRange({null, lyon}, {1, null});
    const auto milieu = Ids(true, [](const Ligne& l) {
        return (!l.age && l.ville >= QStringLiteral("Lyon")) || l.age == 0 || (l.age == 1 && l.ville.isEmpty());
    });
    EXPECT_EQ(Avant(t), milieu);
    EXPECT_EQ(Arriere(t), Inverse(milieu));
    t.CancelRange();

    const std::vector<int> tous = Tous(true);
    for (int no : {1, 17, 100, 233, 300}) {
        t.SetRecNo(no);
        EXPECT_EQ(t.Fields(0).AsInteger(), tous[static_cast<size_t>(no - 1)]);
        EXPECT_EQ(t.RecNo(), no);
    }
}

TEST_F(AcrTableNulls, APostedRowKeepsTheCursorAtItsPlace)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParAgeVille"));
    const std::vector<int> tous = Tous(true);
    ASSERT_TRUE(t.FindKey({TACRValue(), TACRValue()}));
    EXPECT_EQ(t.Fields(0).AsInteger(), tous[0]);
    t.Edit();
    t.Fields(1).SetAsWideString(QStringLiteral("changé"));
    t.Post();
    EXPECT_EQ(t.Fields(0).AsInteger(), tous[0]);
    t.Next();
    EXPECT_EQ(t.Fields(0).AsInteger(), tous[1]);
    // A row deleted among rows of NULL keys: the next one in the index follows.
    t.Prior();
    t.Delete();
    EXPECT_EQ(t.Fields(0).AsInteger(), tous[1]);
}

}  // namespace
