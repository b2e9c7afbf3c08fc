#include "platform/acr/AcrField.h"

#include "platform/Codepage.h"
#include "platform/acr/AcrError.h"

namespace {

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

}  // namespace

TACRValue ACRFieldValue(const TACRFieldDef& field, const TACRValue& value)
{
    if (field.IsText())
        return TACRValue(value.AsText());
    if (value.IsNull())
        return value;
    if (field.IsInteger())
        return TACRValue(value.AsInt64());
    if (field.DataType == TACRFieldType::Double)
        return TACRValue(value.AsFloat());
    return value;
}

int TACRDataSet::FindFieldIndex(const QString& name) const
{
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TACRField TACRDataSet::FieldByName(const QString& name)
{
    const int i = FindFieldIndex(name);
    if (i < 0)
        throw EACRError(UnicodeString(u"Champ introuvable : ") + UnicodeString(name));
    return TACRField(*this, i);
}

TACRField TACRDataSet::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        throw EACRError(UnicodeString(u"Index de champ hors limites : ") + UnicodeString::IntToStr(index));
    return TACRField(*this, index);
}

int TACRField::Size() const
{
    const TACRFieldDef* def = owner_->FieldDefAt(index_);
    return def ? def->Size : 0;
}

AnsiString TACRField::AsAnsiString() const { return ToAnsi(UnicodeString(Value().AsText())); }

QDateTime TACRField::AsDateTime() const
{
    const TACRValue v = Value();
    if (v.IsFloat() || v.IsInteger())
        return {};
    return QDateTime::fromString(v.AsText(), kDateTimeFormat);
}

void TACRField::SetAsAnsiString(const AnsiString& value) { SetValue(TACRValue(ToUnicode(value).q())); }

void TACRField::SetAsDateTime(const QDateTime& value)
{
    SetValue(value.isValid() ? TACRValue(FormatACRDateTime(value)) : TACRValue());
}

QString FormatACRDateTime(const QDateTime& value) { return value.toString(kDateTimeFormat); }
