// The string table of Corvane: texts by number, kept exactly (trailing blanks matter).

#include "corvane/CorvaneStrings.h"

namespace {

// The texts come with the units that quote them, numbers in increasing order; a missing number
// reads as the empty text.
const TStringTableEntry kTexts[] = {
    {5000, u"  ... Ajouter une donnée ..."},
    {6200, u"La généalogie #1 existe déjà !\n"
           u"Elle contient #2 personnes. Si vous souhaitez réellement supprimer ce dossier, veuillez le "
           u"supprimer par la palette Outils, puis créer un nouveau dossier.\n\n"
           u"Voulez-vous choisir un autre nom pour le nouveau dossier ?"},
    {6201, u"Création d'un dossier généalogique"},
};

const TStringTableRegistrar kRegistrar(kCorvaneStrings, kTexts);

}  // namespace
