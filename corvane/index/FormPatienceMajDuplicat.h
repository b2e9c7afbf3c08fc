#pragma once
// The waiting window of a rebuild of the value lists: one bar per record family (persons,
// simple fields, events, sources), one for the current step, and a cancel button that can be
// clicked once. Main thread only.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormPatienceMajDuplicat : public QDialog {
public:
    explicit TFormPatienceMajDuplicat(QWidget* owner);

    // Lets pending window messages through, so that a click on the cancel button reaches the
    // window while a reload runs; then tells whether it was clicked.
    bool GetAbandon();
    void bbCancelClick();

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QProgressBar* pbPers;
    QProgressBar* pbSimples;
    QProgressBar* pbEvens;
    QProgressBar* pbSources;
    QProgressBar* pbCurrent;
    QPushButton* bbCancel;

protected:
    // Escape cancels the rebuild rather than closing the window in its middle.
    void reject() override;

private:
    bool Abandon = false;
};
