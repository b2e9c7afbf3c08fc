#include "platform/acr/AcrTable.h"

#include "platform/acr/AcrCollation.h"
#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kFirstBatch = 16;
constexpr int kLargestBatch = 256;
// Shapes of the statements that are not pieces of a seek.
constexpr uint64_t kKeyOfRowText = ~uint64_t{0};
constexpr uint64_t kMatchText = ~uint64_t{0} - 1;
constexpr uint64_t kRanksText = ~uint64_t{0} - 2;

QString Placeholders(size_t n)
{
    QStringList q;
    for (size_t i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

}  // namespace

void TACRTable::Page::Clear()
{
    rowids.clear();
    cells.clear();
    bytes.clear();
}

void TACRTable::Page::Append(sqlite3_stmt* st)
{
    rowids.push_back(sqlite3_column_int64(st, 0));
    for (int i = 1; i <= columns; ++i) {
        Cell& c = cells.emplace_back();
        c.type = sqlite3_column_type(st, i);
        if (c.type == SQLITE_INTEGER) {
            c.integer = sqlite3_column_int64(st, i);
        } else if (c.type == SQLITE_FLOAT) {
            c.real = sqlite3_column_double(st, i);
        } else if (c.type != SQLITE_NULL) {
            const void* data = c.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, i))
                                                     : sqlite3_column_blob(st, i);
            c.offset = bytes.size();
            c.size = static_cast<size_t>(sqlite3_column_bytes(st, i));
            bytes.append(static_cast<const char*>(data), c.size);
        }
    }
}

TACRValue TACRTable::Page::Value(size_t row, int column) const
{
    const Cell& c = cells.at(row * static_cast<size_t>(columns) + static_cast<size_t>(column));
    switch (c.type) {
    case SQLITE_INTEGER:
        return TACRValue(c.integer);
    case SQLITE_FLOAT:
        return TACRValue(c.real);
    case SQLITE_TEXT:
        return TACRValue(QString::fromUtf8(bytes.data() + c.offset, static_cast<qsizetype>(c.size)));
    case SQLITE_BLOB:
        return TACRValue(QByteArray(bytes.data() + c.offset, static_cast<qsizetype>(c.size)));
    default:
        return {};
    }
}

void TACRTable::Page::Reverse()
{
    std::reverse(rowids.begin(), rowids.end());
    std::reverse(cells.begin(), cells.end());
    for (auto row = cells.begin(); row != cells.end(); row += columns)
        std::reverse(row, row + columns);
}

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
    buf_.columns = spare_.columns = static_cast<int>(def_.Fields.size());
    insertSql_.clear();
    updateSql_.clear();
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
    firstPending_ = false;
    ForgetStatements();
    buf_.Clear();
    pending_.clear();
    pos_ = -1;
    eof_ = bof_ = true;
    countVersion_ = -1;
    db_->Detach(this);
}

void TACRTable::ForgetStatements()
{
    ReleaseScan();
    texts_.clear();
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
    ranksKey_ = def_.Name.toLower() + u'/' + (index ? index->Name.toLower() : QString());
    if (index && IsRowIdIndex(def_, *index)) {
        keyIsRowId_ = true;
        keys_.push_back(
            {def_.RowIdField(), QStringLiteral("rowid"), QStringLiteral("rowid"), TACRRanks::Order::Plain});
    } else if (index) {
        descending_ = index->Descending;
        for (const QString& name : index->Fields) {
            const int field = def_.FieldIndex(name);
            const QString bare = QuoteName(def_.Fields[static_cast<size_t>(field)].Name);
            QString expr = bare;
            TACRRanks::Order order = TACRRanks::Order::Plain;
            if (def_.Fields[static_cast<size_t>(field)].IsText()) {
                expr += QStringLiteral(" COLLATE ") +
                        QString::fromLatin1(index->CaseInsensitive ? kCollationCI : kCollationCS);
                order = index->CaseInsensitive ? TACRRanks::Order::CaseInsensitive : TACRRanks::Order::CaseSensitive;
            }
            keys_.push_back({field, expr, bare, order});
        }
    }
    filter_ = filtered_ ? CompileACRFilter(filterText_, def_) : TACRCompiledFilter{};
    PrepareWindow();
}

QString TACRTable::Column(size_t i) const { return i < keys_.size() ? keys_[i].expr : QStringLiteral("rowid"); }

QString TACRTable::BareColumn(size_t i) const { return i < keys_.size() ? keys_[i].bare : QStringLiteral("rowid"); }

std::vector<TACRTable::Part> TACRTable::Parts(const std::vector<TACRValue>& from, bool up, bool inclusive) const
{
    // The rows beyond a key (k1..kn) are those equal to it on k1..ki-1 and beyond it on ki, for
    // i from n down to 1, in that order; NULL lies below every value, so going down from a value
    // the NULLs of its column come after the lower values.
    std::vector<Part> parts;
    if (from.empty()) {
        parts.push_back({0, Op::None});
        return parts;
    }
    for (size_t i = from.size(); i-- > 0;) {
        const bool last = i + 1 == from.size() && inclusive;
        const bool isNull = from[i].IsNull();
        if (up) {
            parts.push_back({i, last ? (isNull ? Op::None : Op::GreaterEqual) : (isNull ? Op::NotNull : Op::Greater)});
        } else if (isNull) {
            if (last)
                parts.push_back({i, Op::IsNull});
        } else {
            parts.push_back({i, last ? Op::LessEqual : Op::Less});
            if (i < keys_.size() && !keyIsRowId_)
                parts.push_back({i, Op::IsNull});
        }
    }
    return parts;
}

QString TACRTable::Condition(const Part& part, const std::vector<TACRValue>& from) const
{
    QStringList c;
    for (size_t j = 0; j < part.equal; ++j)
        c << (from[j].IsNull() ? BareColumn(j) + QStringLiteral(" IS NULL") : Column(j) + QStringLiteral(" = ?"));
    const size_t k = part.equal;
    switch (part.op) {
    case Op::None:
        break;
    case Op::Greater:
        c << Column(k) + QStringLiteral(" > ?");
        break;
    case Op::GreaterEqual:
        c << Column(k) + QStringLiteral(" >= ?");
        break;
    case Op::Less:
        c << Column(k) + QStringLiteral(" < ?");
        break;
    case Op::LessEqual:
        c << Column(k) + QStringLiteral(" <= ?");
        break;
    case Op::IsNull:
        c << BareColumn(k) + QStringLiteral(" IS NULL");
        break;
    case Op::NotNull:
        c << BareColumn(k) + QStringLiteral(" IS NOT NULL");
        break;
    }
    return c.isEmpty() ? QStringLiteral("1") : c.join(QStringLiteral(" AND "));
}

namespace {

bool Compares(int op) { return op >= 1 && op <= 4; }

}  // namespace

void TACRTable::BindPart(TACRStatement& st, const Part& part, const std::vector<TACRValue>& from) const
{
    int n = 0;
    for (size_t j = 0; j < part.equal; ++j)
        if (!from[j].IsNull())
            st.Bind(++n, from[j]);
    if (Compares(static_cast<int>(part.op)))
        st.Bind(++n, from[part.equal]);
    for (const TACRValue& v : windowValues_)
        st.Bind(++n, v);
}

void TACRTable::PrepareWindow()
{
    ReleaseScan();
    texts_.clear();
    countVersion_ = -1;
    QStringList parts;
    windowValues_.clear();
    if (!filter_.Where.isEmpty()) {
        parts << u'(' + filter_.Where + u')';
        windowValues_ = filter_.Values;
    }
    // A bound is the union of the pieces of a seek from it, both ends included.
    const auto bound = [&](const std::vector<TACRValue>& values, bool up) {
        if (values.empty())
            return;
        QStringList alternatives;
        for (const Part& part : Parts(values, up, true)) {
            alternatives << u'(' + Condition(part, values) + u')';
            for (size_t j = 0; j < part.equal; ++j)
                if (!values[j].IsNull())
                    windowValues_.push_back(values[j]);
            if (Compares(static_cast<int>(part.op)))
                windowValues_.push_back(values[part.equal]);
        }
        parts << u'(' + alternatives.join(QStringLiteral(" OR ")) + u')';
    };
    if (ranged_) {
        bound(rangeLow_, true);
        bound(rangeHigh_, false);
    }
    window_ = parts.join(QStringLiteral(" AND "));
}

const QString& TACRTable::PartSql(const Part& part, const std::vector<TACRValue>& from, bool up, Read read)
{
    uint64_t nulls = 0;
    for (size_t j = 0; j < part.equal && j < 47; ++j)
        if (from[j].IsNull())
            nulls |= uint64_t{1} << j;
    const uint64_t shape = static_cast<uint64_t>(read) | (up ? 4u : 0u) | (static_cast<uint64_t>(part.op) << 3) |
                           (static_cast<uint64_t>(part.equal) << 6) | (nulls << 13);
    if (auto it = texts_.find(shape); it != texts_.end())
        return it->second;
    static const QString selects[] = {QStringLiteral("SELECT rowid, * FROM "), QStringLiteral("SELECT count(*) FROM "),
                                      QStringLiteral("SELECT rowid FROM ")};
    QString sql = selects[static_cast<int>(read)] + QuoteName(def_.Name) + QStringLiteral(" WHERE ") + Condition(part, from);
    if (!window_.isEmpty())
        sql += QStringLiteral(" AND ") + window_;
    if (read != Read::Count)
        sql += OrderBy(up);
    if (read == Read::RowIds)
        sql += QStringLiteral(" LIMIT ?");
    return texts_.emplace(shape, std::move(sql)).first->second;
}

QString TACRTable::OrderBy(bool up) const
{
    QStringList order;
    const QString dir = up ? QString() : QStringLiteral(" DESC");
    for (const auto& k : keys_)
        order << k.expr + dir;
    if (!keyIsRowId_)
        order << QStringLiteral("rowid") + dir;
    return QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
}

QString TACRTable::KeyColumnList() const
{
    QStringList cols;
    if (!keyIsRowId_)
        for (const auto& k : keys_)
            cols << k.bare;
    cols << QStringLiteral("rowid");
    return cols.join(QStringLiteral(", "));
}

TACRTable::Scan TACRTable::StartScan(std::vector<TACRValue> from, std::vector<Part> parts, bool up)
{
    Scan scan;
    scan.from = std::move(from);
    scan.parts = std::move(parts);
    scan.up = up;
    return scan;
}

bool TACRTable::ReadScan(Scan& scan, Page& page, size_t limit)
{
    while (page.Size() < limit) {
        if (!scan.st) {
            if (scan.part >= scan.parts.size())
                return false;
            const Part& part = scan.parts[scan.part];
            scan.st.emplace(db_->Connection().Prepare(PartSql(part, scan.from, scan.up, Read::Rows)));
            BindPart(*scan.st, part, scan.from);
        }
        if (scan.st->Step()) {
            page.Append(scan.st->Handle());
        } else {
            scan.st.reset();
            ++scan.part;
        }
    }
    return true;
}

int64_t TACRTable::CountFrom(const std::vector<TACRValue>& from, bool up, bool inclusive)
{
    int64_t n = 0;
    for (const Part& part : Parts(from, up, inclusive)) {
        TACRStatement st = db_->Connection().Prepare(PartSql(part, from, up, Read::Count));
        BindPart(st, part, from);
        if (st.Step())
            n += st.ColumnInt64(0);
    }
    return n;
}

int64_t TACRTable::RowsAhead(const std::vector<TACRValue>& key)
{
    const bool up = !descending_;
    const TACRRanks* ranks = window_.isEmpty() ? Ranks(db_->Connection().DataVersion()) : nullptr;
    if (ranks) {
        const std::optional<size_t> sample = ranks->Nearest(key, up);
        const auto before = RowsBefore(key, up, sample ? std::optional<int64_t>(ranks->RowIdOf(*sample)) : std::nullopt);
        if (before)
            return *before + (sample ? ranks->AheadOf(*sample, up) : 0);
    }
    return CountFrom(key, up, true);
}

std::optional<int64_t> TACRTable::RowsBefore(const std::vector<TACRValue>& key, bool up, std::optional<int64_t> stop)
{
    // SQLite orders the walk, and the sample is known by its row id: the count is exact even
    // where our comparison and SQLite's would part. The statements come from the connection's
    // cache, so that a cursor made for one search finds them prepared.
    int64_t n = 0;
    for (const Part& part : Parts(key, up, true)) {
        TACRStatement st = db_->Connection().Prepare(PartSql(part, key, up, Read::RowIds));
        BindPart(st, part, key);
        st.Bind(st.ParameterCount(), TACRRanks::kSpacing + 1 - n);
        while (st.Step()) {
            if (stop && st.ColumnInt64(0) == *stop)
                return n;
            if (++n > TACRRanks::kSpacing)
                return std::nullopt;
        }
    }
    return n;
}

const TACRRanks* TACRTable::Ranks(int64_t version)
{
    TACRRanks& ranks = db_->ranks_[ranksKey_];
    if (ranks.Holds(version))
        return &ranks;
    if (!ranks.Wanted(version))
        return nullptr;
    QString& sql = texts_[kRanksText];
    if (sql.isEmpty())
        sql = QStringLiteral("SELECT ") + KeyColumnList() + QStringLiteral(" FROM ") + QuoteName(def_.Name) + OrderBy(true);
    std::vector<TACRRanks::Order> orders;
    if (!keyIsRowId_)
        for (const auto& k : keys_)
            orders.push_back(k.order);
    TACRStatement st = db_->Connection().Prepare(sql);
    ranks.Build(st, std::move(orders), version);
    return &ranks;
}

std::vector<TACRValue> TACRTable::KeyOf(const Page& page, size_t row) const
{
    std::vector<TACRValue> key;
    if (!keyIsRowId_)
        for (const auto& k : keys_)
            key.push_back(page.Value(row, k.field));
    key.emplace_back(page.rowids[row]);
    return key;
}

const std::vector<TACRValue>& TACRTable::RangeBound(bool up) const
{
    static const std::vector<TACRValue> none;
    if (!ranged_)
        return none;
    return up ? rangeLow_ : rangeHigh_;
}

int64_t TACRTable::ChangeStamp() const { return sqlite3_total_changes64(db_->Connection().Handle()); }

bool TACRTable::Stale() const { return fetchedAt_ != ChangeStamp(); }

bool TACRTable::Jump(const std::vector<TACRValue>& from, std::vector<Part> parts, bool forward)
{
    ReleaseScan();
    nextBatch_ = kFirstBatch;
    Scan scan = StartScan(from, std::move(parts), forward != descending_);
    spare_.Clear();
    ReadScan(scan, spare_, static_cast<size_t>(nextBatch_));
    if (spare_.Size() == 0)
        return false;
    if (!forward)
        spare_.Reverse();
    std::swap(buf_, spare_);
    pos_ = forward ? 0 : static_cast<int>(buf_.Size()) - 1;
    fetchedAt_ = ChangeStamp();
    deferred_.reset();
    firstPending_ = false;
    fromFirst_ = fromLast_ = 0;
    return true;
}

bool TACRTable::ReadOn(bool forward)
{
    const bool up = forward != descending_;
    if (Stale()) {
        fromFirst_ = fromLast_ = 0;
        ReleaseScan();
    }
    if (!scan_ || scan_->up != up) {
        std::vector<TACRValue> key = CurrentKey();
        std::vector<Part> parts = Parts(key, up, false);
        scan_.emplace(StartScan(std::move(key), std::move(parts), up));
    }
    nextBatch_ = std::min(nextBatch_ * 4, kLargestBatch);
    spare_.Clear();
    if (!ReadScan(*scan_, spare_, static_cast<size_t>(nextBatch_)))
        ReleaseScan();
    if (spare_.Size() == 0)
        return false;
    if (!forward)
        spare_.Reverse();
    std::swap(buf_, spare_);
    pos_ = forward ? 0 : static_cast<int>(buf_.Size()) - 1;
    fetchedAt_ = ChangeStamp();
    return true;
}

void TACRTable::ReleaseScansOfDatabase()
{
    for (TACRTable* t : db_->tables_)
        t->ReleaseScan();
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
    const bool up = !descending_;
    const std::vector<TACRValue>& bound = RangeBound(up);
    if (!Jump(bound, Parts(bound, up, true), true))
        Empty();
    bof_ = true;
    eof_ = !HasCurrentRow();
    fromFirst_ = eof_ ? 0 : 1;
}

void TACRTable::Last()
{
    CheckBrowseMode();
    const bool up = descending_;
    const std::vector<TACRValue>& bound = RangeBound(up);
    if (!Jump(bound, Parts(bound, up, true), false))
        Empty();
    eof_ = true;
    bof_ = !HasCurrentRow();
    fromLast_ = bof_ ? 0 : 1;
}

void TACRTable::Empty()
{
    ReleaseScan();
    buf_.Clear();
    pos_ = -1;
    deferred_.reset();
    firstPending_ = false;
    fetchedAt_ = ChangeStamp();
    fromFirst_ = fromLast_ = 0;
}

void TACRTable::FirstWhenNeeded()
{
    ReleaseScan();
    deferred_.reset();
    firstPending_ = true;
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
    if (pos_ + 1 < static_cast<int>(buf_.Size()) && !Stale()) {
        ++pos_;
    } else if (!ReadOn(true)) {
        eof_ = true;
        return;
    }
    if (fromFirst_)
        ++fromFirst_;
    if (fromLast_)
        --fromLast_;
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
    } else if (!ReadOn(false)) {
        bof_ = true;
        return;
    }
    if (fromFirst_)
        --fromFirst_;
    if (fromLast_)
        ++fromLast_;
}

bool TACRTable::IsEmpty()
{
    RequireActive();
    Scan scan = StartScan({}, Parts({}, true, true), true);
    spare_.Clear();
    ReadScan(scan, spare_, 1);
    return spare_.Size() == 0;
}

void TACRTable::PositionFrom(const std::vector<TACRValue>& keyWithRowId, bool inclusive)
{
    if (!Jump(keyWithRowId, Parts(keyWithRowId, !descending_, inclusive), true)) {
        Last();
        return;
    }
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
    ReleaseScan();
    if (HasCurrentRow())
        PositionFrom(CurrentKey(), true);
    else
        First();
}

std::vector<TACRValue> TACRTable::SeekValues(const std::vector<TACRValue>& values) const
{
    // A text column holds the empty text for NULL: a NULL sought there is the empty text.
    std::vector<TACRValue> out(values.begin(), values.begin() + static_cast<long>(std::min(values.size(), keys_.size())));
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i].IsNull() && !keyIsRowId_ && def_.Fields[static_cast<size_t>(keys_[i].field)].IsText())
            out[i] = TACRValue(QStringLiteral(""));
    return out;
}

bool TACRTable::FindKey(const std::vector<TACRValue>& values)
{
    CheckBrowseMode();
    std::vector<TACRValue> from = SeekValues(values);
    const size_t n = from.size();
    if (n == 0)
        return false;
    if (!Jump(from, {{n, Op::None}}, true))
        return false;
    eof_ = bof_ = false;
    return true;
}

void TACRTable::FindNearest(const std::vector<TACRValue>& values, bool exclusive)
{
    CheckBrowseMode();
    const std::vector<TACRValue> from = SeekValues(values);
    if (from.empty()) {
        First();
        return;
    }
    if (!Jump(from, Parts(from, !descending_, !exclusive), true))
        Empty();
    eof_ = !HasCurrentRow();
    bof_ = false;
}

void TACRTable::SetIndexName(const QString& name)
{
    if (Active() && name.compare(indexName_, Qt::CaseInsensitive) == 0)
        return;
    if (Active())
        CheckBrowseMode();
    indexName_ = name;
    if (!Active())
        return;
    const std::optional<int64_t> rowid =
        HasCurrentRow() ? std::optional<int64_t>(buf_.rowids[static_cast<size_t>(pos_)]) : std::nullopt;
    Prepare();
    const auto key = rowid ? KeyOfRow(*rowid) : std::nullopt;
    if (key && MatchesWindow(*rowid))
        PositionFrom(*key, true);
    else
        First();
}

void TACRTable::SetFilter(const QString& text)
{
    filterText_ = text;
    if (Active() && filtered_) {
        CheckBrowseMode();
        Prepare();
        FirstWhenNeeded();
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
        FirstWhenNeeded();
    }
}

void TACRTable::SetRange(const std::vector<TACRValue>& low, const std::vector<TACRValue>& high)
{
    RequireActive();
    rangeLow_ = SeekValues(low);
    rangeHigh_ = SeekValues(high);
    ranged_ = true;
    PrepareWindow();
    First();
}

void TACRTable::CancelRange()
{
    ranged_ = false;
    rangeLow_.clear();
    rangeHigh_.clear();
    PrepareWindow();
    if (Active())
        First();
}

int TACRTable::RecordCount()
{
    RequireActive();
    const int64_t version = db_->Connection().DataVersion();
    if (version == countVersion_)
        return count_;
    const auto ranks = db_->ranks_.find(ranksKey_);
    if (window_.isEmpty() && ranks != db_->ranks_.end() && ranks->second.Holds(version)) {
        count_ = static_cast<int>(ranks->second.Total());
    } else {
        QString sql = QStringLiteral("SELECT count(*) FROM ") + QuoteName(def_.Name);
        if (!window_.isEmpty())
            sql += QStringLiteral(" WHERE ") + window_;
        auto st = db_->Connection().Prepare(sql);
        for (size_t i = 0; i < windowValues_.size(); ++i)
            st.Bind(static_cast<int>(i + 1), windowValues_[i]);
        count_ = st.Step() ? static_cast<int>(st.ColumnInt64(0)) : 0;
    }
    countVersion_ = version;
    return count_;
}

int TACRTable::RecNo()
{
    RequireActive();
    if (!HasCurrentRow() || state_ == TACRState::Insert)
        return 0;
    if (Stale())
        fromFirst_ = fromLast_ = 0;
    if (fromFirst_)
        return fromFirst_;
    // After a jump: the rows from here to the end are counted once, from a search of the index.
    if (!fromLast_)
        fromLast_ = static_cast<int>(RowsAhead(CurrentKey()));
    return RecordCount() - fromLast_ + 1;
}

void TACRTable::SetRecNo(int recNo)
{
    CheckBrowseMode();
    if (recNo < 1) {
        First();
        return;
    }
    QString sql = QStringLiteral("SELECT rowid FROM ") + QuoteName(def_.Name);
    if (!window_.isEmpty())
        sql += QStringLiteral(" WHERE ") + window_;
    // Positioning by number is the one place that counts rows: the callers set it rarely.
    sql += OrderBy(!descending_) + QStringLiteral(" LIMIT 1 OFFSET ?");
    std::optional<int64_t> rowid;
    {
        auto st = db_->Connection().Prepare(sql);
        int n = 0;
        for (const TACRValue& v : windowValues_)
            st.Bind(++n, v);
        st.Bind(n + 1, recNo - 1);
        if (st.Step())
            rowid = st.ColumnInt64(0);
    }
    const auto key = rowid ? KeyOfRow(*rowid) : std::nullopt;
    if (!key) {
        Last();
        return;
    }
    PositionFrom(*key, true);
    fromFirst_ = recNo;
}

std::optional<std::vector<TACRValue>> TACRTable::KeyOfRow(int64_t rowid)
{
    QString& sql = texts_[kKeyOfRowText];
    if (sql.isEmpty())
        sql = QStringLiteral("SELECT ") + KeyColumnList() + QStringLiteral(" FROM ") + QuoteName(def_.Name) +
              QStringLiteral(" WHERE rowid=?");
    auto st = db_->Connection().Prepare(sql);
    st.Bind(1, rowid);
    if (!st.Step())
        return std::nullopt;
    std::vector<TACRValue> key;
    for (int i = 0; i < st.ColumnCount(); ++i)
        key.push_back(st.Column(i));
    return key;
}

bool TACRTable::MatchesWindow(int64_t rowid)
{
    QString& sql = texts_[kMatchText];
    if (sql.isEmpty()) {
        sql = QStringLiteral("SELECT 1 FROM ") + QuoteName(def_.Name) + QStringLiteral(" WHERE rowid=?");
        if (!window_.isEmpty())
            sql += QStringLiteral(" AND ") + window_;
    }
    auto st = db_->Connection().Prepare(sql);
    st.Bind(1, rowid);
    for (size_t i = 0; i < windowValues_.size(); ++i)
        st.Bind(static_cast<int>(i + 2), windowValues_[i]);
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
            rowid = buf_.rowids[static_cast<size_t>(pos_)];
            oldKey = CurrentKey();
        }
        if (!sql.isEmpty()) {
            ReleaseScansOfDatabase();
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
    firstPending_ = false;
    deferred_ = Deferred{rowid, std::move(oldKey), inserting};
}

void TACRTable::Resolve() const
{
    auto* self = const_cast<TACRTable*>(this);
    if (firstPending_) {
        self->firstPending_ = false;
        self->First();
        return;
    }
    if (!deferred_)
        return;
    const Deferred d = std::move(*self->deferred_);
    self->deferred_.reset();
    self->PlaceAfterPost(d.rowid, d.oldKey, d.inserting);
}

void TACRTable::PlaceAfterPost(int64_t rowid, const std::vector<TACRValue>& oldKey, bool inserting)
{
    const auto key = KeyOfRow(rowid);
    if (key && MatchesWindow(rowid)) {
        PositionFrom(*key, true);
    } else if (inserting) {
        if (key)
            PositionFrom(*key, false);
        else
            First();
    } else {
        PositionFrom(oldKey, false);
    }
}

bool TACRTable::HasCurrentRow() const
{
    Resolve();
    return pos_ >= 0 && pos_ < static_cast<int>(buf_.Size());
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
    const int64_t rowid = buf_.rowids[static_cast<size_t>(pos_)];
    const auto key = CurrentKey();
    ReleaseScansOfDatabase();
    try {
        auto st = db_->Connection().Prepare(QStringLiteral("DELETE FROM ") + QuoteName(def_.Name) +
                                            QStringLiteral(" WHERE rowid=?"));
        st.Bind(1, rowid);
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
    if (i >= def_.Fields.size())
        throw std::out_of_range("TACRTable::FieldValue");
    if (state_ == TACRState::Insert || !HasCurrentRow())
        return {};
    return buf_.Value(static_cast<size_t>(pos_), index);
}

void TACRTable::SetFieldValue(int index, const TACRValue& value)
{
    if (state_ != TACRState::Edit && state_ != TACRState::Insert)
        throw EACRError(UnicodeString(u"La table n'est pas en mode édition : ") + UnicodeString(tableName_));
    pending_[static_cast<size_t>(index)] = ACRFieldValue(def_.Fields.at(static_cast<size_t>(index)), value);
}
