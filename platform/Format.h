#pragma once
// The runtime's Format: "%" [index ":"] ["-"] [width] ["." precision] type, width and precision
// given as digits or "*" (taken from the arguments). Types: d i u x X (integers; x gives capital
// digits as the runtime does), e f g n m (numbers, decimal separator and thousands from the
// settings), s (texts; the precision cuts them) and "%%". An index ("%1:s") sets the argument of
// this item, and the items after it go on from there. A type that does not suit its argument, or
// a missing argument, raises EConvertError.
//
//   Format(u"%d an", {n})      Format(u"%s : %.2f", nom, valeur)

#include "platform/AnsiString.h"
#include "platform/FormatSettings.h"
#include "platform/UnicodeString.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>

// One argument of Format, as the runtime's array of const holds it.
class TVarRec {
public:
    enum class TKind { Integer, Int64, Extended, Char, String };

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char16_t>)
    TVarRec(T value)
        : kind_(std::signed_integral<T> && sizeof(T) <= 4 ? TKind::Integer : TKind::Int64),
          integer_(static_cast<int64_t>(value))
    {
    }
    template <std::floating_point T>
    TVarRec(T value) : kind_(TKind::Extended), extended_(static_cast<long double>(value))
    {
    }
    TVarRec(char16_t c) : kind_(TKind::Char), text_(UnicodeString(c)) {}
    TVarRec(char c);  // a cp1252 byte
    TVarRec(const char16_t* text) : kind_(TKind::String), text_(text) {}
    TVarRec(const UnicodeString& text) : kind_(TKind::String), text_(text) {}
    TVarRec(const QString& text) : kind_(TKind::String), text_(text) {}
    TVarRec(const AnsiString& text);  // cp1252
    TVarRec(const char* text);        // cp1252
    TVarRec(bool) = delete;           // no format type takes a boolean

    TKind Kind() const { return kind_; }
    int64_t Integer() const { return integer_; }
    long double Extended() const { return extended_; }
    const UnicodeString& Text() const { return text_; }

private:
    TKind kind_;
    int64_t integer_ = 0;
    long double extended_ = 0;
    UnicodeString text_;
};

UnicodeString Format(const UnicodeString& format, std::span<const TVarRec> args,
                     const TFormatSettings& settings = FormatSettings);

inline UnicodeString Format(const UnicodeString& format, std::initializer_list<TVarRec> args)
{
    return Format(format, std::span<const TVarRec>(args.begin(), args.size()));
}

template <typename... A>
    requires(std::constructible_from<TVarRec, const A&> && ...)
UnicodeString Format(const UnicodeString& format, const A&... args)
{
    const std::array<TVarRec, sizeof...(A)> recs{TVarRec(args)...};
    return Format(format, std::span<const TVarRec>(recs));
}

// The 8-bit form: the same formatting, the result in cp1252 (best fit for what has no byte).
AnsiString FormatA(const AnsiString& format, std::span<const TVarRec> args);

inline AnsiString FormatA(const AnsiString& format, std::initializer_list<TVarRec> args)
{
    return FormatA(format, std::span<const TVarRec>(args.begin(), args.size()));
}

template <typename... A>
    requires(std::constructible_from<TVarRec, const A&> && ...)
AnsiString FormatA(const AnsiString& format, const A&... args)
{
    const std::array<TVarRec, sizeof...(A)> recs{TVarRec(args)...};
    return FormatA(format, std::span<const TVarRec>(recs));
}

// Numbers as text with the settings' decimal separator: the shortest form of 15 significant
// digits (FloatToStr), and the reverse, which accepts blanks around, a sign and an exponent.
UnicodeString FloatToStr(long double value, const TFormatSettings& settings = FormatSettings);
bool TryStrToFloat(const UnicodeString& text, double& value, const TFormatSettings& settings = FormatSettings);
// EConvertError on a text that is not a number.
double StrToFloat(const UnicodeString& text, const TFormatSettings& settings = FormatSettings);
