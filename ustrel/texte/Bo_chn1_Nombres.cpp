// Reading numbers in texts.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <cstdint>
#include <limits>
#include <string>

using namespace bo_chn1;

namespace {

bool GardeDansNombre(char c)
{
    return EstLettreAscii(c) || EstChiffre(c) || c == ' ' || c == '-' || c == '.';
}

}  // namespace

int ToIntInString(const AnsiString& text, int start)
{
    const int debut = start < 1 ? 1 : start;
    const std::string_view t = text.view().substr(std::min<std::size_t>(debut - 1, text.view().size()), 20);
    std::string garde;
    bool avantTexte = true;
    for (char c : t) {
        if (avantTexte && c == ' ')
            continue;
        avantTexte = false;
        if (GardeDansNombre(c))
            garde += c;
    }
    std::string mot = AnsiString(garde).Trim().str();
    mot = mot.substr(0, mot.find(' '));
    if (mot.empty() || mot.find('.') != std::string::npos)
        return 0;
    bool negatif = false;
    if (const std::size_t tiret = mot.find('-'); tiret != std::string::npos) {
        mot = mot.substr(tiret + 1, 10);
        negatif = true;
    }
    int64_t valeur = 0;
    for (char c : mot) {
        if (!EstChiffre(c))
            return 0;
        valeur = valeur * 10 + (c - '0');
        if (valeur > std::numeric_limits<int32_t>::max())
            return 0;
    }
    return static_cast<int>(negatif ? -valeur : valeur);
}

bool IsNumeric(const AnsiString& text)
{
    return IsChnNum(text.c_str());
}

UnicodeString RetireNonNumerique(const UnicodeString& text)
{
    QString s;
    for (QChar c : text.q())
        if (EstChiffre(c.unicode()))
            s += c;
    return s;
}

bool IsCharNum(char c)
{
    return EstChiffre(c);
}

bool IsChnNum(const char* text)
{
    if (!text || !*text)
        return false;
    for (; *text; ++text)
        if (!IsCharNum(*text))
            return false;
    return true;
}
