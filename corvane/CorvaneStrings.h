#pragma once
// Readers of Corvane's own string table. Include from Corvane's .cpp files only, never from a
// public header: other libraries have readers of the same names for their tables, so these have
// internal linkage.

#include "platform/StringTable.h"

#include <string_view>

static constexpr std::u16string_view kCorvaneStrings = u"corvane";

static inline UnicodeString LoadStr(int id)
{
    return LoadStrFrom(kCorvaneStrings, id);
}

// The text in cp1252.
static inline AnsiString LoadStrA(int id)
{
    return LoadStrAFrom(kCorvaneStrings, id);
}
