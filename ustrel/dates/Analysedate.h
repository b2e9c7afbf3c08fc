#pragma once
// Reading a date typed freely ('12 mai 1850', '12051850', '3/12/45', '1850-1860', '12 brumaire 3',
// '15 nis 5780') into the date text of a genealogical date, in the Gregorian ("G"), before-Christ
// ("A"), French Republican ("R") or Hebrew ("H") calendar.

#include "platform/AnsiString.h"
#include "platform/DateTime.h"

// -1: the text was read and its date text written into resultat. 0 to 9: the first fault found,
// whose message is the string 2150 + the code; resultat is then left as it was. A calendar text
// other than one of the four letters is accepted without analysis (-1, resultat untouched).
// ordreFrancais reads day, month, year; otherwise month, day, year (the Republican calendar is
// always day first). The two-digit year rules read the current year from the clock.
int AnalyseDate(AnsiString& resultat, const AnsiString& texte, const AnsiString& calendrier, bool ordreFrancais);

bool IsChiffre(char c);

// A stored date-and-time: a day number (with a fraction) or a date and time text; the current
// date and time when neither reads.
TDateTime RetourneTDT(const AnsiString& texte);
