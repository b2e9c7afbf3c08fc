#include "corvane/champs/Csstruct.h"

#include "platform/Codepage.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TDef {
    const char* interne;
    const char* ecran;  // UTF-8
    const char* type;
    const char* liaison = "P";
};

// A set built from short lines, in the order given (as after loading, not sorted).
void Ajoute(TDefChpsCs& set, std::initializer_list<TDef> defs)
{
    for (const TDef& d : defs) {
        const AnsiString ligne = AnsiString(d.interne) + '\t' + ANSI(d.ecran) + '\t' + d.type +
                                 "\t\t1\t20\t\t\t\t\tN\t" + d.liaison;
        set.CreatChpCs(ligne.c_str());
    }
}

void SetStandard(TDefChpsCs& set)
{
    Ajoute(set, {{"NOM", "Nom", "NOM"},
                 {"NAISSANCE", "Naissance", "ES"},
                 {"BAPTEME", "Baptême", "ES"},
                 {"PROFESSION", "Profession", "CPA"},
                 {"UNION", "Union", "EC", "C"},
                 {"CTR-MARIAGE", "Contrat de mariage", "EC", "C"},
                 {"DDMF", "Date Modif.", "DDMF"},
                 {"DECES", "Décès", "ES"},
                 {"INHUMATION", "Inhumation", "ES"},
                 {"RESIDENCE", "Résidence", "EC"}});
}

std::vector<std::string> Textes(const TStrings& liste)
{
    std::vector<std::string> textes;
    for (int i = 0; i < liste.Count(); ++i)
        textes.push_back(liste[i].q().toStdString());
    return textes;
}

std::string Interne(const TChpCs* chp)
{
    return chp ? chp->asLibelleInterne.str() : std::string("(aucun)");
}

TEST(DefChpsCsRecherche, LabelsFindTheirDefinitionWithOrWithoutEquivalenceMarks)
{
    TDefChpsCs set;
    SetStandard(set);
    set.CreatSecondaryChpCs("FACT\tFait\tEC");
    struct Cas {
        const char* libelle;
        int rang;
        int rangEven;
        bool existe;  // plain equality
    };
    const Cas cas[] = {
        {"NOM", 0, -1, true},
        {"NAISSANCE", 1, 0, true},
        {"NAISSANCE#_EQ", 1, 0, false},
        {"NAIS#_EQSANCE", 1, 0, false},
        {"BAPTEME", 2, 1, true},
        {"PROFESSION", 3, -1, true},
        {"DECES", 7, 4, true},
        {"RESIDENCE", 9, 6, true},
        {"naissance", -1, -1, false},
        {"FACT", -1, -1, false},
        {"", -1, -1, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(set.RechercheChampsInterneRg(c.libelle), c.rang) << c.libelle;
        EXPECT_EQ(set.RechercheChampsInterneRgEven(c.libelle), c.rangEven) << c.libelle;
        EXPECT_EQ(set.IsLibelleExiste(c.libelle), c.rang >= 0) << c.libelle;
        EXPECT_EQ(set.IsChampExist(ToUnicode(c.libelle)), c.existe) << c.libelle;
        const TChpCs* attendu = c.rang >= 0 ? set.VecChpCs[static_cast<size_t>(c.rang)].get() : nullptr;
        EXPECT_EQ(set.RechercheChampsInternePtr(c.libelle, false), attendu) << c.libelle;
        EXPECT_EQ(set.RetourneLibelleEcran(c.libelle), attendu ? attendu->asLibelleEcran : AnsiString())
            << c.libelle;
    }
    // The secondary definitions answer only when asked for.
    EXPECT_EQ(set.RechercheChampsInternePtr("FACT", true), set.VecChpCsSecondaires[0].get());
    EXPECT_EQ(set.RechercheChampsInternePtr("FACT#_EQ", true), set.VecChpCsSecondaires[0].get());

    EXPECT_EQ(Interne(set.RechercheChampsLibelleEcranPtr(ANSI("Décès"))), "DECES");
    EXPECT_EQ(set.RechercheChampsLibelleEcranPtr(ANSI("décès")), nullptr);
    EXPECT_EQ(Interne(set.RetChpCsChnLibelEcranLibelInterne(ANSI("Décès|#DECES#_EQ"))), "DECES");
    EXPECT_EQ(set.RetChpCsChnLibelEcranLibelInterne("DECES"), nullptr);
}

TEST(DefChpsCsRecherche, RanksAgreeWithTheChooserLists)
{
    TDefChpsCs set;
    SetStandard(set);
    for (const bool sansStandard : {false, true}) {
        TStringList evenements;
        set.AjouteEvenement(evenements, sansStandard);
        std::vector<std::string> parRang;
        for (int n = 0; const TChpCs* chp = set.RetChpCsRgEven(n, sansStandard); ++n) {
            parRang.push_back(ToUnicode(chp->asLibelleEcran).q().toStdString());
            if (!sansStandard) {
                EXPECT_EQ(set.RechercheChampsInterneRgEven(chp->asLibelleInterne), n);
            }
        }
        EXPECT_EQ(parRang, Textes(evenements)) << sansStandard;

        TStringList perso;
        set.AjoutePerso(perso, sansStandard, false, true, false, nullptr);
        std::vector<std::string> persoParRang;
        for (int n = 0; const TChpCs* chp = set.RetChpCsRgPerso(n, sansStandard); ++n)
            persoParRang.push_back(ToUnicode(chp->asLibelleEcran + "|#" + chp->asLibelleInterne).q().toStdString());
        EXPECT_EQ(persoParRang, Textes(perso)) << sansStandard;
    }
    // The main labels are skipped, the labels that stand for them are not.
    TStringList evenements;
    set.AjouteEvenement(evenements, true);
    EXPECT_EQ(Textes(evenements), (std::vector<std::string>{"Baptême", "Contrat de mariage", "Inhumation",
                                                            "Résidence"}));
    EXPECT_EQ(set.RetChpCsRgEven(4, true), nullptr);
    EXPECT_EQ(set.RetChpCsRgEven(-1, false), nullptr);
}

TEST(DefChpsCsRecherche, PersoListTakesPositionsCoupleFilterAndVector)
{
    TDefChpsCs set;
    SetStandard(set);
    TStringList liste;
    std::vector<AnsiString> vecteur;
    set.AjoutePerso(liste, true, true, false, true, &vecteur);
    EXPECT_EQ(liste.Count(), 0);
    // Baptême, Profession, Date Modif., Inhumation, Résidence: the couple events are left out.
    EXPECT_EQ(vecteur, (std::vector<AnsiString>{"2", "3", "6", "8", "9"}));

    set.AjoutePerso(liste, false, true, false, false, nullptr);
    EXPECT_EQ(Textes(liste), (std::vector<std::string>{"Naissance", "Baptême", "Profession", "Date Modif.", "Décès",
                                                       "Inhumation", "Résidence"}));
    TStringList tous;
    set.AjouteTous(tous);
    EXPECT_EQ(tous.Count(), 10);
    EXPECT_EQ(tous[0].q().toStdString(), "Nom");
}

TEST(DefChpsCsRecherche, StandardEventPredicatesFollowTheEquivalences)
{
    TDefChpsCs set;
    SetStandard(set);
    const auto chp = [&set](const char* libelle) { return set.RechercheChampsInternePtr(libelle, false); };
    struct Cas {
        const char* libelle;
        bool naissance, naissanceSeule, deces, union_, standard;
        const char* autre;  // RetLibChpEquiv
    };
    const Cas cas[] = {
        {"NAISSANCE", true, true, false, false, true, "BAPTEME"},
        {"BAPTEME", true, false, false, false, true, "NAISSANCE"},
        {"DECES", false, false, true, false, true, "INHUMATION"},
        {"INHUMATION", false, false, true, false, true, "DECES"},
        {"UNION", false, false, false, true, true, "CTR-MARIAGE"},
        {"CTR-MARIAGE", false, false, false, true, true, "UNION"},
        {"PROFESSION", false, false, false, false, false, ""},
        {"RESIDENCE", false, false, false, false, false, ""},
        {"NOM", false, false, false, false, false, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(set.IsEvenNaissance(chp(c.libelle)), c.naissance) << c.libelle;
        EXPECT_EQ(set.IsEvenNaissanceUniquement(chp(c.libelle)), c.naissanceSeule) << c.libelle;
        EXPECT_EQ(set.IsEvenDeces(chp(c.libelle)), c.deces) << c.libelle;
        EXPECT_EQ(set.IsEvenUnion(chp(c.libelle)), c.union_) << c.libelle;
        EXPECT_EQ(set.IsEvenStandard(c.libelle), c.standard) << c.libelle;
        EXPECT_EQ(set.RetLibChpEquiv(c.libelle), AnsiString(c.autre)) << c.libelle;
        EXPECT_EQ(set.IsDateNaissance(chp(c.libelle), TDefChpsCs::SousChampDate), c.naissance) << c.libelle;
        EXPECT_FALSE(set.IsDateNaissance(chp(c.libelle), TDefChpsCs::SousChampDate + 1)) << c.libelle;
        EXPECT_EQ(set.IsDateUnion(chp(c.libelle), TDefChpsCs::SousChampDate), c.union_) << c.libelle;
    }
    // The equivalence mark is plain text to the label-only predicates.
    EXPECT_FALSE(set.IsEvenStandard("NAISSANCE#_EQ"));
    EXPECT_EQ(set.RetLibChpEquiv("NAISSANCE#_EQ"), AnsiString());
    EXPECT_TRUE(set.IsEvenNaissance(chp("NAISSANCE#_EQ")));
    EXPECT_FALSE(set.IsEvenNaissance(nullptr));
    EXPECT_FALSE(set.IsDateUnion(nullptr, TDefChpsCs::SousChampDate));

    // A set whose equivalences say otherwise: its own equivalences decide.
    set.EquivNaissance.asChampEquivalent = "PROFESSION";
    EXPECT_TRUE(set.IsEvenNaissance(chp("PROFESSION")));
    EXPECT_FALSE(set.IsEvenNaissance(chp("BAPTEME")));
}

TEST(DefChpsCsRecherche, DefinitionPredicates)
{
    TDefChpsCs set;
    set.CreatChpCs("UNION\tUnion\tEC\t\t1\t20\t\t\t\t\tN\tC");
    TChpCs* contrat = set.CreatChpCs("CTR-MARIAGE\tContrat\tEC");
    TChpCs* fiancailles = set.CreatChpCs("FIANCAILLES\tFiançailles\tEC");
    EXPECT_TRUE(set.VecChpCs[0]->IsEvenementUnion(set));
    EXPECT_FALSE(contrat->IsEvenementUnion(set));
    set.VecChpCs[0]->asEvenementsAssocies = "CTR-MARIAGE";
    EXPECT_TRUE(contrat->IsEvenementUnion(set));
    set.VecChpCs[0]->asEvenementsAssocies = "CTR-MARIAGE|FIANCAILLES";
    EXPECT_FALSE(contrat->IsEvenementUnion(set));
    EXPECT_FALSE(fiancailles->IsEvenementUnion(set));
    // Another set's union does not speak for this one.
    TDefChpsCs autre;
    EXPECT_TRUE(set.VecChpCs[0]->IsEvenementUnion(autre));
    set.VecChpCs[0]->asEvenementsAssocies = "CTR-MARIAGE";
    EXPECT_FALSE(contrat->IsEvenementUnion(autre));

    struct Cas {
        const char* ligne;
        bool cache, ignore, sousChamps;
    };
    const Cas cas[] = {
        {"COHE_VALID\tCohérence\tCPB", true, true, false},
        {"MARQUEURS\tMarqueurs\tCPT", true, true, false},
        {"ID_PERS\tId\tCPA\t\t1\t20", true, true, false},
        {"IMAGE_SRC\tImage\tCPA\t\t2\t20,20", true, true, true},
        {"DISTANCECUM\tDistance\tCPN", false, true, false},
        {"NOM\tNom\tNOM", false, false, true},
        {"PRENOM\tPrénoms\tPRENOM", false, false, true},
        {"NAISSANCE\tNaissance\tES", false, false, true},
        {"SIGNALEMENT\tSignalement\tEC\t\t3\t20,20,10", false, false, true},
        {"NOTE\tNote\tCPA\t\t1\t20", false, false, false},
        {"ADRESSE\tAdresse\tCPA\t\t1\t20\tRue", false, false, true},
        {"TAILLE\tTaille\tCPN\t\t2\t5,5", false, false, true},
        {"DATE\tDate\tCPD\t\t0", false, false, false},
        {"RELIGION\tReligion\tCPC\t\t2\t10,10\tA,B", false, false, false},
        {"DECORE\tDécoré\tCPB\t\t2\t1,1", false, false, false},
        {"SOSA\tSosa\tNOSOSA", false, false, false},
        {"DDMF\tModif\tDDMF", false, false, false},
    };
    for (const Cas& c : cas) {
        TChpCs chp(false);
        chp.Decode(ANSI(c.ligne).c_str());
        EXPECT_EQ(chp.IsCache(), c.cache) << c.ligne;
        EXPECT_EQ(chp.IsIgnored(), c.ignore) << c.ligne;
        EXPECT_EQ(chp.HasSousChamps(), c.sousChamps) << c.ligne;
    }
    TChpCs calcule(true);
    calcule.TypeChamp = TChpCs::tcSousChamp;
    EXPECT_TRUE(calcule.HasSousChamps());
}

TEST(DefChpsCsRecherche, ComputedEntryFieldsComeInTwoForms)
{
    const TDefChpsCs set;
    struct Cas {
        const char* libelle;
        const char* ecran;  // UTF-8
        int taille, code, param;
    };
    const Cas cas[] = {
        {"#NBENF", "", 4, 33, 60},
        {"#NBENF+", "Nb enf.", 15, 33, 60},
        {"#ZODIAQUE+", "", 20, 40, 244},
        {"#NOGEN", "", 10, 20, 161},
        {"#NOGEN+", "N° générat.", 20, 20, 161},
        {"#AGEAUJOURDHUI+", "Age aujourd'hui", 20, 38, 54},
        {"#NBNOSOSA", "", 4, 44, 60},
        {"#NBNOSOSA+", "Nb N° Sosa-Stradonitz", 25, 44, 60},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<TChpCs> chp = set.RechercheSousChampsSaisie(c.libelle);
        ASSERT_NE(chp, nullptr) << c.libelle;
        EXPECT_TRUE(chp->SousChampSaisie);
        EXPECT_EQ(chp->TypeChamp, TChpCs::tcSousChamp);
        EXPECT_EQ(chp->asLibelleInterne, AnsiString(c.libelle));
        EXPECT_EQ(chp->asLibelleEcran, ANSI(c.ecran)) << c.libelle;
        ASSERT_EQ(chp->NbMorceaux, 1);
        EXPECT_EQ(chp->TailleMorceau[0], c.taille) << c.libelle;
        EXPECT_EQ(chp->CodeSousChamp, c.code) << c.libelle;
        EXPECT_EQ(chp->ParamSousChamp, c.param) << c.libelle;
    }
    for (const char* autre : {"NBENF", "#NBENF ", "#nbenf", "#NBENF++", "", "NAISSANCE"})
        EXPECT_EQ(set.RechercheSousChampsSaisie(autre), nullptr) << autre;
}

TEST(DefChpsCsRecherche, SortingIgnoresCaseAndPlacesAccentsWithTheirLetter)
{
    TDefChpsCs set;
    Ajoute(set, {{"Z", "Zone", "CPA"}, {"E", "état", "CPA"}, {"A", "abc", "CPA"}, {"F", "Fin", "CPA"}});
    set.VecChpCs.emplace(set.VecChpCs.begin() + 1);  // a null entry never sorts first
    set.SortChpCs();
    std::vector<std::string> ordre;
    for (const auto& chp : set.VecChpCs)
        ordre.push_back(chp ? ToUnicode(chp->asLibelleEcran).q().toStdString() : std::string("(nul)"));
    EXPECT_EQ(ordre, (std::vector<std::string>{"abc", "état", "Fin", "Zone", "(nul)"}));
    // The lookups pass over the null entry.
    EXPECT_EQ(set.RechercheChampsInterneRg("missing"), -1);
    EXPECT_EQ(set.RechercheChampsInternePtr("Z", false)->asLibelleEcran, AnsiString("Zone"));
    TStringList tous;
    set.AjouteTous(tous);
    EXPECT_EQ(tous.Count(), 4);
}

TEST(DefChpsCsRecherche, StyleOfDataAndMediaSections)
{
    TDefChpsCs set;
    SetStandard(set);
    set.VecChpCs[7]->asIntercalaire = ANSI("Décès et après");
    TMessageBoxResponder reponses;
    EXPECT_EQ(set.RetStyleDonnee("NOM", 0), 1);
    EXPECT_EQ(set.RetStyleDonnee("DDMF", 0), 1);
    EXPECT_EQ(set.RetStyleDonnee("PROFESSION#_EQ", TDefChpsCs::SousChampDate), 2);
    EXPECT_EQ(set.RetStyleDonnee("BAPTEME", 0), 3);
    EXPECT_TRUE(reponses.Requests().empty());
    EXPECT_EQ(set.RetStyleDonnee("INCONNU", 0), 0);
    ASSERT_EQ(reponses.Requests().size(), 1U);
    EXPECT_EQ(reponses.Requests()[0].Message.q().toStdString(), "pb style donnee");

    EXPECT_EQ(set.GetEventIntercalaire(UnicodeString(u"DÉCÈS ET APRÈS")).q().toStdString(), "Décès");
    EXPECT_EQ(set.GetEventIntercalaire(UnicodeString(u"décès et après")).q().toStdString(), "Décès");
    EXPECT_TRUE(set.GetEventIntercalaire(UnicodeString(u"Autre")).IsEmpty());
}

TEST(DefChpsCsRecherche, AnEmptySetFindsNothingAndListsNothing)
{
    TDefChpsCs set;
    TMessageBoxResponder reponses;
    EXPECT_EQ(set.RechercheChampsInterneRg("NOM"), -1);
    EXPECT_EQ(set.RechercheChampsInterneRgEven("NAISSANCE"), -1);
    EXPECT_EQ(set.RetChpCsRgEven(0, false), nullptr);
    EXPECT_EQ(set.RetChpCsRgPerso(0, true), nullptr);
    EXPECT_EQ(set.RechercheChampsLibelleEcranPtr("Nom"), nullptr);
    EXPECT_EQ(set.RetourneLibelleEcran("NOM"), AnsiString());
    EXPECT_EQ(set.RetChpCsChnLibelEcranLibelInterne("Nom|#NOM"), nullptr);
    EXPECT_FALSE(set.IsChampExist(UnicodeString(u"NOM")));
    EXPECT_TRUE(set.GetEventIntercalaire(UnicodeString(u"")).IsEmpty());
    TStringList liste;
    liste.Add(UnicodeString(u"déjà là"));
    set.AjouteEvenement(liste, false);
    set.AjoutePerso(liste, false, false, true, false, nullptr);
    set.AjouteTous(liste);
    set.SortChpCs();
    EXPECT_EQ(liste.Count(), 1);
}

}  // namespace
