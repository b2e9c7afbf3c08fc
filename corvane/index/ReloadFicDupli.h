#pragma once
// The value lists rebuilt from the stored persons: surnames and first names listed again, and
// the qualities and kinships that cited persons use made active again.

#include "platform/UnicodeString.h"

#include <vector>

class QProgressBar;
class TGestDupChn;
class TGestFichier;
class TFormPatienceMajDuplicat;

// Moves the window's persons bar and current bar; stops between values when the window is
// cancelled, leaving what was rebuilt so far (an interrupted name list unchecked).
void ReloadFicDupliPersons(TGestFichier& genealogie, TFormPatienceMajDuplicat& fenetre);

// One global list filled again with the values, the bar going from `debut` over `part`; false
// when the window was cancelled before the end, the list then keeping what was added, unchecked.
// Without a list the values are only counted.
bool RechargeListeGlobale(TGestDupChn* liste, const std::vector<UnicodeString>& valeurs,
                          TFormPatienceMajDuplicat& fenetre, QProgressBar* barre, int debut, int part);
