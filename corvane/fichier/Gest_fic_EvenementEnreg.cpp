// The stored event record: its three arrays of 50 slots (cited persons, sources, pictures),
// kept packed, its sub-fields and its small texts.
#include "corvane/fichier/Gest_fic.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/StylesValeurs.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "ustrel/texte/Bo_chn1.h"

#include <algorithm>
#include <cstring>

namespace {

// The slot handed out for a rank outside the array: it reads 0 and what is written to it is
// forgotten at the next out-of-range access. One per thread, so that workers never share it.
int32_t& SlotHorsTableau()
{
    thread_local int32_t slot = 0;
    slot = 0;
    return slot;
}

bool RangValide(int rang)
{
    return rang >= 0 && rang < TEvenement::MaxTableau;
}

// Removes the slot at rang and empties the last one, keeping the array packed.
template <class T>
void SupprimeSlot(T (&tableau)[TEvenement::MaxTableau], int rang, const T& vide)
{
    if (!RangValide(rang))
        return;
    std::move(tableau + rang + 1, tableau + TEvenement::MaxTableau, tableau + rang);
    tableau[TEvenement::MaxTableau - 1] = vide;
}

int ChercheNumero(const int32_t (&tableau)[TEvenement::MaxTableau], int32_t no)
{
    const auto it = std::find(std::begin(tableau), std::end(tableau), no);
    return it == std::end(tableau) ? -1 : static_cast<int>(it - std::begin(tableau));
}

int CompteNonNuls(const int32_t (&tableau)[TEvenement::MaxTableau])
{
    return static_cast<int>(std::count_if(std::begin(tableau), std::end(tableau), [](int32_t n) { return n != 0; }));
}

int PremierVide(const int32_t (&tableau)[TEvenement::MaxTableau])
{
    return ChercheNumero(tableau, 0);
}

}  // namespace

TEvenement::TEnreg::TEnreg(const TEnreg& autre)
{
    *this = autre;
}

TEvenement::TEnreg& TEvenement::TEnreg::operator=(const TEnreg& autre)
{
    if (this == &autre)
        return *this;
    IllustrationsChargees = autre.IllustrationsChargees;
    std::copy(std::begin(autre.TabIllustration), std::end(autre.TabIllustration), TabIllustration);
    PersAssocieesChargees = autre.PersAssocieesChargees;
    std::copy(std::begin(autre.TabPersAssociee), std::end(autre.TabPersAssociee), TabPersAssociee);
    SourcesChargees = autre.SourcesChargees;
    std::copy(std::begin(autre.TabSource), std::end(autre.TabSource), TabSource);
    ID = autre.ID;
    Owner = autre.Owner;
    NoEven = autre.NoEven;
    LibelleChamps = autre.LibelleChamps;
    Donnee = autre.Donnee;
    NoPersA = autre.NoPersA;
    NoPersB = autre.NoPersB;
    // The date's own assignment copies its bytes as they are ("?" calendar included).
    Date = autre.Date;
    Lieu = autre.Lieu;
    LieuDit = autre.LieuDit;
    Note = autre.Note;
    NoIllustrationParDefaut = autre.NoIllustrationParDefaut;
    ErreurLectureSource = autre.ErreurLectureSource;
    ErreurLectureIllustration = autre.ErreurLectureIllustration;
    Type = autre.Type;
    LienExtEven = autre.LienExtEven;
    return *this;
}

TGestFichier* TEvenement::TEnreg::Genealogie() const
{
    if (Owner && Owner->Gest)
        return Owner->Gest;
    return GenealogieCourante();
}

bool TEvenement::TEnreg::Vide()
{
    return Donnee.IsEmpty() && Date.Vide() && LieuVide() && GetPersAssociee().Lien.No == 0 && Illustration() == 0
        && GetSource() == 0 && Note == 0;
}

void TEvenement::TEnreg::ViderContenu(bool sources, bool citees)
{
    std::memset(Date.Acte, 0, sizeof Date.Acte);
    Date.TypeCalend = 0;
    std::memset(Date.Date, 0, sizeof Date.Date);
    Lieu = 0;
    LieuDit = UnicodeString();
    Donnee = UnicodeString();
    if (sources)
        while (CountSource() > 0)
            SupprSource(CountSource() - 1);
    if (citees)
        while (CountPersAssociee() > 0)
            SupprPersAssociee(CountPersAssociee() - 1, nullptr);
    for (int rang = MaxTableau - 1; rang >= 0; --rang)
        if (Illustration(rang) != 0)
            SupprIllustration(rang);
}

TPersAssociee& TEvenement::TEnreg::PersAssociee(int rang)
{
    ChargePersAssociees();
    if (!RangValide(rang))
        throw Exception(u"Dépassement dans le Tableau PersAssociee");
    return TabPersAssociee[rang];
}

void TEvenement::TEnreg::AjoutPersAssociee(const TPersAssociee& p)
{
    ChargePersAssociees();
    for (TPersAssociee& slot : TabPersAssociee) {
        if (slot.Lien.No == p.Lien.No)
            return;
        if (slot.Lien.No == 0) {
            slot = p;
            return;
        }
    }
}

void TEvenement::TEnreg::ModifPersAssociee(int rang, const TPersAssociee& p)
{
    PersAssociee(rang) = p;
}

void TEvenement::TEnreg::SupprPersAssociee(int rang, TPersAssocieeSupp* supprimee)
{
    ChargePersAssociees();
    if (!RangValide(rang))
        return;
    if (supprimee)
        *supprimee = TabPersAssociee[rang];
    SupprimeSlot(TabPersAssociee, rang, TPersAssociee());
}

void TEvenement::TEnreg::SupprPersAssocieeNo(int32_t noPers, TPersAssocieeSupp* supprimee)
{
    const int rang = ChercheRgNoPersAssociee(noPers);
    if (rang >= 0)
        SupprPersAssociee(rang, supprimee);
}

int TEvenement::TEnreg::ChercheRgNoPersAssociee(int32_t noPers)
{
    ChargePersAssociees();
    for (int rang = 0; rang < MaxTableau; ++rang)
        if (TabPersAssociee[rang].Lien.No == noPers)
            return rang;
    return -1;
}

int TEvenement::TEnreg::CountPersAssociee()
{
    ChargePersAssociees();
    return static_cast<int>(std::count_if(std::begin(TabPersAssociee), std::end(TabPersAssociee),
                                          [](const TPersAssociee& p) { return p.Lien.No != 0; }));
}

int32_t& TEvenement::TEnreg::Source(int rang)
{
    ChargeSources();
    return RangValide(rang) ? TabSource[rang] : SlotHorsTableau();
}

int32_t TEvenement::TEnreg::AjoutSource(int32_t no)
{
    ChargeSources();
    const int rang = PremierVide(TabSource);
    if (rang < 0)
        return -1;
    TabSource[rang] = no;
    return no;
}

void TEvenement::TEnreg::SupprSource(int rang)
{
    ChargeSources();
    SupprimeSlot(TabSource, rang, 0);
}

int TEvenement::TEnreg::ChercheRgNoSource(int32_t no)
{
    ChargeSources();
    return ChercheNumero(TabSource, no);
}

int TEvenement::TEnreg::CountSource()
{
    ChargeSources();
    return CompteNonNuls(TabSource);
}

int32_t& TEvenement::TEnreg::Illustration(int rang)
{
    ChargeIllustrations();
    return RangValide(rang) ? TabIllustration[rang] : SlotHorsTableau();
}

int32_t TEvenement::TEnreg::AjoutIllustration(int32_t no)
{
    ChargeIllustrations();
    if (ChercheNumero(TabIllustration, no) >= 0)
        return no;
    const int rang = PremierVide(TabIllustration);
    if (rang < 0)
        return -1;
    TabIllustration[rang] = no;
    return no;
}

void TEvenement::TEnreg::SupprIllustration(int rang)
{
    ChargeIllustrations();
    if (!RangValide(rang))
        return;
    const int32_t supprimee = TabIllustration[rang];
    SupprimeSlot(TabIllustration, rang, 0);
    SupprimeTranscription(supprimee);
}

int TEvenement::TEnreg::ChercheRgNoIllustration(int32_t no)
{
    ChargeIllustrations();
    return ChercheNumero(TabIllustration, no);
}

int TEvenement::TEnreg::CountIllustration()
{
    ChargeIllustrations();
    return CompteNonNuls(TabIllustration);
}

bool TEvenement::TEnreg::SetIllustration(bool enAvant, int32_t no, bool exact)
{
    ChargeIllustrations();
    if (enAvant) {
        for (int r = 0; r < MaxTableau; ++r)
            if (TabIllustration[r] == no && (exact || (r + 1 < MaxTableau && TabIllustration[r + 1] != 0))) {
                NoIllustrationParDefaut = exact ? r : r + 1;
                return true;
            }
    } else {
        for (int r = MaxTableau - 1; r >= 0; --r)
            if (TabIllustration[r] == no && (exact || (r > 0 && TabIllustration[r - 1] != 0))) {
                NoIllustrationParDefaut = exact ? r : r - 1;
                return true;
            }
    }
    NoIllustrationParDefaut = -1;
    return false;
}

void TEvenement::TEnreg::SetNoConj(int32_t no, int32_t autre)
{
    if (no == NoPersA)
        NoPersB = autre;
    else if (no == NoPersB)
        NoPersA = autre;
}

void TEvenement::TEnreg::SetLibelleChamps(const AnsiString& libelle)
{
    LibelleChamps = libelle.SubString(1, TailleLibelle);
}

void TEvenement::TEnreg::SetDonnee(const UnicodeString& texte)
{
    Donnee = texte.SubString(1, TailleDonnee);
}

void TEvenement::TEnreg::SetLieuDit(const UnicodeString& texte)
{
    LieuDit = texte.SubString(1, TailleLieuDit);
}

void TEvenement::TEnreg::Set(const TChpCs* definition, TChampBase::TSousChamps partie, const UnicodeString& valeur)
{
    switch (partie) {
    case TChampBase::scActe: Date.SetActe(ToAnsi(valeur)); break;
    case TChampBase::scCalendrier:
        Date.TypeCalend = valeur.IsEmpty() ? ' ' : static_cast<char>(ToAnsi(valeur.SubString(1, 1))[1]);
        break;
    case TChampBase::scDate: Date.SetDate(ToAnsi(valeur)); break;
    case TChampBase::scLieu: Lieu = ToIntInString(ToAnsi(valeur), 1); break;
    case TChampBase::scLieuDit: SetLieuDit(valeur); break;
    case TChampBase::scIllustration: AjoutIllustration(ToIntInString(ToAnsi(valeur), 1)); break;
    default:
        if (partie >= TChampBase::scMorceau && definition) {
            definition->SetMorceauNo(partie - TChampBase::scMorceau + 1, valeur, Donnee, TailleDonnee);
        }
        break;
    }
}

void TEvenement::TEnreg::Get(const TChpCs* definition, TChampBase::TSousChamps partie, UnicodeString& valeur) const
{
    switch (partie) {
    case TChampBase::scActe: valeur = ToUnicode(Date.GetActe()); break;
    case TChampBase::scCalendrier: valeur = ToUnicode(AnsiString(&Date.TypeCalend, Date.TypeCalend ? 1 : 0)); break;
    case TChampBase::scDate: valeur = ToUnicode(AnsiString(Date.Date)); break;
    case TChampBase::scLieu: valeur = UnicodeString::IntToStr(Lieu); break;
    case TChampBase::scLieuDit: valeur = LieuDit; break;
    default:
        if (partie >= TChampBase::scMorceau && definition)
            valeur = definition->GetMorceauNo(partie - TChampBase::scMorceau + 1, Donnee);
        break;
    }
}

AnsiString TEvenement::TEnreg::ChargeActe(int style) const
{
    const AnsiString code = Date.GetActe();
    const AnsiString test = UpperCase(code);
    const bool imprecis = test == "P" || test == "C" || test == "E";
    if (style == ')' && imprecis)
        return "^";
    if (style == '*' && imprecis)
        return "*";
    return code;
}

AnsiString TEvenement::TEnreg::ChargeAvecStyle(int style) const
{
    int styleLieu = 124;
    int styleDate = 1;
    if (style == 211)
        styleDate = 5;
    else if (style == 212) {
        styleLieu = 144;
        styleDate = 27;
    }
    const TGestFichier* gest = GenealogieCourante();
    const AnsiString lieu = gest ? ToAnsi(gest->ChargeLieu(*this, styleLieu, true)) : AnsiString();
    return (ChargeActe('(') + " " + ChargeDate(Date, false, styleDate, false, true, false) + " " + lieu).Trim();
}

UnicodeString TEvenement::TEnreg::GetLieuDitOuResidence() const
{
    if (LieuDit.IsEmpty() && LibelleChamps == "RESIDENCE")
        return Donnee;
    return LieuDit;
}
