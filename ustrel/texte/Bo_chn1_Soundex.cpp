// Phonetic codes and the comparisons of names by sound, by prefix and by wildcard mask.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <string>
#include <string_view>
#include <vector>

using namespace bo_chn1;

namespace {

// The documented pieces of a mask live in a 300-character area: longer ones never match.
constexpr std::size_t kPieceMax = 299;

template <class C>
C CodeLettre(C c)
{
    switch (c) {
    case C('B'): case C('F'): case C('P'): case C('V'):
        return C('1');
    case C('C'): case C('G'): case C('J'): case C('K'): case C('Q'): case C('S'): case C('X'): case C('Z'):
        return C('2');
    case C('D'): case C('T'):
        return C('3');
    case C('L'):
        return C('4');
    case C('M'): case C('N'):
        return C('5');
    case C('R'):
        return C('6');
    case C('*'):
        return C('*');
    default:
        return C(0);
    }
}

template <class C>
std::basic_string<C> CodeSoundex(std::basic_string_view<C> nom)
{
    if (nom.empty() || (nom.size() == 1 && nom[0] == C('H')))
        return {};
    if (nom[0] == C('H'))
        nom.remove_prefix(1);
    std::basic_string<C> code(1, nom[0]);
    for (std::size_t j = 1; j < nom.size() && code.size() < 4; ++j) {
        if (nom[j] == nom[j - 1])
            continue;
        if (const C c = CodeLettre(nom[j]))
            code += c;
    }
    return code;
}

template <class C>
C* EcrireCode(std::basic_string_view<C> nom, C* code)
{
    const std::basic_string<C> s = CodeSoundex(nom);
    if (code)
        EcrireTampon<C>(code, 5, s);
    return s.empty() ? nullptr : code;
}

// When the first text holds '*', its form is cut at that '*' and the other is cut to the same
// length when longer (the roles exchange when only the second text holds '*').
void CoupeALEtoile(bool etoileA, bool etoileB, std::string& a, std::string& b)
{
    if (!etoileA && !etoileB)
        return;
    std::string& avecEtoile = etoileA ? a : b;
    std::string& autre = etoileA ? b : a;
    avecEtoile = avecEtoile.substr(0, avecEtoile.find('*'));
    if (avecEtoile.size() < autre.size())
        autre.resize(avecEtoile.size());
}

template <class C>
bool CorrespondAuMasque(std::basic_string_view<C> masque, std::basic_string_view<C> texte)
{
    if (masque.size() == 1 && masque[0] == C('*'))
        return true;
    std::vector<std::basic_string_view<C>> pieces;
    std::size_t debut = 0;
    for (std::size_t f; (f = masque.find(C('*'), debut)) != std::basic_string_view<C>::npos; debut = f + 1)
        pieces.push_back(masque.substr(debut, f - debut));
    pieces.push_back(masque.substr(debut));
    for (const auto& piece : pieces)
        if (piece.size() > kPieceMax)
            return false;
    if (pieces.size() == 1)
        return masque == texte;
    if (!texte.starts_with(pieces.front()))
        return false;
    std::size_t curseur = pieces.front().size();
    for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
        if (pieces[i].empty())
            continue;
        const std::size_t f = texte.find(pieces[i], curseur);
        if (f == std::basic_string_view<C>::npos)
            return false;
        curseur = f + pieces[i].size();
    }
    const auto& derniere = pieces.back();
    return derniere.empty() || (texte.size() - curseur >= derniere.size() && texte.ends_with(derniere));
}

}  // namespace

char* strSoundex(const char* name, char* code)
{
    return EcrireCode(VueZ(name), code);
}

char16_t* strSoundex(const char16_t* name, char16_t* code)
{
    return EcrireCode(VueZ(name), code);
}

UnicodeString strSoundex(const UnicodeString& name)
{
    return ChaineU(CodeSoundex(VueU(name)));
}

int strcmpPartiel(const char* a, const char* b)
{
    std::string copieA(VueZ(a)), copieB(VueZ(b));
    CoupeALEtoile(strchrNULL(a, '*') != nullptr, strchrNULL(b, '*') != nullptr, copieA, copieB);
    return strcmpNULL(copieA.c_str(), copieB.c_str());
}

int strcmpSoundexPartiel(const char* a, const char* b)
{
    std::string codeA = CodeSoundex(VueZ(a)), codeB = CodeSoundex(VueZ(b));
    CoupeALEtoile(strchrNULL(a, '*') != nullptr, strchrNULL(b, '*') != nullptr, codeA, codeB);
    return strcmpNULL(codeA.c_str(), codeB.c_str());
}

bool strEgaleSoundexPartielChqElt(const char* pattern, const char* text)
{
    const std::string_view t = VueZ(text);
    bool egal = false;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t f = t.find(' ', debut);
        const std::string mot(t.substr(debut, f == std::string_view::npos ? std::string_view::npos : f - debut));
        egal = strcmpSoundexPartiel(pattern, mot.c_str()) == 0 || egal;
        if (f == std::string_view::npos || f + 1 == t.size())
            return egal;
        debut = f + 1;
    }
}

int strcmpIgnDiac(const char* a, const char* b)
{
    std::string majA(VueZ(a)), majB(VueZ(b));
    UpperANSIChaine0(majA.data(), majA.c_str(), 2);
    UpperANSIChaine0(majB.data(), majB.c_str(), 2);
    const int ordre = strcmpFL(majA.c_str(), majB.c_str());
    return ordre != 0 ? ordre : strcmpFL(a ? a : "", b ? b : "");
}

int StrCmpMasque(const char* mask, const char* text)
{
    return CorrespondAuMasque(VueZ(mask), VueZ(text)) ? 1 : 0;
}

bool StrCmpMasque(const char16_t* mask, const char16_t* text)
{
    return CorrespondAuMasque(VueZ(mask), VueZ(text));
}
