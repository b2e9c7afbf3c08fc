#pragma once
// The open genealogy asks here leave to bring its data to a new layout (Oui, Non, Annuler), then
// hides the buttons and shows the update's progress on the bar. Main thread only.

#include "platform/UnicodeString.h"

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class TFormUpdateFile : public QDialog {
    Q_OBJECT

public:
    explicit TFormUpdateFile(QWidget* owner);

    void SetTitreFenetre(const UnicodeString& titre);
    void SetTitre(const UnicodeString& titre);
    void SetMessage(const UnicodeString& message);

    QFrame* PanelTitle;
    QLabel* LbTitle;
    QLabel* LbMsg;
    QProgressBar* pb;
    QFrame* PanelB;
    QPushButton* BtYes;
    QPushButton* BtNo;
    QPushButton* BtClose;

public slots:
    // Escape and the close box answer as Annuler does.
    void reject() override;
};
