#pragma once
// The two collations of text keys, registered on every connection: ACR_CS orders letters, then
// accents, then case (the platform's locale comparison, equal only for identical texts);
// ACR_CI compares letters and accents only. The same functions order lists in memory, so an
// index walk and a sorted list agree.

struct sqlite3;

inline constexpr const char* kCollationCS = "ACR_CS";
inline constexpr const char* kCollationCI = "ACR_CI";

void RegisterACRCollations(sqlite3* db);
