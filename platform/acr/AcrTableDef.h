#pragma once
// Definitions of a table's columns and indexes, as the engine's restructuring works with them.
// Types and sizes live in the declared type of each column (ANSITEXT(21), WIDETEXT(301)...);
// an index is stored under "<table>/<index>" since index names are per table here; the primary
// index of a table is named in the catalog table acr_primary (it may be the row id itself).

#include "platform/UnicodeString.h"

#include <QStringList>

#include <optional>
#include <vector>

class TACRConnection;

enum class TACRFieldType {
    AutoInc,
    Int8,
    Int16,
    Int32,
    Int64,
    Byte,
    AnsiString,
    WideString,
    FixedChar,
    Double,
    DateTime,
    Blob,
    Memo,
    WideMemo,
};

struct TACRFieldDef {
    QString Name;
    TACRFieldType DataType = TACRFieldType::Int32;
    int Size = 0;  // characters of the sized text types, 0 otherwise

    bool IsText() const;
    bool IsInteger() const;
    QString DeclaredType() const;
    friend bool operator==(const TACRFieldDef&, const TACRFieldDef&) = default;
};

struct TACRIndexDef {
    QString Name;
    QStringList Fields;
    bool Primary = false;
    bool Unique = false;
    bool CaseInsensitive = false;
    bool Descending = false;
    friend bool operator==(const TACRIndexDef&, const TACRIndexDef&) = default;
};

struct TACRTableDef {
    QString Name;
    std::vector<TACRFieldDef> Fields;
    std::vector<TACRIndexDef> Indexes;

    int FieldIndex(const QString& name) const;  // -1 when absent; names compared without case
    const TACRFieldDef* FindField(const QString& name) const;
    const TACRIndexDef* FindIndex(const QString& name) const;
    const TACRIndexDef* PrimaryIndex() const;
    // The row id column: the auto-increment column, or none.
    int RowIdField() const;

    // The definitions stored in the database, or nothing when the table does not exist.
    static std::optional<TACRTableDef> Read(TACRConnection& connection, const QString& table);
};

QString QuoteName(const QString& name);
QString PhysicalIndexName(const QString& table, const QString& index);
// True when the index is the row id itself and has no index of the engine behind it.
bool IsRowIdIndex(const TACRTableDef& def, const TACRIndexDef& index);

// Statements that make the table and its indexes.
QString CreateTableSql(const TACRTableDef& def, const QString& asName);
QString CreateIndexSql(const TACRTableDef& def, const TACRIndexDef& index);
void EnsureCatalog(TACRConnection& connection);
void WriteIndexCatalog(TACRConnection& connection, const TACRTableDef& def);
