#include "platform/DateTime.h"
#include "platform/Exceptions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 7 March 2027 (a Sunday), 09:05:03.042.
TDateTime Moment() { return EncodeDate(2027, 3, 7) + EncodeTime(9, 5, 3, 42); }

} // namespace

TEST(DateTime, DaysCountFrom30December1899)
{
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
    EXPECT_EQ(EncodeDate(2027, 3, 7), 46453);
    EXPECT_EQ(EncodeDate(1, 1, 1), -693593);
    EXPECT_EQ(EncodeDate(9999, 12, 31), 2958465);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
}

TEST(DateTime, DecodeGivesBackEveryEncodedDate)
{
    for (int year = 1; year <= 9999; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day : {1, 28, DaysInAMonth(year, month)}) {
                int y, m, d;
                DecodeDate(EncodeDate(year, month, day), y, m, d);
                ASSERT_EQ(y * 10000 + m * 100 + d, year * 10000 + month * 100 + day);
            }
}

TEST(DateTime, NegativeValuesCountDaysBackwardsWithTheTimeForward)
{
    const TDateTime value = ComposeDateTime(EncodeDate(1899, 12, 29), EncodeTime(6, 0, 0, 0));
    EXPECT_DOUBLE_EQ(value, -1.25);
    int y, m, d, h, n, s, ms;
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
    EXPECT_EQ(h, 6);
    DecodeDate(-0.25, y, m, d);
    DecodeTime(-0.25, h, n, s, ms);
    EXPECT_EQ(y * 10000 + m * 100 + d, 18991230);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy hh:nn", -700.5), UnicodeString(u"29/01/1898 12:00"));
    DecodeDate(EncodeDate(1, 1, 1) - 1, y, m, d);
    EXPECT_EQ(y + m + d, 0);
}

TEST(DateTime, TimeRoundsToTheMillisecondAcrossMidnight)
{
    int y, m, d, h, n, s, ms;
    const TDateTime almostMidnight = EncodeDate(2027, 3, 7) + 0.9999999999;
    DecodeDate(almostMidnight, y, m, d);
    DecodeTime(almostMidnight, h, n, s, ms);
    EXPECT_EQ(d, 8);
    EXPECT_EQ(h + n + s + ms, 0);
    DecodeTime(Moment(), h, n, s, ms);
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 90503042);
}

TEST(DateTime, LeapYearsAndInvalidArguments)
{
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2100));
    TDateTime value = 123;
    EXPECT_FALSE(TryEncodeDate(1900, 2, 29, value));
    EXPECT_FALSE(TryEncodeDate(0, 1, 1, value));
    EXPECT_FALSE(TryEncodeDate(10000, 1, 1, value));
    EXPECT_FALSE(TryEncodeDate(2027, 13, 1, value));
    EXPECT_EQ(value, 123);
    EXPECT_TRUE(TryEncodeDate(2024, 2, 29, value));
    EXPECT_THROW(EncodeDate(2027, 4, 31), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);
}

TEST(DateTime, DayOfWeekStartsOnSunday)
{
    EXPECT_EQ(DayOfWeek(0), 7);  // Saturday
    EXPECT_EQ(DayOfWeek(Moment()), 1);
    EXPECT_EQ(DayOfWeek(EncodeDate(2027, 3, 8)), 2);
    EXPECT_EQ(DayOfWeek(-1.25), 6);
}

TEST(DateTime, FormatDateTimeSpecifiers)
{
    const struct {
        const char16_t* format;
        TDateTime value;
        const char16_t* expected;
    } cases[] = {
        {u"d mmmm yyyy hh:mm:ss.zzz", Moment(), u"7 mars 2027 09:05:03.042"},
        {u"dd/mm/yyyy", Moment(), u"07/03/2027"},
        {u"d/m/yy", Moment(), u"7/3/27"},
        {u"ddd dddd", Moment(), u"dim. dimanche"},
        {u"mmm mmmm", EncodeDate(2027, 2, 1), u"févr. février"},
        {u"mmmm", EncodeDate(2027, 12, 1), u"décembre"},
        {u"h:n:s z", Moment(), u"9:5:3 42"},
        {u"hh:nn:ss.zzz", Moment(), u"09:05:03.042"},
        {u"yyyy-mm-dd", Moment(), u"2027-03-07"},
        {u"hh 'h' mm", Moment(), u"09 h 05"},
        {u"'le' d \"à\" hh'h'nn", Moment(), u"le 7 à 09h05"},
        {u"hh:nn am/pm", EncodeTime(21, 5, 0, 0), u"09:05 pm"},
        {u"h:nn AM/PM", EncodeTime(0, 30, 0, 0), u"12:30 AM"},
        {u"h a/p", EncodeTime(12, 0, 0, 0), u"12 p"},
        {u"hh", EncodeTime(21, 5, 0, 0), u"21"},
        {u"c", Moment(), u"07/03/2027 09:05:03"},
        {u"c", EncodeDate(2027, 3, 7), u"07/03/2027"},
        {u"ddddd", Moment(), u"07/03/2027"},
        {u"dddddd", Moment(), u"dimanche 7 mars 2027"},
        {u"t", Moment(), u"09:05"},
        {u"tt", Moment(), u"09:05:03"},
        {u"[d]", Moment(), u"[7]"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, c.value), UnicodeString(c.expected)) << UnicodeString(c.format).q().toStdString();
}

TEST(DateTime, TextForms)
{
    EXPECT_EQ(DateToStr(Moment()), UnicodeString(u"07/03/2027"));
    EXPECT_EQ(TimeToStr(Moment()), UnicodeString(u"09:05:03"));
    EXPECT_EQ(DateTimeToStr(Moment()), UnicodeString(u"07/03/2027 09:05:03"));
    EXPECT_EQ(DateTimeToStr(EncodeDate(2027, 3, 7)), UnicodeString(u"07/03/2027"));
    EXPECT_EQ(DateTimeToStr(0), UnicodeString(u"30/12/1899"));
}

TEST(DateTime, ReadingDatesAndTimes)
{
    const TFixedClock clock(EncodeDate(2027, 6, 1));
    const TScopedClock scoped(clock);
    const struct {
        const char16_t* text;
        TDateTime expected;
    } good[] = {
        {u"07/03/2027", EncodeDate(2027, 3, 7)},
        {u" 7/3/2027 ", EncodeDate(2027, 3, 7)},
        {u"7/3/27", EncodeDate(2027, 3, 7)},
        {u"7/3/77", EncodeDate(1977, 3, 7)},
        {u"7/3/76", EncodeDate(2076, 3, 7)},
        {u"7/3/0027", EncodeDate(27, 3, 7)},
        {u"7/3", EncodeDate(2027, 3, 7)},
        {u"07/03/2027 09:05:03", EncodeDate(2027, 3, 7) + EncodeTime(9, 5, 3, 0)},
        {u"07/03/2027 09:05:03,042", Moment()},
        {u"07/03/2027 9:05 PM", EncodeDate(2027, 3, 7) + EncodeTime(21, 5, 0, 0)},
        {u"09:05", EncodeTime(9, 5, 0, 0)},
        {u"29/12/1899 06:00", -1.25},
    };
    for (const auto& c : good) {
        TDateTime value = -99;
        EXPECT_TRUE(TryStrToDateTime(c.text, value)) << UnicodeString(c.text).q().toStdString();
        EXPECT_NEAR(value, c.expected, 1e-9) << UnicodeString(c.text).q().toStdString();
    }
    for (const char16_t* text : {u"", u"31/02/2027", u"07/03/2027 25:00", u"07-03-2027", u"07/03/2027 x", u"abc", u"7/3/10000"}) {
        TDateTime value = -99;
        EXPECT_FALSE(TryStrToDateTime(text, value)) << UnicodeString(text).q().toStdString();
        EXPECT_EQ(value, -99);
    }
    EXPECT_EQ(StrToDate(u"07/03/2027"), EncodeDate(2027, 3, 7));
    EXPECT_THROW(StrToDate(u"07/03/2027 10:00"), EConvertError);
    EXPECT_NEAR(StrToTime(u"10:30"), EncodeTime(10, 30, 0, 0), 1e-12);
    try {
        StrToDateTime(u"31/02/2027");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"'31/02/2027' n'est pas une date et heure correcte"));
    }
}

TEST(DateTime, ExplicitSettings)
{
    TFormatSettings iso = FormatSettings;
    iso.DateSeparator = u'-';
    iso.ShortDateFormat = u"yyyy/mm/dd";
    iso.DecimalSeparator = u'.';
    EXPECT_EQ(DateTimeToStr(Moment(), iso), UnicodeString(u"2027-03-07 09:05:03"));
    EXPECT_NEAR(StrToDateTime(u"2027-03-07 09:05:03.042", iso), Moment(), 1e-9);
    TDateTime value;
    EXPECT_FALSE(TryStrToDate(u"07/03/2027", value, iso));
}

TEST(DateTime, ClockCanBeReplacedForAScope)
{
    const TDateTime before = Now();
    {
        const TFixedClock first(Moment());
        const TScopedClock outer(first);
        EXPECT_EQ(Now(), Moment());
        EXPECT_EQ(Date(), EncodeDate(2027, 3, 7));
        EXPECT_NEAR(Time(), EncodeTime(9, 5, 3, 42), 1e-9);
        EXPECT_EQ(CurrentYear(), 2027);
        {
            const TFixedClock second(EncodeDate(1990, 1, 1));
            const TScopedClock inner(second);
            EXPECT_EQ(CurrentYear(), 1990);
        }
        EXPECT_EQ(CurrentYear(), 2027);
    }
    EXPECT_GE(Now(), before);
    EXPECT_LT(Now() - before, 1.0 / 24);
}

TEST(DateTime, QtAndFileTimes)
{
    const QDateTime qt = DateTimeToQt(Moment());
    EXPECT_EQ(qt.date(), QDate(2027, 3, 7));
    EXPECT_EQ(qt.time(), QTime(9, 5, 3, 42));
    EXPECT_NEAR(DateTimeFromQt(qt), Moment(), 1e-9);
    EXPECT_EQ(DateTimeFromQt(QDateTime()), 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fichier.txt"));
    TDateTime age = -1;
    EXPECT_FALSE(FileAge(path, age));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(DateTimeToQt(Moment()), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(FileAge(path, age));
    EXPECT_NEAR(age, Moment(), 1.0 / MSecsPerDay);
}
