// Bulk imports through the module's writers, each beside its floor: the same rows written straight
// through the engine on the same schema and collations, the way an import can at best write them
// (no journal, one transaction, 64-row statements, the secondary indexes built at the end).

#include "bench/BenchGenealogy.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "platform/acr/AcrCollation.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kPersonnes = 100000;

const char* Libelle(int rang) { return rang % 2 ? "NAISSANCE" : "PROFESSION"; }
QString Donnee(int rang, int personne) { return QStringLiteral("Donnée %1 de %2").arg(rang).arg(personne); }
QString Nom(int personne) { return QStringLiteral("Nom%1").arg(personne % 5000); }
QString Prenom(int personne) { return QStringLiteral("Prénom%1").arg(personne % 300); }

// Persons and their events saved as an import saves them: the person's record, then each event.
void ImportThroughModule(TModuleBDD& m, int evenements)
{
    for (int p = 1; p <= kPersonnes; ++p) {
        TPerson::TEnregPublic r;
        r.Sexe = p % 2 ? 'M' : 'F';
        const QString nom = Nom(p);
        const QString prenom = Prenom(p);
        std::copy_n(reinterpret_cast<const char16_t*>(nom.utf16()), nom.size(), r.Nom);
        std::copy_n(reinterpret_cast<const char16_t*>(prenom.utf16()), prenom.size(), r.Prenoms);
        m.WritePerson(&r, p);
        for (int rang = 0; rang < evenements; ++rang) {
            TEvenement e(nullptr, 0);
            e.Enreg.SetLibelleChamps(Libelle(rang));
            e.Enreg.Donnee = UnicodeString(Donnee(rang, p));
            e.Enreg.NoPersA = p;
            e.Enreg.Date.SetDate("12/03/1850");
            e.Enreg.Lieu = rang % 50;
            m.EnregistrementEven(e);
        }
    }
}

// Rows gathered 64 to a statement; the last ones, fewer, one by one.
class TInsertionGroupee {
public:
    using Liaison = std::function<void(sqlite3_stmt*, int premier)>;

    TInsertionGroupee(sqlite3* db, const QString& table, const QStringList& colonnes) : colonnes_(colonnes.size())
    {
        const QString ligne = u'(' + QStringList(colonnes.size(), QStringLiteral("?")).join(u',') + u')';
        const QString debut = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, colonnes.join(u','));
        sqlite3_prepare_v3(db, (debut + QStringList(kParLot, ligne).join(u',')).toUtf8().constData(), -1,
                           SQLITE_PREPARE_PERSISTENT, &lot_, nullptr);
        sqlite3_prepare_v3(db, (debut + ligne).toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &seule_, nullptr);
    }
    ~TInsertionGroupee()
    {
        sqlite3_finalize(lot_);
        sqlite3_finalize(seule_);
    }
    TInsertionGroupee(const TInsertionGroupee&) = delete;
    TInsertionGroupee& operator=(const TInsertionGroupee&) = delete;

    void Ajoute(Liaison liaison)
    {
        enAttente_.push_back(std::move(liaison));
        if (static_cast<int>(enAttente_.size()) < kParLot)
            return;
        for (int i = 0; i < kParLot; ++i)
            enAttente_[static_cast<size_t>(i)](lot_, i * colonnes_ + 1);
        Execute(lot_);
    }
    void Termine()
    {
        for (auto& liaison : enAttente_) {
            liaison(seule_, 1);
            sqlite3_step(seule_);
            sqlite3_reset(seule_);
        }
        enAttente_.clear();
    }

private:
    static constexpr int kParLot = 64;
    void Execute(sqlite3_stmt* st)
    {
        sqlite3_step(st);
        sqlite3_reset(st);
        enAttente_.clear();
    }
    qsizetype colonnes_;
    sqlite3_stmt* lot_ = nullptr;
    sqlite3_stmt* seule_ = nullptr;
    std::vector<Liaison> enAttente_;
};

void BindText(sqlite3_stmt* st, int i, const std::string& s)
{
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// The floor: a genealogy made by the module, its secondary indexes of persons and events set
// aside, then filled and indexed straight through the engine.
void ImportFloor(benchmark::State& state, int evenements)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchGenealogy g;
        const QString chemin = g.module->ACRDatabase.DatabaseFileName.q();
        QStringList index;
        {
            TACRConnection& c = g.module->ACRDatabase.Connection();
            auto st = c.Prepare(QStringLiteral("SELECT name, sql FROM sqlite_schema WHERE type='index' AND sql NOT NULL"
                                               " AND tbl_name IN ('Personnes', 'Evenements', 'IndexNomPrenoms')"));
            QStringList noms;
            while (st.Step()) {
                noms << st.Column(0).AsText();
                index << st.Column(1).AsText();
            }
            st.Reset();
            for (const QString& nom : noms)
                c.Exec(QStringLiteral("DROP INDEX \"%1\"").arg(nom));
        }
        g.module->ACRDatabase.Disconnect();
        const std::string stamp = "2024-01-01 12:00:00.000";
        state.ResumeTiming();

        sqlite3* db = nullptr;
        sqlite3_open_v2(chemin.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        RegisterACRCollations(db);
        sqlite3_exec(db,
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                     " PRAGMA cache_size=-1000000; PRAGMA temp_store=MEMORY; BEGIN",
                     nullptr, nullptr, nullptr);
        {
            TInsertionGroupee personnes(
                db, QStringLiteral("Personnes"),
                QStringLiteral("ID,TypePersonne,FicheSupprimee,Sexe,Pere,Mere,Data,Nom,Prenoms,OrdrePU,Note,NbEnf,NbConj")
                    .split(u','));
            TInsertionGroupee evens(db, QStringLiteral("Evenements"),
                                    QStringLiteral("ID,Type,LibelleChamps,Donnee,NoPersA,NoPersB,Acte,TypeCalend,"
                                                   "\"Date\",Lieu,LieuDit,Note,NoIllustrationParDefaut,_DONNEE,_DATE,"
                                                   "DateLastModif")
                                        .split(u','));
            int id = 1;
            for (int p = 1; p <= kPersonnes; ++p) {
                personnes.Ajoute([p, nom = Nom(p).toStdString(), prenom = Prenom(p).toStdString()](sqlite3_stmt* st,
                                                                                                     int i) {
                    const int valeurs[] = {p, 'P', 'N', p % 2 ? 'M' : 'F', 0, 0};
                    for (int k = 0; k < 6; ++k)
                        sqlite3_bind_int(st, i + k, valeurs[k]);
                    sqlite3_bind_zeroblob(st, i + 6, 0);
                    BindText(st, i + 7, nom);
                    BindText(st, i + 8, prenom);
                    for (int k = 9; k < 13; ++k)
                        sqlite3_bind_int(st, i + k, 0);
                });
                for (int rang = 0; rang < evenements; ++rang) {
                    evens.Ajoute([id = id++, p, rang, donnee = Donnee(rang, p).toStdString(),
                                  cle = Donnee(rang, p).left(20).toStdString(), &stamp](sqlite3_stmt* st, int i) {
                        sqlite3_bind_int(st, i, id);
                        sqlite3_bind_int(st, i + 1, 0);
                        sqlite3_bind_text(st, i + 2, Libelle(rang), -1, SQLITE_STATIC);
                        BindText(st, i + 3, donnee);
                        sqlite3_bind_int(st, i + 4, p);
                        sqlite3_bind_int(st, i + 5, 0);
                        sqlite3_bind_text(st, i + 6, "", 0, SQLITE_STATIC);
                        sqlite3_bind_text(st, i + 7, "", 0, SQLITE_STATIC);
                        sqlite3_bind_text(st, i + 8, "12/03/1850", -1, SQLITE_STATIC);
                        sqlite3_bind_int(st, i + 9, rang % 50);
                        sqlite3_bind_text(st, i + 10, "", 0, SQLITE_STATIC);
                        sqlite3_bind_int(st, i + 11, 0);
                        sqlite3_bind_int(st, i + 12, 0);
                        BindText(st, i + 13, cle);
                        sqlite3_bind_int(st, i + 14, 18500312);
                        BindText(st, i + 15, stamp);
                    });
                }
            }
            personnes.Termine();
            evens.Termine();
        }
        sqlite3_exec(db, "COMMIT; PRAGMA threads=8; PRAGMA temp_store=FILE; PRAGMA cache_size=-4096;"
                         " PRAGMA synchronous=NORMAL; BEGIN", nullptr, nullptr, nullptr);
        for (const QString& sql : index)
            sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
}

void ImportNewGenealogy(benchmark::State& state, int evenements)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchGenealogy g;
        TModuleBDD& m = *g.module;
        state.ResumeTiming();
        m.BeginImport(true);
        ImportThroughModule(m, evenements);
        m.EndImport(true);
        state.PauseTiming();
        g.module.reset();
        state.ResumeTiming();
    }
}

void BM_Import100000PersonsWith20Events(benchmark::State& state) { ImportNewGenealogy(state, 20); }
BENCHMARK(BM_Import100000PersonsWith20Events)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FloorImport100000PersonsWith20Events(benchmark::State& state) { ImportFloor(state, 20); }
BENCHMARK(BM_FloorImport100000PersonsWith20Events)->Unit(benchmark::kSecond)->Iterations(1);

// Four events a person: the shape of real files.
void BM_Import100000PersonsWith4Events(benchmark::State& state) { ImportNewGenealogy(state, 4); }
BENCHMARK(BM_Import100000PersonsWith4Events)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FloorImport100000PersonsWith4Events(benchmark::State& state) { ImportFloor(state, 4); }
BENCHMARK(BM_FloorImport100000PersonsWith4Events)->Unit(benchmark::kSecond)->Iterations(1);

// Into a genealogy that has rows already: the log kept, commits every 1000 posts.
void BM_Import100000PersonsWith4EventsIntoExisting(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TBenchGenealogy g;
        TModuleBDD& m = *g.module;
        TPerson::TEnregPublic r;
        m.WritePerson(&r, kPersonnes + 1);
        state.ResumeTiming();
        m.BeginImport(true);
        ImportThroughModule(m, 4);
        m.EndImport(true);
        state.PauseTiming();
        g.module.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Import100000PersonsWith4EventsIntoExisting)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
