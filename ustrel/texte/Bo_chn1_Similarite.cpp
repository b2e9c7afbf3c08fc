// Similarity scores: Jaro-Winkler of two texts, and a Levenshtein mix for places and surnames.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

using namespace bo_chn1;

namespace {

long double Jaro(std::string_view a, std::string_view b)
{
    const int la = static_cast<int>(a.size());
    const int lb = static_cast<int>(b.size());
    if (la == 0 || lb == 0)
        return 0;
    const int fenetre = std::max(0, std::max(la, lb) / 2 - 1);
    std::vector<bool> prisA(a.size()), prisB(b.size());
    int m = 0;
    for (int i = 0; i < la; ++i) {
        for (int j = std::max(0, i - fenetre); j < std::min(lb, i + fenetre + 1); ++j) {
            if (!prisB[j] && a[i] == b[j]) {
                prisA[i] = prisB[j] = true;
                ++m;
                break;
            }
        }
    }
    if (m == 0)
        return 0;
    int differents = 0;
    for (int i = 0, j = 0; i < la; ++i) {
        if (!prisA[i])
            continue;
        while (!prisB[j])
            ++j;
        if (a[i] != b[j])
            ++differents;
        ++j;
    }
    const int t = differents / 2;
    const long double tiers = 1.0L / 3;
    return m * tiers / la + m * tiers / lb + (m - t) * tiers / m;
}

long double Winkler(long double jaro, std::string_view a, std::string_view b)
{
    const double j = static_cast<double>(jaro);
    if (!(j > 0.7))
        return j;
    const std::size_t limite = std::min<std::size_t>({4, a.size(), b.size()});
    std::size_t p = 0;
    while (p < limite && a[p] == b[p])
        ++p;
    return j + static_cast<double>(p) * 0.1 * (1 - j);
}

UnicodeString Plie(const UnicodeString& text)
{
    return EnleveCar(UpperAnsiString(text, ConvAccenMajNonAccW), u' ');
}

constexpr std::size_t kLongueurDistance = 256;

// The rows live on the call's own stack, so that any thread may compare.
int Levenshtein(std::u16string_view p, std::u16string_view q)
{
    p = p.substr(0, kLongueurDistance);
    q = q.substr(0, kLongueurDistance);
    std::array<int, kLongueurDistance + 1> precedente{}, courante{};
    for (std::size_t j = 0; j <= q.size(); ++j)
        precedente[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= p.size(); ++i) {
        courante[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= q.size(); ++j) {
            const int substitution = precedente[j - 1] + (p[i - 1] == q[j - 1] ? 0 : 1);
            courante[j] = std::min({precedente[j] + 1, courante[j - 1] + 1, substitution});
        }
        std::swap(precedente, courante);
    }
    return precedente[q.size()];
}

// The longer of the two; the second when they are as long.
std::u16string_view Longue(std::u16string_view p, std::u16string_view q)
{
    return q.size() < p.size() ? p : q;
}

std::u16string_view Courte(std::u16string_view p, std::u16string_view q)
{
    return q.size() < p.size() ? q : p;
}

long double SimilariteLevenshtein(std::u16string_view p, std::u16string_view q)
{
    const std::u16string_view longue = Longue(p, q);
    if (longue.empty())
        return 1;
    return 1 - static_cast<long double>(Levenshtein(p, q)) / longue.size();
}

long double MeilleureFenetre(std::u16string_view p, std::u16string_view q)
{
    const std::u16string_view longue = Longue(p, q);
    const std::u16string_view courte = Courte(p, q);
    if (courte.empty())
        return 1;
    long double meilleure = 0;
    for (std::size_t i = 0; i + courte.size() <= longue.size(); ++i)
        meilleure = std::max(meilleure, SimilariteLevenshtein(longue.substr(i, courte.size()), courte));
    return meilleure;
}

}  // namespace

long double ComparerChaines(const AnsiString& a, const AnsiString& b)
{
    return Winkler(Jaro(a.view(), b.view()), a.view(), b.view());
}

long double SmartSimilarity(const UnicodeString& a, const UnicodeString& b)
{
    const UnicodeString pa = Plie(a);
    const UnicodeString pb = Plie(b);
    const long double entiers = SimilariteLevenshtein(VueU(pa), VueU(pb));
    const long double fenetre = MeilleureFenetre(VueU(pa), VueU(pb));
    return (0.4L * entiers + 0.6L * fenetre) * 100;
}
