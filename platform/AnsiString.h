#pragma once
// Counted 8-bit text whose bytes are always Windows-1252, whatever the machine's locale.
// Positions count from 1, as in every routine written on it. A literal with accented letters
// must go through ANSI("...") (sources are UTF-8); plain ASCII literals convert implicitly.

#include <compare>
#include <iosfwd>
#include <cstdint>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() = default;
    AnsiString(const char* bytes) : s_(bytes ? bytes : "") {}
    AnsiString(const char* bytes, int length) : s_(bytes, static_cast<size_t>(length)) {}
    explicit AnsiString(std::string bytes) : s_(std::move(bytes)) {}
    explicit AnsiString(std::string_view bytes) : s_(bytes) {}
    explicit AnsiString(char c) : s_(1, c) {}
    AnsiString(int count, char c) : s_(static_cast<size_t>(count > 0 ? count : 0), c) {}

    int Length() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    const char* c_str() const { return s_.c_str(); }
    char* data() { return s_.data(); }
    const std::string& str() const { return s_; }
    std::string& str() { return s_; }
    std::string_view view() const { return s_; }

    // 1-based; out-of-range indices are a programming error (checked in debug builds).
    char& operator[](int index);
    char operator[](int index) const;

    // Position (1-based) of the first occurrence of sub, 0 when absent or sub is empty.
    int Pos(const AnsiString& sub) const;
    int LastDelimiter(const AnsiString& delimiters) const;
    AnsiString SubString(int start, int count) const;
    AnsiString& Delete(int index, int count);
    AnsiString& Insert(const AnsiString& text, int index);
    AnsiString& SetLength(int length);
    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;
    // ASCII letters only, as the runtime's plain routines.
    AnsiString UpperCase() const;
    AnsiString LowerCase() const;
    bool IsDelimiter(const AnsiString& delimiters, int index) const;

    // Raise EConvertError on text that is not a whole decimal integer (blanks around allowed).
    int ToInt() const;
    int ToIntDef(int defaultValue) const;
    static AnsiString IntToStr(int64_t value);
    static AnsiString StringOfChar(char c, int count) { return AnsiString(count, c); }

    AnsiString& operator+=(const AnsiString& other) { s_ += other.s_; return *this; }
    AnsiString& operator+=(char c) { s_ += c; return *this; }
    friend AnsiString operator+(AnsiString a, const AnsiString& b) { a += b; return a; }
    friend AnsiString operator+(AnsiString a, const char* b) { a.s_ += b; return a; }
    friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a) + b; }
    friend AnsiString operator+(AnsiString a, char b) { a.s_ += b; return a; }

    // Byte order of the stored bytes, unsigned (as memcmp).
    friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
    friend bool operator==(const AnsiString& a, const char* b) { return a.s_ == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.s_ <=> b.s_; }

private:
    std::string s_;
};

// Whole-text helpers of the runtime, on AnsiString.
AnsiString Trim(const AnsiString& s);
AnsiString UpperCase(const AnsiString& s);
AnsiString LowerCase(const AnsiString& s);
AnsiString IntToStr(int64_t value);
int StrToInt(const AnsiString& s);
int StrToIntDef(const AnsiString& s, int defaultValue);
int64_t StrToInt64(const AnsiString& s);
bool TryStrToInt(const AnsiString& s, int& value);
AnsiString IntToHex(uint64_t value, int digits);
// Case-insensitive over ASCII letters only.
bool SameText(const AnsiString& a, const AnsiString& b);
int CompareText(const AnsiString& a, const AnsiString& b);

// Lets GoogleTest print values readably (bytes shown as UTF-8).
void PrintTo(const AnsiString& s, std::ostream* os);
