// The reads of the genealogy database on 100,000 persons, each beside its floor: the same work
// straight through the SQLite C API on the same file, schema and collations. Times are per
// person, per walk or per load; the ratio to the floor is what the table layer costs.

#include "bench/BenchFloor.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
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
constexpr int kLoaded = 50000;  // the person of 40 events and 10 simple fields

// Common French surnames and particles, drawn as a genealogy of many families spreads them.
const std::array<const char16_t*, 60> kSurnames = {
    u"Martin",  u"Bernard",  u"Dubois",   u"Thomas",   u"Robert",   u"Richard",  u"Petit",    u"Durand",
    u"Leroy",   u"Moreau",   u"Simon",    u"Laurent",  u"Lefebvre", u"Michel",   u"Garcia",   u"David",
    u"Bertrand", u"Roux",    u"Vincent",  u"Fournier", u"Morel",    u"Girard",   u"André",    u"Lefèvre",
    u"Mercier", u"Dupont",   u"Lambert",  u"Bonnet",   u"François", u"Legrand",  u"Garnier",  u"Faure",
    u"Rousseau", u"Blanc",   u"Guérin",   u"Muller",   u"Henry",    u"Roussel",  u"Nicolas",  u"Perrin",
    u"Morin",   u"Mathieu",  u"Clément",  u"Gauthier", u"Dumont",   u"Fontaine", u"Chevalier", u"Robin",
    u"Masson",  u"Gérard",   u"Nguyen",   u"Boyer",    u"Denis",    u"Lemaire",  u"Duval",    u"Joly",
    u"Vidal",   u"Bourgeois", u"Renaud",  u"Verdier"};
const std::array<const char16_t*, 10> kParticles = {u"", u"", u"", u"", u"", u"de ", u"Le ", u"d'", u"de La ", u"Du "};
const std::array<const char16_t*, 16> kGiven = {u"Jean",   u"Pierre",    u"Louis", u"Joseph",  u"François", u"Étienne",
                                                u"Marie",  u"Jeanne",    u"Anne",  u"Catherine", u"Françoise", u"Élisabeth",
                                                u"Honoré", u"Geneviève", u"Aimé",  u"Thérèse"};

// A deterministic spread: every person gets a family name and first names of its own draw.
uint32_t Draw(uint32_t& seed)
{
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
}

void AddEvent(TModuleBDD& m, int type, int a, int b, int rank)
{
    TACRTable& t = m.ACRTAbleEven;
    m.InsertInTable(t);
    t.Fields(1).SetAsInteger(type);
    t.Fields(2).SetAsWideString(type ? QStringLiteral("PROFESSION") : QStringLiteral("NAISSANCE"));
    t.Fields(3).SetAsWideString(QStringLiteral("Donnée %1 de %2").arg(rank).arg(a));
    t.Fields(4).SetAsInteger(a);
    t.Fields(5).SetAsInteger(b);
    t.Fields(8).SetAsWideString(QStringLiteral("12/03/1850"));
    t.Fields(14).SetAsWideString(QStringLiteral("donnee %1").arg(rank));
    t.Fields(15).SetAsInteger(18500312);
    t.Fields(16).SetAsInteger(rank);
    // Single-person rows leave RANG_B NULL, as the module writes them.
    if (b)
        t.Fields(17).SetAsInteger(rank);
    m.PostInTable(t);
}

class Genealogy {
public:
    static Genealogy& Get()
    {
        static Genealogy g;
        return g;
    }
    TModuleBDD& Module() { return *gest->ModuleBDD; }
    TGestFichier* Gest() { return gest.get(); }
    sqlite3* Handle() { return Module().ACRDatabase.Connection().Handle(); }

private:
    Genealogy()
    {
        gest = std::make_unique<TGestFichier>(UnicodeString(dir.path()) + u"/Bench.zkc/Bench.prs", true, false, true,
                                              false, 0, TGestFichier::mcAucune, false, true, nullptr);
        TModuleBDD& m = Module();
        m.SetNameBDD("ThreadPrincipale");
        m.StartBatch();
        uint32_t seed = 12345;
        TACRTable& index = m.ACRTableIndexNomPrenoms;
        for (int no = 1; no <= kPersons; ++no) {
            const QString nom = QString::fromUtf16(kParticles[Draw(seed) % kParticles.size()]) +
                                QString::fromUtf16(kSurnames[Draw(seed) % kSurnames.size()]);
            QString prenom = QString::fromUtf16(kGiven[Draw(seed) % kGiven.size()]);
            if (Draw(seed) % 10 < 4)
                prenom += u' ' + QString::fromUtf16(kGiven[Draw(seed) % kGiven.size()]);
            TPerson::TEnregPublic r;
            r.Sexe = no % 2 ? 'M' : 'F';
            std::copy_n(reinterpret_cast<const char16_t*>(nom.utf16()), nom.size(), r.Nom);
            std::copy_n(reinterpret_cast<const char16_t*>(prenom.utf16()), prenom.size(), r.Prenoms);
            m.WritePerson(&r, no);
            m.InsertInTable(index);
            index.Fields(1).SetAsWideString(nom.toUpper());
            index.Fields(2).SetAsWideString(prenom);
            index.Fields(5).SetAsInteger(1600 + no % 300);
            index.Fields(6).SetAsInteger(1660 + no % 300);
            index.Fields(7).SetAsInteger(no);
            index.Fields(11).SetAsWideString(QStringLiteral("80"));
            index.Fields(12).SetAsWideString(QStringLiteral("78"));
            index.Fields(13).SetAsWideString(no % 2 ? QStringLiteral("77") : QStringLiteral("70"));
            m.PostInTable(index);
            if (no != kLoaded)
                for (int rank = 0; rank < 3; ++rank)
                    AddEvent(m, 0, no, 0, rank);
        }
        for (int rank = 0; rank < 36; ++rank)
            AddEvent(m, 0, kLoaded, 0, rank);
        for (int rank = 0; rank < 4; ++rank)
            AddEvent(m, 0, kLoaded + 1 + rank, kLoaded, rank);
        for (int rank = 0; rank < 10; ++rank)
            AddEvent(m, 1, kLoaded, 0, rank);
        m.EndBatch(true);
        m.ACRDatabase.Connection().Checkpoint();
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> gest;
};

// The persons read in a scattered order, the same for the module and its floor.
int Scattered(int64_t i) { return static_cast<int>(i * 7919 % kPersons) + 1; }

void CopyName(char16_t* target, int size, const QString& text)
{
    const int n = std::min<int>(size, static_cast<int>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, target);
    target[n] = 0;
}

// What the module's reader fills from a row of Personnes.
void ReadPersonRow(sqlite3_stmt* st, TPerson::TEnregPublic& r)
{
    r.TypePersonne = static_cast<char>(sqlite3_column_int(st, 1));
    r.FicheSupprimee = static_cast<char>(sqlite3_column_int(st, 2));
    r.Sexe = static_cast<char>(sqlite3_column_int(st, 3));
    r.Pere = sqlite3_column_int(st, 4);
    r.Mere = sqlite3_column_int(st, 5);
    benchmark::DoNotOptimize(sqlite3_column_blob(st, 6));
    CopyName(r.Nom, TPerson::TailleNom, Text(st, 7));
    CopyName(r.Prenoms, TPerson::TaillePrenoms, Text(st, 8));
    r.OrdrePU = static_cast<uint8_t>(sqlite3_column_int(st, 9));
    r.Note = sqlite3_column_int(st, 10);
    benchmark::DoNotOptimize(sqlite3_column_int(st, 11) + sqlite3_column_int(st, 12));
}

sqlite3_stmt* PrepareFloor(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v3(Genealogy::Get().Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    return st;
}

void BM_ReadPerson(benchmark::State& state)
{
    TModuleBDD& m = Genealogy::Get().Module();
    auto record = std::make_unique<TPerson::TEnregPublic>();
    int64_t i = 0;
    for (auto _ : state) {
        m.ReadPerson(record.get(), Scattered(i++));
        benchmark::DoNotOptimize(record->Nom[0]);
    }
}
BENCHMARK(BM_ReadPerson)->Unit(benchmark::kMicrosecond);

void BM_ReadPersonFloor(benchmark::State& state)
{
    sqlite3_stmt* st = PrepareFloor("SELECT * FROM Personnes WHERE ID = ?");
    auto record = std::make_unique<TPerson::TEnregPublic>();
    int64_t i = 0;
    for (auto _ : state) {
        sqlite3_bind_int(st, 1, Scattered(i++));
        if (sqlite3_step(st) == SQLITE_ROW)
            ReadPersonRow(st, *record);
        sqlite3_reset(st);
        benchmark::DoNotOptimize(record->Nom[0]);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_ReadPersonFloor)->Unit(benchmark::kMicrosecond);

// Every person in number order, as traversals, lists and exports read them.
void BM_WalkAllPersons(benchmark::State& state)
{
    TModuleBDD& m = Genealogy::Get().Module();
    auto person = std::make_unique<TPerson>();
    for (auto _ : state) {
        m.BeginParcoursPerson(AnsiString(), AnsiString());
        int n = 0;
        while (m.ReadPersonParcours(person.get()))
            ++n;
        m.EndParcoursPerson();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_WalkAllPersons)->Unit(benchmark::kMillisecond);

void BM_WalkAllPersonsFloor(benchmark::State& state)
{
    sqlite3_stmt* st = PrepareFloor("SELECT * FROM Personnes ORDER BY ID");
    auto record = std::make_unique<TPerson::TEnregPublic>();
    for (auto _ : state) {
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ReadPersonRow(st, *record);
            ++n;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(n);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_WalkAllPersonsFloor)->Unit(benchmark::kMillisecond);

const std::array<const char16_t*, 6> kPrefixes = {u"A", u"BER", u"DE LA", u"M", u"VER", u"Z"};

// The person index's search: the start of a walk of the name index from a typed prefix and its
// count of rows to the end, then the first screenful of names.
void BM_NameIndexPrefixStart(benchmark::State& state)
{
    TModuleBDD& m = Genealogy::Get().Module();
    const QString prefix = QString::fromUtf16(kPrefixes[static_cast<size_t>(state.range(0))]);
    state.SetLabel(prefix.toStdString());
    TEltIndex element;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.BeginParcoursIndexPerson({prefix}, AnsiString("ParNomPrenom"), AnsiString()));
        for (int i = 0; i < 30 && m.ReadIndexPersonParcours(&element); ++i) {}
        m.EndParcoursIndexPerson();
    }
}
BENCHMARK(BM_NameIndexPrefixStart)->DenseRange(0, static_cast<int>(kPrefixes.size()) - 1)->Unit(benchmark::kMicrosecond);

// A search typed letter by letter just after a write: the first searches of a data version pay
// for what the index's row numbers need.
void BM_NameIndexTypedSearchAfterWrite(benchmark::State& state)
{
    TModuleBDD& m = Genealogy::Get().Module();
    const std::array<QString, 3> typed = {QStringLiteral("A"), QStringLiteral("AN"), QStringLiteral("AND")};
    TEltIndex element;
    for (auto _ : state) {
        state.PauseTiming();
        m.ACRDatabase.ExecSQL(QStringLiteral("UPDATE Personnes SET Note = Note WHERE ID = 1"));
        state.ResumeTiming();
        for (int64_t i = 0; i < state.range(0); ++i) {
            benchmark::DoNotOptimize(
                m.BeginParcoursIndexPerson({typed[static_cast<size_t>(i)]}, AnsiString("ParNomPrenom"), AnsiString()));
            for (int j = 0; j < 30 && m.ReadIndexPersonParcours(&element); ++j) {}
            m.EndParcoursIndexPerson();
        }
    }
}
BENCHMARK(BM_NameIndexTypedSearchAfterWrite)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_NameIndexWholeWalk(benchmark::State& state)
{
    TModuleBDD& m = Genealogy::Get().Module();
    TEltIndex element;
    for (auto _ : state) {
        m.BeginParcoursIndexPerson({}, AnsiString("ParNomPrenom"), AnsiString());
        int n = 0;
        while (m.ReadIndexPersonParcours(&element))
            ++n;
        m.EndParcoursIndexPerson();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_NameIndexWholeWalk)->Unit(benchmark::kMillisecond);

void BM_NameIndexWholeWalkFloor(benchmark::State& state)
{
    sqlite3_stmt* st = PrepareFloor(
        "SELECT * FROM IndexNomPrenoms ORDER BY Nom COLLATE ACR_CI, Prenom COLLATE ACR_CI, rowid");
    TEltIndex e;
    for (auto _ : state) {
        int n = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ReadIndexRow(st, e);
            ++n;
        }
        sqlite3_reset(st);
        benchmark::DoNotOptimize(n);
    }
    sqlite3_finalize(st);
}
BENCHMARK(BM_NameIndexWholeWalkFloor)->Unit(benchmark::kMillisecond);

// A person's events and simple fields loaded as the windows load them: through TPerson.
void BM_LoadPersonWith40EventsAnd10Fields(benchmark::State& state)
{
    Genealogy& g = Genealogy::Get();
    auto person = std::make_unique<TPerson>();
    person->FicPers = g.Gest()->FicPersons.get();
    person->NoPers = kLoaded;
    for (auto _ : state) {
        person->ViderCachesChps();
        person->LectureComplementaire(0, false);
        benchmark::DoNotOptimize(person->Evenements->GetNbElt());
    }
    state.counters["events"] = person->Evenements->GetNbElt();
    state.counters["fields"] = person->ChpsSimples->GetNbElt();
}
BENCHMARK(BM_LoadPersonWith40EventsAnd10Fields)->Unit(benchmark::kMicrosecond);

void BM_LoadPersonWith40EventsAnd10FieldsFloor(benchmark::State& state)
{
    sqlite3_stmt* sides[] = {PrepareFloor("SELECT * FROM Evenements WHERE NoPersA = ? ORDER BY RANG_A, rowid"),
                             PrepareFloor("SELECT * FROM Evenements WHERE NoPersB = ? ORDER BY RANG_B, rowid")};
    struct Row {
        int id = 0;
        int type = 0;
        QString libelle, donnee, acte, calendrier, date, lieuDit;
        int a = 0, b = 0, lieu = 0, note = 0, illustration = 0, rang = 0;
    };
    std::vector<Row> rows;
    for (auto _ : state) {
        rows.clear();
        for (sqlite3_stmt* st : sides) {
            sqlite3_bind_int(st, 1, kLoaded);
            while (sqlite3_step(st) == SQLITE_ROW) {
                Row& r = rows.emplace_back();
                r.id = sqlite3_column_int(st, 0);
                r.type = sqlite3_column_int(st, 1);
                r.libelle = Text(st, 2);
                r.donnee = Text(st, 3);
                r.a = sqlite3_column_int(st, 4);
                r.b = sqlite3_column_int(st, 5);
                r.acte = Text(st, 6);
                r.calendrier = Text(st, 7);
                r.date = Text(st, 8);
                r.lieu = sqlite3_column_int(st, 9);
                r.lieuDit = Text(st, 10);
                r.note = sqlite3_column_int(st, 11);
                r.illustration = sqlite3_column_int(st, 12);
                r.rang = sqlite3_column_int(st, 17);
            }
            sqlite3_reset(st);
        }
        benchmark::DoNotOptimize(rows.size());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    for (sqlite3_stmt* st : sides)
        sqlite3_finalize(st);
}
BENCHMARK(BM_LoadPersonWith40EventsAnd10FieldsFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
