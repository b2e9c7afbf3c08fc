#include "platform/acr/AcrDatabase.h"

#include "platform/Collation.h"
#include "platform/acr/AcrError.h"
#include "platform/acr/AcrFileLock.h"
#include "platform/acr/AcrTable.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// user_version holds the file's format times 1000. Files made before the collation had a mark of
// its own carry their collation version in the low digits; acr_collation holds it since, so that
// rebuilding the indexes for a new order never touches the format, which only its upgrade changes.
constexpr int kUserVersion = kACRFormatVersion * 1000 + kLocaleCompareVersion;

int StoredCollationVersion(TACRConnection& c)
{
    if (c.QueryInt(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type='table' AND name='acr_collation'")) != 0)
        return static_cast<int>(c.QueryInt(QStringLiteral("SELECT version FROM acr_collation")));
    return static_cast<int>(c.QueryInt(QStringLiteral("PRAGMA user_version")) % 1000);
}

void WriteCollationVersion(TACRConnection& c)
{
    c.Exec(QStringLiteral("CREATE TABLE IF NOT EXISTS acr_collation (version INTEGER NOT NULL);"
                          " DELETE FROM acr_collation; INSERT INTO acr_collation (version) VALUES (%1)")
               .arg(kLocaleCompareVersion));
}

}  // namespace

TACRDatabase::TACRDatabase(const UnicodeString& fileName) : DatabaseFileName(fileName) {}

TACRDatabase::~TACRDatabase() { Disconnect(); }

bool TACRDatabase::Exists() const { return QFileInfo(DatabaseFileName).isFile(); }

bool TACRDatabase::IsDatabaseFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = f.read(100);
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    const auto b = [&](int i) { return static_cast<uint32_t>(static_cast<unsigned char>(header[i])); };
    const uint32_t appId = (b(68) << 24) | (b(69) << 16) | (b(70) << 8) | b(71);
    return appId == static_cast<uint32_t>(kACRApplicationId);
}

bool TACRDatabase::IsLockedByOtherProcess(const QString& path) { return TACRFileLock::IsLockedByOtherProcess(path); }

void TACRDatabase::CreateDatabase()
{
    if (Exists()) {
        if (IsDatabaseFile(DatabaseFileName))
            return;
        throw EACRNotOurFile(UnicodeString(u"Le fichier ") + DatabaseFileName +
                             u" n'est pas une base de données de Trovalinde : il n'a pas été modifié.");
    }
    const bool wasConnected = Connected();
    Disconnect();
    {
        if (!TACRFileLock::Acquire(DatabaseFileName))
            throw EACRError(UnicodeString(u"La base de données ") + DatabaseFileName +
                                u" est utilisée par un autre programme.",
                            SQLITE_BUSY, SQLITE_BUSY);
        struct Release {
            QString path;
            ~Release() { TACRFileLock::Release(path); }
        } release{DatabaseFileName};
        TACRConnection c(DatabaseFileName, true, false);
        c.Exec(QStringLiteral("PRAGMA application_id=%1; PRAGMA user_version=%2")
                   .arg(kACRApplicationId)
                   .arg(kUserVersion));
        EnsureCatalog(c);
        WriteCollationVersion(c);
    }
    if (wasConnected)
        Connect();
}

void TACRDatabase::Connect()
{
    if (Connected())
        return;
    if (!Exists())
        throw EACRError(UnicodeString(u"Fichier introuvable : ") + DatabaseFileName, SQLITE_CANTOPEN, SQLITE_CANTOPEN);
    if (!IsDatabaseFile(DatabaseFileName))
        throw EACRNotOurFile(UnicodeString(u"Le fichier ") + DatabaseFileName +
                                 u" n'est pas une base de données de Trovalinde : il ne peut pas être ouvert.",
                             SQLITE_NOTADB, SQLITE_NOTADB);
    if (Exclusive && !ReadOnly) {
        if (!TACRFileLock::Acquire(DatabaseFileName))
            throw EACRError(UnicodeString(u"La base de données ") + DatabaseFileName +
                                u" est utilisée par un autre programme.",
                            SQLITE_BUSY, SQLITE_BUSY);
        locked_ = true;
    }
    try {
        connection_ = std::make_unique<TACRConnection>(DatabaseFileName, false, ReadOnly);
        CheckCollationVersion();
    } catch (...) {
        connection_.reset();
        if (locked_)
            TACRFileLock::Release(DatabaseFileName);
        locked_ = false;
        throw;
    }
}

void TACRDatabase::CheckCollationVersion()
{
    TACRConnection& c = *connection_;
    if (ReadOnly || StoredCollationVersion(c) == kLocaleCompareVersion)
        return;
    // The order of the text keys changed: every index built with the old order is rebuilt.
    c.Begin();
    try {
        c.Exec(QStringLiteral("REINDEX ACR_CS; REINDEX ACR_CI"));
        WriteCollationVersion(c);
        c.Commit();
    } catch (...) {
        c.Rollback();
        throw;
    }
}

void TACRDatabase::Disconnect()
{
    CloseTables();
    InvalidateDefs();
    if (connection_) {
        connection_->Rollback();
        connection_.reset();
    }
    if (locked_)
        TACRFileLock::Release(DatabaseFileName);
    locked_ = false;
}

void TACRDatabase::CloseTables()
{
    const std::set<TACRTable*> tables = tables_;
    for (TACRTable* t : tables)
        t->Close();
}

TACRConnection& TACRDatabase::Connection()
{
    if (!connection_)
        throw EACRError(UnicodeString(u"Base de données non connectée : ") + DatabaseFileName, SQLITE_MISUSE,
                        SQLITE_MISUSE);
    return *connection_;
}

bool TACRDatabase::TableExists(const QString& table) { return Connected() && TableDef(table) != nullptr; }

QStringList TACRDatabase::GetTablesNames()
{
    QStringList names;
    auto st = Connection().Prepare(QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
        " AND name NOT IN ('acr_primary', 'acr_collation') ORDER BY rowid"));
    while (st.Step())
        names << st.Column(0).AsText();
    return names;
}

const TACRTableDef* TACRDatabase::TableDef(const QString& table)
{
    auto it = defs_.find(table);
    if (it != defs_.end())
        return &it->second;
    auto def = TACRTableDef::Read(Connection(), table);
    if (!def)
        return nullptr;
    return &defs_.emplace(table, std::move(*def)).first->second;
}

void TACRDatabase::CreateTable(const TACRTableDef& def)
{
    auto& c = Connection();
    const bool own = !c.InTransaction();
    if (own)
        c.Begin();
    try {
        c.Exec(QStringLiteral("DROP TABLE IF EXISTS ") + QuoteName(def.Name));
        c.Exec(CreateTableSql(def, def.Name));
        for (const auto& ix : def.Indexes)
            if (!IsRowIdIndex(def, ix))
                c.Exec(CreateIndexSql(def, ix));
        WriteIndexCatalog(c, def);
        if (own)
            c.Commit();
    } catch (...) {
        if (own)
            c.Rollback();
        InvalidateDefs();
        throw;
    }
    InvalidateDefs();
}

void TACRDatabase::DeleteTable(const QString& table)
{
    for (TACRTable* t : std::set<TACRTable*>(tables_))
        if (t->TableName().compare(table, Qt::CaseInsensitive) == 0)
            t->Close();
    Connection().Exec(QStringLiteral("DROP TABLE IF EXISTS ") + QuoteName(table));
    auto st = Connection().Prepare(QStringLiteral("DELETE FROM acr_primary WHERE tbl=?"));
    st.Bind(1, table);
    st.Run();
    InvalidateDefs();
}

void TACRDatabase::EmptyTable(const QString& table)
{
    Connection().Exec(QStringLiteral("DELETE FROM ") + QuoteName(table));
    for (TACRTable* t : std::set<TACRTable*>(tables_))
        if (t->Active() && t->TableName().compare(table, Qt::CaseInsensitive) == 0)
            t->First();
}

void TACRDatabase::AddIndex(const QString& table, const TACRIndexDef& index)
{
    const TACRTableDef* def = TableDef(table);
    if (!def)
        throw EACRError(UnicodeString(u"Table introuvable : ") + UnicodeString(table));
    TACRTableDef changed = *def;
    changed.Indexes.push_back(index);
    if (!IsRowIdIndex(changed, index))
        Connection().Exec(CreateIndexSql(changed, index));
    if (index.Primary)
        WriteIndexCatalog(Connection(), changed);
    InvalidateDefs();
}

void TACRDatabase::DeleteIndex(const QString& table, const QString& index)
{
    const TACRTableDef* def = TableDef(table);
    const TACRIndexDef* ix = def ? def->FindIndex(index) : nullptr;
    if (!ix)
        throw EACRError(UnicodeString(u"Index introuvable : ") + UnicodeString(index));
    TACRTableDef changed = *def;
    if (!IsRowIdIndex(changed, *ix))
        Connection().Exec(QStringLiteral("DROP INDEX ") + QuoteName(PhysicalIndexName(changed.Name, ix->Name)));
    if (ix->Primary) {
        std::erase_if(changed.Indexes, [&](const TACRIndexDef& i) { return i.Primary; });
        WriteIndexCatalog(Connection(), changed);
    }
    InvalidateDefs();
}

int64_t TACRDatabase::LastAutoIncValue(const QString& table)
{
    auto st = Connection().Prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name=?"));
    st.Bind(1, table);
    return st.Step() ? st.ColumnInt64(0) : 0;
}

void TACRDatabase::SetLastAutoIncValue(const QString& table, int64_t value)
{
    {
        auto st = Connection().Prepare(QStringLiteral("UPDATE sqlite_sequence SET seq=? WHERE name=?"));
        st.Bind(1, value);
        st.Bind(2, table);
        st.Run();
    }
    if (Connection().Changes() == 0) {
        auto st = Connection().Prepare(QStringLiteral("INSERT INTO sqlite_sequence(name, seq) VALUES (?, ?)"));
        st.Bind(1, table);
        st.Bind(2, value);
        st.Run();
    }
}

void TACRDatabase::StartTransaction() { Connection().Begin(); }
void TACRDatabase::Commit() { Connection().Commit(); }
void TACRDatabase::Rollback()
{
    Connection().Rollback();
    // Cursors may have buffered rows that the rollback took away.
    for (TACRTable* t : std::set<TACRTable*>(tables_))
        t->Refresh();
}
bool TACRDatabase::InTransaction() const { return connection_ && connection_->InTransaction(); }
void TACRDatabase::ExecSQL(const QString& sql) { Connection().Exec(sql); }

int TACRDatabase::OtherConnectionsInProcess() const
{
    const int holders = TACRFileLock::HoldersInProcess(DatabaseFileName);
    return holders - (locked_ ? 1 : 0);
}

bool TACRDatabase::ReportProgress(TACRProgressOperation operation, int percent)
{
    bool abort = false;
    if (OnProgress)
        OnProgress(operation, percent, abort);
    return abort;
}

std::function<bool()> TACRDatabase::AbortPoller(TACRProgressOperation operation)
{
    return [this, operation] { return ReportProgress(operation, -1); };
}

void TACRDatabase::BackupTo(const QString& path)
{
    auto& src = Connection();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw EACRError(UnicodeString(u"Impossible de remplacer le fichier ") + UnicodeString(path), SQLITE_CANTOPEN,
                        SQLITE_CANTOPEN);
    sqlite3* dest = nullptr;
    int rc = sqlite3_open_v2(path.toUtf8().constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", src.Handle(), "main");
        if (b) {
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(dest);
        }
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
        sqlite3_close_v2(dest);
        QFile::remove(path);
        throw EACRError(UnicodeString(u"Copie de la base impossible : ") + UnicodeString(message), rc & 0xff, rc);
    }
    sqlite3_close_v2(dest);
}
