// ZZ in decimal: reading from a text or a stream, writing to a stream or an AnsiString.

#include "ustrel/texte/Zz.h"

#include <array>
#include <cstdio>
#include <istream>
#include <ostream>
#include <string>

namespace {

// Decimal digits per chunk: as many as the largest power of ten whose chunks fit in one 30-bit
// digit, so that each step is one single-digit product or quotient of the layer.
constexpr int ChiffresParTranche()
{
    int n = 0;
    for (int32_t v = (1 << 30) / 10; v > 0; v /= 10)
        ++n;
    return n;
}

constexpr int kChiffresTranche = ChiffresParTranche();

constexpr int32_t PuissanceDix(int n)
{
    int32_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

constexpr int32_t kBaseTranche = PuissanceDix(kChiffresTranche);
// Chunks of the largest ZZ: 7 digits of 30 bits are at most 64 decimal digits.
constexpr int kDecimalesMax = 7 * 30 * 30103 / 100000 + 1;
constexpr int kTranchesMax = (kDecimalesMax + kChiffresTranche - 1) / kChiffresTranche;

bool EstBlanc(int c)
{
    return c == ' ' || c == '\n' || c == '\t';
}

bool EstChiffre(int c)
{
    return c >= '0' && c <= '9';
}

class TSourceTexte {
public:
    explicit TSourceTexte(const char* texte) : p_(texte) {}
    int Regarde() const { return *p_ ? static_cast<unsigned char>(*p_) : -1; }
    void Avance() { ++p_; }

private:
    const char* p_;
};

class TSourceFlux {
public:
    explicit TSourceFlux(std::istream& flux) : flux_(flux) {}
    int Regarde() const
    {
        const auto c = flux_.peek();
        return c == std::istream::traits_type::eof() ? -1 : static_cast<int>(c);
    }
    void Avance() { flux_.get(); }

private:
    std::istream& flux_;
};

// The number is built apart and given to the target only when the reading has succeeded.
template <class Source>
void LitDecimal(Source& source, ZZ& cible)
{
    ZZ accumulateur;
    while (EstBlanc(source.Regarde()))
        source.Avance();
    const bool negatif = source.Regarde() == '-';
    if (negatif)
        source.Avance();
    if (!EstChiffre(source.Regarde()))
        ErreurZZ("bad ZZ input");
    int32_t tranche = 0;
    int lus = 0;
    const auto verse = [&] {
        _zsmul(accumulateur.Lien(), PuissanceDix(lus), accumulateur.AdrLien());
        _zsadd(accumulateur.Lien(), tranche, accumulateur.AdrLien());
        tranche = 0;
        lus = 0;
    };
    for (int c = source.Regarde(); EstChiffre(c); c = source.Regarde()) {
        source.Avance();
        tranche = tranche * 10 + (c - '0');
        if (++lus == kChiffresTranche)
            verse();
    }
    if (lus > 0)
        verse();
    if (negatif)
        _znegate(accumulateur.AdrLien());
    cible = accumulateur;
}

std::string TexteDecimal(const ZZ& a)
{
    ZZ reste(a);
    if (_ziszero(reste.Lien()))
        return "0";
    std::string texte;
    if (_zsign(reste.Lien()) < 0) {
        texte.push_back('-');
        _zabs(reste.AdrLien());
    }
    std::array<int32_t, kTranchesMax> pile;
    int n = 0;
    while (!_ziszero(reste.Lien())) {
        if (n == kTranchesMax)
            ErreurZZ("out of space in ZZ output");
        pile[n++] = _zsdiv(reste.Lien(), kBaseTranche, reste.AdrLien());
    }
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%d", pile[--n]);
    texte += tampon;
    while (n > 0) {
        std::snprintf(tampon, sizeof tampon, "%0*d", kChiffresTranche, pile[--n]);
        texte += tampon;
    }
    return texte;
}

}  // namespace

ZZ& conv(ZZ& x, const char* texte)
{
    if (!texte)
        ErreurZZ("bad ZZ input");
    TSourceTexte source(texte);
    LitDecimal(source, x);
    return x;
}

AnsiString zAnsiString(const ZZ& a, bool avecZero)
{
    if (!avecZero && _ziszero(a.Lien()))
        return AnsiString();
    return AnsiString(TexteDecimal(a));
}

AnsiString to_AnsiString(const ZZ& a, bool avecZero)
{
    return zAnsiString(a, avecZero);
}

std::ostream& operator<<(std::ostream& flux, const ZZ& a)
{
    return flux << TexteDecimal(a);
}

std::istream& operator>>(std::istream& flux, ZZ& x)
{
    if (!flux)
        ErreurZZ("bad ZZ input");
    TSourceFlux source(flux);
    LitDecimal(source, x);
    return flux;
}
