#include "quorlane/saisie/Separateurlieu.h"

char16_t SepLieu = u',';

UnicodeString GetSepAff()
{
    return SepLieu == u';' ? UnicodeString(u" ; ") : UnicodeString(u", ");
}
