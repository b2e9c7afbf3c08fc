#pragma once
// The caption lines a picture strip can write under each thumbnail, and how many lines of room
// it keeps for them.

#include "platform/UnicodeString.h"

#include <vector>

struct TConfigInfo {
    UnicodeString Libelle;
    bool Affiche = false;
};

class TConfigVisu {
public:
    // Appends the four standard lines, hidden; called once by the strip when it has loaded.
    void vcInitialisation();
    // The number of shown lines, but at least 1.
    void ComptCheckClick();

    int NbLibellesAffiches = 0;
    std::vector<TConfigInfo> Infos;
};
