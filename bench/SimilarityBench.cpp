// Name comparison by Jaro-Winkler similarity and by phonetic code over the pairs a duplicate
// search meets: a name against a misspelt form of itself or against another name.

#include "ustrel/texte/Bo_chn1.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr int kPairCount = 100000;

// Surnames in capitals without accents, as the callers pass them.
std::string Misspelt(std::string name, std::mt19937& random)
{
    const std::size_t i = random() % name.size();
    switch (random() % 4) {
    case 0:
        name[i] = static_cast<char>('A' + random() % 26);
        break;
    case 1:
        if (i + 1 < name.size()) std::swap(name[i], name[i + 1]);
        break;
    case 2:
        if (name.size() > 2) name.erase(i, 1);
        break;
    default:
        name.insert(i, 1, name[i]);
        break;
    }
    return name;
}

std::vector<std::pair<AnsiString, AnsiString>> NamePairs()
{
    static const char* const surnames[] = {
        "MARTIN",   "BERNARD",  "DUBOIS",    "THOMAS",   "ROBERT",   "RICHARD",  "PETIT",    "DURAND",
        "LEROY",    "MOREAU",   "SIMON",     "LAURENT",  "LEFEVRE",  "MICHEL",   "GARCIA",   "DAVID",
        "BERTRAND", "ROUX",     "VINCENT",   "FOURNIER", "MOREL",    "GIRARD",   "ANDRE",    "LEFEBVRE",
        "MERCIER",  "DUPONT",   "LAMBERT",   "BONNET",   "FRANCOIS", "MARTINEZ", "LEGRAND",  "GARNIER",
        "FAURE",    "ROUSSEAU", "BLANC",     "GUERIN",   "MULLER",   "HENRY",    "ROUSSEL",  "NICOLAS",
        "PERRIN",   "MORIN",    "MATHIEU",   "CLEMENT",  "GAUTHIER", "DUMONT",   "LOPEZ",    "FONTAINE",
        "CHEVALIER", "ROBIN",   "LE GOFF",   "DUPOND",   "MARTINEAU", "LEVEQUE", "CHATELAIN", "MENARD",
        "BOUCHER",  "BOUCHET",  "BARBIER",   "HUBERT",
    };
    std::mt19937 random(1792);  // the raw generator's output is fixed by the standard
    std::vector<std::pair<AnsiString, AnsiString>> pairs;
    pairs.reserve(kPairCount);
    for (int i = 0; i < kPairCount; ++i) {
        const std::string a = surnames[random() % std::size(surnames)];
        const std::string b = random() % 2 ? Misspelt(a, random) : surnames[random() % std::size(surnames)];
        pairs.emplace_back(AnsiString(a), AnsiString(b));
    }
    return pairs;
}

const std::vector<std::pair<AnsiString, AnsiString>>& Pairs()
{
    static const std::vector<std::pair<AnsiString, AnsiString>> pairs = NamePairs();
    return pairs;
}

void JaroWinklerOfNamePairs(benchmark::State& state)
{
    const auto& pairs = Pairs();
    for (auto _ : state) {
        long double total = 0;
        for (const auto& [a, b] : pairs) total += ComparerChaines(a, b);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kPairCount);
}
BENCHMARK(JaroWinklerOfNamePairs)->Unit(benchmark::kMillisecond);

void SoundexOfNamePairs(benchmark::State& state)
{
    const auto& pairs = Pairs();
    for (auto _ : state) {
        int same = 0;
        char codeA[8], codeB[8];
        for (const auto& [a, b] : pairs) {
            strSoundex(a.c_str(), codeA);
            strSoundex(b.c_str(), codeB);
            same += std::string_view(codeA) == std::string_view(codeB);
        }
        benchmark::DoNotOptimize(same);
    }
    state.SetItemsProcessed(state.iterations() * kPairCount);
}
BENCHMARK(SoundexOfNamePairs)->Unit(benchmark::kMillisecond);

}  // namespace
