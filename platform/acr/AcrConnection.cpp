#include "platform/acr/AcrConnection.h"

#include "platform/acr/AcrBulkInsert.h"
#include "platform/acr/AcrCollation.h"
#include "platform/acr/AcrError.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace {

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

}  // namespace

TACRStatement::TACRStatement(TACRConnection& connection, sqlite3_stmt* stmt, bool* busy)
    : connection_(&connection), stmt_(stmt), busy_(busy) {}

TACRStatement::TACRStatement(TACRStatement&& other) noexcept
    : connection_(other.connection_), stmt_(other.stmt_), busy_(other.busy_), texts_(std::move(other.texts_))
{
    other.stmt_ = nullptr;
}

TACRStatement::~TACRStatement()
{
    if (!stmt_)
        return;
    if (!busy_) {
        sqlite3_finalize(stmt_);
    } else {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *busy_ = false;
    }
}

void TACRStatement::Bind(int index, const TACRValue& value)
{
    int rc;
    if (value.IsNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else if (value.IsInteger()) {
        rc = sqlite3_bind_int64(stmt_, index, value.AsInt64());
    } else if (value.IsFloat()) {
        rc = sqlite3_bind_double(stmt_, index, value.AsFloat());
    } else if (value.IsText()) {
        // The statement keeps the converted text as long as the binding: SQLite need not copy it.
        const QByteArray& u = texts_.emplace_back(value.AsText().toUtf8());
        rc = sqlite3_bind_text64(stmt_, index, u.constData(), static_cast<sqlite3_uint64>(u.size()), SQLITE_STATIC,
                                 SQLITE_UTF8);
    } else {
        const QByteArray b = value.AsBytes();
        rc = sqlite3_bind_blob64(stmt_, index, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        RaiseACRError(connection_->db_, rc, UnicodeString(u"bind"));
}

void TACRStatement::Bind(const char* name, const TACRValue& value)
{
    const int index = sqlite3_bind_parameter_index(stmt_, name);
    if (index == 0)
        throw EACRError(UnicodeString(u"Paramètre inconnu : ") + UnicodeString(QString::fromUtf8(name)));
    Bind(index, value);
}

int TACRStatement::ParameterCount() const { return sqlite3_bind_parameter_count(stmt_); }

QString TACRStatement::ParameterName(int index) const
{
    const char* n = sqlite3_bind_parameter_name(stmt_, index);
    return n ? QString::fromUtf8(n) : QString();
}

bool TACRStatement::Step()
{
    connection_->WriteBulkRows();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt_));
    sqlite3_reset(stmt_);
    RaiseACRError(connection_->db_, rc, UnicodeString(sql));
}

void TACRStatement::Reset() { sqlite3_reset(stmt_); }

int TACRStatement::ColumnCount() const { return sqlite3_column_count(stmt_); }

QString TACRStatement::ColumnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

TACRValue TACRStatement::Column(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return TACRValue(static_cast<int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return TACRValue(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        return TACRValue(QString::fromUtf8(t, sqlite3_column_bytes(stmt_, i)));
    }
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        return TACRValue(QByteArray(b, sqlite3_column_bytes(stmt_, i)));
    }
    default:
        return {};
    }
}

int64_t TACRStatement::ColumnInt64(int i) const { return sqlite3_column_int64(stmt_, i); }

TACRConnection::TACRConnection(const QString& path, bool create, bool readOnly) : path_(path)
{
    // A connection is used by one thread at a time (a worker opens its own), so the engine's own
    // lock around every call would only cost time; sqlite3_interrupt stays safe from any thread.
    int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI;
    flags |= readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (create && !readOnly)
        flags |= SQLITE_OPEN_CREATE;
    Open(Utf8(path), flags);
    if (readOnly && (FirstRead() & 0xff) == SQLITE_CANTOPEN) {
        // A file in WAL mode is read through its shared-memory file, which a read-only medium or
        // share does not let us create. With no log to replay the file alone is the database:
        // the engine may then take it as unchanging and need nothing beside it.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        if (QFileInfo(path + QStringLiteral("-wal")).size() > 0)
            throw EACRError(UnicodeString(u"La base de données ") + UnicodeString(path) +
                                u" ne peut pas être lue à cet emplacement : son journal n'a pas été intégré."
                                u" Copiez le dossier de la généalogie sur un disque accessible en écriture.",
                            SQLITE_CANTOPEN, SQLITE_CANTOPEN);
        Open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + QByteArrayLiteral("?immutable=1"),
             flags);
    }
    sqlite3_busy_timeout(db_, 5000);
    RegisterACRCollations(db_);
    try {
        Exec(QStringLiteral("PRAGMA foreign_keys=OFF; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-65536;"
                            " PRAGMA mmap_size=268435456"));
        // The page size of a new file holds only when set before WAL: 8 KiB pages suit our rows
        // of a few hundred bytes and the indexes' longer keys.
        if (create)
            Exec(QStringLiteral("PRAGMA page_size=8192"));
        if (!readOnly) {
            // Some network file systems refuse WAL: the rollback journal then does.
            auto st = Prepare(QStringLiteral("PRAGMA journal_mode=WAL"));
            if (st.Step() && st.Column(0).AsText().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0) {
                st.Reset();
                Exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            }
        }
        Exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    } catch (...) {
        ClearStatementCache();
        sqlite3_close_v2(db_);
        throw;
    }
}

void TACRConnection::Open(const QByteArray& name, int flags)
{
    const int rc = sqlite3_open_v2(name.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw EACRError(UnicodeString(path_) + u" : " + UnicodeString(message), rc & 0xff, rc);
    }
    sqlite3_extended_result_codes(db_, 1);
}

int TACRConnection::FirstRead()
{
    // Opening reads nothing: the first read tells whether the file can be read here.
    return sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
}

TACRConnection::~TACRConnection()
{
    // Rows still held belong to the transaction rolled back below.
    bulkInserts_.clear();
    ClearStatementCache();
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
}

void TACRConnection::ClearStatementCache()
{
    for (auto& [sql, c] : cache_)
        sqlite3_finalize(c.stmt);
    cache_.clear();
}

void TACRConnection::Exec(const QString& sql)
{
    WriteBulkRows();
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, Utf8(sql).constData(), nullptr, nullptr, &error);
    sqlite3_free(error);
    if (rc != SQLITE_OK)
        RaiseACRError(db_, rc, UnicodeString(sql));
}

TACRStatement TACRConnection::Prepare(const QString& sql)
{
    WriteBulkRows();
    auto it = cache_.find(sql);
    if (it != cache_.end() && !it->second.busy) {
        it->second.busy = true;
        return TACRStatement(*this, it->second.stmt, &it->second.busy);
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray u = Utf8(sql);
    const int rc = sqlite3_prepare_v3(db_, u.constData(), static_cast<int>(u.size()),
                                      it == cache_.end() ? SQLITE_PREPARE_PERSISTENT : 0, &stmt, nullptr);
    if (rc != SQLITE_OK)
        RaiseACRError(db_, rc, UnicodeString(sql));
    if (it != cache_.end())
        return TACRStatement(*this, stmt, nullptr);
    auto& cached = cache_.emplace(sql, Cached{stmt, true}).first->second;
    return TACRStatement(*this, stmt, &cached.busy);
}

int64_t TACRConnection::QueryInt(const QString& sql)
{
    auto st = Prepare(sql);
    return st.Step() ? st.ColumnInt64(0) : 0;
}

void TACRConnection::Begin()
{
    if (InTransaction())
        throw EACRError(UnicodeString(u"Une transaction est déjà ouverte"));
    Exec(QStringLiteral("BEGIN IMMEDIATE"));
}

void TACRConnection::Commit() { Exec(QStringLiteral("COMMIT")); }

void TACRConnection::Rollback()
{
    bulkFailure_.reset();
    if (!InTransaction())
        return;
    for (const auto& insert : bulkInserts_)
        insert->Discard();
    Exec(QStringLiteral("ROLLBACK"));
}

bool TACRConnection::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

int64_t TACRConnection::LastInsertRowid() { return sqlite3_last_insert_rowid(Handle()); }

int TACRConnection::Changes() { return sqlite3_changes(Handle()); }

int64_t TACRConnection::DataVersion()
{
    // data_version moves with the commits of other connections, total_changes with our own writes.
    const int64_t others = QueryInt(QStringLiteral("PRAGMA data_version"));
    return (others << 40) ^ sqlite3_total_changes64(Handle());
}

void TACRConnection::SetBulkWrites(bool on)
{
    if (on == BulkWrites())
        return;
    if (on) {
        bulkCacheSize_ = QueryInt(QStringLiteral("PRAGMA cache_size"));
        bulkCheckpoint_ = QueryInt(QStringLiteral("PRAGMA wal_autocheckpoint"));
        // 256 MiB of pages, and a checkpoint every 64 MiB of log rather than every 4 MiB: the
        // indexes' pages then reach the file once per checkpoint, not once per commit.
        Exec(QStringLiteral("PRAGMA cache_size=-262144; PRAGMA wal_autocheckpoint=16384"));
        bulk_ = true;
        return;
    }
    Exec(QStringLiteral("PRAGMA cache_size=") + QString::number(bulkCacheSize_) +
         QStringLiteral("; PRAGMA wal_autocheckpoint=") + QString::number(bulkCheckpoint_));
    bulk_ = false;
    if (!InTransaction())
        Checkpoint();
}

void TACRConnection::Checkpoint()
{
    // A reader of another connection may keep part of the log: the checkpoint then does what it can.
    auto st = Prepare(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    st.Run();
}

void TACRConnection::SetProgressHandler(std::function<bool()> handler)
{
    progress_ = std::move(handler);
    if (!progress_) {
        sqlite3_progress_handler(db_, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        db_, 1000,
        [](void* self) -> int {
            auto* c = static_cast<TACRConnection*>(self);
            return c->progress_ && c->progress_() ? 1 : 0;
        },
        this);
}

void TACRConnection::Interrupt() { sqlite3_interrupt(db_); }

TACRBulkInsert& TACRConnection::BulkInsert(const TACRTableDef& def)
{
    for (const auto& insert : bulkInserts_)
        if (insert->Def().Name == def.Name)
            return *insert;
    return *bulkInserts_.emplace_back(std::make_unique<TACRBulkInsert>(*this, def));
}

void TACRConnection::WriteBulkRowsOf(TACRBulkInsert* only)
{
    if (bulkFailure_)
        throw *bulkFailure_;
    // The bulk inserts step their statements themselves: nothing they run comes back here.
    if (writingBulk_)
        return;
    writingBulk_ = true;
    try {
        if (only) {
            only->Write();
        } else {
            for (const auto& insert : bulkInserts_)
                insert->Write();
        }
    } catch (const EACRError& e) {
        writingBulk_ = false;
        if (InTransaction())
            bulkFailure_ = e;
        throw;
    }
    writingBulk_ = false;
}
