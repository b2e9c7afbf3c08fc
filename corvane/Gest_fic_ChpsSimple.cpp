// Simple fields: the stored record of the 2009 edition.
#include "corvane/Gest_fic.h"

void TChpsSimple::TEnregZk::Lit(TRecordReader& r)
{
    LibelleChamps = r.ReadAnsiText(21);
    Donnee = r.ReadAnsiText(103);
    NoPersA = r.ReadInt32();
    NoPersB = r.ReadInt32();
}

bool TChpsSimple::TEnregZk::Ecrit(TRecordWriter& w) const
{
    bool ok = w.WriteAnsiText(LibelleChamps, 21);
    ok = w.WriteAnsiText(Donnee, 103) && ok;
    w.WriteInt32(NoPersA);
    w.WriteInt32(NoPersB);
    return ok;
}
