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

// A name cut to what the record holds ends on a whole character: a surrogate pair is never split.
void CopieTexte(char16_t* cible, int taille, const QString& texte)
{
    qsizetype n = std::min<qsizetype>(texte.size(), taille);
    if (n > 0 && n < texte.size() && texte.at(n - 1).isHighSurrogate())
        --n;
    std::copy_n(reinterpret_cast<const char16_t*>(texte.utf16()), n, cible);
    std::fill(cible + n, cible + taille + 1, 0);
}

QString TexteStocke(const uint8_t* octets, int taille)
{
    const auto fin = std::find(octets, octets + taille, 0);
    return ToUnicode(AnsiString(std::string(octets, fin))).q();
}

// Cut to the field less its terminator.
void StockeTexte(uint8_t* cible, int taille, const char16_t* texte)
{
    const AnsiString ansi = ToAnsi(UnicodeString(QString::fromUtf16(texte)));
    std::fill(cible, cible + taille, 0);
    std::copy_n(ansi.c_str(), std::min<size_t>(ansi.Length(), static_cast<size_t>(taille - 1)), cible);
}

template <class T, size_t N>
void LitTable(TRecordReader& r, T (&table)[N])
{
    for (T& elt : table)
        elt.Lit(r);
}

template <class T, size_t N>
void EcritTable(TRecordWriter& w, const T (&table)[N])
{
    for (const T& elt : table)
        elt.Ecrit(w);
}

template <size_t N>
void LitIds(TRecordReader& r, int32_t (&ids)[N])
{
    for (int32_t& id : ids)
        id = r.ReadInt32();
}

template <size_t N>
void EcritIds(TRecordWriter& w, const int32_t (&ids)[N])
{
    for (const int32_t id : ids)
        w.WriteInt32(id);
}

// The stored identifiers go into the table from that slot on.
template <size_t N>
void ReporteIds(int32_t* table, int debut, const int32_t (&ids)[N])
{
    std::copy_n(ids, N, table + debut);
}

// The person's own file comes back once a write that used another one ends.
class TFichierProvisoire {
public:
    TFichierProvisoire(TFicPersons*& fichier, TFicPersons* provisoire) : fichier_(fichier), garde_(fichier)
    {
        if (provisoire)
            fichier_ = provisoire;
    }
    ~TFichierProvisoire() { fichier_ = garde_; }
    TFichierProvisoire(const TFichierProvisoire&) = delete;
    TFichierProvisoire& operator=(const TFichierProvisoire&) = delete;

private:
    TFicPersons*& fichier_;
    TFicPersons* garde_;
};

// A transaction of its own when the caller has none open.
class TTransactionPersonne {
public:
    explicit TTransactionPersonne(TModuleBDD* bdd)
        : base_(bdd && !bdd->ACRDatabase.InTransaction() ? &bdd->ACRDatabase : nullptr)
    {
        if (base_)
            base_->StartTransaction();
    }
    ~TTransactionPersonne()
    {
        if (base_ && base_->InTransaction())
            base_->Commit();
    }
    TTransactionPersonne(const TTransactionPersonne&) = delete;
    TTransactionPersonne& operator=(const TTransactionPersonne&) = delete;

private:
    TACRDatabase* base_;
};

}  // namespace

void TPerson::TEnreg::Lit(TRecordReader& r)
{
    TypePersonne = static_cast<char>(r.ReadUInt8());
    FicheSupprimee = static_cast<char>(r.ReadUInt8());
    Sexe = static_cast<char>(r.ReadUInt8());
    Pere.Lit(r);
    Mere.Lit(r);
    LitTable(r, Conjoints);
    LitTable(r, Enfants);
    r.ReadBytes(Nom);
    r.ReadBytes(Prenoms);
    OrdrePU = r.ReadUInt8();
    r.Skip(2);
    LitIds(r, ChpsSimples);
    LitIds(r, Evens);
    LitIds(r, Citations);
    LitIds(r, IdIndex);
    Note = r.ReadInt32();
    NoExtPerson = r.ReadInt32();
    Reserve = r.ReadInt32();
    DonneeEntete = r.ReadInt32();
}

void TPerson::TEnreg::Ecrit(TRecordWriter& w) const
{
    w.WriteUInt8(static_cast<uint8_t>(TypePersonne));
    w.WriteUInt8(static_cast<uint8_t>(FicheSupprimee));
    w.WriteUInt8(static_cast<uint8_t>(Sexe));
    Pere.Ecrit(w);
    Mere.Ecrit(w);
    EcritTable(w, Conjoints);
    EcritTable(w, Enfants);
    w.WriteBytes(Nom);
    w.WriteBytes(Prenoms);
    w.WriteUInt8(OrdrePU);
    w.WritePadding(2);
    EcritIds(w, ChpsSimples);
    EcritIds(w, Evens);
    EcritIds(w, Citations);
    EcritIds(w, IdIndex);
    w.WriteInt32(Note);
    w.WriteInt32(NoExtPerson);
    w.WriteInt32(Reserve);
    w.WriteInt32(DonneeEntete);
}

TGestFichier* TPerson::Genealogie() const
{
    return FicPers && FicPers->Fichier ? FicPers->Fichier : GenealogieCourante();
}

void TPerson::TransfertVersPublic(const TEnreg& enreg, bool forceLiens)
{
    TEnregPublic& e = Enreg;
    e.TypePersonne = enreg.TypePersonne;
    e.FicheSupprimee = enreg.FicheSupprimee;
    e.Sexe = enreg.Sexe == 'M' || enreg.Sexe == 'F' ? enreg.Sexe : '?';
    e.Pere = enreg.Pere;
    e.Mere = enreg.Mere;
    std::copy_n(enreg.Conjoints, TEnreg::NbConjoints, e.Conjoints);
    std::copy_n(enreg.Enfants, TEnreg::NbEnfants, e.Enfants);
    CopieTexte(e.Nom, TailleNom, TexteStocke(enreg.Nom, TEnreg::TailleNom));
    CopieTexte(e.Prenoms, TaillePrenoms, TexteStocke(enreg.Prenoms, TEnreg::TaillePrenoms));
    e.OrdrePU = enreg.OrdrePU;
    const TGestFichier* gest = Genealogie();
    if (forceLiens || (gest && gest->IsVersion2009())) {
        e.LienEvenementCharge = e.LienChpsSimpleCharge = e.LienCitationCharge = true;
        ReporteIds(e.TabLienChpsSimple, 0, enreg.ChpsSimples);
        ReporteIds(e.TabLienEvenement, 0, enreg.Evens);
        ReporteIds(e.TabLienCitation, 0, enreg.Citations);
    }
    std::copy_n(enreg.IdIndex, NbIdIndex, e.IdIndex);
    e.Note = enreg.Note;
    e.NoExtPerson = enreg.NoExtPerson;
    e.Reserve = enreg.Reserve;
    e.DonneeEntete = enreg.DonneeEntete;
}

void TPerson::TransfertVersPublic(const TExtPerson::TEnreg& enreg, bool forceLiens)
{
    TEnregPublic& e = Enreg;
    std::copy_n(enreg.Conjoints, std::size(enreg.Conjoints), e.Conjoints + TEnreg::NbConjoints);
    std::copy_n(enreg.Enfants, std::size(enreg.Enfants), e.Enfants + TEnreg::NbEnfants);
    const TGestFichier* gest = Genealogie();
    if (forceLiens || (gest && gest->IsVersion2009())) {
        e.LienEvenementCharge = e.LienChpsSimpleCharge = e.LienCitationCharge = true;
        ReporteIds(e.TabLienChpsSimple, TEnreg::NbChpsSimples, enreg.ChpsSimples);
        ReporteIds(e.TabLienEvenement, TEnreg::NbEvens, enreg.Evens);
        ReporteIds(e.TabLienCitation, TEnreg::NbCitations, enreg.Citations);
    }
}

void TPerson::TransfertDepuisPublic(TEnreg& enreg) const
{
    const TEnregPublic& e = Enreg;
    enreg = TEnreg();
    enreg.TypePersonne = e.TypePersonne;
    enreg.FicheSupprimee = e.FicheSupprimee;
    enreg.Sexe = e.Sexe;
    enreg.Pere = e.Pere;
    enreg.Mere = e.Mere;
    std::copy_n(e.Conjoints, TEnreg::NbConjoints, enreg.Conjoints);
    std::copy_n(e.Enfants, TEnreg::NbEnfants, enreg.Enfants);
    StockeTexte(enreg.Nom, TEnreg::TailleNom, e.Nom);
    StockeTexte(enreg.Prenoms, TEnreg::TaillePrenoms, e.Prenoms);
    enreg.OrdrePU = e.OrdrePU;
    std::copy_n(e.IdIndex, NbIdIndex, enreg.IdIndex);
    enreg.Note = e.Note;
    enreg.NoExtPerson = e.NoExtPerson;
    enreg.Reserve = e.Reserve;
    enreg.DonneeEntete = e.DonneeEntete;
}

void TPerson::TransfertDepuisPublic(TExtPerson::TEnreg& enreg) const
{
    enreg = TExtPerson::TEnreg();
    enreg.NoPers = NoPers;
    std::copy_n(Enreg.Conjoints + TEnreg::NbConjoints, std::size(enreg.Conjoints), enreg.Conjoints);
    std::copy_n(Enreg.Enfants + TEnreg::NbEnfants, std::size(enreg.Enfants), enreg.Enfants);
}

bool TPerson::EnregFoireux(const TEnreg& enreg)
{
    const int32_t nbPers = FicPers ? FicPers->NbPers : 0;
    const auto horsFichier = [nbPers](int32_t no) { return no < 0 || no > nbPers; };
    const auto sansFin = [](const uint8_t* texte, int taille) { return std::find(texte, texte + taille, 0) == texte + taille; };
    const bool foireux = horsFichier(enreg.Pere.No) || horsFichier(enreg.Mere.No) ||
                         sansFin(enreg.Nom, TEnreg::TailleNom) || sansFin(enreg.Prenoms, TEnreg::TaillePrenoms);
    if (foireux)
        Enreg.FicheSupprimee = 'O';
    return foireux;
}

TPerson::TPerson(TFicPersons* fichier, int32_t noPers, bool complementaire, int anneeMax, bool cache)
    : FicPers(fichier)
{
    if (noPers > 0 || noPers == -2)
        Lecture(noPers, complementaire, anneeMax, cache);
    else
        NouvelleFiche(0);
}

void TPerson::Lecture(int32_t noPers, bool complementaire, int anneeMax, bool cache, bool forceLiens)
{
    if (noPers != -3)
        NoPers = noPers;
    TBufferisationArbChrono* tampon = FicPers ? FicPers->BufferPerson.get() : nullptr;
    if (cache && NoPers != 0 && NoPers != -2 && tampon) {
        if (const TPerson* cachee = tampon->GetPerson(NoPers, complementaire && anneeMax == 0)) {
            NoPers = cachee->NoPers;
            Enreg = cachee->Enreg;
            NoParent = cachee->NoParent;
            Evenements.reset();
            ChpsSimples.reset();
            if (NoPers != 0) {
                if (cachee->Evenements)
                    Evenements = std::make_unique<TVectorTV<TEvenementTV>>(*cachee->Evenements);
                if (cachee->ChpsSimples)
                    ChpsSimples = std::make_unique<TVectorTV<TChpsSimpleTV>>(*cachee->ChpsSimples);
            }
            if (complementaire && anneeMax != 0)
                LectureComplementaireEvenement(anneeMax, true);
            else if (complementaire)
                LectureComplementaire(0, false);
            return;
        }
    }
    if (NoPers > 0 && tampon)
        tampon->Delete(NoPers);
    NouvelleFiche(NoPers);
    TGestFichier* gest = Genealogie();
    if (NoPers == 0 || !gest || gest->Erreur)
        return;
    if (FicPers && FicPers->AncienFormat()) {
        // Beyond the file there is no record to read: reading there would raise the error flag.
        if (NoPers > FicPers->NbPers) {
            Enreg.FicheSupprimee = 'O';
            return;
        }
        if (!LitAncien(*gest, forceLiens))
            return;
    } else if (TModuleBDD* bdd = gest->ModuleBDD) {
        bdd->ReadPerson(&Enreg, NoPers == -2 ? 0 : NoPers);
    } else {
        Enreg.FicheSupprimee = 'O';
    }
    if (complementaire && NoPers != -2)
        LectureComplementaire(anneeMax, true);
    if (NoPers != -2)
        gest->NoteLecturePersonne();
}

bool TPerson::LitAncien(TGestFichier& gest, bool forceLiens)
{
    std::vector<uint8_t> octets(TEnreg::Taille);
    // A short read leaves the error flag set: the genealogy is damaged.
    if (!LitEnreg(gest, FicPers->HandleFichier.get(), NoPers, octets))
        return false;
    TEnreg enreg;
    TRecordReader r(octets);
    enreg.Lit(r);
    if (NoPers != -2 && EnregFoireux(enreg))
        return false;
    TransfertVersPublic(enreg, forceLiens);
    if (enreg.NoExtPerson != 0 && gest.FicExtPersons) {
        const TExtPerson etendu(gest.FicExtPersons.get(), enreg.NoExtPerson);
        TransfertVersPublic(etendu.Enreg, forceLiens);
    }
    return true;
}

bool TPerson::Enregistrement(int32_t noPers, TFicPersons* fichier, bool, bool triChrono, bool, bool sansChamps,
                             bool, bool, bool)
{
    const TFichierProvisoire provisoire(FicPers, fichier);
    if (noPers != -3)
        NoPers = noPers;
    TGestFichier* gest = Genealogie();
    // Row 0 is the header's: no other number below 1 names a person.
    if (!gest || (NoPers != -2 && NoPers < 1) || gest->IsReadOnly() || gest->Erreur)
        return false;
    TModuleBDD* bdd = gest->ModuleBDD;
    // One transaction for the person's rows and its own row: one commit instead of one per row.
    const TTransactionPersonne transaction(bdd);
    if (!sansChamps && bdd && NoPers != -2)
        bdd->EnregistrerChpsOfPerson(*this, triChrono, false);
    if (Enreg.TypePersonne == 'T' && !AucunLien())
        Enreg.TypePersonne = 'P';
    if (NoPers != -2 && FicPers && FicPers->BufferPerson)
        FicPers->BufferPerson->Delete(NoPers);
    bool ecrit = false;
    if (FicPers && FicPers->AncienFormat()) {
        ecrit = EcritAncien(*gest);
    } else if (bdd) {
        const int ligne = NoPers == -2 ? 0 : NoPers;
        ecrit = bdd->WritePerson(&Enreg, ligne) == ligne;
        gest->SetError(!ecrit);
    }
    if (ecrit && NoPers != -2)
        gest->NoteEcriturePersonne();
    return ecrit;
}

bool TPerson::EcritAncien(TGestFichier& gest)
{
    TExtPerson::TEnreg etendu;
    TransfertDepuisPublic(etendu);
    if (TFicExtPersons* ficExt = gest.FicExtPersons.get(); ficExt && (!etendu.Vide() || Enreg.NoExtPerson != 0)) {
        if (Enreg.NoExtPerson <= 0 || Enreg.NoExtPerson > ficExt->NbEnreg)
            Enreg.NoExtPerson = ficExt->ReturnNewNum();
        TExtPerson ext(ficExt, 0);
        ext.Enreg = etendu;
        ext.Enregistrement(Enreg.NoExtPerson, nullptr);
    }
    TEnreg enreg;
    TransfertDepuisPublic(enreg);
    TRecordWriter w;
    enreg.Ecrit(w);
    return EcritEnreg(gest, FicPers->HandleFichier.get(), NoPers, w);
}

void TPerson::SetNom(const UnicodeString& nom) { CopieTexte(Enreg.Nom, TailleNom, nom.q()); }

void TPerson::SetPrenoms(const UnicodeString& prenoms) { CopieTexte(Enreg.Prenoms, TaillePrenoms, prenoms.q()); }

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

bool TPerson::IsParentOf(const int32_t& n, int& i) const
{
    if (i < 0)
        return false;
    for (; i < NbEnfants; ++i) {
        if (Enreg.Enfants[i].No == n)
            return true;
        if (Enreg.Enfants[i].No == 0)
            return false;
    }
    return false;
}

bool TPerson::IsParentOf(const int32_t& n) const
{
    int i = 0;
    return IsParentOf(n, i);
}

bool TPerson::AucunLien() const
{
    const auto vide = [](const TLienPers& lien) { return lien.No == 0; };
    return vide(Enreg.Pere) && vide(Enreg.Mere) && std::all_of(std::begin(Enreg.Conjoints), std::end(Enreg.Conjoints), vide) &&
           std::all_of(std::begin(Enreg.Enfants), std::end(Enreg.Enfants), vide);
}
