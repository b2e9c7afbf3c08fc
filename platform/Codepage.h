#pragma once
// The named conversions between 8-bit and UTF-16 texts. Windows-1252 is our own table (Qt has
// none): its five undefined bytes decode to the C1 controls U+0081, U+008D, U+008F, U+0090 and
// U+009D as Windows does, and encoding uses Windows' best fit (a near letter, else '?').

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <string>
#include <string_view>

UnicodeString ToUnicode(const AnsiString& text);
AnsiString ToAnsi(const UnicodeString& text);
// One UTF-16 code unit to cp1252 with best fit; '?' where nothing fits.
char UnicodeCharToAnsi(char16_t c);
char16_t AnsiCharToUnicode(char c);
// True when every character of the text has an exact cp1252 byte.
bool IsAnsiRepresentable(const UnicodeString& text);

std::string ToUtf8(const UnicodeString& text);
UnicodeString FromUtf8(std::string_view utf8);
AnsiString Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(const AnsiString& text);

// OEM code page 850 (DOS Western European), the standard table.
UnicodeString Cp850ToUnicode(std::string_view bytes);
std::string UnicodeToCp850(const UnicodeString& text);

// An 8-bit literal written in UTF-8 source: ANSI("md5 changé !").
inline AnsiString ANSI(const char* utf8) { return Utf8ToAnsi(utf8 ? std::string_view(utf8) : std::string_view()); }
