// A person with 40 events and 10 simple fields read without the person cache, and its usual
// write, each beside its floor: the same rows read, or rewritten, straight through the SQLite C
// API on the same file. The ratio to the floor is what the person and the module cost.

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

constexpr int kPersonnes = 200;
constexpr int kEvenements = 40;
constexpr int kChamps = 10;

class Genealogy {
public:
    static Genealogy& Get()
    {
        static Genealogy g;
        return g;
    }
    TGestFichier& Gest() { return *gest; }
    TFicPersons* Fichier() { return gest->FicPersons.get(); }
    sqlite3* Handle() { return gest->ModuleBDD->ACRDatabase.Connection().Handle(); }

private:
    Genealogy()
    {
        gest = std::make_unique<TGestFichier>(UnicodeString(dir.path()) + u"/Personne.zkc/Personne.prs", true, false,
                                              true, false, 0, TGestFichier::mcAucune, false, true, nullptr);
        gest->ModuleBDD->SetNameBDD("ThreadPrincipale");
        for (int i = 0; i < kPersonnes; ++i) {
            TPerson p(Fichier(), -3);
            p.NouvelleFiche(-3);
            p.SetNom(UnicodeString(QStringLiteral("Bérard%1").arg(i % 50)));
            p.SetPrenoms(UnicodeString(QStringLiteral("Jean Hélène")));
            p.NouvelleFicheComplementaireEvenement();
            p.NouvelleFicheComplementaireChpsSimple();
            bool filtre = false;
            for (int e = 0; e < kEvenements; ++e) {
                TEvenement even(nullptr, 0);
                even.Enreg.SetLibelleChamps(e == 0 ? "NAISSANCE" : "RESIDENCE");
                even.Enreg.Date.SetDate(AnsiString(QStringLiteral("%1/03/%2").arg(1 + e % 28).arg(1800 + e).toUtf8().constData()));
                even.Enreg.NoPersA = p.NoPers;
                p.AddEvenInTV(even, 0, -1, filtre);
            }
            for (int c = 0; c < kChamps; ++c) {
                TChpsSimple chps(nullptr, 0);
                chps.Enreg.SetLibelleChamps(c == 0 ? "PROFESSION" : "TITRE");
                chps.Enreg.SetDonnee(UnicodeString(QStringLiteral("Donnée %1").arg(c)));
                chps.Enreg.NoPersA = p.NoPers;
                chps.No = 0;
                p.AddChpSimpleInTV(chps, -1);
            }
            p.Enregistrement(-3);
        }
        gest->ModuleBDD->ACRDatabase.Connection().Checkpoint();
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> gest;
};

// Person numbers in turn, so that the module cannot serve the same rows twice running.
int32_t Suivant(int32_t& no) { return no = no % kPersonnes + 1; }

void BM_PersonLecture40Events10Fields(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    int32_t no = 0;
    for (auto _ : state) {
        TPerson p(g.Fichier(), Suivant(no), true, 0, false);
        benchmark::DoNotOptimize(p.Evenements->GetNbElt());
    }
}
BENCHMARK(BM_PersonLecture40Events10Fields)->Unit(benchmark::kMicrosecond);

// The floor: the person's row and its rows of events and fields, every column taken, through
// prepared statements.
void BM_PersonLecture40Events10FieldsFloor(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    sqlite3_stmt* personne = nullptr;
    sqlite3_stmt* lignes = nullptr;
    sqlite3_prepare_v3(g.Handle(), "SELECT * FROM Personnes WHERE ID = ?", -1, SQLITE_PREPARE_PERSISTENT, &personne,
                       nullptr);
    sqlite3_prepare_v3(g.Handle(), "SELECT * FROM Evenements WHERE NoPersA = ? ORDER BY RANG_A", -1,
                       SQLITE_PREPARE_PERSISTENT, &lignes, nullptr);
    int32_t no = 0;
    for (auto _ : state) {
        Suivant(no);
        int colonnes = 0;
        for (sqlite3_stmt* st : {personne, lignes}) {
            sqlite3_bind_int(st, 1, no);
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    colonnes += sqlite3_column_bytes(st, c);
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(colonnes);
    }
    sqlite3_finalize(personne);
    sqlite3_finalize(lignes);
}
BENCHMARK(BM_PersonLecture40Events10FieldsFloor)->Unit(benchmark::kMicrosecond);

void BM_PersonEnregistrement40Events10Fields(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    int32_t no = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TPerson p(g.Fichier(), Suivant(no), true, 0, false);
        state.ResumeTiming();
        p.Enregistrement(-3);
    }
}
BENCHMARK(BM_PersonEnregistrement40Events10Fields)->Unit(benchmark::kMicrosecond);

// The floor: the person's row and its 50 rows rewritten as they are, in one transaction.
void BM_PersonEnregistrement40Events10FieldsFloor(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    sqlite3_stmt* personne = nullptr;
    sqlite3_stmt* lignes = nullptr;
    sqlite3_prepare_v3(g.Handle(), "UPDATE Personnes SET Nom = Nom, Prenoms = Prenoms WHERE ID = ?", -1,
                       SQLITE_PREPARE_PERSISTENT, &personne, nullptr);
    sqlite3_prepare_v3(g.Handle(), "UPDATE Evenements SET Donnee = Donnee, RANG_A = RANG_A WHERE ID = ?", -1,
                       SQLITE_PREPARE_PERSISTENT, &lignes, nullptr);
    int32_t no = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TPerson p(g.Fichier(), Suivant(no), true, 0, false);
        state.ResumeTiming();
        sqlite3_exec(g.Handle(), "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_int(personne, 1, no);
        sqlite3_step(personne);
        sqlite3_reset(personne);
        for (const int32_t* table : {p.Enreg.TabLienEvenement, p.Enreg.TabLienChpsSimple})
            for (int i = 0; i < TPerson::NbLiens && table[i] != 0; ++i) {
                sqlite3_bind_int(lignes, 1, table[i]);
                sqlite3_step(lignes);
                sqlite3_reset(lignes);
            }
        sqlite3_exec(g.Handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(personne);
    sqlite3_finalize(lignes);
}
BENCHMARK(BM_PersonEnregistrement40Events10FieldsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
