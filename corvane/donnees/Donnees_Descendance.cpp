#include "corvane/donnees/Donnees_Descendance.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

AnsiString NoDescNonTrouve()
{
    return AnsiString(102, '9') + " Z";
}

// The element of rang (0: the Sosa part, 1: the descendant part) of a number split at '-'.
std::string_view Element(std::string_view numero, int rang)
{
    for (; rang > 0; --rang) {
        const size_t tiret = numero.find('-');
        if (tiret == std::string_view::npos)
            return {};
        numero.remove_prefix(tiret + 1);
    }
    return numero.substr(0, numero.find('-'));
}

// Numbers come before the maximum Sosa marker, and both before the not-found value: the marker
// stands for numbers too large to be written, whatever the width of its text.
int Classe(std::string_view sosa)
{
    if (sosa == "Sosa Max")
        return 1;
    return std::all_of(sosa.begin(), sosa.end(), [](char c) { return c >= '0' && c <= '9'; }) ? 0 : 2;
}

}  // namespace

bool IsNoDescInit(AnsiString& numero, bool test)
{
    if (test)
        return numero == NoDescNonTrouve();
    numero = NoDescNonTrouve();
    return true;
}

AnsiString DetermineNumPlusFaible(const AnsiString& a, const AnsiString& b)
{
    const std::string_view sosaA = Element(a.view(), 0);
    const std::string_view sosaB = Element(b.view(), 0);
    if (Classe(sosaA) != Classe(sosaB))
        return Classe(sosaA) < Classe(sosaB) ? a : b;
    // Sosa parts are decimal texts of any length: padded on the left they compare as numbers.
    const size_t largeur = std::max(sosaA.size(), sosaB.size());
    const std::string alignA = std::string(largeur - sosaA.size(), ' ') + std::string(sosaA);
    const std::string alignB = std::string(largeur - sosaB.size(), ' ') + std::string(sosaB);
    if (alignA != alignB)
        return alignA < alignB ? a : b;
    return Element(a.view(), 1) < Element(b.view(), 1) ? a : b;
}
