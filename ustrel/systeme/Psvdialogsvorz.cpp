#include "ustrel/systeme/Psvdialogsvorz.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace {

struct TDossierSpecial {
    const char16_t* nom;
    int csidl;
};

constexpr TDossierSpecial SpecialFolders[] = {
    {u"Alt Startup", 29},
    {u"Application Data", 26},
    {u"Recycle Bin", 10},
    {u"Common Alt Startup", 30},
    {u"Common Desktop", 25},
    {u"Common Favorites", 31},
    {u"Common Programs", 23},
    {u"Common Start Menu", 22},
    {u"Common Startup", 24},
    {u"Controls", 3},
    {u"Cookies", 33},
    {u"Desktop", 0},
    {u"Desktop Directory", 16},
    {u"Drives", 17},
    {u"Favorites", 6},
    {u"Fonts", 20},
    {u"History", 34},
    {u"Internet", 1},
    {u"Internet Cache", 32},
    {u"Network Neighborhood", 19},
    {u"Network Top", 18},
    {u"Personal", 5},
    {u"Printers", 4},
    {u"Printer Links", 27},
    {u"Programs", 2},
    {u"Recent Documents", 8},
    {u"Send To", 9},
    {u"Start Menu", 11},
    {u"Startup", 7},
    {u"Templates", 21},
    {u"MES_IMAGES", 39},
    {u"COMMON_APPLICATION_DATA", 35},
    {u"Program_File", 38},
    {u"LOCAL_APPLICATION_DATA", 28},
};

QString Emplacement(QStandardPaths::StandardLocation emplacement)
{
    return QStandardPaths::writableLocation(emplacement);
}

QString CheminDe(int csidl)
{
    switch (csidl) {
    case 0:   // desktop
    case 16:  // desktop directory
        return Emplacement(QStandardPaths::DesktopLocation);
    case 5: return DocumentsFolder();
    case 39: return Emplacement(QStandardPaths::PicturesLocation);
    case 26:  // roaming and local application data are one folder here
    case 28: return Emplacement(QStandardPaths::GenericDataLocation);
    case 32: return Emplacement(QStandardPaths::GenericCacheLocation);
    case 20: return Emplacement(QStandardPaths::FontsLocation);
    case 2:   // programs
    case 11:  // start menu
        return Emplacement(QStandardPaths::ApplicationsLocation);
    case 38:  // where programs are installed: the folder above this program's own
        return QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/.."_qs);
    default: return {};
    }
}

}  // namespace

UnicodeString CheminDossierSpecial(int csidl, bool create)
{
    const QString chemin = CheminDe(csidl);
    if (create && !chemin.isEmpty() && !QDir().mkpath(chemin)) return {};
    return chemin;
}

UnicodeString GetSpecialFolderPathVORZ(const UnicodeString& name, bool create)
{
    const UnicodeString cherche = name.UpperCase();
    for (const TDossierSpecial& d : SpecialFolders)
        if (UnicodeString(d.nom).UpperCase() == cherche) return CheminDossierSpecial(d.csidl, create);
    return {};
}

bool OpenFolderAndSelectFile(const UnicodeString& path)
{
    const QFileInfo fichier(path);
    if (!fichier.exists()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fichier.absolutePath()));
}

bool RecycleFile(const UnicodeString& path)
{
    const QFileInfo entree(path);
    if (!entree.exists()) return false;
    return QFile::moveToTrash(entree.absoluteFilePath());
}
