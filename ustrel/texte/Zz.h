#pragma once
// ZZ, the fixed-size signed integer of Sosa numbers: a number of the long-integer layer whose
// seven 30-bit digits live inside the object (values below 2^210, and in practice below the
// capacity each operation asks for). It never allocates; copies are word copies.
//
// Words, as stored: 1 allocation word (always 15: capacity 7, frozen), 2 length word (digit count
// with the number's sign), 3-9 digits, least significant first, then the link, this object's own
// handle for the layer (Lien() to read, AdrLien() to write through a layer call). A ZZ given away
// by the transfer constructor has an empty link and reads as zero until it is assigned anew.
//
// Outside memory a ZZ is its 36-byte value image (words 1 to 9) or its 40-byte record (the image
// and a meaningless tenth word), little-endian. The maximum-Sosa marker is the image whose nine
// words are all kMotSosaMax; it is not a number, and any arithmetic or text routine refuses it.
//
// Errors: texts of this unit raise Exception through ErreurZZ ("bad ZZ input", "out of space in
// ZZ output"); those of the layer pass through as EMathError, above all the capacity error
// "internal error: can't grow this verylong". No shared scratch: any thread may compute.

#include "platform/AnsiString.h"
#include "ustrel/texte/Lip.h"

#include <array>
#include <cstdint>
#include <iosfwd>

class TRecordReader;
class TRecordWriter;

// Raises the general Exception whose message is the 8-bit text; never returns.
[[noreturn]] void ErreurZZ(const char* message);

// Tags that only select a constructor.
struct INIT_VAL_TYPE {};
struct INIT_TRANS_TYPE {};
inline constexpr INIT_VAL_TYPE INIT_VAL{};
inline constexpr INIT_TRANS_TYPE INIT_TRANS{};

inline constexpr int32_t kMotSosaMax = 0x7FFFFFFF;

class ZZ {
public:
    static constexpr int kMotsImage = 9;
    static constexpr int kOctetsImage = 36;
    static constexpr int kOctetsEnregistrement = 40;
    using TImage = std::array<int32_t, kMotsImage>;

    ZZ() { Init(); }
    ZZ(const ZZ& source);
    // Takes the value of source, whose link is emptied.
    ZZ(ZZ& source, INIT_TRANS_TYPE);
    // The value of a decimal text, as conv reads it.
    ZZ(INIT_VAL_TYPE, const char* texte);
    // The floor of the value.
    ZZ(INIT_VAL_TYPE, double valeur);
    ZZ(INIT_VAL_TYPE, float valeur);
    ~ZZ() = default;

    ZZ& operator=(const ZZ& source);
    ZZ& operator=(int32_t valeur);

    // The value 0 in the object's own storage.
    void Init();

    static const ZZ& ZZzero();
    static const ZZ& ZZun();

    // Number of digits; 0 for zero.
    int32_t size() const;

    // The handle to read the number through; null once the value was transferred away.
    cverylong Lien() const { return lien_ ? mots_ + 1 : nullptr; }
    // The handle to write the number through. A ZZ whose value was transferred away gets its own
    // storage back first, holding 0.
    verylong* AdrLien();

    // Words 1 to 9 (a ZZ whose value was transferred away gives the image of 0).
    TImage Image() const;
    // Takes words 1 to 9 when they hold a number of at most seven normalised digits or the
    // maximum-Sosa marker; otherwise gives false and changes nothing. The allocation word of a
    // number is always 15 afterwards, whatever the image said.
    bool PoseImage(const TImage& mots);

private:
    int32_t mots_[kMotsImage];
    verylong lien_;
};

void EcritImageZZ(TRecordWriter& ecrivain, const ZZ& a);
// False (and a unchanged) when the bytes run out or do not hold a number or the marker.
bool LitImageZZ(TRecordReader& lecteur, ZZ& a);
void EcritEnregistrementZZ(TRecordWriter& ecrivain, const ZZ& a);
bool LitEnregistrementZZ(TRecordReader& lecteur, ZZ& a);

// Digit i (0 = least significant); 0 outside the digits.
int32_t digit(const ZZ& a, int32_t i);
bool IsOne(const ZZ& a);

// Decimal text: blanks (space, line feed, tab) skipped, one optional '-' glued to the digits, then
// digits up to the first other character. The target changes only when the whole reading succeeds.
ZZ& conv(ZZ& x, const char* texte);
// A zero value gives "0" when avecZero, else an empty text.
AnsiString zAnsiString(const ZZ& a, bool avecZero);
AnsiString to_AnsiString(const ZZ& a, bool avecZero);
std::ostream& operator<<(std::ostream& flux, const ZZ& a);
// Leaves the character after the number unread.
std::istream& operator>>(std::istream& flux, ZZ& x);

// Value-returning forms of the layer's operations, with their semantics and failures.
ZZ operator+(const ZZ& a, const ZZ& b);         // _zadd
ZZ operator+(const ZZ& a, int32_t d);           // _zsadd
ZZ operator-(const ZZ& a, const ZZ& b);         // _zsub
ZZ operator*(const ZZ& a, const ZZ& b);         // _zmul
ZZ operator*(const ZZ& a, int32_t d);           // _zsmul
ZZ operator/(const ZZ& a, int32_t d);           // _zsdiv: floor
ZZ operator>>(const ZZ& a, int32_t bits);       // _zrshift: magnitude shifted, sign kept

// ---------------------------------------------------------------------------------------------
// Number functions. Results obey the capacity of a ZZ; the texts of this group come through
// ErreurZZ, those of the layer pass through as EMathError.

// 1 when b divides a, with q = a / b (q unchanged otherwise); a zero b divides only 0 (q = 0).
int32_t divide(ZZ& q, const ZZ& a, const ZZ& b);
int32_t divide(const ZZ& a, const ZZ& b);
int32_t divide(ZZ& q, const ZZ& a, int32_t b);
int32_t divide(const ZZ& a, int32_t b);
void sub(ZZ& x, const ZZ& a, int32_t b);
void sub(ZZ& x, int32_t a, const ZZ& b);
ZZ sub(const ZZ& a, int32_t b);
// x = 2^k; "power2: negative exponent" for k < 0; 2^180 is the largest a ZZ can be given.
void power2(ZZ& x, int32_t k);
ZZ power2(int32_t k);
void power(ZZ& x, const ZZ& a, int32_t e);
// On the magnitudes; never negative.
void bit_and(ZZ& x, const ZZ& a, int32_t b);
void bit_or(ZZ& x, const ZZ& a, int32_t b);
void bit_xor(ZZ& x, const ZZ& a, int32_t b);
// x = sum of b[i] a[i] for i below n, for a[i] >= 0 and digits b[i] (0 to 2^30 - 1); room for
// size + 1 digits is made in x first. Entries with an empty handle or a zero factor are skipped;
// a factor outside the digits or a negative a[i] raises "MultiMul: bad args".
void MultiMul(ZZ& x, int32_t n, const ZZ* a, const int32_t* b, int32_t size);
// Chinese remaindering of a mod p with A mod P (p and P coprime) into a mod pP, in the symmetric
// range; p becomes pP. 1 when a changed.
int32_t CRT(ZZ& a, ZZ& p, const ZZ& A, const ZZ& P);
int32_t CRT(ZZ& a, ZZ& p, int32_t A, int32_t P);

// Plain longs.
int32_t GCD(int32_t a, int32_t b);
// d = gcd(|a|, |b|) = s a + t b; XGCD(0, 0) gives (0, 1, 0).
void XGCD(int32_t& d, int32_t& s, int32_t& t, int32_t a, int32_t b);
int32_t NumBits(int32_t a);
int32_t bit(int32_t a, int32_t k);
// The least k with 2^k >= a; 0 for a <= 1.
int32_t NextPowerOfTwo(int32_t a);
int32_t RandomWord();
// Exactly l bits (1 to 31); 0 for l <= 0.
int32_t RandomLen_long(int32_t l);
// l random bits (below 2^l, l up to 31); 0 for l <= 0.
int32_t RandomBits_long(int32_t l);
