// Character and text replacement, insertion, filtering and the clearing of fixed buffers.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1_Interne.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

using namespace bo_chn1;

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The documented working areas of SearchReplace: results and pattern segments beyond them are
// refused rather than cut.
constexpr std::size_t kResultatMax = 999;
constexpr std::size_t kSegmentMax = 499;

template <class C>
C* RemplaceCarListes(C* text, const C* characters, const C* replacements)
{
    if (!text || !characters || !replacements)
        return text;
    const std::basic_string_view<C> liste(characters), remplacements(replacements);
    for (C* p = text; *p; ++p)
        if (const std::size_t k = liste.find(*p); k != npos && k < remplacements.size())
            *p = remplacements[k];
    return text;
}

template <class C>
C* EnleveCarZ(C* text, C c)
{
    if (!text)
        return text;
    C* ecrit = text;
    for (const C* lu = text; *lu; ++lu)
        if (*lu != c)
            *ecrit++ = *lu;
    *ecrit = C(0);
    return text;
}

template <class C>
bool RemplaceChnZ(C* text, std::size_t capacity, const C* searched, const C* replacement)
{
    const std::basic_string_view<C> cherche = VueZ(searched), remplace = VueZ(replacement);
    if (!text || cherche.empty())
        return false;
    std::basic_string<C> s(text);
    for (std::size_t pos = 0, f; pos < s.size() && (f = s.find(cherche, pos)) != npos; pos = f + remplace.size())
        s.replace(f, cherche.size(), remplace);
    return RemplacerTampon<C>(text, capacity, s);
}

template <class C>
bool SearchReplaceZ(C* text, std::size_t capacity, const C* patternZ, const C* templZ, bool testOnly)
{
    if (!text)
        return false;
    using Vue = std::basic_string_view<C>;
    const Vue texte(text), pattern = VueZ(patternZ), modele = VueZ(templZ);
    const std::size_t etoile = pattern.find(C('*'));
    if (etoile == npos) {
        if (texte != pattern)
            return false;
        return testOnly || RemplacerTampon(text, capacity, modele);
    }
    const Vue prefixe = pattern.substr(0, etoile);
    if (!texte.starts_with(prefixe) || prefixe.size() > kSegmentMax)
        return false;
    Vue reste = texte.substr(prefixe.size());
    std::basic_string<C> resultat;
    std::size_t pp = etoile + 1;  // start of the pattern segment after the current '*'
    std::size_t tp = 0;           // template position
    while (pp <= pattern.size() || tp < modele.size()) {
        const std::size_t finSegment = pp <= pattern.size() ? pattern.find(C('*'), pp) : npos;
        const Vue segment = pp < pattern.size() ? pattern.substr(pp, finSegment == npos ? npos : finSegment - pp) : Vue();
        const bool dernier = finSegment == npos;
        if (segment.size() > kSegmentMax)
            return false;
        const std::size_t finModele = tp < modele.size() ? modele.find(C('*'), tp) : npos;
        if (!testOnly && tp < modele.size())
            resultat += modele.substr(tp, finModele == npos ? npos : finModele - tp);
        std::size_t f;
        if (dernier && segment.empty())
            f = reste.size();  // an empty last segment takes the whole rest
        else if ((f = reste.find(segment)) == npos || (dernier && f + segment.size() != reste.size()))
            return false;
        if (!testOnly && finModele != npos)
            resultat += reste.substr(0, f);
        reste = reste.substr(std::min(f + segment.size(), reste.size()));
        tp = finModele == npos ? modele.size() : finModele + 1;
        pp = dernier ? pattern.size() + 1 : finSegment + 1;
        if (resultat.size() > kResultatMax)
            return false;
    }
    return testOnly || RemplacerTampon<C>(text, capacity, resultat);
}

template <class C>
C* InsereChnZ(C* text, std::size_t capacity, int index, std::basic_string_view<C> insert)
{
    if (!text)
        return text;
    std::basic_string<C> s(text);
    const std::size_t position = std::min<std::size_t>(index < 0 ? 0 : static_cast<std::size_t>(index), s.size());
    s.insert(position, insert);
    RemplacerTampon<C>(text, capacity, s);
    return text;
}

template <class C>
void MenageDsChnVideZ(C* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return;
    int i = 0;
    while (i < capacity && buffer[i] != C(0))
        ++i;
    if (i == capacity)
        i = 0;
    std::fill(buffer + i, buffer + capacity, C(0));
}

template <class S, class C>
void AjouteCharSiNecessaireDans(S& text, C c)
{
    if (!text.IsEmpty() && text[text.Length()] != c)
        text += c;
}

}  // namespace

char* RemplaceCar(char* text, char a, char b)
{
    if (text)
        std::replace(text, text + LongueurZ(text), a, b);
    return text;
}

AnsiString RemplaceCar(const AnsiString& text, char a, char b)
{
    AnsiString s = text;
    std::replace(s.str().begin(), s.str().end(), a, b);
    return s;
}

UnicodeString RemplaceCar(const UnicodeString& text, char a, char b)
{
    QString s = text;
    s.replace(QChar(Car16(a)), QChar(Car16(b)));
    return s;
}

char* RemplaceCar(char* text, const char* characters, const char* replacements)
{
    return RemplaceCarListes(text, characters, replacements);
}

char16_t* RemplaceCar(char16_t* text, const char16_t* characters, const char16_t* replacements)
{
    return RemplaceCarListes(text, characters, replacements);
}

char* EnleveCar(char* text, char c)
{
    return EnleveCarZ(text, c);
}

char16_t* EnleveCar(char16_t* text, char16_t c)
{
    return EnleveCarZ(text, c);
}

AnsiString EnleveCar(const AnsiString& text, char c)
{
    std::string s = text.str();
    std::erase(s, c);
    return AnsiString(std::move(s));
}

UnicodeString EnleveCar(const UnicodeString& text, char16_t c)
{
    QString s = text;
    s.remove(QChar(c));
    return s;
}

char* EnleveCars(char* text, const char* set)
{
    const std::string_view ensemble = VueZ(set);
    for (char* p = text; p && *p; ++p)
        if (ensemble.find(*p) != npos)
            *p = ' ';
    return text;
}

UnicodeString EnleveCars(const UnicodeString& text, const char* set)
{
    const UnicodeString ensemble = ToUnicode(AnsiString(set));
    QString s = text;
    for (QChar& c : s)
        if (ensemble.q().contains(c))
            c = QChar(u' ');
    return s;
}

bool RemplaceChn(char* text, std::size_t capacity, const char* searched, const char* replacement)
{
    return RemplaceChnZ(text, capacity, searched, replacement);
}

bool RemplaceChn(char16_t* text, std::size_t capacity, const char16_t* searched, const char16_t* replacement)
{
    return RemplaceChnZ(text, capacity, searched, replacement);
}

UnicodeString RemplaceString(const UnicodeString& text, const UnicodeString& searched, const UnicodeString& replacement)
{
    if (searched.IsEmpty())
        return text;
    QString s = text;
    return s.replace(searched.q(), replacement.q(), Qt::CaseSensitive);
}

void RemplaceStringDir(AnsiString& text, const AnsiString& searched, const AnsiString& replacement)
{
    if (searched.IsEmpty())
        return;
    std::string& s = text.str();
    for (std::size_t f = s.find(searched.str()); f != npos; f = s.find(searched.str(), f + replacement.str().size()))
        s.replace(f, searched.str().size(), replacement.str());
}

UnicodeString RemplaceStringDirOnce(UnicodeString& text, const UnicodeString& searched, const UnicodeString& replacement)
{
    if (searched.IsEmpty())
        return text;
    if (const qsizetype f = text.q().indexOf(searched.q()); f >= 0)
        text.q().replace(f, searched.Length(), replacement.q());
    return text;
}

bool SearchReplace(char* text, std::size_t capacity, const char* pattern, const char* templ, bool testOnly)
{
    return SearchReplaceZ(text, capacity, pattern, templ, testOnly);
}

bool SearchReplace(char16_t* text, std::size_t capacity, const char16_t* pattern, const char16_t* templ,
                   bool testOnly)
{
    return SearchReplaceZ(text, capacity, pattern, templ, testOnly);
}

char* InsereCar(char* text, std::size_t capacity, int index, char c)
{
    return InsereChnZ(text, capacity, index, std::string_view(&c, 1));
}

char* InsereChn(char* text, std::size_t capacity, int index, const char* insert)
{
    return InsereChnZ(text, capacity, index, VueZ(insert));
}

char16_t* InsereChn(char16_t* text, std::size_t capacity, int index, const char16_t* insert)
{
    return InsereChnZ(text, capacity, index, VueZ(insert));
}

void NettoieCar(AnsiString& text)
{
    text = EnleveCar(EnleveCar(EnleveCar(SansBlanc(UpperANSIChaineAS(text, 2)), '-'), '\''), '_');
}

void NettoieCar(UnicodeString& text)
{
    text = EnleveCar(EnleveCar(EnleveCar(SansBlanc(UpperANSIChaineAS(text, 2)), u'-'), u'\''), u'_');
}

AnsiString FiltreAlpha(const char* text, char leading, const char* extra)
{
    std::string_view t = VueZ(text);
    const std::string_view autres = VueZ(extra);
    while (!t.empty() && t.front() == leading)
        t.remove_prefix(1);
    std::string s;
    for (char c : t)
        if (EstLettreAscii(c) || EstChiffre(c) || (c != 0 && autres.find(c) != npos))
            s += c;
    return AnsiString(std::move(s));
}

void MenageDsChn(unsigned char& length, char* buffer, unsigned char capacity)
{
    if (length > capacity)
        length = capacity;
    std::fill(buffer + length, buffer + capacity, char(0));
}

void MenageDsChnVide(char* buffer, int capacity)
{
    MenageDsChnVideZ(buffer, capacity);
}

void MenageDsChnVide(char16_t* buffer, int capacity)
{
    MenageDsChnVideZ(buffer, capacity);
}

void Car2Chn(char* buffer, char c)
{
    buffer[0] = c == ' ' ? 0 : c;
    buffer[1] = 0;
}

char* CopyStr(const char* source, int start, int count, char* dest, std::size_t capacity)
{
    const std::string_view s = VueZ(source);
    const std::size_t debut = std::min<std::size_t>(start < 1 ? 0 : static_cast<std::size_t>(start - 1), s.size());
    return EcrireTampon(dest, capacity, s.substr(debut, count < 0 ? 0 : static_cast<std::size_t>(count)));
}

char* LtoA(int32_t value, char* buffer, std::size_t capacity)
{
    return EcrireTampon<char>(buffer, capacity, std::to_string(value));
}

void AjouteCharSiNecessaire(AnsiString& text, char c)
{
    AjouteCharSiNecessaireDans(text, c);
}

void AjouteCharSiNecessaire(UnicodeString& text, char16_t c)
{
    AjouteCharSiNecessaireDans(text, c);
}

std::unique_ptr<char16_t[]> ConvertCharToWChar(const char* text)
{
    if (!text)
        return nullptr;
    const UnicodeString u = ToUnicode(AnsiString(text));
    auto copie = std::make_unique<char16_t[]>(static_cast<std::size_t>(u.Length()) + 1);
    std::copy(u.c_str(), u.c_str() + u.Length() + 1, copie.get());
    return copie;
}
