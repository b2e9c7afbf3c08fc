#pragma once
// Helpers shared by the date units; not exported to other libraries.

#include "platform/AnsiString.h"

// The number filled on the left with "0" to the width, a minus sign staying first.
AnsiString Chiffres(int n, int largeur);

// Julian rule up to 1582 (every fourth year), Gregorian rule after it; 1582 is not leap.
bool AnneeBissextile(int annee);

// The Gregorian year of a bare two-digit Republican year, read on 7 Floréal (26 April), the day
// that stands for an undetermined day and month in both directions.
AnsiString ConvAnneeRepubSeuleGreg(const AnsiString& annee);

// -1, 0 or 1.
inline int Signe(int n) { return (n > 0) - (n < 0); }
