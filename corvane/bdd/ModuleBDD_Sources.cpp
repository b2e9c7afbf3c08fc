// Sources of events (rows of Sources attached to an event by ID_EVEN, ordered by RANG), and the
// attaching, detaching and ranking shared with the illustrations.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/Gest_fic_Source.h"
#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <set>

namespace {

enum Col { cIdSource, cIdEven, cType, cDescriptif, cRang, cNumero, cUrl };

QString Nfc(const UnicodeString& s) { return s.q().normalized(QString::NormalizationForm_C); }

}  // namespace

bool TModuleBDD::LoadAttachedIds(TACRTable& table, int32_t idEven, int32_t* ids)
{
    ids[0] = 0;
    if (idEven == 0)
        return true;
    try {
        if (!table.Active())
            table.Open();
        table.SetIndexName(QStringLiteral("ParID_EVEN"));
        if (!table.FindKey({idEven}))
            return true;
        int taken = 0;
        for (; !table.Eof() && table.Fields(1).AsInteger() == idEven && taken < TEvenement::MaxTableau; table.Next())
            ids[taken++] = table.Fields(0).AsInteger();
        if (taken < TEvenement::MaxTableau)
            ids[taken] = 0;
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TModuleBDD::AttachRows(TACRTable& table, const QString& keyIndex, int32_t idEven, const int32_t* ids,
                            bool sansLignes)
{
    std::set<int32_t> wanted(ids, ids + TEvenement::MaxTableau);
    wanted.erase(0);
    if (sansLignes && wanted.empty())
        return;
    if (!table.Active())
        table.Open();
    if (!sansLignes) {
        table.SetIndexName(keyIndex);
        table.SetFilter(QStringLiteral("id_even=%1").arg(idEven));
        table.SetFiltered(true);
        while (!table.Eof()) {
            const int32_t id = table.Fields(0).AsInteger();
            if (wanted.erase(id) > 0) {
                table.Next();
                continue;
            }
            // Detached, the row leaves the selection and the next one becomes current.
            EditInTable(table);
            table.Fields(1).SetAsInteger(0);
            if (!PostInTable(table))
                table.Next();
        }
        table.SetFiltered(false);
    }
    table.SetIndexName(keyIndex);
    for (int32_t id : wanted) {
        if (!table.FindKey({id}))
            continue;
        EditInTable(table);
        table.Fields(1).SetAsInteger(idEven);
        PostInTable(table);
    }
}

void TModuleBDD::UpdateRang(TACRTable& table, int32_t idEven, const AnsiString& keyIndex)
{
    table.SetIndexName(QStringLiteral("ParID_EVEN"));
    table.SetFilter(QStringLiteral("ID_EVEN=%1").arg(idEven));
    table.SetFiltered(true);
    std::vector<std::pair<int32_t, int>> changes;
    int i = 0;
    for (table.First(); !table.Eof(); table.Next(), ++i)
        if (table.FieldByName(QStringLiteral("RANG")).AsInteger() != i)
            changes.emplace_back(table.Fields(0).AsInteger(), i);
    table.SetFiltered(false);
    if (changes.empty())
        return;
    std::sort(changes.begin(), changes.end());
    table.SetIndexName(QString::fromStdString(keyIndex.str()));
    for (const auto& [id, rank] : changes) {
        if (!table.FindKey({id}))
            continue;
        EditInTable(table);
        table.FieldByName(QStringLiteral("RANG")).SetAsInteger(rank);
        PostInTable(table);
    }
}

void TModuleBDD::ChargerSourceOfEven(TEvenement& even)
{
    if (!LoadAttachedIds(ACRTableSources, even.Enreg.NoEven, even.Enreg.TabSource))
        even.Enreg.ErreurLectureSource = 1;
}

void TModuleBDD::UpdaterSourceOfEven(TEvenement& even, bool sansLignes)
{
    if (even.Enreg.SourcesChargees)
        AttachRows(ACRTableSources, QStringLiteral("ParID_SOURCE"), even.Enreg.NoEven, even.Enreg.TabSource,
                   sansLignes);
}

void TModuleBDD::GetSource(TSource& source, TACRTable& table)
{
    source.No = table.Fields(cIdSource).AsInteger();
    source.Enreg.NoEven = table.Fields(cIdEven).AsInteger();
    source.Enreg.Type = table.Fields(cType).AsWideString();
    source.Enreg.Descriptif = table.Fields(cDescriptif).AsWideString();
    source.Enreg.Numero = table.Fields(cNumero).AsWideString();
    source.Enreg.Url = table.Fields(cUrl).AsWideString();
}

void TModuleBDD::LectureSource(TSource& source)
{
    if (!ACRTableSources.Active())
        ACRTableSources.Open();
    ACRTableSources.SetIndexName(QStringLiteral("ParID_SOURCE"));
    if (ACRTableSources.FindKey({source.No}))
        GetSource(source, ACRTableSources);
    else
        source.Enreg.Raz();
}

int32_t TModuleBDD::AjouterEltTableSource(TSource& source)
{
    TACRTable& t = ACRTableSources;
    InsertInTable(t);
    t.Fields(cIdEven).SetAsInteger(source.Enreg.NoEven);
    t.Fields(cType).SetAsWideString(source.Enreg.Type);
    t.Fields(cDescriptif).SetAsWideString(source.Enreg.Descriptif);
    t.Fields(cNumero).SetAsWideString(source.Enreg.Numero);
    t.Fields(cUrl).SetAsWideString(source.Enreg.Url);
    t.Fields(cRang).SetAsInteger(1000);
    if (source.No != 0)
        t.Fields(cIdSource).SetAsInteger(source.No);
    else if (NextIdSource != 0)
        t.Fields(cIdSource).SetAsInteger(NextIdSource++);
    PostInTable(t);
    return t.Fields(cIdSource).AsInteger();
}

void TModuleBDD::EnregistrementSource(TSource& source)
{
    TACRTable& t = ACRTableSources;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_SOURCE"));
    if (source.No != 0 && t.FindKey({source.No})) {
        EditInTable(t);
        t.Fields(cIdEven).SetAsInteger(source.Enreg.NoEven);
        t.Fields(cType).SetAsWideString(Nfc(source.Enreg.Type));
        t.Fields(cDescriptif).SetAsWideString(Nfc(source.Enreg.Descriptif));
        t.Fields(cNumero).SetAsWideString(Nfc(source.Enreg.Numero));
        t.Fields(cUrl).SetAsWideString(Nfc(source.Enreg.Url));
        PostInTable(t);
    } else {
        AjouterEltTableSource(source);
    }
    if (source.Enreg.NoEven != 0)
        UpdateRang(t, source.Enreg.NoEven, "ParID_SOURCE");
}

bool TModuleBDD::NoSourceExists(int32_t no)
{
    if (no == 0)
        return true;
    if (!ACRTableSources.Active())
        ACRTableSources.Open();
    ACRTableSources.SetIndexName(QStringLiteral("ParID_SOURCE"));
    return ACRTableSources.FindKey({no});
}

void TModuleBDD::SwapRangs(TACRTable& table, const QString& keyIndex, int32_t no1, int32_t no2)
{
    if (!table.Active())
        table.Open();
    table.SetIndexName(keyIndex);
    const QString rang = QStringLiteral("RANG");
    const auto lit = [&](int32_t no) { return table.FindKey({no}) ? table.FieldByName(rang).AsInteger() : 0; };
    const int rang1 = lit(no1);
    const int rang2 = lit(no2);
    const auto ecrit = [&](int32_t no, int valeur) {
        if (!table.FindKey({no}))
            return;
        EditInTable(table);
        table.FieldByName(rang).SetAsInteger(valeur);
        PostInTable(table);
    };
    ecrit(no2, rang1);
    ecrit(no1, rang2);
}

void TModuleBDD::SwapSources(int32_t no1, int32_t no2)
{
    SwapRangs(ACRTableSources, QStringLiteral("ParID_SOURCE"), no1, no2);
}

int32_t TModuleBDD::ReserveNumero(TACRTable& table, int32_t& counter, int tag)
{
    if (counter != 0)
        return counter++;
    if (!table.Active())
        table.Open();
    // The empty row holds the number until the record of that number is written.
    InsertInTable(table);
    table.FieldByName(QStringLiteral("RANG")).SetAsInteger(1000);
    if (tag >= 0 && table.FieldCount() > 4)
        table.Fields(4).SetAsInteger(tag);
    return PostInTable(table) ? table.Fields(0).AsInteger() : 0;
}

int32_t TModuleBDD::ReturnNewNumSource() { return ReserveNumero(ACRTableSources, NextIdSource, -1); }

int TModuleBDD::BeginParcoursRattachements(TACRTable& walk, const AnsiString& filter, const AnsiString& indexName,
                                           const QString& keyIndex)
{
    if (!walk.Active())
        walk.Open();
    walk.SetFiltered(false);
    walk.SetFilter(QString());
    walk.SetIndexName(indexName.IsEmpty() ? keyIndex : ToUnicode(indexName).q());
    const QString filtre = ToUnicode(filter).q().trimmed();
    walk.SetFilter(filtre);
    walk.SetFiltered(!filtre.isEmpty());
    walk.First();
    return walk.RecordCount();
}

bool TModuleBDD::SauteRattachementsMasques(TACRTable& walk, int& skipped, int32_t* persA, int32_t* persB)
{
    TACRTable& evens = ACRTAbleEven;
    evens.SetIndexName(QStringLiteral("ParID"));
    for (; !walk.Eof(); walk.Next()) {
        if (evens.FindKey({walk.Fields(1).AsInteger()})) {
            const int32_t a = evens.FieldByName(QStringLiteral("NoPersA")).AsInteger();
            if (a >= 0) {
                if (persA && persB) {
                    *persA = a;
                    *persB = evens.FieldByName(QStringLiteral("NoPersB")).AsInteger();
                }
                return true;
            }
        }
        ++skipped;
    }
    return false;
}

void TModuleBDD::EndParcoursRattachements(TACRTable& walk)
{
    walk.SetFiltered(false);
    walk.SetFilter(QString());
    walk.Close();
}

int TModuleBDD::BeginParcoursSources(const AnsiString& filter, const AnsiString& indexName)
{
    return BeginParcoursRattachements(ACRTableSourcesPrc, filter, indexName, QStringLiteral("ParID_SOURCE"));
}

bool TModuleBDD::GetSourceParcours(TSource& source, int& skipped, int32_t* persA, int32_t* persB)
{
    TACRTable& w = ACRTableSourcesPrc;
    if (w.Eof() || (persA && persB && !SauteRattachementsMasques(w, skipped, persA, persB)))
        return false;
    GetSource(source, w);
    w.Next();
    return true;
}

void TModuleBDD::EndParcoursSources() { EndParcoursRattachements(ACRTableSourcesPrc); }

void TModuleBDD::UpdateEventsSources(int32_t idEven, int rank)
{
    TACRTable& t = ACRTableSources;
    if (!t.Active())
        t.Open();
    InsertInTable(t);
    t.Fields(cIdEven).SetAsInteger(idEven);
    t.Fields(cType).SetAsWideString(u"WEB");
    t.Fields(cDescriptif).SetAsWideString(u"INSEE");
    t.Fields(cRang).SetAsInteger(rank + 1);
    PostInTable(t);
}
