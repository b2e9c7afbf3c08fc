// The date index of events: a Gregorian date as the integer yyyymmdd, unknown parts as zeros, so
// that events order and filter by date through one integer column; and the date and time that a
// stored date text stands for.

#include "corvane/bdd/ModuleBDD.h"

#include "ustrel/dates/Bo_jours.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

bool Chiffres(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Day, month and year of "dd/mm/yyyy" or "dd/mm/yyyy hh:mm:ss", unknown digits "." read as 0;
// a missing piece is empty. The year piece keeps the time that follows it.
std::array<std::string, 3> JourMoisAnnee(const AnsiString& date)
{
    std::array<std::string, 3> pieces;
    size_t piece = 0;
    for (char c : date.str()) {
        if (c == '/') {
            if (++piece >= pieces.size())
                break;
            continue;
        }
        pieces[piece] += c == '.' ? '0' : c;
    }
    return pieces;
}

bool EnEntier(const std::string& s, int& n)
{
    try {
        size_t used = 0;
        const long long v = std::stoll(s, &used);
        if (used != s.size() || v > INT32_MAX || v < INT32_MIN)
            return false;
        n = static_cast<int>(v);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

int32_t TModuleBDD::ConvDateEnDateIndex(const AnsiString& date)
{
    // A Republican text is brought to its year alone, too short for an index: callers convert
    // such dates to Gregorian first.
    if (date.Length() < 10 || DateFormatRepublicain(date))
        return 0;
    auto [day, month, year] = JourMoisAnnee(date);
    if (date.Length() == 19)
        year = year.substr(0, 4);
    if (!Chiffres(year))
        year.clear();
    if (!Chiffres(month))
        month = "00";
    if (!Chiffres(day))
        day = "00";
    int index = 0;
    return EnEntier(year + month + day, index) ? index : 0;
}

TDateTime TModuleBDD::StrVersDateTime(const AnsiString& text)
{
    if (text.Length() < 10)
        return Now();
    auto [day, month, year] = JourMoisAnnee(text);
    std::string hour, min, sec;
    if (text.Length() == 19) {
        // "yyyy hh:mm:ss"
        const std::string time = year.size() > 5 ? year.substr(5) : std::string();
        year = year.substr(0, 4);
        hour = time.substr(0, 2);
        min = time.size() > 3 ? time.substr(3, 2) : std::string();
        sec = time.size() > 6 ? time.substr(6, 2) : std::string();
    }
    if (!Chiffres(year))
        year.clear();
    for (std::string* part : {&month, &day, &hour, &min, &sec})
        if (!Chiffres(*part))
            *part = "00";
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TDateTime date = 0;
    TDateTime time = 0;
    if (!EnEntier(year, y) || !EnEntier(month, mo) || !EnEntier(day, d) || !EnEntier(hour, h) || !EnEntier(min, mi) ||
        !EnEntier(sec, s) || !TryEncodeDate(y, mo, d, date) || !TryEncodeTime(h, mi, s, 0, time))
        return Now();
    return ComposeDateTime(date, time);
}

AnsiString TModuleBDD::ConvJourOuMoisEntierEnAnsiString(int n)
{
    return AnsiString((n < 10 ? "0" : "") + std::to_string(n));
}

AnsiString TModuleBDD::ConvAnneeEntierEnAnsiString(int n)
{
    return AnsiString((n < 10 ? "000" : n < 100 ? "00" : n < 1000 ? "0" : "") + std::to_string(n));
}
