#pragma once
// Helpers shared by the sources of Bo_chn1 only; never included from a public header.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace bo_chn1 {

// Length of a zero-terminated text that may be null.
template <class C>
std::size_t LongueurZ(const C* text)
{
    return text ? std::char_traits<C>::length(text) : 0;
}

template <class C>
std::basic_string_view<C> VueZ(const C* text)
{
    return text ? std::basic_string_view<C>(text) : std::basic_string_view<C>();
}

// Writes a text into a caller's buffer of `capacity` characters (terminator included): what does
// not fit is cut, and nothing is ever written past the buffer. Returns the buffer.
template <class C>
C* EcrireTampon(C* dest, std::size_t capacity, std::basic_string_view<C> text)
{
    if (!dest || capacity == 0)
        return dest;
    const std::size_t n = std::min(text.size(), capacity - 1);
    std::char_traits<C>::move(dest, text.data(), n);
    dest[n] = C(0);
    return dest;
}

// Rewrites a text in its own buffer when the new text fits; false (text unchanged) otherwise.
template <class C>
bool RemplacerTampon(C* text, std::size_t capacity, std::basic_string_view<C> nouveau)
{
    if (!text || nouveau.size() + 1 > capacity)
        return false;
    std::char_traits<C>::move(text, nouveau.data(), nouveau.size());
    text[nouveau.size()] = C(0);
    return true;
}

inline std::u16string_view VueU(const UnicodeString& s)
{
    return std::u16string_view(s.c_str(), static_cast<std::size_t>(s.Length()));
}

inline UnicodeString ChaineU(std::u16string_view v)
{
    return v.empty() ? UnicodeString() : UnicodeString(v.data(), static_cast<int>(v.size()));
}

inline AnsiString ChaineA(std::string_view v)
{
    return AnsiString(v);
}

// Plain case change of the runtime: ASCII letters only, whatever the character type.
template <class C>
C MajusculeSimple(C c)
{
    return (c >= C('a') && c <= C('z')) ? C(c - 'a' + 'A') : c;
}

template <class C>
C MinusculeSimple(C c)
{
    return (c >= C('A') && c <= C('Z')) ? C(c - 'A' + 'a') : c;
}

template <class C>
bool EstLettreAscii(C c)
{
    return (c >= C('a') && c <= C('z')) || (c >= C('A') && c <= C('Z'));
}

template <class C>
bool EstChiffre(C c)
{
    return c >= C('0') && c <= C('9');
}

// An 8-bit separator stands for the 16-bit character of the same code.
inline char16_t Car16(char c)
{
    return static_cast<char16_t>(static_cast<unsigned char>(c));
}

// The text without any character of the set (the removal of the cleaning routines, where
// EnleveCars would leave blanks).
inline AnsiString SansCaracteres(const AnsiString& text, std::string_view set)
{
    std::string s;
    for (char c : text.view())
        if (set.find(c) == std::string_view::npos)
            s += c;
    return AnsiString(std::move(s));
}

}  // namespace bo_chn1
