#pragma once
// Errors of the database engine layer. EACRError carries SQLite's primary and extended result
// codes; EACRAbort is the silent abort raised after an error handler chose to abandon a write.

#include "platform/Exceptions.h"

class EACRError : public EDatabaseError {
public:
    EACRError(const UnicodeString& message, int code = 1, int extendedCode = 1)
        : EDatabaseError(message), code_(code), extendedCode_(extendedCode) {}
    int Code() const { return code_; }
    int ExtendedCode() const { return extendedCode_; }
    // Errors after which rebuilding the table cannot help (a broken constraint, a file held by
    // someone else): the repair question then offers no restructuring.
    bool OffersRestructure() const;

private:
    int code_;
    int extendedCode_;
};

// The file exists but is not a database of ours: it is never written, converted or replaced.
class EACRNotOurFile : public EACRError {
public:
    using EACRError::EACRError;
};

class EACRAbort : public EACRError {
public:
    EACRAbort() : EACRError(UnicodeString(u"Opération abandonnée"), 4, 4) {}
};

struct sqlite3;
// Raises the connection's last error, with the operation named for the log.
[[noreturn]] void RaiseACRError(sqlite3* db, int rc, const UnicodeString& what);
