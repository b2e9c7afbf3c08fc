#include "platform/Progress.h"

void TProgressState::SetMessage(const UnicodeString& message)
{
    std::lock_guard lock(mutex_);
    message_ = message;
}

UnicodeString TProgressState::Message() const
{
    std::lock_guard lock(mutex_);
    return message_;
}
