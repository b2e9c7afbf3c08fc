#pragma once
// File and system services of Ustrel: paths and folders, file tests and copies, folder trees,
// MD5 digests, media kinds by extension, the general log, zip archives and small system queries.
//
// Paths are UnicodeString with "/" between folders ("the final separator" below is "/"). The
// 8-bit and C-buffer forms exist only for the path texts that stored records and old callers
// still hold; a C-buffer form takes its buffer's capacity (terminator included) and leaves the
// text unchanged rather than write past it.
//
// Failures are results (false, -1, 0, an empty text), never exceptions. The only questions asked
// are the overwrite confirmation and the warning "md5 changé !", through the common message box.
// "Recycling" is the desktop trash. Windows notions have their nearest meaning here: a "drive" is
// the volume that holds a path, and what has none (version resources, code signatures, another
// program's window) gives the documented empty result.
//
// No routine keeps state, except AddLog which serialises its appends; any thread may call them.
// Long walks run on the caller's thread and poll the caller's TProgress for a cancel request.

#include "platform/AnsiString.h"
#include "platform/DateTime.h"
#include "platform/UnicodeString.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

class QObject;
class TProgress;
class TStringList;
class TStrings;
class ipstream;
class opstream;

// ---------------------------------------------------------------------------------------------
// Path texts

// Appends "/" unless the text already ends with it; an empty text becomes "/".
UnicodeString AjouteSlashSiNecessaire(const UnicodeString& path);
AnsiString AjouteSlashSiNecessaire(const AnsiString& path);
// In the caller's buffer; unchanged when the "/" would not fit. Returns the buffer.
char* AjouteSlashSiNecessaire(char* path, std::size_t capacity);
void AddEndBackslash(UnicodeString& path);
// Removes one final "/" (empty stays empty).
UnicodeString SupprimeSlashSiNecessaire(const UnicodeString& path);
AnsiString SupprimeSlashSiNecessaire(const AnsiString& path);
char* SupprimeSlashSiNecessaire(char* path);
// A full path turned into a relative name inside an export: ".." becomes "[..]", then "./" (and
// ".\") is removed, then ":" becomes "#".
UnicodeString TransformPathToPathExport(const UnicodeString& path);
// File names follow the rules of every system a genealogy travels to: no \ / : * ? " < > | nor
// control characters, no trailing blank or dot, at most 259 characters.
bool IsLegalFileName(const UnicodeString& name);
// The name with each forbidden character replaced by "-", outer blanks and trailing dots removed.
UnicodeString CleanFileName(const UnicodeString& name);

// ---------------------------------------------------------------------------------------------
// Volumes and the current folder. A volume is named by any path on it.

// Free bytes for the user on the volume that holds the path; 0 when it cannot be queried.
int64_t PlaceDisponibleUnite(const UnicodeString& path);
// True when no file can be created in the folder.
bool IsDriveWriteProtected(const UnicodeString& folder);
bool IsDriveExist(const UnicodeString& path);
// The root of the volume that holds the current folder, with its final "/"; empty on failure.
UnicodeString GetDrive();
// Makes the folder current; true on success.
bool SetDrive(const UnicodeString& folder);
// The current folder with its final "/"; false when it cannot be read (path left empty).
bool GetCurDir(UnicodeString& path);
UnicodeString current_directory();

// ---------------------------------------------------------------------------------------------
// Single folders

bool IsDirExist(const UnicodeString& path);
// Creates that one folder (parents are not created); true at once when it exists.
bool CreateDir(const UnicodeString& path);
// The folder must be empty.
bool RemoveDir(const UnicodeString& path);
// Deletes every file (hidden and read-only ones too, folders excluded) matching the pattern, a
// folder followed by a wildcard name ("/g/Notices/*.tmp"); stops at the first failure.
bool CleanDir(const UnicodeString& pattern);
// Creates one folder that only its owner may use; 0 or the system's error number.
int CreateDirWithSecurity(const UnicodeString& path);
// Access masks of CanAccessFolder.
inline constexpr uint32_t GENERIC_READ = 0x80000000u;
inline constexpr uint32_t GENERIC_WRITE = 0x40000000u;
inline constexpr uint32_t GENERIC_EXECUTE = 0x20000000u;
inline constexpr uint32_t GENERIC_ALL = 0x10000000u;
bool CanAccessFolder(const UnicodeString& path, uint32_t access);
// The user's folder of that shell name ("Personal", "Desktop", "My Pictures", "My Music",
// "My Video", "AppData", "Local AppData", "Templates"), with its final "/"; "/" for a name
// without a folder.
UnicodeString GetFolderUser(const UnicodeString& valueName);
// Whether the folder holds any entry.
bool ExistFileOrDirInDir(const UnicodeString& folder);
// Whether a file directly in the folder has exactly that extension (dot included, case counts).
bool DirContainsFile(const UnicodeString& folder, const UnicodeString& extension);
// Names of the subfolders directly in the folder.
std::unique_ptr<TStringList> GetAllDirectory(const UnicodeString& folder);
// Full paths of the files and subfolders directly in the folder.
std::vector<UnicodeString> ExtractAllFiles(const UnicodeString& folder);

// ---------------------------------------------------------------------------------------------
// File queries and basic operations

// True for a file (not a folder), links followed.
bool FichierExiste(const UnicodeString& path);
inline bool IsFileExist(const UnicodeString& path) { return FichierExiste(path); }
inline bool IsFileExisting(const UnicodeString& path) { return FichierExiste(path); }
// Every path of the "|"-separated list exists; an empty list gives true.
bool IsAllFilesExists(const UnicodeString& list);
// The list is that of WinRemoveFilesOr ("\"Name.zkc/*\" | ..."): true when some listed folder
// of the folder holds an entry named like the folder without its extension ("Name.*").
bool ExisteFichiersTypes(const UnicodeString& folder, const UnicodeString& list);
// True when the file cannot be opened for reading, or another program holds a lock on it.
bool IsFileLocked(const UnicodeString& path);
// Bytes, or -1 when the file cannot be looked up.
int64_t GetFileSize(const UnicodeString& path);
// The file is missing or has another size.
bool FichierDifferent(int64_t size, const UnicodeString& path);
// Length of the stream, its position kept; -1 on failure.
int64_t FileSize(std::FILE* stream, int unused = 0);
// Highest record number of a record file whose record 0 is its header.
int32_t CalculNbEnregMax(std::FILE* stream, int recordSize);
// Flushes the stream and has the system commit the file; 0 or -1.
int flush(std::FILE* stream);
void WriteBool(opstream& os, bool value);
// True only for a stored word 1.
bool ReadBool(ipstream& is, bool& value);

// DOS date stamp of local time, low bits first: seconds / 2 (5 bits), minutes (6), hours (5),
// day (5), month (4), years since 1980 (7).
bool GetFileDateAndTime(const UnicodeString& path, uint32_t& ftime);
bool SetFileDateAndTime(const UnicodeString& path, uint32_t ftime);
bool IsSameDateAndTime(const UnicodeString& path1, const UnicodeString& path2);
// Last write, local time, to the millisecond; 0 when the file cannot be looked up.
TDateTime GetTimeModified(const UnicodeString& path);
// A universal time made local, with the zone's offset (and daylight saving) of that moment.
TDateTime AddTimeZone(TDateTime universal);

// Clears read-only and deletes; true on success.
bool RemoveFile(const UnicodeString& path);
// Never replaces an existing file; true on success.
bool RenameFile(const UnicodeString& oldPath, const UnicodeString& newPath);
// Moves every path of the "|"-separated list to the trash, without asking. A path whose name
// holds "*" or "?" names the matching entries of its folder (files alone with filesOnly).
// Nothing is reported: callers test the paths afterwards. Where the volume has no trash, entries
// are deleted; a volume's root and the user's home are never removed nor emptied.
void WinRemoveFiles(const UnicodeString& list, bool filesOnly, bool silent);
// Each element, stripped of double quotes and outer blanks, is prefixed with the folder.
void WinRemoveFilesOr(const UnicodeString& folder, const UnicodeString& list, bool filesOnly);
// "Attention, le fichier "…" existe déjà !" and "Confirmez-vous l'écrasement de ce fichier ?";
// true only when answered Yes.
bool ConfirmationEcrasement(const UnicodeString& path);
// Copies through a temporary file beside the destination, renamed over it once complete, so
// that a failed copy never costs the old destination; with overwrite the old destination goes
// to the trash. The copy carries the source's last-write time. Creates the destination folder.
bool VORZCopyFile(const UnicodeString& source, const UnicodeString& destination, bool overwrite);
// The file of that name (case ignored) in the folder or below, as the folder's path joined with
// the name as written; empty when none.
UnicodeString FindFileInDir(const UnicodeString& name, const UnicodeString& folder);
// There are no short names here: the path itself when it exists, else empty.
UnicodeString GetShortPathNameA(const UnicodeString& path);

// ---------------------------------------------------------------------------------------------
// Folder trees. Walks poll the progress for a cancel request where stated.

// Deletes the content (read-only files too) and, with removeFolder, the folder itself; without
// it the result is true even when some entry stayed. A volume's root and the user's home are
// refused, as by the removals to the trash.
bool DeleteDirectoryRecursif(const UnicodeString& folder, bool removeFolder);
// Extension filter: extensions with their dots each between "|" ("|.jpg|.png|"), case counts;
// empty takes every file.
uint64_t SizeOfDirectory(const UnicodeString& folder, bool recursive, const UnicodeString& filter);
// Bytes a copy from source to destination would add.
uint64_t DifferenceSizeOfDirectory(const UnicodeString& source, const UnicodeString& destination,
                                   bool recursive, const UnicodeString& filter);
// Bytes of the source files missing from the destination or of another size there; subfolders
// the destination lacks add nothing.
uint64_t CalcTailleDifference(const UnicodeString& source, const UnicodeString& destination);
// Copies the entries matching the wildcard mask; pictures when missing or of another size,
// other files through CopyFileIfNotExists. Returns the files handled, copied or not; stops before
// the next entry when progress asks to cancel (progress steps once a file; may be null).
int CopyDirectory(const UnicodeString& source, const UnicodeString& destination, TProgress* progress,
                  const UnicodeString& mask, bool recursive, bool copyExisting);
int CountFileAndDirInDirectory(const UnicodeString& folder, bool recursive);
// Files directly in the folder whose extension (upper-cased, with its dot) occurs in the
// upper-cased extensions text; an empty text counts every file.
int CountFileWithExtInDirectory(const UnicodeString& folder, const UnicodeString& extensions);
// Replaces the first occurrence of oldPart (case counts) in each file name of the tree.
void RecurseRenameFiles(const UnicodeString& folder, const UnicodeString& oldPart, const UnicodeString& newPart);
// Moves the tree; the files handled (moved or not), -1 when the destination cannot be made.
int RenameDirectory(const UnicodeString& source, const UnicodeString& destination);
// Trashes the folder together with each ancestor whose whole content is the chain of folders
// below it; true when the highest folder concerned is gone.
bool RemoveDirAndParentIfEmpty(const UnicodeString& folder);

// ---------------------------------------------------------------------------------------------
// MD5 (RFC 1321) with C linkage: one md5_init, any md5_append, one md5_finish, which also
// releases what md5_init took.

extern "C" {
typedef unsigned char md5_byte_t;
typedef struct md5_state_s {
    void* context;
} md5_state_t;
void md5_init(md5_state_t* state);
void md5_append(md5_state_t* state, const md5_byte_t* data, int count);
void md5_finish(md5_state_t* state, md5_byte_t digest[16]);
}

// 32 lower-case hex digits of the content, then with withExtension the extension (".jpeg" and
// ".tiff" in any case become ".jpg" and ".tif"). Empty when the file could not be read whole: an
// empty digest matches nothing, not even another empty one.
UnicodeString IntegriteFichier(const UnicodeString& path, bool withExtension);

// ---------------------------------------------------------------------------------------------
// Media kinds by extension: the upper-cased extension occurs in the kind's list text.

bool IsExtImage(const UnicodeString& path);
bool IsExtAudio(const UnicodeString& path);
bool IsExtVideo(const UnicodeString& path);
bool IsExtDoc(const UnicodeString& path);
bool IsNotMediaPlayerCompatible(const UnicodeString& path);

// ---------------------------------------------------------------------------------------------
// General log: "d mmmm yyyy hh:mm:ss.zzz : text" and CR LF, in UTF-8. Without a file name, to
// "LogGeneral<process id>.log" in the folder "2027" of the application's data. A non-empty
// category logs only when it is one of the program's arguments (case counts). The folder is
// created; appends of all threads are serialised; a failure to write is never the caller's.
void AddLog(const UnicodeString& text, const UnicodeString& fileName = UnicodeString(),
            const UnicodeString& category = UnicodeString());
// Whether a category is on for these program arguments (the program's name first, not looked at).
bool IsLogCategoryOn(const UnicodeString& category, const QStringList& arguments);
// The general log of this process.
UnicodeString DefaultLogFile();

// ---------------------------------------------------------------------------------------------
// Zip archives. Filters are extensions with their dots (".JPG.PNG", "|.mp4|"), matched upper-cased
// as a substring; a file without extension never matches. Compression excludes the matches and
// decompression keeps only them; an empty filter excludes nothing and keeps everything. Progress
// (may be null) gets the number of files, one step and the name of each, and is polled for a
// cancel request before each file: the archive then holds what was added so far. Files that
// cannot be read are left out, listed in `unreadable` when given, and logged. An existing archive
// is replaced only by a complete new one: when nothing was added (an empty folder, a cancel
// before the first file) it stays as it was and compression returns false.

bool CompressionZip(const UnicodeString& folder, const UnicodeString& archive, TProgress* progress,
                    const UnicodeString& excluded, std::vector<UnicodeString>* unreadable = nullptr);
// Flat archive: each file under its bare name.
bool CompressionZip(const TStrings& files, const UnicodeString& archive, TProgress* progress,
                    const UnicodeString& excluded, std::vector<UnicodeString>* unreadable = nullptr);
// A folder key goes under its value as a folder of the archive (the root for an empty value); a
// file key goes to the root.
bool CompressionZip(std::map<UnicodeString, UnicodeString> sources, const UnicodeString& archive,
                    TProgress* progress, const UnicodeString& excluded,
                    std::vector<UnicodeString>* unreadable = nullptr);
// What an extraction may write in all: the smaller of a number of bytes and a multiple of the
// archive's own size, so that a small archive cannot fill the disk.
struct TLimiteDecompression {
    uint64_t octets = uint64_t{4} << 30;
    uint64_t rapport = 100;
};
// Entries handled (extracted or refused), 0 when the archive cannot be opened or when its declared
// sizes pass the limit. An entry whose name would land outside the folder, or whose way crosses
// a link (dangling or not, its own name included), is refused and logged; the bytes written
// passing the limit, whatever the headers declare, stop the extraction with a log line, the
// entry being written left out.
int DecompressionZip(const UnicodeString& archive, const UnicodeString& folder, TProgress* progress,
                     const UnicodeString& selected, const TLimiteDecompression& limite = {});
// Extracts everything, stopping silently at the first failure.
void DezziperXML_FL(const UnicodeString& archive, const UnicodeString& folder);

// ---------------------------------------------------------------------------------------------
// Small system queries and settings

// Programs here carry no version resource: always empty.
UnicodeString GetFileVersionExe(const UnicodeString& path);
// Last modification of the running program's file.
TDateTime GetDateExeGenea();
// Other running processes whose program file name is that of the argument, case ignored.
int NbProcess(const UnicodeString& program);
// The archive search window of another program does not exist here: 0.
int64_t MemoryUsedByProgram();
// Install folder of the backup-service program, from its uninstall key; the key's setup
// identifier is the setting NubarelleSetupIdValue of NubarelleSettingsKey (local machine).
inline constexpr const char16_t* NubarelleSettingsKey = u"Software\\VORZ\\Trovalinde2027";
inline constexpr const char16_t* NubarelleSetupIdValue = u"Nubarelle setup id";
UnicodeString FindNubarelleMap();

// Settings of the count of recently added or modified persons, file "searchpers.ini" of the
// genealogy folder, section "Personne_Modif".
struct TSearchPersEdit {
    int32_t Activate = 1;
    bool PersAdd = true;
    bool PersEdit = true;
    int32_t Periode = 1;
    TDateTime LastSearch = 0;
    UnicodeString Folder;  // with its final "/"; set by the caller
};
void GetParamSearchPersEdit(TSearchPersEdit* settings);
void SetParamSearchPersEdit(const TSearchPersEdit* settings);
// Has every widget owned below the object lay out its children again.
void RealignChilds(QObject* owner);
// Files are not signed here: always empty.
UnicodeString GetSerialNumberCertificat(const UnicodeString& path);

// ---------------------------------------------------------------------------------------------
// Verified copies. The source is changed, with keepBoth, into the name the file got.

// Copies into the folder when no identical file is there (false then, as on failure). A
// different file of that name is replaced, or with keepBoth kept beside "name (1).ext"…; a copy
// whose digest differs warns "md5 changé !".
bool CopyFileIfNotExists(UnicodeString& source, const UnicodeString& folder, bool keepBoth);
// Decides by size and last-write time: true when the destination is already up to date.
bool CopyFileIfNotExists_V2(const UnicodeString& source, const UnicodeString& folder);
bool CopyFileChangeName(UnicodeString& source, const UnicodeString& destination, bool keepBoth);
