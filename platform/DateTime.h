#pragma once
// TDateTime as the runtime has it: a double counting days since 30 December 1899, the fraction
// being the time of day. Before that day the integral part counts days backwards and the fraction
// is still the time of day taken positively: -1.25 is 29/12/1899 06:00.
//
// The clock behind Now, Date and Time is local time; tests put their own clock in place with a
// TScopedClock for as long as it lives.

#include "platform/FormatSettings.h"
#include "platform/UnicodeString.h"

#include <QDateTime>

#include <cstdint>

using TDateTime = double;

inline constexpr int HoursPerDay = 24;
inline constexpr int MinsPerHour = 60;
inline constexpr int SecsPerMin = 60;
inline constexpr int MSecsPerSec = 1000;
inline constexpr int MSecsPerDay = HoursPerDay * MinsPerHour * SecsPerMin * MSecsPerSec;
// Days between 1 January of year 1 and 30 December 1899.
inline constexpr int DateDelta = 693594;

bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

// Year 1 to 9999; EConvertError (EncodeDate, EncodeTime) or false (Try...) otherwise.
TDateTime EncodeDate(int year, int month, int day);
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeTime(int hour, int min, int sec, int msec);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime& time);
// The date and time of day together, the time counted forward from the date even before 1899.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
// A value outside years 1 to 9999 decodes as 0/0/0.
void DecodeDate(TDateTime dateTime, int& year, int& month, int& day);
void DecodeTime(TDateTime dateTime, int& hour, int& min, int& sec, int& msec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime dateTime);

// The clock. Implementations must be safe to call from any thread.
class TClock {
public:
    virtual ~TClock() = default;
    virtual TDateTime Now() const = 0;
};

// Puts a clock in place of the real one until destroyed (tests); scopes nest.
class TScopedClock {
public:
    explicit TScopedClock(const TClock& clock);
    ~TScopedClock();
    TScopedClock(const TScopedClock&) = delete;
    TScopedClock& operator=(const TScopedClock&) = delete;

private:
    const TClock* previous_;
};

// A clock stopped at a given moment.
class TFixedClock : public TClock {
public:
    explicit TFixedClock(TDateTime moment) : moment_(moment) {}
    TDateTime Now() const override { return moment_; }

private:
    TDateTime moment_;
};

TDateTime Now();
TDateTime Date();  // today at midnight
TDateTime Time();  // the time of day alone
int CurrentYear();

// Delphi's specifiers: c d dd ddd dddd ddddd dddddd m mm mmm mmmm (minutes right after h or hh)
// yy yyyy h hh n nn s ss z zzz t tt am/pm a/p ampm / : and "..." or '...' literals.
UnicodeString FormatDateTime(const UnicodeString& format, TDateTime dateTime,
                             const TFormatSettings& settings = FormatSettings);
UnicodeString DateToStr(TDateTime date, const TFormatSettings& settings = FormatSettings);
UnicodeString TimeToStr(TDateTime time, const TFormatSettings& settings = FormatSettings);
// The date, then the time when it is not midnight.
UnicodeString DateTimeToStr(TDateTime dateTime, const TFormatSettings& settings = FormatSettings);

// Day, month and year in the order of ShortDateFormat, separated by DateSeparator (the year may be
// left out, two-digit years follow TwoDigitYearCenturyWindow); a time is hours and minutes, then
// optional seconds and milliseconds (after DecimalSeparator), and AM or PM. The plain forms raise
// EConvertError on a text they cannot read.
bool TryStrToDate(const UnicodeString& text, TDateTime& date, const TFormatSettings& settings = FormatSettings);
bool TryStrToTime(const UnicodeString& text, TDateTime& time, const TFormatSettings& settings = FormatSettings);
bool TryStrToDateTime(const UnicodeString& text, TDateTime& dateTime, const TFormatSettings& settings = FormatSettings);
TDateTime StrToDate(const UnicodeString& text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToTime(const UnicodeString& text, const TFormatSettings& settings = FormatSettings);
TDateTime StrToDateTime(const UnicodeString& text, const TFormatSettings& settings = FormatSettings);

// Local time both ways; an invalid QDateTime gives 0, and 0 gives 30/12/1899 00:00.
TDateTime DateTimeFromQt(const QDateTime& dateTime);
QDateTime DateTimeToQt(TDateTime dateTime);

// The last-modification time of a file, local time; false when the file does not exist.
bool FileAge(const UnicodeString& fileName, TDateTime& dateTime);
