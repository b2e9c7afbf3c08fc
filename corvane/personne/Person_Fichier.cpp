// A person read from and written to its person file: the database row (the header is row 0), or
// the 644-byte record of a folder of the old format (the header at offset 0); names, sex,
// children and spouses as the person file and its users set and count them.
#include "corvane/personne/Person.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "platform/Codepage.h"

#include <algorithm>

namespace {

// The old record: the links that fit in it (the rest live in the extended-person record), the
// names as 8-bit texts.
constexpr int TailleAncienne = 644;
constexpr int ConjointsAnciens = 10;
constexpr int EnfantsAnciens = 30;
constexpr int DebutOrdrePU = 425;
constexpr int DebutNote = 628;
constexpr int DebutNoExtPerson = 632;

void CopieTexte(char16_t* cible, int taille, const UnicodeString& texte)
{
    const QString q = texte.q().left(taille);
    std::copy_n(reinterpret_cast<const char16_t*>(q.utf16()), q.size(), cible);
    cible[q.size()] = 0;
}

void LitAncien(TRecordReader& r, TPerson::TEnregPublic& e)
{
    e.TypePersonne = static_cast<char>(r.ReadUInt8());
    e.FicheSupprimee = static_cast<char>(r.ReadUInt8());
    e.Sexe = static_cast<char>(r.ReadUInt8());
    e.Pere.Lit(r);
    e.Mere.Lit(r);
    for (int i = 0; i < ConjointsAnciens; ++i)
        e.Conjoints[i].Lit(r);
    for (int i = 0; i < EnfantsAnciens; ++i)
        e.Enfants[i].Lit(r);
    CopieTexte(e.Nom, TPerson::TailleNom, ToUnicode(r.ReadAnsiText(TPerson::TailleNom + 1)));
    CopieTexte(e.Prenoms, TPerson::TaillePrenoms, ToUnicode(r.ReadAnsiText(TPerson::TaillePrenoms + 1)));
    e.OrdrePU = static_cast<int16_t>(r.ReadUInt8());
    r.Skip(DebutNote - DebutOrdrePU - 1);
    e.Note = r.ReadInt32();
}

// The number of the extended-person record that the stored record names; 0 when none or when
// the record is not there yet.
int32_t NoExtPersonStocke(TFichierEnreg* fichier, int32_t noPers)
{
    std::vector<uint8_t> tampon(TailleAncienne);
    if (!fichier || fichier->Lire(PositionEnreg(noPers, TailleAncienne), reinterpret_cast<char*>(tampon.data()),
                                  TailleAncienne) != TailleAncienne)
        return 0;
    TRecordReader r(tampon);
    r.Skip(DebutNoExtPerson);
    return r.ReadInt32();
}

// The identifier tables are written as zeros; the extended-person record stays linked, as it
// holds the links that do not fit here.
TRecordWriter EcritAncien(const TPerson::TEnregPublic& e, int32_t noExtPerson)
{
    TRecordWriter w;
    w.WriteUInt8(static_cast<uint8_t>(e.TypePersonne));
    w.WriteUInt8(static_cast<uint8_t>(e.FicheSupprimee));
    w.WriteUInt8(static_cast<uint8_t>(e.Sexe));
    e.Pere.Ecrit(w);
    e.Mere.Ecrit(w);
    for (int i = 0; i < ConjointsAnciens; ++i)
        e.Conjoints[i].Ecrit(w);
    for (int i = 0; i < EnfantsAnciens; ++i)
        e.Enfants[i].Ecrit(w);
    // Names that do not fit keep what fits: the record keeps its layout.
    (void)w.WriteAnsiText(ToAnsi(UnicodeString(QString::fromUtf16(e.Nom))), TPerson::TailleNom + 1);
    (void)w.WriteAnsiText(ToAnsi(UnicodeString(QString::fromUtf16(e.Prenoms))), TPerson::TaillePrenoms + 1);
    w.WriteUInt8(static_cast<uint8_t>(e.OrdrePU));
    w.WritePadding(DebutNote - DebutOrdrePU - 1);
    w.WriteInt32(e.Note);
    w.WriteInt32(noExtPerson);
    w.WritePadding(TailleAncienne - DebutNoExtPerson - 4);
    return w;
}

}  // namespace

TPerson::TPerson(TFicPersons* fichier, int32_t noPers, bool complementaire, int mode, bool cache)
    : Gest(fichier ? fichier->Fichier : nullptr), FicPersons(fichier)
{
    NoPers = noPers;
    if (noPers != -3)
        Lecture(noPers, complementaire, mode, cache);
}

void TPerson::Lecture(int32_t noPers, bool complementaire, int, bool cache, bool)
{
    if (cache && noPers != -2 && FicPersons && FicPersons->BufferPerson) {
        if (const TPerson* cachee = FicPersons->BufferPerson->GetPerson(noPers, false)) {
            NoPers = cachee->NoPers;
            Enreg = cachee->Enreg;
            NoParent = cachee->NoParent;
            if (complementaire)
                LectureComplementaire(0, false);
            return;
        }
    }
    Enreg = TEnregPublic();
    LiensEvenementCharges = LiensChpsSimpleCharges = LiensCitationCharges = false;
    Evenements.reset();
    ChpsSimples.reset();
    NoPers = noPers;
    TGestFichier* gest = Gest ? Gest : GenealogieCourante();
    if (FicPersons && FicPersons->AncienFormat()) {
        std::vector<uint8_t> tampon(TailleAncienne);
        if (gest && LitEnreg(*gest, FicPersons->HandleFichier.get(), noPers, tampon)) {
            TRecordReader r(tampon);
            LitAncien(r, Enreg);
        } else {
            Enreg.FicheSupprimee = 'O';
        }
    } else if (TModuleBDD* bdd = ModuleBDD()) {
        bdd->ReadPerson(&Enreg, noPers == -2 ? 0 : noPers);
    } else {
        Enreg.FicheSupprimee = 'O';
    }
    if (gest && noPers != -2)
        gest->NoteLecturePersonne();
    if (complementaire && noPers != -2)
        LectureComplementaire(0, false);
}

bool TPerson::Enregistrement(int32_t noPers, TFicPersons* fichier, bool, bool, bool, bool, bool, bool, bool)
{
    if (noPers == -3)
        noPers = NoPers;
    TFicPersons* cible = fichier ? fichier : FicPersons;
    TGestFichier* gest = cible ? cible->Fichier : Gest ? Gest : GenealogieCourante();
    // Row 0 is the header's: no other number below 1 names a person.
    if (!gest || (noPers != -2 && noPers < 1))
        return false;
    bool ecrit = false;
    if (cible && cible->AncienFormat()) {
        TFichierEnreg* f = cible->HandleFichier.get();
        ecrit = EcritEnreg(*gest, f, noPers, EcritAncien(Enreg, NoExtPersonStocke(f, noPers)));
    } else if (gest->ModuleBDD) {
        const int ligne = noPers == -2 ? 0 : noPers;
        ecrit = gest->ModuleBDD->WritePerson(&Enreg, ligne) == ligne;
        gest->SetError(!ecrit);
        if (ecrit && noPers != -2) {
            NoPers = noPers;
            gest->ModuleBDD->EnregistrerChpsOfPerson(*this, false, false);
        }
    }
    if (!ecrit)
        return false;
    if (noPers != -2) {
        gest->NoteEcriturePersonne();
        if (cible && cible->BufferPerson)
            cible->BufferPerson->Delete(noPers);
    }
    return true;
}

void TPerson::SetNom(const UnicodeString& nom) { CopieTexte(Enreg.Nom, TailleNom, nom); }

void TPerson::SetPrenoms(const UnicodeString& prenoms) { CopieTexte(Enreg.Prenoms, TaillePrenoms, prenoms); }

void TPerson::GetVectorEnfants(std::vector<int32_t>& enfants) const
{
    for (const TLienPers& lien : Enreg.Enfants)
        if (lien.No > 0)
            enfants.push_back(lien.No);
}

void TPerson::SetVectorEnfants(const std::vector<int32_t>& enfants)
{
    for (int i = 0; i < NbEnfants; ++i)
        Enreg.Enfants[i] = i < static_cast<int>(enfants.size()) ? enfants[static_cast<size_t>(i)] : 0;
}

int TPerson::CompteNbConjoint() const
{
    return static_cast<int>(
        std::count_if(std::begin(Enreg.Conjoints), std::end(Enreg.Conjoints), [](const TLienConj& c) { return c.No > 0; }));
}
