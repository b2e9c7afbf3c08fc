#include "corvane/index/LecturePersonne.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"

void LitPersonne(TGestFichier& gest, int32_t no, TPerson& personne)
{
    personne.NouvelleFiche(no);
    personne.Gest = &gest;
    // Row 0 is the file's header, never a person.
    if (no > 0 && gest.ModuleBDD)
        gest.ModuleBDD->ReadPerson(&personne.Enreg, no);
}

int32_t NbPersGenealogie(TGestFichier& gest)
{
    return gest.ModuleBDD ? gest.ModuleBDD->GetMaxNoPers() : 0;
}
