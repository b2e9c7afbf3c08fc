#pragma once
// The table cursor: rows of one table in the order of one of its indexes (the index's columns
// with their collations, then the row id), optionally restricted by a filter and a key range.
// Rows are read in batches by key, never by offset, and each batch's statement is reset at once,
// so that a cursor never keeps a read transaction open. A filter is live: a row edited out of it
// leaves the set and the cursor moves to the next row that matches.

#include "platform/acr/AcrField.h"
#include "platform/acr/AcrFilter.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

class TACRDatabase;
class EACRError;
class TACRTable;

enum class TACRState { Inactive, Browse, Edit, Insert };
enum class TACRDataAction { Fail, Abort };
using TACRErrorEvent = std::function<void(TACRTable& table, const EACRError& error, TACRDataAction& action)>;

class TACRTable : public TACRDataSet {
public:
    explicit TACRTable(TACRDatabase* database = nullptr, const QString& tableName = QString());
    ~TACRTable() override;
    TACRTable(const TACRTable&) = delete;
    TACRTable& operator=(const TACRTable&) = delete;

    QString Name;  // the component's name, for error reports
    TACRErrorEvent OnPostError;
    TACRErrorEvent OnEditError;
    TACRErrorEvent OnDeleteError;

    void SetDatabase(TACRDatabase* database);
    TACRDatabase* Database() const { return db_; }
    const QString& TableName() const { return tableName_; }
    void SetTableName(const QString& name);
    bool Exists() const;

    void Open();  // raises EACRError when the table does not exist
    void Close();
    bool Active() const { return state_ != TACRState::Inactive; }
    TACRState State() const { return state_; }
    const TACRTableDef& Def() const;
    // Re-reads the rows around the current key (after changes made elsewhere).
    void Refresh();

    // Empty means the primary index.
    void SetIndexName(const QString& name);
    const QString& IndexName() const { return indexName_; }
    void SetFilter(const QString& text);
    const QString& Filter() const { return filterText_; }
    void SetFiltered(bool on);
    bool Filtered() const { return filtered_; }
    // Rows whose leading key fields lie between the two value lists, both ends included.
    void SetRange(const std::vector<TACRValue>& low, const std::vector<TACRValue>& high);
    void CancelRange();

    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const
    {
        Resolve();
        return eof_;
    }
    bool Bof() const
    {
        Resolve();
        return bof_;
    }
    bool IsEmpty();

    // The first row whose leading key fields equal the values; false (and no move) when none.
    bool FindKey(const std::vector<TACRValue>& values);
    // The first row at or after (exclusive: strictly after) the values on the leading key
    // fields; missing trailing fields count as lowest. At the end: Eof, no current row.
    void FindNearest(const std::vector<TACRValue>& values, bool exclusive = false);

    int RecordCount();
    int RecNo();  // 1-based; 0 without a current row
    void SetRecNo(int recNo);

    void Insert();
    void Append() { Insert(); }
    void Edit();
    // A failed post cancels the pending row, then raises (EACRAbort when the handler aborted).
    void Post();
    void Cancel();
    void Delete();
    void DisableControls() {}
    void EnableControls() {}

    int64_t LastAutoIncValue();
    void SetLastAutoIncValue(int64_t value);

    int FieldCount() const override;
    QString FieldName(int index) const override;
    const TACRFieldDef* FieldDefAt(int index) const override;
    TACRValue FieldValue(int index) const override;
    void SetFieldValue(int index, const TACRValue& value) override;
    bool HasCurrentRow() const;

private:
    struct Row {
        int64_t rowid;
        std::vector<TACRValue> values;
    };
    struct Seek {
        std::vector<TACRValue> values;  // leading key values, then the row id when withRowId
        bool withRowId = false;
        QString op;  // ">", ">=", "=" on the prefix
    };

    void RequireActive() const;
    void Prepare();
    std::vector<Row> Fetch(bool forward, const Seek* seek, int limit, bool withWindow = true);
    QString WindowWhere(std::vector<TACRValue>& binds) const;
    QString Tuple(size_t count, bool withRowId) const;
    // "(keys[, rowid]) op (values)" with its values appended to binds.
    QString Compare(size_t count, bool withRowId, const QString& op, const std::vector<TACRValue>& values,
                    std::vector<TACRValue>& binds) const;
    std::vector<TACRValue> KeyOf(const Row& row) const;
    void Load(std::vector<Row> rows, int pos);
    void PositionFrom(const std::vector<TACRValue>& keyWithRowId, bool inclusive);
    // The cursor's place after a post is found when it is next needed: a run of inserts then
    // costs one statement per row.
    void Resolve() const;
    void PlaceAfterPost(int64_t rowid, const std::vector<TACRValue>& oldKey, bool inserting);
    bool MatchesWindow(int64_t rowid);
    std::optional<Row> ReadRow(int64_t rowid);
    // Gives the error to the handler and cancels the pending row; true when the handler aborted.
    bool HandleError(const TACRErrorEvent& handler, const EACRError& error);
    void CheckBrowseMode();
    const QString& WriteSql(bool inserting);
    bool Stale() const;
    int64_t ChangeStamp() const;

    TACRDatabase* db_ = nullptr;
    QString tableName_;
    QString indexName_;
    QString filterText_;
    bool filtered_ = false;
    TACRCompiledFilter filter_;
    std::vector<TACRValue> rangeLow_;
    std::vector<TACRValue> rangeHigh_;
    bool ranged_ = false;

    TACRTableDef def_;
    struct KeyColumn {
        int field;
        QString expr;
    };
    std::vector<KeyColumn> keys_;
    bool descending_ = false;
    bool keyIsRowId_ = false;  // the primary index on the auto-increment column

    TACRState state_ = TACRState::Inactive;
    std::vector<Row> buf_;
    int pos_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    int nextBatch_ = 16;
    int64_t fetchedAt_ = 0;
    std::vector<std::optional<TACRValue>> pending_;
    std::vector<bool> written_;
    std::map<std::vector<bool>, QString> insertSql_;
    std::map<std::vector<bool>, QString> updateSql_;
    struct Deferred {
        int64_t rowid;
        std::vector<TACRValue> oldKey;
        bool inserting;
    };
    std::optional<Deferred> deferred_;

    int64_t countVersion_ = -1;
    int count_ = 0;
};
