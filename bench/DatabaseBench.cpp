// The hot paths of the genealogy database: a bulk import in batch commits and a name lookup in
// a large name index.

#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

struct Genealogy {
    Genealogy()
    {
        module = std::make_unique<TModuleBDD>(nullptr, UnicodeString(dir.filePath(QStringLiteral("Bench.adb"))), "5.90");
        module->CreateDataBase();
        module->OpenDataBase(false, false);
    }
    QTemporaryDir dir;
    std::unique_ptr<TModuleBDD> module;
};

void AddEvent(TModuleBDD& m, int person, int rank)
{
    TACRTable& t = m.ACRTAbleEven;
    m.InsertInTable(t);
    t.Fields(1).SetAsInteger(rank % 3 == 0 ? 1 : 0);
    t.Fields(2).SetAsWideString(rank % 2 ? QStringLiteral("NAISSANCE") : QStringLiteral("PROFESSION"));
    t.Fields(3).SetAsWideString(QStringLiteral("Donnée %1 de %2").arg(rank).arg(person));
    t.Fields(4).SetAsInteger(person);
    t.Fields(5).SetAsInteger(0);
    t.Fields(8).SetAsWideString(QStringLiteral("12/03/1850"));
    t.Fields(9).SetAsInteger(rank % 50);
    t.Fields(14).SetAsWideString(QStringLiteral("donnee %1").arg(rank));
    t.Fields(15).SetAsInteger(18500312);
    t.Fields(16).SetAsInteger(rank);
    m.PostInTable(t);
}

void AddPerson(TModuleBDD& m, int person)
{
    TACRTable& t = m.ACRTablePers;
    m.InsertInTable(t);
    t.Fields(0).SetAsInteger(person);
    t.Fields(1).SetAsInteger('P');
    t.Fields(2).SetAsInteger('N');
    t.Fields(3).SetAsInteger('M');
    t.Fields(7).SetAsWideString(QStringLiteral("Nom%1").arg(person % 5000));
    t.Fields(8).SetAsWideString(QStringLiteral("Prénom%1").arg(person % 300));
    m.PostInTable(t);
}

void BM_Import100000PersonsWith20Events(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Genealogy g;
        TModuleBDD& m = *g.module;
        state.ResumeTiming();
        m.BeginImport(true);
        for (int p = 1; p <= 100000; ++p) {
            AddPerson(m, p);
            for (int r = 0; r < 20; ++r)
                AddEvent(m, p, r);
        }
        m.EndImport(true);
    }
}
BENCHMARK(BM_Import100000PersonsWith20Events)->Unit(benchmark::kSecond)->Iterations(1);

// The same event rows written straight through the engine on the same schema, collations, bulk
// settings and commit interval: the floor that the import above is measured against.
void BM_EngineFloorImport100000PersonsWith20Events(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Genealogy g;
        TACRConnection& connection = g.module->ACRDatabase.Connection();
        connection.SetBulkWrites(true);
        sqlite3* db = connection.Handle();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Evenements (Type, LibelleChamps, Donnee, NoPersA, NoPersB, \"Date\", Lieu,"
                           " _DONNEE, _DATE, RANG_A) VALUES (?, ?, ?, ?, 0, '12/03/1850', ?, ?, 18500312, ?)",
                           -1, &st, nullptr);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        char donnee[64];
        char cle[32];
        for (int p = 1, posts = 0; p <= 100000; ++p) {
            for (int r = 0; r < 20; ++r) {
                sqlite3_bind_int(st, 1, r % 3 == 0 ? 1 : 0);
                sqlite3_bind_text(st, 2, r % 2 ? "NAISSANCE" : "PROFESSION", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, donnee, std::snprintf(donnee, sizeof donnee, "Donnée %d de %d", r, p),
                                  SQLITE_STATIC);
                sqlite3_bind_int(st, 4, p);
                sqlite3_bind_int(st, 5, r % 50);
                sqlite3_bind_text(st, 6, cle, std::snprintf(cle, sizeof cle, "donnee %d", r), SQLITE_STATIC);
                sqlite3_bind_int(st, 7, r);
                sqlite3_step(st);
                sqlite3_reset(st);
                if (++posts % 1000 == 0)
                    sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            }
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_finalize(st);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineFloorImport100000PersonsWith20Events)->Unit(benchmark::kSecond)->Iterations(1);

void BM_NameIndexLookupIn300000Rows(benchmark::State& state)
{
    Genealogy g;
    TModuleBDD& m = *g.module;
    TACRTable& t = m.ACRTableIndexNomPrenoms;
    m.StartBatch();
    for (int i = 0; i < 300000; ++i) {
        m.InsertInTable(t);
        t.Fields(1).SetAsWideString(QStringLiteral("Nom%1").arg(i % 20000));
        t.Fields(2).SetAsWideString(QStringLiteral("Prénom%1").arg(i % 700));
        t.Fields(7).SetAsInteger(i / 3 + 1);
        m.PostInTable(t);
    }
    m.EndBatch(true);
    t.SetIndexName(QStringLiteral("ParNomPrenom"));
    int i = 0;
    for (auto _ : state) {
        t.FindNearest({QStringLiteral("NOM%1").arg(i++ % 20000), QStringLiteral("prénom3")});
        benchmark::DoNotOptimize(t.Fields(7).AsInteger());
    }
}
BENCHMARK(BM_NameIndexLookupIn300000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
