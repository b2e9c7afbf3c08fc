#pragma once
// Surnames formatted as they are typed (capitals, particles in small letters) and the lists of
// values separated by ';' and ','.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

class TStringList;

// Formats the character at position keyPosition - count + 1 of the text, after each key:
// capital unless its word is a particle or the beginning of one; a word that has just stopped
// looking like a particle turns to capitals whole ('vo' then 'VOS'). keyPosition -1: no key.
// Any character of delimiters ends a word. The text keeps its length.
UnicodeString FormatageNomAvecSep(const UnicodeString& text, const AnsiString& delimiters, int keyPosition,
                                  int count);
// Appends the trimmed pieces of the text cut at ';' and ',' (and at blanks unless noBlank); empty
// pieces are kept with keepEmpty, except after a separator at the very end.
void DecoupageDelimiteurs(const UnicodeString& text, TStringList* list, bool noBlank, bool keepEmpty);
// The strings joined by " ; ".
UnicodeString AssemblerTexte(const TStringList* list);
bool IsCharSeparator(char16_t c, bool blank);
