// The field set that every genealogy starts from, and the completion of files written before
// some of its fields existed. The lines are those of the field-definition file, in UTF-8 here.

#include "corvane/champs/Csstruct.h"

#include "platform/Codepage.h"

#include <array>
#include <cstring>
#include <functional>
#include <string_view>

namespace {

// clang-format off
const std::array<const char*, 84> LignesStandard = {
    "NOM\tNom\tNOM\tNom de la personne\t1\t100\t\t_NOM\t\t\tN\tP",
    "PRENOM\tPrénoms\tPRENOM\t\t1\t70\t\t_PRENOM\t\t\tN\tP",
    "SEXE\tSexe\tSEXE\t\t0\t\t\t_SEXE\t\t\tN\tP",
    "SOSA\tNo Sosa\tNOSOSA\t\t1\t30\t\t_SOSA\t\t\tN\tP",
    "IMAGE\tImage\tEC\t\t1\t300\tLégende\t_IMG\t\t\tO\tP\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tPHOTOS",
    "NAISSANCE\tNaissance\tES\t\t1\t20\t\tBIRT\t\t\tN\tP\t°\tNé\tNée\t\t\t\tBAPTEME\tO\t#S (est né/est née|naît|voit le jour) #D #L$#S (est né/est née|naît|voit le jour) #L #D$#D (est né/est née|naît|voit le jour) #S #L$#L (est né/est née|naît|voit le jour) #S #D$(il est né/elle est née|il naît/elle naît|il voit le jour/elle voit le jour) #D #L$(il est né/elle est née|il naît/elle naît|il voit le jour/elle voit le jour) #L #D\tO",
    "BAPTEME\tBaptême\tES\t\t1\t20\t\tCHR/BAPM\t\t\tN\tP\tb\tBaptisé\tBaptisée\tN\tO\t0\t\tN\t#S (est baptisé/est baptisée) #D #L$#D (est baptisé/est baptisée) #S #L$(il est baptisé/elle est baptisée) #D #L$#D, (a lieu son baptême) #L\tO",
    "ADOPTION\tAdoption\tES\t\t1\t15\t\tADOP\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tO",
    "SERVICE_MILITAIRE\tService militaire\tEC\tDétail des services\t1\t300\tFormation / Campagne\tMILI\t_DETAIL\t44\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tN\t\t\tServ\tAUTRES",
    "RESIDENCE\tRésidence\tEC\t\t1\t300\tAdresse\tRESI\tADDR\t\tO\tP\t\t\t\tN\tO\t0\t\tN\t#S (habite|réside|demeure|est domicilié/est domiciliée) #L #D$#D, #S (habite|réside|demeure|est domicilié/est domiciliée) #L\tO",
    "CONCUBINAGE\tConcubinage\tES\t\t1\t15\t\t_CCB\t\t\tN\tC\t\t\t\t\t\t\tBANS\tO\t\tO",
    "PACS\tPacs\tES\tPacte civil de solidarité\t1\t15\t\t_PCS\t\t\tN\tC\t\t\t\t\t\t\tCONCUBINAGE\tO\t#S ((établissent un pacs) #D #L$#S (se pacsent) #L #D\tO\t\t\t\t\t\t\txp",
    "FIANCAILLES\tFiançailles\tES\t\t1\t20\t\tENGA\t\t\tN\tC\t\t\t\tN\tO\t0\t\tN\t#S (se fiancent) #D #L$#D, les (fiançailles de) #S (ont lieu) #L\tO",
    "BANS\tBans\tES\tPublication des bans de mariage\t1\t20\t\tMARB\t\t30\tO\tC\t\t\t\t\t\t\tFIANCAILLES\tO\t\tO",
    "CTR-MARIAGE\tContrat mariage\tES\t\t1\t20\t\tMARC\t\t\tN\tC\tcm\tContrat de mariage\tContrat de mariage\t\t\t\tPACS\tO\t#S (établissent un contrat de mariage) #D #L$(Un contrat est établi) #D #L (avant le mariage de) #S$#S (font rédiger un contrat de mariage) #L #D\tO",
    "UNION\tUnion\tES\t\t1\t20\t\tMARR\t\t\tN\tC\tx\tMarié\tMariée\t\t\t\tCTR-MARIAGE\tO\t#S (se sont unis|se sont mariés) #D #L$#D #S (se sont unis|se sont mariés) #L\tO",
    "DIVORCE\tDivorce\tES\t\t1\t20\t\tDIV\t\t\tN\tC\t)(\tDivorcé\tDivorcée\tN\tO\t0\t\tN\t#S (divorcent) #D #L$#D, #S (divorcent) #L$(Le mariage de) #S (est dissous suite à la procédure de divorce) #D #L\tO",
    "RETRAITE\tRetraite\tES\t\t1\t15\t\tRETI\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tO",
    "RELATION\tRelation\tES\t\t1\t50\t\t_REL\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "RECENSEMENT\tRecensement\tEC\tRecensement de population\t3\t90, 4, 3\tQuartier, n° maison, n° ménage\tCENS\tADDR,_NOMAISON,_NOMENAGE\t\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tO",
    "DIPLOME\tDiplôme\tEC\t\t1\t300\tIntitulé\tGRAD\tTYPE\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "NATURALISAT\tNaturalisation\tES\tObtention de la nationalité\t1\t20\t\tNATU\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "TESTAMENT\tTestament\tES\t\t1\t15\t\tWILL\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "BAR_MITZVAH\tBar Mitzvah\tES\tCérémonie juive\t1\t15\t\tBARM\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tO",
    "BAS_MITZVAH\tBas Mitzvah\tES\tCérémonie juive\t1\t15\t\tBASM\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tO",
    "DISPENSES_CONSANGUI\tDispenses de consanguinité\tES\t\t1\t15\t\t_DPC\t\t\tN\tC\t\t\t\t\t\t\t\t\t\tO",
    "DISPENSES_AFFINITE\tDispenses d'affinité\tES\t\t1\t15\t\t_DPA\t\t\tN\tC\t\t\t\t\t\t\t\t\t\tO",
    "DECORATION\tDécoration / Médaille\tEC\tDécoration et médaille de la personne\t1\t300\t\t_DECO/DECO\t\t139\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tDéco / Méd\tAUTRES",
    "EVENEMENT\tEvénement\tEC\t\t2\t100, 200\tIntitulé, Donnée\tEVEN/_EVT\tTYPE, \t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "CHAHADA\tChahada\tES\tProfession de foi musulmane\t1\t15\t\t_CHD\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tO",
    "EL_HADJ\tEl hadj\tES\tPélerinage à la Mecque\t1\t15\t\t_ELH\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "DECES\tDécès\tES\t\t1\t20\t\tDEAT\t\t\tN\tP\t+\tDécédé\tDécédée\t\t\t\tINHUMATION\tO\t#S (est décédé/est décédée|meurt|nous a quitté) #D #L$#D (est décédé/est décédée|meurt|nous a quitté) #S #L$#L (est décédé/est décédée|meurt|nous a quitté) #S #D\tO",
    "INVENTAIRE_DECES\tInventaire après décès\tES\t\t1\t15\t\t_IVD\t\t\tN\tP\t\t\t\tO\t\t\t\t\t\tO",
    "INHUMATION\tInhumation\tES\t\t1\t20\t\tBURI\t\t\tN\tP\t(+)\tInhumé\tInhumée\tO\tO\t0\t\tN\t#S (est inhumé/est inhumée) #D #L$#D, #S (est inhumé/est inhumée) #L\tO",
    "CREMATION\tCrémation\tES\tIncinération du corps\t1\t20\t\tCREM\t\t\tN\tP\t\t\t\tO\t\t\t\t\t\tO",
    "COHE_VALID\tCohérences validées\tCPB\t\t1\t1\t\t_CHV\t\t\tN\tP",
    "PROFESSION\tProfessions\tEC\t\t1\t300\t\tOCCU\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "SIGNATURE\tSignature\tCPB\t\t1\t1\t\tSIGN\t\t\tN\tP",
    "EDUCATION\tEducation\tCPA\t\t1\t300\tNiveau d'instruction\tEDUC\t\t\tN\tP",
    "CONFIDENTIEL\tConfidentiel\tCPB\tPersonne ne souhaitant pas apparaître dans les documents imprimés\t1\t1\t\t_CFT\t\t\tN\tP",
    "RELIGION\tReligion\tCPC\t\t8\t13, 12, 12, 12, 13, 13, 13, 13\tAnglicane, Athée, Boudhiste, Catholique, Juive, Musulmane, Orthodoxe, Protestante\tRELI\t, , , , , , , \t\tO\tP",
    "NATIONALITE\tNationalité\tEC\t\t1\t300\t\tNATI\t\t\tO\tP",
    "TITRE\tTitre\tEC\tTitre de noblesse ou titre honorifique\t1\t300\t\tTITL\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "DCF\tDate de création\tDCF\t\t1\t16\t\t_DCT\t\t\tN\tP",
    "DDMF\tDate dern. modif.\tDDMF\t\t1\t16\t\tCHAN/_DDMF\t\t\tN\tP",
    "FILIATION_PERE\tFiliation avec le père\tCPB\tLe champ filiation avec le père indique si elle est certaine, incertaine ou indéterminée \t1\t1\t\t_FILP\t\t\tN\tN\t\t\t\tN\tO\t-1",
    "FILIATION_MERE\tFiliation avec la mère\tCPB\tLe champ filiation avec la mère indique si elle est certaine, incertaine ou indéterminée\t1\t1\t\t_FILM\t\t\tN\tN\t\t\t\tN\tO\t-1",
    "EMAIL\te-mail\tEMAIL\te-mail de la personne\t1\t70\t\tEMAIL\t\t\tO\tP",
    "ABN_NOTIF\tAbonné à la notification\tCPB\tPersonne abonnée à l'envoi d'email\t1\t1\t\t_ABNOTIF\t\t\tN\tP",
    "DDNOTIF\tDate de notification.\tDDNOTIF\t\t1\t16\t\t_DDNOTIF\t\t\tN\tP",
    "S_P\tPersonne sans descendance\tCPB\tPersonne sans descendance\t1\t1\t\t_SP\t\t\tN\tP",
    "S_A\tPersonne sans alliance\tCPB\tPersonne sans alliance\t1\t1\t\t_SA\t\t\tN\tP",
    "RELATION_PRIV\tRelation privilégiée\tES\t\t1\t50\t\t_RELPRIV\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO\t\t\t\tO",
    "P_SA\tAscendance inconnue\tCPB\tAscendance inconnue\t1\t1\t\t_PSA\t\t\tN\tP",
    "ORIGINE_DONNEE\tOrigine de la donnée\tCPA\tDescription\t1\t80\t\t_ORG\t\t\tN\tP",
    "DISTANCECUM\tMobilité en KM\tCPN\t\t1\t10\t\t_DISTANCECUM\t\t\tN\tP",
    "IMAGE_SIGNATURE\tImage Signature\tEC\t\t1\t300\t\t_IMGSIGN\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO",
    "SIGNALEMENT\tSignalement\tEC\t\t3\t20, 20, 10\tCheveux, Yeux, Taille\t_SIGNALEMENT\t_CHEVEUX, _YEUX, _TAILLE\t191, 192, 193\tN\tP\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tN\t\t\tSign\tAUTRES",
    "REGISTRE_MATRICULE\tRegistre Matricule\tEC\t\t4\t20, 4, 5, 5\tBureau, Classe, Matricule, Degré d'instruction\t_REGISTREMATRICULE\t, , , \t175, 176, 177, 178\tN\tP\t\t\t\tN\tO\t0\tMILIT_JUSTICE|DECORATION|MILIT_GRADE|RESIDENCE|SERVICE_MILITAIRE|SIGNALEMENT\tN\t\tO\t0\t0\t\tN\t\t\tRegi\tAUTRES",
    "DOCUMENT\tDocument\tEC\t\t1\t300\tLégende\t_DOC\t\t\tO\tP",
    "PHOTO_GROUPE\tPhotos de groupe\tEC\t\t1\t300\tPhotos de groupe\t_PHOTOGROUPE\t\t\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tO",
    "IMAGE_SRC\tImage source\tEC\t\t1\t300\tEvenement Source\t_IMGSRC\t\t117\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tImgSrc",
    "SURNOM\tSurnom\tCPA\t\t1\t300\t\tNAME\tNICK\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "ADRL1\tContact - Adresse 1\tCPA\t\t1\t300\t\tADDR\t\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "ADRL2\tContact - Adresse 2\tCPA\t\t1\t300\t\tADDR\tCONT\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "ADRCP\tContact - Code Postal\tCPA\t\t1\t10\t\tADDR\tPOST\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "ADRVILLE\tContact - Ville\tCPA\t\t1\t300\t\tADDR\tCITY\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "ADRPAYS\tContact - Pays\tCPA\t\t1\t300\t\tADDR\tCTRY\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "TELEPHONE\tTéléphone\tCPA\t\t1\t300\t\tPHON\t\t\t\tN\tP\t\t\t\t\t\t\t\t\tN",
    "IMAGE_BLASON\tImage Blason\tES\t\t1\t50\t\t_IMGBLASON\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tO\t\t\t\tO\t\t\tBlason",
    "TRAUMATISME\tTraumatisme\tCPA\t\t1\t300\t\t_TRAUMA\t\t\tO\tP\t\t\t\t\t\t\t\t\tN\t\t\t\t\t\t\t\tTrauma",
    "SYMPTOME\tSymptôme\tCPA\t\t1\t300\t\t_SYMPTOMS\t\t\tO\tP\t\t\t\t\t\t\t\t\tN\t\t\t\t\t\t\t\tSympt",
    "PATHOLOGIE\tPathologie\tCPA\t\t1\t300\t\t_PATHOLOGY\t\t\tO\tP\t\t\t\t\t\t\t\t\tN\t\t\t\t\t\t\t\tPatho",
    "MORT_POUR_LA_FRANCE\tMort pour la France\tCPB\t\t1\t1\t\t_MPLF\t\t\tN\tP\t+\tMort pour la France\tMorte pour la France\t\t\t0\t\t\t\tN",
    "ID_PERS\tIdentifiant Trovalinde\tCPA\t\t1\t300\t\t\t\t\tN\tP",
    "MARQUEURS\tMarqueurs\tCPT\t\t1\t300\tLibellé\t_ETI\t\t\tO\tP",
    "MILIT_JUSTICE\tAntécédent judiciaire\tEC\t\t2\t25, 25\tCondamnation, Tribunal\t_JUSTICEMILITAIRE\t_CONDAMNATION, _TRIBUNAL\t203, 204\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tN\t\t\t\tAUTRES",
    "MILIT_GRADE\tGrade\tEC\tGrade militaire\t1\t300\tGrade\t_GRADEMILITAIRE\t\t205\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tGrd\tAUTRES",
    "MILIT_STATUT\tMilit. Statut\tEC\tDéserteur, Prisonnier, Porté disparu, Fusillé, Résistant...\t1\t300\t\t_MILITAIRESTATUT\t\t206\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tStatut Mil\tAUTRES",
    "MILIT_REFORME\tMilit. Réforme\tEC\t\t2\t15, 285\ttype, Commission\t_MILITAIREREFORME\t_TYPE, _COMMISSION\t207, 208\tN\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tReform\tAUTRES",
    "MILIT_REMPLACEMENT\tMilit. Remplacement\tES\tSaisir le remplaçant militaire dans les personnes citées\t1\t15\t\t_MILITREMPLACEMENT\t\t209\tO\tP\t\t\t\tN\tO\t0\t\tN\t\tN\t0\t0\t\tN\t\t\tRempl. milit.\tAUTRES",
    "CONCESSION_FUNERAIRE\tConcession funéraire\tEC\t\t3\t20, 25, 25\tNuméro, Durée, Surface\t_CONCESSIONFUNERAIRE\t_NUM, _DURATION, _SURFACEAREA\t201, 202, 210\tN\tP\t\t\t\tO\tO\t0\tINHUMATION\tN\t\tO\t0\t0\t\tO\t\t\tConc. funér.\tAUTRES",
    "MARIAGE_RELIGIEUX\tMariage religieux\tES\t\t1\t15\t\tMARR/_MARRREL\tTYPE\t214\tN\tC\t\t\t\tN\tO\t0\t\tN\t\tO\t0\t0\t\tN\t\t\tXr\tAUTRES",
    "ORIGINE_SUISSE\tLieu d'origine CH\tCPA\tPour les suisses, c'est la commune d'attache ancestrale\t1\t300\t\t_ORIGINE\t\t213\tO\tP\t\t\t\tN\tO\t0\t\t\t\tN\t0\t0\t\tN\t\t\tOrigine\tAUTRES",
};
const std::array<const char*, 20> LignesSecondaires = {
    "FACT\tFait remarquable\tEC\t\t2\t100, 200\tIntitulé, Donnée\tFACT\tTYPE,\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "FCOM\tPremière communion\tEC\t\t1\t300\t\tFCOM\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "ORDN\tOrdination\tEC\t\t1\t300\t\tORDN\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "IMMIGRATION\tImmigration\tEC\t\t1\t300\t\tIMMI\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "EMIGRATION\tÉmigration\tEC\t\t1\t300\t\tEMIG\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "IDNO\tNuméro d'identification\tCPA\t\t1\t300\t\tIDNO\t\t\tO\tP",
    "REFN\tRéférence\tCPA\t\t1\t300\t\tREFN\t\t\tO\tP",
    "SSN\tNuméro de sécurité sociale\tCPA\t\t1\t300\t\tSSN\t\t\tO\tP",
    "DSCR\tDescription physique\tEC\t\t1\t300\t\tDSCR\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "PROP\tPropriété\tEC\t\t1\t300\t\tPROP\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "CONF\tConfirmation\tEC\t\t1\t300\t\tCONF\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "HOMOLOGATION\tHomologation\tEC\t\t1\t300\t\tPROB\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "HEAL\tSanté\tEC\t\t1\t300\t\tHEAL\t\t\tO\tP\t\t\t\t\t\t\t\t\t\tN",
    "MARS\tMariage règlement\tEC\t\t1\t300\t\tMARS\t\t\tO\tC\t\t\t\t\t\t\t\t\t\tN",
    "MARL\tLicence de mariage\tEC\t\t1\t300\t\tMARL\t\t\tO\tC\t\t\t\t\t\t\t\t\t\tN",
    "SOUR\tBibliographie\tES\t\t1\t20\t\t_SOUR\t\t\tN\tP\t\t\t\t\t\t\t\t\t\tN",
    "SOURF\tBibliographie famille\tES\t\t1\t20\t\t_SOURF\t\t\tN\tC\t\t\t\t\t\t\t\t\t\tN",
    "EVENEMENT_COUPLE\tEvénement couple\tEC\t\t2\t100, 200\tIntitulé, Donnée\tEVEN/_EVTC\tTYPE, \t\tO\tC\t\t\t\t\t\t\t\t\t\tO",
    "IMAGE_COUPLE\tImage couple\tEC\t\t1\t300\tLégende\t_IMGFAM\t\t\tO\tC\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\tPHOTOS_COUPLE",
    "FSFTID\tNuméro d'identification FamilySearch\tCPA\t\t1\t300\t\t_FSFTID\t\t\tO\tP",
};
// clang-format on

const char* LigneStandard(std::string_view libelle)
{
    for (const char* ligne : LignesStandard)
        if (std::string_view(ligne, std::strcspn(ligne, "\t")) == libelle)
            return ligne;
    return nullptr;
}

// What completion does for one field: add it when missing (with its companion), and when it is
// present rename the GEDCOM tags older editions gave it.
struct TRegleCompletion {
    const char* libelle;
    bool ajoute;
    const char* ancienTag = nullptr;
    const char* autreAncienTag = nullptr;
    const char* nouveauTag = nullptr;
    const char* compagnon = nullptr;
};

const TRegleCompletion kRegles[] = {
    {"IMAGE_SRC", true, "IMG_SRC", "_IMG_SRC", "_IMGSRC"},
    {"FILIATION_PERE", true, nullptr, nullptr, nullptr, "FILIATION_MERE"},
    {"ORIGINE_DONNEE", true},
    {"EMAIL", true},
    {"ABN_NOTIF", true, "_AB_NOTIF", nullptr, "_ABNOTIF"},
    {"S_P", true, "_S_P", nullptr, "_SP"},
    {"RELATION_PRIV", true, "_REL_PRIV", nullptr, "_RELPRIV"},
    {"P_SA", true, "_P_SA", nullptr, "_PSA"},
    {"DDNOTIF", true},
    {"DISTANCECUM", true},
    {"IMAGE_SIGNATURE", true, "_IMG_SIGN", nullptr, "_IMGSIGN"},
    {"SIGNALEMENT", true},
    {"REGISTRE_MATRICULE", true, "_REGISTRE_MATRICULE", nullptr, "_REGISTREMATRICULE"},
    {"RECENSEMENT", true},
    {"DOCUMENT", true},
    {"EVENEMENT", true},
    {"DIPLOME", true},
    {"DECORATION", true},
    {"S_A", true},
    {"DCF", true},
    {"TITRE", true},
    {"BAPTEME", false, "CHR", nullptr, "CHR/BAPM"},
    {"DDMF", false, "CHAN", nullptr, "CHAN/_DDMF"},
    {"SURNOM", true},
    {"ADRL1", true},
    {"ADRL2", true},
    {"ADRCP", true},
    {"ADRVILLE", true},
    {"ADRPAYS", true},
    {"TELEPHONE", true},
    {"IMAGE_BLASON", true, "_IMG_BLASON", nullptr, "_IMGBLASON"},
    {"TRAUMATISME", true},
    {"SYMPTOME", true},
    {"PATHOLOGIE", true},
    {"PHOTO_GROUPE", true, "PHOTO_GROUPE", "_PHOTO_GROUPE", "_PHOTOGROUPE"},
    {"MORT_POUR_LA_FRANCE", true},
    {"NOM", false, "", nullptr, "_NOM"},
    {"PRENOM", false, "", nullptr, "_PRENOM"},
    {"SEXE", false, "", nullptr, "_SEXE"},
    {"SOSA", false, "", nullptr, "_SOSA"},
    {"MILIT_JUSTICE", true},
    {"MILIT_GRADE", true},
    {"MILIT_STATUT", true},
    {"MILIT_REFORME", true},
    {"MILIT_REMPLACEMENT", true},
    {"CONCESSION_FUNERAIRE", true},
    {"MARIAGE_RELIGIEUX", true},
    {"ORIGINE_SUISSE", true},
};

// The sentences older files lack; they differ a little from those of the built-in lines.
const char* const kPhrases[][2] = {
    {"NAISSANCE", "#S (est né/est née|naît|voit le jour) #D #L$#S (est né/est née|naît|voit le jour) #L #D$"
                  "#D (est né/est née|naît|voit le jour) #S #L$#L (est né/est née|naît|voit le jour) #S #D$"
                  "(il est né/elle est née|il naît/elle naît|il voit le jour/elle voit le jour) #D #L$"
                  "(il est né/elle est née|il naît/elle naît|il voit le jour/elle voit le jour) #L #D "},
    {"BAPTEME", "#S (est baptisé/est baptisée) #D #L$#D (est baptisé/est baptisée) #S #L$"
                "#D, (a lieu le baptême) de #S #L$(il est baptisé/elle est baptisée) #D #L$"
                "#D, (a lieu son baptême)  #L"},
    {"UNION", "#S (se sont unis|se sont mariés) #D #L$#D #S (se sont unis|se sont mariés) #L$"
              "#D, (a lieu le mariage) de #S #L"},
    {"DECES", "#S (est décédé/est décédée|meurt|nous a quitté) #D #L$"
              "#D (est décédé/est décédée|meurt|nous a quitté) #S #L$"
              "#L (est décédé/est décédée|meurt|nous a quitté) #S #D"},
    {"RESIDENCE", "#S (habite|réside|demeure|est domicilié/est domiciliée) #L #D$"
                  "#D, #S (habite|réside|demeure|est domicilié/est domiciliée) #L"},
    {"CTR-MARIAGE", "#S (établissent un contrat de mariage) #D #L$(Un contrat est établi) #D #L (avant le mariage "
                    "de) #S$#S (font rédiger un contrat de mariage) #L #D"},
    {"FIANCAILLES", "#S (se fiancent) #D #L$#D, les (fiançailles de) #S (ont lieu) #L"},
    {"PACS", "#S ((établissent un pacs) #D #L$#S (se pacsent) #L #D"},
    {"DIVORCE", "#S (divorcent) #D #L$#D, #S (divorcent) #L$"
                "(Le mariage de) #S (est dissous suite à la procédure de divorce) #D #L"},
    {"INHUMATION", "#S (est inhumé/est inhumée) #D #L$#D, #S (est inhumé/est inhumée) #L"},
    {"PROCES", "#D, #S (est en procès) #L$#S (est en procès) #L #D"},
};

bool EstTag(const AnsiString& tag, const char* ancien)
{
    return ancien && tag == AnsiString(ancien);
}

// The pieces of a field whose layout changed; texts in UTF-8.
void Redecoupe(TChpCs& chp, int nombre, const char* tailles, const char* noms, const char* sousTags)
{
    chp.SetNbMorceaux(nombre);
    chp.DecompTailleMorceau(tailles);
    chp.DecompNomMorceaux(ANSI(noms).c_str());
    chp.DecompSousTagGedCom(sousTags);
}

// The fields whose pieces or type older editions laid out otherwise; true when one changed.
bool MetAJourDisposition(const std::function<TChpCs*(const char*)>& present)
{
    bool change = false;
    const auto si = [&change](bool condition) {
        change = change || condition;
        return condition;
    };
    if (TChpCs* chp = present("SIGNALEMENT"); chp && si(chp->NbMorceaux == 4)) {
        Redecoupe(*chp, 3, "20, 20, 10", "Cheveux, Yeux, Taille", "_CHEVEUX, _YEUX, _TAILLE");
        chp->asIntercalaire = "AUTRES";
    }
    if (TChpCs* chp = present("RECENSEMENT"); chp && si(chp->TypeChamp == TChpCs::tcES)) {
        chp->TypeChamp = TChpCs::tcEC;
        Redecoupe(*chp, 3, "90, 4, 3", "Quartier, n° maison, n° ménage", "ADDR,_NOMAISON,_NOMENAGE");
    }
    if (TChpCs* chp = present("DIPLOME")) {
        const bool evenementSimple = chp->TypeChamp == TChpCs::tcES;
        if (si(evenementSimple || chp->asTagGedCom != AnsiString("GRAD"))) {
            if (evenementSimple) {
                chp->TypeChamp = TChpCs::tcEC;
                chp->DecompTailleMorceau("300");
            }
            chp->DecompNomMorceaux(ANSI("Intitulé").c_str());
            chp->asTagGedCom = "GRAD";
            chp->DecompSousTagGedCom("TYPE");
        } else if (si(chp->RetSousTagGedComChn().IsEmpty())) {
            chp->DecompSousTagGedCom("TYPE");
        }
    }
    if (TChpCs* chp = present("DECORATION")) {
        if (si(chp->asLibelleEcran == ANSI("Décoration"))) {
            chp->asLibelleEcran = ANSI("Décoration / Médaille");
            chp->asLibelleAbrege = ANSI("Déco / Méd");
            chp->asDescriptif = ANSI("Décoration et médaille de la personne");
            chp->asTagGedCom = "_DECO/DECO";
        } else if (si(chp->asTagGedCom == AnsiString("DECO"))) {
            chp->asTagGedCom = "_DECO/DECO";
        }
    }
    if (TChpCs* chp = present("SURNOM")) {
        if (si(chp->asTagGedCom == AnsiString("NICK"))) {
            chp->DecompTailleMorceau("300");
            chp->asTagGedCom = "NAME";
            chp->DecompSousTagGedCom("NICK");
        } else if (si(chp->RetSousTagGedComChn().IsEmpty())) {
            chp->DecompSousTagGedCom("NICK");
        }
    }
    if (TChpCs* chp = present("PHOTO_GROUPE"); chp && si(chp->NbMorceaux == 0))
        Redecoupe(*chp, 1, "300", "Photos de groupe", "");
    if (TChpCs* chp = present("SERVICE_MILITAIRE"); chp && si(chp->TypeChamp == TChpCs::tcES)) {
        chp->TypeChamp = TChpCs::tcEC;
        Redecoupe(*chp, 1, "300", "Formation / Campagne", "_DETAIL");
        chp->asDescriptif = ANSI("Détail des services");
        chp->Repetable = true;
        chp->asIntercalaire = "AUTRES";
    }
    if (TChpCs* chp = present("MARIAGE_RELIGIEUX"); chp && si(chp->asTagGedCom == AnsiString("_MARRREL"))) {
        chp->asTagGedCom = "MARR/_MARRREL";
        chp->DecompSousTagGedCom("TYPE");
    }
    if (TChpCs* chp = present("IMAGE")) {
        // Not worth a rewrite of its own: the section is given again at each opening.
        if (chp->asIntercalaire.IsEmpty())
            chp->asIntercalaire = "PHOTOS";
        if (chp->NbMorceaux == 1 && chp->NomMorceaux[0].IsEmpty()) {
            chp->DecompNomMorceaux(ANSI("Légende").c_str());
            change = true;
        }
        if (!chp->IsTagGedCom("_IMG")) {
            chp->asTagGedCom += "/_IMG";
            change = true;
        }
    }
    if (TChpCs* chp = present("DCF"); chp && chp->asTagGedCom != AnsiString("_DCT")) {
        chp->asTagGedCom = "_DCT";
        change = true;
    }
    if (TChpCs* chp = present("TITRE")) {
        if (chp->NbMorceaux == 1 && chp->TailleMorceau[0] == 100) {
            chp->DecompTailleMorceau("300");
            change = true;
        }
        if (chp->RetSousTagGedComChn() == AnsiString("TYPE")) {
            chp->DecompSousTagGedCom("");
            change = true;
        }
    }
    if (TChpCs* chp = present("REGISTRE_MATRICULE");
        chp && chp->asEvenementsAssocies == AnsiString("RESIDENCE|SIGNALEMENT")) {
        chp->asEvenementsAssocies = "MILIT_JUSTICE|DECORATION|MILIT_GRADE|RESIDENCE|SERVICE_MILITAIRE|SIGNALEMENT";
        chp->asIntercalaire = "AUTRES";
        change = true;
    }
    if (TChpCs* chp = present("DDMF"))
        chp->DecompTailleMorceau("16");
    return change;
}

}  // namespace

void TDefChpsCs::CreeSecondairesStandard()
{
    for (const char* ligne : LignesSecondaires)
        CreatSecondaryChpCs(ANSI(ligne).c_str());
}

void TDefChpsCs::CreeStandard()
{
    CategoriesNotesPers.SetCommaText(FromUtf8("Générale"));
    CategoriesNotesCouple.SetCommaText(FromUtf8("Générale"));
    CategoriesNotesEven.SetCommaText(FromUtf8("Générale,Transcription"));
    CompleteIntercalaires();
    for (const char* ligne : LignesStandard)
        CreatChpCs(ANSI(ligne).c_str());
    SortChpCs();
    CreeSecondairesStandard();
    EquivProfession = {AnsiString(), "PROFESSION", AnsiString()};
    EquivNaissance = {AnsiString(), "NAISSANCE", "BAPTEME"};
    EquivDeces = {AnsiString(), "DECES", "INHUMATION"};
    EquivUnion = {AnsiString(), "UNION", "CTR-MARIAGE"};
    EquivResidence = {AnsiString(), "RESIDENCE", AnsiString()};
    Sauvegarde();
}

bool TDefChpsCs::Complete(bool depuisDefaut, bool ancienneDisposition)
{
    bool change = false;
    if (depuisDefaut) {
        CreeSecondairesStandard();
        change = true;
    }
    const auto present = [this](const char* libelle) { return ChampInterneExact(AnsiString(libelle)); };
    const auto ajoute = [this](const char* libelle) {
        AnsiString ligne = ANSI(LigneStandard(libelle));
        // The signature picture came without the event columns of its time.
        if (std::string_view(libelle) == "IMAGE_SIGNATURE")
            for (int colonnes = 0, i = 1; i <= ligne.Length(); ++i)
                if (ligne[i] == '\t' && ++colonnes == 12) {
                    ligne = ligne.SubString(1, i - 1);
                    break;
                }
        TChpCs* chp = CreatChpCs(ligne.c_str());
        // Older editions had narrower e-mails and postal codes than the built-in set.
        if (std::string_view(libelle) == "EMAIL" || std::string_view(libelle) == "ADRCP")
            chp->DecompTailleMorceau("300");
    };
    for (const TRegleCompletion& regle : kRegles) {
        TChpCs* chp = present(regle.libelle);
        if (!chp) {
            if (regle.ajoute) {
                ajoute(regle.libelle);
                if (regle.compagnon)
                    ajoute(regle.compagnon);
                change = true;
            }
        } else if (regle.nouveauTag &&
                   (EstTag(chp->asTagGedCom, regle.ancienTag) || EstTag(chp->asTagGedCom, regle.autreAncienTag))) {
            chp->asTagGedCom = regle.nouveauTag;
            change = true;
        }
    }
    for (const char* libelle : {"INVENTAIRE_DECES", "CREMATION"})
        if (TChpCs* chp = present(libelle); chp && !chp->PostMortem) {
            chp->PostMortem = true;
            change = true;
        }
    if (TChpCs* chp = present("PROFESSION"); chp && chp->NbMorceaux == 1 && chp->TailleMorceau[0] == 80) {
        chp->DecompTailleMorceau("300");
        change = true;
    }
    change = CompleteEvenement() || change;
    change = CompleteMarqueurs() || change;
    change = MetAJourDisposition(present) || change;
    // The oldest files knew the standing-in events only through the equivalences.
    if (ancienneDisposition)
        for (const TEquivChpCs* equiv : {&EquivNaissance, &EquivDeces, &EquivUnion})
            if (TChpCs* chp = present(equiv->asChampPrincipal.c_str())) {
                chp->asEvenementsAssocies = equiv->asChampEquivalent;
                change = true;
            }
    const bool tailles = UpdateAllSizeChamps();
    const bool phrases = UpdateAllExpressionsField();
    return change || tailles || phrases;
}

bool TDefChpsCs::CompleteEvenement()
{
    TChpCs* chp = ChampInterneExact("EVENEMENT");
    if (!chp)
        return false;
    bool change = false;
    // Each new layout re-lays the stored values of the field once the genealogy is attached.
    const auto redispose = [this, chp, &change](const auto& modifie) {
        const AnsiString avant = chp->RetTailleMorceauChn();
        modifie();
        change = true;
        if (chp->RetTailleMorceauChn() != avant)
            RelaisEnAttente.push_back({chp->asLibelleInterne, avant, chp->RetTailleMorceauChn()});
    };
    if (chp->asTagGedCom == AnsiString("_EVT") || chp->NbMorceaux == 1)
        redispose([chp] {
            Redecoupe(*chp, 2, "100, 200", "Intitulé, Donnée", "TYPE, ");
            chp->asTagGedCom = "EVEN/_EVT";
        });
    const auto tailles = [chp](int16_t a, int16_t b) { return chp->TailleMorceau[0] == a && chp->TailleMorceau[1] == b; };
    if (chp->NbMorceaux == 2 && (tailles(20, 280) || tailles(30, 270)))
        redispose([chp] { chp->DecompTailleMorceau("100, 200"); });
    return change;
}

bool TDefChpsCs::CompleteMarqueurs()
{
    TChpCs* chp = ChampInterneExact("MARQUEURS");
    if (!chp) {
        chp = ChampInterneExact("ETI");
        if (!chp) {
            CreatChpCs(ANSI(LigneStandard("MARQUEURS")).c_str());
            return true;
        }
        // The tags field came under another label: its stored rows follow it.
        chp->asLibelleInterne = "MARQUEURS";
        MarqueursEnAttente = true;
    } else if (chp->TypeChamp == TChpCs::tcCPT) {
        return false;
    }
    chp->TypeChamp = TChpCs::tcCPT;
    chp->asLibelleEcran = "Marqueurs";
    chp->DecompTailleMorceau("300");
    chp->DecompNomMorceaux(ANSI("Libellé").c_str());
    return true;
}

bool TDefChpsCs::UpdateAllSizeChamps()
{
    const TChpCs* adresse = RechercheChampsInternePtr("ADRL1", false);
    if (!adresse || adresse->NbMorceaux < 1 || adresse->TailleMorceau[0] != 100)
        return false;
    for (const auto& chp : VecChpCs) {
        if (chp->TypeChamp != TChpCs::tcEC && chp->TypeChamp != TChpCs::tcCPA && chp->TypeChamp != TChpCs::tcCPT)
            continue;
        if (chp->NbMorceaux < 1 || (chp->NbMorceaux > 1 && chp->TailleMorceau.back() < 50))
            continue;
        int autres = 0;
        for (int i = 0; i + 1 < chp->NbMorceaux; ++i)
            autres += chp->TailleMorceau[i];
        chp->TailleMorceau.back() = static_cast<int16_t>(TChpCs::TailleMaxValeur - autres);
    }
    return true;
}

bool TDefChpsCs::UpdateAllExpressionsField()
{
    bool change = false;
    for (const auto& phrases : kPhrases)
        change = UpdateExpressionsField(phrases[0], ANSI(phrases[1])) || change;
    return change;
}

bool TDefChpsCs::UpdateExpressionsField(const AnsiString& libelle, const AnsiString& phrases)
{
    TChpCs* chp = RechercheChampsInternePtr(libelle, false);
    if (!chp || chp->Expressions.Count() > 0)
        return false;
    chp->Expressions.SetDelimitedText(ToUnicode(phrases));
    return true;
}
