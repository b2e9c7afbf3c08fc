// Text search and extraction.

#include "ustrel/Bo_chn1.h"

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
