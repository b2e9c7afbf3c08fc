#pragma once
// What the simple fields and the events of a person share: rows reached by 1-based rank, rank
// lists, and the rows of one label.

#include "corvane/fichier/VectorTV.h"
#include "platform/AnsiString.h"

#include <memory>

namespace rangs_personne {

// The ranks, as character codes, of the rows of the label (and of the couple number, when the
// row's own is asked for: 0 selects the rows that belong to no couple).
template <class T>
AnsiString Rangs(const TVectorTV<T>* liste, const AnsiString& libelle, int coupleNo)
{
    AnsiString rangs;
    if (!liste)
        return rangs;
    for (int i = 0; i < liste->GetNbElt() && i < 255; ++i) {
        const T& elt = *liste->Lit(i);
        if (elt.Enreg.IsLibelleChamps(libelle) && elt.RangConjoint == coupleNo)
            rangs += static_cast<char>(i + 1);
    }
    return rangs;
}

template <class T>
T* ElementNo(const std::unique_ptr<TVectorTV<T>>& liste, int rang)
{
    return liste && rang >= 1 ? liste->Lit(rang - 1) : nullptr;
}

// The 0-based index of the first (last) row of the label; -1 when none has it.
template <class T>
int PremierIndex(const TVectorTV<T>* liste, const AnsiString& libelle)
{
    for (int i = 0; liste && i < liste->GetNbElt(); ++i)
        if (liste->Lit(i)->Enreg.IsLibelleChamps(libelle))
            return i;
    return -1;
}

template <class T>
int DernierIndex(const TVectorTV<T>* liste, const AnsiString& libelle)
{
    for (int i = liste ? liste->GetNbElt() - 1 : -1; i >= 0; --i)
        if (liste->Lit(i)->Enreg.IsLibelleChamps(libelle))
            return i;
    return -1;
}

// Copies the record of the rank, or an empty one when the list does not hold the rank.
template <class T, class E>
bool CopieNo(const std::unique_ptr<TVectorTV<T>>& liste, int rang, E& enreg)
{
    const T* elt = ElementNo(liste, rang);
    enreg = elt ? elt->Enreg : E();
    return elt != nullptr;
}

}  // namespace rangs_personne
