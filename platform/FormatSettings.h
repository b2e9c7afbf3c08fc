#pragma once
// The number and date conventions of the system: one fixed French set, independent of the
// machine's locale (LC_NUMERIC is "C" once the application object exists, so nothing here may go
// through printf or strtod).
//
// The thousand separator is the no-break space U+00A0: French Windows settings used it for years,
// and unlike the narrow U+202F it has a byte (0xA0) in cp1252, so 8-bit texts keep it.
//
// Arrays are 0-based as C++ sees the runtime's arrays: month 0 is January, day 0 is Sunday.
// A caller that needs other conventions copies FormatSettings and changes fields; text fields
// point to literals (or to texts that outlive the copy).

#include <array>

struct TFormatSettings {
    char16_t DecimalSeparator;
    char16_t ThousandSeparator;
    char16_t DateSeparator;
    char16_t TimeSeparator;
    const char16_t* ShortDateFormat;
    const char16_t* LongDateFormat;
    const char16_t* ShortTimeFormat;
    const char16_t* LongTimeFormat;
    const char16_t* TimeAMString;
    const char16_t* TimePMString;
    const char16_t* CurrencyString;
    int CurrencyDecimals;
    std::array<const char16_t*, 12> ShortMonthNames;
    std::array<const char16_t*, 12> LongMonthNames;
    std::array<const char16_t*, 7> ShortDayNames;
    std::array<const char16_t*, 7> LongDayNames;
    // Two-digit years fall within the hundred years starting this many years before today.
    int TwoDigitYearCenturyWindow;
};

inline constexpr TFormatSettings FormatSettings{
    .DecimalSeparator = u',',
    .ThousandSeparator = u'\u00A0',
    .DateSeparator = u'/',
    .TimeSeparator = u':',
    .ShortDateFormat = u"dd/mm/yyyy",
    .LongDateFormat = u"dddd d mmmm yyyy",
    .ShortTimeFormat = u"hh:nn",
    .LongTimeFormat = u"hh:nn:ss",
    .TimeAMString = u"",
    .TimePMString = u"",
    .CurrencyString = u"€",
    .CurrencyDecimals = 2,
    .ShortMonthNames = {u"janv.", u"févr.", u"mars", u"avr.", u"mai", u"juin",
                        u"juil.", u"août", u"sept.", u"oct.", u"nov.", u"déc."},
    .LongMonthNames = {u"janvier", u"février", u"mars", u"avril", u"mai", u"juin",
                       u"juillet", u"août", u"septembre", u"octobre", u"novembre", u"décembre"},
    .ShortDayNames = {u"dim.", u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam."},
    .LongDayNames = {u"dimanche", u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi"},
    .TwoDigitYearCenturyWindow = 50,
};
