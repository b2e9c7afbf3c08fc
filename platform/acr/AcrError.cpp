#include "platform/acr/AcrError.h"

#include <sqlite3.h>

bool EACRError::OffersRestructure() const
{
    switch (code_) {
    case SQLITE_CONSTRAINT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

void RaiseACRError(sqlite3* db, int rc, const UnicodeString& what)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const UnicodeString message = what.IsEmpty() ? UnicodeString(text) : what + u" : " + UnicodeString(text);
    throw EACRError(message + u" (" + UnicodeString::IntToStr(extended) + u")", rc & 0xff, extended);
}
