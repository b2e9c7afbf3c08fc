#pragma once
// One SQLite connection: the pragmas of a genealogy database, our collations, a cache of
// prepared statements, transactions and the progress handler. One connection belongs to one
// database object and is used by one thread at a time.

#include "platform/UnicodeString.h"
#include "platform/acr/AcrError.h"
#include "platform/acr/AcrValue.h"

#include <QHash>
#include <QVarLengthArray>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class TACRConnection;
class TACRBulkInsert;
struct TACRTableDef;

// A prepared statement, borrowed from the connection's cache or owned. Reset and unbound when it
// goes out of scope, so that no read transaction stays open behind it.
class TACRStatement {
public:
    // busy is the cache's in-use mark of a borrowed statement, null for an owned one.
    TACRStatement(TACRConnection& connection, sqlite3_stmt* stmt, bool* busy);
    TACRStatement(TACRStatement&& other) noexcept;
    TACRStatement& operator=(TACRStatement&&) = delete;
    ~TACRStatement();

    void Bind(int index, const TACRValue& value);  // 1-based
    void Bind(const char* name, const TACRValue& value);
    int ParameterCount() const;
    QString ParameterName(int index) const;  // 1-based, with its ':'
    // Steps once: true with a row, false when done. Errors raise EACRError.
    bool Step();
    void Run() { while (Step()) {} }
    void Reset();
    int ColumnCount() const;
    QString ColumnName(int i) const;
    TACRValue Column(int i) const;
    int64_t ColumnInt64(int i) const;
    // For readers that take a row's columns straight from the engine.
    sqlite3_stmt* Handle() const { return stmt_; }

private:
    TACRConnection* connection_;
    sqlite3_stmt* stmt_;
    bool* busy_;
    QVarLengthArray<QByteArray, 8> texts_;  // bound texts, alive as long as their binding
};

class TACRConnection {
public:
    // Opens an existing file (create false) or makes it. Raises EACRError. A file opened read-only
    // in a folder where its WAL companions cannot be made is read as it is on disk.
    TACRConnection(const QString& path, bool create, bool readOnly);
    ~TACRConnection();
    TACRConnection(const TACRConnection&) = delete;
    TACRConnection& operator=(const TACRConnection&) = delete;

    // Whatever is done with the engine's handle sees the rows that bulk inserts hold.
    sqlite3* Handle()
    {
        WriteBulkRows();
        return db_;
    }
    const QString& Path() const { return path_; }

    void Exec(const QString& sql);
    // Statements of fixed text are cached; a statement still running is prepared anew.
    TACRStatement Prepare(const QString& sql);
    int64_t QueryInt(const QString& sql);

    void Begin();  // BEGIN IMMEDIATE; a nested begin is a logic error
    void Commit();
    // Rows that bulk inserts hold for the transaction go with it.
    void Rollback();
    bool InTransaction() const;

    int64_t LastInsertRowid();
    int Changes();
    // Changes whenever this connection or another one wrote: caches of counts compare it.
    int64_t DataVersion();

    // For a long run of write transactions: a larger page cache and rarer checkpoints; switching
    // it off restores both and checkpoints the log into the file.
    void SetBulkWrites(bool on);
    bool BulkWrites() const { return bulk_; }
    void Checkpoint();

    // The handler is called regularly during long statements; returning true aborts them.
    void SetProgressHandler(std::function<bool()> handler);
    void Interrupt();

    void ClearStatementCache();

    // The table's bulk insert on this connection, made on first use. The rows it holds are written
    // before any other statement of the connection runs (and by Handle, Commit,
    // LastInsertRowid...). When writing them fails within a transaction, the rows are lost to it:
    // every later statement raises the same error until the transaction is rolled back.
    TACRBulkInsert& BulkInsert(const TACRTableDef& def);
    // Writes the rows that bulk inserts hold; raises the error of a failed write.
    void WriteBulkRows()
    {
        if (bulkWaiting_ != 0 || bulkFailure_)
            WriteBulkRowsOf(nullptr);
    }

private:
    friend class TACRStatement;
    friend class TACRBulkInsert;
    void Open(const QByteArray& name, int flags);
    int FirstRead();
    // The rows of one bulk insert, of all when null.
    void WriteBulkRowsOf(TACRBulkInsert* only);

    sqlite3* db_ = nullptr;
    QString path_;
    struct Cached {
        sqlite3_stmt* stmt;
        bool busy;
    };
    std::unordered_map<QString, Cached> cache_;
    std::function<bool()> progress_;
    bool bulk_ = false;
    int64_t bulkCacheSize_ = 0;  // the settings that bulk writes replace
    int64_t bulkCheckpoint_ = 0;
    std::vector<std::unique_ptr<TACRBulkInsert>> bulkInserts_;
    int bulkWaiting_ = 0;  // rows posted to the bulk inserts and not yet written
    bool writingBulk_ = false;
    std::optional<EACRError> bulkFailure_;
};
