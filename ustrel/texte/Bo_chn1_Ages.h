#pragma once
// Age texts of documents and the display text of a Sosa number (unit Bo_chn1). An age is held as
// a text such as '25 ans', '3 mois', '~60 ans', '<1 an' or '>90 ans', where a leading "~", "<" or
// ">" marks an approximate age. No state, no exception: any thread.

#include "platform/AnsiString.h"
#include "ustrel/texte/Zz.h"

// The leading signs become "environ ", "moins de " and "plus de " (unless the signs are kept and
// no words are asked for); in words, the number at the start is written in French words wherever
// its figures stand in the text ('2 ans 2 mois': 'deux ans deux mois').
AnsiString ConvertNumberInStr(const AnsiString& age, bool enLettres, bool garderSignes);
// Empty, "0", "0 an", "0 jour", "~0 jour", ">0 jour" or "<0 jour".
bool AgeNul(const AnsiString& age);
// Holds "environ", "plus", "moins", "<", ">" or "~" (case counts).
bool IsApproximatifAge(const AnsiString& age);
// The decimal text; "Sosa Max" for the maximum-Sosa marker; null, 0 and -1 give an empty text
// when videPourZero, else "0"; "0" when the number cannot be written.
AnsiString ZZtoAnsiString(const ZZ* sosa, bool videPourZero);
