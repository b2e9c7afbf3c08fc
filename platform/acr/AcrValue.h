#pragma once
// One value of a column as the engine holds it: nothing (NULL), an integer, a real, a text or
// bytes. Texts are kept in UTF-16; the engine stores them as UTF-8.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

class TACRValue {
public:
    TACRValue() = default;
    TACRValue(int v) : v_(int64_t{v}) {}
    TACRValue(int64_t v) : v_(v) {}
    TACRValue(double v) : v_(v) {}
    TACRValue(const QString& v) : v_(v) {}
    TACRValue(const char16_t* v) : v_(QString::fromUtf16(v)) {}
    TACRValue(const QByteArray& v) : v_(v) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(v_); }
    bool IsFloat() const { return std::holds_alternative<double>(v_); }
    bool IsText() const { return std::holds_alternative<QString>(v_); }
    bool IsBlob() const { return std::holds_alternative<QByteArray>(v_); }

    // Conversions never fail: NULL reads as 0 or as the empty text.
    int64_t AsInt64() const;
    double AsFloat() const;
    QString AsText() const;
    QByteArray AsBytes() const;

    friend bool operator==(const TACRValue&, const TACRValue&) = default;

private:
    std::variant<std::monostate, int64_t, double, QString, QByteArray> v_;
};
