#pragma once
// The one locale comparison of the system, deterministic and independent of the machine's locale:
// base letters first, then accents, then case (small before capital); hyphen and apostrophe are
// ignored at the first level and only break ties, as the French word sort does. The same function
// is the SQLite collation of index columns, so index order and in-memory order agree.
//
// Case mapping here is the locale-aware kind of the runtime (whole-string AnsiUpperCase...):
// accented letters change too, lengths never do (ß and µ stay as they are).

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QStringView>

#include <string_view>

// <0, 0, >0. caseSensitive false compares letters and accents only (and the ignored hyphens and
// apostrophes, so that 'Le-Goff' and 'LeGoff' stay apart); caseSensitive true gives 0 only for
// identical texts.
int LocaleCompare(QStringView a, QStringView b, bool caseSensitive);
// The same order on UTF-8 text, as the database holds it, read in place (invalid bytes read as
// U+FFFD): the entry point of the SQLite collation.
int LocaleCompareUtf8(std::string_view a, std::string_view b, bool caseSensitive);

// Bumped whenever the order LocaleCompare gives changes: stored indexes must then be rebuilt.
// Letters are decomposed with Qt's Unicode data, so a Qt with a newer Unicode version may call
// for it too.
inline constexpr int kLocaleCompareVersion = 1;

int AnsiCompareText(const AnsiString& a, const AnsiString& b);  // case-insensitive
int AnsiCompareStr(const AnsiString& a, const AnsiString& b);   // case-sensitive
bool AnsiSameText(const AnsiString& a, const AnsiString& b);
bool AnsiSameStr(const AnsiString& a, const AnsiString& b);
int AnsiCompareText(const UnicodeString& a, const UnicodeString& b);
int AnsiCompareStr(const UnicodeString& a, const UnicodeString& b);
bool AnsiSameText(const UnicodeString& a, const UnicodeString& b);
int WideCompareText(const UnicodeString& a, const UnicodeString& b);
int WideCompareStr(const UnicodeString& a, const UnicodeString& b);

// Windows' CompareStringW result convention: 1 less, 2 equal, 3 greater.
inline constexpr int kCompareLessThan = 1;
inline constexpr int kCompareEqual = 2;
inline constexpr int kCompareGreaterThan = 3;
int CompareStringW(QStringView a, QStringView b, bool ignoreCase);

AnsiString AnsiUpperCase(const AnsiString& s);
AnsiString AnsiLowerCase(const AnsiString& s);
UnicodeString AnsiUpperCase(const UnicodeString& s);
UnicodeString AnsiLowerCase(const UnicodeString& s);
char16_t LocaleUpperChar(char16_t c);
char16_t LocaleLowerChar(char16_t c);
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
