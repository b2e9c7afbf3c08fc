#include "platform/acr/AcrFileLock.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace {

struct Holder {
    int fd;
    int count;
};

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}

std::map<QString, Holder>& Registry()
{
    static std::map<QString, Holder> r;
    return r;
}

QString Key(const QString& path)
{
    const QFileInfo info(path);
    const QString dir = info.absoluteDir().canonicalPath();
    return (dir.isEmpty() ? info.absolutePath() : dir) + u'/' + info.fileName();
}

int OpenLockFile(const QString& key)
{
    const QByteArray lockPath = (key + QStringLiteral(".lck")).toLocal8Bit();
    return ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
}

}  // namespace

namespace TACRFileLock {

bool Acquire(const QString& databasePath)
{
    std::lock_guard guard(RegistryMutex());
    const QString key = Key(databasePath);
    auto it = Registry().find(key);
    if (it != Registry().end()) {
        ++it->second.count;
        return true;
    }
    const int fd = OpenLockFile(key);
    // In a folder where no lock file can be made (read-only media) nobody writes either.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    Registry().emplace(key, Holder{fd, 1});
    return true;
}

void Release(const QString& databasePath)
{
    std::lock_guard guard(RegistryMutex());
    auto it = Registry().find(Key(databasePath));
    if (it == Registry().end() || --it->second.count > 0)
        return;
    if (it->second.fd >= 0) {
        ::flock(it->second.fd, LOCK_UN);
        ::close(it->second.fd);
    }
    Registry().erase(it);
}

int HoldersInProcess(const QString& databasePath)
{
    std::lock_guard guard(RegistryMutex());
    auto it = Registry().find(Key(databasePath));
    return it == Registry().end() ? 0 : it->second.count;
}

bool IsLockedByOtherProcess(const QString& databasePath)
{
    std::lock_guard guard(RegistryMutex());
    const QString key = Key(databasePath);
    if (Registry().count(key))
        return false;
    const int fd = OpenLockFile(key);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);  // closing drops the lock we may just have taken
    return locked;
}

}  // namespace TACRFileLock
