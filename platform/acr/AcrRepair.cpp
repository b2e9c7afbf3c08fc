// Checks, repairs and compaction of a database file. Level 1 checks the file, rebuilds every
// index and compacts; level 2 salvages every row that can still be read into a new file built
// from the stored definitions, then puts that file in place of the old one.

#include "platform/acr/AcrDatabase.h"
#include "platform/acr/AcrError.h"
#include "platform/acr/AcrFileLock.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int kSalvageBatch = 500;

QStringList IntegrityCheck(TACRConnection& c, const QString& table)
{
    QStringList lines;
    auto st = c.Prepare(table.isEmpty() ? QStringLiteral("PRAGMA integrity_check")
                                        : QStringLiteral("PRAGMA integrity_check(%1)").arg(QuoteName(table)));
    while (st.Step())
        lines << st.Column(0).AsText();
    return lines;
}

bool IsOk(const QStringList& lines) { return lines.size() == 1 && lines.front() == u"ok"; }

}  // namespace

bool TACRDatabase::RepairTable(const QString& table)
{
    try {
        auto& c = Connection();
        c.SetProgressHandler(AbortPoller(TACRProgressOperation::Repair));
        struct Detach {
            TACRConnection& c;
            ~Detach() { c.SetProgressHandler({}); }
        } detach{c};
        if (IsOk(IntegrityCheck(c, table)))
            return true;
        c.Exec(QStringLiteral("REINDEX ") + QuoteName(table));
        return IsOk(IntegrityCheck(c, table));
    } catch (const EACRError&) {
        return false;
    }
}

bool TACRDatabase::Compact()
{
    try {
        auto& c = Connection();
        c.SetProgressHandler(AbortPoller(TACRProgressOperation::Compact));
        struct Detach {
            TACRConnection& c;
            ~Detach() { c.SetProgressHandler({}); }
        } detach{c};
        c.Exec(QStringLiteral("VACUUM"));
        ReportProgress(TACRProgressOperation::Compact, 100);
        return true;
    } catch (const EACRError&) {
        return false;
    }
}

bool TACRDatabase::Repair(bool level2, UnicodeString& log)
{
    if (!Connected()) {
        try {
            Connect();
        } catch (const EACRError& e) {
            log += e.Message() + u"\n";
            return false;
        }
    }
    auto& c = Connection();
    if (!level2) {
        try {
            c.SetProgressHandler(AbortPoller(TACRProgressOperation::Repair));
            struct Detach {
                TACRConnection& c;
                ~Detach() { c.SetProgressHandler({}); }
            } detach{c};
            log += UnicodeString(IntegrityCheck(c, QString()).join(QChar(u'\n'))) + u"\n";
            if (ReportProgress(TACRProgressOperation::Repair, 30))
                return false;
            c.Exec(QStringLiteral("REINDEX"));
            if (ReportProgress(TACRProgressOperation::Repair, 60))
                return false;
            c.Exec(QStringLiteral("VACUUM"));
            ReportProgress(TACRProgressOperation::Repair, 100);
            return IsOk(IntegrityCheck(c, QString()));
        } catch (const EACRError& e) {
            log += e.Message() + u"\n";
            return false;
        }
    }

    if (OtherConnectionsInProcess() > 0) {
        log += UnicodeString(u"La base est ouverte ailleurs dans le programme : réparation impossible.\n");
        return false;
    }
    const QString salvage = DatabaseFileName.q() + QStringLiteral(".repair");
    QFile::remove(salvage);
    try {
        CloseTables();
        TACRDatabase out{UnicodeString(salvage)};
        out.Exclusive = false;
        out.CreateDatabase();
        out.Connect();
        // The salvage holds the rows of this file's format: only the upgrade may change it.
        out.ExecSQL(QStringLiteral("PRAGMA user_version=%1").arg(c.QueryInt(QStringLiteral("PRAGMA user_version"))));
        out.StartTransaction();
        const QStringList tables = GetTablesNames();
        for (int t = 0; t < tables.size(); ++t) {
            const auto def = TACRTableDef::Read(c, tables[t]);
            if (!def)
                continue;
            out.CreateTable(*def);
            QStringList cols{QStringLiteral("rowid")};
            for (const auto& f : def->Fields)
                cols << QuoteName(f.Name);
            const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(QuoteName(def->Name), cols.join(QStringLiteral(", ")),
                                            QString(QStringLiteral("?, ")).repeated(cols.size() - 1) + u'?');
            const QString read = QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT %2")
                                     .arg(QuoteName(def->Name))
                                     .arg(kSalvageBatch);
            int64_t low = std::numeric_limits<int64_t>::min();
            int64_t skip = 1;
            int64_t copied = 0;
            for (;;) {
                std::vector<std::vector<TACRValue>> rows;
                try {
                    auto st = c.Prepare(read);
                    st.Bind(1, low);
                    while (st.Step()) {
                        std::vector<TACRValue> row;
                        for (int i = 0; i < st.ColumnCount(); ++i)
                            row.push_back(st.Column(i));
                        rows.push_back(std::move(row));
                    }
                } catch (const EACRError& e) {
                    // Rows of a damaged page cannot be read: step over them further and further.
                    if (rows.empty()) {
                        log += UnicodeString(QStringLiteral("%1 : lignes illisibles après %2 (%3)\n")
                                   .arg(def->Name)
                                   .arg(low)
                                   .arg(e.Message().q()));
                        if (skip > (int64_t{1} << 40) || low > std::numeric_limits<int64_t>::max() - skip)
                            break;
                        low += skip;
                        skip *= 2;
                        continue;
                    }
                }
                if (rows.empty())
                    break;
                skip = 1;
                for (const auto& row : rows) {
                    auto ins = out.Connection().Prepare(insert);
                    for (size_t i = 0; i < row.size(); ++i)
                        ins.Bind(static_cast<int>(i + 1), row[i]);
                    try {
                        ins.Run();
                        ++copied;
                    } catch (const EACRError& e) {
                        log += UnicodeString(QStringLiteral("%1 : ligne %2 perdue (%3)\n")
                                   .arg(def->Name)
                                   .arg(row.front().AsInt64())
                                   .arg(e.Message().q()));
                    }
                }
                low = rows.back().front().AsInt64();
            }
            log += UnicodeString(QStringLiteral("%1 : %2 lignes\n").arg(def->Name).arg(copied));
            if (def->RowIdField() >= 0)
                out.SetLastAutoIncValue(def->Name, std::max(LastAutoIncValue(def->Name),
                                                            out.LastAutoIncValue(def->Name)));
            if (ReportProgress(TACRProgressOperation::Repair, static_cast<int>((t + 1) * 100 / tables.size()))) {
                out.Rollback();
                out.Disconnect();
                QFile::remove(salvage);
                return false;
            }
        }
        out.Commit();
        out.Disconnect();
    } catch (const EACRError& e) {
        log += e.Message() + u"\n";
        QFile::remove(salvage);
        return false;
    }
    return ReplaceFile(salvage, log);
}

bool TACRDatabase::ReplaceFile(const QString& newFile, UnicodeString& log)
{
    if (OtherConnectionsInProcess() > 0) {
        log += UnicodeString(u"La base est ouverte ailleurs dans le programme : remplacement impossible.\n");
        return false;
    }
    const QString path = DatabaseFileName.q();
    // Keep the process's lock on the file while it is swapped.
    TACRFileLock::Acquire(path);
    Disconnect();
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    const bool renamed = std::rename(newFile.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
    if (!renamed)
        log += UnicodeString(u"Remplacement du fichier impossible.\n");
    TACRFileLock::Release(path);
    try {
        Connect();
    } catch (const EACRError& e) {
        log += e.Message() + u"\n";
        return false;
    }
    return renamed;
}
