#pragma once
// Helpers shared by the sources of Bo_disk only; never included from a public header.

#include "platform/UnicodeString.h"

#include <QFileInfo>
#include <QFileInfoList>

namespace bo_disk {

// The entries of a folder ("." and ".." excluded, hidden ones included) in the order the file
// system lists them, optionally those matching a wildcard name (case ignored; "*.*" is "*").
QFileInfoList Entrees(const UnicodeString& folder, const UnicodeString& mask = UnicodeString());
// A folder to walk into: a link to a folder is an entry of its own, never followed, so that a
// walk stays inside its tree.
inline bool EstSousDossier(const QFileInfo& info) { return info.isDir() && !info.isSymLink(); }
// From the last "." of the file name, dot included; empty without one.
UnicodeString Extension(const UnicodeString& path);
// The file name part, after the last "/".
UnicodeString NomFichier(const UnicodeString& path);
// The folder part with its final "/"; empty when the path has no "/".
UnicodeString DossierDe(const UnicodeString& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool CreeDossiers(const UnicodeString& path);
// A volume's root or the user's home: never thrown away, nor emptied by a wildcard, whatever a
// list names.
bool EstProtege(const UnicodeString& path);
// To the desktop trash, or deleted when the volume has none; true when the entry is gone.
bool VersCorbeille(const UnicodeString& path);
// The extension of the path, upper-cased, occurs in the upper-cased filter (a bare "." never).
bool ExtensionDansFiltre(const UnicodeString& path, const UnicodeString& filter);

} // namespace bo_disk
