// Life of the database module: construction and names, creation and opening of the database,
// upgrades of older databases, backup copies, import mode, lock and repair-cancel flag.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FormAskRepairBDD.h"
#include "platform/Codepage.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

std::atomic<int32_t> IdBDD{0};

namespace {

// Seconds from 1 January 2000, local time, to now.
int64_t Stamp()
{
    const QDateTime origin(QDate(2000, 1, 1), QTime(0, 0));
    return origin.secsTo(QDateTime::currentDateTime());
}

}  // namespace

TModuleBDD::TModuleBDD(TGestFichier* owner, const UnicodeString& path, const AnsiString& version)
    : ACRDatabase(path),
      ACRTAbleEven(&ACRDatabase, QStringLiteral("Evenements")),
      ACRTAbleIllust(&ACRDatabase, QStringLiteral("Illustrations")),
      ACRTableSources(&ACRDatabase, QStringLiteral("Sources")),
      ACRTablePersAssociee(&ACRDatabase, QStringLiteral("PersAssociees")),
      ACRTableInformations(&ACRDatabase, QStringLiteral("TabInformations")),
      ACRTableGeo(&ACRDatabase, QStringLiteral("Geolocalisation")),
      ACRTableIndexNomPrenoms(&ACRDatabase, QStringLiteral("IndexNomPrenoms")),
      ACRTableTranscription(&ACRDatabase, QStringLiteral("NotesTranscription")),
      ACRTableParents(&ACRDatabase, QStringLiteral("IDParents")),
      ACRTableRechercheFrondelis(&ACRDatabase, QStringLiteral("RechercheFrondelis")),
      ACRTablePers(&ACRDatabase, QStringLiteral("Personnes")),
      ACRTableLieuxGenealogie(&ACRDatabase, QStringLiteral("Lieux_Genealogie")),
      ACRTablePersSup(&ACRDatabase, QStringLiteral("PersonnesSuppr")),
      ACRTableEvenPrc(&ACRDatabase, QStringLiteral("Evenements")),
      ACRTableSourcesPrc(&ACRDatabase, QStringLiteral("Sources")),
      ACRTableIllustPrc(&ACRDatabase, QStringLiteral("Illustrations")),
      ACRTablePersPrc(&ACRDatabase, QStringLiteral("Personnes")),
      ACRTableIndexPersPrc(&ACRDatabase, QStringLiteral("IndexNomPrenoms")),
      ACR5Table(&ACRDatabase),
      ACRQuery(&ACRDatabase),
      ACRQueryIndex(&ACRDatabase),
      ACRQuerySearch(&ACRDatabase),
      ACRQuerySelect(&ACRDatabase),
      Owner(owner),
      Version(version),
      AskRepair(DemandeReparationBDD)
{
    const QString stamp = QString::number(Stamp());
    // The increment and the read of both names are one step: modules built at once by two
    // threads never share a name.
    const int32_t id = IdBDD.fetch_add(1);
    DatabaseName = ToAnsi(UnicodeString(QStringLiteral("AccuracerBDD_") + QString::number(id) + stamp));
    SessionName = ToAnsi(UnicodeString(QStringLiteral("ses") + QString::number(id + 1) + stamp));
    ACRDatabase.DatabaseName = ToUnicode(DatabaseName);
    ACRDatabase.SessionName = ToUnicode(SessionName);
    const std::pair<TACRTable*, const char16_t*> names[] = {
        {&ACRTAbleEven, u"ACRTAbleEven"},
        {&ACRTAbleIllust, u"ACRTAbleIllust"},
        {&ACRTableSources, u"ACRTableSources"},
        {&ACRTablePersAssociee, u"ACRTablePersAssociee"},
        {&ACRTableInformations, u"ACRTableInformations"},
        {&ACRTableGeo, u"ACRTableGeo"},
        {&ACRTableIndexNomPrenoms, u"ACRTableIndexNomPrenoms"},
        {&ACRTableTranscription, u"ACRTableTranscription"},
        {&ACRTableParents, u"ACRTableParents"},
        {&ACRTableRechercheFrondelis, u"ACRTableRechercheFrondelis"},
        {&ACRTablePers, u"ACRTablePers"},
        {&ACRTableLieuxGenealogie, u"ACRTableLieuxGenealogie"},
        {&ACRTablePersSup, u"ACRTablePersSup"},
        {&ACRTableEvenPrc, u"ACRTableEvenPrc"},
        {&ACRTableSourcesPrc, u"ACRTableSourcesPrc"},
        {&ACRTableIllustPrc, u"ACRTableIllustPrc"},
        {&ACRTablePersPrc, u"ACRTablePersPrc"},
        {&ACRTableIndexPersPrc, u"ACRTableIndexPersPrc"},
        {&ACR5Table, u"ACR5Table"},
    };
    for (const auto& [table, name] : names)
        table->Name = QString::fromUtf16(name);
    BindErrorHandlers();
}

TModuleBDD::~TModuleBDD() { DestroyDataBaseBDD(); }

std::vector<TACRTable*> TModuleBDD::MainTables()
{
    return {&ACRTAbleEven,         &ACRTAbleIllust,          &ACRTableSources,       &ACRTablePersAssociee,
            &ACRTableInformations, &ACRTableGeo,             &ACRTableIndexNomPrenoms, &ACRTableTranscription,
            &ACRTableParents,      &ACRTableRechercheFrondelis, &ACRTablePers,        &ACRTablePersSup,
            &ACRTableLieuxGenealogie};
}

void TModuleBDD::Trace(const UnicodeString& text) const { AddLog(text, UnicodeString(), UnicodeString(u"LOG_BACKUP")); }

bool TModuleBDD::CreateDataBase()
{
    const QString path = ACRDatabase.DatabaseFileName.q();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        return true;
    // A foreign file is never touched: EACRNotOurFile reaches the owner, which reports it.
    baseCreee_ = baseCreee_ || !ACRDatabase.Exists();
    ACRDatabase.CreateDatabase();
    ACRDatabase.Connect();
    const std::pair<TACRTable*, void (TModuleBDD::*)()> creators[] = {
        {&ACRTAbleEven, &TModuleBDD::CreerTableEven},
        {&ACRTAbleIllust, &TModuleBDD::CreerTableIllustEven},
        {&ACRTableSources, &TModuleBDD::CreerTableSourcesEven},
        {&ACRTablePersAssociee, &TModuleBDD::CreerTablePersAssocieeEven},
        {&ACRTableInformations, &TModuleBDD::CreerTableInformations},
        {&ACRTableGeo, &TModuleBDD::CreerTableGeo},
        {&ACRTableIndexNomPrenoms, &TModuleBDD::CreerTableIndexNomPrenoms},
        {&ACRTableParents, &TModuleBDD::CreerTableIDParent},
        {&ACRTablePers, &TModuleBDD::CreateTablePerson},
        {&ACRTablePersSup, &TModuleBDD::CreateTablePersonSuppr},
    };
    for (const auto& [table, creator] : creators)
        if (!table->Exists())
            (this->*creator)();
    return true;
}

void TModuleBDD::OpenTableIfExists(TACRTable& table)
{
    if (!table.Active() && table.Exists())
        table.Open();
}

void TModuleBDD::OpenDataBase(bool upgrade, bool databaseOnly)
{
    Trace(UnicodeString(u"OpenDataBase ") + ToUnicode(DatabaseName) + u"(" + ToUnicode(NameBDD) + u")");
    ACRDatabase.Disconnect();
    if (ACRDatabase.Exists())
        ACRDatabase.Connect();
    if (databaseOnly || !ACRDatabase.Connected())
        return;
    if (upgrade)
        UpdateOldBase();
    for (TACRTable* t : MainTables())
        OpenTableIfExists(*t);
}

void TModuleBDD::UpdateOldBase()
{
    if (!Owner || Owner->IsReadOnly() || NameBDD.Pos("Thread") > 0)
        return;
    if (!ACRTableGeo.Exists())
        CreerTableGeo();
    if (!ACRTableIndexNomPrenoms.Exists())
        CreerTableIndexNomPrenoms();
    else if (!ACRTableIndexNomPrenoms.Active())
        UpdateTableIndexPers();
    if (ACRTableGeo.Exists() && !ACRTableGeo.Active())
        AddColumnGeoAddress();
    if (ACRTAbleEven.Exists() && !ACRTAbleEven.Active())
        AjouterTypeDateEven();
    if (!ACRTableParents.Exists())
        CreerTableIDParent();
    if (ACRTableInformations.Exists() && !ACRTableInformations.Active())
        UpdateSizeColonneDonneesTableInformations();
    if (ACRTAbleIllust.Exists() && !ACRTAbleIllust.Active())
        UpdateTableIllsutration();
    if (ACRTableSources.Exists() && !ACRTableSources.Active())
        UpdateTableSources();
}

void TModuleBDD::DestroyDataBaseBDD()
{
    Trace(UnicodeString(u"DestroyDataBaseBDD ") + ToUnicode(DatabaseName) + u"(" + ToUnicode(NameBDD) + u")");
    // A genealogy whose creating import never ended is incomplete: it goes.
    if (creation_)
        AbandonImport();
    try {
        if (ACRDatabase.Connected() && ACRDatabase.InTransaction())
            ACRDatabase.Commit();
    } catch (const Exception&) {
    }
    BatchPostCount = 0;
    ACRDatabase.Disconnect();
}

void TModuleBDD::DeleteLesTables()
{
    for (const char16_t* name : {u"Evenements", u"Illustrations", u"PersAssociees", u"Sources", u"TabInformations",
                                 u"Geolocalisation", u"IndexNomPrenoms", u"NotesTranscription", u"IDParents",
                                 u"RechercheFrondelis", u"Personnes", u"PersonnesSuppr", u"Lieux_Genealogie"})
        ACRDatabase.DeleteTable(QString::fromUtf16(name));
}

UnicodeString TModuleBDD::UniqueBackupPath() const
{
    const QString path = ACRDatabase.DatabaseFileName.q();
    const QString base = path.left(path.size() - QFileInfo(path).suffix().size() - 1) + QStringLiteral("_backup");
    if (!QFileInfo::exists(base + QStringLiteral(".adb")))
        return base + QStringLiteral(".adb");
    // At most five numbered copies coexist.
    for (int n = 1; n <= 5; ++n) {
        const QString candidate = base + QStringLiteral(" (%1).adb").arg(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return UnicodeString();
}

UnicodeString TModuleBDD::CopieADB()
{
    try {
        const UnicodeString backup = UniqueBackupPath();
        if (backup.IsEmpty())
            return UnicodeString();
        // The online backup gives a consistent copy with the other connections left open; a
        // batch of this module is committed first, since a copy only sees committed rows.
        const bool wasConnected = ACRDatabase.Connected();
        if (!wasConnected)
            ACRDatabase.Connect();
        ForceCommit();
        ACRDatabase.BackupTo(backup);
        return backup;
    } catch (const Exception&) {
        return UnicodeString();
    }
}

void TModuleBDD::RestoreOldADB(const UnicodeString& backupPath)
{
    if (!QFileInfo::exists(backupPath))
        return;
    // Replacing the file under other connections of the process would corrupt their view.
    if (ACRDatabase.OtherConnectionsInProcess() > 0)
        throw EACRError(UnicodeString(u"La base de données est ouverte ailleurs : restauration impossible."));
    ACRDatabase.Disconnect();
    const QString path = ACRDatabase.DatabaseFileName.q();
    // The damaged file is kept beside the database with its journal, never deleted: past the
    // five numbered backups it takes a further number.
    QString damaged = UniqueBackupPath().q();
    for (int n = 6; damaged.isEmpty(); ++n) {
        const QString candidate = path.left(path.size() - QFileInfo(path).suffix().size() - 1) +
                                  QStringLiteral("_backup (%1).adb").arg(n);
        if (!QFileInfo::exists(candidate))
            damaged = candidate;
    }
    // Left in place, the damaged file stays the database: the backup is not put over it.
    if (QFile::rename(path, damaged)) {
        for (const QString& journal :
             {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            QFile::rename(path + journal, damaged + journal);
            QFile::remove(path + journal);
        }
        QFile::rename(backupPath, path);
    }
    OpenDataBase(true, false);
}

void TModuleBDD::DeleteCopieADB()
{
    const QString path = ACRDatabase.DatabaseFileName.q();
    QFile::remove(path.left(path.size() - QFileInfo(path).suffix().size() - 1) + QStringLiteral("-backup.adb"));
}

void TModuleBDD::SetNameBDD(const AnsiString& name)
{
    Trace(UnicodeString(u"SetNameBDD ") + ToUnicode(DatabaseName) + u"(" + ToUnicode(NameBDD) + u" -> " +
          ToUnicode(name) + u")");
    NameBDD = name;
}

bool TModuleBDD::Lock() { return mutex_.try_lock_for(std::chrono::milliseconds(5000)); }

bool TModuleBDD::Unlock()
{
    mutex_.unlock();
    return true;
}

bool TModuleBDD::SetCancelRepair(bool cancel)
{
    if (!Lock())
        return false;
    cancelRepair_ = cancel;
    Unlock();
    return true;
}

bool TModuleBDD::IsCanceledRepair()
{
    if (!Lock())
        return false;
    const bool cancel = cancelRepair_;
    Unlock();
    return cancel;
}

namespace {

// The indexes that an import into a new genealogy builds once at the end rather than row by row;
// the writers' own lookups (by identifier, by person, by event) keep theirs.
constexpr std::pair<const char16_t*, const char16_t*> kIndexDifferes[] = {
    {u"Evenements", u"ParLibEtDonnee"}, {u"Evenements", u"ParNoPersAEtLib"}, {u"Evenements", u"ParLieu"},
    {u"Evenements", u"Par_DATE"},       {u"Evenements", u"Par_DateLastModif"}, {u"Personnes", u"Par_Pere"},
    {u"Personnes", u"Par_Mere"},        {u"IndexNomPrenoms", u"ParPrenom"},   {u"IndexNomPrenoms", u"ParAnneeMinMax"},
    {u"IndexNomPrenoms", u"ParNomPrenom"},
};

QString CheminTemporaire(const QString& chemin) { return chemin + QStringLiteral(".import"); }

void SupprimeFichierBase(const QString& chemin)
{
    for (const char* suffixe : {"", "-journal", "-wal", "-shm", ".lck"})
        QFile::remove(chemin + QString::fromLatin1(suffixe));
}

}  // namespace

bool TModuleBDD::ImportPeutCreerLaBase()
{
    if (!baseCreee_ || !ACRDatabase.Connected() || ACRDatabase.OtherConnectionsInProcess() > 0)
        return false;
    for (const char* table : {"Personnes", "Evenements"})
        if (!ACRDatabase.TableExists(QString::fromLatin1(table)) ||
            ACRDatabase.Connection().QueryInt(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)")
                                                  .arg(QString::fromLatin1(table))) != 0)
            return false;
    return true;
}

void TModuleBDD::ReouvreLaBase(const QString& chemin)
{
    ACRDatabase.Disconnect();
    ACRDatabase.DatabaseFileName = UnicodeString(chemin);
    ACRDatabase.Connect();
    for (TACRTable* t : MainTables())
        OpenTableIfExists(*t);
}

void TModuleBDD::CommenceCreationParImport()
{
    const QString chemin = ACRDatabase.DatabaseFileName.q();
    const QString temporaire = CheminTemporaire(chemin);
    ACRDatabase.Disconnect();
    SupprimeFichierBase(temporaire);
    // Written under another name, the genealogy appears only once complete: a crash leaves no
    // half-written database in its place.
    if (!QFile::rename(chemin, temporaire)) {
        ACRDatabase.Connect();
        throw EACRError(UnicodeString(u"Impossible de préparer l'import dans ") + UnicodeString(chemin));
    }
    creation_ = TCreationParImport{chemin, {}};
    try {
        ACRDatabase.DatabaseFileName = UnicodeString(temporaire);
        ACRDatabase.Connect();
        // Nothing to protect until the file is in place: no journal, no syncing, one transaction.
        ACRDatabase.ExecSQL(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=OFF;"
                                           " PRAGMA synchronous=OFF; PRAGMA cache_size=-1000000;"
                                           " PRAGMA temp_store=MEMORY"));
        for (const auto& [table, index] : kIndexDifferes) {
            const QString nomTable = QString::fromUtf16(table);
            const TACRTableDef* def = ACRDatabase.TableDef(nomTable);
            const TACRIndexDef* ix = def ? def->FindIndex(QString::fromUtf16(index)) : nullptr;
            if (!ix)
                continue;
            creation_->index.emplace_back(nomTable, *ix);
            ACRDatabase.DeleteIndex(nomTable, ix->Name);
        }
        for (TACRTable* t : MainTables()) {
            const TACRTableDef* def = ACRDatabase.TableDef(t->TableName());
            if (def && !t->IndexName().isEmpty() && !def->FindIndex(t->IndexName()))
                t->SetIndexName(QString());
            OpenTableIfExists(*t);
        }
        ACRDatabase.StartTransaction();
    } catch (...) {
        AbandonImport();
        throw;
    }
    BatchPostCount = 1;
}

void TModuleBDD::TermineCreationParImport()
{
    try {
        EcritDateModifEnAttente();
        BatchPostCount = 0;
        ACRDatabase.Commit();
        // The indexes are sorted in parallel only with a small cache and sort files; the one
        // syncing of the import happens at their commit.
        ACRDatabase.ExecSQL(QStringLiteral("PRAGMA threads=8; PRAGMA temp_store=FILE; PRAGMA cache_size=-4096;"
                                           " PRAGMA synchronous=NORMAL"));
        ACRDatabase.StartTransaction();
        for (const auto& [table, index] : creation_->index)
            ACRDatabase.AddIndex(table, index);
        ACRDatabase.Commit();
        const QString chemin = creation_->chemin;
        const QString temporaire = ACRDatabase.DatabaseFileName.q();
        ACRDatabase.Disconnect();
        if (QFileInfo::exists(chemin) || !QFile::rename(temporaire, chemin))
            throw EACRError(UnicodeString(u"Impossible de mettre en place la base importée ") + UnicodeString(chemin));
        SupprimeFichierBase(temporaire);
        creation_.reset();
        ReouvreLaBase(chemin);
    } catch (...) {
        AbandonImport();
        throw;
    }
}

void TModuleBDD::BeginImport(bool withIndexDrop)
{
    heureLot_.reset();
    if (ImportPeutCreerLaBase()) {
        CommenceCreationParImport();
    } else {
        if (withIndexDrop)
            RemoveIndexTablePersForImport();
        StartBatch();
    }
    if (!withIndexDrop)
        return;
    // The next identifier of each table: a row inserted and deleted again, so that the engine
    // never hands that number out later.
    const std::pair<TACRTable*, int32_t*> counters[] = {
        {&ACRTAbleEven, &NextIdEven}, {&ACRTableSources, &NextIdSource}, {&ACRTAbleIllust, &NextIdIllustration}};
    for (const auto& [table, counter] : counters) {
        if (*counter != 0 || !table->Active())
            continue;
        InsertInTable(*table);
        if (PostInTable(*table)) {
            *counter = static_cast<int32_t>(ACRDatabase.Connection().LastInsertRowid());
            DeleteInTable(*table);
        }
    }
    CommenceEcritureEnMasse();
}

void TModuleBDD::CommenceEcritureEnMasse()
{
    personnesConnues_.clear();
    if (ACRTablePers.Active()) {
        auto st = ACRDatabase.Connection().Prepare(QStringLiteral("SELECT ID FROM Personnes WHERE ID >= 0"));
        while (st.Step()) {
            const auto no = static_cast<size_t>(st.ColumnInt64(0));
            if (no >= personnesConnues_.size())
                personnesConnues_.resize(no + 1);
            personnesConnues_[no] = true;
        }
    }
    ecritureEnMasse_ = true;
}

void TModuleBDD::EndImport(bool withIndexRebuild)
{
    ecritureEnMasse_ = false;
    personnesConnues_.clear();
    if (creation_) {
        TermineCreationParImport();
        return;
    }
    if (BatchPostCount != 0) {
        try {
            EndBatch(true);
        } catch (...) {
            // Rows of the last batch were lost (a failed group write): it is not kept in part.
            EndBatch(false);
            throw;
        }
    }
    if (withIndexRebuild)
        AddIndexTablePers();
}

void TModuleBDD::AbandonImport()
{
    ecritureEnMasse_ = false;
    personnesConnues_.clear();
    AbandonneLigneEven();
    dateModifEnAttente_ = false;
    if (!creation_) {
        EndBatch(false);
        return;
    }
    BatchPostCount = 0;
    const QString chemin = creation_->chemin;
    const QString temporaire = ACRDatabase.DatabaseFileName.q();
    creation_.reset();
    ACRDatabase.Disconnect();
    SupprimeFichierBase(temporaire);
    QFile::remove(chemin + QStringLiteral(".lck"));
    ACRDatabase.DatabaseFileName = UnicodeString(chemin);
    baseCreee_ = false;
}

bool TModuleBDD::IsFileAppear(const UnicodeString& text, const QStringList& list)
{
    for (const QString& s : list)
        if (s.contains(text.q()))
            return true;
    return false;
}
