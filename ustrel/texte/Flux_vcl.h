#pragma once
// Stream operators of the library values held by persistent objects (options, templates, tree
// documents, settings): texts, rectangles, points, fonts with their colour, string lists; readers
// that put a stored value straight into a control; and the release of the item data of a list.
//
// Layouts: AnsiString, one 8-bit string (an empty text as the empty string); UnicodeString, one
// 8-bit string holding the text in UTF-8; rectangle, left, top, right, bottom as four 32-bit
// words; point, x and y; font, the 60-byte logical font record (five 32-bit integers, eight
// bytes, 32 bytes of face name) then the colour as a 32-bit word; string list, the count as a
// 32-bit word then each string as a UnicodeString.
//
// UnicodeString values were once stored in the ANSI code page (cp1252), which lost every other
// character. A class whose stored version predates UTF-8 reads its texts with
// LitUnicodeStringAnsi or LoadStringList(..., true). Errors are the stream's own state.

#include "platform/AnsiString.h"
#include "platform/PersistStream.h"
#include "platform/UnicodeString.h"
#include "ustrel/systeme/Bo_gdi.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TStringList;
class TStrings;

opstream& operator<<(opstream& os, const AnsiString& texte);
// A stored null text gives the empty text.
ipstream& operator>>(ipstream& is, AnsiString& texte);
opstream& operator<<(opstream& os, const UnicodeString& texte);
ipstream& operator>>(ipstream& is, UnicodeString& texte);
// A text stored in the ANSI code page by an older class version.
UnicodeString LitUnicodeStringAnsi(ipstream& is);

opstream& operator<<(opstream& os, const tagRECT& r);
ipstream& operator>>(ipstream& is, tagRECT& r);
opstream& operator<<(opstream& os, const TPoint& p);
ipstream& operator>>(ipstream& is, TPoint& p);
opstream& operator<<(opstream& os, const TLogFontColor& police);
ipstream& operator>>(ipstream& is, TLogFontColor& police);

void SaveStringList(opstream& os, const TStringList* liste);
// Clears an existing list, or gives a null pointer a new list that the caller owns; the strings
// are appended in order. ansi: the strings of an older class version, in the ANSI code page.
void LoadStringList(ipstream& is, TStringList*& liste, bool ansi = false);

// Readers of a stored value into a control, on file streams only: a text into the edit box, a
// 32-bit value that checks the box when it is not 0.
ifpstream& operator>>(ifpstream& is, QLineEdit* edition);
ifpstream& operator>>(ifpstream& is, QCheckBox* case_);
ifpstream& operator>>(ifpstream& is, QRadioButton* bouton);

// Frees every TObjectInt attached to the strings and clears those attachments; other objects and
// the strings stay.
void DeleteItemsStringListe(TStrings* liste);
