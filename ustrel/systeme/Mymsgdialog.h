#pragma once
// The message box of the whole system, colour boxes and the listing of a folder's files.
//
// MyMessageDlg and ShowMessageCustom go through the common message box (platform/MessageBox.h),
// so tests answer them without a window. The windowed programs call RegisterMyMessageDlg once
// at start: the real dialog then has the French title of its kind ("Avertissement", "Erreur",
// "Information", "Confirmation") and French captions, and is centred over the window the user is
// working in, kept inside the work area of that window's monitor. Main thread only, apart from
// what the common message box allows.

#include "platform/AnsiString.h"
#include "platform/MessageBox.h"
#include "platform/UnicodeString.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QComboBox;

// The modal result of the button chosen. helpContext is not used.
int MyMessageDlg(const UnicodeString& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// Buttons chosen by the caller, in ascending order of their results; titled "Information" with
// one button, "Confirmation" with several. defaultResult answers when no one can be asked.
int ShowMessageCustom(const AnsiString& text, std::map<int, AnsiString> buttons, int defaultResult);

// The caption of a button of the dialog ("Oui", "Non", "Ok", ...); empty for mbClose, which keeps
// the standard one.
UnicodeString MsgDlgButtonCaption(TMsgDlgBtn button);
// The real dialog for a request of the common message box.
TModalResult PresenteMyMessageDlg(const TMessageBoxRequest& request);
void RegisterMyMessageDlg();
// Where a dialog of that size goes: centred on the reference rectangle (halves truncated), then
// pushed inside the work area, right and bottom first, so that the top-left corner wins.
QPoint PlaceMyMessageDlg(QSize dialog, const QRect& reference, const QRect& workArea);

// A colour box is a combo box whose items hold their colour (0x00BBGGRR) as item data.
void AddColor(QComboBox* box, const UnicodeString& name, int color);
void ChangeColorCombo(QComboBox* box, int index, int color);
int GetColorCombo(QComboBox* box, int index);

// The files of the folder (hidden ones included), as paths relative to it ("sub/c.txt" for a
// file of a subfolder when recursive); folders themselves are not listed, nor followed when they
// are links. Empty for an empty or missing folder.
std::vector<UnicodeString> GetAllFilesInDir(const UnicodeString& folder, bool recursive);
