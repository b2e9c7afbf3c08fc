#include "platform/Collation.h"

#include "platform/Codepage.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

// Each character becomes a few collation elements, each with one weight per level; two texts are
// compared level after level as the sequences of their non-zero weights, so the result is always
// a total order, whatever the texts. Characters of the Latin ranges read their elements from
// tables built once; any other character is decomposed when met.

namespace {

struct SCollationElement {
    uint32_t primary;
    uint32_t secondary;
    uint16_t tertiary;
    uint16_t quaternary;
};

// Blanks, punctuation and symbols by code point, then digits, then letters.
constexpr uint32_t kPrimarySymbol = 1;
constexpr uint32_t kPrimaryDigit = 0x200000;
constexpr uint32_t kPrimaryLatinLetter = 0x300000;  // a..z, then þ
constexpr uint32_t kPrimaryOtherLetter = kPrimaryLatinLetter + 32;

constexpr uint32_t kSecondaryPlain = 1;
constexpr uint32_t kSecondaryFirstAccent = 2;
constexpr uint32_t kSecondaryStroke = 0x40;
constexpr uint32_t kSecondaryDotless = 0x41;
constexpr uint32_t kSecondaryEth = 0x42;
constexpr uint32_t kSecondaryLigature = 0x50;
// Compatibility forms: superscripts, no-break space, full-width letters, 'ﬁ'.
constexpr uint32_t kSecondaryVariant = 0x51;
constexpr uint32_t kSecondaryOtherMark = 0x100;  // + the mark's code point

constexpr uint16_t kTertiarySmall = 1;
constexpr uint16_t kTertiaryCapital = 2;

constexpr uint16_t kQuaternaryRegular = 0xFFFF;

// The accents in the order of French dictionaries: e, é, è, ê, ë.
constexpr char16_t kAccentOrder[] = {
    0x0301, 0x0300, 0x0306, 0x0302, 0x030C, 0x030A, 0x0308, 0x030B, 0x0303, 0x0307, 0x0327, 0x0328, 0x0304,
};

// Ignored at the first three levels, as the word sort does, and only break ties at the last.
uint16_t IgnoredWeight(char32_t c)
{
    switch (c) {
    case u'-': return 1;
    case 0x2010: return 2;  // hyphen
    case 0x2011: return 3;  // non-breaking hyphen
    case 0x00AD: return 4;  // soft hyphen
    case u'\'': return 5;
    case 0x2019: return 6;  // typographic apostrophe
    default: return 0;
    }
}

// Letters without a decomposition that still read as plain letters: ligatures expand, the others
// are their base letter with a mark of their own.
struct SSpecialLetter {
    char32_t letter;
    char16_t base[2];
    uint32_t secondary;
};

constexpr SSpecialLetter kSpecialLetters[] = {
    {0x00E6, {u'a', u'e'}, kSecondaryLigature}, {0x00C6, {u'A', u'E'}, kSecondaryLigature},
    {0x0153, {u'o', u'e'}, kSecondaryLigature}, {0x0152, {u'O', u'E'}, kSecondaryLigature},
    {0x00DF, {u's', u's'}, kSecondaryLigature}, {0x1E9E, {u'S', u'S'}, kSecondaryLigature},
    {0x00F8, {u'o', 0}, kSecondaryStroke}, {0x00D8, {u'O', 0}, kSecondaryStroke},
    {0x0142, {u'l', 0}, kSecondaryStroke}, {0x0141, {u'L', 0}, kSecondaryStroke},
    {0x0111, {u'd', 0}, kSecondaryStroke}, {0x0110, {u'D', 0}, kSecondaryStroke},
    {0x0127, {u'h', 0}, kSecondaryStroke}, {0x0126, {u'H', 0}, kSecondaryStroke},
    {0x0167, {u't', 0}, kSecondaryStroke}, {0x0166, {u'T', 0}, kSecondaryStroke},
    {0x0180, {u'b', 0}, kSecondaryStroke}, {0x0243, {u'B', 0}, kSecondaryStroke},
    {0x0131, {u'i', 0}, kSecondaryDotless},
    {0x00F0, {u'd', 0}, kSecondaryEth}, {0x00D0, {u'D', 0}, kSecondaryEth},
};

// Room for the elements of any one character; the longest decompositions stop there.
constexpr int kMaxElements = 32;

class TElementSink {
public:
    TElementSink(SCollationElement* out, int capacity) : out_(out), capacity_(capacity) {}
    void Add(const SCollationElement& e)
    {
        if (count_ < capacity_) out_[count_++] = e;
    }
    int Count() const { return count_; }

private:
    SCollationElement* out_;
    int capacity_;
    int count_ = 0;
};

uint32_t MarkWeight(char32_t mark)
{
    for (size_t i = 0; i < std::size(kAccentOrder); ++i)
        if (kAccentOrder[i] == mark) return kSecondaryFirstAccent + static_cast<uint32_t>(i);
    return kSecondaryOtherMark + mark;
}

uint32_t LetterPrimary(char32_t small)
{
    if (small >= u'a' && small <= u'z') return kPrimaryLatinLetter + (small - u'a');
    if (small == 0x00FE) return kPrimaryLatinLetter + 26;  // þ after z
    return kPrimaryOtherLetter + small;
}

SCollationElement BaseElement(char32_t c, uint32_t secondary)
{
    const uint16_t tertiary = QChar::isUpper(c) || QChar::isTitleCase(c) ? kTertiaryCapital : kTertiarySmall;
    uint32_t primary;
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        primary = kPrimaryDigit + static_cast<uint32_t>(QChar::digitValue(c));
    else if (QChar::isLetter(c))
        primary = LetterPrimary(QChar::toLower(c));
    else
        primary = kPrimarySymbol + c;
    return {primary, secondary, tertiary, kQuaternaryRegular};
}

void AddElements(char32_t c, bool variant, TElementSink& sink)
{
    if (const uint16_t q = IgnoredWeight(c)) {
        sink.Add({0, 0, 0, q});
        return;
    }
    for (const SSpecialLetter& s : kSpecialLetters) {
        if (s.letter != c) continue;
        for (char16_t base : s.base)
            if (base) sink.Add(BaseElement(base, variant ? kSecondaryVariant : s.secondary));
        return;
    }
    const QChar::Decomposition tag = QChar::decompositionTag(c);
    if (tag != QChar::NoDecomposition) {
        const QString parts = QChar::decomposition(c);
        const bool partsVariant = variant || tag != QChar::Canonical;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            char32_t part = parts[i].unicode();
            if (parts[i].isHighSurrogate() && i + 1 < parts.size() && parts[i + 1].isLowSurrogate()) {
                part = QChar::surrogateToUcs4(parts[i], parts[i + 1]);
                ++i;
            }
            AddElements(part, partsVariant, sink);
        }
        return;
    }
    if (QChar::isMark(c)) {
        sink.Add({0, MarkWeight(c), 0, 0});
        return;
    }
    sink.Add(BaseElement(c, variant ? kSecondaryVariant : kSecondaryPlain));
}

int ComputeElements(char32_t c, SCollationElement* out, int capacity)
{
    TElementSink sink(out, capacity);
    AddElements(c, false, sink);
    return sink.Count();
}

// What a character may bring to the levels after the first: two texts with equal base letters
// and neither trait have equal weights at that level, which can then be skipped.
constexpr unsigned kTraitAccent = 1;   // a secondary weight other than the plain one
constexpr unsigned kTraitCapital = 2;
constexpr unsigned kTraitIgnored = 4;  // hyphen, apostrophe

unsigned TraitsOf(const SCollationElement* elements, int count)
{
    unsigned traits = 0;
    for (int i = 0; i < count; ++i) {
        const SCollationElement& e = elements[i];
        if (e.secondary != 0 && e.secondary != kSecondaryPlain) traits |= kTraitAccent;
        if (e.tertiary == kTertiaryCapital) traits |= kTraitCapital;
        if (e.primary == 0 && e.quaternary != 0) traits |= kTraitIgnored;
    }
    return traits;
}

constexpr int kMaxTableElements = 4;  // ǆ, ǖ, ấ: at most three in the Latin ranges

struct STableEntry {
    int count;
    unsigned traits;
    SCollationElement elements[kMaxTableElements];
};

class TLatinTables {
public:
    static constexpr char32_t kLatinEnd = 0x0250;
    static constexpr char32_t kExtendedFirst = 0x1E00;
    static constexpr char32_t kExtendedEnd = 0x1F00;

    TLatinTables()
    {
        for (char32_t c = 0; c < kLatinEnd; ++c) Fill(latin_[c], c);
        for (char32_t c = kExtendedFirst; c < kExtendedEnd; ++c) Fill(extended_[c - kExtendedFirst], c);
    }

    // Null outside the tables.
    const STableEntry* Find(char32_t c) const
    {
        if (c < kLatinEnd) return &latin_[c];
        if (c >= kExtendedFirst && c < kExtendedEnd) return &extended_[c - kExtendedFirst];
        return nullptr;
    }

private:
    static void Fill(STableEntry& entry, char32_t c)
    {
        entry.count = ComputeElements(c, entry.elements, kMaxTableElements);
        entry.traits = TraitsOf(entry.elements, entry.count);
    }

    std::array<STableEntry, kLatinEnd> latin_{};
    std::array<STableEntry, kExtendedEnd - kExtendedFirst> extended_{};
};

const TLatinTables& LatinTables()
{
    static const TLatinTables tables;
    return tables;
}

// Readers give the code points of a text one after the other.
class TUtf16Reader {
public:
    explicit TUtf16Reader(QStringView s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    char32_t Next()
    {
        const char16_t u = s_[i_++].unicode();
        if (QChar::isHighSurrogate(u) && i_ < s_.size() && s_[i_].isLowSurrogate())
            return QChar::surrogateToUcs4(u, s_[i_++].unicode());
        return u;
    }

private:
    QStringView s_;
    qsizetype i_ = 0;
};

class TAnsiReader {
public:
    explicit TAnsiReader(std::string_view s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    char32_t Next() { return AnsiCharToUnicode(s_[i_++]); }

private:
    std::string_view s_;
    size_t i_ = 0;
};

class TUtf8Reader {
public:
    explicit TUtf8Reader(std::string_view s) : s_(s) {}
    bool AtEnd() const { return i_ >= s_.size(); }
    char32_t Next()
    {
        const unsigned char lead = Byte(i_);
        if (lead < 0x80) {
            ++i_;
            return lead;
        }
        int length;
        char32_t c;
        char32_t least;
        if ((lead & 0xE0) == 0xC0) { length = 2; c = lead & 0x1F; least = 0x80; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; c = lead & 0x0F; least = 0x800; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; c = lead & 0x07; least = 0x10000; }
        else return Invalid();
        if (s_.size() - i_ < static_cast<size_t>(length)) return Invalid();
        for (int k = 1; k < length; ++k) {
            const unsigned char b = Byte(i_ + static_cast<size_t>(k));
            if ((b & 0xC0) != 0x80) return Invalid();
            c = (c << 6) | (b & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Invalid();
        i_ += static_cast<size_t>(length);
        return c;
    }

private:
    unsigned char Byte(size_t i) const { return static_cast<unsigned char>(s_[i]); }
    char32_t Invalid()
    {
        ++i_;
        return 0xFFFD;
    }

    std::string_view s_;
    size_t i_ = 0;
};

enum class ELevel { Primary, Secondary, Tertiary, Quaternary };

template <ELevel level>
uint32_t Weight(const SCollationElement& e)
{
    if constexpr (level == ELevel::Primary) return e.primary;
    else if constexpr (level == ELevel::Secondary) return e.secondary;
    else if constexpr (level == ELevel::Tertiary) return e.tertiary;
    else return e.quaternary;
}

// Walks the elements of a text as they are needed, so that most comparisons stop after a few
// characters; only characters outside the tables are decomposed, into a buffer of its own.
template <class Reader>
class TElementWalker {
public:
    TElementWalker(Reader reader, const TLatinTables& tables) : reader_(reader), tables_(tables) {}

    // The next non-zero weight of the level, 0 at the end of the text.
    template <ELevel level>
    uint32_t NextWeight()
    {
        for (;;) {
            while (left_ > 0) {
                --left_;
                if (const uint32_t w = Weight<level>(*current_++)) return w;
            }
            if (reader_.AtEnd()) return 0;
            const char32_t c = reader_.Next();
            if (const STableEntry* entry = tables_.Find(c)) {
                current_ = entry->elements;
                left_ = entry->count;
                traits_ |= entry->traits;
            } else {
                current_ = buffer_;
                left_ = ComputeElements(c, buffer_, kMaxElements);
                traits_ |= TraitsOf(buffer_, left_);
            }
        }
    }

    // The traits of the characters read so far.
    unsigned Traits() const { return traits_; }

private:
    Reader reader_;
    const TLatinTables& tables_;
    const SCollationElement* current_ = nullptr;
    int left_ = 0;
    unsigned traits_ = 0;
    SCollationElement buffer_[kMaxElements];
};

template <ELevel level, class Reader>
int CompareLevel(TElementWalker<Reader>& a, TElementWalker<Reader>& b)
{
    for (;;) {
        const uint32_t x = a.template NextWeight<level>();
        const uint32_t y = b.template NextWeight<level>();
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

template <ELevel level, class Reader>
int CompareLevel(const Reader& a, const Reader& b, const TLatinTables& tables)
{
    TElementWalker<Reader> wa(a, tables);
    TElementWalker<Reader> wb(b, tables);
    return CompareLevel<level>(wa, wb);
}

template <class Reader>
int CompareCodePoints(Reader a, Reader b)
{
    while (!a.AtEnd() && !b.AtEnd()) {
        const char32_t x = a.Next();
        const char32_t y = b.Next();
        if (x != y) return x < y ? -1 : 1;
    }
    return a.AtEnd() ? (b.AtEnd() ? 0 : -1) : 1;
}

// The texts are what is left after their common beginning, which weighs the same in both: each
// character's elements depend on that character alone.
template <class Reader>
int CompareCollated(const Reader& a, const Reader& b, bool caseSensitive)
{
    const TLatinTables& tables = LatinTables();
    TElementWalker<Reader> wa(a, tables);
    TElementWalker<Reader> wb(b, tables);
    if (const int c = CompareLevel<ELevel::Primary>(wa, wb)) return c;
    const unsigned traits = wa.Traits() | wb.Traits();
    if (traits & kTraitAccent)
        if (const int c = CompareLevel<ELevel::Secondary>(a, b, tables)) return c;
    if (caseSensitive && (traits & kTraitCapital))
        if (const int c = CompareLevel<ELevel::Tertiary>(a, b, tables)) return c;
    if (traits & kTraitIgnored)
        if (const int c = CompareLevel<ELevel::Quaternary>(a, b, tables)) return c;
    return caseSensitive ? CompareCodePoints(a, b) : 0;
}

// Sorted names share long beginnings: compare them eight bytes at a time.
template <class Char>
size_t CommonPrefixLength(const Char* a, size_t na, const Char* b, size_t nb)
{
    const size_t n = std::min(na, nb);
    constexpr size_t kBlock = sizeof(uint64_t) / sizeof(Char);
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) break;
    }
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

size_t CommonPrefixLength(std::string_view a, std::string_view b)
{
    return CommonPrefixLength(a.data(), a.size(), b.data(), b.size());
}

int CompareAnsi(const AnsiString& a, const AnsiString& b, bool caseSensitive)
{
    const size_t p = CommonPrefixLength(a.view(), b.view());
    return CompareCollated(TAnsiReader(a.view().substr(p)), TAnsiReader(b.view().substr(p)), caseSensitive);
}

// cp1252 case pairs: a..z, à..þ but ÷ (× is no capital either), and the four letters of the 0x80
// row; ß and µ have no capital in the code page and stay as they are.
struct SAnsiCaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
};

constexpr SAnsiCaseTables MakeAnsiCaseTables()
{
    SAnsiCaseTables t;
    for (int i = 0; i < 256; ++i) t.upper[i] = t.lower[i] = static_cast<unsigned char>(i);
    auto pair = [&t](int small, int capital) {
        t.upper[small] = static_cast<unsigned char>(capital);
        t.lower[capital] = static_cast<unsigned char>(small);
    };
    for (int c = 'a'; c <= 'z'; ++c) pair(c, c - 0x20);
    for (int c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7) pair(c, c - 0x20);
    pair(0x9A, 0x8A);  // š Š
    pair(0x9C, 0x8C);  // œ Œ
    pair(0x9E, 0x8E);  // ž Ž
    pair(0xFF, 0x9F);  // ÿ Ÿ
    return t;
}

constexpr SAnsiCaseTables kAnsiCase = MakeAnsiCaseTables();

AnsiString MapAnsi(const AnsiString& s, const std::array<unsigned char, 256>& table)
{
    AnsiString r = s;
    for (char& c : r.str()) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    return r;
}

// µ keeps its form both ways (its capital would be the Greek Μ), and ß has no single capital.
bool KeepsCase(char32_t c)
{
    return c == 0x00B5 || c == 0x00DF;
}

char32_t UpperCodePoint(char32_t c)
{
    return KeepsCase(c) ? c : QChar::toUpper(c);
}

char32_t LowerCodePoint(char32_t c)
{
    return KeepsCase(c) ? c : QChar::toLower(c);
}

// Simple mapping keeps the length: a code unit that would map outside the 16-bit range stays.
char16_t MapUnit(char16_t u, char32_t (*map)(char32_t))
{
    const char32_t mapped = map(u);
    return QChar::requiresSurrogates(mapped) ? u : static_cast<char16_t>(mapped);
}

// A surrogate pair maps as one character, and only to another pair.
UnicodeString MapUnicode(const UnicodeString& s, char32_t (*map)(char32_t))
{
    QString r = s.q();
    QChar* d = r.data();
    const qsizetype n = r.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = d[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && d[i + 1].isLowSurrogate()) {
            const char32_t mapped = map(QChar::surrogateToUcs4(u, d[i + 1].unicode()));
            if (QChar::requiresSurrogates(mapped)) {
                d[i] = QChar(QChar::highSurrogate(mapped));
                d[i + 1] = QChar(QChar::lowSurrogate(mapped));
            }
            ++i;
        } else {
            d[i] = QChar(MapUnit(u, map));
        }
    }
    return r;
}

int CompareResult(int c)
{
    return c < 0 ? kCompareLessThan : c > 0 ? kCompareGreaterThan : kCompareEqual;
}

}  // namespace

int LocaleCompare(QStringView a, QStringView b, bool caseSensitive)
{
    qsizetype p = static_cast<qsizetype>(CommonPrefixLength(a.utf16(), static_cast<size_t>(a.size()), b.utf16(),
                                                            static_cast<size_t>(b.size())));
    if (p > 0 && a[p - 1].isHighSurrogate()) --p;  // keep a pair whole
    return CompareCollated(TUtf16Reader(a.sliced(p)), TUtf16Reader(b.sliced(p)), caseSensitive);
}

int LocaleCompareUtf8(std::string_view a, std::string_view b, bool caseSensitive)
{
    size_t p = CommonPrefixLength(a, b);
    if (p == a.size() && p == b.size()) return 0;
    // Cut after an ASCII byte, where a character always begins, valid or not.
    while (p > 0 && static_cast<unsigned char>(a[p - 1]) >= 0x80) --p;
    return CompareCollated(TUtf8Reader(a.substr(p)), TUtf8Reader(b.substr(p)), caseSensitive);
}

int AnsiCompareText(const AnsiString& a, const AnsiString& b) { return CompareAnsi(a, b, false); }
int AnsiCompareStr(const AnsiString& a, const AnsiString& b) { return CompareAnsi(a, b, true); }
bool AnsiSameText(const AnsiString& a, const AnsiString& b) { return CompareAnsi(a, b, false) == 0; }
// Only identical texts compare equal with case, and cp1252 decodes one to one.
bool AnsiSameStr(const AnsiString& a, const AnsiString& b) { return a == b; }

int AnsiCompareText(const UnicodeString& a, const UnicodeString& b) { return LocaleCompare(a.q(), b.q(), false); }
int AnsiCompareStr(const UnicodeString& a, const UnicodeString& b) { return LocaleCompare(a.q(), b.q(), true); }
bool AnsiSameText(const UnicodeString& a, const UnicodeString& b) { return LocaleCompare(a.q(), b.q(), false) == 0; }
int WideCompareText(const UnicodeString& a, const UnicodeString& b) { return LocaleCompare(a.q(), b.q(), false); }
int WideCompareStr(const UnicodeString& a, const UnicodeString& b) { return LocaleCompare(a.q(), b.q(), true); }

int CompareStringW(QStringView a, QStringView b, bool ignoreCase)
{
    return CompareResult(LocaleCompare(a, b, !ignoreCase));
}

AnsiString AnsiUpperCase(const AnsiString& s) { return MapAnsi(s, kAnsiCase.upper); }
AnsiString AnsiLowerCase(const AnsiString& s) { return MapAnsi(s, kAnsiCase.lower); }
UnicodeString AnsiUpperCase(const UnicodeString& s) { return MapUnicode(s, UpperCodePoint); }
UnicodeString AnsiLowerCase(const UnicodeString& s) { return MapUnicode(s, LowerCodePoint); }

char16_t LocaleUpperChar(char16_t c) { return MapUnit(c, UpperCodePoint); }
char16_t LocaleLowerChar(char16_t c) { return MapUnit(c, LowerCodePoint); }
char AnsiUpperChar(char c) { return static_cast<char>(kAnsiCase.upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(kAnsiCase.lower[static_cast<unsigned char>(c)]); }
