#pragma once
// New rows of one table written in groups. A posted row waits with the others; a full group goes
// to the engine in one prepared statement of many rows, and the connection writes what waits
// before it runs any other statement, so that every read, write or commit on it sees the rows.
// Every column is written: one left unset takes the table's default (the empty text for a text
// column, NULL otherwise, so that the engine numbers a row whose id is unset).
// Made and owned by the connection (TACRConnection::BulkInsert).

#include "platform/acr/AcrField.h"

#include <QStringEncoder>

#include <map>
#include <vector>

class TACRConnection;
struct sqlite3_stmt;

class TACRBulkInsert : public TACRDataSet {
public:
    TACRBulkInsert(TACRConnection& connection, const TACRTableDef& def);
    ~TACRBulkInsert() override;
    TACRBulkInsert(const TACRBulkInsert&) = delete;
    TACRBulkInsert& operator=(const TACRBulkInsert&) = delete;

    const TACRTableDef& Def() const { return def_; }
    // Starts a new row, every column unset; a row being inserted is posted first.
    void Insert();
    // The row joins the waiting ones. A failure to write them is raised when they are written:
    // by this post when it fills the group, else by the statement before which they are written.
    void Post();
    void Cancel();
    bool Inserting() const { return inserting_; }
    int Waiting() const { return waiting_; }

    int FieldCount() const override { return columns_; }
    QString FieldName(int index) const override;
    const TACRFieldDef* FieldDefAt(int index) const override;
    // The value set in the row being inserted; NULL when unset.
    TACRValue FieldValue(int index) const override;
    void SetFieldValue(int index, const TACRValue& value) override;

private:
    friend class TACRConnection;
    // Writes the waiting rows: full groups at once, the rest by statements of fewer rows. On
    // failure the rows not written are dropped and the engine's error raised.
    void Write();
    void Discard();
    void WriteRows(int first, int count);
    sqlite3_stmt* Statement(int rows);
    [[noreturn]] void RaiseError(int rc) const;
    void RequireInserting() const;

    TACRConnection& connection_;
    TACRTableDef def_;
    int columns_;
    int rowsPerGroup_;
    std::vector<TACRValue> rows_;  // the waiting rows, then the one being inserted, column by column
    int waiting_ = 0;
    bool inserting_ = false;
    std::map<int, sqlite3_stmt*> statements_;  // by number of rows
    // The texts of a statement in UTF-8, bound without copy until it has run.
    QByteArray utf8_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};
