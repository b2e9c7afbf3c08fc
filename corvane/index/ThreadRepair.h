#pragma once
// The repair of a genealogy's database in a worker thread. The thread opens the database with a
// module of its own (the caller has closed the genealogy, or repairs a copy), saves a copy,
// repairs at level 1 or 2 and puts the copy back when the repair fails. The window that waits for
// it polls a progress record that every method reads and writes under one mutex, waited for at
// most 5000 ms; a method that cannot get it answers in the negative and changes nothing.
//
// Every method runs on the main thread, except SetProgress, which the thread's module calls from
// the worker. The thread is created suspended; Resume starts it and the destructor waits for it.

#include "platform/UnicodeString.h"

#include <mutex>
#include <thread>

class QWidget;
class TFormProgress;
class TModuleBDD;

class TThreadRepair {
public:
    // path: a file of the genealogy; its database is that path with the extension ".adb".
    TThreadRepair(const UnicodeString& path, int level);
    ~TThreadRepair();
    TThreadRepair(const TThreadRepair&) = delete;
    TThreadRepair& operator=(const TThreadRepair&) = delete;

    void Resume();
    bool Lock();
    bool Unlock();
    // False, the outputs untouched, when the lock cannot be had.
    bool GetProgress(UnicodeString& text, int& mainPosition, int& secondPosition, bool& finished);
    // Values of 0 or less, and an empty text, leave what was there.
    void SetProgress(const UnicodeString& text, int mainPosition, int secondPosition);
    bool GetTerminateRepair();
    bool GetValidRepair();
    // Whether the request reached the module; false too when it has no module yet (it then gets
    // the request at the next progress report or query).
    bool SetCancel(bool cancel);

    // The database file that the thread repairs.
    static UnicodeString CheminBase(const UnicodeString& path);

    // The thread's work; runs once.
    void Execute();

private:
    // Opens, saves a copy, repairs, and puts the copy back when the repair fails.
    bool Repare();
    // Under the lock.
    void PasseAnnulation();

    UnicodeString path_;
    int level_;
    std::timed_mutex mutex_;
    TModuleBDD* module_ = nullptr;
    bool finished_ = false;
    bool success_ = false;
    UnicodeString progressText_;
    int mainPosition_ = 0;
    int secondPosition_ = -1;
    bool cancelRequested_ = false;
    bool cancelPassed_ = false;
    std::thread thread_;
};

// The waiting window's side: runs the repair of the genealogy's database under a progress window
// with the given title, two bars, and a cancel button that asks the thread to stop and lets the
// window close only once the thread has finished. True when the repair succeeded. Main thread.
bool ExecuteReparation(const UnicodeString& path, int level, const UnicodeString& titre, QWidget* owner);
// The same with a window the caller made; the thread must not have been started.
bool AttendReparation(TThreadRepair& thread, TFormProgress& window, const UnicodeString& titre);
