#include "platform/acr/AcrValue.h"

int64_t TACRValue::AsInt64() const
{
    if (auto i = std::get_if<int64_t>(&v_))
        return *i;
    if (auto d = std::get_if<double>(&v_))
        return static_cast<int64_t>(*d);
    if (auto s = std::get_if<QString>(&v_)) {
        bool ok = false;
        const qlonglong n = s->trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

double TACRValue::AsFloat() const
{
    if (auto d = std::get_if<double>(&v_))
        return *d;
    if (auto i = std::get_if<int64_t>(&v_))
        return static_cast<double>(*i);
    if (auto s = std::get_if<QString>(&v_)) {
        bool ok = false;
        const double d = s->trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    return 0.0;
}

QString TACRValue::AsText() const
{
    if (auto s = std::get_if<QString>(&v_))
        return *s;
    if (auto i = std::get_if<int64_t>(&v_))
        return QString::number(*i);
    if (auto d = std::get_if<double>(&v_))
        return QString::number(*d, 'g', 17);
    if (auto b = std::get_if<QByteArray>(&v_))
        return QString::fromUtf8(*b);
    return QStringLiteral("");
}

QByteArray TACRValue::AsBytes() const
{
    if (auto b = std::get_if<QByteArray>(&v_))
        return *b;
    if (auto s = std::get_if<QString>(&v_))
        return s->toUtf8();
    return {};
}
