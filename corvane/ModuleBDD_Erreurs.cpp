// Engine errors on the bound tables (crash log and repair question), repairs of the whole
// database and of one table, compaction and the read check of a table.

#include "corvane/ModuleBDD.h"

#include "corvane/Gest_fic.h"
#include "platform/Codepage.h"
#include "ustrel/Bo_disk.h"
#include "platform/acr/AcrError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

struct TableCodeName {
    int code;
    const char16_t* name;
};

constexpr TableCodeName kTableCodes[] = {
    {1, u"Evenements"}, {2, u"Sources"}, {3, u"Illustrations"}, {4, u"PersAssociees"}, {5, u"IndexNomPrenoms"}};

struct RepairStep {
    int percent;
    const char16_t* table;
    const char16_t* text;
};

constexpr RepairStep kRepairSteps[] = {
    {10, u"Evenements", u"Contrôle de la table des évènements..."},
    {20, u"Sources", u"Contrôle de la table des sources..."},
    {30, u"Illustrations", u"Contrôle de la table des illustrations..."},
    {35, u"PersAssociees", u"Contrôle de la table des personnes citées..."},
    {40, u"Lieux_Genealogie", u"Contrôle de la table des lieux..."},
    {45, u"Personnes", u"Contrôle de la table des personnes..."},
    {50, u"PersonnesSuppr", u"Contrôle de la table des personnes supprimées..."},
    {55, u"IndexNomPrenoms", u"Contrôle de la table des index des personnes..."},
    {60, u"RechercheFrondelis", u"Contrôle de la table des recherches insee..."},
    {70, u"Geolocalisation", u"Contrôle de la table des coordonnées géographiques..."},
    {80, u"NotesTranscription", u"Contrôle de la table des transcriptions..."},
};

bool OnMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

void TModuleBDD::BindErrorHandlers()
{
    const auto handler = [this](TACRTable& table, const EACRError& error, TACRDataAction& action) {
        ACRTAbleEvenPostError(table, error, action);
    };
    for (TACRTable* t : {&ACRTAbleEven, &ACRTAbleIllust, &ACRTableSources, &ACRTableGeo, &ACRTableIndexNomPrenoms,
                         &ACRTableIndexPersPrc, &ACRTableParents, &ACRTablePers, &ACRTablePersPrc,
                         &ACRTableLieuxGenealogie, &ACRTablePersSup}) {
        t->OnPostError = handler;
        t->OnEditError = handler;
        t->OnDeleteError = handler;
    }
    ACRTableTranscription.OnPostError = handler;
}

int TModuleBDD::TableCode(const TACRTable& table) const
{
    const std::pair<const TACRTable*, int> codes[] = {{&ACRTAbleEven, 1},
                                                       {&ACRTableSources, 2},
                                                       {&ACRTAbleIllust, 3},
                                                       {&ACRTablePersAssociee, 4},
                                                       {&ACRTableIndexNomPrenoms, 5}};
    for (const auto& [t, code] : codes)
        if (t == &table)
            return code;
    return 0;
}

TACRTable* TModuleBDD::TableOfCode(int code)
{
    for (const auto& c : kTableCodes)
        if (c.code == code)
            for (TACRTable* t : MainTables())
                if (t->TableName() == QString::fromUtf16(c.name))
                    return t;
    return nullptr;
}

UnicodeString TModuleBDD::LogFolder() const { return QFileInfo(ACRDatabase.DatabaseFileName.q()).absolutePath(); }

void TModuleBDD::ACRTAbleEvenPostError(TACRTable& table, const EACRError& error, TACRDataAction& action)
{
    BDDError(table, error.Message() + (error.OffersRestructure() ? UnicodeString() : UnicodeString(u" [11897]")));
    action = TACRDataAction::Abort;
}

int TModuleBDD::BDDError(TACRTable& table, const UnicodeString& message)
{
    if (!WriteCheckEnabled)
        return 0;
    const int rowId = table.HasCurrentRow() && table.FieldCount() > 0 ? table.Fields(0).AsInteger() : 0;
    if (QDir(LogFolder()).exists())
        AddLog(ToUnicode(NameBDD) + u"| " + UnicodeString(table.Name) + u"|" + UnicodeString::IntToStr(rowId) +
                   u"|1|" + message + u"|NamneBDD:" + ToUnicode(NameBDD),
               LogFolder() + u"/LogBDD.log");
    // A window is never shown from a worker thread: its module only logs.
    if (RepairQuestionOff || !AskRepair || !OnMainThread())
        return 0;
    const bool offer = !message.q().contains(QStringLiteral("11899")) && !message.q().contains(QStringLiteral("11897"));
    bool dontAskAgain = false;
    const int answer = AskRepair(message, offer, dontAskAgain);
    if (answer == 2 && OnRepairRequest)
        OnRepairRequest(TableCode(table));
    RepairQuestionOff = dontAskAgain;
    return 0;
}

bool TModuleBDD::RepairDatabase(bool level2, UnicodeString& log)
{
    bool result = false;
    const auto progress = [this](const UnicodeString& text, int overall) {
        if (OnRepairProgress)
            OnRepairProgress(text, overall, -1);
    };
    ACRDatabase.OnProgress = [this](TACRProgressOperation, int percent, bool& abort) {
        if (OnRepairProgress)
            OnRepairProgress(UnicodeString(), -1, percent);
        abort = IsCanceledRepair();
    };
    try {
        bool cancelled = false;
        for (const auto& step : kRepairSteps) {
            if (IsCanceledRepair()) {
                cancelled = true;
                break;
            }
            progress(UnicodeString(step.text), step.percent);
            for (TACRTable* t : MainTables())
                if (t->TableName() == QString::fromUtf16(step.table) && t->Exists())
                    RepairTable(*t);
        }
        if (!cancelled && !IsCanceledRepair()) {
            progress(UnicodeString(u"Correction de la base de données..."), 90);
            for (TACRTable* t : MainTables())
                t->Close();
            result = ACRDatabase.Repair(level2, log);
            progress(UnicodeString(), 99);
        }
    } catch (const Exception& e) {
        log += e.Message() + u"\n";
        result = false;
    }
    ACRDatabase.OnProgress = nullptr;
    try {
        if (!ACRDatabase.Connected())
            ACRDatabase.Connect();
        for (TACRTable* t : MainTables())
            OpenTableIfExists(*t);
    } catch (const Exception& e) {
        log += e.Message() + u"\n";
        return false;
    }
    return result;
}

bool TModuleBDD::RepairTable(TACRTable& table)
{
    const QString name = table.TableName();
    table.Close();
    const bool ok = ACRDatabase.RepairTable(name);
    try {
        table.Open();
    } catch (const Exception&) {
        return false;
    }
    return ok;
}

bool TModuleBDD::RepairTable(int tableCode)
{
    TACRTable* table = TableOfCode(tableCode);
    if (!table)
        return false;
    if (CopieADB().IsEmpty())
        return false;
    bool ok = RepairTable(*table);
    if (ok) {
        table->Close();
        ok = ACRDatabase.Compact();
        OpenTableIfExists(*table);
    }
    return ok;
}

void TModuleBDD::CompactBDD()
{
    for (TACRTable* t : MainTables())
        t->Close();
    ACRDatabase.Compact();
    OpenDataBase(false, false);
}

bool TModuleBDD::ControleLectureTable(const AnsiString& tableName)
{
    TACRTable table(&ACRDatabase, ToUnicode(tableName).q());
    try {
        if (!table.Exists())
            return true;
        table.Open();
        for (table.First(); !table.Eof(); table.Next())
            for (int i = 0; i < table.FieldCount(); ++i)
                table.Fields(i).AsWideString();
        return true;
    } catch (const Exception& e) {
        AddLog(UnicodeString(u"ControleLectureTable (") + ToUnicode(tableName) + u") : " + e.Message(), UnicodeString(),
               UnicodeString(u"LOG_BACKUP"));
        if (Owner)
            Owner->SignaleErreurBDD(ToUnicode(tableName), e.Message());
        return false;
    }
}
