#pragma once
// The question the database module asks when the engine refuses to write a record: go on, or
// restructure the table; the user can ask not to be asked again for as long as the module lives.
// Main thread only.

#include "platform/UnicodeString.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class TFormAskRepairBDD : public QDialog {
    Q_OBJECT

public:
    explicit TFormAskRepairBDD(QWidget* owner);

    void BtContinueClick();
    void BtRestrucClick();

    // 1 Continuer, 2 Restructurer, 0 when the window was closed otherwise.
    int Choix = 0;

    QLabel* Label1;
    QLabel* Label2;
    QLabel* MsgError;
    QCheckBox* cbShow;
    QPushButton* BtContinue;
    QPushButton* BtRestruc;
};

// The module's repair question through the window, over the active window: the choice, and in
// dontAskAgain the state of "Ne plus afficher le message". Without a windowed application
// nobody can answer: 0.
int DemandeReparationBDD(const UnicodeString& message, bool offerRestructure, bool& dontAskAgain);
