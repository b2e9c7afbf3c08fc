// Sources: the stored record of the 2009 edition.
#include "corvane/Gest_fic.h"

void TSource::TEnregPrive::Lit(TRecordReader& r)
{
    NoEven = r.ReadInt32();
    Type = r.ReadAnsiText(31);
    Descriptif = r.ReadAnsiText(301);
}

bool TSource::TEnregPrive::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(NoEven);
    bool ok = w.WriteAnsiText(Type, 31);
    ok = w.WriteAnsiText(Descriptif, 301) && ok;
    return ok;
}
