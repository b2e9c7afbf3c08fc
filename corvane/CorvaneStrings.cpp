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
    {6202, u"Souhaitez-vous inverser le sexe de tous les conjoints ?"},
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
    {7250, u" ou Donnée équivalente"},
    {9100, u"#NOGEN ; N° générat.;20;10"},
    {9101, u"#NOARB ; N° arbitraire;30;20"},
    {9102, u"#AGEDECES ; Age au décès;25;10"},
    {9103, u"#NBENF ; Nb enf.;15;4"},
    {9104, u"#NBCONJ ; Nb conj.;15;4"},
    {9105, u"#AGEUNION ; Age(s) union(s);30;20"},
    {9106, u"#AGEAUJOURDHUI ; Age aujourd'hui;20;10;Né il y a;Née il y a"},
    {9107, u"#ZODIAQUE ;;20;20"},
    {9108, u"#AGEAUDECESPERE ; Age au décès du père;20;20"},
    {9109, u"#AGEAUDECESMERE ; Age au décès de la mère;20;20"},
    {9110, u"#NBNOSOSA ; Nb N° Sosa-Stradonitz;25;4"},
};

const TStringTableRegistrar kRegistrar(kCorvaneStrings, kTexts);

}  // namespace
