// Item-data objects of list entries.

#include "ustrel/texte/Baseobjet.h"

#include <tuple>

bool TObjectInt::operator<(const TObjectInt& autre) const
{
    return std::tie(Valeur2, Valeur1, Valeur3) < std::tie(autre.Valeur2, autre.Valeur1, autre.Valeur3);
}

TObjectInt& TObjectInt::operator=(const TObjectInt& autre)
{
    Valeur1 = autre.Valeur1;
    Valeur2 = autre.Valeur2;
    Valeur3 = autre.Valeur3;
    return *this;
}
