// A name lookup in a large name index. Imports are measured in ImportBench.cpp, the reads of persons,
// of the name index and of a person's events in TableBench.cpp.

#include "bench/BenchGenealogy.h"
#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_NameIndexLookupIn300000Rows(benchmark::State& state)
{
    TBenchGenealogy g;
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
