#pragma once
// Helpers shared by the sources of Lip and Zz only; never included from a public header.

#include "ustrel/texte/Lip.h"

#include <cstdint>

namespace lip {

constexpr int32_t kBitsChiffre = 30;
constexpr uint32_t kBase = 1u << kBitsChiffre;
constexpr uint32_t kMasque = kBase - 1;

// Raises EMathError with one of the layer's texts.
[[noreturn]] void Erreur(const char* texte);

// Magnitude of a long as an unsigned value: exact for -2147483648.
inline uint32_t Magnitude(int32_t d)
{
    return d < 0 ? 0u - static_cast<uint32_t>(d) : static_cast<uint32_t>(d);
}

// The number read behind a handle: a null handle reads as zero. A length that the number's
// storage cannot hold (the maximum-Sosa marker, whose words are all 0x7FFFFFFF) is refused with
// the text the room-making gives that marker as an output.
cverylong Lu(cverylong a);

// Digit count of a number returned by Lu, or of an output just filled.
inline int32_t Taille(cverylong a)
{
    return static_cast<int32_t>(Magnitude(a[0]));
}

inline bool Negatif(cverylong a) { return a[0] < 0; }

inline bool EstZero(cverylong a) { return a[0] == 1 && a[1] == 0; }

// Drops zero digits above the first n, then writes the length word with its sign; zero is
// always positive.
void Normalise(int32_t* h, int32_t n, bool negatif);

// Makes room for n digits in the output and returns it. An input that is the output itself is
// followed when the room-making moves the number.
int32_t* Reserve(verylong* h, int32_t n, cverylong& a);
int32_t* Reserve(verylong* h, int32_t n, cverylong& a, cverylong& b);

// Magnitude comparison: -1, 0 or 1.
int32_t CompareMagnitudes(cverylong a, cverylong b);

// A long held as a frozen number of two digits on the caller's stack.
class TNombreCourt {
public:
    explicit TNombreCourt(int32_t d);
    cverylong Lien() const { return mots_ + 1; }

private:
    int32_t mots_[4];
};

// A scratch number kept between the calls of one thread and released when the thread ends.
class TBrouillon {
public:
    TBrouillon() = default;
    TBrouillon(const TBrouillon&) = delete;
    TBrouillon& operator=(const TBrouillon&) = delete;
    ~TBrouillon() { _zfree(&h_); }
    verylong* Adresse() { return &h_; }
    cverylong Lien() const { return h_; }

private:
    verylong h_ = nullptr;
};

}  // namespace lip
