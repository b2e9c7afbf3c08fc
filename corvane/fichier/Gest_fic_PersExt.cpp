// Extended and deleted persons of old-format genealogies.
#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"

#include <algorithm>

bool TExtPerson::TEnreg::Vide() const
{
    return Conjoints[0].No == 0 && Enfants[0].No == 0 && ChpsSimples[0] == 0 && Evens[0] == 0 && Citations[0] == 0;
}

void TExtPerson::TEnreg::Lit(TRecordReader& r)
{
    NoPers = r.ReadInt32();
    for (TLienConj& c : Conjoints)
        c.Lit(r);
    for (TLienPers& e : Enfants)
        e.Lit(r);
    for (int32_t& n : ChpsSimples)
        n = r.ReadInt32();
    for (int32_t& n : Evens)
        n = r.ReadInt32();
    for (int32_t& n : Citations)
        n = r.ReadInt32();
}

void TExtPerson::TEnreg::Ecrit(TRecordWriter& w) const
{
    w.WriteInt32(NoPers);
    for (const TLienConj& c : Conjoints)
        c.Ecrit(w);
    for (const TLienPers& e : Enfants)
        e.Ecrit(w);
    for (int32_t n : ChpsSimples)
        w.WriteInt32(n);
    for (int32_t n : Evens)
        w.WriteInt32(n);
    for (int32_t n : Citations)
        w.WriteInt32(n);
}

TExtPerson::TExtPerson(TFicExtPersons* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
}

void TExtPerson::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    Enreg.Raz();
    if (!Owner->Fichier || No == 0 || No > Owner->NbEnreg || gest->Erreur)
        return;
    LitEnregStocke(*gest, Owner->Fichier.get(), No, TEnreg::Taille, Enreg);
}

void TExtPerson::Enregistrement(int32_t no, TFicExtPersons* fichier)
{
    TFicExtPersons* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    if (No > f->NbEnreg)
        throw Exception(u"FicExtPers : Erreur Enreg");
    TGestFichier* gest = f->Gest;
    if (No == 0 || gest->ReadOnly || gest->Erreur)
        return;
    TRecordWriter w;
    Enreg.Ecrit(w);
    EcritEnreg(*gest, f->Fichier.get(), No, w);
}

namespace {

// The count a header gives, bounded by the whole records that follow the header: a damaged
// header must not send walks and new records far beyond the end of the file.
int32_t CompteBorne(int32_t compte, const TFichierEnreg& fichier, int taille)
{
    const int64_t presents = std::max<int64_t>(0, fichier.Taille() / taille - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(compte, 0, presents));
}

// Both files of the old format open only there; the header is written on creation, read
// otherwise.
template <class TFichier>
void OuvreFichierPersonnes(TFichier& f, TGestFichier::TTypeFichier type, bool creation)
{
    if (f.Gest->IsOldVersion())
        f.Fichier = f.Gest->OuvertureFichier(f.Gest->FabriqueNomFichier(type), creation);
    f.NbEnreg = 0;
    if (creation)
        f.EcritureEntete();
    else if (f.Fichier)
        f.LectureEntete();
}

}  // namespace

TFicExtPersons::TFicExtPersons(TGestFichier* gest, bool creation) : Gest(gest)
{
    OuvreFichierPersonnes(*this, TGestFichier::tfPersonnesExt, creation);
}

void TFicExtPersons::EcritureEntete()
{
    TExtPerson entete(this, 0);
    entete.Enreg.NoPers = NbEnreg;
    entete.Enregistrement(-2, nullptr);
}

void TFicExtPersons::LectureEntete()
{
    NbEnreg = 0;
    std::vector<uint8_t> tampon(TExtPerson::TEnreg::Taille);
    if (!LitEnreg(*Gest, Fichier.get(), -2, tampon))
        return;
    TRecordReader r(tampon);
    NbEnreg = CompteBorne(r.ReadInt32(), *Fichier, TExtPerson::TEnreg::Taille);
}

int32_t TFicExtPersons::ReturnNewNum()
{
    ++NbEnreg;
    EcritureEntete();
    return NbEnreg;
}

TPersSuppr::TPersSuppr(TFicPersSuppr* fichier, int32_t no) : Owner(fichier)
{
    if (no > 0 || no == -2)
        Lecture(no);
}

void TPersSuppr::Lecture(int32_t no)
{
    if (no != -3)
        No = no;
    TGestFichier* gest = Owner->Gest;
    NoPers = 0;
    if (No == 0 || gest->Erreur)
        return;
    std::vector<uint8_t> tampon(Taille);
    if (!LitEnreg(*gest, Owner->Fichier.get(), No, tampon)) {
        gest->CodeErreurBDD = 1;
        return;
    }
    TRecordReader r(tampon);
    NoPers = r.ReadInt32();
}

void TPersSuppr::Enregistrement(int32_t no, TFicPersSuppr* fichier)
{
    TFicPersSuppr* f = fichier ? fichier : Owner;
    if (no != -3)
        No = no;
    if (!f)
        return;
    if (No > f->NbEnreg)
        throw Exception(u"FicPersSuppr : Erreur Enreg");
    TGestFichier* gest = f->Gest;
    if (No == 0 || gest->ReadOnly || gest->Erreur)
        return;
    TRecordWriter w;
    w.WriteInt32(NoPers);
    EcritEnreg(*gest, f->Fichier.get(), No, w);
}

TFicPersSuppr::TFicPersSuppr(TGestFichier* gest, bool creation) : Gest(gest)
{
    OuvreFichierPersonnes(*this, TGestFichier::tfPersonnesSuppr, creation);
}

void TFicPersSuppr::EcritureEntete()
{
    TPersSuppr entete(this, 0);
    entete.NoPers = NbEnreg;
    entete.Enregistrement(-2, nullptr);
}

void TFicPersSuppr::LectureEntete()
{
    NbEnreg = 0;
    const TPersSuppr entete(this, -2);
    if (!Gest->Erreur)
        NbEnreg = CompteBorne(entete.NoPers, *Fichier, TPersSuppr::Taille);
}

int32_t TFicPersSuppr::ReturnNewNum()
{
    ++NbEnreg;
    EcritureEntete();
    return NbEnreg;
}

void TFicPersSuppr::AjouteNo(int32_t noPers)
{
    TPersSuppr p(this, 0);
    p.NoPers = noPers;
    p.Enregistrement(ReturnNewNum(), nullptr);
}

void TFicPersSuppr::SuppNo(int32_t noPers)
{
    for (int32_t i = 1; i <= NbEnreg; ++i) {
        TPersSuppr p(this, i);
        if (p.NoPers != noPers)
            continue;
        TPersSuppr dernier(this, NbEnreg);
        p.NoPers = i == NbEnreg ? 0 : dernier.NoPers;
        p.Enregistrement(i, nullptr);
        dernier.NoPers = 0;
        dernier.Enregistrement(NbEnreg, nullptr);
        --NbEnreg;
        break;
    }
    EcritureEntete();
}

void TFicPersSuppr::SupprimeList(const std::set<int32_t>& personnes)
{
    if (personnes.empty())
        return;
    for (int32_t noPers : personnes) {
        TPersSuppr p(this, 0);
        p.NoPers = noPers;
        p.Enregistrement(++NbEnreg, nullptr);
    }
    EcritureEntete();
}

int TFicPersSuppr::GetNbPersSuppr()
{
    int n = 0;
    for (int32_t i = 1; i <= NbEnreg; ++i)
        n += TPersSuppr(this, i).NoPers != 0 ? 1 : 0;
    return n;
}
