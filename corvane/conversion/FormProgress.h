#pragma once
// The common progress window: a message, a main bar, a second bar shown on demand and a cancel
// button hidden until asked for. It is the module's progress window too, so that the main
// program can hand it to the database module's long operations.
//
// A click on the cancel button, the close box or Escape goes to the cancel handler when one is
// installed, which decides whether the window closes; without one it sets the cancel request
// (Abandon) and closes the window. Main thread only.

#include "corvane/bdd/ModuleBDD.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class TFormProgress : public QDialog, public TModuleBDD::TFormProgress {
    Q_OBJECT

public:
    explicit TFormProgress(QWidget* owner);

    void SetCaption(const UnicodeString& caption) override;
    void SetMessage(const UnicodeString& message) override;
    void SetMax(int max) override;
    void SetPosition(int position) override;
    void SetCancelVisible(bool visible) override;
    void Show() override;
    void Close() override;
    void ProcessMessages() override;

    // Shows the window modally; OnStart runs once it is shown, OnTick at every tick until it
    // closes. Returns once it has closed.
    int Execute();
    void btCancelClick();

    std::function<void()> OnStart;
    std::function<void()> OnTick;
    QTimer Timer;

    QLabel* labMessage;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;
    QPushButton* btCancel;

public slots:
    void reject() override;
};
