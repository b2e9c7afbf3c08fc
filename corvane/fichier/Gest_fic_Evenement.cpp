// Events: the stored records of the 2009 edition (event and extended event).
#include "corvane/fichier/Gest_fic.h"

#include "platform/Codepage.h"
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
    // A failed read is reported, never turned into an empty record silently.
    LitEnregStocke(*gest, Owner->Fichier.get(), No, Taille, *this);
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
    EcritEnreg(*gest, f->Fichier.get(), No, w);
}

TEvenement::TEvenement(TFicEvens* fichier, int32_t no) : Owner(fichier)
{
    Enreg.Owner = fichier;
    if (no > 0 || no == -2)
        Lecture(no);
    else
        NouvelleFiche(0);
}

TGestFichier* TEvenement::Genealogie() const
{
    return Enreg.Genealogie();
}

void TEvenement::NouvelleFiche(int32_t no)
{
    Enreg.Raz();
    Enreg.NoEven = no;
    Enreg.Owner = Owner;
}

bool TEvenement::SetNoPersRang(int noPersRang, int rang)
{
    NoPersRang = noPersRang;
    Rang = rang;
    if (!InfoRangValide())
        NoPersRang = Rang = -1;
    return InfoRangValide();
}

void TEvenement::Lecture(int32_t no)
{
    if (no == 0)
        no = Enreg.NoEven;
    NouvelleFiche(no);
    TGestFichier* gest = Genealogie();
    if (!gest)
        return;
    if (gest->IsVersion2009())
        LectureAncien();
    else if (no != -2 && !gest->Erreur)
        LectureBDD();
}

void TEvenement::LectureAncien()
{
    const int32_t no = Enreg.NoEven;
    TGestFichier* gest = Genealogie();
    NouvelleFiche(no);
    if (no == 0 || !gest || gest->Erreur || !Owner || !Owner->Fichier || no > Owner->GetNbEnreg()) {
        Enreg.NoEven = 0;
        return;
    }
    // A failed read is reported to the caller through the error flag, never turned into an
    // empty event silently.
    TEnregPrive prive;
    if (!LitEnregStocke(*gest, Owner->Fichier.get(), no, TEnregPrive::Taille, prive))
        return;
    TransfertVersPublic(prive);
    if (prive.LienExtEven != 0 && gest->FicExtEvens) {
        TExtEvenement ext(gest->FicExtEvens.get(), prive.LienExtEven);
        if (!gest->Erreur)
            TransfertVersPublic(ext);
    }
}

void TEvenement::TransfertVersPublic(const TEnregPrive& e)
{
    Enreg.LibelleChamps = e.LibelleChamps;
    Enreg.NoPersA = e.NoPersA;
    Enreg.NoPersB = e.NoPersB;
    Enreg.Date = e.Date;
    Enreg.Lieu = e.Lieu;
    Enreg.LieuDit = ToUnicode(e.LieuDit);
    Enreg.Note = e.Note;
    Enreg.NoIllustrationParDefaut = e.NoIllustrationParDefaut;
    Enreg.LienExtEven = e.LienExtEven;
    Enreg.SetLoaded();
    std::copy(std::begin(e.PersAssociee), std::end(e.PersAssociee), Enreg.TabPersAssociee);
    std::copy(std::begin(e.Illustration), std::end(e.Illustration), Enreg.TabIllustration);
    std::copy(std::begin(e.Source), std::end(e.Source), Enreg.TabSource);
}

void TEvenement::TransfertVersPublic(const TExtEvenement& e)
{
    Enreg.Donnee = ToUnicode(e.Donnee);
    std::copy(std::begin(e.PersAssociee), std::end(e.PersAssociee), Enreg.TabPersAssociee + 4);
    std::copy(std::begin(e.Illustration), std::end(e.Illustration), Enreg.TabIllustration + 2);
    std::copy(std::begin(e.Source), std::end(e.Source), Enreg.TabSource + 4);
}

void TEvenement::Enregistrement(int32_t no, TFicEvens* fichier, int32_t noPersRang, int rang)
{
    SetNoPersRang(noPersRang, rang);
    if (fichier) {
        Owner = fichier;
        Enreg.Owner = fichier;
    }
    if (no != -3)
        Enreg.NoEven = no;
    if (Enreg.NoEven == -3)
        return;
    TGestFichier* gest = Genealogie();
    if (!gest || gest->ReadOnly || gest->Erreur)
        return;
    EnregistrementBDD();
}

void TEvenement::ChargerTableauxBDD()
{
    Enreg.Illustration();
    Enreg.GetSource();
    Enreg.GetPersAssociee();
}

UnicodeString TexteQualite(TGestFichier* gest, int32_t no)
{
    return gest && gest->FicQualites ? gest->FicQualites->Charge(no) : UnicodeString();
}

UnicodeString TexteParente(TGestFichier* gest, int32_t no)
{
    return gest && gest->FicParentes ? gest->FicParentes->Charge(no) : UnicodeString();
}

UnicodeString TEvenement::RetParenteQualitePourNoPers(int32_t noPers)
{
    const int rang = Enreg.ChercheRgNoPersAssociee(noPers);
    if (rang < 0)
        return UnicodeString();
    TGestFichier* gest = Genealogie();
    const TPersAssociee& p = Enreg.PersAssociee(rang);
    UnicodeString texte = TexteQualite(gest, p.Qualite);
    const UnicodeString parente = TexteParente(gest, p.Parente);
    if (!parente.IsEmpty())
        texte += (texte.IsEmpty() ? UnicodeString() : UnicodeString(u" - ")) + parente;
    return texte.IsEmpty() ? texte : UnicodeString(u" (") + texte + u") ";
}

int TEvenement::CherchePersAssociee(int32_t noPers)
{
    return Enreg.ChercheRgNoPersAssociee(noPers) + 1;
}

namespace {

// What follows a heading of a source or of a cited person: a tab in tabulated lists.
UnicodeString SeparateurTitre(int style)
{
    return style == 182 ? UnicodeString(u"\t") : UnicodeString(u" : ");
}

}  // namespace

UnicodeString TEvenement::ChargePersonnesCitees(int style)
{
    TGestFichier* gest = Genealogie();
    UnicodeString texte;
    bool premiere = true;
    for (int rang = 0; rang < MaxTableau; ++rang) {
        const TPersAssociee p = Enreg.PersAssociee(rang);
        if (p.Lien.No == 0)
            continue;
        if (!premiere)
            texte += ChargeSep(style);
        premiere = false;
        for (const UnicodeString& titre : {TexteQualite(gest, p.Qualite), TexteParente(gest, p.Parente)})
            if (!titre.IsEmpty())
                texte += titre + SeparateurTitre(style);
        if (gest)
            texte += gest->RetourneChnMinPers(p.Lien.No, false, false, true, false);
    }
    return texte;
}

UnicodeString TEvenement::ChargeSources(int style, bool avecUrl)
{
    TGestFichier* gest = Genealogie();
    UnicodeString texte;
    if (!gest || !gest->FicSources)
        return texte;
    const UnicodeString separateurChamp = style == 182 ? UnicodeString(u"\t") : UnicodeString(u", ");
    bool premiere = true;
    for (int rang = 0; rang < MaxTableau; ++rang) {
        const int32_t no = Enreg.Source(rang);
        if (no == 0)
            continue;
        if (!premiere)
            texte += ChargeSep(style);
        premiere = false;
        const TSource source(gest->FicSources.get(), no);
        texte += source.Enreg.Type + SeparateurTitre(style) + source.Enreg.Descriptif;
        if (!source.Enreg.Numero.Trim().IsEmpty())
            texte += separateurChamp + source.Enreg.Numero.Trim();
        if (avecUrl && !source.Enreg.Url.Trim().IsEmpty())
            texte += separateurChamp + source.Enreg.Url.Trim();
    }
    return texte;
}

namespace {

// Equality when exact, else containment; an empty searched text is never contained.
bool Correspond(const UnicodeString& texte, const UnicodeString& cherche, bool exact)
{
    if (exact)
        return texte == cherche;
    return !cherche.IsEmpty() && texte.Pos(cherche) > 0;
}

}  // namespace

bool TEvenement::ExistSource(const UnicodeString& type, const UnicodeString& descriptif, bool exact,
                             const UnicodeString& numero, const UnicodeString& url)
{
    TGestFichier* gest = Genealogie();
    if (!gest || !gest->FicSources)
        return false;
    for (int rang = 0; rang < MaxTableau; ++rang) {
        const int32_t no = Enreg.Source(rang);
        if (no == 0)
            continue;
        const TSource source(gest->FicSources.get(), no);
        if (Correspond(source.Enreg.Type, type, exact) && Correspond(source.Enreg.Descriptif, descriptif, exact)
            && (numero.IsEmpty() || Correspond(source.Enreg.Numero, numero, exact))
            && (url.IsEmpty() || Correspond(source.Enreg.Url, url, exact)))
            return true;
    }
    return false;
}

TFicExtEvens::TFicExtEvens(TGestFichier* gest, bool) : Gest(gest)
{
    if (Gest->IsVersion2009())
        LectureEntete();
}

void TFicExtEvens::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TExtEvenement::Taille);
    if (!OuvreFichierAncien(*Gest, TGestFichier::tfEvensExt, Fichier, tampon))
        return;
    TRecordReader r(tampon);
    NbEnreg = r.ReadInt32();
}

void TFicExtEvens::EcritureEntete()
{
    TExtEvenement entete(this, 0);
    entete.Compte = NbEnreg;
    entete.Enregistrement(-2, nullptr);
}

int32_t TFicExtEvens::ReturnNewNum()
{
    ++NbEnreg;
    EcritureEntete();
    return NbEnreg;
}

TFicEvens::TFicEvens(TGestFichier* gest, bool) : Gest(gest)
{
    if (Gest->IsVersion2009())
        LectureEntete();
}

void TFicEvens::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TEvenement::TEnregPrive::Taille);
    if (!OuvreFichierAncien(*Gest, TGestFichier::tfEvens, Fichier, tampon))
        return;
    TEvenement::TEnregPrive entete;
    TRecordReader r(tampon);
    entete.Lit(r);
    NbEnreg = entete.NoPersA;
}

int32_t TFicEvens::GetNbEnreg() const
{
    return Gest->IsVersion2009() ? NbEnreg : 0;
}

namespace {

// The labels of birth and baptism of the field definitions as delivered.
const AnsiString LibelleNaissance = "NAISSANCE";
const AnsiString LibelleBapteme = "BAPTEME";
const AnsiString LibelleDeces = "DECES";
const AnsiString LibelleInhumation = "INHUMATION";

}  // namespace

bool TFicEvens::FindEvenOuEquivalent(const AnsiString& libelle, const AnsiString& equivalent, TEvenement* even,
                                     int pers)
{
    // An event without date gives way to its equivalent; when there is none, the event stays read.
    if (FindEvenOfPerson(libelle, even, pers, 0) && !even->Enreg.Date.DateVide())
        return true;
    return FindEvenOfPerson(equivalent, even, pers, 0);
}

bool TFicEvens::FindEvenNaissOfPerson(TEvenement* even, int pers)
{
    return FindEvenOuEquivalent(LibelleNaissance, LibelleBapteme, even, pers);
}

bool TFicEvens::FindEvenDecesOfPerson(TEvenement* even, int pers)
{
    return FindEvenOuEquivalent(LibelleDeces, LibelleInhumation, even, pers);
}
