#include "platform/StringList.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Streams.h"
#include "platform/TolerantSort.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace {

const UnicodeString kLineBreak = u"\r\n";

// Delimited texts end at their first NUL, as the runtime's C-string scans do.
QStringView UpToNul(const UnicodeString& text)
{
    const QString& s = text;
    const qsizetype nul = s.indexOf(QChar(u'\0'));
    return QStringView(s).left(nul < 0 ? s.size() : nul);
}

bool IsBlank(QChar c)
{
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

UnicodeString Quoted(QStringView text, char16_t quote)
{
    QString result(1, QChar(quote));
    for (QChar c : text) {
        result += c;
        if (c == QChar(quote)) result += c;
    }
    result += QChar(quote);
    return result;
}

UnicodeString JoinDelimited(const TStrings& list, char16_t delimiter, char16_t quote, bool strict)
{
    if (list.Count() == 1 && list[0].IsEmpty()) return Quoted(u"", quote);
    QString result;
    for (int i = 0; i < list.Count(); ++i) {
        const UnicodeString entry = list[i];
        const QStringView item = UpToNul(entry);
        const bool needsQuotes = std::any_of(item.begin(), item.end(), [&](QChar c) {
            return c == QChar(quote) || c == QChar(delimiter) || (!strict && IsBlank(c));
        });
        if (i > 0) result += QChar(delimiter);
        result += needsQuotes ? Quoted(item, quote).q() : item.toString();
    }
    return result;
}

// Reads a quoted item at pos (on the opening quote); pos ends after the closing quote. Doubled
// quotes stand for one; an item without its closing quote runs to the end of the text.
QString ExtractQuoted(QStringView text, qsizetype& pos, char16_t quote)
{
    QString item;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != QChar(quote)) {
            item += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == QChar(quote)) {
            item += text[pos++];
        } else {
            ++pos;
            break;
        }
    }
    return item;
}

void SplitDelimited(TStrings& list, const UnicodeString& text, char16_t delimiter, char16_t quote, bool strict)
{
    list.Clear();
    const QStringView s = UpToNul(text);
    const qsizetype end = s.size();
    qsizetype pos = 0;
    auto skipBlanks = [&] {
        if (!strict)
            while (pos < end && IsBlank(s[pos])) ++pos;
    };
    skipBlanks();
    while (pos < end) {
        if (s[pos] == QChar(quote)) {
            list.Add(ExtractQuoted(s, pos, quote));
        } else {
            const qsizetype start = pos;
            while (pos < end && s[pos] != QChar(delimiter) && (strict || !IsBlank(s[pos]))) ++pos;
            list.Add(s.mid(start, pos - start).toString());
        }
        skipBlanks();
        if (pos < end && s[pos] == QChar(delimiter)) {
            // A delimiter that ends the text announces one more, empty, item.
            if (pos + 1 == end) list.Add(UnicodeString());
            ++pos;
            skipBlanks();
        }
    }
}

struct TNameValue {
    bool separated = false;
    UnicodeString name;
    UnicodeString value;
};

// The parts before and after the first separator; both empty without separator.
TNameValue NameValue(const UnicodeString& entry, char16_t separator)
{
    const qsizetype at = entry.q().indexOf(QChar(separator));
    if (at < 0) return {};
    return {true, entry.q().left(at), entry.q().mid(at + 1)};
}

struct TDecoded {
    UnicodeString text;
    TTextEncoding encoding;
};

UnicodeString FromUtf16(const std::string& bytes, size_t start, bool bigEndian)
{
    std::u16string units;
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<uint8_t>(bytes[i]);
        const auto second = static_cast<uint8_t>(bytes[i + 1]);
        units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    }
    return UnicodeString(units.data(), static_cast<int>(units.size()));
}

TDecoded DecodeByMark(const std::string& bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return {FromUtf8(std::string_view(bytes).substr(3)), TTextEncoding::Utf8};
    if (bytes.starts_with("\xFF\xFE")) return {FromUtf16(bytes, 2, false), TTextEncoding::Utf16LE};
    if (bytes.starts_with("\xFE\xFF")) return {FromUtf16(bytes, 2, true), TTextEncoding::Utf16BE};
    return {ToUnicode(AnsiString(bytes)), TTextEncoding::Ansi};
}

std::string EncodeWithMark(const UnicodeString& text, TTextEncoding encoding)
{
    switch (encoding) {
    case TTextEncoding::Ansi: return ToAnsi(text).str();
    case TTextEncoding::Utf8: return "\xEF\xBB\xBF" + ToUtf8(text);
    case TTextEncoding::Utf16LE:
    case TTextEncoding::Utf16BE: break;
    }
    const bool bigEndian = encoding == TTextEncoding::Utf16BE;
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const QChar c : text.q()) {
        const auto high = static_cast<char>(c.unicode() >> 8);
        const auto low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

void TStrings::RaiseIndexError(int index)
{
    throw EListError(u"Index de liste hors limites (" + UnicodeString::IntToStr(index) + u")");
}

int TStrings::CompareStrings(const UnicodeString& a, const UnicodeString& b) const
{
    return AnsiCompareText(a, b);
}

int TStrings::AddObject(const UnicodeString& text, TObject* object)
{
    const int index = Count();
    InsertObject(index, text, object);
    return index;
}

void TStrings::AddStrings(const TStrings& other)
{
    for (int i = 0; i < other.Count(); ++i) AddObject(other[i], other.Objects(i));
}

int TStrings::IndexOf(const UnicodeString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Strings(i), text) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == object) return i;
    return -1;
}

UnicodeString TStrings::Text() const
{
    QString text;
    for (int i = 0; i < Count(); ++i) text += Strings(i).q() + kLineBreak.q();
    return text;
}

void TStrings::SetText(const UnicodeString& text)
{
    Clear();
    const QString& s = text;
    qsizetype pos = 0;
    while (pos < s.size()) {
        const qsizetype start = pos;
        while (pos < s.size() && s[pos] != u'\r' && s[pos] != u'\n') ++pos;
        Add(s.mid(start, pos - start));
        if (pos < s.size() && s[pos] == u'\r') ++pos;
        if (pos < s.size() && s[pos] == u'\n') ++pos;
    }
}

UnicodeString TStrings::DelimitedText() const
{
    return JoinDelimited(*this, delimiter_, quoteChar_, strictDelimiter_);
}

void TStrings::SetDelimitedText(const UnicodeString& text)
{
    SplitDelimited(*this, text, delimiter_, quoteChar_, strictDelimiter_);
}

UnicodeString TStrings::CommaText() const
{
    return JoinDelimited(*this, u',', u'"', false);
}

void TStrings::SetCommaText(const UnicodeString& text)
{
    SplitDelimited(*this, text, u',', u'"', false);
}

UnicodeString TStrings::Names(int index) const
{
    return NameValue(Strings(index), nameValueSeparator_).name;
}

UnicodeString TStrings::ValueFromIndex(int index) const
{
    return index < 0 ? UnicodeString() : NameValue(Strings(index), nameValueSeparator_).value;
}

int TStrings::IndexOfName(const UnicodeString& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const TNameValue entry = NameValue(Strings(i), nameValueSeparator_);
        if (entry.separated && CompareStrings(entry.name, name) == 0) return i;
    }
    return -1;
}

UnicodeString TStrings::Values(const UnicodeString& name) const
{
    return ValueFromIndex(IndexOfName(name));
}

void TStrings::SetValues(const UnicodeString& name, const UnicodeString& value)
{
    const int index = IndexOfName(name);
    if (value.IsEmpty()) {
        if (index >= 0) Delete(index);
        return;
    }
    const UnicodeString entry = name + nameValueSeparator_ + value;
    if (index < 0)
        Add(entry);
    else
        SetStrings(index, entry);
}

void TStrings::LoadFromStream(TStream& stream)
{
    std::string bytes(static_cast<size_t>(std::max<int64_t>(stream.Size() - stream.Position(), 0)), '\0');
    stream.ReadBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
    TDecoded decoded = DecodeByMark(bytes);
    encoding_ = decoded.encoding;
    SetText(decoded.text);
}

void TStrings::LoadFromFile(const UnicodeString& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TStrings::SaveToStream(TStream& stream, TTextEncoding encoding) const
{
    const std::string bytes = EncodeWithMark(Text(), encoding);
    stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

void TStrings::SaveToFile(const UnicodeString& fileName, TTextEncoding encoding) const
{
    const std::string bytes = EncodeWithMark(Text(), encoding);
    SaveBytesToFile(fileName, bytes.data(), static_cast<int64_t>(bytes.size()));
}

TStringList::TItem& TStringList::Item(int index)
{
    if (index < 0 || index >= Count()) RaiseIndexError(index);
    return items_[static_cast<size_t>(index)];
}

const TStringList::TItem& TStringList::Item(int index) const
{
    if (index < 0 || index >= Count()) RaiseIndexError(index);
    return items_[static_cast<size_t>(index)];
}

void TStringList::RaiseIfSorted() const
{
    if (sorted_) throw EListError(u"Opération non autorisée sur une liste triée");
}

int TStringList::CompareStrings(const UnicodeString& a, const UnicodeString& b) const
{
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::SetStrings(int index, const UnicodeString& text)
{
    RaiseIfSorted();
    Item(index).text = text;
}

int TStringList::AddObject(const UnicodeString& text, TObject* object)
{
    int index = Count();
    if (sorted_ && Find(text, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) throw EListError(u"La liste de chaînes n'autorise pas les doublons");
    }
    items_.insert(items_.begin() + index, TItem{text, object});
    return index;
}

void TStringList::InsertObject(int index, const UnicodeString& text, TObject* object)
{
    RaiseIfSorted();
    if (index < 0 || index > Count()) RaiseIndexError(index);
    items_.insert(items_.begin() + index, TItem{text, object});
}

void TStringList::Delete(int index)
{
    Item(index);
    items_.erase(items_.begin() + index);
}

int TStringList::IndexOf(const UnicodeString& text) const
{
    if (!sorted_) return TStrings::IndexOf(text);
    int index = 0;
    return Find(text, index) ? index : -1;
}

bool TStringList::Find(const UnicodeString& text, int& index) const
{
    bool found = false;
    int low = 0;
    int high = Count() - 1;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        const int c = CompareStrings(items_[static_cast<size_t>(middle)].text, text);
        if (c < 0) {
            low = middle + 1;
        } else {
            high = middle - 1;
            if (c == 0) {
                found = true;
                if (duplicates_ != dupAccept) low = middle;
            }
        }
    }
    index = low;
    return found;
}

void TStringList::SortItems(const std::function<bool(int, int)>& less)
{
    std::vector<int> order(items_.size());
    std::iota(order.begin(), order.end(), 0);
    TolerantSort(order.begin(), order.end(), less);
    std::vector<TItem> sorted;
    sorted.reserve(items_.size());
    for (const int i : order) sorted.push_back(std::move(items_[static_cast<size_t>(i)]));
    items_ = std::move(sorted);
}

void TStringList::Sort()
{
    if (!sorted_)
        SortItems([this](int a, int b) { return CompareStrings(items_[static_cast<size_t>(a)].text, items_[static_cast<size_t>(b)].text) < 0; });
}

void TStringList::CustomSort(TStringListSortCompare compare)
{
    if (!sorted_) SortItems([this, compare](int a, int b) { return compare(this, a, b) < 0; });
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == sorted_) return;
    if (sorted) Sort();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    if (caseSensitive == caseSensitive_) return;
    caseSensitive_ = caseSensitive;
    if (sorted_) {
        sorted_ = false;
        SetSorted(true);
    }
}
