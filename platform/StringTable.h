#pragma once
// Numbered texts, one table per library (the same number can mean different texts in two
// libraries). Each library registers its table once, when it is loaded, under its own name, and
// reads it through small wrappers of its own (LoadStr, LoadStrA, FmtLoadStr). A missing number
// gives an empty text. Texts are kept exactly, trailing blanks included.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <span>
#include <string_view>

struct TStringTableEntry {
    int id;
    const char16_t* text;
};

// Registered tables live as long as the process; registering a module twice replaces its table.
void RegisterStringTable(std::u16string_view module, std::span<const TStringTableEntry> entries);
UnicodeString LoadStrFrom(std::u16string_view module, int id);
AnsiString LoadStrAFrom(std::u16string_view module, int id);

// The name under which the main program registers its table ("the application's" texts).
inline constexpr std::u16string_view kApplicationStrings = u"application";

// Registers a table from a library's static initialisation: one object per library.
struct TStringTableRegistrar {
    TStringTableRegistrar(std::u16string_view module, std::span<const TStringTableEntry> entries)
    {
        RegisterStringTable(module, entries);
    }
};
