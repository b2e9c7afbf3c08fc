#pragma once
// Long work reports to a progress sink and polls it for a cancel request; the sink may be a
// progress window, a status bar, or nothing (NoProgress). Calls come from the working thread;
// a sink that shows something hands the values over to the main thread itself.

#include "platform/UnicodeString.h"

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
