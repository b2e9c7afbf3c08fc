#pragma once
// A global value list filled again from the stored data, behind the waiting window that every
// family of records moves in turn.

#include "platform/UnicodeString.h"

#include <vector>

class QProgressBar;
class TGestDupChn;
class TFormPatienceMajDuplicat;

// One global list filled again with the values, the bar going from `debut` over `part`; false
// when the window was cancelled before the end, the list then keeping what was added, unchecked.
// Without a list the values are only counted.
bool RechargeListeGlobale(TGestDupChn* liste, const std::vector<UnicodeString>& valeurs,
                          TFormPatienceMajDuplicat& fenetre, QProgressBar* barre, int debut, int part);
