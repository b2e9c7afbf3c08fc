#pragma once
// The usual first name among a person's first names (names separated by blanks): stored as a
// rank, entered and shown as the name between double quotes.

#include "platform/UnicodeString.h"

// The first names with the name of that rank between double quotes; unchanged for a rank of 0 or
// above the number of names.
UnicodeString NoCotePrenomUsuel(const UnicodeString& prenoms, int rang);
// Takes the marks off the first name between double quotes and gives its rank; 0 when no name is
// marked.
int CoteNoPrenomUsuel(UnicodeString& prenoms);
