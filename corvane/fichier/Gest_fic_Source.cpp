// Sources: the stored record of the 2009 edition, and the sources file over the database.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"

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

TSource::TSource(TFicSources* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
    else
        NouvelleFiche(0);
}

void TSource::NouvelleFiche(int32_t no)
{
    Enreg.Raz();
    No = no == -3 ? Owner->ReturnNewNum() : no;
}

void TSource::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    if (gest->IsVersion2009())
        LectureAncien(No);
    else if (No != -2 && !gest->Erreur)
        LectureBDD();
}

void TSource::LectureAncien(int32_t no)
{
    TGestFichier* gest = Owner->Gest;
    Enreg.Raz();
    if (No == 0 || gest->Erreur || no > Owner->NbEnreg)
        return;
    // Records are 336 bytes apart; a failed read stays reported through the error flag.
    TEnregPrive prive;
    if (LitEnregStocke(*gest, Owner->Fichier.get(), no, TEnregPrive::Taille, prive))
        TransfertVersPublic(prive);
}

void TSource::TransfertVersPublic(TEnregPrive e)
{
    Enreg.NoEven = e.NoEven;
    Enreg.Type = ToUnicode(e.Type);
    Enreg.Descriptif = ToUnicode(e.Descriptif);
    Enreg.Numero = UnicodeString();
    Enreg.Url = UnicodeString();
}

void TSource::Enregistrement(int32_t no, TFicSources* fichier)
{
    TFicSources* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    TGestFichier* gest = f->Gest;
    if (gest->IsVersion2009() || gest->ReadOnly || gest->Erreur)
        return;
    EnregistrementBDD(f);
}

UnicodeString TSource::LibelleComplet(const UnicodeString& separateur, bool avecUrl) const
{
    UnicodeString texte = Enreg.Type.Trim();
    const auto ajoute = [&texte](const UnicodeString& sep, const UnicodeString& partie) {
        if (partie.IsEmpty())
            return;
        texte = texte.IsEmpty() ? partie : texte + sep + partie;
    };
    ajoute(separateur, Enreg.Descriptif.Trim());
    ajoute(u", ", Enreg.Numero.Trim());
    if (avecUrl)
        ajoute(u", ", Enreg.Url.Trim());
    return texte;
}

TFicSources::TFicSources(TGestFichier* gest, bool) : Gest(gest)
{
    if (Gest->IsVersion2009())
        LectureEntete();
}

void TFicSources::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TSource::TEnregPrive::Taille);
    if (!OuvreFichierAncien(*Gest, TGestFichier::tfSources, Fichier, tampon))
        return;
    TRecordReader r(tampon);
    NbEnreg = r.ReadInt32();
}

int32_t TFicSources::GetNbEnreg() { return Gest->IsVersion2009() ? NbEnreg : 0; }

int TFicSources::PreProcessSearch(const AnsiString& filtre, const AnsiString& index)
{
    if (Gest->IsVersion2009())
        return NbEnreg;
    return Gest->ModuleBDD ? Gest->ModuleBDD->BeginParcoursSources(filtre, index) : 0;
}

bool TFicSources::GetSourceParcours(TSource* source, int& position, int32_t* persA, int32_t* persB)
{
    // An older folder is walked by its caller, number after number.
    if (Gest->IsVersion2009()) {
        source->LectureAncien(source->No);
        return true;
    }
    return Gest->ModuleBDD && Gest->ModuleBDD->GetSourceParcours(*source, position, persA, persB);
}

void TFicSources::PostProcessSearch()
{
    if (Gest->ModuleBDD && !Gest->IsVersion2009())
        Gest->ModuleBDD->EndParcoursSources();
}
