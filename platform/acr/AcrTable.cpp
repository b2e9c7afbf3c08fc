#include "platform/acr/AcrTable.h"

#include "platform/acr/AcrCollation.h"
#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int kFirstBatch = 16;
constexpr int kLargestBatch = 256;

QString Placeholders(size_t n)
{
    QStringList q;
    for (size_t i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

QString Flip(const QString& op)
{
    if (op == u">")
        return QStringLiteral("<");
    if (op == u">=")
        return QStringLiteral("<=");
    if (op == u"<")
        return QStringLiteral(">");
    if (op == u"<=")
        return QStringLiteral(">=");
    return op;
}

}  // namespace

TACRTable::TACRTable(TACRDatabase* database, const QString& tableName) : db_(database), tableName_(tableName) {}

TACRTable::~TACRTable() { Close(); }

void TACRTable::SetDatabase(TACRDatabase* database)
{
    Close();
    db_ = database;
}

void TACRTable::SetTableName(const QString& name)
{
    Close();
    tableName_ = name;
}

bool TACRTable::Exists() const { return db_ && db_->TableExists(tableName_); }

const TACRTableDef& TACRTable::Def() const
{
    RequireActive();
    return def_;
}

void TACRTable::RequireActive() const
{
    if (!Active())
        throw EACRError(UnicodeString(u"Table fermée : ") + UnicodeString(tableName_), SQLITE_MISUSE, SQLITE_MISUSE);
}

void TACRTable::Open()
{
    if (Active())
        return;
    if (!db_)
        throw EACRError(UnicodeString(u"Table sans base de données : ") + UnicodeString(tableName_));
    const TACRTableDef* def = db_->TableDef(tableName_);
    if (!def)
        throw EACRError(UnicodeString(u"Table introuvable : ") + UnicodeString(tableName_), SQLITE_ERROR,
                        SQLITE_ERROR);
    def_ = *def;
    Prepare();
    state_ = TACRState::Browse;
    db_->Attach(this);
    First();
}

void TACRTable::Close()
{
    if (!Active())
        return;
    state_ = TACRState::Inactive;
    deferred_.reset();
    buf_.clear();
    pending_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
    countVersion_ = -1;
    db_->Detach(this);
}

void TACRTable::Prepare()
{
    keys_.clear();
    keyIsRowId_ = false;
    descending_ = false;
    const TACRIndexDef* index = indexName_.isEmpty() ? def_.PrimaryIndex() : def_.FindIndex(indexName_);
    if (!index && !indexName_.isEmpty())
        throw EACRError(UnicodeString(u"Index introuvable : ") + UnicodeString(indexName_) + u" (" +
                        UnicodeString(tableName_) + u")");
    if (index && IsRowIdIndex(def_, *index)) {
        keyIsRowId_ = true;
        keys_.push_back({def_.RowIdField(), QStringLiteral("rowid")});
    } else if (index) {
        descending_ = index->Descending;
        for (const QString& name : index->Fields) {
            const int field = def_.FieldIndex(name);
            QString expr = QuoteName(def_.Fields[static_cast<size_t>(field)].Name);
            if (def_.Fields[static_cast<size_t>(field)].IsText())
                expr += QStringLiteral(" COLLATE ") +
                        QString::fromLatin1(index->CaseInsensitive ? kCollationCI : kCollationCS);
            keys_.push_back({field, expr});
        }
    }
    filter_ = filtered_ ? CompileACRFilter(filterText_, def_) : TACRCompiledFilter{};
    countVersion_ = -1;
    insertSql_.clear();
    updateSql_.clear();
}

QString TACRTable::Tuple(size_t count, bool withRowId) const
{
    QStringList parts;
    for (size_t i = 0; i < count && i < keys_.size(); ++i)
        parts << keys_[i].expr;
    if (withRowId && !keyIsRowId_)
        parts << QStringLiteral("rowid");
    return u'(' + parts.join(QStringLiteral(", ")) + u')';
}

QString TACRTable::Compare(size_t count, bool withRowId, const QString& op, const std::vector<TACRValue>& values,
                          std::vector<TACRValue>& binds) const
{
    QString condition = Tuple(count, withRowId) + u' ' + op + QStringLiteral(" (") + Placeholders(values.size()) + u')';
    binds.insert(binds.end(), values.begin(), values.end());
    // SQLite seeks an index on a row value only without explicit collations: a bound on the
    // first key column alone gives the seek, the row value then selects exactly.
    if (count >= 1 && !keyIsRowId_ && !keys_.empty() && values.size() > 1) {
        const bool lower = op.startsWith(u'>');
        condition = keys_[0].expr + (lower ? QStringLiteral(" >= ? AND ") : QStringLiteral(" <= ? AND ")) + condition;
        binds.insert(binds.end() - static_cast<long>(values.size()), values.front());
    }
    return condition;
}

std::vector<TACRValue> TACRTable::KeyOf(const Row& row) const
{
    std::vector<TACRValue> key;
    if (keyIsRowId_) {
        key.emplace_back(row.rowid);
        return key;
    }
    for (const auto& k : keys_)
        key.push_back(row.values[static_cast<size_t>(k.field)]);
    key.emplace_back(row.rowid);
    return key;
}

QString TACRTable::WindowWhere(std::vector<TACRValue>& binds) const
{
    QStringList parts;
    if (!filter_.Where.isEmpty()) {
        parts << filter_.Where;
        binds.insert(binds.end(), filter_.Values.begin(), filter_.Values.end());
    }
    if (ranged_) {
        if (!rangeLow_.empty())
            parts << Compare(rangeLow_.size(), false, QStringLiteral(">="), rangeLow_, binds);
        if (!rangeHigh_.empty())
            parts << Compare(rangeHigh_.size(), false, QStringLiteral("<="), rangeHigh_, binds);
    }
    return parts.join(QStringLiteral(" AND "));
}

std::vector<TACRTable::Row> TACRTable::Fetch(bool forward, const Seek* seek, int limit, bool withWindow)
{
    std::vector<TACRValue> binds;
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + QuoteName(def_.Name) + QStringLiteral(" WHERE 1");
    if (withWindow) {
        const QString window = WindowWhere(binds);
        if (!window.isEmpty())
            sql += QStringLiteral(" AND ") + window;
    }
    const bool ascending = forward != descending_;
    if (seek) {
        const size_t n = seek->values.size() - (seek->withRowId && !keyIsRowId_ ? 1 : 0);
        if (seek->op == u"=") {
            for (size_t i = 0; i < n; ++i)
                sql += QStringLiteral(" AND ") + keys_[i].expr + QStringLiteral(" = ?");
            binds.insert(binds.end(), seek->values.begin(), seek->values.end());
        } else {
            const QString op = forward != descending_ ? seek->op : Flip(seek->op);
            sql += QStringLiteral(" AND ") + Compare(n, seek->withRowId, op, seek->values, binds);
        }
    }
    QStringList order;
    const QString dir = ascending ? QString() : QStringLiteral(" DESC");
    for (const auto& k : keys_)
        order << k.expr + dir;
    if (!keyIsRowId_)
        order << QStringLiteral("rowid") + dir;
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?");
    binds.emplace_back(limit);

    auto st = db_->Connection().Prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.Bind(static_cast<int>(i + 1), binds[i]);
    std::vector<Row> rows;
    const int n = static_cast<int>(def_.Fields.size());
    while (st.Step()) {
        Row r;
        r.rowid = st.ColumnInt64(0);
        r.values.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            r.values.push_back(st.Column(i + 1));
        rows.push_back(std::move(r));
    }
    return rows;
}

int64_t TACRTable::ChangeStamp() const { return sqlite3_total_changes64(db_->Connection().Handle()); }

bool TACRTable::Stale() const { return fetchedAt_ != ChangeStamp(); }

void TACRTable::Load(std::vector<Row> rows, int pos)
{
    deferred_.reset();
    buf_ = std::move(rows);
    pos_ = pos;
    fetchedAt_ = ChangeStamp();
}

void TACRTable::CheckBrowseMode()
{
    RequireActive();
    if (state_ == TACRState::Edit || state_ == TACRState::Insert)
        Post();
}

void TACRTable::First()
{
    CheckBrowseMode();
    nextBatch_ = kFirstBatch;
    Load(Fetch(true, nullptr, nextBatch_), 0);
    bof_ = true;
    eof_ = buf_.empty();
}

void TACRTable::Last()
{
    CheckBrowseMode();
    nextBatch_ = kFirstBatch;
    auto rows = Fetch(false, nullptr, nextBatch_);
    std::reverse(rows.begin(), rows.end());
    const int pos = static_cast<int>(rows.size()) - 1;
    Load(std::move(rows), pos);
    eof_ = true;
    bof_ = buf_.empty();
}

void TACRTable::Next()
{
    CheckBrowseMode();
    Resolve();
    if (eof_)
        return;
    if (!HasCurrentRow()) {
        eof_ = true;
        return;
    }
    bof_ = false;
    if (pos_ + 1 < static_cast<int>(buf_.size()) && !Stale()) {
        ++pos_;
        return;
    }
    nextBatch_ = std::min(nextBatch_ * 4, kLargestBatch);
    const Seek seek{KeyOf(buf_[static_cast<size_t>(pos_)]), true, QStringLiteral(">")};
    auto rows = Fetch(true, &seek, nextBatch_);
    if (rows.empty()) {
        eof_ = true;
        return;
    }
    Load(std::move(rows), 0);
}

void TACRTable::Prior()
{
    CheckBrowseMode();
    Resolve();
    if (bof_)
        return;
    if (!HasCurrentRow()) {
        bof_ = true;
        return;
    }
    eof_ = false;
    if (pos_ > 0 && !Stale()) {
        --pos_;
        return;
    }
    nextBatch_ = std::min(nextBatch_ * 4, kLargestBatch);
    const Seek seek{KeyOf(buf_[static_cast<size_t>(pos_)]), true, QStringLiteral(">")};
    auto rows = Fetch(false, &seek, nextBatch_);
    if (rows.empty()) {
        bof_ = true;
        return;
    }
    std::reverse(rows.begin(), rows.end());
    const int pos = static_cast<int>(rows.size()) - 1;
    Load(std::move(rows), pos);
}

bool TACRTable::IsEmpty()
{
    RequireActive();
    return Fetch(true, nullptr, 1).empty();
}

void TACRTable::PositionFrom(const std::vector<TACRValue>& keyWithRowId, bool inclusive)
{
    nextBatch_ = kFirstBatch;
    const Seek seek{keyWithRowId, true, inclusive ? QStringLiteral(">=") : QStringLiteral(">")};
    auto rows = Fetch(true, &seek, nextBatch_);
    if (rows.empty()) {
        Last();
        return;
    }
    Load(std::move(rows), 0);
    eof_ = bof_ = false;
}

void TACRTable::Refresh()
{
    if (!Active())
        return;
    if (state_ != TACRState::Browse) {
        state_ = TACRState::Browse;
        pending_.clear();
    }
    if (HasCurrentRow())
        PositionFrom(KeyOf(buf_[static_cast<size_t>(pos_)]), true);
    else
        First();
}

bool TACRTable::FindKey(const std::vector<TACRValue>& values)
{
    CheckBrowseMode();
    const size_t n = std::min(values.size(), keys_.size());
    if (n == 0)
        return false;
    nextBatch_ = kFirstBatch;
    const Seek seek{std::vector<TACRValue>(values.begin(), values.begin() + static_cast<long>(n)), false,
                    QStringLiteral("=")};
    auto rows = Fetch(true, &seek, nextBatch_);
    if (rows.empty())
        return false;
    Load(std::move(rows), 0);
    eof_ = bof_ = false;
    return true;
}

void TACRTable::FindNearest(const std::vector<TACRValue>& values, bool exclusive)
{
    CheckBrowseMode();
    const size_t n = std::min(values.size(), keys_.size());
    if (n == 0) {
        First();
        return;
    }
    nextBatch_ = kFirstBatch;
    const Seek seek{std::vector<TACRValue>(values.begin(), values.begin() + static_cast<long>(n)), false,
                    exclusive ? QStringLiteral(">") : QStringLiteral(">=")};
    auto rows = Fetch(true, &seek, nextBatch_);
    eof_ = rows.empty();
    bof_ = false;
    Load(std::move(rows), eof_ ? -1 : 0);
}

void TACRTable::SetIndexName(const QString& name)
{
    if (Active())
        CheckBrowseMode();
    indexName_ = name;
    if (!Active())
        return;
    const std::optional<int64_t> rowid =
        HasCurrentRow() ? std::optional<int64_t>(buf_[static_cast<size_t>(pos_)].rowid) : std::nullopt;
    Prepare();
    const auto row = rowid ? ReadRow(*rowid) : std::nullopt;
    if (row && MatchesWindow(row->rowid))
        PositionFrom(KeyOf(*row), true);
    else
        First();
}

void TACRTable::SetFilter(const QString& text)
{
    filterText_ = text;
    if (Active() && filtered_) {
        CheckBrowseMode();
        Prepare();
        First();
    }
}

void TACRTable::SetFiltered(bool on)
{
    if (on == filtered_)
        return;
    filtered_ = on;
    if (Active()) {
        CheckBrowseMode();
        Prepare();
        First();
    }
}

void TACRTable::SetRange(const std::vector<TACRValue>& low, const std::vector<TACRValue>& high)
{
    RequireActive();
    rangeLow_ = std::vector<TACRValue>(low.begin(), low.begin() + static_cast<long>(std::min(low.size(), keys_.size())));
    rangeHigh_ =
        std::vector<TACRValue>(high.begin(), high.begin() + static_cast<long>(std::min(high.size(), keys_.size())));
    ranged_ = true;
    countVersion_ = -1;
    First();
}

void TACRTable::CancelRange()
{
    ranged_ = false;
    rangeLow_.clear();
    rangeHigh_.clear();
    countVersion_ = -1;
    if (Active())
        First();
}

int TACRTable::RecordCount()
{
    RequireActive();
    const int64_t version = db_->Connection().DataVersion();
    if (version == countVersion_)
        return count_;
    std::vector<TACRValue> binds;
    QString sql = QStringLiteral("SELECT count(*) FROM ") + QuoteName(def_.Name);
    const QString window = WindowWhere(binds);
    if (!window.isEmpty())
        sql += QStringLiteral(" WHERE ") + window;
    auto st = db_->Connection().Prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.Bind(static_cast<int>(i + 1), binds[i]);
    count_ = st.Step() ? static_cast<int>(st.ColumnInt64(0)) : 0;
    countVersion_ = version;
    return count_;
}

int TACRTable::RecNo()
{
    RequireActive();
    if (!HasCurrentRow() || state_ == TACRState::Insert)
        return 0;
    std::vector<TACRValue> binds;
    QString sql = QStringLiteral("SELECT count(*) FROM ") + QuoteName(def_.Name) + QStringLiteral(" WHERE 1");
    const QString window = WindowWhere(binds);
    if (!window.isEmpty())
        sql += QStringLiteral(" AND ") + window;
    const auto key = KeyOf(buf_[static_cast<size_t>(pos_)]);
    sql += QStringLiteral(" AND ") + Compare(keys_.size(), true, descending_ ? QStringLiteral(">") : QStringLiteral("<"),
                                             key, binds);
    auto st = db_->Connection().Prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.Bind(static_cast<int>(i + 1), binds[i]);
    return st.Step() ? static_cast<int>(st.ColumnInt64(0)) + 1 : 0;
}

void TACRTable::SetRecNo(int recNo)
{
    CheckBrowseMode();
    if (recNo < 1) {
        First();
        return;
    }
    std::vector<TACRValue> binds;
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + QuoteName(def_.Name);
    const QString window = WindowWhere(binds);
    if (!window.isEmpty())
        sql += QStringLiteral(" WHERE ") + window;
    QStringList order;
    const QString dir = descending_ ? QStringLiteral(" DESC") : QString();
    for (const auto& k : keys_)
        order << k.expr + dir;
    if (!keyIsRowId_)
        order << QStringLiteral("rowid") + dir;
    // Positioning by number is the one place that counts rows: the Parts set it rarely.
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1 OFFSET ?");
    binds.emplace_back(recNo - 1);
    std::optional<Row> row;
    {
        auto st = db_->Connection().Prepare(sql);
        for (size_t i = 0; i < binds.size(); ++i)
            st.Bind(static_cast<int>(i + 1), binds[i]);
        if (st.Step()) {
            row = Row{st.ColumnInt64(0), {}};
            for (size_t i = 0; i < def_.Fields.size(); ++i)
                row->values.push_back(st.Column(static_cast<int>(i + 1)));
        }
    }
    if (row)
        PositionFrom(KeyOf(*row), true);
    else
        Last();
}

std::optional<TACRTable::Row> TACRTable::ReadRow(int64_t rowid)
{
    auto st = db_->Connection().Prepare(QStringLiteral("SELECT rowid, * FROM ") + QuoteName(def_.Name) +
                                        QStringLiteral(" WHERE rowid=?"));
    st.Bind(1, rowid);
    if (!st.Step())
        return std::nullopt;
    Row r{st.ColumnInt64(0), {}};
    for (size_t i = 0; i < def_.Fields.size(); ++i)
        r.values.push_back(st.Column(static_cast<int>(i + 1)));
    return r;
}

bool TACRTable::MatchesWindow(int64_t rowid)
{
    std::vector<TACRValue> binds;
    QString sql = QStringLiteral("SELECT 1 FROM ") + QuoteName(def_.Name) + QStringLiteral(" WHERE rowid=?");
    binds.emplace_back(rowid);
    const QString window = WindowWhere(binds);
    if (!window.isEmpty())
        sql += QStringLiteral(" AND ") + window;
    auto st = db_->Connection().Prepare(sql);
    for (size_t i = 0; i < binds.size(); ++i)
        st.Bind(static_cast<int>(i + 1), binds[i]);
    return st.Step();
}

void TACRTable::Insert()
{
    CheckBrowseMode();
    state_ = TACRState::Insert;
    pending_.assign(def_.Fields.size(), std::nullopt);
}

void TACRTable::Edit()
{
    RequireActive();
    if (state_ == TACRState::Edit || state_ == TACRState::Insert)
        return;
    if (!HasCurrentRow()) {
        const EACRError error(UnicodeString(u"Aucun enregistrement courant : ") + UnicodeString(tableName_));
        if (HandleError(OnEditError, error))
            throw EACRAbort();
        throw error;
    }
    state_ = TACRState::Edit;
    pending_.assign(def_.Fields.size(), std::nullopt);
}

void TACRTable::Cancel()
{
    if (state_ == TACRState::Edit || state_ == TACRState::Insert) {
        state_ = TACRState::Browse;
        pending_.clear();
    }
}

bool TACRTable::HandleError(const TACRErrorEvent& handler, const EACRError& error)
{
    TACRDataAction action = TACRDataAction::Fail;
    if (handler)
        handler(*this, error, action);
    Cancel();
    return action == TACRDataAction::Abort;
}

const QString& TACRTable::WriteSql(bool inserting)
{
    // One text per set of written columns, so that a run of posts reuses one prepared statement.
    written_.resize(pending_.size());
    for (size_t i = 0; i < pending_.size(); ++i)
        written_[i] = pending_[i].has_value();
    auto& texts = inserting ? insertSql_ : updateSql_;
    if (auto it = texts.find(written_); it != texts.end())
        return it->second;
    QStringList cols;
    for (size_t i = 0; i < pending_.size(); ++i)
        if (written_[i])
            cols << QuoteName(def_.Fields[i].Name);
    QString sql;
    if (inserting) {
        sql = QStringLiteral("INSERT INTO ") + QuoteName(def_.Name);
        sql += cols.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                              : QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                    Placeholders(static_cast<size_t>(cols.size())) + u')';
    } else if (!cols.isEmpty()) {
        sql = QStringLiteral("UPDATE ") + QuoteName(def_.Name) + QStringLiteral(" SET ") +
              cols.join(QStringLiteral("=?, ")) + QStringLiteral("=? WHERE rowid=?");
    }
    return texts.emplace(written_, std::move(sql)).first->second;
}

void TACRTable::Post()
{
    RequireActive();
    if (state_ != TACRState::Edit && state_ != TACRState::Insert)
        return;
    const bool inserting = state_ == TACRState::Insert;
    int64_t rowid = 0;
    std::vector<TACRValue> oldKey;
    try {
        auto& c = db_->Connection();
        const QString& sql = WriteSql(inserting);
        if (!inserting) {
            const Row& current = buf_[static_cast<size_t>(pos_)];
            rowid = current.rowid;
            oldKey = KeyOf(current);
        }
        if (!sql.isEmpty()) {
            auto st = c.Prepare(sql);
            int n = 0;
            for (const auto& value : pending_)
                if (value)
                    st.Bind(++n, *value);
            if (!inserting)
                st.Bind(n + 1, rowid);
            st.Run();
            if (inserting) {
                rowid = c.LastInsertRowid();
            } else {
                const int idField = def_.RowIdField();
                if (idField >= 0 && pending_[static_cast<size_t>(idField)])
                    rowid = pending_[static_cast<size_t>(idField)]->AsInt64();
            }
        }
    } catch (const EACRError& e) {
        if (HandleError(OnPostError, e))
            throw EACRAbort();
        throw;
    }
    state_ = TACRState::Browse;
    pending_.clear();
    deferred_ = Deferred{rowid, std::move(oldKey), inserting};
}

void TACRTable::Resolve() const
{
    if (!deferred_)
        return;
    auto* self = const_cast<TACRTable*>(this);
    const Deferred d = std::move(*self->deferred_);
    self->deferred_.reset();
    self->PlaceAfterPost(d.rowid, d.oldKey, d.inserting);
}

void TACRTable::PlaceAfterPost(int64_t rowid, const std::vector<TACRValue>& oldKey, bool inserting)
{
    if (MatchesWindow(rowid)) {
        PositionFrom(KeyOf(*ReadRow(rowid)), true);
    } else if (inserting) {
        const auto row = ReadRow(rowid);
        if (row)
            PositionFrom(KeyOf(*row), false);
        else
            First();
    } else {
        PositionFrom(oldKey, false);
    }
}

bool TACRTable::HasCurrentRow() const
{
    Resolve();
    return pos_ >= 0 && pos_ < static_cast<int>(buf_.size());
}

void TACRTable::Delete()
{
    RequireActive();
    if (state_ == TACRState::Insert) {
        Cancel();
        return;
    }
    if (!HasCurrentRow())
        throw EACRError(UnicodeString(u"Aucun enregistrement courant : ") + UnicodeString(tableName_));
    const Row& current = buf_[static_cast<size_t>(pos_)];
    const auto key = KeyOf(current);
    try {
        auto st = db_->Connection().Prepare(QStringLiteral("DELETE FROM ") + QuoteName(def_.Name) +
                                            QStringLiteral(" WHERE rowid=?"));
        st.Bind(1, current.rowid);
        st.Run();
    } catch (const EACRError& e) {
        if (HandleError(OnDeleteError, e))
            throw EACRAbort();
        throw;
    }
    Cancel();
    PositionFrom(key, false);
}

int64_t TACRTable::LastAutoIncValue() { return db_->LastAutoIncValue(def_.Name.isEmpty() ? tableName_ : def_.Name); }

void TACRTable::SetLastAutoIncValue(int64_t value)
{
    db_->SetLastAutoIncValue(def_.Name.isEmpty() ? tableName_ : def_.Name, value);
}

int TACRTable::FieldCount() const { return static_cast<int>(def_.Fields.size()); }

QString TACRTable::FieldName(int index) const { return def_.Fields.at(static_cast<size_t>(index)).Name; }

const TACRFieldDef* TACRTable::FieldDefAt(int index) const { return &def_.Fields.at(static_cast<size_t>(index)); }

TACRValue TACRTable::FieldValue(int index) const
{
    const auto i = static_cast<size_t>(index);
    if (i < pending_.size() && pending_[i])
        return *pending_[i];
    if (state_ == TACRState::Insert || !HasCurrentRow())
        return {};
    return buf_[static_cast<size_t>(pos_)].values.at(i);
}

void TACRTable::SetFieldValue(int index, const TACRValue& value)
{
    if (state_ != TACRState::Edit && state_ != TACRState::Insert)
        throw EACRError(UnicodeString(u"La table n'est pas en mode édition : ") + UnicodeString(tableName_));
    const TACRFieldDef& f = def_.Fields.at(static_cast<size_t>(index));
    TACRValue v = value;
    if (f.IsText()) {
        QString text = value.AsText();
        if (f.Size > 0 && text.size() > f.Size)
            text.truncate(f.Size);
        v = TACRValue(text);
    } else if (f.IsInteger() && !value.IsNull()) {
        v = TACRValue(value.AsInt64());
    } else if (f.DataType == TACRFieldType::Double && !value.IsNull()) {
        v = TACRValue(value.AsFloat());
    }
    pending_[static_cast<size_t>(index)] = v;
}
