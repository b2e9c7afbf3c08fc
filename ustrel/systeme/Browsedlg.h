#pragma once
// The folder chooser: TBrowseDlg, and the two functions the windows call. The chooser is the
// toolkit's folder dialog (object name "BrowseDlg"), modal on the active window. Every item it
// offers is a file-system folder, so the options that ask for computers, printers or network
// domains have no meaning here; the root is the folder the dialog starts from when no initial
// folder exists. Paths are full UnicodeString paths with "/". Main thread only.

#include "platform/UnicodeString.h"

#include <QObject>

#include <cstdint>

class QWidget;

// Options, as or-ed flags.
enum BrowseFlag : uint32_t {
    bdReturnOnlyFsDirs = 0x1,
    bdDontGoBelowDomain = 0x2,
    bdStatusText = 0x4,
    bdReturnFsAncestors = 0x8,
    bdNewDialogStyle = 0x40,
    bdBrowseForComputer = 0x1000,
    bdBrowseForPrinter = 0x2000,
};

enum BrowseRoot {
    brRecycleBin,
    brControlPanel,
    brDesktop,
    brDesktopDir,
    brDrives,
    brFonts,
    brNetHood,
    brNetwork,
    brPersonal,
    brPrinters,
    brPrograms,
    brRecent,
    brSendTo,
    brStartMenu,
    brStartUp,
    brTemplates,
};

class TBrowseDlg : public QObject {
public:
    explicit TBrowseDlg(QObject* owner = nullptr) : QObject(owner) {}

    // Shows the chooser; true when the user chose a folder.
    bool Execute();

    UnicodeString InitialDir() const { return initialDir_; }
    void SetInitialDir(const UnicodeString& folder) { initialDir_ = folder; }
    uint32_t Options() const { return options_; }
    void SetOptions(uint32_t options) { options_ = options; }
    BrowseRoot Root() const { return root_; }
    void SetRoot(BrowseRoot root) { root_ = root; }
    // The window's title; the toolkit's own when empty.
    UnicodeString Title() const { return title_; }
    void SetTitle(const UnicodeString& title) { title_ = title; }
    // Shown above the folders with bdStatusText.
    UnicodeString StatusText() const { return statusText_; }
    void SetStatusText(const UnicodeString& text) { statusText_ = text; }
    // The name of the folder chosen.
    UnicodeString FolderName() const { return folderName_; }
    // The folder chosen; a value set before showing stays when nothing is chosen.
    UnicodeString FullPath() const { return fullPath_; }
    void SetFullPath(const UnicodeString& path) { fullPath_ = path; }

private:
    UnicodeString initialDir_;
    uint32_t options_ = 0;
    BrowseRoot root_ = brDesktop;
    UnicodeString title_;
    UnicodeString statusText_;
    UnicodeString folderName_;
    UnicodeString fullPath_;
};

// The folder chosen with a final "/", or the initial folder with a final "/" when cancelled
// ("/" for an empty one). The chooser opens on the initial folder when it exists.
UnicodeString ChoixRep(QObject* owner, const UnicodeString& initialFolder);
// True when a folder was chosen, written to result without a final "/" (the root stays "/");
// result untouched otherwise.
bool ChoixRepG(QObject* owner, const UnicodeString& initialFolder, UnicodeString& result,
               const UnicodeString& title);
