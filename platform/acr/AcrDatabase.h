#pragma once
// A database file and its one connection: the engine's database component. The file is SQLite
// marked with our application id; a file that is not ours is never written. The first connection
// of the process to a file takes its exclusive lock (see AcrFileLock.h).

#include "platform/UnicodeString.h"
#include "platform/acr/AcrConnection.h"
#include "platform/acr/AcrRanks.h"
#include "platform/acr/AcrTableDef.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>

class TACRTable;

enum class TACRProgressOperation { Repair, Compact, Restructure };
// percent is -1 where no percentage can be known; setting abort stops the operation.
using TACRProgressEvent = std::function<void(TACRProgressOperation operation, int percent, bool& abort)>;

inline constexpr int kACRApplicationId = 0x54524F56;  // "TROV"
inline constexpr int kACRFormatVersion = 1;

class TACRDatabase {
public:
    explicit TACRDatabase(const UnicodeString& fileName = UnicodeString());
    ~TACRDatabase();
    TACRDatabase(const TACRDatabase&) = delete;
    TACRDatabase& operator=(const TACRDatabase&) = delete;

    UnicodeString DatabaseFileName;
    UnicodeString DatabaseName;  // traces only
    UnicodeString SessionName;   // traces only
    bool Exclusive = true;
    bool ReadOnly = false;
    TACRProgressEvent OnProgress;

    bool Exists() const;
    // An SQLite file with our application id.
    static bool IsDatabaseFile(const QString& path);
    static bool IsLockedByOtherProcess(const QString& path);

    // Makes an empty database file; raises EACRNotOurFile when a foreign file is in the way.
    void CreateDatabase();
    void Connect();
    void Disconnect();
    bool Connected() const { return connection_ != nullptr; }
    TACRConnection& Connection();

    bool TableExists(const QString& table);
    QStringList GetTablesNames();
    // The stored definitions, read once per connection; null when the table does not exist.
    const TACRTableDef* TableDef(const QString& table);
    void InvalidateDefs()
    {
        defs_.clear();
        ranks_.clear();
    }

    // Creates the table from its definitions; an existing table of that name is replaced.
    void CreateTable(const TACRTableDef& def);
    void DeleteTable(const QString& table);
    void EmptyTable(const QString& table);
    void AddIndex(const QString& table, const TACRIndexDef& index);
    void DeleteIndex(const QString& table, const QString& index);
    // Brings the table to the new definitions keeping every row; false when cancelled.
    bool RestructureTable(const TACRTableDef& newDef);

    int64_t LastAutoIncValue(const QString& table);
    void SetLastAutoIncValue(const QString& table, int64_t value);

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    void ExecSQL(const QString& sql);

    // A consistent copy through the online backup API; an existing file at the path is replaced.
    void BackupTo(const QString& path);
    // Level 1: check, rebuild the indexes, compact. Level 2: salvage every readable row into a
    // new file that replaces this one. The log gets the findings. False on error or abort.
    bool Repair(bool level2, UnicodeString& log);
    bool Compact();
    bool RepairTable(const QString& table);
    // Connections of this process to the same file other than this one.
    int OtherConnectionsInProcess() const;

private:
    friend class TACRTable;
    void Attach(TACRTable* table) { tables_.insert(table); }
    void Detach(TACRTable* table) { tables_.erase(table); }
    void CloseTables();
    void CheckCollationVersion();
    bool ReportProgress(TACRProgressOperation operation, int percent);
    bool ReplaceFile(const QString& newFile, UnicodeString& log);
    std::function<bool()> AbortPoller(TACRProgressOperation operation);

    std::unique_ptr<TACRConnection> connection_;
    bool locked_ = false;
    std::map<QString, TACRTableDef, std::less<>> defs_;
    std::set<TACRTable*> tables_;
    // The row-number samples of the indexes, by table and index (see TACRTable::RowsAhead).
    std::map<QString, TACRRanks> ranks_;
};
