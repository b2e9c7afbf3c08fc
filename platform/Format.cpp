#include "platform/Format.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <string>

TVarRec::TVarRec(char c) : kind_(TKind::Char), text_(UnicodeString(AnsiCharToUnicode(c))) {}
TVarRec::TVarRec(const AnsiString& text) : kind_(TKind::String), text_(ToUnicode(text)) {}
TVarRec::TVarRec(const char* text) : kind_(TKind::String), text_(ToUnicode(AnsiString(text))) {}

namespace {

// Extended values carry 18 significant decimal digits, as the runtime reads them.
constexpr int kExtendedDigits = 18;

// A number as decimal digits: value = 0.digits x 10^exponent. No digits for zero.
struct TFloatRec {
    bool negative = false;
    int exponent = 0;
    std::string digits;
};

// Rounds half away from zero to at most `precision` significant digits and at most `decimals`
// digits after the point; trailing zeros are dropped.
TFloatRec FloatToDecimal(long double value, int precision, int decimals)
{
    TFloatRec rec;
    rec.negative = std::signbit(value);
    if (value == 0) return rec;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, kExtendedDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = std::stoi(text.substr(e + 1)) + 1;
    const int keep = std::min(precision, exponent + decimals);
    if (keep < 0) return rec;
    const bool up = keep < static_cast<int>(digits.size()) && digits[keep] >= '5';
    digits.resize(std::min<size_t>(keep, digits.size()));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) return rec;
    rec.exponent = exponent;
    rec.digits = std::move(digits);
    return rec;
}

QString Digits(const TFloatRec& rec, int from, int count)
{
    QString s;
    for (int i = from; i < from + count; ++i)
        s += QLatin1Char(i >= 0 && i < static_cast<int>(rec.digits.size()) ? rec.digits[i] : '0');
    return s;
}

QString Sign(const TFloatRec& rec) { return rec.negative && !rec.digits.empty() ? QStringLiteral("-") : QString(); }

QString GroupThousands(const QString& integer, char16_t separator)
{
    QString s;
    for (qsizetype i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) s += QChar(separator);
        s += integer[i];
    }
    return s;
}

// -ddd,dd with `decimals` digits after the separator; thousands grouped on request.
QString Fixed(long double value, int decimals, bool thousands, const TFormatSettings& settings)
{
    const TFloatRec rec = FloatToDecimal(value, kExtendedDigits, decimals);
    QString integer = rec.exponent > 0 ? Digits(rec, 0, rec.exponent) : QStringLiteral("0");
    if (thousands) integer = GroupThousands(integer, settings.ThousandSeparator);
    QString s = Sign(rec) + integer;
    if (decimals > 0) s += QChar(settings.DecimalSeparator) + Digits(rec, rec.exponent, decimals);
    return s;
}

QString Exponent(int exponent, bool forceSign, int minDigits)
{
    QString s = QStringLiteral("E");
    if (exponent < 0) s += u'-';
    else if (forceSign) s += u'+';
    return s + QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
}

// -d,ddd...E+ddd with `precision` significant digits.
QString Scientific(long double value, int precision, const TFormatSettings& settings)
{
    const TFloatRec rec = FloatToDecimal(value, precision, 9999);
    QString s = Sign(rec) + Digits(rec, 0, 1);
    if (precision > 1) s += QChar(settings.DecimalSeparator) + Digits(rec, 1, precision - 1);
    return s + Exponent(rec.digits.empty() ? 0 : rec.exponent - 1, true, 3);
}

// The shorter of the fixed and scientific forms, trailing zeros removed.
QString General(long double value, int precision, int exponentDigits, const TFormatSettings& settings)
{
    const TFloatRec rec = FloatToDecimal(value, precision, 9999);
    if (rec.digits.empty()) return QStringLiteral("0");
    const int count = static_cast<int>(rec.digits.size());
    QString s = Sign(rec);
    if (rec.exponent > precision || rec.exponent < -3) {
        s += Digits(rec, 0, 1);
        if (count > 1) s += QChar(settings.DecimalSeparator) + Digits(rec, 1, count - 1);
        return s + Exponent(rec.exponent - 1, false, exponentDigits);
    }
    s += rec.exponent > 0 ? Digits(rec, 0, rec.exponent) : QStringLiteral("0");
    if (count > rec.exponent) s += QChar(settings.DecimalSeparator) + Digits(rec, rec.exponent, count - rec.exponent);
    return s;
}

QString Special(long double value)
{
    if (std::isnan(value)) return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

class TFormatter {
public:
    TFormatter(const UnicodeString& format, std::span<const TVarRec> args, const TFormatSettings& settings)
        : format_(format), args_(args), settings_(settings)
    {
    }

    QString Run()
    {
        const QString& f = format_.q();
        qsizetype i = 0;
        while (i < f.size()) {
            const qsizetype percent = f.indexOf(u'%', i);
            if (percent < 0) {
                out_ += QStringView(f).mid(i);
                break;
            }
            out_ += QStringView(f).mid(i, percent - i);
            i = Item(percent + 1);
        }
        return out_;
    }

private:
    [[noreturn]] void Invalid() const
    {
        throw EConvertError(u"Format '" + format_ + u"' incorrect ou incompatible avec l'argument");
    }

    const TVarRec& NextArg()
    {
        if (next_ >= args_.size()) throw EConvertError(u"Aucun argument pour le format '" + format_ + u"'");
        return args_[next_++];
    }

    // Digits, or "*" for an integer argument; -1 when neither is there.
    int Number(qsizetype& i)
    {
        const QString& f = format_.q();
        if (i < f.size() && f[i] == u'*') {
            ++i;
            const TVarRec& arg = NextArg();
            if (arg.Kind() != TVarRec::TKind::Integer) Invalid();
            return static_cast<int>(arg.Integer());
        }
        int n = -1;
        while (i < f.size() && f[i].isDigit() && f[i].unicode() < 128) n = (n < 0 ? 0 : n * 10) + (f[i++].unicode() - u'0');
        return n;
    }

    // One item from just after its "%"; returns the position after it.
    qsizetype Item(qsizetype i)
    {
        const QString& f = format_.q();
        if (i < f.size() && f[i] == u'%') {
            out_ += u'%';
            return i + 1;
        }
        int width = Number(i);
        if (i < f.size() && f[i] == u':') {
            if (width < 0) Invalid();
            next_ = static_cast<size_t>(width);
            ++i;
            width = -1;
        }
        bool left = false;
        if (i < f.size() && f[i] == u'-') {
            left = true;
            ++i;
        }
        if (width < 0) width = Number(i);
        int precision = -1;
        if (i < f.size() && f[i] == u'.') {
            ++i;
            precision = Number(i);
        }
        if (i >= f.size()) Invalid();
        const QString text = Convert(f[i].toUpper().unicode(), precision);
        const QString padding(std::max<qsizetype>(0, width - text.size()), u' ');
        out_ += left ? text + padding : padding + text;
        return i + 1;
    }

    QString Convert(char16_t type, int precision)
    {
        const TVarRec& arg = NextArg();
        const bool integer = arg.Kind() == TVarRec::TKind::Integer || arg.Kind() == TVarRec::TKind::Int64;
        const bool is32 = arg.Kind() == TVarRec::TKind::Integer;
        switch (type) {
        case u'D':
        case u'I': {
            if (!integer) Invalid();
            const int64_t v = arg.Integer();
            QString digits = QString::number(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
            return (v < 0 ? QStringLiteral("-") : QString()) + digits.rightJustified(precision, u'0');
        }
        case u'U':
            if (!integer) Invalid();
            return QString::number(Unsigned(arg, is32)).rightJustified(precision, u'0');
        case u'X':
            if (!integer) Invalid();
            return QString::number(Unsigned(arg, is32), 16).toUpper().rightJustified(precision, u'0');
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M':
            if (arg.Kind() != TVarRec::TKind::Extended) Invalid();
            return Float(type, arg.Extended(), precision);
        case u'S': {
            if (arg.Kind() != TVarRec::TKind::String && arg.Kind() != TVarRec::TKind::Char) Invalid();
            const QString& s = arg.Text().q();
            return precision >= 0 && precision < s.size() ? s.left(precision) : s;
        }
        default:
            Invalid();
        }
    }

    static uint64_t Unsigned(const TVarRec& arg, bool is32)
    {
        return is32 ? static_cast<uint32_t>(arg.Integer()) : static_cast<uint64_t>(arg.Integer());
    }

    QString Float(char16_t type, long double value, int precision) const
    {
        if (!std::isfinite(value)) return Special(value);
        switch (type) {
        case u'E': return Scientific(value, precision < 0 || precision > kExtendedDigits ? 15 : std::max(precision, 1), settings_);
        case u'G': return General(value, precision < 0 || precision > kExtendedDigits ? 15 : std::max(precision, 1), 3, settings_);
        case u'F': return Fixed(value, precision < 0 ? 2 : precision, false, settings_);
        case u'N': return Fixed(value, precision < 0 ? 2 : precision, true, settings_);
        default: {  // money, as French settings write it: "-1 234,50 €"
            const QString amount = Fixed(value, precision < 0 ? settings_.CurrencyDecimals : precision, true, settings_);
            return amount + u' ' + QString::fromUtf16(settings_.CurrencyString);
        }
        }
    }

    const UnicodeString& format_;
    std::span<const TVarRec> args_;
    const TFormatSettings& settings_;
    size_t next_ = 0;
    QString out_;
};

} // namespace

UnicodeString Format(const UnicodeString& format, std::span<const TVarRec> args, const TFormatSettings& settings)
{
    return TFormatter(format, args, settings).Run();
}

AnsiString FormatA(const AnsiString& format, std::span<const TVarRec> args)
{
    return ToAnsi(Format(ToUnicode(format), args));
}

UnicodeString FloatToStr(long double value, const TFormatSettings& settings)
{
    return std::isfinite(value) ? General(value, 15, 0, settings) : Special(value);
}

bool TryStrToFloat(const UnicodeString& text, double& value, const TFormatSettings& settings)
{
    const QString trimmed = text.Trim().q();
    std::string ascii;
    for (const QChar c : trimmed) {
        if (c == QChar(settings.DecimalSeparator)) ascii += '.';
        else if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'e' || c == u'E') ascii += static_cast<char>(c.unicode());
        else return false;
    }
    const char* first = ascii.data();
    const char* last = first + ascii.size();
    if (first != last && *first == '+') ++first;  // from_chars takes no plus sign
    if (first == last || *first == '+') return false;
    double v;
    const auto result = std::from_chars(first, last, v, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != last) return false;
    value = v;
    return true;
}

double StrToFloat(const UnicodeString& text, const TFormatSettings& settings)
{
    double value;
    if (!TryStrToFloat(text, value, settings)) throw EConvertError(u"'" + text + u"' n'est pas une valeur à virgule flottante correcte");
    return value;
}
