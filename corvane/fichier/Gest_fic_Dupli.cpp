#include "corvane/fichier/Gest_fic.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/systeme/Bo_disk.h"

#include <algorithm>

namespace {

// The texts of the 228-byte record are UTF-16; those of the 114-byte old record are 8-bit.
struct TEnregDupli {
    bool Ancien = false;
    TEltDupWideChn Elt;

    int Taille() const { return Ancien ? TFicheDupli::TailleAncienne : TFicheDupli::Taille; }
    void Lit(TRecordReader& r)
    {
        if (Ancien) {
            Elt.Valeur = ToUnicode(r.ReadAnsiText(51).SubString(1, 50));
            Elt.Code = ToUnicode(r.ReadAnsiText(11).SubString(1, 10));
            Elt.Complement = ToUnicode(r.ReadAnsiText(51).SubString(1, 50));
        } else {
            Elt.Valeur = r.ReadWideText(51).SubString(1, 50);
            Elt.Code = r.ReadWideText(11).SubString(1, 10);
            Elt.Complement = r.ReadWideText(51).SubString(1, 50);
        }
        const uint8_t etat = r.ReadUInt8();
        Elt.Etat = etat == 'O' ? 'O' : 'N';
    }
    void Ecrit(TRecordWriter& w) const
    {
        (void)w.WriteWideText(Elt.Valeur.SubString(1, 50), 51);
        (void)w.WriteWideText(Elt.Code.SubString(1, 10), 11);
        (void)w.WriteWideText(Elt.Complement.SubString(1, 50), 51);
        w.WriteUInt8(static_cast<uint8_t>(Elt.Etat));
        w.WritePadding(1);
    }
};

}  // namespace

TFicheDupli::TFicheDupli(TFicDupli* liste, int32_t no, bool memoire) : Owner(liste)
{
    if (no <= 0 && no != -2)
        return;
    if (memoire)
        LectureMemoire(no);
    else
        Lecture(no);
}

void TFicheDupli::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    if (No == 0 || !gest || gest->Erreur || !Owner->Fichier) {
        Elt.Raz();
        return;
    }
    TEnregDupli e;
    e.Ancien = Owner->AncienFormat();
    std::vector<uint8_t> tampon(static_cast<size_t>(e.Taille()));
    const bool lu = LitEnreg(*gest, Owner->Fichier.get(), No, tampon);
    if (e.Ancien)
        gest->SetError(false);  // the old format's reads never report
    if (lu) {
        TRecordReader r(tampon);
        e.Lit(r);
    }
    Elt = e.Elt;
    Elt.CalcMaj();
    if (gest->Erreur)
        gest->CodeErreurBDD = 1;
    Elt.No = No;
}

void TFicheDupli::LectureMemoire(int32_t no)
{
    const TEltDupWideChn* elt = no > 0 && no < static_cast<int>(Owner->Index.size())
        ? Owner->Table.Lit(Owner->Index[static_cast<size_t>(no)])
        : nullptr;
    if (elt) {
        Elt = *elt;
        No = no;
    } else {
        Elt.Raz();
        No = 0;
    }
}

void TFicheDupli::Enregistrement(int32_t no, TFicDupli* liste)
{
    TFicDupli* f = liste ? liste : Owner;
    TGestFichier* gest = f->Gest;
    if (gest && f->AncienFormat() && !gest->OuvertPourConversion)
        return;
    if (no != -3)
        No = no;
    if (No > f->NbEnreg)
        throw Exception(u"FicDupli : Erreur Enreg");
    if (No != 0 && gest && !gest->ReadOnly && !gest->Erreur && f->Fichier) {
        TEnregDupli e;
        e.Elt = Elt;
        TRecordWriter w;
        e.Ecrit(w);
        EcritEnreg(*gest, f->Fichier.get(), No, w);
    }
    if (No > 0 && No < static_cast<int>(f->Index.size())) {
        Elt.CalcMaj();
        TEltDupWideChn ancien;
        f->Table.Change(f->Index[static_cast<size_t>(No)], ancien, Elt);
    }
}

bool TFicDupli::AncienFormat() const
{
    return Gest && Gest->IsOldVersion();
}

TFicDupli::TFicDupli(TGestFichier* gest, int type, bool creation) : Gest(gest), Type(type)
{
    if (Gest) {
        Fichier = Gest->OuvertureFichier(Gest->FabriqueNomFichier(static_cast<TGestFichier::TTypeFichier>(type)),
                                         creation);
        if (creation && Fichier)
            EcritureEntete();
        else if (Fichier)
            LectureEntete();
    }
    Table.Ajoute(TEltDupWideChn());
    for (int32_t no = 1; no <= NbEnreg; ++no)
        Table.Ajoute(TFicheDupli(this, no, false).Elt);
    if (AncienFormat() && Gest->OuvertPourConversion) {
        // The whole list is in memory: the file is rewritten in the current record size.
        EcritureEntete();
        for (int i = 1; i < Table.GetNbElt(); ++i) {
            TFicheDupli fiche(this, 0, false);
            fiche.Elt = *Table.Lit(i);
            fiche.Enregistrement(fiche.Elt.No, nullptr);
        }
    }
    Table.Classement();
    CalculIndex(0);
}

void TFicDupli::EcritureEntete()
{
    TFicheDupli entete(this, 0, false);
    entete.Elt.Valeur = UnicodeString::IntToStr(NbEnreg);
    entete.Elt.Etat = 'O';
    entete.Enregistrement(-2, nullptr);
}

void TFicDupli::LectureEntete()
{
    NbEnreg = 0;
    const TFicheDupli entete(this, -2, false);
    if (!Gest->Erreur)
        NbEnreg = entete.Elt.Valeur.ToIntDef(0);
    int64_t n = Fichier->Taille() / (AncienFormat() ? TFicheDupli::TailleAncienne : TFicheDupli::Taille);
    if (n != 0)
        --n;
    NbEnreg = static_cast<int32_t>(std::min<int64_t>(NbEnreg, n));
}

UnicodeString TFicDupli::Charge(int32_t no) const
{
    if (no <= 0 || no >= static_cast<int>(Index.size()))
        return UnicodeString();
    const TEltDupWideChn* elt = Table.Lit(Index[static_cast<size_t>(no)]);
    return elt ? elt->Charge() : UnicodeString();
}

void TFicDupli::CalculIndex(int debut)
{
    if (NbEnreg >= static_cast<int>(Index.size()))
        Index.resize(static_cast<size_t>(NbEnreg) + 1, 0);
    for (int i = std::max(debut, 0); i < Table.GetNbElt(); ++i) {
        const TEltDupWideChn& elt = *Table.Lit(i);
        if (elt.No > NbEnreg)
            AddLog(u"Err index FicDupli " + UnicodeString::IntToStr(elt.No) + u" " + UnicodeString::IntToStr(NbEnreg)
                   + u", Valeur : " + elt.Valeur);
        else if (elt.No >= 0)
            Index[static_cast<size_t>(elt.No)] = i;
    }
    CalculClassementSansSuppr(debut);
}

void TFicDupli::CalculClassementSansSuppr(int debut)
{
    const auto it = std::find(ClassementSansSuppr.begin(), ClassementSansSuppr.end(), debut);
    if (debut != 0 && it != ClassementSansSuppr.end())
        ClassementSansSuppr.erase(it, ClassementSansSuppr.end());
    else {
        ClassementSansSuppr.clear();
        debut = 0;
    }
    for (int i = std::max(debut, 0); i < Table.GetNbElt(); ++i)
        if (!Table.Lit(i)->IsFicheSupprimee())
            ClassementSansSuppr.push_back(i);
}

int TFicDupli::ApprochePosClassementSansSuppr(int posClassee, TEltDupWideChn* sortie) const
{
    if (posClassee == -1)
        return -1;
    const auto it = std::lower_bound(ClassementSansSuppr.begin(), ClassementSansSuppr.end(), posClassee);
    if (it == ClassementSansSuppr.end())
        return -1;
    if (sortie)
        *sortie = *Table.Lit(*it);
    return static_cast<int>(it - ClassementSansSuppr.begin());
}

void TFicDupli::Revit(int posClassee)
{
    TFicheDupli fiche(this, Table.Lit(posClassee)->No, true);
    fiche.Elt.Etat = 'N';
    fiche.Enregistrement(-3, nullptr);
    CalculClassementSansSuppr(posClassee);
}

int32_t TFicDupli::Cherche(TEltDupWideChn valeur, bool ajout, int* position, bool ecritEntete)
{
    valeur.CalcMaj();
    TEltDupWideChn tmp;
    int d = -1;
    int32_t no = 0;
    if (ajout) {
        valeur.No = NbEnreg + 1;
        valeur.Etat = 'N';
        bool nouveau = false;
        d = Table.AjouteClasse(valeur, tmp, nouveau, false);
        if (nouveau) {
            no = ++NbEnreg;
            if (Gest && ecritEntete)
                EcritureEntete();
            TFicheDupli fiche(this, 0, false);
            fiche.Elt = valeur;
            fiche.Enregistrement(no, nullptr);
            CalculIndex(d - 1);
        } else {
            no = Table.Lit(d)->No;
            if (Table.Lit(d)->IsFicheSupprimee())
                Revit(d);
        }
        d = ApprochePosClassementSansSuppr(d);
    } else {
        d = Table.RechercheDicoth(tmp, valeur, false, 0);
        if (d >= 0) {
            no = Table.Lit(d)->No;
            if (Table.Lit(d)->IsFicheSupprimee())
                Revit(d);
            d = ApprochePosClassementSansSuppr(d);
        }
    }
    if (position)
        *position = d;
    return no;
}

void TFicDupli::MarqueSupprime(int posClassee)
{
    TFicheDupli fiche(this, Table.Lit(posClassee)->No, true);
    fiche.Elt.Etat = 'O';
    fiche.Enregistrement(-3, nullptr);
}

void TFicDupli::SupprimeElt(int posVisible)
{
    // A position outside the visible order names no value: nothing to delete.
    if (posVisible < 0 || posVisible >= static_cast<int>(ClassementSansSuppr.size()))
        return;
    if (!Fichier) {
        Table.Supprime(posVisible, TEltDupWideChn());
        return;
    }
    const int p = ClassementSansSuppr[static_cast<size_t>(posVisible)];
    MarqueSupprime(p);
    CalculClassementSansSuppr(p);
}

void TFicDupli::DeactivateAll()
{
    ClassementSansSuppr.clear();
    for (int32_t no = 1; no <= NbEnreg && no < static_cast<int>(Index.size()); ++no)
        if (!Table.Lit(Index[static_cast<size_t>(no)])->IsFicheSupprimee())
            MarqueSupprime(Index[static_cast<size_t>(no)]);
}

void TFicDupli::SaveAll()
{
    if (!Fichier)
        return;
    // The values are numbered again in their order: the positions of the old numbers would send
    // each value written over another one in memory.
    Index.clear();
    NbEnreg = 0;
    EcritureEntete();
    for (int i = 0; i < Table.GetNbElt(); ++i) {
        TEltDupWideChn& elt = *Table.Lit(i);
        if (elt.No == 0)
            continue;  // the blank element stands for "no value", never a record
        elt.No = ++NbEnreg;
        TFicheDupli fiche(this, 0, false);
        fiche.Elt = elt;
        fiche.Enregistrement(NbEnreg, nullptr);
    }
    EcritureEntete();
    CalculIndex(0);
}
