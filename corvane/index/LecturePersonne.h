#pragma once
// How the person file's walks read the persons of their genealogy.

#include <cstdint>

class TGestFichier;
class TPerson;

// The stored record of person no; an empty record (no parents, no links) for a number without
// a person, 0 included.
void LitPersonne(TGestFichier& gest, int32_t no, TPerson& personne);
// The highest person number of the genealogy, 0 when it has none.
int32_t NbPersGenealogie(TGestFichier& gest);
