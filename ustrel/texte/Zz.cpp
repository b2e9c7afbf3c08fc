// ZZ: construction, assignment, stored forms and the value-returning arithmetic.

#include "ustrel/texte/Zz.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/RecordFields.h"

#include <algorithm>

namespace {

constexpr int32_t kAllocationZZ = 7 * 2 + 1;  // capacity 7, frozen
constexpr int32_t kChiffresZZ = 7;
constexpr int32_t kBaseChiffre = 1 << 30;

bool EstMarqueur(const ZZ::TImage& mots)
{
    return std::all_of(mots.begin(), mots.end(), [](int32_t m) { return m == kMotSosaMax; });
}

// A number of one to seven digits, each below the radix, the top one non-zero unless the number
// is zero, and no negative zero.
bool EstNombre(const ZZ::TImage& mots)
{
    const int32_t longueur = mots[1];
    if (longueur == 0 || longueur < -kChiffresZZ || longueur > kChiffresZZ)
        return false;
    const int32_t n = longueur < 0 ? -longueur : longueur;
    for (int32_t i = 2; i < 2 + n; ++i) {
        if (mots[i] < 0 || mots[i] >= kBaseChiffre)
            return false;
    }
    if (mots[1 + n] == 0)
        return n == 1 && longueur > 0;
    return true;
}

ZZ::TImage LitMots(TRecordReader& lecteur)
{
    ZZ::TImage mots;
    for (int32_t& m : mots)
        m = lecteur.ReadInt32();
    return mots;
}

// The result of a layer call written into a fresh ZZ, handed over without a second copy of the
// words.
template <class Calcul>
ZZ Resultat(Calcul calcul)
{
    ZZ r;
    calcul(r.AdrLien());
    return ZZ(r, INIT_TRANS);
}

}  // namespace

void ErreurZZ(const char* message)
{
    throw Exception(ToUnicode(AnsiString(message)));
}

ZZ::ZZ(const ZZ& source)
{
    Init();
    if (source.lien_)
        std::copy(source.mots_, source.mots_ + kMotsImage, mots_);
}

ZZ::ZZ(ZZ& source, INIT_TRANS_TYPE) : ZZ(source)
{
    source.lien_ = nullptr;
}

ZZ::ZZ(INIT_VAL_TYPE, const char* texte)
{
    Init();
    conv(*this, texte);
}

ZZ::ZZ(INIT_VAL_TYPE, double valeur)
{
    Init();
    _zdoubtoz(valeur, &lien_);
}

ZZ::ZZ(INIT_VAL_TYPE, float valeur) : ZZ(INIT_VAL, static_cast<double>(valeur)) {}

ZZ& ZZ::operator=(const ZZ& source)
{
    if (!source.lien_)
        Init();
    else if (this != &source)
        std::copy(source.mots_, source.mots_ + kMotsImage, mots_);
    lien_ = mots_ + 1;
    return *this;
}

ZZ& ZZ::operator=(int32_t valeur)
{
    Init();
    _zintoz(valeur, &lien_);
    return *this;
}

void ZZ::Init()
{
    std::fill(mots_, mots_ + kMotsImage, 0);
    mots_[0] = kAllocationZZ;
    mots_[1] = 1;
    lien_ = mots_ + 1;
}

const ZZ& ZZ::ZZzero()
{
    static const ZZ zero;
    return zero;
}

const ZZ& ZZ::ZZun()
{
    static const ZZ un(INIT_VAL, 1.0);
    return un;
}

int32_t ZZ::size() const
{
    const cverylong h = Lien();
    if (_ziszero(h))
        return 0;
    return h[0] < 0 ? -h[0] : h[0];
}

verylong* ZZ::AdrLien()
{
    if (!lien_)
        Init();
    return &lien_;
}

ZZ::TImage ZZ::Image() const
{
    if (!lien_)
        return ZZ().Image();
    TImage mots;
    std::copy(mots_, mots_ + kMotsImage, mots.begin());
    return mots;
}

bool ZZ::PoseImage(const TImage& mots)
{
    const bool marqueur = EstMarqueur(mots);
    if (!marqueur && !EstNombre(mots))
        return false;
    std::copy(mots.begin(), mots.end(), mots_);
    if (!marqueur)
        mots_[0] = kAllocationZZ;
    lien_ = mots_ + 1;
    return true;
}

void EcritImageZZ(TRecordWriter& ecrivain, const ZZ& a)
{
    for (const int32_t m : a.Image())
        ecrivain.WriteInt32(m);
}

bool LitImageZZ(TRecordReader& lecteur, ZZ& a)
{
    const ZZ::TImage mots = LitMots(lecteur);
    return !lecteur.Failed() && a.PoseImage(mots);
}

void EcritEnregistrementZZ(TRecordWriter& ecrivain, const ZZ& a)
{
    EcritImageZZ(ecrivain, a);
    ecrivain.WriteInt32(0);  // the link: no meaning outside memory
}

bool LitEnregistrementZZ(TRecordReader& lecteur, ZZ& a)
{
    const ZZ::TImage mots = LitMots(lecteur);
    lecteur.Skip(4);
    return !lecteur.Failed() && a.PoseImage(mots);
}

int32_t digit(const ZZ& a, int32_t i)
{
    if (i < 0 || i >= a.size())
        return 0;
    return a.Lien()[i + 1];
}

bool IsOne(const ZZ& a)
{
    const cverylong h = a.Lien();
    return h && h[0] == 1 && h[1] == 1;
}

ZZ operator+(const ZZ& a, const ZZ& b)
{
    return Resultat([&](verylong* h) { _zadd(a.Lien(), b.Lien(), h); });
}

ZZ operator+(const ZZ& a, int32_t d)
{
    return Resultat([&](verylong* h) { _zsadd(a.Lien(), d, h); });
}

ZZ operator-(const ZZ& a, const ZZ& b)
{
    return Resultat([&](verylong* h) { _zsub(a.Lien(), b.Lien(), h); });
}

ZZ operator*(const ZZ& a, const ZZ& b)
{
    return Resultat([&](verylong* h) { _zmul(a.Lien(), b.Lien(), h); });
}

ZZ operator*(const ZZ& a, int32_t d)
{
    return Resultat([&](verylong* h) { _zsmul(a.Lien(), d, h); });
}

ZZ operator/(const ZZ& a, int32_t d)
{
    return Resultat([&](verylong* h) { _zsdiv(a.Lien(), d, h); });
}

ZZ operator>>(const ZZ& a, int32_t bits)
{
    return Resultat([&](verylong* h) { _zrshift(a.Lien(), bits, h); });
}
