// Sosa table of an ancestry walk, and the maximum-Sosa marker.

#include "ustrel/texte/G_nopers.h"

#include "platform/Exceptions.h"

#include <algorithm>

void SetSosaMax(ZZ& s)
{
    ZZ::TImage mots;
    mots.fill(kMotSosaMax);
    s.PoseImage(mots);
}

bool IsSosaMax(const ZZ& s)
{
    const ZZ::TImage mots = s.Image();
    return std::all_of(mots.begin(), mots.end(), [](int32_t m) { return m == kMotSosaMax; });
}

ZZ RetSosaDuParent(const ZZ& n, bool pere)
{
    ZZ r;
    if (!IsSosaMax(n)) {
        try {
            r = pere ? n * 2 : n * 2 + 1;
            return r;
        } catch (const Exception&) {
        }
    }
    SetSosaMax(r);
    return r;
}

bool TGestNoPersSosa::TOrdreSosa::operator()(const ZZ& a, const ZZ& b) const
{
    return _zcompare(a.Lien(), b.Lien()) < 0;
}

TGestNoPersSosa::TGestNoPersSosa(const TGestNoPersSosa& source)
    : elements_(source.elements_), ordrePers_(source.ordrePers_), ordreSosa_(source.ordreSosa_),
      courantMLZ_(ordrePers_.end()), courantVLZ_(elements_.size())
{
}

void TGestNoPersSosa::CreerNoPers(ZZ sosa, int32_t noPers)
{
    elements_.emplace_back(sosa, noPers);
    ordrePers_.emplace(noPers, sosa);
    if (!IsSosaMax(sosa))
        ordreSosa_.emplace(sosa, noPers);
}

TGestNoPersSosa::TPosMLZ TGestNoPersSosa::ChercheNoPers(int32_t noPers, ZZ* sosa, bool setCurrent)
{
    // Entries of one person keep their order of addition: the earliest is the first of its range.
    TPosMLZ premier = ordrePers_.lower_bound(noPers);
    if (premier != ordrePers_.end() && premier->first != noPers)
        premier = ordrePers_.end();
    if (premier != ordrePers_.end() && sosa)
        *sosa = premier->second;
    if (setCurrent)
        courantMLZ_ = premier;
    return premier;
}

int32_t TGestNoPersSosa::CherchePersNoParSosa(ZZ sosa) const
{
    if (IsSosaMax(sosa))
        return -1;
    const auto trouve = ordreSosa_.find(sosa);
    return trouve == ordreSosa_.end() ? -1 : trouve->second;
}

int32_t TGestNoPersSosa::CherchePersParent(int32_t noPers, bool pere)
{
    // An absent person has no parents (its Sosa number is not 0, whose "mother" 1 is the root).
    ZZ s;
    if (ChercheNoPers(noPers, &s, false) == ordrePers_.end())
        return -1;
    const ZZ parent = RetSosaDuParent(s, pere);
    return CherchePersNoParSosa(parent);
}

int32_t TGestNoPersSosa::CherchePere(int32_t noPers)
{
    return CherchePersParent(noPers, true);
}

int32_t TGestNoPersSosa::ChercheMere(int32_t noPers)
{
    return CherchePersParent(noPers, false);
}

void TGestNoPersSosa::Lit(int i, TEltNoPersSosa* out) const
{
    *out = elements_.at(static_cast<size_t>(i));
}

void TGestNoPersSosa::Raz()
{
    elements_.clear();
    ordrePers_.clear();
    ordreSosa_.clear();
    RazPosCourante();
}

void TGestNoPersSosa::RazPosCourante()
{
    courantMLZ_ = ordrePers_.end();
    courantVLZ_ = elements_.size();
}

TGestNoPersSosa::TPosMLZ TGestNoPersSosa::NextMLZ()
{
    if (courantMLZ_ != ordrePers_.end())
        ++courantMLZ_;
    return courantMLZ_;
}

TGestNoPersSosa::TPosVLZ TGestNoPersSosa::NextVLZ()
{
    courantVLZ_ = IsLastPosCouranteVLZ() ? 0 : courantVLZ_ + 1;
    return courantVLZ_;
}

void TGestNoPersSosa::LitPosCouranteMLZ(TEltNoPersSosa* out) const
{
    if (IsLastPosCouranteMLZ())
        throw Exception(u"GestNoPersSosa : B - lecture en dehors !");
    *out = TEltNoPersSosa(courantMLZ_->second, courantMLZ_->first);
}

void TGestNoPersSosa::LitPosCouranteVLZ(TEltNoPersSosa* out) const
{
    if (IsLastPosCouranteVLZ())
        throw Exception(u"GestNoPersSosa : C - lecture en dehors !");
    *out = elements_[courantVLZ_];
}
