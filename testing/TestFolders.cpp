#include "testing/TestFolders.h"

#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>

TestFolders::TestFolders()
{
    QStandardPaths::setTestModeEnabled(true);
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
