#pragma once
// Persons of the old record files as the folder conversion hands them to the database module:
// empty lists to fill, the conversion's maps attached, elements carrying their old numbers.

#include "corvane/personne/Person.h"

inline TPerson PersonneAConvertir(int32_t no, TPerson::TCartesConversion* cartes)
{
    TPerson p;
    p.NoPers = no;
    p.Conversion = cartes;
    p.NouvelleFicheComplementaireEvenement();
    p.NouvelleFicheComplementaireChpsSimple();
    return p;
}

// An event of the old files under its old number, to complete before AjouteEvenement lists it.
inline TEvenement::TEnreg EvenementAncien(int32_t ancien, const char* libelle, int32_t a, int32_t b = 0,
                                          const char* date = "")
{
    TEvenement::TEnreg e;
    e.NoEven = ancien;
    e.SetLibelleChamps(libelle);
    e.NoPersA = a;
    e.NoPersB = b;
    e.Date.SetDate(date);
    return e;
}

inline void AjouteEvenement(TPerson& p, const TEvenement::TEnreg& e)
{
    p.Evenements->Ajoute(TEvenementTV(&e, e.NoEven, 0));
}
