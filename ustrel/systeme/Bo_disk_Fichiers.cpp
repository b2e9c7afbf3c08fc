// File tests, sizes, dates, removal, renaming and the plain copy.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Collation.h"
#include "platform/MessageBox.h"
#include "platform/PersistStream.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace bo_disk;

namespace {

QStringList Elements(const UnicodeString& list)
{
    return list.IsEmpty() ? QStringList() : list.q().split(u'|');
}

bool ContientJoker(const UnicodeString& name)
{
    return name.q().contains(u'*') || name.q().contains(u'?');
}

// The last write and access times of one file given to another, to the nanosecond.
bool CopieDates(const QByteArray& source, const QByteArray& destination)
{
    struct stat etat {};
    if (::stat(source.constData(), &etat) != 0) return false;
    const timespec dates[2] = {etat.st_atim, etat.st_mtim};
    return ::utimensat(AT_FDCWD, destination.constData(), dates, 0) == 0;
}

bool CopieContenu(QFile& source, QFile& destination)
{
    QByteArray tampon(1048576, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = source.read(tampon.data(), tampon.size());
        if (lus < 0) return false;
        if (lus == 0) return true;
        if (destination.write(tampon.constData(), lus) != lus) return false;
    }
}

} // namespace

bool FichierExiste(const UnicodeString& path)
{
    return !path.IsEmpty() && QFileInfo(path).isFile();
}

bool IsAllFilesExists(const UnicodeString& list)
{
    for (const QString& chemin : Elements(list))
        if (!FichierExiste(chemin)) return false;
    return true;
}

bool ExisteFichiersTypes(const UnicodeString& folder, const UnicodeString& list)
{
    for (const QString& element : Elements(list)) {
        const QString trimmed = element.trimmed();
        if (trimmed.size() < 4) continue;
        const UnicodeString nom = trimmed.mid(1).chopped(3);
        const UnicodeString extension = Extension(nom);
        const UnicodeString base = nom.SubString(1, nom.Length() - extension.Length());
        if (!Entrees(AjouteSlashSiNecessaire(folder) + nom + u'/', base + u".*").isEmpty()) return true;
    }
    return false;
}

bool IsFileLocked(const UnicodeString& path)
{
    const QByteArray chemin = QFile::encodeName(path);
    const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    bool verrouille = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!verrouille) {
        ::flock(fd, LOCK_UN);
        struct flock verrou {};
        verrou.l_type = F_WRLCK;
        verrou.l_whence = SEEK_SET;
        verrouille = ::fcntl(fd, F_GETLK, &verrou) == 0 && verrou.l_type != F_UNLCK;
    }
    ::close(fd);
    return verrouille;
}

int64_t GetFileSize(const UnicodeString& path)
{
    const QFileInfo info(path);
    return !path.IsEmpty() && info.exists() ? info.size() : -1;
}

bool FichierDifferent(int64_t size, const UnicodeString& path)
{
    return !FichierExiste(path) || GetFileSize(path) != size;
}

int64_t FileSize(std::FILE* stream, int)
{
    const off_t position = ::ftello(stream);
    if (position < 0 || ::fseeko(stream, 0, SEEK_END) != 0) return -1;
    const off_t fin = ::ftello(stream);
    ::fseeko(stream, position, SEEK_SET);
    return fin;
}

int32_t CalculNbEnregMax(std::FILE* stream, int recordSize)
{
    const int64_t taille = FileSize(stream);
    if (taille < 0 || recordSize <= 0) return -1;
    return static_cast<int32_t>(taille / recordSize - 1);
}

int flush(std::FILE* stream)
{
    if (std::fflush(stream) != 0) return -1;
    return ::fsync(::fileno(stream)) == 0 ? 0 : -1;
}

void WriteBool(opstream& os, bool value) { os.writeWord16(value ? 1 : 0); }

bool ReadBool(ipstream& is, bool& value)
{
    value = is.readWord16() == 1;
    return value;
}

bool GetFileDateAndTime(const UnicodeString& path, uint32_t& ftime)
{
    if (!FichierExiste(path)) return false;
    const QDateTime quand = QFileInfo(path).lastModified();
    const QDate jour = quand.date();
    const QTime heure = quand.time();
    if (jour.year() < 1980 || jour.year() > 1980 + 127) return false;
    ftime = static_cast<uint32_t>(heure.second() / 2) | static_cast<uint32_t>(heure.minute()) << 5
          | static_cast<uint32_t>(heure.hour()) << 11 | static_cast<uint32_t>(jour.day()) << 16
          | static_cast<uint32_t>(jour.month()) << 21 | static_cast<uint32_t>(jour.year() - 1980) << 25;
    return true;
}

bool SetFileDateAndTime(const UnicodeString& path, uint32_t ftime)
{
    if (!FichierExiste(path)) return false;
    const QDate jour(static_cast<int>(ftime >> 25) + 1980, static_cast<int>(ftime >> 21 & 0xF),
                     static_cast<int>(ftime >> 16 & 0x1F));
    const QTime heure(static_cast<int>(ftime >> 11 & 0x1F), static_cast<int>(ftime >> 5 & 0x3F),
                      static_cast<int>(ftime & 0x1F) * 2);
    const QDateTime quand(jour, heure);
    if (!quand.isValid()) return false;
    const timespec dates[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(quand.toSecsSinceEpoch()), 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), dates, 0) == 0;
}

bool IsSameDateAndTime(const UnicodeString& path1, const UnicodeString& path2)
{
    uint32_t date1 = 0;
    uint32_t date2 = 0;
    return GetFileDateAndTime(path1, date1) && GetFileDateAndTime(path2, date2) && date1 == date2;
}

TDateTime GetTimeModified(const UnicodeString& path)
{
    const QFileInfo info(path);
    return info.exists() ? DateTimeFromQt(info.lastModified()) : 0;
}

TDateTime AddTimeZone(TDateTime universal)
{
    int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0, seconde = 0, milli = 0;
    DecodeDate(universal, annee, mois, jour);
    DecodeTime(universal, heure, minute, seconde, milli);
    const QDateTime utc(QDate(annee, mois, jour), QTime(heure, minute, seconde, milli), Qt::UTC);
    return utc.isValid() ? DateTimeFromQt(utc.toLocalTime()) : universal;
}

bool RemoveFile(const UnicodeString& path)
{
    const QFileInfo info(path);
    if (path.IsEmpty() || EstSousDossier(info)) return false;
    QFile fichier(path);
    // A link goes, never what it points at.
    if (!info.isSymLink())
        fichier.setPermissions(fichier.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return fichier.remove();
}

bool RenameFile(const UnicodeString& oldPath, const UnicodeString& newPath)
{
    if (oldPath.IsEmpty() || newPath.IsEmpty()) return false;
    const QByteArray ancien = QFile::encodeName(oldPath);
    const QByteArray nouveau = QFile::encodeName(newPath);
    if (::renameat2(AT_FDCWD, ancien.constData(), AT_FDCWD, nouveau.constData(), RENAME_NOREPLACE) == 0) return true;
    // File systems without the no-replace flag: test first.
    if (errno != EINVAL && errno != ENOSYS) return false;
    return !QFileInfo::exists(newPath) && !QFileInfo(newPath).isSymLink()
        && std::rename(ancien.constData(), nouveau.constData()) == 0;
}

void WinRemoveFiles(const UnicodeString& list, bool filesOnly, bool)
{
    for (const QString& chemin : Elements(list)) {
        if (chemin.isEmpty()) continue;
        if (!ContientJoker(NomFichier(chemin))) {
            VersCorbeille(chemin);
            continue;
        }
        if (EstProtege(DossierDe(chemin))) continue;
        for (const QFileInfo& entree : Entrees(DossierDe(chemin), NomFichier(chemin)))
            if (!filesOnly || !EstSousDossier(entree)) VersCorbeille(entree.absoluteFilePath());
    }
}

void WinRemoveFilesOr(const UnicodeString& folder, const UnicodeString& list, bool filesOnly)
{
    QString chemins;
    for (QString element : Elements(list)) {
        element.remove(u'"');
        chemins += folder.q() + element.trimmed() + u'|';
    }
    WinRemoveFiles(chemins, filesOnly, true);
}

bool ConfirmationEcrasement(const UnicodeString& path)
{
    TMessageBoxRequest question;
    question.Message = UnicodeString(u"Attention, le fichier \"") + path
                     + u"\" existe déjà !\nConfirmez-vous l'écrasement de ce fichier ?";
    question.Type = mtConfirmation;
    question.Buttons = mbYes | mbNo | mbCancel;
    return ShowMessageRequest(question) == mrYes;
}

bool VORZCopyFile(const UnicodeString& source, const UnicodeString& destination, bool overwrite)
{
    // A folder is never replaced by a file.
    if (!FichierExiste(source) || destination.IsEmpty() || EstSousDossier(QFileInfo(destination))) return false;
    const bool existe = QFileInfo::exists(destination) || QFileInfo(destination).isSymLink();
    if (existe && !overwrite) return false;
    const QFileInfo cible(destination);
    if (!CreeDossiers(cible.absolutePath())) return false;

    QFile entree(source);
    QTemporaryFile copie(UnicodeString(cible.absolutePath()) + u"/." + UnicodeString(cible.fileName()) + u".XXXXXX");
    if (!entree.open(QIODevice::ReadOnly) || !copie.open()) return false;
    if (!CopieContenu(entree, copie) || !copie.flush()) return false;
    copie.setPermissions(entree.permissions());
    const QByteArray temporaire = QFile::encodeName(copie.fileName());
    copie.close();
    if (!CopieDates(QFile::encodeName(source), temporaire)) return false;

    if (existe) {
        // The old file stays recoverable; failing that, the rename still replaces it whole.
        VersCorbeille(destination);
        if (std::rename(temporaire.constData(), QFile::encodeName(destination).constData()) != 0) return false;
    } else if (!RenameFile(copie.fileName(), destination)) {
        return false;
    }
    copie.setAutoRemove(false);
    return true;
}

UnicodeString FindFileInDir(const UnicodeString& name, const UnicodeString& folder)
{
    if (folder.Trim().IsEmpty()) return UnicodeString();
    const UnicodeString cherche = AnsiUpperCase(name);
    for (const QFileInfo& entree : Entrees(folder)) {
        if (EstSousDossier(entree)) {
            const UnicodeString trouve = FindFileInDir(name, entree.absoluteFilePath());
            if (!trouve.IsEmpty()) return trouve;
        } else if (AnsiUpperCase(UnicodeString(entree.fileName())) == cherche) {
            return AjouteSlashSiNecessaire(folder) + name;
        }
    }
    return UnicodeString();
}

UnicodeString GetShortPathNameA(const UnicodeString& path)
{
    return !path.IsEmpty() && QFileInfo::exists(path) ? path : UnicodeString();
}
