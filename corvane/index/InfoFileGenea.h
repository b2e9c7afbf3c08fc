#pragma once
// What the folder dialogs show of a genealogy without opening it: its number of persons and the
// date of its last change, read from its database file beside the open genealogy, even the one
// that holds that very file. The file is opened read-only by engine objects of the call's own.

#include "platform/DateTime.h"
#include "platform/UnicodeString.h"

#include <cstdint>

// True when the file was read and modified set. A database left under the name ".~adb" takes back
// its name first. A path with no database file, or whose extension is not ".adb", gives false
// and changes nothing; a database without a readable date gets the file's last-write time, else
// the current time.
bool GetInfoFileGenea(const UnicodeString& path, TDateTime& modified, int32_t& persons);
// A date, optionally followed by a time, in the first of six layouts that reads it: day, month
// and year then year, month and day, separated by "/", then "-", then ".". False, value 0, when
// none does.
bool GetDateTime(const UnicodeString& text, TDateTime& value);
