#include "testing/TestFolders.h"

#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>

TestFolders::TestFolders()
{
    // The desktop trash and every standard location live below the home folder: a home inside the
    // test's folder keeps deleted files there, never in the user's trash or at the top of a volume.
    const QString home = root_.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    setenv("HOME", QFile::encodeName(home).constData(), 1);
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) unsetenv(var);
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    for (const char* var : {kConfigFolderVariable, kDataFolderVariable, kDocumentsFolderVariable, kTempFolderVariable}) {
        const QString path = root_.filePath(QString::fromLatin1(var));
        QDir().mkpath(path);
        setenv(var, QFile::encodeName(path).constData(), 1);
    }
}

QString TestDataFolder()
{
    const char* dir = std::getenv("TROVALINDE_TESTDATA");
    if (dir == nullptr || !QDir(QString::fromUtf8(dir)).exists()) return {};
    return QString::fromUtf8(dir);
}
