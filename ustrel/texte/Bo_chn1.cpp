// Blanks, fill and width. The other routines of the unit live in the Bo_chn1_*.cpp files.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <string>

using namespace bo_chn1;

namespace {

template <class C>
C* EffBlancsZ(C* text)
{
    if (!text)
        return text;
    std::size_t n = LongueurZ(text);
    while (n > 0 && text[n - 1] == C(' '))
        text[--n] = C(0);
    std::size_t debut = 0;
    while (debut < n && text[debut] == C(' '))
        ++debut;
    if (debut > 0)
        std::char_traits<C>::move(text, text + debut, n - debut + 1);
    return text;
}

char16_t Code(char c) { return static_cast<unsigned char>(c); }
char16_t Code(QChar c) { return c.unicode(); }

bool EstSeparateurMot(char16_t c)
{
    return c == u' ' || c == u'-' || c == u':';
}

// Only the plain letters count: an accented letter is never a consonant here.
bool EstConsonne(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        c = static_cast<char16_t>(c - u'a' + u'A');
    return c >= u'B' && c <= u'Z' && c != u'E' && c != u'I' && c != u'O' && c != u'U' && c != u'Y';
}

void AjoutePoint(AnsiString& s) { s += '.'; }
void AjoutePoint(UnicodeString& s) { s += u'.'; }

template <class S>
S Abrege(const S& text, int length)
{
    const int p = length < 1 ? 1 : length;
    if (text.Length() <= p)
        return text;
    S tete = text.SubString(1, p);
    if (EstSeparateurMot(Code(text[p + 1])))
        return tete;
    int i = p;
    while (i >= 1 && !EstConsonne(Code(tete[i])) && !EstSeparateurMot(Code(tete[i])))
        --i;
    if (i == 0) {
        S initiale = text.SubString(1, 1);
        AjoutePoint(initiale);
        return initiale;
    }
    tete = tete.SubString(1, i);
    if (text.Length() > 3 && !EstSeparateurMot(Code(text[i])) && !EstSeparateurMot(Code(text[i + 1])))
        AjoutePoint(tete);
    return tete.Trim();
}

}  // namespace

char* EffBlancs(char* text)
{
    return EffBlancsZ(text);
}

char16_t* EffBlancs(char16_t* text)
{
    return EffBlancsZ(text);
}

AnsiString EffBlancs(const AnsiString& text)
{
    const AnsiString fin = OteBlancFin(text);
    int debut = 1;
    while (debut <= fin.Length() && fin[debut] == ' ')
        ++debut;
    return fin.SubString(debut, fin.Length() - debut + 1);
}

UnicodeString EffBlancs(const UnicodeString& text)
{
    return text.Trim();
}

char* OteBlancFin(char* text)
{
    if (!text)
        return text;
    std::size_t n = LongueurZ(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = 0;
    return text;
}

AnsiString OteBlancFin(const AnsiString& text)
{
    return OteCharFin(text, ' ');
}

AnsiString OteCharFin(const AnsiString& text, char c)
{
    int n = text.Length();
    while (n > 0 && text[n] == c)
        --n;
    return text.SubString(1, n);
}

AnsiString SansBlanc(const AnsiString& text)
{
    std::string s = text.Trim().str();
    std::erase(s, ' ');
    return AnsiString(std::move(s));
}

UnicodeString SansBlanc(const UnicodeString& text)
{
    QString s = text.Trim();
    s.remove(QChar(u' '));
    return s;
}

UnicodeString EffacerMultiBlanc(const UnicodeString& text)
{
    QString s;
    s.reserve(text.Length());
    const QString& q = text;
    for (qsizetype i = 0; i < q.size(); ++i) {
        if (q[i] == u' ' && i > 0 && q[i - 1] == u' ')
            continue;
        s += q[i];
    }
    return s;
}

void EnleveDouble(char* text, char c)
{
    if (!text)
        return;
    char* ecrit = text;
    for (const char* lu = text; *lu; ++lu) {
        if (*lu == c && lu[1] == c)
            continue;
        *ecrit++ = *lu;
    }
    *ecrit = 0;
}

char* Complete(char* text, std::size_t capacity, int width, char fill)
{
    const std::size_t n = LongueurZ(text);
    if (text && width > 0 && n < static_cast<std::size_t>(width))
        RemplacerTampon<char>(text, capacity, std::string(text, n) + std::string(static_cast<std::size_t>(width) - n, fill));
    return text;
}

AnsiString CompleteDroite(const AnsiString& text, int width, char fill)
{
    return text.Length() < width ? text + AnsiString(width - text.Length(), fill) : text;
}

AnsiString CompleteGauche(const AnsiString& text, int width, char fill)
{
    const int n = text.Length();
    if (n >= width)
        return text;
    if (n > 0 && text[1] == '-')
        return AnsiString("-") + AnsiString(width - n, fill) + text.SubString(2, n - 1);
    return AnsiString(width - n, fill) + text;
}

char* CompleteGauche(char* text, std::size_t capacity, int width, char fill)
{
    const std::size_t n = LongueurZ(text);
    if (!text || width <= 0 || n >= static_cast<std::size_t>(width))
        return text;
    std::string s(static_cast<std::size_t>(width) - n, fill);
    s.append(text, n);
    RemplacerTampon<char>(text, capacity, s);
    return text;
}

char* stpCompleteGauche(char* text, std::size_t capacity, int width)
{
    CompleteGauche(text, capacity, width, ' ');
    return text ? text + LongueurZ(text) : text;
}

AnsiString StrEsp(int count)
{
    return AnsiString(count, ' ');
}

AnsiString StrTab(int count)
{
    return AnsiString(count, '\t');
}

AnsiString RepeteChn(const AnsiString& text, int count)
{
    AnsiString s;
    for (int i = 0; i < count; ++i)
        s += text;
    return s;
}

AnsiString Espace(const char* text)
{
    return text && *text ? AnsiString(" ") : AnsiString();
}

AnsiString Espace(const AnsiString& text)
{
    return text.IsEmpty() ? AnsiString() : AnsiString(" ");
}

AnsiString GetTextMaxLenght(const AnsiString& text, int maxLength, const AnsiString& suffix)
{
    if (text.Length() <= maxLength)
        return text;
    return text.SubString(1, maxLength) + suffix;
}

AnsiString AbregeChn(const AnsiString& text, int length) { return Abrege(text, length); }

UnicodeString AbregeChn(const UnicodeString& text, int length) { return Abrege(text, length); }
