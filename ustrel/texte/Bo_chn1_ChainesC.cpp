// Null-safe zero-terminated text routines.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include <cstring>
#include <string>

using namespace bo_chn1;

int strcmpFL(const char* a, const char* b)
{
    // Signed bytes, as the documented order has it: accented letters sort before ASCII.
    for (;; ++a, ++b) {
        const signed char ca = static_cast<signed char>(*a);
        const signed char cb = static_cast<signed char>(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

int strlenNULL(const char* text)
{
    return static_cast<int>(LongueurZ(text));
}

int strcmpNULL(const char* a, const char* b)
{
    if (a && b)
        return strcmpFL(a, b);
    if (!a && !b)
        return 0;
    if (!a)
        return *b ? -1 : 0;
    return *a ? 1 : 0;
}

int strcmpT1(const char* a, const char* b)
{
    if (!b)
        return strcmpNULL(a, b);
    const std::string premierMot(b, std::strcspn(b, " "));
    return strcmpNULL(a, premierMot.c_str());
}

char* stpcpyNULL(char* dest, const char* source)
{
    if (!source)
        return dest;
    const std::size_t n = std::strlen(source);
    std::memmove(dest, source, n + 1);
    return dest + n;
}

char* strcpyNULL(char* dest, const char* source)
{
    if (dest && source)
        std::memmove(dest, source, std::strlen(source) + 1);
    return dest;
}

const char* strchrNULL(const char* text, char c)
{
    return text ? std::strchr(text, c) : nullptr;
}

char* strcatNULL(char* dest, const char* source)
{
    return source ? std::strcat(dest, source) : dest;
}

char* strncatNULL(char* dest, const char* source, std::size_t count)
{
    return source ? std::strncat(dest, source, count) : dest;
}
