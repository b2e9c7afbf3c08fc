// Rows of Evenements: events (Type 0) and simple fields (any other type) of persons and couples.
// Reading by identifier, walks on the second component, the column writers that post a row only
// when a column changed, new identifiers, and the date index of a date text.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/acr/AcrBulkInsert.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/texte/Bo_math.h"

#include <QScopeGuard>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

enum Col {
    cID,
    cType,
    cLibelleChamps,
    cDonnee,
    cNoPersA,
    cNoPersB,
    cActe,
    cTypeCalend,
    cDate,
    cLieu,
    cLieuDit,
    cNote,
    cNoIllustrationParDefaut,
    cLienExtEven,
    cDONNEE,
    cDATE,
    cRANG_A,
    cRANG_B,
    cDateLastModif,
};

QString TrimmedRight(const QString& s)
{
    qsizetype end = s.size();
    while (end > 0 && s[end - 1].unicode() <= 0x20)
        --end;
    return s.left(end);
}

QString Nfc(const QString& s) { return s.normalized(QString::NormalizationForm_C); }

// Writes a column when the row is new or the value differs; remembers that something changed.
class TColumnWriter {
public:
    TColumnWriter(TACRDataSet& t, bool isNew) : t_(t), changed_(isNew) {}
    void Write(int column, const TACRValue& value, const TACRValue& compared)
    {
        if (changed_) {
            t_.Fields(column).SetValue(value);
        } else if (!(Normalised(column, t_.Fields(column).Value()) == Normalised(column, compared))) {
            t_.Fields(column).SetValue(value);
            changed_ = true;
        }
    }
    void Write(int column, const TACRValue& value) { Write(column, value, value); }
    bool Changed() const { return changed_; }

private:
    // Stored texts and numbers compare as the table reads them: NULL as 0 or "".
    TACRValue Normalised(int column, const TACRValue& v) const
    {
        const TACRFieldDef* f = t_.FieldDefAt(column);
        if (f->IsInteger())
            return TACRValue(v.AsInt64());
        return TACRValue(v.AsText());
    }
    TACRDataSet& t_;
    bool changed_;
};

void WriteRank(TColumnWriter& w, int32_t noPersRang, int32_t rang, int32_t a, int32_t b)
{
    if (noPersRang == -1 || rang == -1)
        return;
    if (noPersRang == a)
        w.Write(cRANG_A, rang);
    else if (noPersRang == b)
        w.Write(cRANG_B, rang);
}

}  // namespace

void TModuleBDD::GetEvenement(TEvenement& even, TACRDataSet& row)
{
    TEvenement::TEnreg& e = even.Enreg;
    e.LibelleChamps = row.Fields(cLibelleChamps).AsAnsiString();
    e.Donnee = row.Fields(cDonnee).AsWideString().q().left(TEvenement::TailleDonnee);
    e.NoPersA = row.Fields(cNoPersA).AsInteger();
    e.NoPersB = row.Fields(cNoPersB).AsInteger();
    if (dynamic_cast<TACRTable*>(&row))
        e.Type = row.Fields(cType).AsInteger();
    e.Date.SetActe(row.Fields(cActe).AsAnsiString().SubString(1, 2));
    const AnsiString calendrier = row.Fields(cTypeCalend).AsAnsiString();
    e.Date.TypeCalend = calendrier.IsEmpty() ? '?' : calendrier[1];
    e.Date.SetDate(row.Fields(cDate).AsAnsiString());
    e.Lieu = LieuValide(row.Fields(cLieu).AsInteger());
    e.LieuDit = row.Fields(cLieuDit).AsWideString().q().left(TEvenement::TailleLieuDit);
    e.Note = NoteValide(row.Fields(cNote).AsInteger());
    e.NoIllustrationParDefaut = row.Fields(cNoIllustrationParDefaut).AsInteger();
    e.ID = row.Fields(cID).AsInteger();
    AppliqueEvenPartage(even);
}

int32_t TModuleBDD::LieuValide(int32_t lieu) const
{
    // Without places in memory (an unreadable places table) nothing is bounded, so that the next
    // save does not clear them all.
    if (Owner && Owner->FicLieux && !Owner->FicLieux->IndexNo.empty())
        AnnuleSiSupLong(lieu, Owner->FicLieux->NoLieuMax(), nullptr);
    return std::max(lieu, 0);
}

int32_t TModuleBDD::NoteValide(int32_t note) const
{
    AnnuleSiSupLong(note, Owner && Owner->FicNotes ? Owner->FicNotes->NbEnreg : INT32_MAX, nullptr);
    return note;
}

void TModuleBDD::AppliqueEvenPartage(TEvenement& even)
{
    TEvenement::TEnreg& e = even.Enreg;
    if (!DefChpsCs || (Owner && !Owner->GestionEvenPartages) || e.NoPersB != 0 || e.NoPersA <= 0)
        return;
    const TChpCs* definition = DefChpsCs->RechercheChampsInternePtr(e.LibelleChamps, false);
    if (!definition || !definition->EvenementPartage)
        return;
    if (!e.PersAssocieesChargees) {
        e.PersAssocieesChargees = true;
        ChargerPersAssocieeOfEven(even);
    }
    const int32_t premier = e.TabPersAssociee[0].Lien.No;
    e.NoPersB = -(premier >= 1 ? premier : e.NoPersA);
}

void TModuleBDD::GetChpsSimple(TChpsSimple& chps, TACRDataSet& row)
{
    TChpsSimple::TEnreg& e = chps.Enreg;
    e.LibelleChamps = row.Fields(cLibelleChamps).AsAnsiString();
    e.Donnee = row.Fields(cDonnee).AsWideString().q().left(TChpsSimple::TailleDonneeBDD);
    e.NoPersA = row.Fields(cNoPersA).AsInteger();
    e.NoPersB = row.Fields(cNoPersB).AsInteger();
    e.ID = row.Fields(cID).AsInteger();
}

void TModuleBDD::LectureEven(TEvenement& even)
{
    const int32_t no = even.Enreg.NoEven;
    if (no < 1)
        return;
    // A worker's module reads through a query of its own and never moves the shared cursor.
    if (!(NameBDD == AnsiString("ThreadPrincipale"))) {
        TACRQuery q(&ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT * FROM Evenements WHERE ID = :id"));
        q.SetParam(QStringLiteral("id"), no);
        q.Open();
        if (!q.Eof())
            GetEvenement(even, q);
        return;
    }
    const auto lit = [&] {
        if (!ACRTAbleEven.Active())
            ACRTAbleEven.Open();
        ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
        if (ACRTAbleEven.FindKey({no}))
            GetEvenement(even, ACRTAbleEven);
    };
    try {
        lit();
    } catch (const Exception&) {
        // A component closed under the read (by a repair) is reopened once; an open one gives up.
        if (!ACRTAbleEven.Active())
            lit();
    }
}

void TModuleBDD::LectureChpsSimple(TChpsSimple& chps)
{
    if (!ACRTAbleEven.Active())
        ACRTAbleEven.Open();
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    if (ACRTAbleEven.FindKey({chps.No}))
        GetChpsSimple(chps, ACRTAbleEven);
}

bool TModuleBDD::LectureEven(const AnsiString& libelle, TEvenement& even, int32_t noPers, int32_t autre)
{
    if (!DataExists(libelle, noPers, autre))
        return false;
    // The number first: the shared-event rule loads the cited persons of that number.
    even.Enreg.NoEven = ACRTAbleEven.Fields(cID).AsInteger();
    GetEvenement(even, ACRTAbleEven);
    return true;
}

bool TModuleBDD::LectureChpsSimple(const AnsiString& libelle, int32_t noPers, TChpsSimple& chps)
{
    if (!DataExists(libelle, noPers, 0))
        return false;
    GetChpsSimple(chps, ACRTAbleEven);
    chps.No = chps.Enreg.ID;
    return true;
}

bool TModuleBDD::GetEventByID(int32_t id, TEvenement& even)
{
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    if (!ACRTAbleEven.FindKey({id}) || ACRTAbleEven.Fields(cType).AsInteger() != 0)
        return false;
    GetEvenement(even, ACRTAbleEven);
    return true;
}

AnsiString TModuleBDD::GetLibelleEvent(int32_t id)
{
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({id}) ? ACRTAbleEven.Fields(cLibelleChamps).AsAnsiString() : AnsiString();
}

AnsiString TModuleBDD::GetDateEvent(int32_t id)
{
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({id}) ? AnsiString(std::to_string(ACRTAbleEven.Fields(cDATE).AsInteger()))
                                      : AnsiString();
}

bool TModuleBDD::NoEvenExists(int32_t id)
{
    if (id == 0)
        return true;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({id}) && ACRTAbleEven.Fields(cType).AsInteger() == 0;
}

bool TModuleBDD::NoChpsSimpleExists(int32_t id)
{
    if (id == 0)
        return true;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({id}) && ACRTAbleEven.Fields(cType).AsInteger() == 1;
}

int TModuleBDD::BeginParcoursEvens(const AnsiString& filter, const AnsiString& indexName,
                                   const std::vector<TACRValue>* key, bool countBefore)
{
    TACRTable& t = ACRTableEvenPrc;
    const QString filterText = ToUnicode(filter).q().trimmed();
    const QString index = indexName.IsEmpty() ? QStringLiteral("ParID") : ToUnicode(indexName).q();
    t.Open();
    t.SetFiltered(false);
    t.SetFilter(filterText);
    t.SetIndexName(index);
    t.SetFiltered(!filterText.isEmpty());
    t.First();
    if (!key || !filterText.isEmpty()) {
        if (filterText.isEmpty() && index == u"ParID" && !key) {
            t.Last();
            const int maxId = t.Fields(cID).AsInteger();
            t.First();
            return maxId;
        }
        return t.RecordCount();
    }
    t.FindNearest(*key);
    if (countBefore) {
        // The rows before the key: the number of the row at the key, less one.
        const int before = t.Eof() ? t.RecordCount() : t.RecNo() - 1;
        t.First();
        return before;
    }
    return t.Eof() ? 0 : t.RecordCount() - t.RecNo() + 1;
}

int TModuleBDD::BeginParcoursChpsSimple(const AnsiString& filter, const AnsiString& indexName)
{
    return BeginParcoursEvens(filter, indexName);
}

void TModuleBDD::GetEvenParcours(TEvenement& even, int recNo)
{
    even.NouvelleFiche(0);
    if (recNo != -1)
        ACRTableEvenPrc.SetRecNo(recNo);
    // The number first: the shared-event rule loads the cited persons of that number.
    even.Enreg.NoEven = ACRTableEvenPrc.Fields(cID).AsInteger();
    GetEvenement(even, ACRTableEvenPrc);
    ACRTableEvenPrc.Next();
}

void TModuleBDD::GetChpsSimpleParcours(TChpsSimple& chps)
{
    chps.NouvelleFiche(0);
    chps.No = ACRTableEvenPrc.Fields(cID).AsInteger();
    GetChpsSimple(chps, ACRTableEvenPrc);
    ACRTableEvenPrc.Next();
}

bool TModuleBDD::GetDataParcours(TEvenement& even, TChpsSimple& chps)
{
    if (ACRTableEvenPrc.Fields(cType).AsInteger() != 0) {
        GetChpsSimpleParcours(chps);
        return true;
    }
    GetEvenParcours(even);
    return false;
}

void TModuleBDD::EndParcoursEvens()
{
    ACRTableEvenPrc.SetFiltered(false);
    ACRTableEvenPrc.Close();
}

TACRDataSet& TModuleBDD::LigneEven()
{
    if (evenEnMasse_)
        return *evenEnMasse_;
    return ACRTAbleEven;
}

// Posts the row when a column changed, else cancels it; returns the row's identifier. It is
// taken before the post (the one given, or the edited row's), or from the engine for a row it
// numbered, so that the cursor never has to find the row again only to read it. A failed insert
// has none: 0 unless one was given.
int32_t TModuleBDD::FinitLigneEven(bool changed)
{
    TACRDataSet& row = LigneEven();
    TACRBulkInsert* const enMasse = std::exchange(evenEnMasse_, nullptr);
    const bool inserting = enMasse || ACRTAbleEven.State() == TACRState::Insert;
    const int32_t id = row.Fields(cID).AsInteger();
    if (!changed) {
        if (enMasse)
            enMasse->Cancel();
        else
            Cancel(ACRTAbleEven);
        return id;
    }
    row.Fields(cDateLastModif).SetValue(HeureEcritureTexte());
    const bool posted = enMasse ? PostEnMasse(*enMasse) : PostInTable(ACRTAbleEven);
    return posted && inserting && id == 0 ? static_cast<int32_t>(ACRDatabase.Connection().LastInsertRowid()) : id;
}

void TModuleBDD::AbandonneLigneEven()
{
    evenNeuve_ = false;
    if (evenEnMasse_)
        std::exchange(evenEnMasse_, nullptr)->Cancel();
}

int32_t TModuleBDD::SetEvenement(TEvenement& even, bool noDependents)
{
    // A row left half written by an error is not posted with the next one.
    const auto abandon = qScopeGuard([this] { AbandonneLigneEven(); });
    const bool neuve = std::exchange(evenNeuve_, false);
    TACRDataSet& t = LigneEven();
    TEvenement::TEnreg& e = even.Enreg;
    const bool isNew = evenEnMasse_ || ACRTAbleEven.State() == TACRState::Insert;
    t.Fields(cType).SetAsInteger(0);
    TColumnWriter w(t, isNew);
    w.Write(cLibelleChamps, TModuleBDD::EffControles(ToUnicode(e.LibelleChamps).q()));
    const QString donnee = TrimmedRight(e.Donnee.q()).left(TEvenement::TailleDonnee);
    w.Write(cDonnee, Nfc(donnee), donnee);
    w.Write(cNoPersA, e.NoPersA);
    w.Write(cNoPersB, e.NoPersB);
    w.Write(cActe, ToUnicode(e.Date.GetActe()).q());
    t.Fields(cTypeCalend).SetAsWideString(QString(QChar(static_cast<char16_t>(AnsiCharToUnicode(e.Date.TypeCalend))))
                                              .remove(u' ')
                                              .remove(QChar(u'\0')));
    w.Write(cDate, ToUnicode(e.Date.GetDate()).q());
    w.Write(cLieu, e.Lieu);
    const QString lieuDit = EffControles(e.LieuDit.q());
    w.Write(cLieuDit, Nfc(lieuDit), lieuDit);
    w.Write(cNote, e.Note);
    w.Write(cNoIllustrationParDefaut, e.NoIllustrationParDefaut);
    // The key passes through the 8-bit code page, as the searches compare it; composed first, so
    // that accents typed as combining marks keep their letters.
    w.Write(cDONNEE, FormatChaine_Donnee(ToUnicode(ToAnsi(UnicodeString(Nfc(e.Donnee.q())))), false).q());
    AnsiString date = e.Date.GetDate();
    const char calendrier = e.Date.TypeCalend;
    if (calendrier == 'H' || calendrier == 'h')
        date = ConvHebraiqueGregorien(date);
    else if (calendrier == 'R' || calendrier == 'r')
        date = ConvRepublicainGregorien(date);
    w.Write(cDATE, ConvDateEnDateIndex(date));
    WriteRank(w, even.NoPersRang, even.Rang, e.NoPersA, e.NoPersB);
    const bool changed = w.Changed();
    const int32_t id = FinitLigneEven(changed);
    if (e.NoEven == 0)
        e.NoEven = id;
    if (!noDependents) {
        EnregistrementPersAssociees(even, neuve);
        UpdaterIllustrationOfEven(even, neuve);
        UpdaterSourceOfEven(even, neuve);
    }
    if (changed)
        UpdateDateModifGenea();
    return id;
}

int32_t TModuleBDD::SetChpsSimple(TChpsSimple& chps)
{
    const auto abandon = qScopeGuard([this] { AbandonneLigneEven(); });
    evenNeuve_ = false;
    TACRDataSet& t = LigneEven();
    TChpsSimple::TEnreg& e = chps.Enreg;
    TColumnWriter w(t, evenEnMasse_ || ACRTAbleEven.State() == TACRState::Insert);
    w.Write(cType, 1);
    w.Write(cLibelleChamps, TModuleBDD::EffControles(ToUnicode(e.LibelleChamps).q()));
    const QString donnee = Nfc(TrimmedRight(e.Donnee.q()).left(TChpsSimple::TailleDonneeBDD));
    w.Write(cDonnee, donnee);
    w.Write(cNoPersA, e.NoPersA);
    w.Write(cNoPersB, e.NoPersB);
    if (e.LibelleChamps == AnsiString("DCF") || e.LibelleChamps == AnsiString("DDMF"))
        w.Write(cDATE, ConvDateEnDateIndex(ToAnsi(UnicodeString(donnee))));
    else
        w.Write(cDONNEE, FormatChaine_Donnee(UnicodeString(donnee), false).q());
    WriteRank(w, chps.NoPersRang, chps.Rang, e.NoPersA, e.NoPersB);
    const bool changed = w.Changed();
    const int32_t id = FinitLigneEven(changed);
    if (changed)
        UpdateDateModifGenea();
    return id;
}

bool TModuleBDD::IsReserved(int32_t id, std::set<int32_t>& reserved)
{
    if (id == 0)
        return true;
    return reserved.erase(id) > 0;
}

bool TModuleBDD::TrouveLigneEven(int32_t id)
{
    // A new or reserved identifier has no row yet: no lookup, the cursor stays as it is.
    if (IsReserved(id, ReservedEvens))
        return false;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({id});
}

void TModuleBDD::EnregistrementEven(TEvenement& even)
{
    const int32_t no = even.Enreg.NoEven;
    if (TrouveLigneEven(no)) {
        EditInTable(ACRTAbleEven);
        SetEvenement(even, false);
        return;
    }
    InsereLigneEven(no);
    even.Enreg.NoEven = SetEvenement(even, false);
}

int32_t TModuleBDD::EnregistrementChpsSimple(TChpsSimple& chps)
{
    if (TrouveLigneEven(chps.No)) {
        EditInTable(ACRTAbleEven);
        SetChpsSimple(chps);
        return chps.No;
    }
    InsereLigneEven(chps.No);
    chps.No = SetChpsSimple(chps);
    return chps.No;
}

void TModuleBDD::InsereLigneEven(int32_t id)
{
    AbandonneLigneEven();
    // An identifier the counter hands out now was never given before: no row hangs on it.
    evenNeuve_ = id == 0 && NextIdEven != 0;
    if (evenNeuve_)
        id = NextIdEven++;
    // A new row whose identifier is known needs nothing back from the engine: an import writes it
    // with the others.
    if (id != 0 && ecritureEnMasse_) {
        evenEnMasse_ = &EnMasse(ACRTAbleEven);
        evenEnMasse_->Insert();
    } else {
        InsertInTable(ACRTAbleEven);
    }
    if (id != 0)
        LigneEven().Fields(cID).SetAsInteger(id);
}

int32_t TModuleBDD::ReturnNewNumEven()
{
    if (NextIdEven != 0)
        return ReserveNextIdEven();
    TEvenement even(nullptr, 0);
    InsertInTable(ACRTAbleEven);
    return SetEvenement(even, false);
}

int32_t TModuleBDD::ReturnNewNumChpsSimple()
{
    if (NextIdEven != 0)
        return ReserveNextIdEven();
    TChpsSimple chps(nullptr, 0);
    InsertInTable(ACRTAbleEven);
    return SetChpsSimple(chps);
}

int32_t TModuleBDD::ReserveNextIdEven()
{
    ReservedEvens.insert(NextIdEven);
    return NextIdEven++;
}
