#pragma once
// Readers of Ustrel's own string table. Include from Ustrel's .cpp files only, never from a public
// header: other libraries have readers of the same names for their tables, so these have internal
// linkage.

#include "platform/Format.h"
#include "platform/StringTable.h"

#include <string_view>

static constexpr std::u16string_view kUstrelStrings = u"ustrel";

static inline UnicodeString LoadStr(int id)
{
    return LoadStrFrom(kUstrelStrings, id);
}

// The text in cp1252.
static inline AnsiString LoadStrA(int id)
{
    return LoadStrAFrom(kUstrelStrings, id);
}

// The text used as the format of the runtime's Format: FmtLoadStr(1921, n) gives "12 ans".
template <typename... A>
static inline UnicodeString FmtLoadStr(int id, const A&... args)
{
    return Format(LoadStr(id), args...);
}
