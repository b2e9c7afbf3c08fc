// Sources of events (rows of Sources attached to an event by ID_EVEN, ordered by RANG), and the
// attaching, detaching and ranking shared with the illustrations.

#include "corvane/ModuleBDD.h"

#include "corvane/Gest_fic_Evenement.h"
#include "platform/Exceptions.h"
#include "corvane/Gest_fic_Source.h"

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

void TModuleBDD::AttachRows(TACRTable& table, const QString& keyIndex, int32_t idEven, const int32_t* ids)
{
    std::set<int32_t> wanted(ids, ids + TEvenement::MaxTableau);
    wanted.erase(0);
    if (!table.Active())
        table.Open();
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

void TModuleBDD::UpdaterSourceOfEven(TEvenement& even)
{
    if (even.Enreg.SourcesChargees)
        AttachRows(ACRTableSources, QStringLiteral("ParID_SOURCE"), even.Enreg.NoEven, even.Enreg.TabSource);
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
