// Events: the stored records of the 2009 edition (event and extended event).
#include "corvane/Gest_fic.h"

#include "platform/Exceptions.h"

#include <cstring>

namespace {

// The 15-byte date and its padding byte.
void LitDate(TRecordReader& r, TDateZK& date)
{
    const AnsiString acte = r.ReadAnsiText(3);
    std::memset(date.Acte, 0, sizeof date.Acte);
    std::memcpy(date.Acte, acte.c_str(), static_cast<size_t>(std::min(acte.Length(), 2)));
    date.TypeCalend = static_cast<char>(r.ReadUInt8());
    const AnsiString texte = r.ReadAnsiText(11);
    std::memset(date.Date, 0, sizeof date.Date);
    std::memcpy(date.Date, texte.c_str(), static_cast<size_t>(std::min(texte.Length(), 10)));
    r.Skip(1);
}

bool EcritDate(TRecordWriter& w, const TDateZK& date)
{
    bool ok = w.WriteAnsiText(AnsiString(date.Acte, static_cast<int>(strnlen(date.Acte, 3))), 3);
    w.WriteUInt8(static_cast<uint8_t>(date.TypeCalend));
    ok = w.WriteAnsiText(AnsiString(date.Date, static_cast<int>(strnlen(date.Date, 11))), 11) && ok;
    w.WritePadding(1);
    return ok;
}

}  // namespace

void TEvenement::TEnregPrive::Lit(TRecordReader& r)
{
    LibelleChamps = r.ReadAnsiText(24);
    NoPersA = r.ReadInt32();
    NoPersB = r.ReadInt32();
    LitDate(r, Date);
    Lieu = r.ReadInt32();
    LieuDit = r.ReadAnsiText(52);
    Note = r.ReadInt32();
    NoIllustrationParDefaut = r.ReadInt32();
    for (TPersAssociee& p : PersAssociee)
        p.Lit(r);
    for (int32_t& i : Illustration)
        i = r.ReadInt32();
    for (int32_t& s : Source)
        s = r.ReadInt32();
    LienExtEven = r.ReadInt32();
}

bool TEvenement::TEnregPrive::Ecrit(TRecordWriter& w) const
{
    bool ok = w.WriteAnsiText(LibelleChamps, 24);
    w.WriteInt32(NoPersA);
    w.WriteInt32(NoPersB);
    ok = EcritDate(w, Date) && ok;
    w.WriteInt32(Lieu);
    ok = w.WriteAnsiText(LieuDit, 52) && ok;
    w.WriteInt32(Note);
    w.WriteInt32(NoIllustrationParDefaut);
    for (const TPersAssociee& p : PersAssociee)
        p.Ecrit(w);
    for (int32_t i : Illustration)
        w.WriteInt32(i);
    for (int32_t s : Source)
        w.WriteInt32(s);
    w.WriteInt32(LienExtEven);
    return ok;
}

void TExtEvenement::Raz()
{
    Compte = 0;
    Donnee = AnsiString();
    for (TPersAssociee& p : PersAssociee)
        p = TPersAssociee();
    std::fill(std::begin(Illustration), std::end(Illustration), 0);
    std::fill(std::begin(Source), std::end(Source), 0);
}

void TExtEvenement::Lit(TRecordReader& r)
{
    Compte = r.ReadInt32();
    Donnee = r.ReadAnsiText(TailleDonnee + 1);
    r.Skip(3);
    for (TPersAssociee& p : PersAssociee)
        p.Lit(r);
    for (int32_t& i : Illustration)
        i = r.ReadInt32();
    for (int32_t& s : Source)
        s = r.ReadInt32();
}

bool TExtEvenement::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(Compte);
    const bool ok = w.WriteAnsiText(Donnee, TailleDonnee + 1);
    w.WritePadding(3);
    for (const TPersAssociee& p : PersAssociee)
        p.Ecrit(w);
    for (int32_t i : Illustration)
        w.WriteInt32(i);
    for (int32_t s : Source)
        w.WriteInt32(s);
    return ok;
}

TExtEvenement::TExtEvenement(TFicExtEvens* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
}

void TExtEvenement::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    Raz();
    if (No == 0 || gest->Erreur || !Owner->Fichier)
        return;
    char tampon[Taille] = {};
    const int64_t lus = Owner->Fichier->Lire(No == -2 ? 0 : int64_t(No) * Taille, tampon, Taille);
    // A failed read is reported, never turned into an empty record silently.
    gest->SetError(lus != Taille);
    if (lus != Taille)
        return;
    TRecordReader r(std::span(reinterpret_cast<const uint8_t*>(tampon), Taille));
    Lit(r);
}

void TExtEvenement::Enregistrement(int32_t no, TFicExtEvens* fichier)
{
    TFicExtEvens* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    if (No > f->NbEnreg)
        throw Exception(u"FicExtEven : Erreur Enreg");
    TGestFichier* gest = f->Gest;
    if (No == 0 || gest->ReadOnly || gest->Erreur || !f->Fichier)
        return;
    TRecordWriter w;
    if (!Ecrit(w))
        throw Exception(u"FicExtEven : Erreur Enreg");
    const int64_t ecrits = f->Fichier->Ecrire(No == -2 ? 0 : int64_t(No) * Taille,
                                              reinterpret_cast<const char*>(w.Bytes().data()), w.Size());
    gest->SetError(ecrits != Taille);
}
