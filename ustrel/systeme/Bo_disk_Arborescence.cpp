// Whole folder trees: deleting, measuring, comparing, copying, counting, renaming and moving.

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_disk_Interne.h"

#include "platform/Progress.h"

#include <QDir>

using namespace bo_disk;

namespace {

bool PasseFiltre(const QFileInfo& fichier, const UnicodeString& filter)
{
    return filter.IsEmpty() || filter.Pos(u"|" + Extension(fichier.fileName()) + u"|") > 0;
}

UnicodeString Sous(const UnicodeString& folder, const QFileInfo& entree)
{
    return AjouteSlashSiNecessaire(folder) + UnicodeString(entree.fileName());
}

} // namespace

bool DeleteDirectoryRecursif(const UnicodeString& folder, bool removeFolder)
{
    if (folder.IsEmpty() || EstProtege(folder)) return false;
    for (const QFileInfo& entree : Entrees(folder)) {
        if (EstSousDossier(entree))
            DeleteDirectoryRecursif(entree.absoluteFilePath(), true);
        else
            RemoveFile(entree.absoluteFilePath());
    }
    return !removeFolder || RemoveDir(folder);
}

uint64_t SizeOfDirectory(const UnicodeString& folder, bool recursive, const UnicodeString& filter)
{
    uint64_t taille = 0;
    for (const QFileInfo& entree : Entrees(folder)) {
        if (EstSousDossier(entree)) {
            if (recursive) taille += SizeOfDirectory(entree.absoluteFilePath(), true, filter);
        } else if (PasseFiltre(entree, filter)) {
            taille += static_cast<uint64_t>(entree.size());
        }
    }
    return taille;
}

uint64_t DifferenceSizeOfDirectory(const UnicodeString& source, const UnicodeString& destination, bool recursive,
                                   const UnicodeString& filter)
{
    uint64_t taille = 0;
    for (const QFileInfo& entree : Entrees(source)) {
        const UnicodeString cible = Sous(destination, entree);
        if (EstSousDossier(entree)) {
            if (!recursive) continue;
            taille += IsDirExist(cible) ? DifferenceSizeOfDirectory(entree.absoluteFilePath(), cible, true, filter)
                                        : SizeOfDirectory(entree.absoluteFilePath(), true, filter);
        } else if (PasseFiltre(entree, filter)) {
            const int64_t ecart = FichierExiste(cible) ? entree.size() - GetFileSize(cible) : entree.size();
            if (ecart > 0) taille += static_cast<uint64_t>(ecart);
        }
    }
    return taille;
}

uint64_t CalcTailleDifference(const UnicodeString& source, const UnicodeString& destination)
{
    if (!IsDirExist(source) || !IsDirExist(destination)) return 0;
    uint64_t taille = 0;
    for (const QFileInfo& entree : Entrees(source)) {
        const UnicodeString cible = Sous(destination, entree);
        if (EstSousDossier(entree))
            taille += CalcTailleDifference(entree.absoluteFilePath(), cible);
        else if (FichierDifferent(entree.size(), cible))
            taille += static_cast<uint64_t>(entree.size());
    }
    return taille;
}

int CopyDirectory(const UnicodeString& source, const UnicodeString& destination, TProgress* progress,
                  const UnicodeString& mask, bool recursive, bool copyExisting)
{
    if (source.IsEmpty() || !CreeDossiers(destination)) return 0;
    int copies = 0;
    for (const QFileInfo& entree : Entrees(source, mask)) {
        if (progress != nullptr && progress->CancelRequested()) break;
        const UnicodeString cible = Sous(destination, entree);
        if (EstSousDossier(entree)) {
            if (recursive) copies += CopyDirectory(entree.absoluteFilePath(), cible, progress, mask, true, true);
            continue;
        }
        UnicodeString fichier = entree.absoluteFilePath();
        if (IsExtImage(fichier)) {
            if (FichierDifferent(entree.size(), cible)) VORZCopyFile(fichier, cible, true);
        } else if (copyExisting || !FichierExiste(cible)) {
            CopyFileIfNotExists(fichier, destination, false);
        }
        ++copies;
        if (progress != nullptr) progress->Step();
    }
    return copies;
}

int CountFileAndDirInDirectory(const UnicodeString& folder, bool recursive)
{
    int nombre = 0;
    for (const QFileInfo& entree : Entrees(folder)) {
        ++nombre;
        if (recursive && EstSousDossier(entree)) nombre += CountFileAndDirInDirectory(entree.absoluteFilePath(), true);
    }
    return nombre;
}

int CountFileWithExtInDirectory(const UnicodeString& folder, const UnicodeString& extensions)
{
    int nombre = 0;
    for (const QFileInfo& entree : Entrees(folder))
        if (!EstSousDossier(entree) && (extensions.IsEmpty() || ExtensionDansFiltre(entree.fileName(), extensions)))
            ++nombre;
    return nombre;
}

void RecurseRenameFiles(const UnicodeString& folder, const UnicodeString& oldPart, const UnicodeString& newPart)
{
    if (!IsDirExist(folder) || oldPart.IsEmpty() || newPart.IsEmpty()) return;
    for (const QFileInfo& entree : Entrees(folder)) {
        if (EstSousDossier(entree)) {
            RecurseRenameFiles(entree.absoluteFilePath(), oldPart, newPart);
            continue;
        }
        UnicodeString nom = entree.fileName();
        const int position = nom.Pos(oldPart);
        if (position == 0) continue;
        nom.Delete(position, oldPart.Length());
        nom.Insert(newPart, position);
        RenameFile(entree.absoluteFilePath(), Sous(folder, QFileInfo(nom)));
    }
}

int RenameDirectory(const UnicodeString& source, const UnicodeString& destination)
{
    if (source.IsEmpty() || !CreeDossiers(destination)) return -1;
    int deplaces = 0;
    for (const QFileInfo& entree : Entrees(source)) {
        const UnicodeString cible = Sous(destination, entree);
        if (EstSousDossier(entree)) {
            const int sous = RenameDirectory(entree.absoluteFilePath(), cible);
            if (sous > 0) deplaces += sous;
        } else {
            RenameFile(entree.absoluteFilePath(), cible);
            ++deplaces;
        }
    }
    RemoveDir(source);
    return deplaces;
}

bool RemoveDirAndParentIfEmpty(const UnicodeString& folder)
{
    if (!IsDirExist(folder)) return true;
    QString chemin = QDir(folder).absolutePath();
    QString aSupprimer;
    for (int n = 0; CountFileAndDirInDirectory(chemin, true) == n; ++n) {
        aSupprimer = chemin;
        const QString parent = QFileInfo(chemin).absolutePath();
        if (parent == chemin) break;
        chemin = parent;
    }
    if (aSupprimer.isEmpty()) return false;
    WinRemoveFiles(aSupprimer, false, false);
    return !QFileInfo::exists(aSupprimer);
}
