#pragma once
// What the simple fields and the events of a person share: rows reached by 1-based rank, rank
// lists, and the rows of one label.

#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/VectorTV.h"
#include "platform/AnsiString.h"

#include <algorithm>
#include <memory>
#include <vector>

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

// The stored number of a row; 0 for a row never stored.
inline int32_t NoLigne(const TEvenementTV& elt) { return elt.Enreg.NoEven; }
inline int32_t NoLigne(const TChpsSimpleTV& elt) { return elt.No; }

// The 0-based index of the first row of that number; -1 when none has it.
template <class T>
int IndexNo(const TVectorTV<T>* liste, int32_t no)
{
    for (int i = 0; liste && i < liste->GetNbElt(); ++i)
        if (NoLigne(*liste->Lit(i)) == no)
            return i;
    return -1;
}

// The numbers of the rows of a rank list, in its order.
template <class T>
std::vector<long> Numeros(const TVectorTV<T>& liste, const AnsiString& rangs)
{
    std::vector<long> nos;
    for (int i = 1; i <= rangs.Length(); ++i)
        if (const T* elt = liste.Lit(static_cast<unsigned char>(rangs[i]) - 1))
            nos.push_back(NoLigne(*elt));
    return nos;
}

// The rank list of the rows whose number is one of these.
template <class T>
AnsiString Positions(const TVectorTV<T>* liste, const std::vector<long>& nos)
{
    AnsiString rangs;
    for (int i = 0; liste && i < liste->GetNbElt() && i < 255; ++i)
        if (std::find(nos.begin(), nos.end(), NoLigne(*liste->Lit(i))) != nos.end())
            rangs += static_cast<char>(i + 1);
    return rangs;
}

}  // namespace rangs_personne
