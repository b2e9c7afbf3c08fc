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
    {7201, u"Nom"},
    {7202, u"Prénoms"},
    {7203, u"Sexe"},
    {7204, u"N° Sosa-Strad."},
    {7205, u"Evénement simple"},
    {7206, u"Evénement avec info"},
    {7207, u"Texte"},
    {7208, u"Nombre"},
    {7209, u"Date"},
    {7210, u"Liste de choix"},
    {7211, u"Booléen : Oui/Non/? "},
    {7212, u"Autres !"},
    {7213, u"Date de dernière modification"},
    {7214, u"Date de création"},
    {7215, u"E-mail"},
    {7216, u"Date de dernière notification"},
    {7217, u"Marqueurs"},
};

const TStringTableRegistrar kRegistrar(kCorvaneStrings, kTexts);

}  // namespace
