#pragma once
// One address found at a place: a lieu-dit, with the data of the rows of the asked label.

#include "platform/UnicodeString.h"

#include <cstdint>

struct SAdresseEvenements {
    UnicodeString LieuDit;  // at most 50 characters
    UnicodeString Donnee;   // at most 300 characters; empty unless the rows have the asked label
    bool LibelleDemande = false;
    int32_t Nombre = 0;     // rows with this address
};
