// Helpers shared by the sources of Bo_disk.

#include "ustrel/systeme/Bo_disk_Interne.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>

namespace bo_disk {

QFileInfoList Entrees(const UnicodeString& folder, const UnicodeString& mask)
{
    // An empty text would name the current folder, or the root once a "/" is added.
    if (folder.IsEmpty()) return {};
    QDir dir(folder);
    const QDir::Filters filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    if (mask.IsEmpty() || mask == u"*" || mask == u"*.*") return dir.entryInfoList(filters, QDir::Unsorted);
    return dir.entryInfoList(QStringList{mask}, filters, QDir::Unsorted);
}

UnicodeString Extension(const UnicodeString& path)
{
    const QString nom = NomFichier(path);
    const qsizetype point = nom.lastIndexOf(u'.');
    return point < 0 ? QString() : nom.mid(point);
}

UnicodeString NomFichier(const UnicodeString& path)
{
    const QString& p = path;
    return p.mid(p.lastIndexOf(u'/') + 1);
}

UnicodeString DossierDe(const UnicodeString& path)
{
    const QString& p = path;
    return p.left(p.lastIndexOf(u'/') + 1);
}

bool CreeDossiers(const UnicodeString& path)
{
    return !path.IsEmpty() && QDir().mkpath(path);
}

bool EstProtege(const UnicodeString& path)
{
    const QString chemin = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return chemin == QDir::cleanPath(QDir::homePath()) || chemin == QDir::cleanPath(QStorageInfo(chemin).rootPath())
        || QDir(chemin).isRoot();
}

bool VersCorbeille(const UnicodeString& path)
{
    QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (EstProtege(path)) return false;
    QFile entree(path);
    if (entree.moveToTrash()) return true;
    // Without a trash for that volume the entry is deleted for good, as the recycle bin does.
    if (EstSousDossier(info)) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

bool ExtensionDansFiltre(const UnicodeString& path, const UnicodeString& filter)
{
    const UnicodeString extension = Extension(path);
    // A name ending with a bare dot has no kind: "." occurs in every list.
    return extension.Length() > 1 && UpperCase(filter).Pos(UpperCase(extension)) > 0;
}

} // namespace bo_disk
