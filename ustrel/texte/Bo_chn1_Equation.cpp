// Criteria equations: layout, validation and three-valued evaluation of expressions over numbered
// conditions.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"
#include "ustrel/UstrelStrings.h"

#include <string>
#include <string_view>
#include <vector>

using namespace bo_chn1;

namespace {

constexpr char kFaux = '0';
constexpr char kVrai = '1';
constexpr char kIndetermine = '2';

std::vector<std::string_view> Elements(std::string_view texte)
{
    std::vector<std::string_view> elements;
    if (texte.empty())
        return elements;
    for (std::size_t debut = 0;;) {
        const std::size_t blanc = texte.find(' ', debut);
        elements.push_back(texte.substr(debut, blanc - debut));
        if (blanc == std::string_view::npos)
            return elements;
        debut = blanc + 1;
    }
}

// The condition number the element begins with; 0 when it begins with no digit. Numbers beyond any
// selection's size stay large without overflowing.
long NumeroCondition(std::string_view element)
{
    long n = 0;
    for (std::size_t i = 0; i < element.size() && EstChiffre(element[i]); ++i)
        n = n < 100000000 ? n * 10 + (element[i] - '0') : n;
    return n;
}

bool EstValeur(char c)
{
    return c == kFaux || c == kVrai || c == kIndetermine;
}

char Non(char v)
{
    return v == kFaux ? kVrai : v == kVrai ? kFaux : kIndetermine;
}

char Et(char a, char b)
{
    if (a == kFaux || b == kFaux)
        return kFaux;
    return a == kVrai && b == kVrai ? kVrai : kIndetermine;
}

char Ou(char a, char b)
{
    if (a == kIndetermine || b == kIndetermine)
        return kIndetermine;
    return a == kVrai || b == kVrai ? kVrai : kFaux;
}

// One step of the reduction; false when the text is not well formed.
bool Calcul(std::string& t)
{
    if (const std::size_t non = t.rfind('!'); non != std::string::npos) {
        if (non + 1 >= t.size() || !EstValeur(t[non + 1]))
            return false;
        t.replace(non, 2, 1, Non(t[non + 1]));
        return true;
    }
    std::size_t op = t.find('*');
    if (op == std::string::npos)
        op = t.find('+');
    if (op == std::string::npos || op == 0 || op + 1 >= t.size() || !EstValeur(t[op - 1]) || !EstValeur(t[op + 1]))
        return false;
    t.replace(op - 1, 3, 1, t[op] == '*' ? Et(t[op - 1], t[op + 1]) : Ou(t[op - 1], t[op + 1]));
    return true;
}

}  // namespace

char* MiseEnFormeEquation(char* text, std::size_t capacity)
{
    std::string t(VueZ(text));
    for (char& c : t)
        c = MinusculeSimple(c);
    const auto entoure = [&t](std::size_t i, std::size_t longueur) {
        if (i + longueur >= t.size() || t[i + longueur] != ' ')
            t.insert(i + longueur, 1, ' ');
        if (i > 0 && t[i - 1] != ' ')
            t.insert(i, 1, ' ');
    };
    for (std::size_t i = t.size(); i-- > 0;) {
        const std::string_view reste = std::string_view(t).substr(i);
        if (reste[0] == '(' || reste[0] == ')')
            entoure(i, 1);
        else if (reste.starts_with("et") || reste.starts_with("ou"))
            entoure(i, 2);
        else if (reste.starts_with("non"))
            entoure(i, 3);
    }
    const AnsiString resultat = ElimineMultiSeparateur(AnsiString(t), ' ').Trim();
    RemplacerTampon<char>(text, capacity, resultat.view());
    return text;
}

AnsiString RetMsgErreurValiditeEquation(short code)
{
    return code >= 1 && code <= 6 ? LoadStrA(2109 + code) : AnsiString();
}

// Texts and work areas are sized by the text itself; an over-long text is kept out altogether
// rather than cut into another equation.
TEquation::TEquation(const char* text)
{
    const std::string_view t = VueZ(text);
    if (t.size() > kLongueurMaxEquation)
        Refusee = true;
    else
        Texte = t;
}

bool TEquation::Validite(short& code, int conditionCount) const
{
    code = Refusee ? 3 : 0;
    if (Refusee || Texte.empty())
        return !Refusee;
    bool operandeAttendu = true;
    int ouvrantes = 0, fermantes = 0;
    for (const std::string_view e : Elements(Texte)) {
        if (e.starts_with('(')) {
            ++ouvrantes;
        } else if (e == "non") {
            if (!operandeAttendu)
                code = 2;
        } else if (e.starts_with(')')) {
            if (operandeAttendu)
                code = 6;
            else
                ++fermantes;
        } else if (e == "et" || e == "ou") {
            if (operandeAttendu)
                code = 2;
            else
                operandeAttendu = true;
        } else if (!operandeAttendu) {
            code = 3;  // an operand right after another: the operator between them is missing
        } else {
            const long n = NumeroCondition(e);
            if (n == 0)
                code = 3;
            else if (n > conditionCount)
                code = 4;
            else
                operandeAttendu = false;
        }
        if (code == 0 && fermantes == ouvrantes + 1)
            code = 1;
        if (code != 0)
            return false;
    }
    if (operandeAttendu)
        code = 2;
    else if (ouvrantes != fermantes)
        code = 5;
    return code == 0;
}

bool TEquation::Resolution(const std::vector<bool>& values, int known, bool* undetermined) const
{
    if (Texte.empty())
        return false;
    std::string evaluation;
    for (const std::string_view e : Elements(Texte)) {
        if (const long n = NumeroCondition(e); n != 0) {
            const bool inconnue = (known != 0 && n > known) || n > static_cast<long>(values.size());
            evaluation += inconnue ? kIndetermine : values[n - 1] ? kVrai : kFaux;
        } else if (e == "et") {
            evaluation += '*';
        } else if (e == "ou") {
            evaluation += '+';
        } else if (e == "(" || e == ")") {
            evaluation += e;
        } else if (e == "non") {
            evaluation += '!';
        }
    }
    const int valeur = ResolutionEquationBinaire(evaluation);
    if (undetermined)
        *undetermined = valeur == 2;
    return valeur == 1;
}

int TEquation::ResolutionEquationBinaire(const std::string& text)
{
    std::string travail = "(" + text + ")";
    while (travail.size() > 1) {
        std::string contenu;
        const std::size_t place = Extraire(travail, contenu);
        if (place == std::string::npos)
            return 2;
        Reduire(contenu);
        travail.insert(place, contenu);
    }
    return travail[0] - '0';
}

std::size_t TEquation::Extraire(std::string& text, std::string& content)
{
    const std::size_t fermante = text.find(')');
    if (fermante == std::string::npos)
        return std::string::npos;
    const std::size_t ouvrante = text.rfind('(', fermante);
    if (ouvrante == std::string::npos)
        return std::string::npos;
    content = text.substr(ouvrante + 1, fermante - ouvrante - 1);
    text.erase(ouvrante, fermante - ouvrante + 1);
    return ouvrante;
}

void TEquation::Reduire(std::string& text)
{
    while (text.size() > 1)
        if (!Calcul(text))
            break;
    if (text.size() != 1 || !EstValeur(text[0]))
        text = kIndetermine;
}
