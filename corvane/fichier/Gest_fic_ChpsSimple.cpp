// Simple fields: the stored record of the 2009 edition.
#include "corvane/fichier/Gest_fic.h"

#include "corvane/champs/Csstruct.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <cstring>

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

void TChpsSimple::TEnreg::SetNoConj(int32_t no, int32_t autre)
{
    if (no == NoPersA)
        NoPersB = autre;
    else if (no == NoPersB)
        NoPersA = autre;
}

void TChpsSimple::TEnreg::SetDonnee(const UnicodeString& texte)
{
    Donnee = texte.SubString(1, TailleDonneeBDD);
}

void TChpsSimple::TEnreg::Set(const TChpCs* definition, TChampBase::TSousChamps partie, const UnicodeString& valeur)
{
    if (partie >= TChampBase::scMorceau && definition)
        definition->SetMorceauNo(partie - TChampBase::scMorceau + 1, valeur, Donnee, TailleDonnee);
}

void TChpsSimple::TEnreg::Get(const TChpCs* definition, TChampBase::TSousChamps partie, UnicodeString& valeur) const
{
    if (partie >= TChampBase::scMorceau && definition)
        valeur = definition->GetMorceauNo(partie - TChampBase::scMorceau + 1, Donnee);
}

AnsiString TChpsSimple::ResumeChpsSimple(const TChpCs** definition, bool couple)
{
    TGestFichier* gest = Owner ? Owner->Gest : GenealogieCourante();
    const TDefChpsCs* definitions = DefChpsCsGenealogie(gest);
    const TChpCs* chp = definitions ? definitions->RechercheChampsInternePtr(Enreg.LibelleChamps, false) : nullptr;
    if (definition)
        *definition = chp;
    return chp ? ToAnsi(chp->ResumeChpSimple(Enreg, gest, couple)) : AnsiString();
}

void TChpsSimple::TEnreg::SetLibelleChamps(const AnsiString& libelle)
{
    LibelleChamps = libelle.SubString(1, TailleLibelle);
}

TChpsSimple::TChpsSimple(TFicChpsSimple* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
    else
        NouvelleFiche(-3);
}

void TChpsSimple::NouvelleFiche(int32_t no)
{
    Enreg.Raz();
    No = no;
}

bool TChpsSimple::SetNoPersRang(int noPersRang, int rang)
{
    NoPersRang = noPersRang;
    Rang = rang;
    if (!InfoRangValide())
        NoPersRang = Rang = -1;
    return InfoRangValide();
}

void TChpsSimple::Lecture(int32_t no)
{
    if (no != 0)
        No = no;
    TGestFichier* gest = Owner ? Owner->Gest : nullptr;
    if (!gest)
        return;
    if (gest->IsVersion2009())
        LectureAncien();
    else if (No != -2 && !gest->Erreur)
        LectureBDD();
}

void TChpsSimple::LectureAncien()
{
    Enreg.Raz();
    TGestFichier* gest = Owner ? Owner->Gest : nullptr;
    if (!gest || gest->Erreur || No == 0)
        return;
    // A failed read stays reported through the error flag.
    TEnregZk zk;
    if (!LitEnregStocke(*gest, Owner->Fichier.get(), No, TEnregZk::Taille, zk))
        return;
    Enreg.LibelleChamps = zk.LibelleChamps;
    Enreg.Donnee = ToUnicode(zk.Donnee);
    Enreg.NoPersA = zk.NoPersA;
    Enreg.NoPersB = zk.NoPersB;
}

void TChpsSimple::Enregistrement(int32_t no, TFicChpsSimple* fichier, int32_t noPersRang, int rang)
{
    SetNoPersRang(noPersRang, rang);
    TFicChpsSimple* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    TGestFichier* gest = f ? f->Gest : nullptr;
    if (No == -3 || !gest || gest->ReadOnly || gest->Erreur)
        return;
    EnregistrementBDD(f);
    Enreg.ID = No;
}

TChpsSimpleTV::TChpsSimpleTV(const TChpsSimple::TEnreg* enreg, int32_t no, int rangConjoint)
    : No(no), RangConjoint(rangConjoint)
{
    if (enreg)
        Enreg = *enreg;
}

namespace {

int CompareLibelles(const AnsiString& a, const AnsiString& b)
{
    const int c = std::strcmp(a.c_str(), b.c_str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace

bool TChpsSimpleTV::operator<(const TChpsSimpleTV& autre) const
{
    if (const int c = CompareLibelles(Enreg.LibelleChamps, autre.Enreg.LibelleChamps))
        return c < 0;
    return WideCompareText(Enreg.Donnee, autre.Enreg.Donnee) < 0;
}

int TChpsSimpleTV::EltCmp(const TChpsSimpleTV& autre) const
{
    if (const int c = CompareLibelles(Enreg.LibelleChamps, autre.Enreg.LibelleChamps))
        return c;
    if (RangConjoint != autre.RangConjoint)
        return RangConjoint < autre.RangConjoint ? -1 : 1;
    const int32_t a = No == 0 ? 0xFFFFF : No;
    const int32_t b = autre.No == 0 ? 0xFFFFF : autre.No;
    return a < b ? -1 : (a > b ? 1 : 0);
}

TFicChpsSimple::TFicChpsSimple(TGestFichier* gest, bool) : Gest(gest)
{
    if (Gest->IsVersion2009())
        LectureEntete();
}

void TFicChpsSimple::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TChpsSimple::TEnregZk::Taille);
    if (!OuvreFichierAncien(*Gest, TGestFichier::tfChpsSimples, Fichier, tampon))
        return;
    TChpsSimple::TEnregZk entete;
    TRecordReader r(tampon);
    entete.Lit(r);
    NbEnreg = entete.NoPersA;
}

int TFicChpsSimple::PreProcessSearch(const AnsiString& filtre, const AnsiString& index)
{
    return Gest->IsVersion2009() ? NbEnreg : BeginParcoursBDD(filtre, index);
}

void TFicChpsSimple::GetChpsSimpleParcours(TChpsSimple* chps)
{
    if (Gest->IsVersion2009())
        chps->LectureAncien();
    else
        GetParcoursBDD(chps);
}
