// Pictures: the stored record (also that of the 2009 pictures file).
#include "corvane/Gest_fic.h"

#include "platform/Codepage.h"

void TIllustration::TEnreg::Lit(TRecordReader& r)
{
    Inutilise = r.ReadInt32();
    NoEven = r.ReadInt32();
    // Stored paths of the Windows edition use "\"; here the separator is "/".
    Chemin = ToUnicode(r.ReadAnsiText(TailleChemin + 1)).q().replace(u'\\', u'/');
}

bool TIllustration::TEnreg::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(Inutilise);
    w.WriteInt32(NoEven);
    // A path that the 8-bit field cannot hold exactly (too long, or with characters outside the
    // code page) is refused rather than cut or altered.
    const AnsiString chemin = ToAnsi(Chemin);
    const bool representable = ToUnicode(chemin) == Chemin;
    return w.WriteAnsiText(chemin, TailleChemin + 1) && representable;
}
