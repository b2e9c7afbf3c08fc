// The persons of a genealogy kept in the database: one row of Personnes per person number, its
// spouse and child links packed in one blob, and the numbers of the deleted persons kept apart in
// PersonnesSuppr so that they can be listed without reading every person.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "platform/RecordFields.h"
#include "platform/acr/AcrBulkInsert.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

namespace {

constexpr int kTailleLien = TLienConj::TailleStockee;

enum ColonnePersonne {
    ColID, ColTypePersonne, ColFicheSupprimee, ColSexe, ColPere, ColMere, ColData, ColNom, ColPrenoms, ColOrdrePU,
    ColNote, ColNbEnf, ColNbConj
};

void LogFailure(const char16_t* where, const Exception& e)
{
    const UnicodeString line = UnicodeString(where) + u" : " + e.Message();
    AddLog(line, UnicodeString(), UnicodeString(u"LogMsgError"));
    AddLog(line, UnicodeString(), UnicodeString(u"LogMsgDebug"));
}

// Copies at most size characters and the terminating zero.
void CopyName(char16_t* target, int size, const QString& text)
{
    const int n = std::min<int>(size, static_cast<int>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, target);
    target[n] = 0;
}

QString NameOf(const char16_t* name) { return QString::fromUtf16(name).normalized(QString::NormalizationForm_C); }

}  // namespace

bool TModuleBDD::ReadPersonData(int* number, TPerson::TEnregPublic* record, TACRTable& table)
{
    if (!record || table.Eof())
        return false;
    try {
        *number = table.Fields(ColID).AsInteger();
        record->FicheSupprimee = static_cast<char>(table.Fields(ColFicheSupprimee).AsInteger());
        record->TypePersonne = static_cast<char>(table.Fields(ColTypePersonne).AsInteger());
        record->Sexe = static_cast<char>(table.Fields(ColSexe).AsInteger());
        record->Pere = table.Fields(ColPere).AsInteger();
        record->Mere = table.Fields(ColMere).AsInteger();
        // Stored the other way round from their names; the writer agrees.
        const int spouses = table.Fields(ColNbEnf).AsInteger();
        const int children = table.Fields(ColNbConj).AsInteger();
        for (auto& link : record->Conjoints)
            link.No = 0;
        for (auto& link : record->Enfants)
            link.No = 0;
        if (spouses < 0 || children < 0 || spouses > TPerson::NbConjoints || children > TPerson::NbEnfants)
            throw EConvertError(UnicodeString(u"Nombre de liens invalide"));
        if (spouses + children > 0) {
            const QByteArray blob = table.Fields(ColData).AsBytes();
            if (!blob.isEmpty()) {
                const auto* bytes = reinterpret_cast<const uint8_t*>(blob.constData());
                const size_t size = static_cast<size_t>((spouses + children) * kTailleLien);
                if (static_cast<size_t>(blob.size()) < size)
                    throw EReadError(UnicodeString(u"Données de la fiche tronquées"));
                TRecordReader reader(std::span<const uint8_t>(bytes, size));
                for (int i = 0; i < spouses; ++i)
                    record->Conjoints[i].Lit(reader);
                for (int i = 0; i < children; ++i) {
                    record->Enfants[i].Lit(reader);
                    reader.Skip(kTailleLien - TLienPers::TailleStockee);
                }
            }
        }
        CopyName(record->Nom, TPerson::TailleNom, table.Fields(ColNom).AsWideString().q());
        CopyName(record->Prenoms, TPerson::TaillePrenoms, table.Fields(ColPrenoms).AsWideString().q());
        record->OrdrePU = static_cast<uint8_t>(table.Fields(ColOrdrePU).AsInteger());
        record->Note = table.Fields(ColNote).AsInteger();
        return true;
    } catch (const Exception& e) {
        LogFailure(u"ReadPersonData", e);
        return false;
    }
}

void TModuleBDD::ReadPerson(TPerson::TEnregPublic* record, int number)
{
    if (!record)
        return;
    try {
        ACRTablePers.SetIndexName(QStringLiteral("ParID"));
        if (ACRTablePers.FindKey({number})) {
            int read = 0;
            ReadPersonData(&read, record, ACRTablePers);
        } else {
            record->FicheSupprimee = 'O';
        }
    } catch (const Exception& e) {
        LogFailure(u"ReadPerson", e);
    }
}

bool TModuleBDD::PersonneNouvelle(int number)
{
    const auto i = static_cast<size_t>(number);
    if (!ecritureEnMasse_ || number < 0 || (i < personnesConnues_.size() && personnesConnues_[i]))
        return false;
    if (i >= personnesConnues_.size())
        personnesConnues_.resize(std::max(i + 1, personnesConnues_.size() * 2));
    personnesConnues_[i] = true;
    return true;
}

int TModuleBDD::WritePerson(TPerson::TEnregPublic* record, int number)
{
    if (!record)
        return -1;
    try {
        TACRTable& t = ACRTablePers;
        TACRBulkInsert* enMasse = nullptr;
        char oldFlag = 0;
        if (PersonneNouvelle(number)) {
            enMasse = &EnMasse(t);
            enMasse->Insert();
        } else {
            t.SetIndexName(QStringLiteral("ParID"));
            if (number >= 0 && t.FindKey({number})) {
                oldFlag = static_cast<char>(t.Fields(ColFicheSupprimee).AsInteger());
                EditInTable(t);
            } else {
                InsertInTable(t);
            }
        }
        TACRDataSet& row = enMasse ? static_cast<TACRDataSet&>(*enMasse) : t;
        if (number >= 0)
            row.Fields(ColID).SetAsInteger(number);
        row.Fields(ColTypePersonne).SetAsInteger(static_cast<uint8_t>(record->TypePersonne));
        row.Fields(ColFicheSupprimee).SetAsInteger(static_cast<uint8_t>(record->FicheSupprimee));
        row.Fields(ColSexe).SetAsInteger(static_cast<uint8_t>(record->Sexe));
        row.Fields(ColPere).SetAsInteger(record->Pere.No);
        row.Fields(ColMere).SetAsInteger(record->Mere.No);
        TRecordWriter writer;
        int spouses = 0;
        int children = 0;
        for (const auto& link : record->Conjoints)
            if (link.No > 0) {
                link.Ecrit(writer);
                ++spouses;
            }
        // The header row (0) keeps its two numbers in their slots, whatever their values.
        const int slotsEntete = number == 0 ? 2 : 0;
        for (int i = 0; i < TPerson::NbEnfants; ++i)
            if (const auto& link = record->Enfants[i]; link.No > 0 || i < slotsEntete) {
                link.Ecrit(writer);
                writer.WriteInt32(-1);
                ++children;
            }
        row.Fields(ColData).SetAsBytes(QByteArray(reinterpret_cast<const char*>(writer.Bytes().data()), writer.Size()));
        row.Fields(ColNom).SetAsWideString(NameOf(record->Nom));
        row.Fields(ColPrenoms).SetAsWideString(NameOf(record->Prenoms));
        row.Fields(ColOrdrePU).SetAsInteger(record->OrdrePU);
        row.Fields(ColNote).SetAsInteger(record->Note);
        row.Fields(ColNbEnf).SetAsInteger(spouses);
        row.Fields(ColNbConj).SetAsInteger(children);
        // A failed post is cancelled: the number read back would be another row's.
        if (!(enMasse ? PostEnMasse(*enMasse) : PostInTable(t)))
            return -1;
        // Known without reading the row back: the number given, else the engine's.
        const int written = number >= 0 ? number : static_cast<int>(ACRDatabase.Connection().LastInsertRowid());
        if (!enMasse)
            PersonneNouvelle(written);
        if (record->FicheSupprimee != oldFlag) {
            if (record->FicheSupprimee == 'O')
                AddPersSuppr(written);
            else if (record->FicheSupprimee == 'N' && oldFlag == 'O')
                RemovePersSuppr(written);
        }
        return written;
    } catch (const Exception& e) {
        LogFailure(u"WritePerson", e);
        return -1;
    }
}

int TModuleBDD::BeginParcoursPerson(const AnsiString& filter, const AnsiString& indexName)
{
    TACRTable& t = ACRTablePersPrc;
    t.SetFiltered(false);
    t.SetFilter(QString());
    t.SetIndexName(indexName.IsEmpty() ? QStringLiteral("ParID") : ToUnicode(indexName).q());
    t.Open();
    if (!filter.IsEmpty()) {
        t.SetFilter(ToUnicode(filter).q());
        t.SetFiltered(true);
    }
    t.First();
    return t.RecordCount();
}

bool TModuleBDD::ReadPersonParcours(TPerson* person)
{
    if (!person)
        return false;
    person->NouvelleFiche(0);
    int number = 0;
    const bool read = ReadPersonData(&number, &person->Enreg, ACRTablePersPrc);
    if (read) {
        person->NoPers = number;
        ACRTablePersPrc.Next();
    }
    return read;
}

void TModuleBDD::EndParcoursPerson()
{
    ACRTablePersPrc.SetFiltered(false);
    ACRTablePersPrc.Close();
}

void TModuleBDD::AddPersSuppr(int number) { ChangePersSuppr(number, true); }

void TModuleBDD::RemovePersSuppr(int number) { ChangePersSuppr(number, false); }

void TModuleBDD::ChangePersSuppr(int number, bool deleted)
{
    if (number <= 0)
        return;
    try {
        TACRTable& t = ACRTablePersSup;
        t.SetIndexName(QStringLiteral("ParID"));
        const bool present = t.FindKey({number});
        if (present && !deleted) {
            DeleteInTable(t);
        } else if (!present && deleted) {
            InsertInTable(t);
            t.Fields(0).SetAsInteger(number);
            PostInTable(t);
        }
    } catch (const Exception&) {
        // The list is kept up to date as far as it can be; the person row is written.
    }
}

int TModuleBDD::CountPersonDelete()
{
    const bool apart = ACRDatabase.TableExists(QStringLiteral("PersonnesSuppr"));
    ACRQuerySelect.SetSQL(apart ? QStringLiteral("SELECT count(*) FROM PersonnesSuppr")
                                : QStringLiteral("SELECT count(*) FROM Personnes WHERE FicheSupprimee = 79"));
    ACRQuerySelect.Open();
    const int n = ACRQuerySelect.Eof() ? 0 : ACRQuerySelect.Fields(0).AsInteger();
    ACRQuerySelect.Close();
    return n;
}

int TModuleBDD::CountPerson(bool byQuery)
{
    const int deleted = CountPersonDelete();
    int n;
    if (byQuery) {
        ACRQuerySelect.SetSQL(QStringLiteral("SELECT count(*) FROM Personnes"));
        ACRQuerySelect.Open();
        // Row 0 is the file's header, not a person.
        n = (ACRQuerySelect.Eof() ? 0 : ACRQuerySelect.Fields(0).AsInteger()) - 1;
        ACRQuerySelect.Close();
    } else {
        // The highest number known: the person file's record count is read from it too.
        n = GetMaxNoPers();
    }
    return std::max(0, n - deleted);
}

int TModuleBDD::GetMaxNoPers()
{
    ACRTablePers.SetIndexName(QStringLiteral("ParID"));
    ACRTablePers.Last();
    return ACRTablePers.HasCurrentRow() ? ACRTablePers.Fields(ColID).AsInteger() : 0;
}

int TModuleBDD::InsertPerson()
{
    InsertInTable(ACRTablePers);
    if (!PostInTable(ACRTablePers))
        return -1;
    const int number = ACRTablePers.Fields(ColID).AsInteger();
    PersonneNouvelle(number);
    return number;
}

bool TModuleBDD::PersonDeleted(int number)
{
    if (number <= 0)
        return true;
    ACRTablePers.SetIndexName(QStringLiteral("ParID"));
    if (!ACRTablePers.FindKey({number}))
        return true;
    return ACRTablePers.Fields(ColFicheSupprimee).AsInteger() == 'O';
}

void TModuleBDD::GetListPersSuppr(std::set<int32_t>& numbers)
{
    const bool apart = ACRDatabase.TableExists(QStringLiteral("PersonnesSuppr"));
    ACRQuerySelect.SetSQL(apart ? QStringLiteral("SELECT ID FROM PersonnesSuppr")
                                : QStringLiteral("SELECT ID FROM Personnes WHERE FicheSupprimee = 79"));
    ACRQuerySelect.Open();
    for (ACRQuerySelect.First(); !ACRQuerySelect.Eof(); ACRQuerySelect.Next())
        numbers.insert(ACRQuerySelect.Fields(0).AsInteger());
    ACRQuerySelect.Close();
}
