#include "platform/StringTable.h"

#include "platform/Codepage.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace {

using TTable = std::unordered_map<int, UnicodeString>;

struct TRegistry {
    std::shared_mutex mutex;
    std::map<std::u16string, TTable, std::less<>> tables;
};

// Built on first use: libraries register from their static initialisation, whose order
// between translation units is not defined.
TRegistry& Registry()
{
    static TRegistry registry;
    return registry;
}

}  // namespace

void RegisterStringTable(std::u16string_view module, std::span<const TStringTableEntry> entries)
{
    TTable table;
    for (const auto& entry : entries) table.insert_or_assign(entry.id, UnicodeString(entry.text));
    TRegistry& registry = Registry();
    std::unique_lock lock(registry.mutex);
    registry.tables.insert_or_assign(std::u16string(module), std::move(table));
}

UnicodeString LoadStrFrom(std::u16string_view module, int id)
{
    TRegistry& registry = Registry();
    std::shared_lock lock(registry.mutex);
    const auto table = registry.tables.find(module);
    if (table == registry.tables.end()) return {};
    const auto text = table->second.find(id);
    return text == table->second.end() ? UnicodeString() : text->second;
}

AnsiString LoadStrAFrom(std::u16string_view module, int id)
{
    return ToAnsi(LoadStrFrom(module, id));
}
