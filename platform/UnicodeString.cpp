#include "platform/UnicodeString.h"

#include "platform/Exceptions.h"

#include <cassert>
#include <ostream>

namespace {

bool IsBlank(QChar c) { return c.unicode() <= u' '; }

char16_t AsciiUpper(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }
char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

} // namespace

QChar& UnicodeString::operator[](int index)
{
    assert(index >= 1 && index <= Length());
    return s_[index - 1];
}

QChar UnicodeString::operator[](int index) const
{
    assert(index >= 1 && index <= Length());
    return s_[index - 1];
}

int UnicodeString::Pos(const UnicodeString& sub) const
{
    if (sub.IsEmpty()) return 0;
    return static_cast<int>(s_.indexOf(sub.s_)) + 1;
}

int UnicodeString::LastDelimiter(const UnicodeString& delimiters) const
{
    for (int i = Length(); i >= 1; --i)
        if (delimiters.s_.contains(s_[i - 1])) return i;
    return 0;
}

bool UnicodeString::IsDelimiter(const UnicodeString& delimiters, int index) const
{
    return index >= 1 && index <= Length() && delimiters.s_.contains(s_[index - 1]);
}

UnicodeString UnicodeString::SubString(int start, int count) const
{
    if (start < 1) {
        count += start - 1;
        start = 1;
    }
    if (count <= 0 || start > Length()) return {};
    return s_.mid(start - 1, count);
}

UnicodeString& UnicodeString::Delete(int index, int count)
{
    if (index >= 1 && index <= Length() && count > 0) s_.remove(index - 1, count);
    return *this;
}

UnicodeString& UnicodeString::Insert(const UnicodeString& text, int index)
{
    if (index < 1) index = 1;
    if (index > Length() + 1) index = Length() + 1;
    s_.insert(index - 1, text.s_);
    return *this;
}

UnicodeString& UnicodeString::SetLength(int length)
{
    s_.resize(length > 0 ? length : 0);
    return *this;
}

UnicodeString UnicodeString::Trim() const { return TrimLeft().TrimRight(); }

UnicodeString UnicodeString::TrimLeft() const
{
    int first = 0;
    while (first < Length() && IsBlank(s_[first])) ++first;
    return s_.mid(first);
}

UnicodeString UnicodeString::TrimRight() const
{
    int last = Length();
    while (last > 0 && IsBlank(s_[last - 1])) --last;
    return s_.left(last);
}

UnicodeString UnicodeString::UpperCase() const
{
    UnicodeString r(*this);
    for (QChar& c : r.s_) c = QChar(AsciiUpper(c.unicode()));
    return r;
}

UnicodeString UnicodeString::LowerCase() const
{
    UnicodeString r(*this);
    for (QChar& c : r.s_) c = QChar(AsciiLower(c.unicode()));
    return r;
}

int UnicodeString::ToInt() const
{
    int v = 0;
    if (!TryStrToInt(*this, v)) throw EConvertError(u"'" + *this + u"' n'est pas une valeur entière correcte");
    return v;
}

int UnicodeString::ToIntDef(int defaultValue) const { return StrToIntDef(*this, defaultValue); }

UnicodeString Trim(const UnicodeString& s) { return s.Trim(); }
UnicodeString UpperCase(const UnicodeString& s) { return s.UpperCase(); }
UnicodeString LowerCase(const UnicodeString& s) { return s.LowerCase(); }
int StrToInt(const UnicodeString& s) { return s.ToInt(); }

bool TryStrToInt(const UnicodeString& s, int& value)
{
    QString t = s.Trim().q();
    if (t.startsWith(u'+')) t.remove(0, 1);
    if (t.isEmpty() || t.startsWith(u'+') || t.startsWith(u' ')) return false;
    for (QChar c : t)
        if (c.unicode() > 0x7F) return false;  // toInt() would also accept other scripts' digits
    bool ok = false;
    const int v = t.toInt(&ok, 10);
    if (ok) value = v;
    return ok;
}

int StrToIntDef(const UnicodeString& s, int defaultValue)
{
    int v = 0;
    return TryStrToInt(s, v) ? v : defaultValue;
}

int CompareText(const UnicodeString& a, const UnicodeString& b)
{
    return QStringView(a.UpperCase().q()).compare(QStringView(b.UpperCase().q()));
}

bool SameText(const UnicodeString& a, const UnicodeString& b) { return CompareText(a, b) == 0; }

void PrintTo(const UnicodeString& s, std::ostream* os) { *os << '"' << s.q().toUtf8().constData() << '"'; }
