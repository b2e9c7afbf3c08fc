// A full Sosa numbering (reset of the Sosa file, then the numbering of the root's ancestry) over
// 100,000 persons whose ancestry collapses everywhere, beside its floor: the same numbers reached
// straight through the SQLite C API on the same file and written once each into the same Sosa
// file. The ratio to the floor is what the person reads and the record file cost.

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicSosas.h"
#include "corvane/personne/Person.h"
#include "ustrel/texte/G_nopers.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace {

// A root and 100 generations of 1,000 persons, half men; every parent is drawn among the next
// generation, one draw in eight among the one after, so that persons stand on lines of several
// lengths and are reached again under smaller numbers.
constexpr int kGenerations = 100;
constexpr int kLargeur = 1000;

int32_t No(int generation, int rang) { return generation == 0 ? 1 : 2 + (generation - 1) * kLargeur + rang; }

class Genealogy {
public:
    static Genealogy& Get()
    {
        static Genealogy g;
        return g;
    }
    TGestFichier& Gest() { return *gest; }
    sqlite3* Handle() { return gest->ModuleBDD->ACRDatabase.Connection().Handle(); }

private:
    Genealogy()
    {
        gest = std::make_unique<TGestFichier>(UnicodeString(dir.path()) + u"/Sosa.zkc/Sosa.prs", true, false, true,
                                              false, 0, TGestFichier::mcAucune, false, true, nullptr);
        const int32_t nb = No(kGenerations, kLargeur - 1);
        std::vector<TPerson::TEnregPublic> personnes(static_cast<size_t>(nb) + 1);
        std::vector<int> nbEnfants(personnes.size(), 0);
        std::mt19937 alea(1789);
        for (int generation = 0; generation <= kGenerations; ++generation) {
            for (int rang = 0; rang < (generation == 0 ? 1 : kLargeur); ++rang) {
                const int32_t no = No(generation, rang);
                TPerson::TEnregPublic& p = personnes[static_cast<size_t>(no)];
                p.Sexe = rang % 2 == 0 ? 'M' : 'F';
                const QString nom = QStringLiteral("Nom%1").arg(no % 5000);
                std::copy_n(reinterpret_cast<const char16_t*>(nom.utf16()), nom.size(), p.Nom);
                if (generation == kGenerations)
                    continue;
                for (const int sexe : {0, 1}) {
                    const int saut = generation + 2 <= kGenerations && alea() % 8 == 0 ? 2 : 1;
                    const int32_t parent = No(generation + saut, sexe + 2 * static_cast<int>(alea() % (kLargeur / 2)));
                    (sexe == 0 ? p.Pere : p.Mere) = parent;
                    int& n = nbEnfants[static_cast<size_t>(parent)];
                    if (n < TPerson::NbEnfants)
                        personnes[static_cast<size_t>(parent)].Enfants[n++] = no;
                }
            }
        }
        TModuleBDD& m = *gest->ModuleBDD;
        m.StartBatch();
        for (int32_t no = 1; no <= nb; ++no)
            m.WritePerson(&personnes[static_cast<size_t>(no)], no);
        m.EndBatch(true);
        m.ACRDatabase.Connection().Checkpoint();
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> gest;
};

void BM_SosaNumbering100000Persons(benchmark::State& state)
{
    TFicSosas& f = *Genealogy::Get().Gest().FicSosas;
    for (auto _ : state) {
        f.InitFichierStrado();
        f.NumeroterPersNo(1, ZZ::ZZun());
    }
    state.counters["persons"] = No(kGenerations, kLargeur - 1);
}
BENCHMARK(BM_SosaNumbering100000Persons)->Unit(benchmark::kMillisecond);

// The floor: the parents read by one prepared statement under one read transaction, the ancestry walked in increasing
// number order so that each person is read and written once, the reset and the numbers written
// through one buffered handle on the same Sosa file.
void BM_SosaNumbering100000PersonsFloor(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    const int32_t nb = No(kGenerations, kLargeur - 1);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(g.Handle(), "SELECT Pere, Mere FROM Personnes WHERE ID = ?", -1, SQLITE_PREPARE_PERSISTENT,
                       &st, nullptr);
    QFile fichier(g.Gest().FabriqueNomFichier(TGestFichier::tfSosas));
    fichier.open(QIODevice::ReadWrite);
    for (auto _ : state) {
        sqlite3_exec(g.Handle(), "BEGIN", nullptr, nullptr, nullptr);
        std::vector<ZZ> numeros(static_cast<size_t>(nb) + 1);
        std::deque<std::pair<int32_t, ZZ>> file{{1, ZZ::ZZun()}};
        std::vector<bool> vus(static_cast<size_t>(nb) + 1, false);
        while (!file.empty()) {
            auto [no, numero] = std::move(file.front());
            file.pop_front();
            if (vus[static_cast<size_t>(no)])
                continue;
            vus[static_cast<size_t>(no)] = true;
            numeros[static_cast<size_t>(no)] = numero;
            sqlite3_bind_int(st, 1, no);
            if (sqlite3_step(st) == SQLITE_ROW) {
                for (const int colonne : {0, 1}) {
                    const int32_t parent = sqlite3_column_int(st, colonne);
                    if (parent != 0)
                        file.emplace_back(parent, RetSosaDuParent(numero, colonne == 0));
                }
            }
            sqlite3_reset(st);
        }
        sqlite3_exec(g.Handle(), "COMMIT", nullptr, nullptr, nullptr);
        TRecordWriter w;
        for (const ZZ& numero : numeros)
            EcritEnregistrementZZ(w, numero);
        fichier.seek(0);
        fichier.write(reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
        fichier.flush();
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_SosaNumbering100000PersonsFloor)->Unit(benchmark::kMillisecond);

}  // namespace
