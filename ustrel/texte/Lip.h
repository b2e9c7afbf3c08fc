#pragma once
// Signed integers of any length held as runs of 30-bit digits, reached through a handle.
//
// A handle (`verylong`) points to a number's length word: before it lies the allocation word
// (capacity in digits x 2, plus 1 when the number is frozen: its storage belongs to something
// else, such as a ZZ, and may neither move nor grow), after it the digits, least significant
// first. The length word is the digit count with the sign of the number; zero is one digit 0 and
// is never negative. A null handle reads as zero wherever a number is read.
//
// Results are written through a pointer to a handle. Every function makes room for its output
// first, with the digit count its result-size rule asks for, so a frozen output that is too small
// fails before anything is written, even when the true result would have fitted. An output may be
// one of the inputs. Numbers the layer creates live on the heap and are released by _zfree.
//
// Errors raise EMathError with the layer's texts ("internal error: can't grow this verylong" is
// the capacity error of every ZZ). Scratch numbers are per thread, so any thread may compute.

#include <cstdint>

// A handle that is written through, and one that is only read.
using verylong = int32_t*;
using cverylong = const int32_t*;

// Memory and copies.
void _zsetlength(verylong* h, int32_t n);
void _zfree(verylong* h);
void _zcopy(cverylong a, verylong* h);
void _zzero(verylong* h);
void _zone(verylong* h);
// Exchanges the handles when neither number is frozen, else the values.
void _zswap(verylong* a, verylong* b);

// Conversions.
void _zintoz(int32_t d, verylong* h);
// The magnitude modulo 2^32 with the sign applied: wraps silently.
int32_t _ztoint(cverylong a);
long double _zdoub(cverylong a);
// h = floor(x).
void _zdoubtoz(double x, verylong* h);

// Sign and comparison: -1, 0 or 1.
int32_t _zcompare(cverylong a, cverylong b);
int32_t _zscompare(cverylong a, int32_t d);
int32_t _zsign(cverylong a);
bool _ziszero(cverylong a);
int32_t _zodd(cverylong a);
void _zabs(verylong* h);
void _znegate(verylong* h);

// The four operations. Quotients are floored; remainders take the sign of the divisor.
void _zadd(cverylong a, cverylong b, verylong* h);
void _zsub(cverylong a, cverylong b, verylong* h);
void _zsadd(cverylong a, int32_t d, verylong* h);
// h = a - b for 0 <= b <= a.
void _zsubpos(cverylong a, cverylong b, verylong* h);
void _zsmul(cverylong a, int32_t d, verylong* h);
void _zmul(cverylong a, cverylong b, verylong* h);
void _zsq(cverylong a, verylong* h);
// Adds d x b (0 <= d < 2^30, b >= 0) into the digit run at `digits`: b's digit count + 1 digits
// are touched and the carry goes into the last of them, which the caller keeps able to take it.
void _zaddmul(int32_t d, int32_t* digits, cverylong b);
// h = floor(a / d); returns the remainder a - d x h.
int32_t _zsdiv(cverylong a, int32_t d, verylong* h);
int32_t _zsmod(cverylong a, int32_t d);
// The remainder handle may be null.
void _zdiv(cverylong a, cverylong b, verylong* quotient, verylong* remainder);
void _zmod(cverylong a, cverylong b, verylong* h);
// Remainders of a >= 0 by n positive single-digit moduli.
void _zmultirem(cverylong a, int32_t n, const int32_t* moduli, int32_t* remainders);
int32_t _zsfastrem(cverylong a, int32_t d);

// Shifts and bits, on the magnitude; shifts keep the sign of their input.
void _z2mul(cverylong a, verylong* h);
// Halves the magnitude; returns the bit shifted out.
int32_t _z2div(cverylong a, verylong* h);
void _zlshift(cverylong a, int32_t k, verylong* h);
void _zrshift(cverylong a, int32_t k, verylong* h);
// Divides out the factors 2 in place; returns their count.
int32_t _zmakeodd(verylong* h);
int32_t _z2log(cverylong a);
int32_t _z2logs(int32_t d);
int32_t _zbit(cverylong a, int32_t k);
void _zlowbits(cverylong a, int32_t k, verylong* h);
// |a| modulo 2^k as a long: the low min(k, 32) bits.
int32_t _zslowbits(cverylong a, int32_t k);
int32_t _zweight(cverylong a);
int32_t _zweights(int32_t d);
// Bitwise operations on the magnitudes; the result is never negative.
void _zand(cverylong a, cverylong b, verylong* h);
void _zor(cverylong a, cverylong b, verylong* h);
void _zxor(cverylong a, cverylong b, verylong* h);
// Set or flip bit k in place; return the former bit.
int32_t _zsetbit(verylong* h, int32_t k);
int32_t _zswitchbit(verylong* h, int32_t k);

// Modular arithmetic, for a modulus n > 0 and operands already reduced (0 <= a, b < n).
// a = a mod n in place, for a >= 0; an empty handle becomes 0.
void _zquickmod(verylong* a, cverylong n);
void _zaddmod(cverylong a, cverylong b, cverylong n, verylong* h);
void _zsubmod(cverylong a, cverylong b, cverylong n, verylong* h);
void _zsmulmod(cverylong a, int32_t d, cverylong n, verylong* h);
void _zmulmod(cverylong a, cverylong b, cverylong n, verylong* h);
void _zsqmod(cverylong a, cverylong n, verylong* h);
// The inverse of a modulo n into h and 0; when there is none, gcd(a, n) into h (n for a = 0)
// and 1.
int32_t _zinv(cverylong a, cverylong n, verylong* h);
// The inverse; "undefined inverse in zinvmod" when there is none.
void _zinvmod(cverylong a, cverylong n, verylong* h);
// d = gcd(|a|, |b|) = a x + b y.
void _zexteucl(cverylong a, verylong* x, cverylong b, verylong* y, verylong* d);

// Powers (e = 0 gives 1, also for a base 0), modulo n for the forms whose name says so.
void _zexpmod(cverylong a, cverylong e, cverylong n, verylong* h);
void _zsexpmod(cverylong a, int32_t e, cverylong n, verylong* h);
void _zexpmods(int32_t a, cverylong e, cverylong n, verylong* h);
void _zsexpmods(int32_t a, int32_t e, cverylong n, verylong* h);
void _zexp(cverylong a, int32_t e, verylong* h);
void _zexps(int32_t a, int32_t e, verylong* h);

// Floor square roots and the greatest common divisor (never negative; gcd(a, 0) = |a|).
int32_t _zsqrts(int32_t d);
void _zsqrt(cverylong a, verylong* h);
void _zgcd(cverylong a, cverylong b, verylong* h);

// Random numbers from a multiplicative congruential generator modulo 2^107 - 1. Each thread has
// its own generator, which starts from the same seed: the draws of a thread are the same in every
// run until _zrstart reseeds it.
void _zrstart(cverylong s);
// Uniform in [0, b); 0 for b <= 0.
int32_t _zrandom(int32_t b);
// 32 uniform random bits.
int32_t _zrandom_ulong();
// Uniform-ish in [0, b); 0 for b <= 1.
void _zrandomb(cverylong b, verylong* h);
// Exactly k bits (bit k - 1 set); 0 for k <= 0.
void _zrandoml(int32_t k, verylong* h);
// Below 2^k; 0 for k <= 0.
void _zrandoml1(int32_t k, verylong* h);
