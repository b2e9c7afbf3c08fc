#pragma once
// Exclusive use of a database file by one process: a side lock file "<file>.lck" held with
// flock while any connection of this process has the file open. Several connections of the
// process share the lock; the registry counts them, so that operations that replace the file can
// refuse while others are open.

#include <QString>

namespace TACRFileLock {

// Takes the lock or adds one holder; false when another process holds it.
bool Acquire(const QString& databasePath);
void Release(const QString& databasePath);
int HoldersInProcess(const QString& databasePath);
bool IsLockedByOtherProcess(const QString& databasePath);

}  // namespace TACRFileLock
