#pragma once
// Small sorted collections kept by value in one contiguous array: the in-memory copy of a
// value list, the events and the simple fields of a person. Elements are found by binary
// search on their own EltCmp; the caller supplies a scratch element that receives a copy of
// every element probed, and holds the last one read when a search ends.
//
// Required of T: copy assignment, EltCmp (negative, 0, positive), operator< (used by
// Classement); EltCmpAppro only for the approximate search of RechercheDicoth.

#include "platform/TolerantSort.h"

#include <cstdint>
#include <vector>

template <class T>
class TVectorTV {
public:
    TVectorTV() = default;
    TVectorTV(const TVectorTV& other) = default;
    TVectorTV& operator=(const TVectorTV& other) = default;
    ~TVectorTV() { Raz(); }

    int GetNbElt() const { return static_cast<int>(elts_.size()); }

    // A negative index is out of range: it is taken unsigned.
    T* Lit(int i) { return EnPlage(i) ? &elts_[static_cast<size_t>(i)] : nullptr; }
    const T* Lit(int i) const { return EnPlage(i) ? &elts_[static_cast<size_t>(i)] : nullptr; }
    void Lit(int i, T& out) const
    {
        if (EnPlage(i))
            out = elts_[static_cast<size_t>(i)];
    }

    // The order is not restored: the caller knows the new value keeps its place.
    void Change(int i, T& ancien, const T& valeur)
    {
        if (!EnPlage(i))
            return;
        ancien = elts_[static_cast<size_t>(i)];
        elts_[static_cast<size_t>(i)] = valeur;
    }

    int Ajoute(const T& elt)
    {
        elts_.push_back(elt);
        return GetNbElt();
    }

    int Insere(int i, const T& elt, const T& /*inutilise*/)
    {
        if (!EnPlage(i)) {
            elts_.push_back(elt);
            return GetNbElt() - 1;
        }
        elts_.insert(elts_.begin() + i, elt);
        return i;
    }

    void Supprime(int i, const T& /*inutilise*/)
    {
        if (EnPlage(i))
            elts_.erase(elts_.begin() + i);
    }

    void Raz() { elts_.clear(); }

    // The element orders of the documents are not all strict weak orders (TEvenementTV never
    // answers "equal"), hence the tolerant sort.
    void Classement()
    {
        TolerantSort(elts_.begin(), elts_.end(), [](const T& a, const T& b) { return a < b; });
    }

    int RechercheDicoth(T& tmp, const T& cherche, bool approx, int debut) const
    {
        int lo = debut < 0 ? 0 : debut;
        if (elts_.empty() || lo >= GetNbElt())
            return -1;
        int hi = GetNbElt() - 1;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (Compare(mid, cherche, tmp) > 0)
                lo = mid;
            else
                hi = mid;
        }
        if (Compare(lo, cherche, tmp) == 0)
            return lo;
        if (Compare(hi, cherche, tmp) == 0)
            return hi;
        if (!approx)
            return -1;
        tmp = elts_[static_cast<size_t>(lo)];
        if (cherche.EltCmpAppro(tmp) <= 0)
            return lo;
        tmp = elts_[static_cast<size_t>(hi)];
        return hi;
    }

    // Lower bound: pos is the first element that does not sort before the searched one; when
    // every element sorts before it, pos = dernier and avantOuEgal is false.
    void RechercheDichotomiqueApprochee(int dernier, int& pos, bool& avantOuEgal, const T& cherche, T& tmp,
                                        bool* egal = nullptr) const
    {
        if (elts_.empty())
            return;
        if (dernier == -1)
            dernier = GetNbElt() - 1;
        pos = 0;
        avantOuEgal = false;
        int lo = 0;
        int hi = dernier;
        while (hi - lo > 1 && pos == 0) {
            const int mid = (lo + hi) / 2;
            const int c = Compare(mid, cherche, tmp);
            if (c == 0)
                pos = mid;
            else if (c < 0)
                hi = mid;
            else
                lo = mid;
        }
        if (pos == 0) {
            if (Compare(lo, cherche, tmp) <= 0)
                pos = lo;
            else if (hi == lo)
                pos = std::min(hi + 1, dernier);
            else
                pos = Compare(hi, cherche, tmp) <= 0 ? hi : std::min(hi + 1, dernier);
        }
        const int c = Compare(pos, cherche, tmp);
        avantOuEgal = c <= 0;
        if (egal)
            *egal = c == 0;
    }

    int AjouteClasse(const T& elt, T& tmp, bool& ajoute, bool enFin)
    {
        if (enFin || elts_.empty()) {
            elts_.push_back(elt);
            ajoute = true;
            return GetNbElt() - 1;
        }
        int pos = 0;
        bool avantOuEgal = false;
        bool egal = false;
        RechercheDichotomiqueApprochee(GetNbElt() - 1, pos, avantOuEgal, elt, tmp, &egal);
        if (egal) {
            ajoute = false;
            return pos;
        }
        ajoute = true;
        if (!avantOuEgal) {
            elts_.push_back(elt);
            return GetNbElt() - 1;
        }
        elts_.insert(elts_.begin() + pos, elt);
        return pos;
    }

    // Event elements: an element with the same event identifier is present.
    template <class E>
    bool Find(const E& elt) const
    {
        for (const T& e : elts_)
            if (e.Enreg.NoEven == elt.Enreg.NoEven)
                return true;
        return false;
    }

private:
    bool EnPlage(int i) const { return static_cast<unsigned>(i) < elts_.size(); }

    // The searched element against a copy of element i: negative when it sorts before.
    int Compare(int i, const T& cherche, T& tmp) const
    {
        tmp = elts_[static_cast<size_t>(i)];
        return cherche.EltCmp(tmp);
    }

    std::vector<T> elts_;
};
