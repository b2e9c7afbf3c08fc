// The name index on 100,000 persons, about 250,000 rows with accents, particles, double surnames
// and compound first names, written by the key writer. Each benchmark has its floor beside it:
// the same work straight through the SQLite C API on the same file, schema and collations.

#include "bench/BenchFloor.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/GestEltIndex.h"
#include "corvane/index/IndexPerson.h"
#include "corvane/personne/Person.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int kPersons = 100000;

const std::array<const char16_t*, 40> kSurnames = {
    u"Martin",  u"Bernard", u"Dubois",   u"Thomas",   u"Robert",  u"Richard", u"Petit",    u"Durand",
    u"Leroy",   u"Moreau",  u"Simon",    u"Laurent",  u"Lefèvre", u"Michel",  u"Garcia",   u"Bérard",
    u"Bertrand", u"Roux",   u"Vincent",  u"Fournier", u"Morel",   u"Girard",  u"André",    u"Vérdier",
    u"Mercier", u"Dupont",  u"Lambert",  u"Bonnet",   u"François", u"Legrand", u"Garnier", u"Faure",
    u"Rousseau", u"Blanc",  u"Guérin",   u"Muller",   u"Henry",   u"Valéry",  u"Nicolas",  u"Vallée"};
const std::array<const char16_t*, 8> kParticles = {u"", u"", u"", u"", u"de ", u"d'", u"Du ", u"de La "};
const std::array<const char16_t*, 16> kGiven = {u"Jean",   u"Pierre",    u"Louis", u"Joseph",    u"François",
                                                u"Étienne", u"Marie",    u"Jeanne", u"Anne",     u"Catherine",
                                                u"Françoise", u"Élisabeth", u"Honoré", u"Geneviève", u"Aimé",
                                                u"Thérèse"};

uint32_t Draw(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

QString Given(uint32_t& seed)
{
    QString p = QString::fromUtf16(kGiven[Draw(seed) % kGiven.size()]);
    if (Draw(seed) % 8 == 0)
        p += u'-' + QString::fromUtf16(kGiven[Draw(seed) % kGiven.size()]);
    return p;
}

void Copy(char16_t* target, int size, const QString& text)
{
    const int n = std::min<int>(size, static_cast<int>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, target);
}

class Genealogy {
public:
    static Genealogy& Get()
    {
        static Genealogy g;
        return g;
    }
    TModuleBDD& Module() { return *gest->ModuleBDD; }
    TFicIndexPerson& Index() { return *index; }
    TGestEltIndex& Manager() { return *index->GetGestEltIndex(); }
    sqlite3* Handle() { return Module().ACRDatabase.Connection().Handle(); }
    int Rows() const { return rows; }

private:
    Genealogy()
    {
        gest = std::make_unique<TGestFichier>(UnicodeString(dir.path()) + u"/Bench.zkc/Bench.prs", true, false, true,
                                              false, 0, TGestFichier::mcAucune, false, true, nullptr);
        TModuleBDD& m = Module();
        m.SetNameBDD("ThreadPrincipale");
        index = std::make_unique<TFicIndexPerson>(gest.get(), true, nullptr);
        m.StartBatch();
        uint32_t seed = 4242;
        auto person = std::make_unique<TPerson>();
        for (int no = 1; no <= kPersons; ++no) {
            QString nom = QString::fromUtf16(kParticles[Draw(seed) % kParticles.size()]) +
                          QString::fromUtf16(kSurnames[Draw(seed) % kSurnames.size()]);
            if (Draw(seed) % 4 == 0)
                nom += u';' + QString::fromUtf16(kSurnames[Draw(seed) % kSurnames.size()]);
            QString prenoms = Given(seed);
            for (uint32_t more = Draw(seed) % 5; more >= 3 && prenoms.size() < 50; --more)
                prenoms += u' ' + Given(seed);
            person->NouvelleFiche(no);
            person->Enreg.Sexe = no % 2 ? 'M' : 'F';
            Copy(person->Enreg.Nom, TPerson::TailleNom, nom);
            Copy(person->Enreg.Prenoms, TPerson::TaillePrenoms, prenoms);
            m.WritePerson(&person->Enreg, no);
            index->ModifClef(person.get(), false, false, true);
        }
        m.EndBatch(true);
        m.ACRDatabase.Connection().Checkpoint();
        index->LectureEntete();
        rows = index->NbEnreg;
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> gest;
    std::unique_ptr<TFicIndexPerson> index;
    int rows = 0;
};

int Scattered(int64_t i, int count) { return static_cast<int>(i * 7919 % count) + 1; }

sqlite3_stmt* PrepareFloor(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(Genealogy::Get().Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    return st;
}


void BM_LitIndex(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    TEltIndex e;
    int64_t i = 0;
    for (auto _ : state) {
        g.Manager().LitIndex(Scattered(i++, g.Rows()), e);
        benchmark::DoNotOptimize(e.NoPers);
    }
    state.counters["rows"] = g.Rows();
}
BENCHMARK(BM_LitIndex)->Unit(benchmark::kMicrosecond);

void BM_LitIndexFloor(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    sqlite3_stmt* st = PrepareFloor("SELECT * FROM IndexNomPrenoms WHERE ID = ?");
    TEltIndex e;
    int64_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, Scattered(i++, g.Rows()));
        if (sqlite3_step(st) == SQLITE_ROW)
            ReadIndexRow(st, e);
        sqlite3_reset(st);
        benchmark::DoNotOptimize(e.NoPers);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_LitIndexFloor)->Unit(benchmark::kMicrosecond);

void BM_GetIDIndexByNoPers(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    const TIndexPerson index(&g.Index(), 0);
    std::vector<int32_t> ids;
    int64_t i = 0;
    for (auto _ : state) {
        ids.clear();
        index.GetIDIndexByNoPers(Scattered(i++, kPersons), ids);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_GetIDIndexByNoPers)->Unit(benchmark::kMicrosecond);

void BM_GetIDIndexByNoPersFloor(benchmark::State& state)
{
    sqlite3_stmt* st = PrepareFloor("SELECT ID FROM IndexNomPrenoms WHERE NoPers = ? ORDER BY NoPers, rowid");
    std::vector<int32_t> ids;
    int64_t i = 0;
    for (auto _ : state) {
        ids.clear();
        sqlite3_bind_int(st, 1, Scattered(i++, kPersons));
        while (sqlite3_step(st) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int(st, 0));
        sqlite3_reset(st);
        benchmark::DoNotOptimize(ids.data());
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_GetIDIndexByNoPersFloor)->Unit(benchmark::kMicrosecond);

const std::array<const char16_t*, 3> kStarts = {u"B", u"M", u"V"};

// A list opened at a letter: the walk's start with its count of rows to the end, then 50 rows.
void BM_StartSearchIndexThen50Reads(benchmark::State& state)
{
    TGestEltIndex& g = Genealogy::Get().Manager();
    const UnicodeString start(kStarts[static_cast<size_t>(state.range(0))]);
    state.SetLabel(start.q().toStdString());
    TEltIndex e;
    for (auto _ : state) {
        const int n = g.StartSearchIndex(e, {start}, UnicodeString(u"ParNomPrenom"));
        for (int i = 1; i < std::min(n, 50); ++i)
            g.LitNextIndex(e);
        g.StopSearchIndex();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_StartSearchIndexThen50Reads)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The 50 rows from the letter and their count to the end, each by the engine's best statement.
void BM_StartSearchIndexThen50ReadsFloor(benchmark::State& state)
{
    const QByteArray start = QString::fromUtf16(kStarts[static_cast<size_t>(state.range(0))]).toUtf8();
    state.SetLabel(start.toStdString());
    sqlite3_stmt* rows = PrepareFloor("SELECT * FROM IndexNomPrenoms WHERE Nom >= ?1 COLLATE ACR_CI "
                                      "ORDER BY Nom COLLATE ACR_CI, Prenom COLLATE ACR_CI, rowid LIMIT 50");
    sqlite3_stmt* count = PrepareFloor("SELECT count(*) FROM IndexNomPrenoms WHERE Nom >= ?1 COLLATE ACR_CI");
    TEltIndex e;
    for (auto _ : state) {
        sqlite3_bind_text(count, 1, start.constData(), static_cast<int>(start.size()), SQLITE_STATIC);
        sqlite3_step(count);
        const int n = sqlite3_column_int(count, 0);
        sqlite3_reset(count);
        sqlite3_bind_text(rows, 1, start.constData(), static_cast<int>(start.size()), SQLITE_STATIC);
        while (sqlite3_step(rows) == SQLITE_ROW)
            ReadIndexRow(rows, e);
        sqlite3_reset(rows);
        benchmark::DoNotOptimize(n);
    }
    sqlite3_finalize(rows);
    sqlite3_finalize(count);
}
BENCHMARK(BM_StartSearchIndexThen50ReadsFloor)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Every person once, by its main row, in the order of names.
void BM_WholeIndexOnePerPerson(benchmark::State& state)
{
    TGestEltIndex& g = Genealogy::Get().Manager();
    std::vector<TEltIndex> liste;
    for (auto _ : state) {
        liste.clear();
        TEltIndex e;
        const int n = g.StartSearchIndex(e, {}, UnicodeString(u"ParNomPrenom"));
        for (int i = 0; i < n; ++i) {
            if (e.IsPrincipal())
                liste.push_back(e);
            if (i + 1 < n)
                g.LitNextIndex(e);
        }
        g.StopSearchIndex();
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["persons"] = static_cast<double>(liste.size());
}
BENCHMARK(BM_WholeIndexOnePerPerson)->Unit(benchmark::kMillisecond);

void BM_WholeIndexOnePerPersonFloor(benchmark::State& state)
{
    sqlite3_stmt* st = PrepareFloor("SELECT * FROM IndexNomPrenoms WHERE RgPrenom = RgPrenomUsuel OR "
                                    "(RgPrenomUsuel = 0 AND RgPrenom <= 1) "
                                    "ORDER BY Nom COLLATE ACR_CI, Prenom COLLATE ACR_CI, rowid");
    std::vector<TEltIndex> liste;
    for (auto _ : state) {
        liste.clear();
        while (sqlite3_step(st) == SQLITE_ROW)
            ReadIndexRow(st, liste.emplace_back());
        sqlite3_reset(st);
        benchmark::DoNotOptimize(liste.data());
    }
    state.counters["persons"] = static_cast<double>(liste.size());
    sqlite3_finalize(st);
}
BENCHMARK(BM_WholeIndexOnePerPersonFloor)->Unit(benchmark::kMillisecond);

}  // namespace
