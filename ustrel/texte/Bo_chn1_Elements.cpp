// Separated element lists.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1_Interne.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

using namespace bo_chn1;

namespace {

constexpr std::size_t npos = std::string_view::npos;

// Element n of a zero-terminated text read as if one separator were appended to it, so that
// every element, the last included, ends at a separator.
template <class C>
std::basic_string_view<C> ElementZ(int n, std::basic_string_view<C> text, C separator)
{
    if (n < 1)
        return {};
    std::size_t debut = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t f = text.find(separator, debut);
        if (f == npos)
            return {};
        debut = f + 1;
    }
    const std::size_t f = text.find(separator, debut);
    return text.substr(debut, f == npos ? npos : f - debut);
}

// The elements of a text cut by a separator text, read on the text with the separator text
// appended; an empty separator text leaves a non-empty text whole.
std::vector<std::string_view> ElementsTexteSep(std::string_view copie, std::string_view separator)
{
    std::vector<std::string_view> elements;
    if (separator.empty())
        return elements;
    std::size_t debut = 0;
    for (std::size_t f; (f = copie.find(separator, debut)) != npos; debut = f + separator.size())
        elements.push_back(copie.substr(debut, f - debut));
    return elements;
}

std::vector<std::string> ElementsTexteSepZ(const char* text, const char* separatorText)
{
    const std::string_view t = VueZ(text);
    const std::string_view sep = VueZ(separatorText);
    if (t.empty())
        return {};
    if (sep.empty())
        return {std::string(t)};
    const std::string copie = std::string(t) + std::string(sep);
    std::vector<std::string> elements;
    for (std::string_view e : ElementsTexteSep(copie, sep))
        elements.emplace_back(e);
    return elements;
}

template <class C>
std::basic_string_view<C> Coupe(std::basic_string_view<C> element, int maxLength)
{
    return maxLength > 0 ? element.substr(0, static_cast<std::size_t>(maxLength)) : element;
}

// Reading of the counted-string forms: -1 walks to the last element.
template <class C>
std::basic_string_view<C> ElementCompte(int n, std::basic_string_view<C> rest, std::basic_string_view<C> separator)
{
    for (;;) {
        if (n == 0 || rest.empty())
            return {};
        const std::size_t f = separator.empty() ? npos : rest.find(separator);
        if (f == npos)
            return (n == 1 || n == -1) ? rest : std::basic_string_view<C>();
        if (n == 1)
            return rest.substr(0, f);
        rest = rest.substr(f + separator.size());
        if (n > 0)
            --n;
    }
}

template <class C>
int NombreEltsZ(std::basic_string_view<C> text, C separator)
{
    if (text.empty())
        return 0;
    int n = 1;
    for (C c : text)
        n += c == separator;
    return n;
}

template <class C>
C* EltAPartirNoZ(int n, std::basic_string_view<C> text, C separator, C* dest, std::size_t capacity,
                 int maxLength)
{
    std::basic_string<C> s;
    const int nombre = NombreEltsZ(text, separator);
    const auto tient = [&](std::size_t ajout) {
        return maxLength == 0 || s.size() + ajout <= static_cast<std::size_t>(maxLength);
    };
    for (int i = n < 1 ? 1 : n; i <= nombre; ++i) {
        const auto element = ElementZ(i, text, separator);
        if (tient(element.size()))
            s += element;
        if (i != nombre && tient(1))
            s += separator;
    }
    return EcrireTampon<C>(dest, capacity, s);
}

template <class C>
std::basic_string<C> SansMultiSeparateur(std::basic_string_view<C> text, C separator)
{
    std::basic_string<C> s;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == separator && i > 0 && text[i - 1] == separator))
            s += text[i];
    return s;
}

bool EstBlancOuControle(char16_t c)
{
    return c <= u' ';
}

template <class C>
std::basic_string_view<C> Rogne(std::basic_string_view<C> v)
{
    while (!v.empty() && EstBlancOuControle(static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(v.front()))))
        v.remove_prefix(1);
    while (!v.empty() && EstBlancOuControle(static_cast<char16_t>(static_cast<std::make_unsigned_t<C>>(v.back()))))
        v.remove_suffix(1);
    return v;
}

template <class C, class S, class Construit>
void DecomposeZ(std::basic_string_view<C> text, std::vector<S>& elements, C separator, int maxLength,
                Construit construit)
{
    std::size_t debut = 0;
    for (;;) {
        const std::size_t f = text.find(separator, debut);
        if (f == npos && debut >= text.size())
            return;
        auto element = Rogne(text.substr(debut, f == npos ? npos : f - debut));
        if (maxLength >= 0)
            element = element.substr(0, static_cast<std::size_t>(maxLength));
        elements.push_back(construit(element));
        if (f == npos)
            return;
        debut = f + 1;
    }
}

template <class S>
void PremiersElements(const std::vector<S>& elements, S& first, S& second)
{
    if (!elements.empty())
        first = elements[0];
    if (elements.size() >= 2)
        second = elements[1];
}

template <class S, class C>
S ExtractFirstEltCar(S& text, C separator)
{
    const int p = text.Pos(S(separator));
    if (p == 0) {
        S element = text;
        text = S();
        return element;
    }
    S element = text.SubString(1, p - 1);
    text.Delete(1, p);
    return element;
}

}  // namespace

int NombreElts(const char* text, char separator)
{
    return NombreEltsZ(VueZ(text), separator);
}

int NombreElts(const char* text, const char* separatorText)
{
    return static_cast<int>(ElementsTexteSepZ(text, separatorText).size());
}

int NombreElts(const AnsiString& text, char separator)
{
    return NombreEltsZ(text.view(), separator);
}

char* EltNo(int n, const char* text, char separator, char* dest, std::size_t capacity, int maxLength)
{
    return EcrireTampon(dest, capacity, Coupe(ElementZ(n, VueZ(text), separator), maxLength));
}

char16_t* EltNo(int n, const char16_t* text, char separator, char16_t* dest, std::size_t capacity,
                int maxLength)
{
    return EcrireTampon(dest, capacity, Coupe(ElementZ(n, VueZ(text), Car16(separator)), maxLength));
}

char* EltNo(int n, const char* text, const char* separatorText, char* dest, std::size_t capacity,
            int maxLength)
{
    const std::vector<std::string> elements = ElementsTexteSepZ(text, separatorText);
    std::string_view element;
    if (n >= 1 && n <= static_cast<int>(elements.size()))
        element = elements[static_cast<std::size_t>(n - 1)];
    return EcrireTampon(dest, capacity, Coupe(element, maxLength));
}

AnsiString EltNo(int n, const AnsiString& text, char separator)
{
    const char sep[1] = {separator};
    return ChaineA(ElementCompte(n, text.view(), std::string_view(sep, 1)));
}

UnicodeString EltNo(int n, const UnicodeString& text, char separator)
{
    const char16_t sep[1] = {Car16(separator)};
    return ChaineU(ElementCompte(n, VueU(text), std::u16string_view(sep, 1)));
}

AnsiString EltNo(int n, const AnsiString& text, const AnsiString& separatorText)
{
    return ChaineA(ElementCompte(n, text.view(), separatorText.view()));
}

char* EltAPartirNo(int n, const char* text, char separator, char* dest, std::size_t capacity, int maxLength)
{
    return EltAPartirNoZ(n, VueZ(text), separator, dest, capacity, maxLength);
}

char16_t* EltAPartirNo(int n, const char16_t* text, char16_t separator, char16_t* dest,
                       std::size_t capacity, int maxLength)
{
    return EltAPartirNoZ(n, VueZ(text), separator, dest, capacity, maxLength);
}

AnsiString InsereElt(int n, const AnsiString& text, const AnsiString& element, char separator)
{
    if (text.IsEmpty())
        return element;
    int k = 1;
    for (int p = 1; p <= text.Length() && k <= n; ++p) {
        if (text[p] == separator)
            ++k;
        else if (k == n)
            return text.SubString(1, p - 1) + element + separator + text.SubString(p, text.Length() - p + 1);
    }
    return text + separator + element;
}

AnsiString SupprimeEltNo(int n, const AnsiString& text, char separator)
{
    const int nombre = NombreElts(text, separator);
    if (n < 1 || n > nombre)
        return text;
    if (nombre == 1)
        return AnsiString();
    const std::string_view t = text.view();
    std::size_t debut = 0;
    for (int i = 1; i < n; ++i)
        debut = t.find(separator, debut) + 1;
    std::size_t fin = t.find(separator, debut);
    if (fin == npos)
        fin = t.size();
    std::string s(t);
    if (n == 1)
        s.erase(0, fin + 1);
    else
        s.erase(debut - 1, fin - debut + 1);
    return AnsiString(std::move(s));
}

char* RemplEltNo(int n, const char* text, const char* element, char separator, char* dest,
                 std::size_t capacity)
{
    const std::string_view t = VueZ(text);
    const int nombre = std::max(NombreEltsZ(t, separator), 1);
    std::string s;
    for (int i = 1; i <= nombre; ++i) {
        if (i > 1)
            s += std::string{' ', separator, ' '};
        if (i == n)
            s += VueZ(element);
        else
            s += EffBlancs(ChaineA(ElementZ(i, t, separator))).str();
    }
    return EcrireTampon<char>(dest, capacity, s);
}

bool FiltrerChaine(char* text, std::size_t capacity, const char* separatorText)
{
    if (!text)
        return false;
    const std::string_view sep = VueZ(separatorText);
    std::string s;
    for (const std::string& e : ElementsTexteSepZ(text, separatorText)) {
        const AnsiString element = EffBlancs(ChaineA(e));
        if (element.IsEmpty())
            continue;
        if (!s.empty())
            s += ' ' + std::string(sep) + ' ';
        s += element.str();
    }
    return RemplacerTampon<char>(text, capacity, s);
}

char* ElimineMultiSeparateur(const char* text, char separator, char* dest, std::size_t capacity)
{
    return EcrireTampon<char>(dest, capacity, SansMultiSeparateur(VueZ(text), separator));
}

char16_t* ElimineMultiSeparateur(const char16_t* text, char16_t separator, char16_t* dest,
                                 std::size_t capacity)
{
    return EcrireTampon<char16_t>(dest, capacity, SansMultiSeparateur(VueZ(text), separator));
}

UnicodeString ElimineMultiSeparateur(const UnicodeString& text, char separator)
{
    return ChaineU(SansMultiSeparateur(VueU(text), Car16(separator)));
}

AnsiString ElimineMultiSeparateur(const AnsiString& text, char separator)
{
    return AnsiString(SansMultiSeparateur(text.view(), separator));
}

int NoEltWithPosCursor(const char* text, char separator, int cursor)
{
    const std::string_view t = VueZ(text);
    if (cursor < 0 || static_cast<std::size_t>(cursor) > t.size())
        return -1;
    return 1 + static_cast<int>(std::count(t.begin(), t.begin() + cursor, separator));
}

int NoEltWithPosCursor(const char* text, const char* separatorText, int cursor)
{
    const std::string_view t = VueZ(text);
    const std::string_view sep = VueZ(separatorText);
    if (cursor < 0 || static_cast<std::size_t>(cursor) > t.size())
        return -1;
    int n = 1;
    if (sep.empty())
        return n;
    // Each search starts one character after the previous occurrence: overlapping ones count.
    for (std::size_t f = t.find(sep); f != npos && f < static_cast<std::size_t>(cursor); f = t.find(sep, f + 1))
        ++n;
    return n;
}

int PosEltNo(int n, const char* text, char separator)
{
    const std::string_view t = VueZ(text);
    if (t.empty() || n < 1)
        return -1;
    std::size_t debut = 0;
    for (int i = 1; i < n; ++i) {
        const std::size_t f = t.find(separator, debut);
        if (f == npos)
            return -1;
        debut = f + 1;
    }
    return debut < t.size() ? static_cast<int>(debut) : -1;
}

int PosEltNo(int n, const AnsiString& text, const AnsiString& searched)
{
    if (searched.IsEmpty() || n < 1)
        return 0;
    const std::string_view t = text.view();
    std::size_t f = t.find(searched.view());
    for (int i = 1; i < n && f != npos; ++i)
        f = t.find(searched.view(), f + searched.view().size());
    return f == npos ? 0 : static_cast<int>(f) + 1;
}

void SeparationChaine(const AnsiString& text, const AnsiString& separators, AnsiString& first,
                      AnsiString& rest, const AnsiString& openings)
{
    int a = FindFirstOfInAnsiString(text, separators, 0);
    if (!openings.IsEmpty())
        a = FindFirstOfInAnsiString(text, separators, FindFirstOfInAnsiString(text, openings, 0));
    if (a != 0) {
        first = text.SubString(1, a - 1);
        rest = text.SubString(a + 1, text.Length() - a);
    } else {
        first = AnsiString();
        rest = text;
    }
}

void DecomposeChaine(const char* text, std::vector<AnsiString>& elements, char separator, int maxLength)
{
    DecomposeZ(VueZ(text), elements, separator, maxLength, [](std::string_view e) { return ChaineA(e); });
}

void DecomposeChaine(const char16_t* text, std::vector<UnicodeString>& elements, char separator,
                     int maxLength)
{
    DecomposeZ(VueZ(text), elements, Car16(separator), maxLength, [](std::u16string_view e) { return ChaineU(e); });
}

void DecomposeChaine2(const char* text, AnsiString& first, AnsiString& second, char separator)
{
    std::vector<AnsiString> elements;
    DecomposeChaine(text, elements, separator, -1);
    PremiersElements(elements, first, second);
}

void DecomposeChaine2(const char* text, UnicodeString& first, UnicodeString& second, char separator)
{
    std::vector<AnsiString> elements;
    DecomposeChaine(text, elements, separator, -1);
    std::vector<UnicodeString> unicode;
    for (const AnsiString& e : elements)
        unicode.push_back(ToUnicode(e));
    PremiersElements(unicode, first, second);
}

void DecomposeChaine2(const UnicodeString& text, UnicodeString& first, UnicodeString& second,
                      char separator)
{
    std::vector<UnicodeString> elements;
    DecomposeChaine(text.c_str(), elements, separator, -1);
    PremiersElements(elements, first, second);
}

void TronconneChaine(const char* text, char* first, std::size_t firstCapacity, char* second,
                     std::size_t secondCapacity, char separator, int width)
{
    const std::string_view t = VueZ(text);
    const std::size_t largeur = width > 0 ? static_cast<std::size_t>(width) : 0;
    if (t.size() <= largeur) {
        EcrireTampon(first, firstCapacity, t);
        return;
    }
    std::size_t i = largeur;
    while (i >= 1 && t[i] != separator)
        --i;
    if (i == 0) {
        // No separator to cut at: the text is cut at the width, nothing is lost.
        EcrireTampon(first, firstCapacity, t.substr(0, largeur));
        EcrireTampon(second, secondCapacity, t.substr(largeur));
        return;
    }
    EcrireTampon(first, firstCapacity, t.substr(0, i));
    EcrireTampon(second, secondCapacity, t.substr(i + 1));
}

UnicodeString ExtractFirstElt(UnicodeString& text, char separator)
{
    return ExtractFirstEltCar(text, Car16(separator));
}

AnsiString ExtractFirstElt(AnsiString& text, char separator)
{
    return ExtractFirstEltCar(text, separator);
}

UnicodeString ExtractFirstElt(UnicodeString& text, const AnsiString& separatorText)
{
    const UnicodeString separator = ToUnicode(separatorText);
    const UnicodeString element = ChaineU(ElementCompte(1, VueU(text), VueU(separator)));
    if (element.IsEmpty() && !text.q().startsWith(separator.q()))
        return element;
    text.Delete(1, element.Length() + separator.Length());
    return element;
}
