// Row numbers after a jump, against the order a walk of the index gives: they come from samples
// of the index order that the database keeps for one data version, so every change must show.

#include "AcrTestSupport.h"

#include "platform/Collation.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

namespace {

constexpr int kSpacing = static_cast<int>(TACRRanks::kSpacing);

// Names that the French order sorts by letters, then accents, then case, with many equal keys
// (broken by the row id) and the empty text.
const std::array<const char16_t*, 16> kNoms = {u"Éric",    u"eric",    u"Eric",   u"ERIC",    u"Émile", u"emile",
                                               u"Zoé",     u"zoe",     u"Ève",    u"Le Goff", u"Le-Goff", u"LeGoff",
                                               u"",        u"Œuvre",   u"ange",   u"Ångström"};

class AcrTableRanks : public ::testing::Test, public AcrFixture {
protected:
    void SetUp() override
    {
        // Three spacings and a few rows: every row number around the samples is checked.
        Ajoute(3 * kSpacing + 5, 0);
        db.AddIndex(QStringLiteral("Gens"),
                    {QStringLiteral("ParAgeNom"), {QStringLiteral("Age"), QStringLiteral("Nom")}, false, false, true, false});
        db.AddIndex(QStringLiteral("Gens"),
                    {QStringLiteral("ParNomDesc"), {QStringLiteral("Nom")}, false, false, false, true});
    }

    // Rows whose age is NULL for one in five.
    void Ajoute(int count, int from, TACRDatabase* base = nullptr)
    {
        TACRDatabase& d = base ? *base : db;
        TACRTable t(&d, QStringLiteral("Gens"));
        t.Open();
        d.StartTransaction();
        for (int i = from; i < from + count; ++i) {
            t.Insert();
            t.Fields(1).SetAsWideString(QString::fromUtf16(kNoms[static_cast<size_t>(i * 7) % kNoms.size()]));
            if (i % 5)
                t.Fields(2).SetAsInteger(i % 4);
            if (i % 3)
                t.Fields(3).SetAsWideString(i % 3 == 1 ? QStringLiteral("Lyon") : QStringLiteral("Paris"));
            t.Post();
        }
        d.Commit();
    }

    // Every row reached by a jump onto it has the number of its place in the walk, and the rows
    // from it to the end are counted right.
    static void VerifieChaqueLigne(TACRTable& t)
    {
        std::vector<int> ordre;
        for (t.First(); !t.Eof(); t.Next())
            ordre.push_back(t.Fields(0).AsInteger());
        const int n = static_cast<int>(ordre.size());
        ASSERT_EQ(t.RecordCount(), n);
        int i = 0;
        for (t.First(); !t.Eof(); t.Next(), ++i) {
            t.Refresh();
            ASSERT_EQ(t.Fields(0).AsInteger(), ordre[static_cast<size_t>(i)]);
            ASSERT_EQ(t.RecNo(), i + 1) << t.IndexName().toStdString();
            ASSERT_EQ(t.RecordCount() - t.RecNo() + 1, n - i) << t.IndexName().toStdString();
        }
        EXPECT_EQ(i, n);
    }
};

TEST_F(AcrTableRanks, RowNumbersAfterAJumpFollowEveryIndexOrder)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    for (const char16_t* index : {u"", u"ParID", u"ParNom", u"ParNomCI", u"ParVilleAge", u"ParAgeNom", u"ParNomDesc"}) {
        t.SetIndexName(QString::fromUtf16(index));
        VerifieChaqueLigne(t);
    }
    // A prefix sought in a case-insensitive index lands on the first of its equal keys.
    t.SetIndexName(QStringLiteral("ParNomCI"));
    std::vector<QString> noms;
    for (t.First(); !t.Eof(); t.Next())
        noms.push_back(t.Fields(1).AsWideString().q());
    for (const QString& cle : {QStringLiteral("e"), QStringLiteral("EVE"), QStringLiteral("le goff"), QStringLiteral("zz")}) {
        t.FindNearest({cle});
        const auto premier = std::find_if(noms.begin(), noms.end(),
                                          [&](const QString& nom) { return LocaleCompare(nom, cle, false) >= 0; });
        const int devant = static_cast<int>(noms.end() - premier);
        EXPECT_EQ(t.Eof() ? 0 : t.RecordCount() - t.RecNo() + 1, devant) << cle.toStdString();
    }
}

TEST_F(AcrTableRanks, FilteredAndRangedCursorsCountTheirOwnRows)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParAgeNom"));
    t.SetRange({1}, {2});
    VerifieChaqueLigne(t);
    t.CancelRange();
    t.SetFilter(QStringLiteral("Ville = 'Lyon'"));
    t.SetFiltered(true);
    VerifieChaqueLigne(t);
}

TEST_F(AcrTableRanks, RowNumbersFollowInsertsAndDeletes)
{
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNomCI"));
    VerifieChaqueLigne(t);
    // Rows before every sample, among equal keys, and rows gone: the samples of the old data
    // must not serve.
    Ajoute(kSpacing + 1, 1000);
    VerifieChaqueLigne(t);
    TACRTable autre(&db, QStringLiteral("Gens"));
    autre.Open();
    autre.SetIndexName(QStringLiteral("ParNomCI"));
    for (int i = 0; i < kSpacing / 2; ++i) {
        autre.First();
        autre.Delete();
    }
    t.Refresh();
    EXPECT_EQ(t.RecordCount(), 4 * kSpacing + 6 - kSpacing / 2);
    VerifieChaqueLigne(t);

    // A write through another connection to the file moves the data version too.
    TACRDatabase second(db.DatabaseFileName);
    second.Exclusive = false;
    second.Connect();
    Ajoute(3, 2000, &second);
    VerifieChaqueLigne(t);
}

TEST_F(AcrTableRanks, TwoCursorsOnOneIndexShareItsSamples)
{
    TACRTable a(&db, QStringLiteral("Gens"));
    TACRTable b(&db, QStringLiteral("Gens"));
    a.Open();
    b.Open();
    a.SetIndexName(QStringLiteral("ParNom"));
    b.SetIndexName(QStringLiteral("ParNom"));
    VerifieChaqueLigne(a);
    VerifieChaqueLigne(b);
    b.SetRecNo(kSpacing);
    const int suivant = [&] {
        b.Next();
        return b.Fields(0).AsInteger();
    }();
    b.Prior();
    b.Delete();
    EXPECT_EQ(b.Fields(0).AsInteger(), suivant);
    EXPECT_EQ(b.RecNo(), kSpacing);
    VerifieChaqueLigne(a);
}

TEST_F(AcrTableRanks, NumbersThatOnlySQLiteOrdersExactlyKeepTheirRowNumbers)
{
    // A real just above the largest integer sorts after it, whatever their row ids; a double
    // would see them equal.
    db.ExecSQL(QStringLiteral("INSERT INTO Gens (Nom, Age) VALUES ('grand', 9223372036854775808.0),"
                              " ('grand', 9223372036854775807), ('moyen', 9007199254740992.5),"
                              " ('moyen', 9007199254740993), ('petit', -9223372036854775808),"
                              " ('petit', -9223372036854775809.0)"));
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParAgeNom"));
    VerifieChaqueLigne(t);
}

TEST_F(AcrTableRanks, ARowNumberReadsAShortStretchOfTheIndex)
{
    Ajoute(120 * kSpacing, 5000);
    TACRTable t(&db, QStringLiteral("Gens"));
    t.Open();
    t.SetIndexName(QStringLiteral("ParNomCI"));
    int64_t steps = 0;
    db.Connection().SetProgressHandler([&] {
        ++steps;
        return false;
    });
    const auto stepsOfRowNumber = [&](const QString& cle) {
        t.FindNearest({cle});
        steps = 0;
        EXPECT_GT(t.RecNo(), 0);
        return steps;
    };
    // The first number asked in a data version counts the rows ahead: that reads most of them.
    const int64_t counted = stepsOfRowNumber(QStringLiteral("a"));
    EXPECT_GE(counted, 8);
    stepsOfRowNumber(QStringLiteral("b"));
    for (const QString& cle : {QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("Le"), QStringLiteral("Z")})
        EXPECT_LE(stepsOfRowNumber(cle), 1) << cle.toStdString();
    db.Connection().SetProgressHandler({});
}

}  // namespace
