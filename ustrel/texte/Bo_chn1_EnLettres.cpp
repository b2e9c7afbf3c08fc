// Numbers and ordinals in French words, Roman numerals and letter reference marks.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"
#include "ustrel/UstrelStrings.h"

#include <string>
#include <string_view>

using namespace bo_chn1;

namespace {

constexpr std::string_view kUnites[] = {"", "un ", "deux ", "trois ", "quatre ", "cinq ", "six ", "sept ", "huit ", "neuf "};
constexpr std::string_view kDizainesPlus10[] = {"dix ",    "onze ",     "douze ",    "treize ",  "quatorze ",
                                                "quinze ", "seize ",    "dix-sept ", "dix-huit ", "dix-neuf "};
// 70 is said from 60 and 90 from 80, with the teens.
constexpr std::string_view kDizaines[] = {"",         "",          "vingt",    "trente",       "quarante",
                                          "cinquante", "soixante", "soixante", "quatre-vingt", "quatre-vingt"};

struct SEchelle {
    uint32_t valeur;
    std::string_view un;
    std::string_view plusieurs;
};

constexpr SEchelle kEchelles[] = {
    {1000000000, "milliard ", "milliards "},
    {1000000, "million ", "millions "},
    {1000, "mille ", "mille "},
    {1, "", ""},
};

std::string Groupe(uint32_t c)
{
    const uint32_t h = c / 100, t = c / 10 % 10, u = c % 10;
    std::string s;
    if (h == 1)
        s += "cent ";
    else if (h > 1)
        s += std::string(kUnites[h]) + (t == 0 && u == 0 ? "cents " : "cent ");
    const bool dixAvecUnite = t == 1 || t == 7 || t == 9;
    if (t >= 2) {
        s += kDizaines[t];
        if (t <= 7 && u == 1)
            s += " et ";
        else
            s += u != 0 ? "-" : " ";
    }
    s += dixAvecUnite ? kDizainesPlus10[u] : kUnites[u];
    return s;
}

constexpr std::string_view kRomains[3][10] = {
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
};

std::string_view Romain(int place, char chiffre)
{
    return chiffre >= '1' && chiffre <= '9' ? kRomains[place][chiffre - '0'] : std::string_view();
}

}  // namespace

AnsiString ChiffreEnLettre(uint32_t number)
{
    std::string s;
    for (const SEchelle& e : kEchelles) {
        const uint32_t c = number / e.valeur % 1000;
        if (c != 0)
            s += Groupe(c) + std::string(c == 1 ? e.un : e.plusieurs);
    }
    if (s.empty())
        s = "zero";
    while (s.back() == ' ')
        s.pop_back();
    if (number % 100 == 80)
        s += 's';
    return AnsiString(std::move(s));
}

AnsiString RangNum(int rank, bool feminine)
{
    const int terminaison = rank % 10 == 1 ? (feminine ? 1990 : 1991) : 1992;
    return IntToStr(rank) + LoadStrA(terminaison);
}

AnsiString RangChn(int rank, bool capital, bool feminine, bool plural)
{
    AnsiString s;
    if (rank == 1)
        s = EltNo(feminine ? 2 : 1, LoadStrA(2000), ' ');
    else if (rank >= 2 && rank <= 30)
        s = LoadStrA(1999 + rank);
    else
        s = RangNum(rank, feminine);
    if (capital && !s.IsEmpty())
        s[1] = MajusculeSimple(s[1]);
    if (plural)
        s += 's';
    return s;
}

AnsiString ChargeChnRang(int number, int kind)
{
    switch (kind) {
    case 0:
        return RangNum(number, true);
    case 1:
        return IntToStr(number);
    case 2:
        return RangChn(number, false, true, false);
    default:
        return AnsiString();
    }
}

AnsiString NombreRomain(const AnsiString& decimal)
{
    const std::string_view t = decimal.view();
    std::string s;
    if (t.size() == 3)
        s = std::string(Romain(0, t[0])) + std::string(Romain(1, t[1])) + std::string(Romain(2, t[2]));
    else if (t.size() == 2)
        s = std::string(Romain(1, t[0])) + std::string(Romain(2, t[1]));
    else if (!t.empty())
        s = Romain(2, t[0]);
    return AnsiString(std::move(s));
}

AnsiString CalculRenvoiNo(long number)
{
    if (number < 0)
        return AnsiString();
    std::string lettres;
    do {
        lettres.insert(lettres.begin(), static_cast<char>('A' + number % 26));
        number /= 26;
    } while (number > 0);
    return AnsiString(std::move(lettres));
}
