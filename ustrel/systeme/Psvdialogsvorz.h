#pragma once
// Shell operations: showing a file in its folder, special folders by name, the recycle bin (the
// desktop's trash) and the recent documents. Main thread only.

#include "platform/UnicodeString.h"

// Opens the file's folder in the desktop's file manager (which selects nothing: there is no
// common way to ask for it). False when the path does not exist or nothing could open it.
bool OpenFolderAndSelectFile(const UnicodeString& path);
// The folder of that special name ("Desktop", "Personal", "MES_IMAGES" ...; case of ASCII letters
// ignored), created when asked; empty for a name not in the table and for a folder this desktop
// does not have (recycle bin, control panel, printers, network, cookies, history ...).
UnicodeString GetSpecialFolderPathVORZ(const UnicodeString& name, bool create);
// The folder of a shell special-folder number, as above.
UnicodeString CheminDossierSpecial(int csidl, bool create);
// Sends a file or folder to the trash, without asking; false when nothing exists at the path.
bool RecycleFile(const UnicodeString& path);
// The desktop keeps its own list of recent documents, fed by the file dialogs: nothing to do.
inline void AddToRecentDocs(const UnicodeString&) {}
inline void ClearRecentDocs() {}
