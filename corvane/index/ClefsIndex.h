#pragma once
// Maps from a person number to the rows of the name index that stand for the person, so that a
// list of many persons costs one lookup and a few row reads per person instead of a search of
// the index per person. The index manager is any type with the name index's traversal:
// StartSearchIndex (element) -> number of rows in index order, the first read into the element;
// LitNextIndex (element); StopSearchIndex (); LitIndex (row id, element) -> bool.

#include "corvane/index/IndexPerson.h"

#include <map>

using TClefsIndexParNoPers = std::multimap<int, int>;

// Empties the map and fills it, in one pass over the whole index, with (person number, row id).
template <class TGestIndex>
void InitClefIndexOfNoPers(TGestIndex& index, TClefsIndexParNoPers& carte)
{
    carte.clear();
    TEltIndex element;
    const int nbLignes = index.StartSearchIndex(element);
    for (int i = 0; i < nbLignes; ++i) {
        if (i > 0)
            index.LitNextIndex(element);
        carte.emplace(element.NoPers, element.ID);
    }
    index.StopSearchIndex();
}

// The id of the person's main row: the row of its usual first name, or of its first first name
// when it has no usual one; with nImporteLaquelle, its first row. -1 when there is none. A row
// that no longer reads back with the person's number is passed over.
template <class TGestIndex>
int FindClefIndexOfNoPers(TGestIndex& index, const TClefsIndexParNoPers& carte, const int& noPers,
                          bool nImporteLaquelle)
{
    const auto [debut, fin] = carte.equal_range(noPers);
    for (auto it = debut; it != fin; ++it) {
        TEltIndex element;
        if (!index.LitIndex(it->second, element) || element.NoPers != noPers)
            continue;
        if (nImporteLaquelle || element.IsPrincipal())
            return it->second;
    }
    return -1;
}
