#include "corvane/fichier/Gest_fic_Liens.h"

void TLienPers::Lit(TRecordReader& r)
{
    No = r.ReadInt32();
    Niveau = static_cast<char>(r.ReadUInt8());
}

void TLienPers::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(No);
    w.WriteUInt8(static_cast<uint8_t>(Niveau));
}

void TLienConj::Lit(TRecordReader& r)
{
    TLienPers::Lit(r);
    Note = r.ReadInt32();
}

void TLienConj::Ecrit(TRecordWriter& w) const
{
    TLienPers::Ecrit(w);
    w.WriteInt32(Note);
}

void TPersAssociee::Lit(TRecordReader& r)
{
    Lien.Lit(r);
    r.Skip(3);
    Qualite = r.ReadInt32();
    Parente = r.ReadInt32();
}

void TPersAssociee::Ecrit(TRecordWriter& w) const
{
    Lien.Ecrit(w);
    w.WritePadding(3);
    w.WriteInt32(Qualite);
    w.WriteInt32(Parente);
}
