#pragma once
// The runtime's exception classes. Messages are the system's own texts, kept as given;
// what() gives them in UTF-8.

#include "platform/UnicodeString.h"

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(const UnicodeString& message);
    const UnicodeString& Message() const { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    UnicodeString message_;
    std::string utf8_;
};

#define TROVALINDE_EXCEPTION(Name, Base)                                  \
    class Name : public Base {                                            \
    public:                                                               \
        explicit Name(const UnicodeString& message) : Base(message) {}    \
    }

TROVALINDE_EXCEPTION(EMathError, Exception);
TROVALINDE_EXCEPTION(EConvertError, Exception);
TROVALINDE_EXCEPTION(EStreamError, Exception);
TROVALINDE_EXCEPTION(EFOpenError, EStreamError);
TROVALINDE_EXCEPTION(EFCreateError, EStreamError);
TROVALINDE_EXCEPTION(EReadError, EStreamError);
TROVALINDE_EXCEPTION(EWriteError, EStreamError);
TROVALINDE_EXCEPTION(EListError, Exception);
TROVALINDE_EXCEPTION(EInvalidGraphicOperation, Exception);
TROVALINDE_EXCEPTION(ERegistryException, Exception);
TROVALINDE_EXCEPTION(EIniFileException, Exception);
TROVALINDE_EXCEPTION(EDatabaseError, Exception);

#undef TROVALINDE_EXCEPTION
