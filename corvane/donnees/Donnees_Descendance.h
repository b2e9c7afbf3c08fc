#pragma once
// Descendant numbers as texts: the Sosa number of an ancestor, "-", then the marks of each
// generation down to the person.

#include "platform/AnsiString.h"

// With test false, sets numero to the value that stands for "no number found", larger than any
// real number, and answers true; with test true, answers whether numero holds that value.
bool IsNoDescInit(AnsiString& numero, bool test);
// The smaller of two descendant numbers: their Sosa parts compared as numbers of the same width,
// then their descendant parts byte by byte; b when they are equal.
AnsiString DetermineNumPlusFaible(const AnsiString& a, const AnsiString& b);
