#include "platform/DateTime.h"

#include "platform/Exceptions.h"

#include <QFileInfo>

#include <atomic>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;

// The runtime's split of a date-time into a day number (1 = 1 January of year 1) and the
// milliseconds of the day, rounded as a whole to the millisecond.
struct TTimeStamp {
    int64_t date;
    int time;
};

TTimeStamp DateTimeToTimeStamp(TDateTime dateTime)
{
    const auto ms = static_cast<int64_t>(std::nearbyint(dateTime * MSecsPerDay));
    return {DateDelta + ms / MSecsPerDay, static_cast<int>(std::llabs(ms) % MSecsPerDay)};
}

// Days before the given month of the year.
int DaysBeforeMonth(int year, int month)
{
    int days = 0;
    for (int m = 1; m < month; ++m) days += DaysInAMonth(year, m);
    return days;
}

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month)) return false;
    const int y = year - 1;
    date = y * 365 + y / 4 - y / 100 + y / 400 + DaysBeforeMonth(year, month) + day - DateDelta;
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime date;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError(u"Argument incorrect pour le codage de la date");
    return date;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time)
{
    if (hour < 0 || hour >= HoursPerDay || min < 0 || min >= MinsPerHour || sec < 0 || sec >= SecsPerMin || msec < 0 ||
        msec >= MSecsPerSec)
        return false;
    time = ((hour * MinsPerHour + min) * SecsPerMin * MSecsPerSec + sec * MSecsPerSec + msec) / double(MSecsPerDay);
    return true;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime time;
    if (!TryEncodeTime(hour, min, sec, msec, time)) throw EConvertError(u"Argument incorrect pour le codage de l'heure");
    return time;
}

TDateTime ComposeDateTime(TDateTime date, TDateTime time)
{
    const double timeOfDay = std::fabs(time - std::trunc(time));
    return date < 0 ? std::trunc(date) - timeOfDay : std::trunc(date) + timeOfDay;
}

void DecodeDate(TDateTime dateTime, int& year, int& month, int& day)
{
    int64_t t = DateTimeToTimeStamp(dateTime).date;
    year = month = day = 0;
    if (t <= 0) return;
    --t;
    int y = 1;
    y += static_cast<int>(t / kDaysPer400Years) * 400;
    t %= kDaysPer400Years;
    int64_t centuries = t / kDaysPer100Years;
    if (centuries == 4) centuries = 3;  // the last day of a 400-year cycle
    y += static_cast<int>(centuries) * 100;
    t -= centuries * kDaysPer100Years;
    y += static_cast<int>(t / kDaysPer4Years) * 4;
    t %= kDaysPer4Years;
    int64_t years = t / 365;
    if (years == 4) years = 3;  // the last day of a leap cycle
    y += static_cast<int>(years);
    t -= years * 365;
    int m = 1;
    while (t >= DaysInAMonth(y, m)) t -= DaysInAMonth(y, m++);
    year = y;
    month = m;
    day = static_cast<int>(t) + 1;
}

void DecodeTime(TDateTime dateTime, int& hour, int& min, int& sec, int& msec)
{
    int t = DateTimeToTimeStamp(dateTime).time;
    msec = t % MSecsPerSec;
    t /= MSecsPerSec;
    sec = t % SecsPerMin;
    t /= SecsPerMin;
    min = t % MinsPerHour;
    hour = t / MinsPerHour;
}

int DayOfWeek(TDateTime dateTime)
{
    const int64_t t = DateTimeToTimeStamp(dateTime).date;
    return static_cast<int>(((t % 7) + 7) % 7) + 1;
}

// ---- clock ----

namespace {

class TLocalClock : public TClock {
public:
    TDateTime Now() const override { return DateTimeFromQt(QDateTime::currentDateTime()); }
};

const TLocalClock localClock;
std::atomic<const TClock*> currentClock{&localClock};

} // namespace

TScopedClock::TScopedClock(const TClock& clock) : previous_(currentClock.exchange(&clock)) {}

TScopedClock::~TScopedClock() { currentClock.store(previous_); }

TDateTime Now() { return currentClock.load()->Now(); }
TDateTime Date() { return std::trunc(Now()); }
TDateTime Time()
{
    const TDateTime now = Now();
    return now - std::trunc(now);
}

int CurrentYear()
{
    int year, month, day;
    DecodeDate(Now(), year, month, day);
    return year;
}

// ---- formatting ----

namespace {

class TDateTimeFormatter {
public:
    TDateTimeFormatter(TDateTime dateTime, const TFormatSettings& settings) : dateTime_(dateTime), settings_(settings)
    {
        DecodeDate(dateTime, year_, month_, day_);
        DecodeTime(dateTime, hour_, min_, sec_, msec_);
    }

    QString Format(QStringView format)
    {
        Append(format, 0);
        return out_;
    }

private:
    void Number(int value, int digits) { out_ += QString::number(value).rightJustified(digits, u'0'); }

    // The hour in twelve when an am/pm specifier follows before the next hour specifier.
    static bool TwelveHourClock(QStringView rest)
    {
        bool quoted = false;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QChar c = rest[i];
            if (c == u'\'' || c == u'"') {
                quoted = !quoted;
            } else if (!quoted && (c == u'a' || c == u'A')) {
                const QStringView from = rest.mid(i);
                return from.startsWith(u"am/pm", Qt::CaseInsensitive) || from.startsWith(u"a/p", Qt::CaseInsensitive) ||
                       from.startsWith(u"ampm", Qt::CaseInsensitive);
            } else if (c == u'h' || c == u'H') {
                return false;
            }
        }
        return false;
    }

    void Append(QStringView format, int level)
    {
        if (level >= 2) return;  // nested formats (c, ddddd, t) go two levels deep at most
        QChar lastToken = u' ';
        qsizetype i = 0;
        while (i < format.size()) {
            const QChar starter = format[i++];
            QChar token = starter.toUpper();
            if (token >= u'A' && token <= u'Z') {
                if (token == u'M' && lastToken == u'H') token = u'N';
                lastToken = token;
            }
            int count = 1;
            const auto takeCount = [&] {
                while (i < format.size() && format[i] == starter) ++i, ++count;
            };
            switch (token.unicode()) {
            case u'Y':
                takeCount();
                if (count <= 2) Number(year_ % 100, 2);
                else Number(year_, 4);
                break;
            case u'M':
                takeCount();
                if (count <= 2) Number(month_, count);
                else if (month_ > 0) out_ += QStringView(count == 3 ? settings_.ShortMonthNames[month_ - 1] : settings_.LongMonthNames[month_ - 1]);
                break;
            case u'D':
                takeCount();
                if (count <= 2) Number(day_, count);
                else if (count == 3) out_ += QStringView(settings_.ShortDayNames[DayOfWeek(dateTime_) - 1]);
                else if (count == 4) out_ += QStringView(settings_.LongDayNames[DayOfWeek(dateTime_) - 1]);
                else Append(count == 5 ? settings_.ShortDateFormat : settings_.LongDateFormat, level + 1);
                break;
            case u'H': {
                takeCount();
                int hour = hour_;
                if (TwelveHourClock(format.mid(i))) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
                Number(hour, count > 2 ? 2 : count);
                break;
            }
            case u'N':
                takeCount();
                Number(min_, count > 2 ? 2 : count);
                break;
            case u'S':
                takeCount();
                Number(sec_, count > 2 ? 2 : count);
                break;
            case u'Z':
                takeCount();
                Number(msec_, count > 3 ? 3 : count);
                break;
            case u'T':
                takeCount();
                Append(count == 1 ? settings_.ShortTimeFormat : settings_.LongTimeFormat, level + 1);
                break;
            case u'C':
                takeCount();
                Append(settings_.ShortDateFormat, level + 1);
                if (hour_ != 0 || min_ != 0 || sec_ != 0 || msec_ != 0) {
                    out_ += u' ';
                    Append(settings_.LongTimeFormat, level + 1);
                }
                break;
            case u'A': {
                const QStringView from = format.mid(i - 1);
                const bool pm = hour_ >= 12;
                if (from.startsWith(u"am/pm", Qt::CaseInsensitive)) {
                    out_ += from.mid(pm ? 3 : 0, 2);
                    i += 4;
                } else if (from.startsWith(u"a/p", Qt::CaseInsensitive)) {
                    out_ += from.mid(pm ? 2 : 0, 1);
                    i += 2;
                } else if (from.startsWith(u"ampm", Qt::CaseInsensitive)) {
                    out_ += QStringView(pm ? settings_.TimePMString : settings_.TimeAMString);
                    i += 3;
                } else {
                    out_ += starter;
                }
                break;
            }
            case u'/':
                out_ += QChar(settings_.DateSeparator);
                break;
            case u':':
                out_ += QChar(settings_.TimeSeparator);
                break;
            case u'\'':
            case u'"': {
                const qsizetype end = format.indexOf(starter, i);
                const qsizetype stop = end < 0 ? format.size() : end;
                out_ += format.mid(i, stop - i);
                i = end < 0 ? stop : stop + 1;
                break;
            }
            default:
                out_ += starter;
                break;
            }
        }
    }

    TDateTime dateTime_;
    const TFormatSettings& settings_;
    int year_, month_, day_, hour_, min_, sec_, msec_;
    QString out_;
};

} // namespace

UnicodeString FormatDateTime(const UnicodeString& format, TDateTime dateTime, const TFormatSettings& settings)
{
    return TDateTimeFormatter(dateTime, settings).Format(format.q());
}

UnicodeString DateToStr(TDateTime date, const TFormatSettings& settings) { return FormatDateTime(u"ddddd", date, settings); }
UnicodeString TimeToStr(TDateTime time, const TFormatSettings& settings) { return FormatDateTime(u"tt", time, settings); }
UnicodeString DateTimeToStr(TDateTime dateTime, const TFormatSettings& settings) { return FormatDateTime(u"c", dateTime, settings); }

// ---- reading ----

namespace {

enum class TDateOrder { MDY, DMY, YMD };

TDateOrder DateOrder(QStringView shortDateFormat)
{
    for (const QChar c : shortDateFormat) {
        switch (c.toUpper().unicode()) {
        case u'M': return TDateOrder::MDY;
        case u'Y': return TDateOrder::YMD;
        case u'D': return TDateOrder::DMY;
        default: break;
        }
    }
    return TDateOrder::DMY;
}

// Reads a text from left to right as the runtime's scanners do: blanks before each item are
// skipped, numbers are at most four digits (a longer one reads as nothing).
class TScanner {
public:
    TScanner(QStringView text, const TFormatSettings& settings) : text_(text), settings_(settings) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    bool Date(TDateTime& date)
    {
        int n1, n2, n3, len1, len2, len3;
        if (!(Number(n1, len1) && Char(settings_.DateSeparator) && Number(n2, len2))) return false;
        const TDateOrder order = DateOrder(settings_.ShortDateFormat);
        int year = 0, month = 0, day = 0, yearLength = 4;
        if (Char(settings_.DateSeparator)) {
            if (!Number(n3, len3)) return false;
            switch (order) {
            case TDateOrder::MDY: year = n3, yearLength = len3, month = n1, day = n2; break;
            case TDateOrder::DMY: year = n3, yearLength = len3, month = n2, day = n1; break;
            case TDateOrder::YMD: year = n1, yearLength = len1, month = n2, day = n3; break;
            }
            if (yearLength <= 2) {
                const int centuryBase = CurrentYear() - settings_.TwoDigitYearCenturyWindow;
                year += centuryBase / 100 * 100;
                if (settings_.TwoDigitYearCenturyWindow > 0 && year < centuryBase) year += 100;
            }
        } else {
            year = CurrentYear();
            if (order == TDateOrder::DMY) day = n1, month = n2;
            else month = n1, day = n2;
        }
        Char(settings_.DateSeparator);
        Blanks();
        return TryEncodeDate(year, month, day, date);
    }

    bool Time(TDateTime& time)
    {
        int baseHour = AmPm();
        if (baseHour >= 0) Blanks();
        int hour, min = 0, sec = 0, msec = 0, length;
        if (!Number(hour, length)) return false;
        if (Char(settings_.TimeSeparator)) {
            if (!Number(min, length)) return false;
            if (Char(settings_.TimeSeparator)) {
                if (!Number(sec, length)) return false;
                if (Char(settings_.DecimalSeparator) && !Number(msec, length)) return false;
            }
        }
        if (baseHour < 0) baseHour = AmPm();
        if (baseHour >= 0) {
            if (hour == 0 || hour > 12) return false;
            if (hour == 12) hour = 0;
            hour += baseHour;
        }
        Blanks();
        return TryEncodeTime(hour, min, sec, msec, time);
    }

private:
    void Blanks()
    {
        while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
    }

    bool Number(int& number, int& length)
    {
        Blanks();
        qsizetype i = pos_;
        int n = 0;
        while (i < text_.size() && text_[i] >= u'0' && text_[i] <= u'9' && n < 1000) n = n * 10 + (text_[i++].unicode() - u'0');
        if (i == pos_ || (i < text_.size() && text_[i] >= u'0' && text_[i] <= u'9')) return false;  // none, or too long
        length = static_cast<int>(i - pos_);
        pos_ = i;
        number = n;
        return true;
    }

    bool Char(char16_t c)
    {
        Blanks();
        if (pos_ >= text_.size() || text_[pos_] != QChar(c)) return false;
        ++pos_;
        return true;
    }

    bool Symbol(QStringView symbol)
    {
        if (symbol.isEmpty()) return false;
        Blanks();
        if (!text_.mid(pos_).startsWith(symbol, Qt::CaseInsensitive)) return false;
        pos_ += symbol.size();
        return true;
    }

    // 0 after an AM text, 12 after a PM text, -1 when neither follows.
    int AmPm()
    {
        if (Symbol(settings_.TimeAMString) || Symbol(u"AM")) return 0;
        if (Symbol(settings_.TimePMString) || Symbol(u"PM")) return 12;
        return -1;
    }

    QStringView text_;
    const TFormatSettings& settings_;
    qsizetype pos_ = 0;
};

// The whole text read by one scanner part; the result is written only on success.
bool ReadWhole(const UnicodeString& text, TDateTime& result, const TFormatSettings& settings, bool (TScanner::*part)(TDateTime&))
{
    TScanner scanner(text.q(), settings);
    TDateTime value;
    if (!((scanner.*part)(value) && scanner.AtEnd())) return false;
    result = value;
    return true;
}

using TTextReader = bool (*)(const UnicodeString&, TDateTime&, const TFormatSettings&);

TDateTime ReadOrRaise(TTextReader reader, const UnicodeString& text, const TFormatSettings& settings, const char16_t* kind)
{
    TDateTime value;
    if (!reader(text, value, settings)) throw EConvertError(u"'" + text + u"' n'est pas " + kind + u" correcte");
    return value;
}

} // namespace

bool TryStrToDate(const UnicodeString& text, TDateTime& date, const TFormatSettings& settings)
{
    return ReadWhole(text, date, settings, &TScanner::Date);
}

bool TryStrToTime(const UnicodeString& text, TDateTime& time, const TFormatSettings& settings)
{
    return ReadWhole(text, time, settings, &TScanner::Time);
}

bool TryStrToDateTime(const UnicodeString& text, TDateTime& dateTime, const TFormatSettings& settings)
{
    TScanner scanner(text.q(), settings);
    TDateTime date, time = 0;
    if (!scanner.Date(date)) return TryStrToTime(text, dateTime, settings);
    if (!scanner.AtEnd() && !(scanner.Time(time) && scanner.AtEnd())) return false;
    dateTime = ComposeDateTime(date, time);
    return true;
}

TDateTime StrToDate(const UnicodeString& text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToDate, text, settings, u"une date");
}

TDateTime StrToTime(const UnicodeString& text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToTime, text, settings, u"une heure");
}

TDateTime StrToDateTime(const UnicodeString& text, const TFormatSettings& settings)
{
    return ReadOrRaise(TryStrToDateTime, text, settings, u"une date et heure");
}

// ---- Qt and files ----

TDateTime DateTimeFromQt(const QDateTime& dateTime)
{
    if (!dateTime.isValid()) return 0;
    const QDateTime local = dateTime.toLocalTime();
    TDateTime date;
    if (!TryEncodeDate(local.date().year(), local.date().month(), local.date().day(), date)) return 0;
    const QTime t = local.time();
    return ComposeDateTime(date, EncodeTime(t.hour(), t.minute(), t.second(), t.msec()));
}

QDateTime DateTimeToQt(TDateTime dateTime)
{
    int year, month, day, hour, min, sec, msec;
    DecodeDate(dateTime, year, month, day);
    DecodeTime(dateTime, hour, min, sec, msec);
    return QDateTime(QDate(year, month, day), QTime(hour, min, sec, msec), Qt::LocalTime);
}

bool FileAge(const UnicodeString& fileName, TDateTime& dateTime)
{
    const QFileInfo info(fileName.q());
    if (!info.exists()) return false;
    dateTime = DateTimeFromQt(info.lastModified());
    return true;
}
