// Reading the name index: rows by id, by person and by person and ranks, and the walks through
// which the person searches go over it, each on a cursor of its own so that the module's table
// component keeps its index and position for the keyed reads and writes meanwhile.

#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/acr/AcrCollation.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

#include <sqlite3.h>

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
void ReadLetter(const TACRValue& value, char& letter)
{
    const QString text = value.AsText();
    const QStringView code = QStringView(text).trimmed();
    if (!code.isEmpty())
        letter = static_cast<char>(code.toInt());
}

// The fields of a row from the surname on.
void ReadFields(TACRDataSet& row, TIndexPerson::TEnreg& e)
{
    const auto column = [&row](int c) { return row.FieldValue(c); };
    e.Nom = column(ColNom).AsText();
    e.Prenom = column(ColPrenom).AsText();
    e.NomSoundex = column(ColNomSoundex).AsText();
    e.PrenomSoundex = column(ColPrenomSoundex).AsText();
    e.AnneeMin = static_cast<int16_t>(column(ColAnneeMin).AsInt64());
    e.AnneeMax = static_cast<int16_t>(column(ColAnneeMax).AsInt64());
    e.NoPers = static_cast<int32_t>(column(ColNoPers).AsInt64());
    e.RgNom = static_cast<int16_t>(column(ColRgNom).AsInt64());
    e.RgPrenom = static_cast<int16_t>(column(ColRgPrenom).AsInt64());
    e.RgPrenomUsuel = static_cast<int16_t>(column(ColRgPrenomUsuel).AsInt64());
    ReadLetter(column(ColTypePersonne), e.TypePersonne);
    ReadLetter(column(ColFicheSupprimee), e.FicheSupprimee);
    ReadLetter(column(ColSexe), e.Sexe);
}

// The letter of a column holding the decimal text of its code, read from the engine's bytes.
void ReadLetter(sqlite3_stmt* st, int column, char& letter)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    const QByteArrayView code = QByteArrayView(text, sqlite3_column_bytes(st, column)).trimmed();
    if (!code.isEmpty())
        letter = static_cast<char>(code.toInt());
}

QString ReadText(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

// A row of a statement over the whole row, straight from the engine: the walks read many.
void ReadElement(const TACRStatement& statement, TEltIndex& e)
{
    sqlite3_stmt* st = statement.Handle();
    e.ID = sqlite3_column_int(st, ColID);
    e.Nom = ReadText(st, ColNom);
    e.Prenom = ReadText(st, ColPrenom);
    e.NomSoundex = ReadText(st, ColNomSoundex);
    e.PrenomSoundex = ReadText(st, ColPrenomSoundex);
    e.AnneeMin = static_cast<int16_t>(sqlite3_column_int(st, ColAnneeMin));
    e.AnneeMax = static_cast<int16_t>(sqlite3_column_int(st, ColAnneeMax));
    e.NoPers = sqlite3_column_int(st, ColNoPers);
    e.RgNom = static_cast<int16_t>(sqlite3_column_int(st, ColRgNom));
    e.RgPrenom = static_cast<int16_t>(sqlite3_column_int(st, ColRgPrenom));
    e.RgPrenomUsuel = static_cast<int16_t>(sqlite3_column_int(st, ColRgPrenomUsuel));
    ReadLetter(st, ColTypePersonne, e.TypePersonne);
    ReadLetter(st, ColFicheSupprimee, e.FicheSupprimee);
    ReadLetter(st, ColSexe, e.Sexe);
}

}  // namespace

void TModuleBDD::GetIndexPerson(int number, std::vector<int32_t>& ids)
{
    try {
        // The order of "ParNoPers": the rows of one number by row id.
        TACRStatement st = ACRDatabase.Connection().Prepare(
            QStringLiteral("SELECT ID FROM IndexNomPrenoms WHERE NoPers = ? ORDER BY NoPers, ID"));
        st.Bind(1, number);
        while (st.Step())
            ids.push_back(static_cast<int32_t>(st.ColumnInt64(0)));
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
        TACRStatement st = ACRDatabase.Connection().Prepare(QStringLiteral("SELECT * FROM IndexNomPrenoms WHERE ID = ?"));
        st.Bind(1, id);
        if (!st.Step())
            return false;
        // Read into a copy: a row that fails half-way leaves the element as it was.
        TEltIndex read = *element;
        ReadElement(st, read);
        *element = read;
        return true;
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

namespace {

// The key columns of the orders a statement can walk on; the row id follows them in the index.
QStringList OrdreIndex(const QString& indexName)
{
    if (indexName.compare(QStringLiteral("ParNomPrenom"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Nom"), QStringLiteral("Prenom")};
    if (indexName.compare(QStringLiteral("ParPrenom"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Prenom")};
    if (indexName.compare(QStringLiteral("ParID"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("ID")};
    return {};
}

QString Colonne(const QString& nom)
{
    return nom == QStringLiteral("ID") ? nom : nom + QStringLiteral(" COLLATE ") + QString::fromLatin1(kCollationCI);
}

// Piece p of the rows after a key of n columns, each piece one seek of the index: the first
// n - 1 - p columns equal to the key, the next one at or after it (p = 0) or after it, in the
// order of the columns that remain, then the row id.
TACRStatement Piece(TACRDatabase& database, const QStringList& cles, const std::vector<TACRValue>& debut, int p)
{
    const int egales = static_cast<int>(cles.size()) - 1 - p;
    QString condition;
    for (int i = 0; i < egales; ++i)
        condition += Colonne(cles[i]) + QStringLiteral(" = ? AND ");
    condition += Colonne(cles[egales]) + (p == 0 ? QStringLiteral(" >= ?") : QStringLiteral(" > ?"));
    QString ordre;
    for (int i = egales; i < cles.size(); ++i)
        ordre += Colonne(cles[i]) + QStringLiteral(", ");
    TACRStatement st = database.Connection().Prepare(QStringLiteral("SELECT * FROM IndexNomPrenoms WHERE ") + condition +
                                                     QStringLiteral(" ORDER BY ") + ordre + QStringLiteral("ID"));
    for (int i = 0; i <= egales; ++i)
        st.Bind(i + 1, debut[static_cast<size_t>(i)]);
    return st;
}

// The value of a key column of an element.
TACRValue ValeurCle(const TEltIndex& e, const QString& cle)
{
    if (cle == QStringLiteral("Nom"))
        return e.Nom.q();
    if (cle == QStringLiteral("Prenom"))
        return e.Prenom.q();
    return int64_t{e.ID};
}

// In the first piece, a row of the start's key that comes before the start row (or is that row,
// when the start is excluded).
bool AvantDebut(const TACRStatement& st, const TModuleBDD::TParcoursIndex& parcours)
{
    const int64_t id = st.ColumnInt64(ColID);
    if (id > parcours.IdDebut || (id == parcours.IdDebut && parcours.Inclus))
        return false;
    const QString& derniere = parcours.Ordre.back();
    if (derniere == QStringLiteral("ID"))
        return true;
    const int colonne = derniere == QStringLiteral("Nom") ? ColNom : ColPrenom;
    return LocaleCompare(st.Column(colonne).AsText(), parcours.Debut.back().AsText(), false) == 0;
}

}  // namespace

int TModuleBDD::BeginParcoursIndexPerson(const QStringList& keys, const AnsiString& indexName,
                                         const AnsiString& filter)
{
    auto& parcours = ParcoursIndex.emplace_back(std::make_unique<TParcoursIndex>());
    parcours->Curseur = std::make_unique<TACRTable>(&ACRDatabase, QStringLiteral("IndexNomPrenoms"));
    TACRTable& cursor = *parcours->Curseur;
    std::vector<TACRValue> values;
    for (const QString& k : keys)
        values.emplace_back(k);
    const QString index = indexName.IsEmpty() ? QStringLiteral("ParID") : ToUnicode(indexName).q();
    cursor.SetFiltered(false);
    cursor.SetFilter(QString());
    cursor.SetIndexName(index);
    cursor.Open();
    const QString text = ToUnicode(filter).q().trimmed();
    if (!text.isEmpty()) {
        cursor.SetFilter(text);
        cursor.SetFiltered(true);
    } else {
        parcours->Ordre = OrdreIndex(index);
    }
    // Open placed the cursor on the first row, and a filter does when a row is next needed.
    if (values.empty() || !text.isEmpty())
        return cursor.RecordCount();
    cursor.FindNearest(values);
    return cursor.Eof() ? 0 : cursor.RecordCount() - cursor.RecNo() + 1;
}

bool TModuleBDD::ReadIndexPersonParcours(TEltIndex* element)
{
    if (ParcoursIndex.empty() || !element)
        return false;
    TParcoursIndex& parcours = *ParcoursIndex.back();
    TACRTable& cursor = *parcours.Curseur;
    if (parcours.Ordre.isEmpty()) {
        const bool read = ReadIndexPersonData(element, cursor);
        if (read)
            cursor.Next();
        return read;
    }
    if (parcours.Lu == parcours.Page.size() && !parcours.Fin) {
        try {
            ChargePageParcoursIndex(parcours);
        } catch (const Exception& e) {
            Log(u"ReadIndexPersonParcours", e, true);
            return false;
        }
    }
    if (parcours.Lu == parcours.Page.size())
        return false;
    *element = std::move(parcours.Page[parcours.Lu++]);
    return true;
}

void TModuleBDD::ChargePageParcoursIndex(TParcoursIndex& parcours)
{
    parcours.Page.clear();
    parcours.Lu = 0;
    if (parcours.Depart) {
        TEltIndex depart;
        if (!ReadIndexPersonData(&depart, *parcours.Curseur)) {
            parcours.Fin = true;
            return;
        }
        parcours.Debut.clear();
        for (const QString& cle : parcours.Ordre)
            parcours.Debut.push_back(ValeurCle(depart, cle));
        parcours.IdDebut = depart.ID;
        parcours.Inclus = true;
        parcours.Depart = false;
    }
    for (int piece = 0; piece < parcours.Ordre.size() && parcours.Page.size() < parcours.Taille; ++piece) {
        TACRStatement st = Piece(ACRDatabase, parcours.Ordre, parcours.Debut, piece);
        while (parcours.Page.size() < parcours.Taille && st.Step())
            if (piece != 0 || !AvantDebut(st, parcours))
                ReadElement(st, parcours.Page.emplace_back());
    }
    if (parcours.Page.empty()) {
        parcours.Fin = true;
        return;
    }
    const TEltIndex& dernier = parcours.Page.back();
    parcours.Debut.clear();
    for (const QString& cle : parcours.Ordre)
        parcours.Debut.push_back(ValeurCle(dernier, cle));
    parcours.IdDebut = dernier.ID;
    parcours.Inclus = false;
    parcours.Taille = std::min<size_t>(parcours.Taille * 4, 1024);
}

// The cursor moved: the rows are read on from its new row.
void TModuleBDD::ReplaceParcoursIndex(TParcoursIndex& parcours)
{
    parcours.Depart = true;
    parcours.Page.clear();
    parcours.Lu = 0;
    parcours.Fin = false;
}

bool TModuleBDD::SauteNomIndexPersonParcours(TEltIndex* element)
{
    if (ParcoursIndex.empty() || !element)
        return false;
    TParcoursIndex& parcours = *ParcoursIndex.back();
    TACRTable& cursor = *parcours.Curseur;
    if (cursor.IndexName().compare(QStringLiteral("ParNomPrenom"), Qt::CaseInsensitive) != 0 || cursor.Filtered())
        return ReadIndexPersonParcours(element);
    const UnicodeString nom = element->Nom;
    try {
        cursor.FindNearest({nom.q()}, true);
        ReplaceParcoursIndex(parcours);
    } catch (const Exception& e) {
        Log(u"SauteNomIndexPersonParcours", e, false);
        cursor.Cancel();
        return ReadIndexPersonParcours(element);
    }
    return ReadIndexPersonParcours(element) && element->Nom != nom;
}

void TModuleBDD::SetPosRecNoIndexPersonParcours(int recNo)
{
    if (ParcoursIndex.empty())
        return;
    ParcoursIndex.back()->Curseur->SetRecNo(recNo);
    ReplaceParcoursIndex(*ParcoursIndex.back());
}

void TModuleBDD::EndParcoursIndexPerson()
{
    if (ParcoursIndex.empty())
        return;
    TACRTable& cursor = *ParcoursIndex.back()->Curseur;
    cursor.SetFiltered(false);
    cursor.Close();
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
            t.Fields(colonne).SetAsWideString(DebutTexte(valeur, taille));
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
