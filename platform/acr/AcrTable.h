#pragma once
// The table cursor: rows of one table in the order of one of its indexes (the index's columns
// with their collations, then the row id), optionally restricted by a filter and a key range.
// NULL comes first in an ascending index, as SQLite orders it, for seeks and ranges as well.
// A jump (First, Last, FindKey, FindNearest, a range...) reads a first page of rows through a
// search of the index and resets its statement at once. A walk beyond that page goes on with one
// statement that steps as the cursor moves, a page ahead; it is reset at the end of the walk, at
// the next jump, before this or any other cursor of the database writes, and when the connection's
// data changed under it, the walk then going on from the current row's key. So only a walk left
// half-way holds a read transaction, until its cursor moves again, writes or closes. Record
// numbers follow the walk and are counted only when asked after a jump; without filter or range
// that count is a search of the database's samples of the index order (see AcrRanks.h) and a
// short walk of the index. A filter is live: a row edited out of it leaves the set and the
// cursor moves to the next row that matches.

#include "platform/acr/AcrField.h"
#include "platform/acr/AcrConnection.h"
#include "platform/acr/AcrFilter.h"
#include "platform/acr/AcrRanks.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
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
    // One column of a row read ahead, as SQLite gave it: a text or a blob is converted only when
    // the column is read.
    struct Cell {
        int type = 0;  // SQLite's storage class
        int64_t integer = 0;
        double real = 0;
        size_t offset = 0;
        size_t size = 0;
    };
    // Rows read ahead in the order of the walk; the buffers are kept from one read to the next.
    struct Page {
        std::vector<int64_t> rowids;
        std::vector<Cell> cells;  // the columns of each row in turn
        std::string bytes;        // the texts and blobs of the cells
        int columns = 0;

        size_t Size() const { return rowids.size(); }
        void Clear();
        void Append(sqlite3_stmt* st);
        TACRValue Value(size_t row, int column) const;
        void Reverse();
    };
    // One piece of a seek: the leading columns held equal to the key, then a comparison on the
    // next one. Each piece is one range of the index, so that every seek is a search of it.
    enum class Op { None, Greater, GreaterEqual, Less, LessEqual, IsNull, NotNull };
    struct Part {
        size_t equal = 0;
        Op op = Op::None;
    };
    // The rows from a key in one direction of the values, piece after piece; its statement stays
    // open while the cursor walks on (see Next).
    struct Scan {
        std::vector<TACRValue> from;
        std::vector<Part> parts;
        size_t part = 0;
        bool up = true;
        std::optional<TACRStatement> st;
    };
    // What the statement of a piece of a seek reads.
    enum class Read { Rows, Count, RowIds };

    void RequireActive() const;
    void Prepare();
    void PrepareWindow();
    std::vector<Part> Parts(const std::vector<TACRValue>& from, bool up, bool inclusive) const;
    const QString& PartSql(const Part& part, const std::vector<TACRValue>& from, bool up, Read read);
    QString OrderBy(bool up) const;
    QString KeyColumnList() const;
    void BindPart(TACRStatement& st, const Part& part, const std::vector<TACRValue>& from) const;
    Scan StartScan(std::vector<TACRValue> from, std::vector<Part> parts, bool up);
    // Appends up to limit rows; false once the scan has no more rows (its statement then reset).
    bool ReadScan(Scan& scan, Page& page, size_t limit);
    // The first page of rows from a key (all rows when empty); true when rows came.
    bool Jump(const std::vector<TACRValue>& from, std::vector<Part> parts, bool forward);
    // The page after (or before) the current one, from the walk's statement; false at the end.
    bool ReadOn(bool forward);
    void ReleaseScan() { scan_.reset(); }
    void ReleaseScansOfDatabase();
    void Empty();
    // A filter just changed: the cursor goes to the first row when a row is next needed.
    void FirstWhenNeeded();
    // The leading key values of a seek, as the columns hold them.
    std::vector<TACRValue> SeekValues(const std::vector<TACRValue>& values) const;
    const std::vector<TACRValue>& RangeBound(bool up) const;
    QString Column(size_t i) const;
    QString BareColumn(size_t i) const;
    QString Condition(const Part& part, const std::vector<TACRValue>& from) const;
    int64_t CountFrom(const std::vector<TACRValue>& from, bool up, bool inclusive);
    // The rows from the key (included) to the end of the cursor's order.
    int64_t RowsAhead(const std::vector<TACRValue>& key);
    // The rows from the key (included) in that direction before the row of the given id, or to
    // the end without one; none when there are more than TACRRanks::kSpacing.
    std::optional<int64_t> RowsBefore(const std::vector<TACRValue>& key, bool up, std::optional<int64_t> stop);
    // The samples of the index order for the present data version; null while not worth reading.
    const TACRRanks* Ranks(int64_t version);
    std::vector<TACRValue> KeyOf(const Page& page, size_t row) const;
    std::vector<TACRValue> CurrentKey() const { return KeyOf(buf_, static_cast<size_t>(pos_)); }
    void PositionFrom(const std::vector<TACRValue>& keyWithRowId, bool inclusive);
    // The cursor's place after a post is found when it is next needed: a run of inserts then
    // costs one statement per row.
    void Resolve() const;
    void PlaceAfterPost(int64_t rowid, const std::vector<TACRValue>& oldKey, bool inserting);
    bool MatchesWindow(int64_t rowid);
    std::optional<std::vector<TACRValue>> KeyOfRow(int64_t rowid);
    // Gives the error to the handler and cancels the pending row; true when the handler aborted.
    bool HandleError(const TACRErrorEvent& handler, const EACRError& error);
    void CheckBrowseMode();
    const QString& WriteSql(bool inserting);
    bool Stale() const;
    int64_t ChangeStamp() const;
    void ForgetStatements();

    TACRDatabase* db_ = nullptr;
    QString tableName_;
    QString indexName_;
    QString filterText_;
    bool filtered_ = false;
    TACRCompiledFilter filter_;
    std::vector<TACRValue> rangeLow_;
    std::vector<TACRValue> rangeHigh_;
    bool ranged_ = false;
    // The filter and the range as one condition, with its values.
    QString window_;
    std::vector<TACRValue> windowValues_;

    TACRTableDef def_;
    struct KeyColumn {
        int field;
        QString expr;  // with the index's collation
        QString bare;
        TACRRanks::Order order;
    };
    std::vector<KeyColumn> keys_;
    bool descending_ = false;
    bool keyIsRowId_ = false;  // the primary index on the auto-increment column
    QString ranksKey_;         // the index's samples in the database

    TACRState state_ = TACRState::Inactive;
    Page buf_;
    Page spare_;
    int pos_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    int nextBatch_ = 16;
    int64_t fetchedAt_ = 0;
    std::optional<Scan> scan_;
    // The texts by shape for the current index and window; their prepared statements are the
    // connection's, shared by every cursor of the database.
    std::unordered_map<uint64_t, QString> texts_;
    // The current row's number counted from the first row or from the last one; 0 when unknown.
    int fromFirst_ = 0;
    int fromLast_ = 0;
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
    bool firstPending_ = false;

    int64_t countVersion_ = -1;
    int count_ = 0;
};
