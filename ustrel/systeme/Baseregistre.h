#pragma once
// Layouts kept in the settings store from one run to the next: a window's position, size, state
// and monitor; the docking state of toolbars and dockable panels; the column widths of lists.
// Each is kept in a key that the window chooses; these operations write and read the only values
// of those keys. Also: tolerant readers of single values, the simple-mode preference and two
// machine values.
//
// Every operation with a keep-open flag returns, when the flag is set, its TRegistry still open
// on the key (the caller reads or writes further values there); otherwise it returns null. No
// operation raises: a failure ends the reading or writing, what was applied stays applied and
// defaults take the place of what was not read.
//
// Windows are top-level widgets. Their values ("WindowState" 0 normal or 2 maximised, never 1;
// "Left", "Top"; "Width", "Height" when the size is kept; "MonitorForm", "MonitorMainForm" as
// indices of the desktop's screens; "dpi ecran") are integers.
//
// Toolbars (QToolBar) and dockable panels (QDockWidget) dock in the areas of a QMainWindow. A
// dock is named by the number of its side (TTBDockPosition: 0 top, 1 bottom, 2 left, 3 right), -1
// for none. Values: "f" floating; "flw" floating width; "ldp" last dock; "fp" floating position
// "X Y"; "cdp" current dock (-1 while floating); "dp" position along the dock; "dr" row in the
// dock; "f1" (toolbars only) whether the dock lies on the first of the two windows given. A
// toolbar cannot float by itself here: one saved floating comes back on its last dock. The
// window's dynamic properties "Tag" and "DefaultDock" (a side) choose where a toolbar goes when
// its stored dock is not one: to its default dock when Tag is not 0, else floating. The restore
// keeps "FloatingWidth", "FloatingPosition", "DockPos" and "DockRow" as dynamic properties of
// the window, so that a later save writes them back while it is docked.
//
// Main thread only, apart from the value readers, the simple-mode pair and LC, LC2.

#include "platform/AnsiString.h"
#include "platform/Registry.h"
#include "platform/UnicodeString.h"

#include <memory>

class QDockWidget;
class QMainWindow;
class QTreeView;
class QWidget;

using TRegistryPtr = std::unique_ptr<TRegistry>;

enum TTBDockPosition { dpTop, dpBottom, dpLeft, dpRight };

TRegistryPtr EnregPositFenetre(const UnicodeString& key, QWidget* form, bool saveSize, bool keepOpen);
// Without a key, the window is maximised (maximiseByDefault) or centred on the primary screen,
// shrunk to it less 20 pixels when larger. Whatever was stored, the window ends wholly inside
// one screen.
TRegistryPtr LecturePositFenetre(const UnicodeString& key, QWidget* form, bool restoreSize, bool keepOpen,
                                 bool maximiseByDefault);

// window: a QToolBar or a QDockWidget.
TRegistryPtr SauvegardePositionToolbar(const UnicodeString& key, QMainWindow* firstForm, QMainWindow* secondForm,
                                       QWidget* window, bool keepOpen);
// A key that lacks any value restores the defaults: docked on the default side of the first or
// second form (defaultOnFirstForm), at the default position and row.
TRegistryPtr RestaurePositionToolbar(const UnicodeString& key, QMainWindow* firstForm, QMainWindow* secondForm,
                                     QWidget* window, bool keepOpen, int defaultFloatingWidth,
                                     const AnsiString& defaultFloatingPosition, int defaultDockPos,
                                     int defaultDockRow, TTBDockPosition defaultSide, bool defaultOnFirstForm);
TRegistryPtr SauvegardePositionTTBXDkPPalete(const UnicodeString& key, QDockWidget* panel, bool keepOpen);
TRegistryPtr RestaurePositionTTBXDkPPalete(const UnicodeString& key, QMainWindow* form, QDockWidget* panel,
                                           bool keepOpen, int defaultFloatingClientWidth,
                                           const AnsiString& defaultFloatingPosition, int defaultDockPos,
                                           int defaultDockRow, TTBDockPosition defaultSide);

// "S0", "S1" ...: the widths of the first columns. Reading stops at the first missing value.
TRegistryPtr EnregWidColsLiView(const UnicodeString& key, QTreeView* listView, int columnCount, bool keepOpen);
TRegistryPtr LectureWidColsLiView(const UnicodeString& key, QTreeView* listView, int columnCount, bool keepOpen);

// The value in the registry's current key, or the default when it is missing or of another type
// (and, for a text, when it is empty unless keepEmpty).
bool RegReadBool(const TRegistry& registry, const UnicodeString& name, bool defaultValue);
int RegReadInteger(const TRegistry& registry, const UnicodeString& name, int defaultValue);
UnicodeString RegReadString(const TRegistry& registry, const UnicodeString& name, const UnicodeString& defaultValue,
                            bool keepEmpty);

// "Mode simple activé": true when it cannot be read (the key is created meanwhile).
bool ReadModeSimple(const UnicodeString& key);
void WriteModeSimple(const UnicodeString& key, bool simple);

// The "ProductId", respectively "MachineGuid", text of that key of the local-machine root; empty
// when it cannot be read.
AnsiString LC(const char* subKey);
AnsiString LC2(const char* subKey);
