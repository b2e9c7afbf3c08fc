// Person, number and character texts: feminine endings, thousands separators, descendant
// numberings, reverse sort keys and character tests.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <string>
#include <string_view>

using namespace bo_chn1;

AnsiString AjouteFeminin(bool feminine)
{
    return feminine ? AnsiString("e") : AnsiString();
}

AnsiString RetChnMF(bool first, const AnsiString& firstText, const AnsiString& secondText)
{
    return first ? firstText : secondText;
}

AnsiString SeparateurMillier(int number, char separator)
{
    const std::string chiffres = std::to_string(number);
    const bool negatif = number < 0;
    std::string_view reste = std::string_view(chiffres).substr(negatif ? 1 : 0);
    std::string resultat;
    while (reste.size() > 3) {
        resultat = separator + std::string(reste.substr(reste.size() - 3)) + resultat;
        reste.remove_suffix(3);
    }
    return AnsiString((negatif ? "-" : "") + std::string(reste) + resultat);
}

char* ConversionPelissierAboville(char* buffer, std::size_t capacity, bool whole)
{
    const std::string_view texte = VueZ(buffer);
    std::string resultat;
    std::size_t debut = 0;
    if (!whole) {
        const std::size_t tiret = texte.find('-');
        if (tiret == std::string_view::npos)
            return nullptr;
        debut = tiret + 1;
        resultat = texte.substr(0, debut);
    }
    for (std::size_t i = debut; i < texte.size(); ++i) {
        const char c = texte[i];
        if (EstLettreAscii(c)) {
            resultat += std::to_string(MajusculeSimple(c) - 'A' + 1);
            if (i + 1 < texte.size())
                resultat += '.';
        } else if (c >= '1' && c <= '9') {
            resultat += static_cast<char>('A' + (c - '1'));
        }
    }
    return RemplacerTampon<char>(buffer, capacity, resultat) ? buffer : nullptr;
}

AnsiString ChaineOrdreInverse(const AnsiString& text)
{
    std::string cle;
    for (const char c : text.view()) {
        if (c >= 'A' && c <= 'Z')
            cle += static_cast<char>(155 - c);
        else if (EstChiffre(c))
            cle += static_cast<char>(105 - c);
        else
            cle += '~';
    }
    return AnsiString(std::move(cle));
}

bool ExisteControl(const char* text, int length)
{
    const std::string_view texte = VueZ(text);
    const std::size_t n = length < 0 ? texte.size() : std::min<std::size_t>(texte.size(), length);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (c < 32 || c == 127)
            return true;
    }
    return false;
}

bool UniquementChiffre(const AnsiString& text, char extra)
{
    for (const char c : text.view())
        if (!EstChiffre(c) && (extra == '\0' || c != extra))
            return false;
    return true;
}
