#include "platform/acr/AcrCollation.h"

#include "platform/Collation.h"

#include <sqlite3.h>

#include <string_view>

namespace {

int Compare(int n1, const void* p1, int n2, const void* p2, bool caseSensitive)
{
    const std::string_view a(static_cast<const char*>(p1), static_cast<size_t>(n1));
    const std::string_view b(static_cast<const char*>(p2), static_cast<size_t>(n2));
    const int c = LocaleCompareUtf8(a, b, caseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CompareCS(void*, int n1, const void* p1, int n2, const void* p2) { return Compare(n1, p1, n2, p2, true); }

int CompareCI(void*, int n1, const void* p1, int n2, const void* p2) { return Compare(n1, p1, n2, p2, false); }

}  // namespace

void RegisterACRCollations(sqlite3* db)
{
    sqlite3_create_collation(db, kCollationCS, SQLITE_UTF8, nullptr, &CompareCS);
    sqlite3_create_collation(db, kCollationCI, SQLITE_UTF8, nullptr, &CompareCI);
}
