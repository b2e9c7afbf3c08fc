#pragma once
// Text routines of Ustrel: separated element lists, blanks and widths, numbers read from texts,
// case and accents, replacement, null-safe C texts, search, phonetic codes and particles,
// similarity scores, character sets, place, mail and web texts, key/value files, file names and
// digests, regular expressions, numbers in words and criteria equations.
//
// Texts come in four forms: 8-bit zero-terminated (cp1252, char), 16-bit zero-terminated
// (char16_t), AnsiString and UnicodeString. Positions count from 1 in the counted strings and from
// 0 in zero-terminated texts. Failures are results (empty text, 0, -1, false), never exceptions,
// but for the stream and file readers that say so.
// Routines that copy into a caller's destination or lengthen a text in its own buffer take the
// buffer's capacity in characters (terminator included): a destination receives at most
// capacity - 1 characters, and a text that would outgrow its buffer is left unchanged. The case
// conversions and the OEM conversions, which write exactly as many characters as their source,
// and the null-safe C-text helpers keep the C library's contract: the destination holds the
// result. A null zero-terminated text reads as empty. No routine keeps state: any thread may call
// them.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TStrings;
class TStream;

// ---------------------------------------------------------------------------------------------
// Blanks, fill and width. A blank is the space alone; "trim" removes every character up to the
// space (control characters included) at both ends.

char* EffBlancs(char* text);
char16_t* EffBlancs(char16_t* text);
AnsiString EffBlancs(const AnsiString& text);
UnicodeString EffBlancs(const UnicodeString& text);  // trims
char* OteBlancFin(char* text);
AnsiString OteBlancFin(const AnsiString& text);
AnsiString OteCharFin(const AnsiString& text, char c);
AnsiString SansBlanc(const AnsiString& text);
UnicodeString SansBlanc(const UnicodeString& text);
UnicodeString EffacerMultiBlanc(const UnicodeString& text);
void EnleveDouble(char* text, char c);
// Fills on the right up to the width.
char* Complete(char* text, std::size_t capacity, int width, char fill);
AnsiString CompleteDroite(const AnsiString& text, int width, char fill);
// A leading "-" stays first: '-5' to width 3 with '0' gives '-05'.
AnsiString CompleteGauche(const AnsiString& text, int width, char fill);
// Fills on the left with no sign rule; a result that would not fit leaves the text unchanged.
char* CompleteGauche(char* text, std::size_t capacity, int width, char fill);
// CompleteGauche with blanks; points at the terminator of the text.
char* stpCompleteGauche(char* text, std::size_t capacity, int width);
AnsiString StrEsp(int count);
AnsiString StrTab(int count);
AnsiString RepeteChn(const AnsiString& text, int count);
AnsiString Espace(const char* text);
AnsiString Espace(const AnsiString& text);
AnsiString GetTextMaxLenght(const AnsiString& text, int maxLength, const AnsiString& suffix);
AnsiString AbregeChn(const AnsiString& text, int length);
// The same on UTF-16, for names that 8-bit text cannot hold.
UnicodeString AbregeChn(const UnicodeString& text, int length);

// ---------------------------------------------------------------------------------------------
// Separated element lists. Elements are numbered from 1; an empty text has none, empty elements
// count ('a;b;' has 3). In the counted-string EltNo forms -1 names the last element.

int NombreElts(const char* text, char separator);
int NombreElts(const char* text, const char* separatorText);
int NombreElts(const AnsiString& text, char separator);
// maxLength 0: no limit; otherwise the element is cut to that many characters.
char* EltNo(int n, const char* text, char separator, char* dest, std::size_t capacity, int maxLength);
char16_t* EltNo(int n, const char16_t* text, char separator, char16_t* dest, std::size_t capacity,
                int maxLength);
char* EltNo(int n, const char* text, const char* separatorText, char* dest, std::size_t capacity,
            int maxLength);
AnsiString EltNo(int n, const AnsiString& text, char separator);
UnicodeString EltNo(int n, const UnicodeString& text, char separator);
AnsiString EltNo(int n, const AnsiString& text, const AnsiString& separatorText);
// Elements n to the last; maxLength 0 or the longest text to build (elements that do not fit are
// skipped, later shorter ones may still go in).
char* EltAPartirNo(int n, const char* text, char separator, char* dest, std::size_t capacity,
                   int maxLength);
char16_t* EltAPartirNo(int n, const char16_t* text, char16_t separator, char16_t* dest,
                       std::size_t capacity, int maxLength);
AnsiString InsereElt(int n, const AnsiString& text, const AnsiString& element, char separator);
AnsiString SupprimeEltNo(int n, const AnsiString& text, char separator);
// The elements, stripped of blanks, joined by blank, separator, blank; element n replaced.
char* RemplEltNo(int n, const char* text, const char* element, char separator, char* dest,
                 std::size_t capacity);
// Rewrites the list without its empty elements, joined by blank, separator text, blank; false
// (text unchanged) when the result would not fit the buffer.
bool FiltrerChaine(char* text, std::size_t capacity, const char* separatorText);
// dest may be the text's own buffer (the result is never longer).
char* ElimineMultiSeparateur(const char* text, char separator, char* dest, std::size_t capacity);
char16_t* ElimineMultiSeparateur(const char16_t* text, char16_t separator, char16_t* dest,
                                 std::size_t capacity);
UnicodeString ElimineMultiSeparateur(const UnicodeString& text, char separator);
AnsiString ElimineMultiSeparateur(const AnsiString& text, char separator);
int NoEltWithPosCursor(const char* text, char separator, int cursor);
int NoEltWithPosCursor(const char* text, const char* separatorText, int cursor);
// Index from 0 of the first character of element n, or -1.
int PosEltNo(int n, const char* text, char separator);
// Position from 1 of the n-th occurrence of the searched text, or 0.
int PosEltNo(int n, const AnsiString& text, const AnsiString& searched);
void SeparationChaine(const AnsiString& text, const AnsiString& separators, AnsiString& first,
                      AnsiString& rest, const AnsiString& openings);
// Appends the trimmed elements to the vector; maxLength -1: no limit.
void DecomposeChaine(const char* text, std::vector<AnsiString>& elements, char separator, int maxLength);
void DecomposeChaine(const char16_t* text, std::vector<UnicodeString>& elements, char separator,
                     int maxLength);
// Elements 1 and 2; an output that receives nothing keeps its value.
void DecomposeChaine2(const char* text, AnsiString& first, AnsiString& second, char separator);
void DecomposeChaine2(const char* text, UnicodeString& first, UnicodeString& second, char separator);
void DecomposeChaine2(const UnicodeString& text, UnicodeString& first, UnicodeString& second,
                      char separator);
// Cuts a text longer than the width at the last separator at or before it (at the width when
// there is none); a text that fits goes whole into the first buffer.
void TronconneChaine(const char* text, char* first, std::size_t firstCapacity, char* second,
                     std::size_t secondCapacity, char separator, int width);
UnicodeString ExtractFirstElt(UnicodeString& text, char separator);
AnsiString ExtractFirstElt(AnsiString& text, char separator);
UnicodeString ExtractFirstElt(UnicodeString& text, const AnsiString& separatorText);

// ---------------------------------------------------------------------------------------------
// Null-safe zero-terminated texts: a null text is absent, and equal to an empty one.

// Bytes compared as signed characters: the accented letters of cp1252 sort before ASCII.
int strcmpFL(const char* a, const char* b);
int strlenNULL(const char* text);
int strcmpNULL(const char* a, const char* b);
// a against the first word of b (b is not touched).
int strcmpT1(const char* a, const char* b);
// Points at the terminator of the copy; a null source copies nothing and returns dest.
char* stpcpyNULL(char* dest, const char* source);
char* strcpyNULL(char* dest, const char* source);  // areas may overlap
const char* strchrNULL(const char* text, char c);
char* strcatNULL(char* dest, const char* source);
char* strncatNULL(char* dest, const char* source, std::size_t count);

// ---------------------------------------------------------------------------------------------
// Text search and extraction.

// Position from 1 of the first occurrence beginning after the skipped characters, or 0.
int FindInAnsiString(const AnsiString& text, const AnsiString& searched, int skip);
// The same as an index from 0, or -1.
int FindInAnsiString2(const AnsiString& text, const AnsiString& searched, int skip);
int FindFirstOfInAnsiString(const AnsiString& text, const AnsiString& set, int start);
// Number of the element that holds the first opening character (0 when none); the opening and
// closing characters then become blanks and runs of blanks one blank, in the text's own buffer.
int ChercheChaineEntre(char opening, char closing, char* text, char separator);
// The trimmed text between the first opening character and the next closing one, or empty.
AnsiString ChercheChaineEntre(char opening, char closing, const AnsiString& text);
// Takes out the span from the opening marker to the end of the next closing marker: markers
// included, or without them when strip is set; the span leaves the text when remove is set.
bool ExtraitInfo(AnsiString& text, AnsiString& extract, bool remove, const AnsiString& opening,
                 const AnsiString& closing, bool strip);
// Line index (from 0) x 1000 + number (from 1) of the first blank-separated word equal to the
// word, or 0.
int FindInStringList(const TStrings* lines, const UnicodeString& word);

// ---------------------------------------------------------------------------------------------
// Reading numbers in texts.

// The first integer of (at most 20 characters of) the text from the start position; 0 when none.
int ToIntInString(const AnsiString& text, int start);
bool IsNumeric(const AnsiString& text);
UnicodeString RetireNonNumerique(const UnicodeString& text);
bool IsCharNum(char c);
bool IsChnNum(const char* text);

// ---------------------------------------------------------------------------------------------
// Case and accents. The plain conversion changes ASCII letters only (single characters, 8-bit
// zero-terminated texts); the locale-aware one of the platform changes every letter (counted
// strings, 16-bit zero-terminated texts). Pair tables are texts of (key, value) characters.

// 8-bit (cp1252): small letters to capitals with accents kept, and accented letters to plain
// capitals; 16-bit: the same with the Central European letters.
extern const char ConvAccenMajAcc[];
extern const char ConvAccenMajNonAcc[];
extern const char16_t ConvAccenMajAccW[];
extern const char16_t ConvAccenMajNonAccW[];

// The value paired with c; when c is no key, d (or c itself when d is 0).
char RetSuivCar(const char* table, char c, char d);
char ToUpperAcc(char c);
char ToUpperNonAcc(char c);
char ToLowerAcc(char c);
bool IsCarAnsi(char c);     // ASCII letter or a letter of the accented table
bool IsCarMajAnsi(char c);  // A-Z or a capital of the accented table
// dest may be the source's own buffer; it must hold the source.
char* UpperChaine0(char* dest, const char* source, const char* table);
// mode 1 keeps accents, any other removes them.
char* UpperANSIChaine0(char* dest, const char* source, int mode);
char16_t* UpperANSIChaine0(char16_t* dest, const char16_t* source, int mode);
AnsiString UpperAnsiString(const AnsiString& text, const char* table);
UnicodeString UpperAnsiString(const UnicodeString& text, const char16_t* table);
AnsiString UpperANSIChaineAS(const AnsiString& text, int mode);
UnicodeString UpperANSIChaineAS(const UnicodeString& text, int mode);
// Capitalisation types: 1 words begin with a capital except particles, 2 the text begins with a
// capital, 3 words begin with a capital except small words, any other all small letters.
char* LowerChaine0(char* dest, const char* source, int type);
AnsiString LowerChaineAS(const AnsiString& text, int type);
UnicodeString LowerChaineUS(const UnicodeString& text, int type);
// Styles: 0 capitals with accents, 2 small letters by capitalisation type, 3 unchanged, any other
// capitals without accents. Converted in place (the UnicodeString is also returned).
char* ChangeStyleMajMin(char* text, int style, int type);
char16_t* ChangeStyleMajMin(char16_t* text, int style, int type);
UnicodeString ChangeStyleMajMin(UnicodeString& text, int style, int type);
UnicodeString SupprimerAccents(const UnicodeString& text);
AnsiString UpperFirstLetterWord(const AnsiString& text);
AnsiString asConvAccenMajAcc();

// ---------------------------------------------------------------------------------------------
// Particles and small words (texts 1800 and 1856 of the string table; tests are exact: 'de' is a
// particle, 'De' is not).

AnsiString RetourneToutesParticules();
AnsiString RetournePetitsMots();
// Length of the small word and its blank that begin the text, or 0.
int PetitsMots(const char* text);
int PetitsMots(const char16_t* text);
// Length of the particle that begins the text (followed by a blank, an apostrophe or the end).
int Particule(const char* text);
int Particule(const char16_t* text);
// Length of the word (without a final apostrophe) when it is a particle or the beginning of one.
int EstCeUneParticule(const AnsiString& word);
// The part of the name before its first capital or '*'.
AnsiString TronqueAParticule(const AnsiString& name);
AnsiString PasseParticule(const AnsiString& name);
UnicodeString PasseParticule(const UnicodeString& name);
// Removes the words of the list (null: the small words) cut at the separator (0: the blank), each
// cut to maxLength characters (0: no cut); the text never grows.
void EnlevePetitsMots(char* text, const char* list, char separator, int maxLength);
AnsiString EnlevePetitsMotsANSISTRING(const AnsiString& text);
// Characters that are neither ASCII letters nor kept become blanks, then EnlevePetitsMots.
void EnleveCarParasite(char* text, const char* keep, const char* list, char separator, int count);

// ---------------------------------------------------------------------------------------------
// Character and text replacement. Texts changed in place that would outgrow their buffer are
// left unchanged (the routine reports it where it has a result).

char* RemplaceCar(char* text, char a, char b);
AnsiString RemplaceCar(const AnsiString& text, char a, char b);
UnicodeString RemplaceCar(const UnicodeString& text, char a, char b);
// Each character of the first list becomes the character at the same index of the second.
char* RemplaceCar(char* text, const char* characters, const char* replacements);
char16_t* RemplaceCar(char16_t* text, const char16_t* characters, const char16_t* replacements);
char* EnleveCar(char* text, char c);
char16_t* EnleveCar(char16_t* text, char16_t c);
AnsiString EnleveCar(const AnsiString& text, char c);
UnicodeString EnleveCar(const UnicodeString& text, char16_t c);
// Characters of the set become blanks.
char* EnleveCars(char* text, const char* set);
UnicodeString EnleveCars(const UnicodeString& text, const char* set);
// Every occurrence replaced; false when the searched text is empty or the result does not fit.
bool RemplaceChn(char* text, std::size_t capacity, const char* searched, const char* replacement);
bool RemplaceChn(char16_t* text, std::size_t capacity, const char16_t* searched, const char16_t* replacement);
UnicodeString RemplaceString(const UnicodeString& text, const UnicodeString& searched, const UnicodeString& replacement);
void RemplaceStringDir(AnsiString& text, const AnsiString& searched, const AnsiString& replacement);
// The first occurrence only; returns the changed text.
UnicodeString RemplaceStringDirOnce(UnicodeString& text, const UnicodeString& searched, const UnicodeString& replacement);
// Renames the text by a pattern whose '*' match runs of characters and a template whose '*' give
// them back in order ('Saint*', 'St*': 'Saint-Denis' becomes 'St-Denis'). False, text unchanged,
// when the text does not match, when a pattern segment exceeds 499 characters, or when the result
// exceeds 999 characters or the buffer; a test-only call changes nothing.
bool SearchReplace(char* text, std::size_t capacity, const char* pattern, const char* templ, bool testOnly);
bool SearchReplace(char16_t* text, std::size_t capacity, const char16_t* pattern, const char16_t* templ,
                   bool testOnly);
// An index beyond the end appends.
char* InsereCar(char* text, std::size_t capacity, int index, char c);
char* InsereChn(char* text, std::size_t capacity, int index, const char* insert);
char16_t* InsereChn(char16_t* text, std::size_t capacity, int index, const char16_t* insert);
// The comparison key: capitals without accents, no blank, "-", apostrophe or "_".
void NettoieCar(AnsiString& text);
void NettoieCar(UnicodeString& text);
// Past the leading characters, only ASCII letters, digits and the extra characters remain.
AnsiString FiltreAlpha(const char* text, char leading, const char* extra);
// Zeroes what follows the text in a fixed field, so that stored records carry no leftovers.
void MenageDsChn(unsigned char& length, char* buffer, unsigned char capacity);
void MenageDsChnVide(char* buffer, int capacity);
void MenageDsChnVide(char16_t* buffer, int capacity);
// buffer of 2 characters: the character alone, or nothing for a blank.
void Car2Chn(char* buffer, char c);
// count characters from the start position (from 1), never past the source's end.
char* CopyStr(const char* source, int start, int count, char* dest, std::size_t capacity);
char* LtoA(int32_t value, char* buffer, std::size_t capacity);
void AjouteCharSiNecessaire(AnsiString& text, char c);
void AjouteCharSiNecessaire(UnicodeString& text, char16_t c);
// The 16-bit copy of an 8-bit text; null for a null text.
std::unique_ptr<char16_t[]> ConvertCharToWChar(const char* text);

// ---------------------------------------------------------------------------------------------
// Phonetic codes and name comparison. A code is the first character of the name as it stands
// (a leading 'H' dropped) and up to three digits '1' to '6' or '*': 'DUPONT' gives 'D153'. Only
// the capitals A-Z are coded, so names are passed in capitals without accents.

// code: a buffer of at least 5 characters. Null (and an empty code) for a null or empty name or
// for 'H' alone.
char* strSoundex(const char* name, char* code);
char16_t* strSoundex(const char16_t* name, char16_t* code);
UnicodeString strSoundex(const UnicodeString& name);
// A '*' in one text stops the comparison there: 'DUP*' equals 'DUPONT'.
int strcmpPartiel(const char* a, const char* b);
int strcmpSoundexPartiel(const char* a, const char* b);
// True when one of the blank-separated words of the text sounds like the pattern.
bool strEgaleSoundexPartielChqElt(const char* pattern, const char* text);
// Order ignoring case and accents, ties broken by the texts themselves.
int strcmpIgnDiac(const char* a, const char* b);
// '*' matches any run of characters; nothing else is a wildcard. 1 (true) on a match.
int StrCmpMasque(const char* mask, const char* text);
bool StrCmpMasque(const char16_t* mask, const char16_t* text);

// ---------------------------------------------------------------------------------------------
// Similarity scores.

// Jaro-Winkler similarity from 0 to 1 of the texts as they are (callers fold case and accents).
long double ComparerChaines(const AnsiString& a, const AnsiString& b);
// Percentage from 0 to 100 mixing the Levenshtein similarity of the whole texts (40 %) and of the
// shorter against its best window of the longer (60 %), case, accents and spaces ignored. The
// distance looks at the first 256 characters of each text.
long double SmartSimilarity(const UnicodeString& a, const UnicodeString& b);

// ---------------------------------------------------------------------------------------------
// Character sets: OEM (DOS) and ANSEL bytes against cp1252, UTF-8, form C. Characters outside the
// tables pass unchanged.

// dest may be the source's own buffer; it must hold the source.
char* Oem2Ansi(const char* source, char* dest);
// 16-bit text read from OEM bytes as if they were cp1252.
char16_t* Oem2Ansi(const char16_t* source, char16_t* dest);
char* Ansi2Oem(const char* source, char* dest);
AnsiString Ansi2Oem(const AnsiString& text);
AnsiString Ansel2Ansi(const AnsiString& text);
AnsiString Ansi2Ansel(const AnsiString& text);
std::string to_utf8(const char16_t* text, int length);
std::string to_utf8(const std::u16string& text);
// cp1252 bytes, with the best fit for characters it lacks.
std::string to_ACP(const char16_t* text, int length);
std::string to_ACP(const std::u16string& text);
UnicodeString NormalizeToNFC(const UnicodeString& text);
// Record: 32-bit N (0 for an empty text, else 1 + the UTF-8 byte count), then when N > 0 the byte
// count modulo 256 and the UTF-8 bytes. Reading a record that the stream ends inside, or whose
// N outruns the stream, raises EReadError with the position left where it was.
void WriteUnicodeString(const UnicodeString& text, TStream* stream);
UnicodeString ReadUnicodeString(TStream* stream);

// ---------------------------------------------------------------------------------------------
// Place and address texts.

// Empty, or only ".".
bool LieuVide(const AnsiString& place);
// " au" and the place without its leading "Le", " aux" without "Les", else " à " and the place.
void ArrangePourLiaisonLieu(UnicodeString& liaison, UnicodeString& place);
UnicodeString ArrangePourLiaisonLieu(const UnicodeString& place);
// The separator (and a blank when asked) when both texts are non-empty, else an empty text.
AnsiString AjoutCarCond(const char* first, const char* second, bool blank, const AnsiString& separator);
AnsiString Virgule(const char* first, const char* second, bool blank);
AnsiString Virgule(const AnsiString& first, const AnsiString& second, bool blank);
// " ;" after a non-empty rest, with a blank when the next part is not empty.
AnsiString PointVirgule(const AnsiString& rest, const AnsiString& next, bool flag);
// Four positional parts joined by " ;" (trailing empty parts dropped): 'Paris ; 75 ; ; France'.
UnicodeString ConstuitChnLieuPointVirgule(const UnicodeString& a, const UnicodeString& b, const UnicodeString& c,
                                          const UnicodeString& d);
UnicodeString EntreParenthese(const UnicodeString& text, bool blank);
AnsiString EntreGuillemet(const AnsiString& text);
// Capitals without accents, punctuation removed, blanks single; France gives an empty text.
AnsiString ArrangePays(const AnsiString& country);
AnsiString ArrangeAdresse(const AnsiString& address);
// The same keeping the apostrophe.
AnsiString ArrangeNom(const AnsiString& name);

// ---------------------------------------------------------------------------------------------
// E-mail and web texts.

// The form local@name.suffix, no blank; a second text "o" refuses every address.
bool EMailOk(const AnsiString& address, const AnsiString& second);
// A typed address cleaned and corrected (usual typing errors, misspelt providers, missing
// suffix); an empty text for the placeholders of the entry fields.
AnsiString ArrangeMail(const AnsiString& address);
// Backslashes removed; the text's UTF-8 bytes percent-encoded except letters, digits and "-._~".
void NettoieChnParamWeb(AnsiString& text);

// ---------------------------------------------------------------------------------------------
// Key/value text maps. Lines of at most 998 characters: the key, the separator, the value; keys
// of at most 300 characters and values built within 300. Inserting never replaces: the first
// occurrence of a key wins. Failures leave the map (or the file) as it was, silently.

using TMapAnsi = std::map<AnsiString, AnsiString>;
using TMapUnicode = std::map<UnicodeString, UnicodeString>;

void ChargeMas(TMapAnsi& map, const AnsiString& fileName, char separator);
// The values are read as UTF-8.
void ChargeMus(TMapUnicode& map, const AnsiString& fileName, char16_t separator);
// Lines "key value" ending with CR LF, in key order; the file is replaced whole.
void SauveMas(TMapAnsi map, const AnsiString& fileName);
// "key value\n" per pair, for editing.
AnsiString GetTextMas(TMapAnsi map);
void SetTextMas(TMapAnsi& map, const AnsiString& text);

// ---------------------------------------------------------------------------------------------
// File names and digests. File names are UTF-8 on disk; the 8-bit paths are cp1252.

// -3 empty, -1 a character of "*+,./:\\", else 0.
int NomFichierIncorrect(const char* name);
// Trims the name in place; true when it is not empty and holds none of \ / : * ? " < > |.
bool NomFichierCorrect(UnicodeString& name);
// A new empty file of the temporary folder whose name begins with the prefix's first three
// characters; empty when it cannot be created.
AnsiString GetTempFileNameA(const char* prefix);
// 'arbre.pdf' and 2 give 'arbre (2).pdf'.
AnsiString GetPathFileIndex(const AnsiString& path, int number);
// A path naming no existing file but the kept one (compared without case); numbering starts at
// the number given (1 when 0 or less) and the number used is written back.
AnsiString GetUniquePathFile(const AnsiString& path, int& number, const UnicodeString& keptPath);
// 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
UnicodeString CalculateMD5(const UnicodeString& text);
// The same of a file's bytes; raises EFOpenError when the file cannot be opened, EReadError when
// it cannot be read through.
UnicodeString CalculateMD5File(const UnicodeString& fileName);

// ---------------------------------------------------------------------------------------------
// Regular expressions, POSIX extended syntax, ASCII classes.

// -1 for a null argument, 1 when the text holds a match, 0 otherwise (a bad pattern included).
int ExpressionReguliere(const char* text, const char* pattern);
// The whole match of the first match; match is written only on success.
bool MatchRegex(const AnsiString& pattern, const AnsiString& text, AnsiString& match);
// The same on the UTF-8 bytes of the texts.
bool MatchRegex(const UnicodeString& pattern, const UnicodeString& text, UnicodeString& match);
// The first web address of the text, without trailing punctuation.
bool SearchUrl(const UnicodeString& text, UnicodeString& address);
// True when the trimmed text as a whole is an e-mail address.
bool SearchEmail(const AnsiString& text, AnsiString& address);

// ---------------------------------------------------------------------------------------------
// Person, number and character texts.

AnsiString AjouteFeminin(bool feminine);
AnsiString RetChnMF(bool first, const AnsiString& firstText, const AnsiString& secondText);
// 1234567 with ' ' gives '1 234 567'; a minus sign stays in front of the first group.
AnsiString SeparateurMillier(int number, char separator);
// Letters and dotted descendant numberings ('12-ABC' and '12-1.2.3') one into the other, past the
// prefix ending with "-" unless the whole text is converted; null (buffer unchanged) without a
// prefix to keep, or when the result would not fit the buffer of `capacity` characters.
char* ConversionPelissierAboville(char* buffer, std::size_t capacity, bool whole);
// Capitals and digits mirrored (A-Z, 0-9), other characters "~": ascending keys, descending texts.
AnsiString ChaineOrdreInverse(const AnsiString& text);
// A control character among the first `length` characters (negative: all).
bool ExisteControl(const char* text, int length);
// Only digits, or the extra character when it is not zero.
bool UniquementChiffre(const AnsiString& text, char extra);

// ---------------------------------------------------------------------------------------------
// Numbers and ordinals in words (French).

// 80 'quatre-vingts', 70 'soixante dix', 1000 'un mille'.
AnsiString ChiffreEnLettre(uint32_t number);
// '1er', '1ère', '2ème'.
AnsiString RangNum(int rank, bool feminine);
// 'premier', 'Première', 'vingt et unièmes'; figures above 30.
AnsiString RangChn(int rank, bool capital, bool feminine, bool plural);
// kind 0 feminine ordinal in figures, 1 plain figures, 2 feminine ordinal in words, else empty.
AnsiString ChargeChnRang(int number, int kind);
// Roman numerals of a decimal text of up to three digits.
AnsiString NombreRomain(const AnsiString& decimal);
// The number in base 26 written A to Z: 0 'A', 26 'BA'.
AnsiString CalculRenvoiNo(long number);

// ---------------------------------------------------------------------------------------------
// Criteria equations: numbered conditions combined by "et", "ou", "non" and parentheses, elements
// separated by blanks ('1 et ( 2 ou non 3 )'), evaluated in three-valued logic.

inline constexpr int kLongueurMaxEquation = 999;

// Lower case and one blank around each word and parenthesis, in place; the buffer of `capacity`
// characters must hold the result, else the text is left unchanged.
char* MiseEnFormeEquation(char* text, std::size_t capacity);
// The message of a validation code; empty for 0.
AnsiString RetMsgErreurValiditeEquation(short code);

class TEquation {
public:
    // A text longer than kLongueurMaxEquation characters is refused: the equation is then null
    // and not valid (code 3).
    explicit TEquation(const char* text);

    bool IsNull() const { return Texte.empty(); }
    // Code 0 when valid, else the first fault met: 1 to 6 (see the messages).
    bool Validite(short& code, int conditionCount) const;
    // values[n-1] is the result of condition n; conditions above `known` (0: all known) and above
    // the values are undetermined. The undetermined flag, when given, is set for an undetermined
    // result, which reads false.
    bool Resolution(const std::vector<bool>& values, int known, bool* undetermined) const;

    // The value, 0, 1 or 2, of an evaluation text of "0", "1", "2", "!", "*", "+" and parentheses;
    // 2 for a text that is not well formed.
    static int ResolutionEquationBinaire(const std::string& text);
    // Cuts the group that ends at the first ")" out of the text, its content (without the
    // parentheses) going to `content`; the place where the group stood, or npos when the text holds
    // no whole group.
    static std::size_t Extraire(std::string& text, std::string& content);
    // Reduces a text without parentheses to its one-character value ("2" when not well formed).
    static void Reduire(std::string& text);

private:
    std::string Texte;
    bool Refusee = false;
};

// ---------------------------------------------------------------------------------------------
// Date and event texts.

// Flags of the French precision words put before a date (string-table texts 1857 to 1863); a value
// may combine several: 17 before a day, 18 after a day, 48 about a day.
using TypePrecisionDate = int;
inline constexpr TypePrecisionDate PrecisionAvant = 1;
inline constexpr TypePrecisionDate PrecisionApres = 2;
inline constexpr TypePrecisionDate PrecisionEntre = 4;
inline constexpr TypePrecisionDate PrecisionEn = 8;
inline constexpr TypePrecisionDate PrecisionLe = 16;
inline constexpr TypePrecisionDate PrecisionVers = 32;
inline constexpr TypePrecisionDate PrecisionEt = 64;

// The words, beginning and ending with a blank: 18 gives ' après le ', 0 a blank alone. A later
// word replaces the earlier ones, except " le", which follows them.
AnsiString PreciseDate(TypePrecisionDate flags);
// The words that introduce a date of the precision code (' vers le ', or ' vers ' with the year
// flag); a code that is no qualifier ("?") is shown in parentheses when asked: ' le (?) '.
AnsiString PrefixeActe(const AnsiString& code, bool yearFlag, bool showCode);
// The sort key "yyyymmdd" of a "dd/mm/yyyy" text, or the year of a 4-character text; any other
// length leaves the destination empty. Null for a null text or one of fewer than 4 characters,
// and when the key does not fit the capacity (the destination then stays empty).
char* TransDateTri(const char* date, char* dest, std::size_t capacity);
// Day and month exchanged in place; a null text or one shorter than 5 characters is left as is.
char* InverseJourMoisDate(char* date);
// A zip listing's 'mm/dd/yyyy hh/mm' as the number yyyymmddhhmm; 0 when it cannot be read.
int64_t DateInfoZipToInt(const AnsiString& dateTime);
