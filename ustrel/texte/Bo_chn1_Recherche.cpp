// Text search and extraction.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/StringList.h"

#include <cstring>

int FindInAnsiString(const AnsiString& text, const AnsiString& searched, int skip)
{
    const int n = skip < 0 ? 0 : skip;
    const int p = text.SubString(n + 1, text.Length() - n).Pos(searched);
    return p == 0 ? 0 : n + p;
}

int FindInAnsiString2(const AnsiString& text, const AnsiString& searched, int skip)
{
    return FindInAnsiString(text, searched, skip) - 1;
}

int FindFirstOfInAnsiString(const AnsiString& text, const AnsiString& set, int start)
{
    for (int p = start < 1 ? 1 : start; p <= text.Length(); ++p)
        if (set.view().find(text[p]) != std::string_view::npos)
            return p;
    return 0;
}

int ChercheChaineEntre(char opening, char closing, char* text, char separator)
{
    if (!text)
        return 0;
    int element = 1;
    const char* p = text;
    for (; *p && *p != opening; ++p)
        element += *p == separator;
    if (!*p)
        return 0;
    for (char* q = text; *q; ++q)
        if (*q == opening || *q == closing)
            *q = ' ';
    ElimineMultiSeparateur(text, ' ', text, std::strlen(text) + 1);
    return element;
}

AnsiString ChercheChaineEntre(char opening, char closing, const AnsiString& text)
{
    const int a = text.Pos(AnsiString(opening));
    if (a == 0)
        return AnsiString();
    const int b = FindInAnsiString(text, AnsiString(closing), a);
    if (b == 0)
        return AnsiString();
    return text.SubString(a + 1, b - a - 1).Trim();
}

bool ExtraitInfo(AnsiString& text, AnsiString& extract, bool remove, const AnsiString& opening,
                 const AnsiString& closing, bool strip)
{
    const int a = FindInAnsiString(text, opening, 0);
    if (a == 0)
        return false;
    const int b = FindInAnsiString(text, closing, a);
    if (b == 0)
        return false;
    const int longueur = b + closing.Length() - a;
    const AnsiString etendue = text.SubString(a, longueur);
    if (!strip)
        extract = etendue;
    else if (etendue.Length() <= opening.Length())
        extract = AnsiString();
    else
        extract = etendue.SubString(opening.Length() + 1, etendue.Length() - opening.Length() - closing.Length());
    if (remove)
        text.Delete(a, longueur);
    return true;
}

int FindInStringList(const TStrings* lines, const UnicodeString& word)
{
    for (int ligne = 0; lines && ligne < lines->Count(); ++ligne) {
        const UnicodeString texte = lines->Strings(ligne);
        const int nombre = texte.IsEmpty() ? 0 : static_cast<int>(texte.q().count(u' ')) + 1;
        for (int n = 1; n <= nombre; ++n)
            if (EltNo(n, texte, ' ') == word)
                return ligne * 1000 + n;
    }
    return 0;
}
