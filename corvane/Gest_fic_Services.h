#pragma once
// What the open genealogy needs of the subsystems built on it (field definitions, value lists,
// persons, places, tags, display utilities): declared here until their own units land.

#include "platform/UnicodeString.h"

class TGestDupChn;

// The separator of a display style: a new line for 180, ", " for 181 and 260 to 264, a tab
// otherwise. Stands in for the data utilities' own until they land.
UnicodeString ChargeSep(int style);
