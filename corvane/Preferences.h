#pragma once
// The user preferences of the product in the settings store: the key they live under and the
// readers of single preferences.

#include "platform/AnsiString.h"
#include "platform/Registry.h"
#include "platform/UnicodeString.h"

#include <memory>

// The base path of the product's keys, ending with "\". The main program may set it at start,
// before any other thread runs; it is only read afterwards.
extern UnicodeString StringBaseReg;

// The key of the user preferences, under the current user.
AnsiString CleRegistrePreference();
// A registry object opened on the preference key (created when not read-only), or null when it
// cannot be opened.
std::unique_ptr<TRegistry> OuvreRegistrePreference(bool readOnly);
// "Conrole enregistrement BDD": whether the database module reports the engine's errors on
// writes; false when the key or the value is missing, or on any error.
bool ReadValueRepare();
