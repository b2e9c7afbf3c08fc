#pragma once
// Kinship tests over the recorded parents of a genealogy's persons.

#include <cstdint>

class TGestFichier;

// Whether the two persons are of the same blood: their ancestries, each person counted in its
// own, share a person. A person is consanguineous with itself and with its ancestors.
bool IsPersonneEnConsanguinite(TGestFichier& gest, int32_t noPers1, int32_t noPers2);
// Whether cherche lies on the line that climbs from depart through the father, or the mother
// when the father is not recorded, comparing at most profondeur persons (depart included).
bool EstDansAscendanceAgnatique(TGestFichier& gest, int32_t cherche, int32_t depart, int profondeur);
