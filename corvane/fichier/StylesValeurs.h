#pragma once
// Values written by display style: texts, and genealogical dates in the styles the record
// classes use (1 the year, 2 the converted year, 5 day/month/year, 27 long weekday, day, long
// month and year); any other date style gives the empty text until the whole table lands.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"
#include "ustrel/dates/Bo_jours.h"

// The date in the style: phrased asks for words instead of dots, qualifier for the precision code
// in front; a year range is written as a date when rangeAsDate is set. The fifth flag is unused.
AnsiString ChargeDate(TDateZK date, bool redige, int style, bool qualificatif, bool, bool fourchetteEnDate);

// A text in a text style: its first characters, its short form, a yes/no word, without or only its
// particle, or padded as a sort key; any other style leaves it unchanged.
UnicodeString AjusteStyleTexte(const UnicodeString& texte, int style);
