#pragma once
// The settings store in place of the Windows registry, with the runtime's TRegistry interface.
//
// Two roots, HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, each a tree of keys holding typed values:
// texts (REG_SZ), 32-bit integers (REG_DWORD; booleans are the integers 0 and 1) and bytes
// (REG_BINARY; floats and date-times are their 8 bytes). Key and value names compare without
// case (locale-aware, as Windows does) and keep the case they were first written with; key paths
// separate names with "\" and are relative to the open key unless they start with "\".
//
// Every TRegistry of the process shares one store, loaded once from ConfigFolder() +
// "/registry.json" and guarded by a mutex. Each change is saved at once, atomically (written to
// a temporary file renamed over the old one). Between processes, a change first takes a lock file
// and reloads the file when another process has rewritten it, so two running instances do not
// undo each other's settings; reads also see the other process's last save.
//
// Failures follow the runtime: reading an integer, boolean, float or date-time that is missing
// raises ERegistryException, as does reading a value of another type; ReadString of a missing
// value gives an empty text; writing without an open key, or with a key opened read-only, raises.
//
// A TRegistry object is used by one thread at a time; separate objects may live on any threads.
// Property P is read by P() and written by SetP(...).

#include "platform/DateTime.h"
#include "platform/UnicodeString.h"

#include <QStringList>

#include <cstdint>

class TStrings;

enum HKEY { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// Windows' access masks; a key opened without KEY_SET_VALUE takes no writes.
inline constexpr uint32_t KEY_QUERY_VALUE = 0x0001;
inline constexpr uint32_t KEY_SET_VALUE = 0x0002;
inline constexpr uint32_t KEY_READ = 0x20019;
inline constexpr uint32_t KEY_WRITE = 0x20006;
inline constexpr uint32_t KEY_ALL_ACCESS = 0xF003F;

enum TRegDataType { rdUnknown, rdString, rdInteger, rdBinary };

class TRegistry {
public:
    TRegistry() : TRegistry(KEY_ALL_ACCESS) {}
    explicit TRegistry(uint32_t access) : access_(access) {}
    ~TRegistry() = default;
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return root_; }
    void SetRootKey(HKEY root);  // closes the open key
    // The access later OpenKey calls ask for; OpenKeyReadOnly sets KEY_READ.
    uint32_t Access() const { return access_; }
    void SetAccess(uint32_t access) { access_ = access; }
    // The open key's path from the root, without the leading "\"; empty when none is open.
    UnicodeString CurrentPath() const;
    bool HasCurrentKey() const { return open_; }

    // Makes the key current; with canCreate, creates it (and the keys above it) when missing.
    // False, leaving the current key as it was, when it does not exist and is not created.
    bool OpenKey(const UnicodeString& key, bool canCreate);
    bool OpenKeyReadOnly(const UnicodeString& key);
    void CloseKey() { open_ = false; path_.clear(); }
    // Creates the key without opening it; raises ERegistryException when it cannot.
    bool CreateKey(const UnicodeString& key);
    // Deletes the key with all its subkeys and values; false when it does not exist.
    bool DeleteKey(const UnicodeString& key);
    bool KeyExists(const UnicodeString& key) const;

    // Of the open key; an empty list without one. Subkeys in name order, values in the order
    // they were created.
    void GetKeyNames(TStrings* strings) const;
    void GetValueNames(TStrings* strings) const;
    bool ValueExists(const UnicodeString& name) const;
    bool DeleteValue(const UnicodeString& name);
    TRegDataType GetDataType(const UnicodeString& name) const;  // rdUnknown when missing
    int GetDataSize(const UnicodeString& name) const;           // bytes as Windows counts them; -1 when missing

    UnicodeString ReadString(const UnicodeString& name) const;
    void WriteString(const UnicodeString& name, const UnicodeString& value);
    int ReadInteger(const UnicodeString& name) const;
    void WriteInteger(const UnicodeString& name, int value);
    bool ReadBool(const UnicodeString& name) const { return ReadInteger(name) != 0; }
    void WriteBool(const UnicodeString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    double ReadFloat(const UnicodeString& name) const;
    void WriteFloat(const UnicodeString& name, double value);
    TDateTime ReadDateTime(const UnicodeString& name) const { return ReadFloat(name); }
    void WriteDateTime(const UnicodeString& name, TDateTime value) { WriteFloat(name, value); }
    // Copies the bytes into buffer and returns their count; 0 when the value is missing; raises
    // when it is not binary or longer than size.
    int ReadBinaryData(const UnicodeString& name, void* buffer, int size) const;
    void WriteBinaryData(const UnicodeString& name, const void* buffer, int size);

private:
    // The path a key argument names: from the root, or from the open key.
    QStringList Resolve(const UnicodeString& key) const;
    bool Open(const UnicodeString& key, bool canCreate, bool writable);

    HKEY root_ = HKEY_CURRENT_USER;
    uint32_t access_;
    bool open_ = false;
    bool writable_ = false;
    QStringList path_;
};

// Forgets the store held in memory: the next use reads the file again, as a new process would.
void ReloadRegistryStore();
