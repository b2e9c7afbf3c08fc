#include "platform/acr/AcrBulkInsert.h"

#include "platform/acr/AcrConnection.h"
#include "platform/acr/AcrError.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>
#include <bit>

namespace {

// Enough rows a statement to spread its cost; more gain nothing measurable.
constexpr int kRowsPerGroup = 64;

QString RowOfPlaceholders(int columns)
{
    QString row(columns * 2 + 1, u'?');
    row[0] = u'(';
    for (int i = 1; i < columns; ++i)
        row[2 * i] = u',';
    row[row.size() - 1] = u')';
    return row;
}

int BindValue(sqlite3_stmt* st, int parameter, const TACRFieldDef& field, const TACRValue& value)
{
    if (value.IsNull())
        return field.IsText() ? sqlite3_bind_text(st, parameter, "", 0, SQLITE_STATIC) : sqlite3_bind_null(st, parameter);
    if (value.IsInteger())
        return sqlite3_bind_int64(st, parameter, value.AsInt64());
    if (value.IsFloat())
        return sqlite3_bind_double(st, parameter, value.AsFloat());
    const QByteArray bytes = value.AsBytes();
    return sqlite3_bind_blob64(st, parameter, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                               SQLITE_TRANSIENT);
}

}  // namespace

TACRBulkInsert::TACRBulkInsert(TACRConnection& connection, const TACRTableDef& def)
    : connection_(connection), def_(def), columns_(static_cast<int>(def.Fields.size()))
{
    const int parameters = sqlite3_limit(connection_.db_, SQLITE_LIMIT_VARIABLE_NUMBER, -1);
    rowsPerGroup_ = std::clamp(parameters / std::max(columns_, 1), 1, kRowsPerGroup);
    rows_.resize(static_cast<size_t>((rowsPerGroup_ + 1) * columns_));
}

TACRBulkInsert::~TACRBulkInsert()
{
    Discard();
    for (const auto& [rows, st] : statements_)
        sqlite3_finalize(st);
}

QString TACRBulkInsert::FieldName(int index) const { return def_.Fields.at(static_cast<size_t>(index)).Name; }

const TACRFieldDef* TACRBulkInsert::FieldDefAt(int index) const { return &def_.Fields.at(static_cast<size_t>(index)); }

void TACRBulkInsert::RequireInserting() const
{
    if (!inserting_)
        throw EACRError(UnicodeString(u"La table n'est pas en mode édition : ") + UnicodeString(def_.Name));
}

TACRValue TACRBulkInsert::FieldValue(int index) const
{
    if (!inserting_)
        return {};
    return rows_.at(static_cast<size_t>(waiting_ * columns_ + index));
}

void TACRBulkInsert::SetFieldValue(int index, const TACRValue& value)
{
    RequireInserting();
    rows_.at(static_cast<size_t>(waiting_ * columns_ + index)) =
        ACRFieldValue(def_.Fields.at(static_cast<size_t>(index)), value);
}

void TACRBulkInsert::Insert()
{
    if (inserting_)
        Post();
    inserting_ = true;
    const auto row = rows_.begin() + waiting_ * columns_;
    std::fill(row, row + columns_, TACRValue());
}

void TACRBulkInsert::Cancel() { inserting_ = false; }

void TACRBulkInsert::Post()
{
    RequireInserting();
    inserting_ = false;
    ++waiting_;
    ++connection_.bulkWaiting_;
    if (waiting_ == rowsPerGroup_)
        connection_.WriteBulkRowsOf(this);
}

void TACRBulkInsert::Discard()
{
    connection_.bulkWaiting_ -= waiting_;
    waiting_ = 0;
    inserting_ = false;
}

void TACRBulkInsert::Write()
{
    if (waiting_ == 0)
        return;
    // A row being inserted sits after the waiting ones: it moves to the front once they are out.
    try {
        int first = 0;
        while (first < waiting_) {
            const int left = waiting_ - first;
            const int rows = left >= rowsPerGroup_ ? rowsPerGroup_ : static_cast<int>(std::bit_floor(unsigned(left)));
            WriteRows(first, rows);
            first += rows;
        }
    } catch (...) {
        Discard();
        throw;
    }
    if (inserting_) {
        const auto row = rows_.begin() + waiting_ * columns_;
        std::move(row, row + columns_, rows_.begin());
    }
    connection_.bulkWaiting_ -= waiting_;
    waiting_ = 0;
}

sqlite3_stmt* TACRBulkInsert::Statement(int rows)
{
    if (auto it = statements_.find(rows); it != statements_.end())
        return it->second;
    QStringList names;
    for (const TACRFieldDef& f : def_.Fields)
        names << QuoteName(f.Name);
    const QString sql = QStringLiteral("INSERT INTO ") + QuoteName(def_.Name) + QStringLiteral(" (") +
                        names.join(u',') + QStringLiteral(") VALUES ") +
                        QStringList(rows, RowOfPlaceholders(columns_)).join(u',');
    const QByteArray u = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const int rc = sqlite3_prepare_v3(connection_.db_, u.constData(), static_cast<int>(u.size()),
                                      SQLITE_PREPARE_PERSISTENT, &st, nullptr);
    if (rc != SQLITE_OK)
        RaiseError(rc);
    statements_.emplace(rows, st);
    return st;
}

void TACRBulkInsert::RaiseError(int rc) const
{
    RaiseACRError(connection_.db_, rc,
                  UnicodeString(u"Les lignes ajoutées à la table ") + UnicodeString(def_.Name) + u" n'ont pas pu être écrites");
}

void TACRBulkInsert::WriteRows(int first, int count)
{
    sqlite3_stmt* st = Statement(count);
    const auto done = qScopeGuard([st] {
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    });
    const auto begin = rows_.begin() + first * columns_;
    const auto end = begin + count * columns_;
    qsizetype textSize = 0;
    for (auto v = begin; v != end; ++v)
        if (v->IsText())
            textSize += encoder_.requiredSpace(v->AsText().size());
    utf8_.resize(textSize);
    char* out = utf8_.data();
    int parameter = 1;
    for (auto v = begin; v != end; ++v, ++parameter) {
        int rc;
        if (v->IsText()) {
            char* const start = out;
            out = encoder_.appendToBuffer(out, v->AsText());
            rc = sqlite3_bind_text64(st, parameter, start, static_cast<sqlite3_uint64>(out - start), SQLITE_STATIC,
                                     SQLITE_UTF8);
        } else {
            rc = BindValue(st, parameter, def_.Fields[static_cast<size_t>((parameter - 1) % columns_)], *v);
        }
        if (rc != SQLITE_OK)
            RaiseError(rc);
    }
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        RaiseError(rc);
}
