#pragma once
// The field definitions of a genealogy as the database module reads them: one definition per
// internal label, with the flag that makes an event shared between the persons it cites.

#include "platform/AnsiString.h"

#include <cstdint>
#include <vector>

class TChpCs {
public:
    AnsiString LibelleInterne;
    int32_t Type = 0;            // 9 once a simple field was turned into an event kind
    int32_t NbMorceaux = 1;      // pieces of a multi-piece value
    bool EvenementPartage = false;
};

class TDefChpsCs {
public:
    // The definition of that internal label (compared exactly), or null.
    const TChpCs* RechercheChampsInternePtr(const AnsiString& libelle) const
    {
        for (const TChpCs& c : Champs)
            if (c.LibelleInterne == libelle)
                return &c;
        return nullptr;
    }

    std::vector<TChpCs> Champs;
};
