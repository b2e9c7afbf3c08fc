// The hot paths of the genealogy database: loading a person's events and a name lookup in a large
// name index. The imports are measured in ImportBench.cpp.

#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

void BM_LoadPersonWith40Events(benchmark::State& state)
{
    Genealogy g;
    TModuleBDD& m = *g.module;
    m.StartBatch();
    for (int p = 1; p <= 2000; ++p)
        for (int r = 0; r < (p == 1000 ? 40 : 15); ++r)
            AddEvent(m, p, r);
    m.EndBatch(true);
    TACRQuery q(&m.ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT * FROM Evenements WHERE NoPersA = :noPersA ORDER BY RANG_A"));
    for (auto _ : state) {
        q.SetParam(QStringLiteral("noPersA"), 1000);
        q.Open();
        int64_t sum = 0;
        for (q.First(); !q.Eof(); q.Next())
            sum += q.Fields(0).AsInt64() + q.Fields(3).AsWideString().Length();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = q.RecordCount();
}
BENCHMARK(BM_LoadPersonWith40Events)->Unit(benchmark::kMicrosecond);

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
