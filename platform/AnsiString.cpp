#include "platform/AnsiString.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <cassert>
#include <charconv>
#include <ostream>

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool ParseInt64(std::string_view text, int64_t& value)
{
    size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    if (first < last && text[first] == '+') ++first;
    if (first == last) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}

} // namespace

char& AnsiString::operator[](int index)
{
    assert(index >= 1 && index <= Length());
    return s_[static_cast<size_t>(index - 1)];
}

char AnsiString::operator[](int index) const
{
    assert(index >= 1 && index <= Length());
    return s_[static_cast<size_t>(index - 1)];
}

int AnsiString::Pos(const AnsiString& sub) const
{
    if (sub.IsEmpty()) return 0;
    const size_t p = s_.find(sub.s_);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

int AnsiString::LastDelimiter(const AnsiString& delimiters) const
{
    const size_t p = s_.find_last_of(delimiters.s_);
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

bool AnsiString::IsDelimiter(const AnsiString& delimiters, int index) const
{
    if (index < 1 || index > Length()) return false;
    return delimiters.s_.find(s_[static_cast<size_t>(index - 1)]) != std::string::npos;
}

AnsiString AnsiString::SubString(int start, int count) const
{
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    if (count <= 0 || start > Length()) return {};
    return AnsiString(s_.substr(static_cast<size_t>(start - 1), static_cast<size_t>(count)));
}

AnsiString& AnsiString::Delete(int index, int count)
{
    if (index >= 1 && index <= Length() && count > 0)
        s_.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
    return *this;
}

AnsiString& AnsiString::Insert(const AnsiString& text, int index)
{
    if (index < 1) index = 1;
    if (index > Length() + 1) index = Length() + 1;
    s_.insert(static_cast<size_t>(index - 1), text.s_);
    return *this;
}

AnsiString& AnsiString::SetLength(int length)
{
    s_.resize(static_cast<size_t>(length > 0 ? length : 0));
    return *this;
}

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::TrimLeft() const
{
    size_t first = 0;
    while (first < s_.size() && IsBlank(s_[first])) ++first;
    return AnsiString(s_.substr(first));
}

AnsiString AnsiString::TrimRight() const
{
    size_t last = s_.size();
    while (last > 0 && IsBlank(s_[last - 1])) --last;
    return AnsiString(s_.substr(0, last));
}

AnsiString AnsiString::UpperCase() const
{
    AnsiString r(*this);
    for (char& c : r.s_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

AnsiString AnsiString::LowerCase() const
{
    AnsiString r(*this);
    for (char& c : r.s_)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

int AnsiString::ToInt() const
{
    int v = 0;
    if (!TryStrToInt(*this, v))
        throw EConvertError(u"'" + ToUnicode(*this) + u"' n'est pas une valeur entière correcte");
    return v;
}

int AnsiString::ToIntDef(int defaultValue) const { return StrToIntDef(*this, defaultValue); }

AnsiString AnsiString::IntToStr(int64_t value) { return AnsiString(std::to_string(value)); }

AnsiString Trim(const AnsiString& s) { return s.Trim(); }
AnsiString UpperCase(const AnsiString& s) { return s.UpperCase(); }
AnsiString LowerCase(const AnsiString& s) { return s.LowerCase(); }
AnsiString IntToStr(int64_t value) { return AnsiString::IntToStr(value); }
int StrToInt(const AnsiString& s) { return s.ToInt(); }

bool TryStrToInt(const AnsiString& s, int& value)
{
    int64_t v = 0;
    if (!ParseInt64(s.view(), v) || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToIntDef(const AnsiString& s, int defaultValue)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : defaultValue;
}

int64_t StrToInt64(const AnsiString& s)
{
    int64_t v = 0;
    if (!ParseInt64(s.view(), v))
        throw EConvertError(u"'" + ToUnicode(s) + u"' n'est pas une valeur entière correcte");
    return v;
}

AnsiString IntToHex(uint64_t value, int digits)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string r;
    do {
        r.insert(r.begin(), hex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (static_cast<int>(r.size()) < digits) r.insert(0, static_cast<size_t>(digits) - r.size(), '0');
    return AnsiString(std::move(r));
}

int CompareText(const AnsiString& a, const AnsiString& b) { return a.UpperCase().str().compare(b.UpperCase().str()); }

bool SameText(const AnsiString& a, const AnsiString& b) { return CompareText(a, b) == 0; }

void PrintTo(const AnsiString& s, std::ostream* os) { *os << '"' << AnsiToUtf8(s) << '"'; }
