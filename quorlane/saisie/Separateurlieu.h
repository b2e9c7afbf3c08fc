#pragma once
// The separator of place components that the user chose, and the text put between the components
// of a place when it is shown.

#include "platform/UnicodeString.h"

// ';' or ','.
extern char16_t SepLieu;
// " ; " when the separator is ';', else ", ".
UnicodeString GetSepAff();
