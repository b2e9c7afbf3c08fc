// Reading the name index: rows by id, by person and by person and ranks, and the walks through
// which the person searches go over it, each on a cursor of its own so that the module's table
// component keeps its index and position for the keyed reads and writes meanwhile.

#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

namespace {

enum ColonneIndex {
    ColID, ColNom, ColPrenom, ColNomSoundex, ColPrenomSoundex, ColAnneeMin, ColAnneeMax, ColNoPers, ColRgNom,
    ColRgPrenom, ColRgPrenomUsuel, ColTypePersonne, ColFicheSupprimee, ColSexe
};

void Log(const char16_t* where, const Exception& e, bool debugToo)
{
    const UnicodeString line = UnicodeString(where) + u" : " + e.Message();
    AddLog(line, UnicodeString(), UnicodeString(u"LogMsgError"));
    if (debugToo)
        AddLog(line, UnicodeString(), UnicodeString(u"LogMsgDebug"));
}

// The letter whose decimal character code the column holds; an empty column keeps the letter.
void ReadLetter(TACRDataSet& row, int column, char& letter)
{
    const QString text = row.Fields(column).AsWideString().q().trimmed();
    if (!text.isEmpty())
        letter = static_cast<char>(text.toInt());
}

// The fields of a row from the surname on.
void ReadFields(TACRDataSet& row, TIndexPerson::TEnreg& e)
{
    e.Nom = row.Fields(ColNom).AsWideString();
    e.Prenom = row.Fields(ColPrenom).AsWideString();
    e.NomSoundex = row.Fields(ColNomSoundex).AsWideString();
    e.PrenomSoundex = row.Fields(ColPrenomSoundex).AsWideString();
    e.AnneeMin = static_cast<int16_t>(row.Fields(ColAnneeMin).AsInteger());
    e.AnneeMax = static_cast<int16_t>(row.Fields(ColAnneeMax).AsInteger());
    e.NoPers = row.Fields(ColNoPers).AsInteger();
    e.RgNom = static_cast<int16_t>(row.Fields(ColRgNom).AsInteger());
    e.RgPrenom = static_cast<int16_t>(row.Fields(ColRgPrenom).AsInteger());
    e.RgPrenomUsuel = static_cast<int16_t>(row.Fields(ColRgPrenomUsuel).AsInteger());
    ReadLetter(row, ColTypePersonne, e.TypePersonne);
    ReadLetter(row, ColFicheSupprimee, e.FicheSupprimee);
    ReadLetter(row, ColSexe, e.Sexe);
}

}  // namespace

void TModuleBDD::GetIndexPerson(int number, std::vector<int32_t>& ids)
{
    TACRTable& t = ACRTableIndexNomPrenoms;
    try {
        t.SetIndexName(QStringLiteral("ParNoPers"));
        if (!t.FindKey({number}))
            return;
        for (; !t.Eof() && t.Fields(ColNoPers).AsInteger() == number; t.Next())
            ids.push_back(t.Fields(ColID).AsInteger());
    } catch (const Exception& e) {
        Log(u"GetIndexPerson", e, true);
    }
}

void TModuleBDD::GetIndexEnreg(int number, TIndexPerson::TEnreg& record, int rgNom, int rgPrenom)
{
    QString sql = QStringLiteral("SELECT * FROM IndexNomPrenoms WHERE NoPers = :no");
    sql += rgNom == -1 ? QStringLiteral(" AND RgNom <= 1") : QStringLiteral(" AND RgNom = :rgNom");
    sql += rgPrenom == -1 ? QStringLiteral(" AND RgPrenom <= 1") : QStringLiteral(" AND RgPrenom = :rgPrenom");
    try {
        ACRQueryIndex.SetSQL(sql);
        ACRQueryIndex.SetParam(QStringLiteral("no"), number);
        if (rgNom != -1)
            ACRQueryIndex.SetParam(QStringLiteral("rgNom"), rgNom);
        if (rgPrenom != -1)
            ACRQueryIndex.SetParam(QStringLiteral("rgPrenom"), rgPrenom);
        ACRQueryIndex.Open();
        // Read into a copy: a row that fails half-way leaves the record as it was.
        TIndexPerson::TEnreg read = record;
        if (!ACRQueryIndex.Eof())
            ReadFields(ACRQueryIndex, read);
        record = read;
    } catch (const Exception& e) {
        Log(u"GetIndexEnreg", e, true);
    }
    ACRQueryIndex.Close();
}

bool TModuleBDD::ReadIndexPersonData(TEltIndex* element, TACRTable& table)
{
    if (!element || table.Eof())
        return false;
    try {
        element->ID = table.Fields(ColID).AsInteger();
        ReadFields(table, *element);
        return true;
    } catch (const Exception& e) {
        Log(u"ReadIndexPersonData", e, true);
        return false;
    }
}

bool TModuleBDD::ReadPersonIndex(TEltIndex* element, int id)
{
    if (!element)
        return false;
    try {
        ACRTableIndexNomPrenoms.SetIndexName(QStringLiteral("ParID"));
        return ACRTableIndexNomPrenoms.FindKey({id}) && ReadIndexPersonData(element, ACRTableIndexNomPrenoms);
    } catch (const Exception& e) {
        Log(u"ReadPersonIndex", e, true);
        return false;
    }
}

int TModuleBDD::GetMaxIdRecordIndex()
{
    TACRTable& t = ACRTableIndexNomPrenoms;
    try {
        t.SetIndexName(QStringLiteral("ParID"));
        t.Last();
        const int id = t.HasCurrentRow() ? t.Fields(ColID).AsInteger() : 0;
        t.First();
        return id;
    } catch (const Exception& e) {
        Log(u"GetMaxIdRecordIndex", e, true);
        return 0;
    }
}

int TModuleBDD::BeginParcoursIndexPerson(const QStringList& keys, const AnsiString& indexName,
                                         const AnsiString& filter)
{
    auto& cursor = ParcoursIndex.emplace_back(
        std::make_unique<TACRTable>(&ACRDatabase, QStringLiteral("IndexNomPrenoms")));
    std::vector<TACRValue> values;
    for (const QString& k : keys)
        values.emplace_back(k);
    cursor->SetFiltered(false);
    cursor->SetFilter(QString());
    cursor->SetIndexName(indexName.IsEmpty() ? QStringLiteral("ParID") : ToUnicode(indexName).q());
    cursor->Open();
    const QString text = ToUnicode(filter).q().trimmed();
    if (!text.isEmpty()) {
        cursor->SetFilter(text);
        cursor->SetFiltered(true);
    }
    // Open placed the cursor on the first row, and a filter does when a row is next needed.
    if (values.empty() || !text.isEmpty())
        return cursor->RecordCount();
    cursor->FindNearest(values);
    return cursor->Eof() ? 0 : cursor->RecordCount() - cursor->RecNo() + 1;
}

bool TModuleBDD::ReadIndexPersonParcours(TEltIndex* element)
{
    if (ParcoursIndex.empty())
        return false;
    TACRTable& cursor = *ParcoursIndex.back();
    const bool read = ReadIndexPersonData(element, cursor);
    if (read)
        cursor.Next();
    return read;
}

bool TModuleBDD::SauteNomIndexPersonParcours(TEltIndex* element)
{
    if (ParcoursIndex.empty() || !element)
        return false;
    TACRTable& cursor = *ParcoursIndex.back();
    if (cursor.IndexName().compare(QStringLiteral("ParNomPrenom"), Qt::CaseInsensitive) != 0 || cursor.Filtered())
        return ReadIndexPersonParcours(element);
    const UnicodeString nom = element->Nom;
    try {
        cursor.FindNearest({nom.q()}, true);
    } catch (const Exception& e) {
        Log(u"SauteNomIndexPersonParcours", e, false);
        cursor.Cancel();
        return ReadIndexPersonParcours(element);
    }
    return ReadIndexPersonParcours(element) && element->Nom != nom;
}

void TModuleBDD::SetPosRecNoIndexPersonParcours(int recNo)
{
    if (!ParcoursIndex.empty())
        ParcoursIndex.back()->SetRecNo(recNo);
}

void TModuleBDD::EndParcoursIndexPerson()
{
    if (ParcoursIndex.empty())
        return;
    ParcoursIndex.back()->SetFiltered(false);
    ParcoursIndex.back()->Close();
    ParcoursIndex.pop_back();
}

int TModuleBDD::CountPersonIndex()
{
    try {
        return ACRTableIndexNomPrenoms.RecordCount();
    } catch (const Exception& e) {
        Log(u"CountPersonIndex", e, true);
        return 0;
    }
}

int32_t TModuleBDD::WritePersonIndex(const TIndexPerson::TEnreg& record, int32_t id)
{
    TACRTable& t = ACRTableIndexNomPrenoms;
    try {
        if (id == 0) {
            InsertInTable(t);
        } else {
            t.SetIndexName(QStringLiteral("ParID"));
            if (!t.FindKey({id}))
                return -1;
            EditInTable(t);
        }
        const auto texte = [&](int colonne, const UnicodeString& valeur, int taille) {
            t.Fields(colonne).SetAsWideString(valeur.q().left(taille));
        };
        // Letters are kept as the decimal text of their codes.
        const auto lettre = [&](int colonne, char valeur) {
            t.Fields(colonne).SetAsWideString(QString::number(static_cast<unsigned char>(valeur)));
        };
        texte(ColNom, record.Nom, 21);
        texte(ColPrenom, record.Prenom, 21);
        texte(ColNomSoundex, record.NomSoundex, 5);
        texte(ColPrenomSoundex, record.PrenomSoundex, 5);
        t.Fields(ColAnneeMin).SetAsInteger(record.AnneeMin);
        t.Fields(ColAnneeMax).SetAsInteger(record.AnneeMax);
        t.Fields(ColNoPers).SetAsInteger(record.NoPers);
        t.Fields(ColRgNom).SetAsInteger(record.RgNom);
        t.Fields(ColRgPrenom).SetAsInteger(record.RgPrenom);
        t.Fields(ColRgPrenomUsuel).SetAsInteger(record.RgPrenomUsuel);
        lettre(ColTypePersonne, record.TypePersonne);
        lettre(ColFicheSupprimee, record.FicheSupprimee);
        lettre(ColSexe, record.Sexe);
        if (!PostInTableIndex())
            return -1;
        return id != 0 ? id : static_cast<int32_t>(t.LastAutoIncValue());
    } catch (const Exception& e) {
        Log(u"WritePersonIndex", e, true);
        if (t.State() == TACRState::Edit || t.State() == TACRState::Insert)
            Cancel(t);
        return -1;
    }
}

bool TModuleBDD::DeletePersonIndex(int32_t id)
{
    TACRTable& t = ACRTableIndexNomPrenoms;
    try {
        t.SetIndexName(QStringLiteral("ParID"));
        if (!t.FindKey({id}))
            return false;
        DeleteInTable(t);
        return true;
    } catch (const Exception& e) {
        Log(u"DeletePersonIndex", e, true);
        return false;
    }
}
