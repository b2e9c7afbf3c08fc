// Engine errors on the bound tables (crash log and repair question), repairs of the whole
// database and of one table, compaction and the read check of a table.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/Preferences.h"
#include "platform/Codepage.h"
#include "platform/Progress.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Mymsgdialog.h"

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

std::function<std::unique_ptr<TModuleBDD::TFormProgress>()> TModuleBDD::CreateFormProgress;

void TModuleBDD::BindErrorHandlers()
{
    // Whether the bound errors are reported is decided once, with the binding.
    WriteCheckEnabled = ReadValueRepare();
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
    // No window: every step reports through OnRepairProgress.
    FormProgress.reset();
    bool result = false;
    const auto progress = [this](const UnicodeString& text, int overall) {
        if (OnRepairProgress)
            OnRepairProgress(text, overall, -1);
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
            ACRDatabase.OnProgress = [this](TACRProgressOperation operation, int percent, bool& abort) {
                ACRDatabaseProgress(operation, percent, abort);
            };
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
    ACRDatabase.OnProgress = [this](TACRProgressOperation, int percent, bool& abort) {
        ACRTableDatabaseProgress(percent, abort);
    };
    const bool ok = ACRDatabase.RepairTable(name);
    ACRDatabase.OnProgress = nullptr;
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
    // The compaction rewrites the file under every connection: refused while others are open.
    if (!table || ACRDatabase.OtherConnectionsInProcess() > 0)
        return false;
    if (CopieADB().IsEmpty())
        return false;
    bool ok;
    {
        TProgressSession window(*this, UnicodeString(u"Réparation table..."), UnicodeString(table->TableName()),
                                false);
        ok = RepairTable(*table);
        if (ok) {
            if (FormProgress)
                FormProgress->SetCaption(UnicodeString(u"Compacter la base..."));
            ACRDatabase.OnProgress = [this](TACRProgressOperation operation, int percent, bool& abort) {
                ACRTableDatabaseProgress(percent, abort);
                ACRDatabaseProgress(operation, percent, abort);
            };
            table->Close();
            ok = ACRDatabase.Compact();
        }
    }
    OpenTableIfExists(*table);
    return ok;
}

void TModuleBDD::CompactBDD()
{
    if (ACRDatabase.OtherConnectionsInProcess() > 0)
        return;
    {
        TProgressSession window(*this, UnicodeString(u"Compacter la base..."), UnicodeString(u"..."), false);
        ACRDatabase.OnProgress = [this](TACRProgressOperation operation, int percent, bool& abort) {
            ACRTableDatabaseProgress(percent, abort);
            ACRDatabaseProgress(operation, percent, abort);
        };
        for (TACRTable* t : MainTables())
            t->Close();
        ACRDatabase.Compact();
    }
    OpenDataBase(false, false);
}

void TModuleBDD::RepaireIndexUnique()
{
    // Here the identifier is the row's own key, so the index needs no relaxing while the
    // duplicates are removed, nor tightening after.
    TProgressSession window(*this, UnicodeString(u"Mise à jour de la base de données..."), UnicodeString(u"..."),
                            true);
    OpenTableIfExists(ACRTAbleEven);
    std::vector<std::pair<int32_t, int>> duplicates;
    ACRQuerySelect.SetSQL(QStringLiteral("SELECT ID, count(*) FROM Evenements GROUP BY ID HAVING count(*) > 1 "
                                         "ORDER BY ID"));
    ACRQuerySelect.Open();
    for (ACRQuerySelect.First(); !ACRQuerySelect.Eof(); ACRQuerySelect.Next())
        duplicates.emplace_back(ACRQuerySelect.Fields(0).AsInteger(), ACRQuerySelect.Fields(1).AsInteger());
    ACRQuerySelect.Close();
    if (FormProgress)
        FormProgress->SetMax(static_cast<int>(duplicates.size()));
    int done = 0;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    for (const auto& [id, count] : duplicates) {
        for (int i = 1; i < count && ACRTAbleEven.FindKey({id}); ++i)
            DeleteInTable(ACRTAbleEven);
        if (FormProgress)
            FormProgress->SetPosition(++done);
    }
}

void TModuleBDD::AnalyseBDD(int table, TProgress* bar)
{
    struct Walked {
        const char16_t* table;
        const char16_t* index;
        const char16_t* shown;
    };
    static constexpr Walked kWalked[] = {{u"Evenements", u"ParID", u"Evenements"},
                                         {u"Sources", u"ParID_SOURCE", u"Source"}};
    if (table != 1 && table != 2)
        return;
    const Walked& w = kWalked[table - 1];
    const UnicodeString logFile = QFileInfo(DefaultLogFile().q()).absolutePath() +
                                  QStringLiteral("/DataModuleBDD_AnalyseBDD.log");
    // A cursor without error handler: a row that fails is counted here, not asked about.
    TACRTable cursor(&ACRDatabase, QString::fromUtf16(w.table));
    cursor.SetIndexName(QString::fromUtf16(w.index));
    cursor.Open();
    if (bar) {
        bar->SetMax(cursor.RecordCount());
        bar->SetPosition(0);
    }
    int faults = 0;
    StartBatch();
    for (cursor.First(); !cursor.Eof(); cursor.Next()) {
        int32_t id = 0;
        bool ok;
        try {
            id = cursor.Fields(0).AsInteger();
            EditInTable(cursor);
            // Each value written back as it is: a post without a change would write nothing.
            for (int i = 0; i < cursor.FieldCount(); ++i)
                cursor.SetFieldValue(i, cursor.FieldValue(i));
            ok = PostInTable(cursor);
        } catch (const Exception&) {
            Cancel(cursor);
            ok = false;
        }
        if (!ok) {
            ++faults;
            AddLog(UnicodeString(u"(") + UnicodeString(QString::fromUtf16(w.table)) + u") Enregistrement foireux : " +
                       UnicodeString::IntToStr(id),
                   logFile, UnicodeString(u"LogDataBase"));
        }
        if (bar)
            bar->Step();
    }
    EndBatch(true);
    if (faults > 0)
        MyMessageDlg(UnicodeString(u"Erreur detecté dans la table ") + UnicodeString(QString::fromUtf16(w.shown)) +
                         u" " + UnicodeString::IntToStr(faults) + u"\nErreur, Veuillez consulter le fichier " + logFile,
                     mtError, mbOK);
    else
        MyMessageDlg(UnicodeString(u"Tous est correcte"), mtInformation, mbOK);
}

bool TModuleBDD::EstErreurBDD(const std::exception& e) { return dynamic_cast<const EDatabaseError*>(&e) != nullptr; }

TModuleBDD::TProgressSession::TProgressSession(TModuleBDD& module, const UnicodeString& caption,
                                                 const UnicodeString& message, bool cancelVisible)
    : module_(module)
{
    module.FormProgress.reset();
    module.lastMessagePercent_ = -1;
    module.lastBarPercent_ = -1;
    // No window is ever shown from a worker thread.
    if (!CreateFormProgress || !OnMainThread())
        return;
    module.FormProgress = CreateFormProgress();
    TFormProgress* window = module.FormProgress.get();
    if (!window)
        return;
    window->SetCaption(caption);
    window->SetMessage(message);
    window->SetMax(100);
    window->SetPosition(0);
    window->SetCancelVisible(cancelVisible);
    window->OnCancel = [&module] { module.GestionAnnulation(); };
    window->Show();
}

TModuleBDD::TProgressSession::~TProgressSession()
{
    module_.ACRDatabase.OnProgress = nullptr;
    if (module_.FormProgress) {
        module_.FormProgress->Close();
        module_.FormProgress.reset();
    }
}

bool TModuleBDD::RestructureMAJ(const TACRTableDef& def)
{
    TProgressSession window(*this, UnicodeString(u"Mise à jour de la base de données..."), UnicodeString(u"..."), true);
    ACRDatabase.OnProgress = [this, name = def.Name](TACRProgressOperation, int percent, bool& abort) {
        ACRTableProgressMAJ(name, percent, abort);
    };
    return ACRDatabase.RestructureTable(def);
}

void TModuleBDD::ProgressWithoutWindow(int percent, bool& abort)
{
    if (OnRepairProgress)
        OnRepairProgress(UnicodeString(), -1, percent);
    abort = IsCanceledRepair();
}

void TModuleBDD::ACRDatabaseProgress(TACRProgressOperation operation, int percent, bool& abort)
{
    if (!FormProgress) {
        ProgressWithoutWindow(percent, abort);
        return;
    }
    if (percent >= 0 && percent != lastMessagePercent_) {
        FormProgress->SetMessage(
            UnicodeString(operation == TACRProgressOperation::Repair ? u"Réparation de la base... ("
                                                                     : u"Compactage de la base... (") +
            UnicodeString::IntToStr(percent) + u" %)");
        lastMessagePercent_ = percent;
    }
    FormProgress->ProcessMessages();
    abort = FormProgress->Abandon;
}

void TModuleBDD::ACRTableDatabaseProgress(int percent, bool& abort)
{
    if (!FormProgress) {
        ProgressWithoutWindow(percent, abort);
        return;
    }
    if (percent >= 0 && percent != lastBarPercent_) {
        FormProgress->SetPosition(percent);
        lastBarPercent_ = percent;
    }
    FormProgress->ProcessMessages();
    abort = FormProgress->Abandon;
}

void TModuleBDD::ACRTableProgressMAJ(const QString& tableName, int percent, bool& abort)
{
    if (FormProgress && percent >= 0 && percent != lastBarPercent_)
        FormProgress->SetMessage(UnicodeString(u"Mise à jour de la table \"") + UnicodeString(tableName) + u"\"...");
    ACRTableDatabaseProgress(percent, abort);
}

void TModuleBDD::GestionAnnulation()
{
    const int answer = MyMessageDlg(UnicodeString(u"Attention : si la maintenance n'est pas faite entièrement, votre "
                                                  u"dossier ne sera plus exploitable !\n\nSouhaitez-vous continuer la "
                                                  u"réparation ?"),
                                    mtWarning, mbYes | mbNo | mbCancel);
    if (answer == mrNo && FormProgress)
        FormProgress->Abandon = true;
}

bool TModuleBDD::ControleLectureTable(const AnsiString& tableName)
{
    const UnicodeString name = ToUnicode(tableName);
    UnicodeString message;
    UnicodeString reported;
    try {
        TACRTable table(&ACRDatabase, name.q());
        if (!table.Exists())
            return true;
        table.Open();
        for (table.First(); !table.Eof(); table.Next())
            for (int i = 0; i < table.FieldCount(); ++i)
                table.Fields(i).AsWideString();
        return true;
    } catch (const EDatabaseError& e) {
        message = e.Message();
        reported = e.Message();
    } catch (...) {
        message = UnicodeString(u"erreur inconnue");
        reported = UnicodeString(u"Lecture impossible");
    }
    AddLog(UnicodeString(u"ControleLectureTable (") + name + u") : " + message, UnicodeString(),
           UnicodeString(u"LOG_BACKUP"));
    if (Owner)
        Owner->SignaleErreurBDD(name, reported);
    return false;
}
