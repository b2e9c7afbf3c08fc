#pragma once
// The in-memory person as the database module reads and writes it: its number, its stored record
// and its parent record. The person file and the person's lists of events grow around it later.

#include "corvane/Gest_fic_Liens.h"

#include <cstdint>

class TPerson {
public:
    enum { NbConjoints = 150, NbEnfants = 150, TailleNom = 100, TaillePrenoms = 70 };

    // The stored person.
    struct TEnregPublic {
        char TypePersonne = 'P';    // 'P' person, 'T' witness-only record
        char FicheSupprimee = 'N';  // 'O' deleted, 'N' not deleted
        char Sexe = '?';            // 'M', 'F' or '?'
        TLienPers Pere;
        TLienPers Mere;
        TLienConj Conjoints[NbConjoints];  // a link whose number is 0 or less is free
        TLienPers Enfants[NbEnfants];
        char16_t Nom[TailleNom + 1] = {};
        char16_t Prenoms[TaillePrenoms + 1] = {};
        int16_t OrdrePU = 0;  // rank of the usual first name
        int32_t Note = 0;     // first record of the person's note, 0 when none
    };

    // The two pairs of parents: B the first, A the additional one; a selector of 2 makes the A
    // parent the main one.
    struct TNoParent {
        int32_t NoPereB = 0;
        int32_t NoMereB = 0;
        int32_t NoPereA = 0;
        int32_t NoMereA = 0;
        int32_t PerePrinc = 0;
        int32_t MerePrinc = 0;
    };

    enum { NbLiens = 100 };

    int32_t NoPers = 0;
    TEnregPublic Enreg;
    TNoParent NoParent;
    // The events in which the person is cited, 0 where there is none, and whether they were read.
    int32_t LiensCitation[NbLiens] = {};
    bool LiensCitationCharges = false;

    bool FicheSupprimee() const { return Enreg.FicheSupprimee == 'O'; }
    // Clears the record before a read of that person.
    void NouvelleFiche(int32_t noPers)
    {
        NoPers = noPers;
        Enreg = TEnregPublic();
    }
};
