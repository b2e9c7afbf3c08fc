#pragma once
// What the open genealogy needs of the subsystems built on it (field definitions, value lists,
// persons, places, tags, display utilities): declared here until their own units land.

#include "platform/UnicodeString.h"

class TGestDupChn;

// The separator of a display style: a new line for 180, ", " for 181 and 260 to 264, a tab
// otherwise. Stands in for the data utilities' own until they land.
UnicodeString ChargeSep(int style);

#include <map>
#include <vector>

// Place-name particles, their short forms (same positions) and small words, each list with an
// empty entry between two words as the entry controls load them; the exception forms of town
// names by town (forms separated by ';'), ordered without case. Stand in for the entry
// controls' own lists until they land; InitialiseListLieux fills the three word lists.
struct TOrdreSansCasse {
    bool operator()(const UnicodeString& a, const UnicodeString& b) const;
};
extern std::vector<UnicodeString> ListParticule;
extern std::vector<UnicodeString> ListParticuleResum;
extern std::vector<UnicodeString> ListPetitMot;
extern std::map<UnicodeString, UnicodeString, TOrdreSansCasse> ListFormAbrgCom;
void InitialiseListLieux();
