#pragma once
// Drives a progress bar during a long loop without slowing it: every step is reported, but the
// bar is redrawn at most once a second, and always at 0 and at its maximum. Main thread only
// (the thread that owns the bar); the clock is the platform's, so tests can stop it.

#include "platform/DateTime.h"

class QProgressBar;

class TManageProgress {
public:
    TManageProgress() : TManageProgress(0) {}
    explicit TManageProgress(int progress);

    // Stores the value, then redraws the bar when due; without a bar only the value is stored.
    void SetProgress(QProgressBar* bar, int value);
    // part * Max / total (64-bit product, truncated); without a bar nothing changes. total > 0.
    void SetProgress(QProgressBar* bar, int part, int total);
    void AddProgress(QProgressBar* bar, int step) { SetProgress(bar, progress_ + step); }
    int GetProgress() const { return progress_; }

private:
    void Redessine(QProgressBar* bar);

    TDateTime dernierAffichage_;
    TDateTime intervalle_;
    int progress_;
};
