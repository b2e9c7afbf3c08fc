// Restructuring of a table: columns added at the end become ALTER TABLE ADD COLUMN; any other
// change of columns rewrites the table (new table, rows copied in batches with progress, old one
// dropped, new one renamed) in one transaction, so that a cancel or an error leaves the table as
// it was. Index changes drop and create the indexes concerned.

#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"
#include "platform/acr/AcrTable.h"

namespace {

constexpr int kCopyBatch = 5000;

bool ColumnsOnlyAdded(const TACRTableDef& from, const TACRTableDef& to)
{
    if (to.Fields.size() < from.Fields.size())
        return false;
    for (size_t i = 0; i < from.Fields.size(); ++i)
        if (!(from.Fields[i] == to.Fields[i]))
            return false;
    for (size_t i = from.Fields.size(); i < to.Fields.size(); ++i)
        if (to.Fields[i].DataType == TACRFieldType::AutoInc)
            return false;
    return true;
}

bool SameIndex(const TACRIndexDef* a, const TACRIndexDef& b) { return a && *a == b; }

// The value of an old column in the new shape: texts cut to a smaller size.
QString CopyExpression(const TACRFieldDef& from, const TACRFieldDef& to)
{
    const QString name = QuoteName(from.Name);
    if (to.IsText() && to.Size > 0 && (!from.IsText() || from.Size == 0 || from.Size > to.Size))
        return QStringLiteral("substr(CAST(ifnull(%1, '') AS TEXT), 1, %2)").arg(name).arg(to.Size);
    if (to.IsText() && !from.IsText())
        return QStringLiteral("CAST(ifnull(%1, '') AS TEXT)").arg(name);
    return name;
}

}  // namespace

bool TACRDatabase::RestructureTable(const TACRTableDef& newDef)
{
    const TACRTableDef* current = TableDef(newDef.Name);
    if (!current)
        throw EACRError(UnicodeString(u"Table introuvable : ") + UnicodeString(newDef.Name));
    const TACRTableDef old = *current;
    for (TACRTable* t : std::set<TACRTable*>(tables_))
        if (t->TableName().compare(newDef.Name, Qt::CaseInsensitive) == 0)
            t->Close();

    auto& c = Connection();
    const bool rewrite = !ColumnsOnlyAdded(old, newDef);
    c.Begin();
    try {
        for (const auto& ix : old.Indexes) {
            if (IsRowIdIndex(old, ix))
                continue;
            if (rewrite || !SameIndex(newDef.FindIndex(ix.Name), ix))
                c.Exec(QStringLiteral("DROP INDEX ") + QuoteName(PhysicalIndexName(old.Name, ix.Name)));
        }
        if (rewrite) {
            const int64_t seq = LastAutoIncValue(old.Name);
            const QString temp = old.Name + QStringLiteral("__acr_new");
            c.Exec(CreateTableSql(newDef, temp));
            QStringList into;
            QStringList select;
            const bool keepRowId = newDef.RowIdField() < 0;
            if (keepRowId) {
                into << QStringLiteral("rowid");
                select << QStringLiteral("rowid");
            }
            for (const auto& to : newDef.Fields) {
                if (const TACRFieldDef* from = old.FindField(to.Name)) {
                    into << QuoteName(to.Name);
                    select << CopyExpression(*from, to);
                }
            }
            const int64_t total = c.QueryInt(QStringLiteral("SELECT count(*) FROM ") + QuoteName(old.Name));
            const QString bound = QStringLiteral("SELECT max(rowid) FROM (SELECT rowid FROM %1 WHERE rowid > ? "
                                                 "ORDER BY rowid LIMIT %2)")
                                      .arg(QuoteName(old.Name))
                                      .arg(kCopyBatch);
            const QString copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE rowid > ? AND rowid <= ?")
                                     .arg(QuoteName(temp), into.join(QStringLiteral(", ")),
                                          select.join(QStringLiteral(", ")), QuoteName(old.Name));
            int64_t low = std::numeric_limits<int64_t>::min();
            int64_t copied = 0;
            for (;;) {
                TACRValue high;
                {
                    auto st = c.Prepare(bound);
                    st.Bind(1, low);
                    st.Step();
                    high = st.Column(0);
                }
                if (high.IsNull())
                    break;
                {
                    auto st = c.Prepare(copy);
                    st.Bind(1, low);
                    st.Bind(2, high);
                    st.Run();
                    copied += c.Changes();
                }
                low = high.AsInt64();
                if (ReportProgress(TACRProgressOperation::Restructure,
                                   total > 0 ? static_cast<int>(copied * 100 / total) : 100)) {
                    c.Rollback();
                    InvalidateDefs();
                    return false;
                }
            }
            c.Exec(QStringLiteral("DROP TABLE ") + QuoteName(old.Name));
            c.Exec(QStringLiteral("ALTER TABLE ") + QuoteName(temp) + QStringLiteral(" RENAME TO ") +
                   QuoteName(newDef.Name));
            if (newDef.RowIdField() >= 0 && seq > LastAutoIncValue(newDef.Name))
                SetLastAutoIncValue(newDef.Name, seq);
        } else {
            for (size_t i = old.Fields.size(); i < newDef.Fields.size(); ++i)
                c.Exec(QStringLiteral("ALTER TABLE ") + QuoteName(old.Name) + QStringLiteral(" ADD COLUMN ") +
                       QuoteName(newDef.Fields[i].Name) + u' ' + newDef.Fields[i].DeclaredType());
        }
        for (const auto& ix : newDef.Indexes) {
            if (IsRowIdIndex(newDef, ix))
                continue;
            if (rewrite || !SameIndex(old.FindIndex(ix.Name), ix))
                c.Exec(CreateIndexSql(newDef, ix));
        }
        WriteIndexCatalog(c, newDef);
        c.Commit();
    } catch (...) {
        c.Rollback();
        InvalidateDefs();
        throw;
    }
    InvalidateDefs();
    return true;
}
