#include "corvane/Gest_fic_Services.h"

UnicodeString ChargeSep(int style)
{
    if (style == 180)
        return u"\n";
    if (style == 181 || (style >= 260 && style <= 264))
        return u", ";
    return u"\t";
}
