#include "ustrel/systeme/Browsedlg.h"

#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Psvdialogsvorz.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The shell special-folder number of each root, in the order of BrowseRoot.
constexpr int RacinesCsidl[] = {10, 3, 0, 16, 17, 20, 19, 18, 5, 4, 2, 8, 9, 11, 7, 21};

UnicodeString DossierDeRacine(BrowseRoot racine)
{
    const int index = static_cast<int>(racine);
    const bool connue = index >= 0 && index < static_cast<int>(std::size(RacinesCsidl));
    return CheminDossierSpecial(connue ? RacinesCsidl[index] : 0, false);
}

}  // namespace

bool TBrowseDlg::Execute()
{
    QFileDialog dialogue(QApplication::activeWindow());
    dialogue.setObjectName(u"BrowseDlg"_qs);
    // The toolkit's own dialog, the same on every desktop and reachable by tests.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::ShowDirsOnly);
    dialogue.setFileMode(QFileDialog::Directory);
    if (!title_.IsEmpty()) dialogue.setWindowTitle(title_);
    if ((options_ & bdStatusText) && !statusText_.IsEmpty()) dialogue.setLabelText(QFileDialog::LookIn, statusText_);
    if (!initialDir_.IsEmpty() && QFileInfo(initialDir_).isDir())
        dialogue.setDirectory(initialDir_.q());
    else if (const UnicodeString racine = DossierDeRacine(root_); !racine.IsEmpty())
        dialogue.setDirectory(racine.q());
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
    const QString choisi = QDir::cleanPath(dialogue.selectedFiles().constFirst());
    fullPath_ = choisi;
    const QString nom = QFileInfo(choisi).fileName();
    folderName_ = nom.isEmpty() ? choisi : nom;
    return true;
}

UnicodeString ChoixRep(QObject* owner, const UnicodeString& initialFolder)
{
    TBrowseDlg choix(owner);
    if (!initialFolder.IsEmpty() && IsDirExist(initialFolder)) choix.SetInitialDir(initialFolder);
    choix.SetOptions(choix.Options() | bdReturnOnlyFsDirs | bdNewDialogStyle);
    choix.SetFullPath(initialFolder);
    choix.Execute();
    return AjouteSlashSiNecessaire(choix.FullPath());
}

bool ChoixRepG(QObject* owner, const UnicodeString& initialFolder, UnicodeString& result, const UnicodeString& title)
{
    TBrowseDlg choix(owner);
    if (!initialFolder.IsEmpty()) choix.SetInitialDir(initialFolder);
    if (!title.IsEmpty()) choix.SetTitle(title);
    choix.SetOptions(choix.Options() | bdReturnOnlyFsDirs | bdNewDialogStyle);
    choix.SetFullPath(initialFolder);
    if (!choix.Execute()) return false;
    // The root keeps its "/": without it the result would name no folder at all.
    const UnicodeString chemin = choix.FullPath();
    result = chemin == u"/" ? chemin : SupprimeSlashSiNecessaire(chemin);
    return true;
}
