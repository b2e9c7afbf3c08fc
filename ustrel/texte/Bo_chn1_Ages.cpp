// Approximate ages in words and the display text of Sosa numbers.

#include "ustrel/texte/Bo_chn1_Ages.h"

#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/texte/G_nopers.h"

#include <cstdint>
#include <string>

namespace {

struct SSigne {
    char signe;
    const char* mots;
};

constexpr SSigne kSignes[] = {{'~', "environ "}, {'<', "moins de "}, {'>', "plus de "}};

// The unsigned number after the leading blanks; false when there is none or it passes 32 bits.
bool LitNombreEnTete(const AnsiString& texte, uint32_t& nombre)
{
    const std::string& s = texte.str();
    size_t i = s.find_first_not_of(' ');
    if (i == std::string::npos || s[i] < '0' || s[i] > '9')
        return false;
    uint64_t n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        n = n * 10 + static_cast<uint64_t>(s[i] - '0');
        if (n > UINT32_MAX)
            return false;
    }
    nombre = static_cast<uint32_t>(n);
    return true;
}

}  // namespace

AnsiString ConvertNumberInStr(const AnsiString& age, bool enLettres, bool garderSignes)
{
    if (age.IsEmpty())
        return age;
    AnsiString texte = age;
    AnsiString prefixe;
    if (!garderSignes || enLettres) {
        for (const SSigne& s : kSignes) {
            if (!texte.IsEmpty() && texte.str()[0] == s.signe) {
                texte = texte.SubString(2, texte.Length() - 1);
                prefixe = s.mots;
            }
        }
    }
    uint32_t nombre = 0;
    if (enLettres && LitNombreEnTete(texte, nombre))
        RemplaceStringDir(texte, AnsiString(std::to_string(nombre)), ChiffreEnLettre(nombre));
    return prefixe + texte;
}

bool AgeNul(const AnsiString& age)
{
    if (age.IsEmpty())
        return true;
    for (const char* nul : {"0", "0 an", "0 jour", "~0 jour", ">0 jour", "<0 jour"}) {
        if (age == nul)
            return true;
    }
    return false;
}

bool IsApproximatifAge(const AnsiString& age)
{
    for (const char* marque : {"environ", "plus", "moins", "<", ">", "~"}) {
        if (age.Pos(marque) > 0)
            return true;
    }
    return false;
}

AnsiString ZZtoAnsiString(const ZZ* sosa, bool videPourZero)
{
    const AnsiString zero = videPourZero ? AnsiString() : AnsiString("0");
    if (!sosa)
        return zero;
    if (IsSosaMax(*sosa))
        return "Sosa Max";
    try {
        const ZZ copie = *sosa;
        if (_ziszero(copie.Lien()) || _zscompare(copie.Lien(), -1) == 0)
            return zero;
        return zAnsiString(copie, true);
    } catch (const std::exception&) {
        return "0";
    }
}
