#include "platform/Exceptions.h"

#include "platform/Codepage.h"

Exception::Exception(const UnicodeString& message) : message_(message), utf8_(ToUtf8(message)) {}
