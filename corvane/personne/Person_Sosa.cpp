// The Sosa numbers of a person's children.
#include "corvane/personne/Person.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicSosas.h"

ZZ TPerson::InfNoStradoEnf() const
{
    ZZ plusPetit;
    TGestFichier* gest = Genealogie();
    if (!gest || !gest->FicSosas)
        return plusPetit;
    for (const TLienPers& enfant : Enreg.Enfants) {
        if (enfant.No == 0)
            break;
        const ZZ numero = gest->FicSosas->LectureNoStrado(enfant.No);
        if (EstZeroSosa(numero) || EstMoinsUnSosa(numero))
            continue;
        if (EstZeroSosa(plusPetit) || CompareSosa(numero, plusPetit) < 0)
            plusPetit = numero;
    }
    return plusPetit;
}
