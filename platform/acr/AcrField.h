#pragma once
// Typed access to a column of the current (or pending) row of a table or query. A NULL reads as
// 0 or as the empty text; a text written to a sized column is cut to its size.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"
#include "platform/acr/AcrTableDef.h"
#include "platform/acr/AcrValue.h"

#include <QDateTime>

// The value as a column of that definition holds it: numbers converted to the column's type, texts
// whole whatever the column's declared size (SQLite holds any length; a caller that shows or keys
// on a shorter text cuts it itself). Every writer of rows stores through it.
TACRValue ACRFieldValue(const TACRFieldDef& field, const TACRValue& value);

class TACRDataSet {
public:
    virtual ~TACRDataSet() = default;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    // The column's definition, null for a computed column of a query.
    virtual const TACRFieldDef* FieldDefAt(int index) const = 0;
    virtual TACRValue FieldValue(int index) const = 0;
    virtual void SetFieldValue(int index, const TACRValue& value) = 0;

    int FindFieldIndex(const QString& name) const;  // -1 when absent, names compared without case
    class TACRField FieldByName(const QString& name);  // raises EACRError when absent
    class TACRField Fields(int index);
};

class TACRField {
public:
    TACRField(TACRDataSet& owner, int index) : owner_(&owner), index_(index) {}

    QString FieldName() const { return owner_->FieldName(index_); }
    int Size() const;
    TACRValue Value() const { return owner_->FieldValue(index_); }
    bool IsNull() const { return Value().IsNull(); }

    int AsInteger() const { return static_cast<int>(Value().AsInt64()); }
    int64_t AsInt64() const { return Value().AsInt64(); }
    double AsFloat() const { return Value().AsFloat(); }
    AnsiString AsAnsiString() const;
    UnicodeString AsWideString() const { return Value().AsText(); }
    QByteArray AsBytes() const { return Value().AsBytes(); }
    // Date-times are stored as "yyyy-MM-dd HH:mm:ss.zzz", local time; invalid when empty.
    QDateTime AsDateTime() const;

    void SetValue(const TACRValue& value) { owner_->SetFieldValue(index_, value); }
    void SetAsInteger(int64_t value) { SetValue(TACRValue(value)); }
    void SetAsFloat(double value) { SetValue(TACRValue(value)); }
    void SetAsAnsiString(const AnsiString& value);
    void SetAsWideString(const UnicodeString& value) { SetValue(TACRValue(value.q())); }
    void SetAsBytes(const QByteArray& value) { SetValue(TACRValue(value)); }
    void SetAsDateTime(const QDateTime& value);
    void Clear() { SetValue(TACRValue()); }

private:
    TACRDataSet* owner_;
    int index_;
};

QString FormatACRDateTime(const QDateTime& value);
