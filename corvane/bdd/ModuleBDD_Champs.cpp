// Field maintenance on Evenements: whether a person has a row of a label, the kind of a row, the
// identifiers of event rows (the highest, moving a row to another identifier or another person)
// and the person identifiers kept as "ID_PERS" simple fields. Every value reaches the engine as
// a bound parameter.

#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/Progress.h"
#include "platform/acr/AcrError.h"

#include <set>
#include <utility>

namespace {

const QString LibelleIdPers = QStringLiteral("ID_PERS");

using TParams = std::initializer_list<std::pair<QString, TACRValue>>;

void Prepare(TACRQuery& q, const QString& sql, TParams params)
{
    q.Close();
    q.SetSQL(sql);
    for (const auto& [name, value] : params)
        q.SetParam(name, value);
}

void Execute(TACRQuery& q, const QString& sql, TParams params)
{
    Prepare(q, sql, params);
    q.ExecSQL();
}

// The first column of the first row, 0 when there is none.
int64_t Scalar(TACRQuery& q, const QString& sql, TParams params)
{
    Prepare(q, sql, params);
    q.Open();
    const int64_t v = q.Eof() ? 0 : q.Fields(0).AsInt64();
    q.Close();
    return v;
}

QString Texte(const AnsiString& s) { return ToUnicode(s).q(); }

// The sources, cited persons and pictures of an event follow it to its new identifier.
void DeplaceRattachements(TACRQuery& q, int32_t ancien, int32_t nouveau)
{
    for (const char16_t* table : {u"Sources", u"PersAssociees", u"Illustrations"})
        Execute(q,
                QStringLiteral("UPDATE ") + QString::fromUtf16(table) +
                    QStringLiteral(" SET ID_EVEN = :nouveau WHERE ID_EVEN = :ancien"),
                {{QStringLiteral("nouveau"), nouveau}, {QStringLiteral("ancien"), ancien}});
}

}  // namespace

bool TModuleBDD::DataExists(const AnsiString& label, int a, int b)
{
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParNoPersAEtLib"));
    const QString libelle = Texte(label);
    const auto trouve = [&](int pers, int autre) {
        t.FindNearest({pers, libelle});
        for (; !t.Eof() && t.FieldByName(QStringLiteral("NoPersA")).AsInteger() == pers; t.Next())
            if (t.FieldByName(QStringLiteral("LibelleChamps")).AsWideString().q() == libelle &&
                t.FieldByName(QStringLiteral("NoPersB")).AsInteger() == autre)
                return true;
        return false;
    };
    return trouve(a, b) || (b > 0 && trouve(b, a));
}

void TModuleBDD::ChangeTypeEvenement(int32_t id, int type)
{
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    if (!t.FindKey({id}))
        return;
    EditInTable(t);
    t.FieldByName(QStringLiteral("Type")).SetAsInteger(type);
    PostInTable(t);
}

int32_t TModuleBDD::GetIDEventMax(bool fallback)
{
    TACRTable& t = ACRTAbleEven;
    try {
        t.SetIndexName(QStringLiteral("ParID"));
        t.Last();
        return t.HasCurrentRow() ? t.FieldByName(QStringLiteral("ID")).AsInteger() : 0;
    } catch (const EACRError&) {
    }
    try {
        if (fallback) {
            if (!t.Active())
                t.Open();
            t.SetIndexName(QStringLiteral("ParID"));
            return static_cast<int32_t>(t.LastAutoIncValue());
        }
        return static_cast<int32_t>(Scalar(ACRQuerySelect, QStringLiteral("SELECT MAX(ID) FROM Evenements"), {}));
    } catch (const EACRError&) {
        return -1;
    }
}

int32_t TModuleBDD::ShiftIDEvent(int32_t id)
{
    const QString colonnes = QStringLiteral(
        "Type, LibelleChamps, Donnee, NoPersA, NoPersB, Acte, TypeCalend, Date, Lieu, LieuDit, Note, "
        "NoIllustrationParDefaut, LienExtEven, _DONNEE, _DATE, RANG_A, RANG_B, DateLastModif");
    Execute(ACRQuery,
            QStringLiteral("INSERT INTO Evenements(") + colonnes + QStringLiteral(") SELECT ") + colonnes +
                QStringLiteral(" FROM Evenements WHERE ID = :id"),
            {{QStringLiteral("id"), id}});
    // Without a row to copy, the highest identifier belongs to some other event.
    if (ACRQuery.RowsAffected() == 0)
        return 0;
    const int32_t nouveau = GetIDEventMax(true);
    Execute(ACRQuery, QStringLiteral("UPDATE Evenements SET NoPersA = 0, NoPersB = 0 WHERE ID = :id"),
            {{QStringLiteral("id"), id}});
    DeplaceRattachements(ACRQuery, id, nouveau);
    return nouveau;
}

bool TModuleBDD::IsIdEventExists(int32_t id)
{
    return Scalar(ACRQuerySelect, QStringLiteral("SELECT count(*) FROM Evenements WHERE ID = :id"),
                  {{QStringLiteral("id"), id}}) != 0;
}

int32_t TModuleBDD::GetNextRangEven(int32_t person, bool sideA, int type)
{
    if (person == 0)
        return 0;
    const QString sql = sideA
        ? QStringLiteral("SELECT MAX(RANG_A) FROM Evenements WHERE NoPersA = :pers AND Type = :type")
        : QStringLiteral("SELECT MAX(RANG_B) FROM Evenements WHERE NoPersB = :pers AND Type = :type");
    try {
        return static_cast<int32_t>(
            Scalar(ACRQuerySelect, sql, {{QStringLiteral("pers"), person}, {QStringLiteral("type"), type}}) + 1);
    } catch (const EACRError&) {
        return 1;
    }
}

void TModuleBDD::EvenChangeNoPersA(int32_t id, int32_t person, bool isEvent)
{
    int32_t b = 0;
    try {
        b = static_cast<int32_t>(Scalar(ACRQuerySelect,
                                        QStringLiteral("SELECT NoPersB FROM Evenements WHERE ID = :id AND NoPersA = :pers"),
                                        {{QStringLiteral("id"), id}, {QStringLiteral("pers"), person}}));
    } catch (const EACRError&) {
    }
    const int type = isEvent ? 0 : 1;
    const int32_t rangB = GetNextRangEven(b, false, type);
    const int32_t rangA = GetNextRangEven(person, true, type);
    Execute(ACRQuery,
            QStringLiteral("UPDATE Evenements SET NoPersA = :pers, RANG_A = :rangA, RANG_B = :rangB, Type = :type "
                           "WHERE ID = :id"),
            {{QStringLiteral("pers"), person},
             {QStringLiteral("rangA"), rangA},
             {QStringLiteral("rangB"), rangB},
             {QStringLiteral("type"), type},
             {QStringLiteral("id"), id}});
}

bool TModuleBDD::EvenChangeID(int32_t oldId, int32_t wantedId)
{
    if (!IsIdEventExists(oldId) || IsIdEventExists(wantedId))
        return false;
    const int32_t max = GetIDEventMax(true);
    if (oldId < wantedId && oldId == max)
        ACRTAbleEven.SetLastAutoIncValue(wantedId);
    // Only the last event may move to or above the highest identifier.
    if (wantedId >= max && oldId != max)
        return false;
    try {
        Execute(ACRQuery, QStringLiteral("UPDATE Evenements SET ID = :nouveau WHERE ID = :ancien"),
                {{QStringLiteral("nouveau"), wantedId}, {QStringLiteral("ancien"), oldId}});
        DeplaceRattachements(ACRQuery, oldId, wantedId);
    } catch (const EACRError&) {
    }
    return true;
}

bool TModuleBDD::IsIDevenAssocieNoPers(int32_t id, int32_t person)
{
    return Scalar(ACRQuerySelect,
                  QStringLiteral("SELECT count(*) FROM Evenements WHERE ID = :id AND (NoPersA = :pers OR NoPersB = :pers)"),
                  {{QStringLiteral("id"), id}, {QStringLiteral("pers"), person}}) != 0;
}

bool TModuleBDD::IsIDPersExists(const AnsiString& idPers)
{
    return Scalar(ACRQuerySelect,
                  QStringLiteral("SELECT count(*) FROM Evenements WHERE LibelleChamps = :libelle AND Donnee = :id"),
                  {{QStringLiteral("libelle"), LibelleIdPers}, {QStringLiteral("id"), Texte(idPers)}}) != 0;
}

void TModuleBDD::AnalyzeIdPers(std::map<int32_t, AnsiString>& duplicates, TProgress* progress)
{
    // Identifiers compare exactly: a pattern match would take "_" and "%" for wildcards and
    // empty the identifiers of persons that share nothing. Detached rows and the rows of deleted
    // persons hold nobody's identifier.
    Prepare(ACRQuerySelect,
            QStringLiteral("SELECT NoPersA, Donnee FROM Evenements WHERE LibelleChamps = :libelle AND NoPersA > 0"),
            {{QStringLiteral("libelle"), LibelleIdPers}});
    ACRQuerySelect.Open();
    std::map<QString, std::vector<int32_t>> porteurs;
    for (; !ACRQuerySelect.Eof(); ACRQuerySelect.Next())
        porteurs[ACRQuerySelect.Fields(1).AsWideString().q()].push_back(ACRQuerySelect.Fields(0).AsInteger());
    ACRQuerySelect.Close();
    if (progress) {
        progress->SetMax(static_cast<int>(porteurs.size()));
        progress->SetPosition(0);
    }
    for (const auto& [id, liste] : porteurs) {
        if (liste.size() > 1)
            for (const int32_t pers : liste)
                duplicates.emplace(pers, ToAnsi(UnicodeString(id)));
        if (progress)
            progress->Step();
    }
}

void TModuleBDD::DeleteDuplicatedIdPers(std::map<int32_t, AnsiString> duplicates, TProgress* progress)
{
    if (progress) {
        progress->SetMax(static_cast<int>(duplicates.size()));
        progress->SetPosition(0);
    }
    std::set<AnsiString> traites;
    for (const auto& [pers, id] : duplicates) {
        // The search key goes with the value, so that no index lookup finds the emptied identifier.
        if (traites.insert(id).second)
            Execute(ACRQuery,
                    QStringLiteral("UPDATE Evenements SET Donnee = '', _DONNEE = '' WHERE NoPersA <> :pers AND "
                                   "LibelleChamps = :libelle AND Donnee = :id"),
                    {{QStringLiteral("pers"), pers}, {QStringLiteral("libelle"), LibelleIdPers}, {QStringLiteral("id"), Texte(id)}});
        if (progress)
            progress->Step();
    }
}
