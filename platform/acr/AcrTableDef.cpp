#include "platform/acr/AcrTableDef.h"

#include "platform/acr/AcrCollation.h"
#include "platform/acr/AcrConnection.h"

#include <QRegularExpression>

namespace {

struct TypeName {
    TACRFieldType type;
    const char16_t* name;
};

// Declared types chosen for SQLite's affinity rules: the text ones hold TEXT or CHAR and no INT.
constexpr TypeName kTypeNames[] = {
    {TACRFieldType::Int8, u"INT8"},           {TACRFieldType::Int16, u"SMALLINT"},
    {TACRFieldType::Int32, u"INTEGER"},       {TACRFieldType::Int64, u"BIGINT"},
    {TACRFieldType::Byte, u"UINT8"},          {TACRFieldType::AnsiString, u"ANSITEXT"},
    {TACRFieldType::WideString, u"WIDETEXT"}, {TACRFieldType::FixedChar, u"FIXEDCHAR"},
    {TACRFieldType::Double, u"DOUBLE"},       {TACRFieldType::DateTime, u"DATETIMETEXT"},
    {TACRFieldType::Blob, u"BLOB"},           {TACRFieldType::Memo, u"MEMOTEXT"},
    {TACRFieldType::WideMemo, u"WIDEMEMOTEXT"},
};

TACRFieldDef ParseField(const QString& name, const QString& declared, bool primaryKey)
{
    TACRFieldDef f;
    f.Name = name;
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z0-9_]+)\\s*(?:\\(\\s*(\\d+)\\s*\\))?"));
    const auto m = re.match(declared);
    const QString base = m.captured(1).toUpper();
    f.Size = m.captured(2).toInt();
    if (primaryKey && base == u"INTEGER") {
        f.DataType = TACRFieldType::AutoInc;
        return f;
    }
    for (const auto& t : kTypeNames) {
        if (base == QStringView(t.name)) {
            f.DataType = t.type;
            return f;
        }
    }
    f.DataType = TACRFieldType::WideMemo;  // a column of another program's making reads as text
    return f;
}

}  // namespace

bool TACRFieldDef::IsText() const
{
    switch (DataType) {
    case TACRFieldType::AnsiString:
    case TACRFieldType::WideString:
    case TACRFieldType::FixedChar:
    case TACRFieldType::Memo:
    case TACRFieldType::WideMemo:
    case TACRFieldType::DateTime:
        return true;
    default:
        return false;
    }
}

bool TACRFieldDef::IsInteger() const
{
    switch (DataType) {
    case TACRFieldType::AutoInc:
    case TACRFieldType::Int8:
    case TACRFieldType::Int16:
    case TACRFieldType::Int32:
    case TACRFieldType::Int64:
    case TACRFieldType::Byte:
        return true;
    default:
        return false;
    }
}

QString TACRFieldDef::DeclaredType() const
{
    if (DataType == TACRFieldType::AutoInc)
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    QString t;
    for (const auto& n : kTypeNames)
        if (n.type == DataType)
            t = QString::fromUtf16(n.name);
    if (Size > 0)
        t += u'(' + QString::number(Size) + u')';
    // An empty text and NULL are one value: text columns never hold NULL.
    if (IsText())
        t += QStringLiteral(" NOT NULL DEFAULT '' COLLATE ") + QString::fromLatin1(kCollationCS);
    return t;
}

int TACRTableDef::FieldIndex(const QString& name) const
{
    for (size_t i = 0; i < Fields.size(); ++i)
        if (Fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const TACRFieldDef* TACRTableDef::FindField(const QString& name) const
{
    const int i = FieldIndex(name);
    return i < 0 ? nullptr : &Fields[static_cast<size_t>(i)];
}

const TACRIndexDef* TACRTableDef::FindIndex(const QString& name) const
{
    for (const auto& ix : Indexes)
        if (ix.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

const TACRIndexDef* TACRTableDef::PrimaryIndex() const
{
    for (const auto& ix : Indexes)
        if (ix.Primary)
            return &ix;
    return nullptr;
}

int TACRTableDef::RowIdField() const
{
    for (size_t i = 0; i < Fields.size(); ++i)
        if (Fields[i].DataType == TACRFieldType::AutoInc)
            return static_cast<int>(i);
    return -1;
}

QString QuoteName(const QString& name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QString PhysicalIndexName(const QString& table, const QString& index) { return table + u'/' + index; }

bool IsRowIdIndex(const TACRTableDef& def, const TACRIndexDef& index)
{
    const int rowId = def.RowIdField();
    return index.Primary && rowId >= 0 && index.Fields.size() == 1 && !index.Descending &&
           index.Fields.front().compare(def.Fields[static_cast<size_t>(rowId)].Name, Qt::CaseInsensitive) == 0;
}

QString CreateTableSql(const TACRTableDef& def, const QString& asName)
{
    QStringList cols;
    for (const auto& f : def.Fields)
        cols << QuoteName(f.Name) + u' ' + f.DeclaredType();
    return QStringLiteral("CREATE TABLE ") + QuoteName(asName) + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
           u')';
}

QString CreateIndexSql(const TACRTableDef& def, const TACRIndexDef& index)
{
    QStringList cols;
    for (const auto& name : index.Fields) {
        QString c = QuoteName(name);
        const TACRFieldDef* f = def.FindField(name);
        if (f && f->IsText())
            c += QStringLiteral(" COLLATE ") +
                 QString::fromLatin1(index.CaseInsensitive ? kCollationCI : kCollationCS);
        if (index.Descending)
            c += QStringLiteral(" DESC");
        cols << c;
    }
    return QStringLiteral("CREATE ") + (index.Unique ? QStringLiteral("UNIQUE ") : QString()) +
           QStringLiteral("INDEX ") + QuoteName(PhysicalIndexName(def.Name, index.Name)) + QStringLiteral(" ON ") +
           QuoteName(def.Name) + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + u')';
}

void EnsureCatalog(TACRConnection& connection)
{
    connection.Exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS acr_primary (tbl TEXT PRIMARY KEY COLLATE NOCASE, idx TEXT NOT NULL)"));
}

void WriteIndexCatalog(TACRConnection& connection, const TACRTableDef& def)
{
    EnsureCatalog(connection);
    {
        auto del = connection.Prepare(QStringLiteral("DELETE FROM acr_primary WHERE tbl=?"));
        del.Bind(1, def.Name);
        del.Run();
    }
    if (const TACRIndexDef* p = def.PrimaryIndex()) {
        auto ins = connection.Prepare(QStringLiteral("INSERT INTO acr_primary(tbl, idx) VALUES (?, ?)"));
        ins.Bind(1, def.Name);
        ins.Bind(2, p->Name);
        ins.Run();
    }
}

std::optional<TACRTableDef> TACRTableDef::Read(TACRConnection& connection, const QString& table)
{
    TACRTableDef def;
    {
        auto st = connection.Prepare(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type='table' AND name=? COLLATE NOCASE"));
        st.Bind(1, table);
        if (!st.Step())
            return std::nullopt;
        def.Name = st.Column(0).AsText();
    }
    {
        auto st = connection.Prepare(QStringLiteral("SELECT name, type, pk FROM pragma_table_xinfo(?)"));
        st.Bind(1, def.Name);
        while (st.Step())
            def.Fields.push_back(ParseField(st.Column(0).AsText(), st.Column(1).AsText(), st.ColumnInt64(2) == 1));
    }
    QString primary;
    {
        auto st = connection.Prepare(QStringLiteral("SELECT idx FROM acr_primary WHERE tbl=?"));
        st.Bind(1, def.Name);
        if (st.Step())
            primary = st.Column(0).AsText();
    }
    const QString prefix = def.Name + u'/';
    {
        auto st = connection.Prepare(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) WHERE origin='c'"));
        st.Bind(1, def.Name);
        std::vector<std::pair<QString, bool>> names;
        while (st.Step())
            names.emplace_back(st.Column(0).AsText(), st.ColumnInt64(1) != 0);
        st.Reset();
        for (const auto& [physical, unique] : names) {
            if (!physical.startsWith(prefix, Qt::CaseInsensitive))
                continue;
            TACRIndexDef ix;
            ix.Name = physical.mid(prefix.size());
            ix.Unique = unique;
            ix.Primary = ix.Name.compare(primary, Qt::CaseInsensitive) == 0;
            auto cols = connection.Prepare(
                QStringLiteral("SELECT name, \"desc\", coll FROM pragma_index_xinfo(?) WHERE key=1 ORDER BY seqno"));
            cols.Bind(1, physical);
            while (cols.Step()) {
                ix.Fields << cols.Column(0).AsText();
                ix.Descending = ix.Descending || cols.ColumnInt64(1) != 0;
                ix.CaseInsensitive =
                    ix.CaseInsensitive || cols.Column(2).AsText() == QString::fromLatin1(kCollationCI);
            }
            def.Indexes.push_back(ix);
        }
    }
    const int rowId = def.RowIdField();
    if (!primary.isEmpty() && rowId >= 0 && !def.FindIndex(primary)) {
        TACRIndexDef ix;
        ix.Name = primary;
        ix.Fields << def.Fields[static_cast<size_t>(rowId)].Name;
        ix.Primary = true;
        ix.Unique = true;
        def.Indexes.insert(def.Indexes.begin(), ix);
    }
    return def;
}
