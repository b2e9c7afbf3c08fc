#pragma once
// Persons and events written straight through the module, for the tests of events and of what
// hangs on them.

#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/bdd/ModuleBDD.h"

#include <initializer_list>

// Persons 1 to n; those listed are marked deleted.
inline void EcritPersonnes(TModuleBDD& m, int n, std::initializer_list<int> supprimees = {})
{
    for (int no = 1; no <= n; ++no) {
        TPerson::TEnregPublic r;
        for (int s : supprimees)
            if (s == no)
                r.FicheSupprimee = 'O';
        m.WritePerson(&r, no);
    }
}

inline void MarquePersonne(TModuleBDD& m, int no, bool supprimee)
{
    TPerson::TEnregPublic r;
    r.FicheSupprimee = supprimee ? 'O' : 'N';
    m.WritePerson(&r, no);
}

// A saved event of persons a and b, its three lists counting as loaded, with the cited persons given.
inline TEvenement EcritEvenement(TModuleBDD& m, const char* libelle, int32_t a, int32_t b = 0,
                                 std::initializer_list<int32_t> citees = {})
{
    TEvenement e(nullptr, 0);
    e.Enreg.SetLibelleChamps(libelle);
    e.Enreg.NoPersA = a;
    e.Enreg.NoPersB = b;
    e.Enreg.SetLoaded();
    int i = 0;
    for (int32_t c : citees)
        e.Enreg.TabPersAssociee[i++] = TPersAssociee(TLienPers(c, 0), 0, 0);
    m.EnregistrementEven(e);
    return e;
}
