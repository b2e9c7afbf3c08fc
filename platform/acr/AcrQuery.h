#pragma once
// An SQL statement in SQLite's dialect with named parameters (":name"). Open reads the whole
// result at once and resets the statement, so no read transaction stays open behind a query;
// ExecSQL runs a statement that returns no rows.

#include "platform/acr/AcrField.h"

#include <QStringList>

#include <map>
#include <vector>

class TACRDatabase;

class TACRQuery : public TACRDataSet {
public:
    explicit TACRQuery(TACRDatabase* database = nullptr) : db_(database) {}

    void SetDatabase(TACRDatabase* database);
    TACRDatabase* Database() const { return db_; }

    // Setting the text closes the query and forgets the parameters.
    void SetSQL(const QString& sql);
    const QString& SQL() const { return sql_; }
    void SetParam(const QString& name, const TACRValue& value);  // name without ':'

    void Open();
    void ExecSQL();
    void Close();
    bool Active() const { return active_; }
    int RowsAffected() const { return rowsAffected_; }

    void First();
    void Next();
    bool Eof() const { return !active_ || pos_ >= static_cast<int>(rows_.size()); }
    int RecordCount() const { return static_cast<int>(rows_.size()); }

    int FieldCount() const override { return static_cast<int>(names_.size()); }
    QString FieldName(int index) const override { return names_.at(index); }
    const TACRFieldDef* FieldDefAt(int) const override { return nullptr; }
    TACRValue FieldValue(int index) const override;
    void SetFieldValue(int index, const TACRValue& value) override;

private:
    void BindAndRun(bool keepRows);

    TACRDatabase* db_;
    QString sql_;
    std::map<QString, TACRValue> params_;
    bool active_ = false;
    QStringList names_;
    std::vector<std::vector<TACRValue>> rows_;
    int pos_ = 0;
    int rowsAffected_ = 0;
};
