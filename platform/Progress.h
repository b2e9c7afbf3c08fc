#pragma once
// Long work reports to a progress sink and polls it for a cancel request; the sink may be a
// progress window, a status bar, or nothing (TNoProgress). Calls come from the working thread;
// a sink that shows something hands the values over to the main thread itself.

#include "platform/UnicodeString.h"

#include <atomic>
#include <mutex>

class TProgress {
public:
    virtual ~TProgress() = default;
    virtual void SetMax(int max) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetMessage(const UnicodeString& message) = 0;
    virtual bool CancelRequested() const = 0;
    void Step() { SetPosition(Position() + 1); }
    virtual int Position() const = 0;
};

// A sink that shows nothing and is never cancelled.
class TNoProgress final : public TProgress {
public:
    void SetMax(int) override {}
    void SetPosition(int position) override { position_ = position; }
    void SetMessage(const UnicodeString&) override {}
    bool CancelRequested() const override { return false; }
    int Position() const override { return position_; }

private:
    int position_ = 0;
};

// The state of a piece of work, safe to share between threads: the working thread reports to it,
// a window polls Max, Position and Message, and any thread may ask to stop with RequestCancel.
class TProgressState final : public TProgress {
public:
    void SetMax(int max) override { max_ = max; }
    void SetPosition(int position) override { position_ = position; }
    void SetMessage(const UnicodeString& message) override;
    bool CancelRequested() const override { return cancel_; }
    int Position() const override { return position_; }

    int Max() const { return max_; }
    UnicodeString Message() const;
    void RequestCancel() { cancel_ = true; }

private:
    std::atomic<int> max_ = 0;
    std::atomic<int> position_ = 0;
    std::atomic<bool> cancel_ = false;
    mutable std::mutex mutex_;
    UnicodeString message_;
};
