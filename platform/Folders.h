#pragma once
// The folders the system writes in. Each comes from the desktop's standard locations and can be
// redirected by an environment variable (tests redirect all of them).

#include "platform/UnicodeString.h"

inline constexpr const char* kConfigFolderVariable = "TROVALINDE_CONFIG_DIR";
inline constexpr const char* kDataFolderVariable = "TROVALINDE_DATA_DIR";
inline constexpr const char* kDocumentsFolderVariable = "TROVALINDE_DOCUMENTS_DIR";
inline constexpr const char* kTempFolderVariable = "TROVALINDE_TEMP_DIR";

// Each exists when returned (created if needed), without a trailing "/".
UnicodeString ConfigFolder();     // settings store
UnicodeString AppDataFolder();    // the application's data
UnicodeString DocumentsFolder();  // the user's documents
UnicodeString TempFolder();       // temporary files
