// Path texts, volumes, the current folder and single folders.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Folders.h"
#include "platform/StringList.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace bo_disk;

namespace {

template <class S>
S AvecSlash(const S& path)
{
    if (path.IsEmpty()) return S(u"/");
    if (path[path.Length()] == u'/') return path;
    return path + u'/';
}

template <class S>
S SansSlash(const S& path)
{
    if (!path.IsEmpty() && path[path.Length()] == u'/') return path.SubString(1, path.Length() - 1);
    return path;
}

bool CaractereInterdit(QChar c)
{
    return c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c);
}

} // namespace

UnicodeString AjouteSlashSiNecessaire(const UnicodeString& path) { return AvecSlash(path); }

AnsiString AjouteSlashSiNecessaire(const AnsiString& path)
{
    if (path.IsEmpty()) return AnsiString("/");
    if (path[path.Length()] == '/') return path;
    return path + '/';
}

char* AjouteSlashSiNecessaire(char* path, std::size_t capacity)
{
    const std::size_t longueur = std::strlen(path);
    if (longueur > 0 && path[longueur - 1] == '/') return path;
    if (longueur + 2 > capacity) return path;
    path[longueur] = '/';
    path[longueur + 1] = '\0';
    return path;
}

void AddEndBackslash(UnicodeString& path) { path = AvecSlash(path); }

UnicodeString SupprimeSlashSiNecessaire(const UnicodeString& path) { return SansSlash(path); }

AnsiString SupprimeSlashSiNecessaire(const AnsiString& path)
{
    if (!path.IsEmpty() && path[path.Length()] == '/') return path.SubString(1, path.Length() - 1);
    return path;
}

char* SupprimeSlashSiNecessaire(char* path)
{
    const std::size_t longueur = std::strlen(path);
    if (longueur > 0 && path[longueur - 1] == '/') path[longueur - 1] = '\0';
    return path;
}

UnicodeString TransformPathToPathExport(const UnicodeString& path)
{
    QString resultat = path;
    resultat.replace(QStringLiteral(".."), QStringLiteral("[..]"));
    resultat.remove(QStringLiteral("./"));
    resultat.remove(QStringLiteral(".\\"));
    resultat.replace(u':', u'#');
    return resultat;
}

UnicodeString CleanFileName(const UnicodeString& name)
{
    QString nom = name;
    for (QChar& c : nom)
        if (CaractereInterdit(c)) c = u'-';
    nom = nom.trimmed();
    while (nom.endsWith(u'.') || nom.endsWith(u' ')) nom.chop(1);
    return nom.left(259);
}

bool IsLegalFileName(const UnicodeString& name)
{
    return !name.IsEmpty() && CleanFileName(name) == name;
}

int64_t PlaceDisponibleUnite(const UnicodeString& path)
{
    const QStorageInfo volume(path);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : 0;
}

bool IsDriveWriteProtected(const UnicodeString& folder)
{
    QTemporaryFile essai(AjouteSlashSiNecessaire(folder) + u"temp.tmp.XXXXXX");
    return !essai.open();
}

bool IsDriveExist(const UnicodeString& path)
{
    const QStorageInfo volume(path);
    return volume.isValid() && volume.isReady();
}

UnicodeString GetDrive()
{
    const QStorageInfo volume(QDir::currentPath());
    return volume.isValid() ? AjouteSlashSiNecessaire(UnicodeString(volume.rootPath())) : UnicodeString();
}

bool SetDrive(const UnicodeString& folder) { return !folder.IsEmpty() && QDir::setCurrent(folder); }

bool GetCurDir(UnicodeString& path)
{
    path = UnicodeString();
    char tampon[4096];
    if (::getcwd(tampon, sizeof tampon) == nullptr) return false;
    path = AjouteSlashSiNecessaire(UnicodeString(QFile::decodeName(tampon)));
    return true;
}

UnicodeString current_directory()
{
    UnicodeString path;
    GetCurDir(path);
    return path;
}

bool IsDirExist(const UnicodeString& path)
{
    return !path.IsEmpty() && QFileInfo(path).isDir();
}

bool CreateDir(const UnicodeString& path)
{
    if (IsDirExist(path)) return true;
    return !path.IsEmpty() && QDir().mkdir(SupprimeSlashSiNecessaire(path));
}

bool RemoveDir(const UnicodeString& path)
{
    return !path.IsEmpty() && QDir().rmdir(SupprimeSlashSiNecessaire(path));
}

bool CleanDir(const UnicodeString& pattern)
{
    const UnicodeString dossier = DossierDe(pattern);
    const UnicodeString masque = NomFichier(pattern);
    if (dossier.IsEmpty() || masque.IsEmpty()) return false;
    for (const QFileInfo& entree : Entrees(dossier, masque)) {
        if (EstSousDossier(entree)) continue;
        if (!RemoveFile(entree.absoluteFilePath())) return false;
    }
    return true;
}

int CreateDirWithSecurity(const UnicodeString& path)
{
    const QByteArray chemin = QFile::encodeName(SupprimeSlashSiNecessaire(path));
    return ::mkdir(chemin.constData(), S_IRWXU) == 0 ? 0 : errno;
}

bool CanAccessFolder(const UnicodeString& path, uint32_t access)
{
    int mode = 0;
    if (access & (GENERIC_READ | GENERIC_ALL)) mode |= R_OK;
    if (access & (GENERIC_WRITE | GENERIC_ALL)) mode |= W_OK;
    if (access & (GENERIC_EXECUTE | GENERIC_ALL)) mode |= X_OK;
    const QByteArray chemin = QFile::encodeName(path);
    return !path.IsEmpty() && ::access(chemin.constData(), mode == 0 ? F_OK : mode) == 0;
}

UnicodeString GetFolderUser(const UnicodeString& valueName)
{
    static const struct {
        const char16_t* nom;
        QStandardPaths::StandardLocation dossier;
    } dossiers[] = {
        {u"Desktop", QStandardPaths::DesktopLocation},    {u"My Pictures", QStandardPaths::PicturesLocation},
        {u"My Music", QStandardPaths::MusicLocation},     {u"My Video", QStandardPaths::MoviesLocation},
        {u"Templates", QStandardPaths::TemplatesLocation}, {u"Local AppData", QStandardPaths::GenericDataLocation},
        {u"AppData", QStandardPaths::GenericDataLocation},
    };
    if (SameText(valueName, UnicodeString(u"Personal"))) return AjouteSlashSiNecessaire(DocumentsFolder());
    for (const auto& d : dossiers)
        if (SameText(valueName, UnicodeString(d.nom)))
            return AjouteSlashSiNecessaire(UnicodeString(QStandardPaths::writableLocation(d.dossier)));
    return AjouteSlashSiNecessaire(UnicodeString());
}

bool ExistFileOrDirInDir(const UnicodeString& folder) { return !Entrees(folder).isEmpty(); }

bool DirContainsFile(const UnicodeString& folder, const UnicodeString& extension)
{
    if (!IsDirExist(folder)) return false;
    for (const QFileInfo& entree : Entrees(folder))
        if (!entree.isDir() && Extension(entree.fileName()) == extension) return true;
    return false;
}

std::unique_ptr<TStringList> GetAllDirectory(const UnicodeString& folder)
{
    auto liste = std::make_unique<TStringList>();
    for (const QFileInfo& entree : Entrees(folder))
        if (EstSousDossier(entree)) liste->Add(entree.fileName());
    return liste;
}

std::vector<UnicodeString> ExtractAllFiles(const UnicodeString& folder)
{
    std::vector<UnicodeString> chemins;
    const UnicodeString dossier = AjouteSlashSiNecessaire(folder);
    for (const QFileInfo& entree : Entrees(folder)) chemins.push_back(dossier + UnicodeString(entree.fileName()));
    return chemins;
}
