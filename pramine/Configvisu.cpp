#include "pramine/Configvisu.h"

#include <algorithm>

void TConfigVisu::vcInitialisation()
{
    NbLibellesAffiches = 0;
    for (const char16_t* libelle : {u"Code Postal", u"Ville", u"Mot Clé", u"Numero de CD"})
        Infos.push_back({UnicodeString(libelle), false});
    ComptCheckClick();
}

void TConfigVisu::ComptCheckClick()
{
    const auto affiches = std::count_if(Infos.begin(), Infos.end(), [](const TConfigInfo& i) { return i.Affiche; });
    NbLibellesAffiches = std::max(1, static_cast<int>(affiches));
}
