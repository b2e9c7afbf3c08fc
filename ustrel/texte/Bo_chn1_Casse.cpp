// Case and accent conversion: the pair tables and the conversions built on them.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Collation.h"
#include "ustrel/texte/Bo_chn1_Interne.h"

#include <cstring>

using namespace bo_chn1;

// àÀáÁâÂãÃäÄåÅçÇèÈéÉêÊëËìÌíÍîÎïÏñÑòÒóÓôÔõÕöÖùÙúÚûÛüÜýÝÿŸæÆœŒßßøØ¹¹³³¿¿µµ
const char ConvAccenMajAcc[] =
    "\xE0\xC0\xE1\xC1\xE2\xC2\xE3\xC3\xE4\xC4\xE5\xC5"
    "\xE7\xC7\xE8\xC8\xE9\xC9\xEA\xCA\xEB\xCB\xEC\xCC"
    "\xED\xCD\xEE\xCE\xEF\xCF\xF1\xD1\xF2\xD2\xF3\xD3"
    "\xF4\xD4\xF5\xD5\xF6\xD6\xF9\xD9\xFA\xDA\xFB\xDB"
    "\xFC\xDC\xFD\xDD\xFF\x9F\xE6\xC6\x9C\x8C\xDF\xDF"
    "\xF8\xD8\xB9\xB9\xB3\xB3\xBF\xBF\xB5\xB5";

// àAáAâAãAäAåAçCèEéEêEëEìIíIîIïIñNòOóOôOõOöOùUúUûUüUýYÿYæÆœŒÀAÁAÂAÃAÄAÅAÇCÈEÉEÊEËEÌIÍIÎIÏIÑNÒOÓOÔOÕOÖOÙUÚUÛUÜUÝYŸYßßøØ¹¹³³¿¿µµ
const char ConvAccenMajNonAcc[] =
    "\xE0\x41\xE1\x41\xE2\x41\xE3\x41\xE4\x41\xE5\x41"
    "\xE7\x43\xE8\x45\xE9\x45\xEA\x45\xEB\x45\xEC\x49"
    "\xED\x49\xEE\x49\xEF\x49\xF1\x4E\xF2\x4F\xF3\x4F"
    "\xF4\x4F\xF5\x4F\xF6\x4F\xF9\x55\xFA\x55\xFB\x55"
    "\xFC\x55\xFD\x59\xFF\x59\xE6\xC6\x9C\x8C\xC0\x41"
    "\xC1\x41\xC2\x41\xC3\x41\xC4\x41\xC5\x41\xC7\x43"
    "\xC8\x45\xC9\x45\xCA\x45\xCB\x45\xCC\x49\xCD\x49"
    "\xCE\x49\xCF\x49\xD1\x4E\xD2\x4F\xD3\x4F\xD4\x4F"
    "\xD5\x4F\xD6\x4F\xD9\x55\xDA\x55\xDB\x55\xDC\x55"
    "\xDD\x59\x9F\x59\xDF\xDF\xF8\xD8\xB9\xB9\xB3\xB3"
    "\xBF\xBF\xB5\xB5";

const char16_t ConvAccenMajAccW[] =
    u"àÀáÁâÂãÃäÄåÅąĄçÇèÈéÉêÊëËęĘìÌíÍîÎ"
    u"ïÏłŁñÑńŃòÒóÓôÔõÕöÖśŚùÙúÚûÛüÜýÝÿŸ"
    u"żŻźŹæÆœŒßßøØ¹¹³³¿¿µµ";

const char16_t ConvAccenMajNonAccW[] =
    u"àAáAâAãAäAåAąAçCċCćCèEéEêEëEęEìI"
    u"íIîIïIłLñNńNòOóOôOõOöOśSùUúUûUüU"
    u"ýYÿYżZźZæÆœŒÀAÁAÂAÃAÄAÅAĄAÇCĊCĆC"
    u"ÈEÉEÊEËEĘEÌIÍIÎIÏIŁLÑNŃNÒOÓOÔOÕO"
    u"ÖOŚSÙUÚUÛUÜUÝYŸYŻZŹZßßøO¹¹³³¿¿µµ";

namespace {

template <class C>
const C* TrouveCle(const C* table, C c)
{
    for (const C* p = table; p[0] && p[1]; p += 2)
        if (p[0] == c)
            return p;
    return nullptr;
}

template <class C>
C Convertit(const C* table, C c)
{
    const C* paire = TrouveCle(table, c);
    return paire ? paire[1] : c;
}

template <class C>
void ConvertitTexte(C* text, const C* table)
{
    for (; *text; ++text)
        *text = Convertit(table, *text);
}

template <class C>
bool DebutMot(C avant)
{
    return avant == C('-') || avant == C(' ') || avant == C('\'');
}

// Capitals at the start of the text or of words (steps shared by the zero-terminated forms);
// the last character is never raised.
template <class C, class Monte>
void CapitaliseZ(C* text, int type, Monte monte)
{
    const std::size_t n = LongueurZ(text);
    if (n < 2)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const C avant = i == 0 ? C(0) : text[i - 1];
        if (type == 2) {
            if (i == 0 || avant == C('-') || avant == C('"'))
                text[i] = monte(text[i]);
        } else if (type == 1 || type == 3) {
            if (i != 0 && !DebutMot(avant))
                continue;
            const bool garde = type == 1 ? Particule(text + i) != 0 : (i != 0 && PetitsMots(text + i) != 0);
            if (!garde)
                text[i] = monte(text[i]);
        }
    }
}

struct TCasseAnsi {
    using S = AnsiString;
    static char Lit(const AnsiString& s, int p) { return s[p]; }
    static void Ecrit(AnsiString& s, int p, char c) { s[p] = c; }
    static char Bas(char c) { return ToLowerAcc(c); }
    static char Haut(char c) { return ToUpperAcc(c); }
    static AnsiString ToutBas(const AnsiString& s) { return AnsiLowerCase(s); }
};

struct TCasseUnicode {
    using S = UnicodeString;
    static char16_t Lit(const UnicodeString& s, int p) { return s[p].unicode(); }
    static void Ecrit(UnicodeString& s, int p, char16_t c) { s[p] = QChar(c); }
    static char16_t Bas(char16_t c) { return LocaleLowerChar(c); }
    static char16_t Haut(char16_t c) { return LocaleUpperChar(c); }
    static UnicodeString ToutBas(const UnicodeString& s) { return AnsiLowerCase(s); }
};

template <class T>
typename T::S LowerChaineCompte(typename T::S s, int type)
{
    if (s.IsEmpty())
        return s;
    if (type == 1) {
        for (int p = 2; p <= s.Length(); ++p)
            if (!DebutMot(T::Lit(s, p - 1)))
                T::Ecrit(s, p, T::Bas(T::Lit(s, p)));
    } else {
        s = T::ToutBas(s);
    }
    if (type == 2)
        T::Ecrit(s, 1, T::Haut(T::Lit(s, 1)));
    if ((type == 1 || type == 3) && s.Length() >= 2) {
        for (int p = 1; p < s.Length(); ++p) {
            if (p != 1 && !DebutMot(T::Lit(s, p - 1)))
                continue;
            const auto reste = s.c_str() + p - 1;
            const bool garde = type == 1 ? Particule(reste) != 0 : PetitsMots(reste) != 0;
            if (!garde)
                T::Ecrit(s, p, T::Haut(T::Lit(s, p)));
        }
    }
    return s;
}

}  // namespace

char RetSuivCar(const char* table, char c, char d)
{
    const char* paire = TrouveCle(table, c);
    return paire ? paire[1] : (d != 0 ? d : c);
}

char ToUpperAcc(char c)
{
    return RetSuivCar(ConvAccenMajAcc, c, MajusculeSimple(c));
}

char ToUpperNonAcc(char c)
{
    return RetSuivCar(ConvAccenMajNonAcc, c, MajusculeSimple(c));
}

char ToLowerAcc(char c)
{
    const char l = MinusculeSimple(c);
    for (const char* p = ConvAccenMajAcc; *p; p += 2)
        if (p[1] == l)
            return p[0];
    return l;
}

bool IsCarAnsi(char c)
{
    return EstLettreAscii(c) || (c != 0 && std::strchr(ConvAccenMajAcc, c) != nullptr);
}

bool IsCarMajAnsi(char c)
{
    if (c >= 'A' && c <= 'Z')
        return true;
    for (const char* p = ConvAccenMajAcc; *p; p += 2)
        if (p[1] == c)
            return true;
    return false;
}

char* UpperChaine0(char* dest, const char* source, const char* table)
{
    if (!dest)
        return dest;
    if (dest != source)
        std::strcpy(dest, source ? source : "");
    for (char* p = dest; *p; ++p)
        *p = MajusculeSimple(*p);
    ConvertitTexte(dest, table);
    return dest;
}

char* UpperANSIChaine0(char* dest, const char* source, int mode)
{
    return UpperChaine0(dest, source, mode == 1 ? ConvAccenMajAcc : ConvAccenMajNonAcc);
}

char16_t* UpperANSIChaine0(char16_t* dest, const char16_t* source, int mode)
{
    const char16_t* table = mode == 1 ? ConvAccenMajAccW : ConvAccenMajNonAccW;
    if (!dest)
        return dest;
    std::size_t i = 0;
    for (; source && source[i]; ++i)
        dest[i] = Convertit(table, MajusculeSimple(LocaleUpperChar(source[i])));
    dest[i] = 0;
    return dest;
}

AnsiString UpperAnsiString(const AnsiString& text, const char* table)
{
    AnsiString s = AnsiUpperCase(text);
    for (char& c : s.str())
        c = Convertit(table, c);
    return s;
}

UnicodeString UpperAnsiString(const UnicodeString& text, const char16_t* table)
{
    QString s = AnsiUpperCase(text);
    for (QChar& c : s)
        c = QChar(Convertit(table, c.unicode()));
    return s;
}

AnsiString UpperANSIChaineAS(const AnsiString& text, int mode)
{
    return UpperAnsiString(text, mode == 1 ? ConvAccenMajAcc : ConvAccenMajNonAcc);
}

UnicodeString UpperANSIChaineAS(const UnicodeString& text, int mode)
{
    return UpperAnsiString(text, mode == 1 ? ConvAccenMajAccW : ConvAccenMajNonAccW);
}

char* LowerChaine0(char* dest, const char* source, int type)
{
    if (!dest)
        return dest;
    std::size_t i = 0;
    for (; source && source[i]; ++i)
        dest[i] = ToLowerAcc(source[i]);
    dest[i] = 0;
    CapitaliseZ(dest, type, ToUpperAcc);
    return dest;
}

AnsiString LowerChaineAS(const AnsiString& text, int type)
{
    return LowerChaineCompte<TCasseAnsi>(text, type);
}

UnicodeString LowerChaineUS(const UnicodeString& text, int type)
{
    return LowerChaineCompte<TCasseUnicode>(text, type);
}

char* ChangeStyleMajMin(char* text, int style, int type)
{
    if (style == 3)
        return text;
    if (style == 2)
        return LowerChaine0(text, text, type);
    return UpperANSIChaine0(text, text, style == 0 ? 1 : 2);
}

char16_t* ChangeStyleMajMin(char16_t* text, int style, int type)
{
    if (style == 3)
        return text;
    if (style != 2)
        return UpperANSIChaine0(text, text, style == 0 ? 1 : 2);
    for (char16_t* p = text; p && *p; ++p)
        *p = LocaleLowerChar(*p);
    CapitaliseZ(text, type, LocaleUpperChar);
    return text;
}

UnicodeString ChangeStyleMajMin(UnicodeString& text, int style, int type)
{
    if (style == 2)
        text = LowerChaineUS(text, type);
    else if (style != 3)
        text = UpperANSIChaineAS(text, style == 0 ? 1 : 2);
    return text;
}

UnicodeString SupprimerAccents(const UnicodeString& text)
{
    static constexpr std::u16string_view accentues = u"ÀÁÂÃÄÅàáâãäåÒÓÔÕÖØòóôõöøÈÉÊËèéêëÌÍÎÏìíîïÙÚÛÜùúûüÿÑñÇç";
    static constexpr std::u16string_view simples = u"AAAAAAaaaaaaOOOOOOooooooEEEEeeeeIIIIiiiiUUUUuuuuyNnCc";
    static_assert(accentues.size() == simples.size());
    QString s = text;
    for (QChar& c : s)
        if (const std::size_t k = accentues.find(c.unicode()); k != std::u16string_view::npos)
            c = QChar(simples[k]);
    return s;
}

AnsiString UpperFirstLetterWord(const AnsiString& text)
{
    AnsiString s = text;
    bool debutMot = true;
    for (char& c : s.str()) {
        if (debutMot && EstLettreAscii(c)) {
            c = MajusculeSimple(c);
            debutMot = false;
        } else if (c == ' ' || (c >= '\t' && c <= '\r')) {
            debutMot = true;
        }
    }
    return s;
}

AnsiString asConvAccenMajAcc()
{
    return AnsiString(ConvAccenMajAcc);
}
