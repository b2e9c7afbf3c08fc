#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <cstdlib>

namespace {

UnicodeString Folder(const char* variable, QStandardPaths::StandardLocation location, const QString& below)
{
    QString path;
    if (const char* redirected = std::getenv(variable); redirected != nullptr && *redirected != '\0') {
        path = QFile::decodeName(redirected);
    } else {
        path = QStandardPaths::writableLocation(location);
        if (!below.isEmpty()) path += u'/' + below;
    }
    path = QDir::cleanPath(path);
    QDir().mkpath(path);
    return path;
}

} // namespace

UnicodeString ConfigFolder() { return Folder(kConfigFolderVariable, QStandardPaths::GenericConfigLocation, QStringLiteral("Trovalinde")); }
UnicodeString AppDataFolder() { return Folder(kDataFolderVariable, QStandardPaths::GenericDataLocation, QStringLiteral("Trovalinde")); }
UnicodeString DocumentsFolder() { return Folder(kDocumentsFolderVariable, QStandardPaths::DocumentsLocation, QString()); }
UnicodeString TempFolder() { return Folder(kTempFolderVariable, QStandardPaths::TempLocation, QString()); }
