#pragma once
// Counted UTF-16 text over QString; positions count code units from 1 (a surrogate pair is two).
// Never null: a null QString becomes empty. Converts implicitly to and from QString; every
// conversion to or from 8-bit text is explicit and named (see Codepage.h).

#include <QString>

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

class UnicodeString {
public:
    UnicodeString() = default;
    UnicodeString(const QString& s) : s_(s.isNull() ? QStringLiteral("") : s) {}
    UnicodeString(QString&& s) : s_(s.isNull() ? QStringLiteral("") : std::move(s)) {}
    // Taken as they stand: QString::fromUtf16 would drop a leading U+FEFF, which is a character here.
    UnicodeString(const char16_t* text) : s_(text ? QString(reinterpret_cast<const QChar*>(text)) : QStringLiteral("")) {}
    UnicodeString(const char16_t* text, int length) : s_(reinterpret_cast<const QChar*>(text), length) {}
    explicit UnicodeString(QChar c) : s_(c) {}
    explicit UnicodeString(char16_t c) : s_(QChar(c)) {}
    UnicodeString(int count, char16_t c) : s_(count > 0 ? count : 0, QChar(c)) {}

    operator const QString&() const { return s_; }
    const QString& q() const { return s_; }
    QString& q() { return s_; }

    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.isEmpty(); }
    const char16_t* c_str() const { return reinterpret_cast<const char16_t*>(s_.utf16()); }

    // 1-based; out-of-range indices are a programming error (checked in debug builds).
    QChar& operator[](int index);
    QChar operator[](int index) const;

    int Pos(const UnicodeString& sub) const;
    int LastDelimiter(const UnicodeString& delimiters) const;
    UnicodeString SubString(int start, int count) const;
    UnicodeString& Delete(int index, int count);
    UnicodeString& Insert(const UnicodeString& text, int index);
    UnicodeString& SetLength(int length);
    UnicodeString Trim() const;
    UnicodeString TrimLeft() const;
    UnicodeString TrimRight() const;
    // ASCII letters only, as the runtime's plain routines.
    UnicodeString UpperCase() const;
    UnicodeString LowerCase() const;
    bool IsDelimiter(const UnicodeString& delimiters, int index) const;

    int ToInt() const;
    int ToIntDef(int defaultValue) const;
    static UnicodeString IntToStr(int64_t value) { return QString::number(value); }
    static UnicodeString StringOfChar(char16_t c, int count) { return UnicodeString(count, c); }

    UnicodeString& operator+=(const UnicodeString& other) { s_ += other.s_; return *this; }
    UnicodeString& operator+=(QChar c) { s_ += c; return *this; }
    UnicodeString& operator+=(char16_t c) { s_ += QChar(c); return *this; }
    friend UnicodeString operator+(UnicodeString a, const UnicodeString& b) { a += b; return a; }
    friend UnicodeString operator+(UnicodeString a, const char16_t* b) { a += UnicodeString(b); return a; }
    friend UnicodeString operator+(const char16_t* a, const UnicodeString& b) { return UnicodeString(a) + b; }
    friend UnicodeString operator+(UnicodeString a, char16_t b) { a += b; return a; }
    friend UnicodeString operator+(UnicodeString a, QChar b) { a += b; return a; }

    // Order of the UTF-16 code units.
    friend bool operator==(const UnicodeString& a, const UnicodeString& b) { return a.s_ == b.s_; }
    friend bool operator==(const UnicodeString& a, const char16_t* b) { return a.s_ == QStringView(b); }
    friend std::strong_ordering operator<=>(const UnicodeString& a, const UnicodeString& b)
    {
        const int c = QStringView(a.s_).compare(QStringView(b.s_));
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    QString s_ = QStringLiteral("");
};

UnicodeString Trim(const UnicodeString& s);
UnicodeString UpperCase(const UnicodeString& s);
UnicodeString LowerCase(const UnicodeString& s);
int StrToInt(const UnicodeString& s);
int StrToIntDef(const UnicodeString& s, int defaultValue);
bool TryStrToInt(const UnicodeString& s, int& value);
bool SameText(const UnicodeString& a, const UnicodeString& b);
int CompareText(const UnicodeString& a, const UnicodeString& b);

// Lets GoogleTest and QDebug print values readably.
void PrintTo(const UnicodeString& s, std::ostream* os);
