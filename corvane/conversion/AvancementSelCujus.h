#pragma once
// The progress window of a full Sosa numbering: a moving bar (it shows a position, not a share of
// a total) and an "&Abandon" button that raises the abort flag the walks poll.

#include <QDialog>

class QProgressBar;
class QPushButton;

class TFormAvancementSelCujus : public QDialog {
public:
    explicit TFormAvancementSelCujus(QWidget* owner);

    // Shows the window with the bar at 50 and the abort flag cleared.
    void LetStart();
    // The bar at 100, the window hidden.
    void LetStop();
    // The bar at n modulo 100.
    void Set(long n);
    // Handles what is pending (a click on the button included), then tells whether the user asked
    // to stop.
    bool GetAbandonDemande();

    QProgressBar* ProgressBar1;
    QPushButton* btAbandon;

private:
    bool abandon_ = false;
};

// The window of the numbering under way, or null; main thread only. Set for the time of a full
// numbering by the one who shows the window.
extern TFormAvancementSelCujus* FormAvancementSelCujus;
