#pragma once
// The rows of the name index as the person index handles them.

#include "platform/UnicodeString.h"

#include <cstdint>

class TIndexPerson {
public:
    // One row of a person without its identifier.
    struct TEnreg {
        UnicodeString Nom;
        UnicodeString Prenom;
        UnicodeString NomSoundex;
        UnicodeString PrenomSoundex;
        int16_t AnneeMin = 0;
        int16_t AnneeMax = 0;
        int32_t NoPers = 0;
        int16_t RgNom = 0;
        int16_t RgPrenom = 0;
        int16_t RgPrenomUsuel = 0;
        char TypePersonne = 0;
        char FicheSupprimee = 0;
        char Sexe = 0;
    };
};

// One row of the name index: its identifier and the row of the person.
struct TEltIndex : TIndexPerson::TEnreg {
    int32_t ID = 0;
};
