// The locale comparison and the cp1252 conversion on a list the size of a large genealogy.

#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kNameCount = 100000;

// 'de Saint-Exupéry Marie-Thérèse', 'Le Goff Yann', 'd'Aubigné Éloïse': particles, compound
// names, accents and a few letters beyond cp1252, drawn with a fixed seed.
std::vector<QString> FrenchNames()
{
    static const char* const particles[] = {"", "", "", "", "", "", "de ", "du ", "Le ", "La ", "d'", "des ", "van "};
    static const char* const surnames[] = {
        "Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy", "Moreau",
        "Simon", "Laurent", "Lefèvre", "Michel", "Garcia", "David", "Bertrand", "Roux", "Vincent", "Fournier",
        "Morel", "Girard", "André", "Lefebvre", "Mercier", "Dupont", "Lambert", "Bonnet", "François", "Martinez",
        "Legrand", "Garnier", "Faure", "Rousseau", "Blanc", "Guérin", "Müller", "Henry", "Roussel", "Nicolas",
        "Perrin", "Morin", "Mathieu", "Clément", "Gauthier", "Dumont", "Lopez", "Fontaine", "Chevalier", "Robin",
        "Goff", "Saint-Exupéry", "Aubigné", "Bœuf", "Cœur", "Noël", "Hervé", "Besançon", "Thérond", "Lévêque",
        "Châtelain", "Ménard", "Brûlé", "Pérez", "Wałęsa", "Lemaître", "Côté", "Boucher", "Bouchet", "Barbier",
    };
    static const char* const firstNames[] = {
        "Marie", "Jean", "Pierre", "Jeanne", "Louis", "Françoise", "Élodie", "Émile", "Thérèse", "Noémie",
        "Hélène", "Joséphine", "André", "Gaëlle", "Loïc", "Anaïs", "Jérôme", "Céline", "Zoé", "Yann",
        "Éloïse", "Maël", "Benoît", "Cécile", "Jacques", "Anne", "Paul", "Claude", "Michèle", "Stéphane",
    };
    std::mt19937 random(1789);  // the raw generator's output is fixed by the standard
    auto pick = [&random](const auto& list) { return QString::fromUtf8(list[random() % std::size(list)]); };
    std::vector<QString> names;
    names.reserve(kNameCount);
    for (int i = 0; i < kNameCount; ++i) {
        QString name = pick(particles) + pick(surnames);
        if (random() % 8 == 0) name += u'-' + pick(surnames);
        name += u' ' + pick(firstNames);
        if (random() % 5 == 0) name += u'-' + pick(firstNames);
        if (random() % 10 == 0) name = AnsiUpperCase(UnicodeString(name));  // entered in capitals
        names.push_back(std::move(name));
    }
    return names;
}

const std::vector<QString>& Names()
{
    static const std::vector<QString> names = FrenchNames();
    return names;
}

std::vector<AnsiString> AnsiNames()
{
    std::vector<AnsiString> r;
    r.reserve(Names().size());
    for (const QString& n : Names()) r.push_back(ToAnsi(n));
    return r;
}

void SortNamesWithLocaleCompare(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<QString> names = Names();
        std::stable_sort(names.begin(), names.end(),
                         [](const QString& a, const QString& b) { return LocaleCompare(a, b, false) < 0; });
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
}
BENCHMARK(SortNamesWithLocaleCompare)->Unit(benchmark::kMillisecond);

void CompareNeighbourNames(benchmark::State& state)
{
    const std::vector<QString>& names = Names();
    const bool caseSensitive = state.range(0) != 0;
    for (auto _ : state) {
        int sum = 0;
        for (size_t i = 1; i < names.size(); ++i) sum += LocaleCompare(names[i - 1], names[i], caseSensitive);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kNameCount - 1));
}
BENCHMARK(CompareNeighbourNames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Texts equal but for case go through every level: the worst case of an index lookup.
void CompareNamesEqualButForCase(benchmark::State& state)
{
    const std::vector<QString>& names = Names();
    std::vector<QString> capitals;
    for (const QString& n : names) capitals.push_back(AnsiUpperCase(UnicodeString(n)));
    for (auto _ : state) {
        int sum = 0;
        for (size_t i = 0; i < names.size(); ++i) sum += LocaleCompare(names[i], capitals[i], true);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
}
BENCHMARK(CompareNamesEqualButForCase)->Unit(benchmark::kMillisecond);

void AnsiCompareTextNeighbours(benchmark::State& state)
{
    const std::vector<AnsiString> names = AnsiNames();
    for (auto _ : state) {
        int sum = 0;
        for (size_t i = 1; i < names.size(); ++i) sum += AnsiCompareText(names[i - 1], names[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kNameCount - 1));
}
BENCHMARK(AnsiCompareTextNeighbours)->Unit(benchmark::kMillisecond);

void ConvertNamesToAnsi(benchmark::State& state)
{
    const std::vector<QString>& names = Names();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const QString& n : names) bytes += static_cast<size_t>(ToAnsi(n).Length());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
}
BENCHMARK(ConvertNamesToAnsi)->Unit(benchmark::kMillisecond);

void ConvertNamesToUnicode(benchmark::State& state)
{
    const std::vector<AnsiString> names = AnsiNames();
    for (auto _ : state) {
        qsizetype units = 0;
        for (const AnsiString& n : names) units += ToUnicode(n).Length();
        benchmark::DoNotOptimize(units);
    }
    state.SetItemsProcessed(state.iterations() * kNameCount);
}
BENCHMARK(ConvertNamesToUnicode)->Unit(benchmark::kMillisecond);

}  // namespace
