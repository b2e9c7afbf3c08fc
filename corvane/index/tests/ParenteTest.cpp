// Descendant numbers, the order of children and the kinship tests, on small genealogies written
// in a temporary folder.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "ustrel/texte/G_nopers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TFiche {
    int32_t no;
    char sexe;
    int32_t pere = 0;
    int32_t mere = 0;
    std::vector<int32_t> enfants = {};
    std::vector<int32_t> conjoints = {};
};

std::unique_ptr<TPerson> Personne(const TFiche& f)
{
    auto p = std::make_unique<TPerson>();
    p->NoPers = f.no;
    p->Enreg.Sexe = f.sexe;
    p->Enreg.Pere.No = f.pere;
    p->Enreg.Mere.No = f.mere;
    for (size_t i = 0; i < f.enfants.size(); ++i)
        p->Enreg.Enfants[i].No = f.enfants[i];
    for (size_t i = 0; i < f.conjoints.size(); ++i)
        p->Enreg.Conjoints[i].No = f.conjoints[i];
    return p;
}

std::vector<int32_t> Enfants(const TPerson& p)
{
    std::vector<int32_t> enfants;
    for (const TLienPers& lien : p.Enreg.Enfants)
        enfants.push_back(lien.No);
    while (!enfants.empty() && enfants.back() == 0)
        enfants.pop_back();
    return enfants;
}

class ParenteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Famille.zkc/Famille.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
    }

    // The rows are written past the person file, which then reads its count again and forgets
    // the persons it had read.
    void Ecrit(const std::vector<TFiche>& fiches)
    {
        for (const TFiche& f : fiches)
            ASSERT_EQ(g->ModuleBDD->WritePerson(&Personne(f)->Enreg, f.no), f.no);
        g->FicPersons->LectureEntete();
        g->FicPersons->VideBufferPerson();
    }

    // The person file, whose persons carry the Sosa numbers given; 0 for the others.
    TFicPersons& Numeros(std::map<int32_t, const char*> sosas)
    {
        g->FicPersons->LectureSosa = [sosas](int32_t no) {
            const auto it = sosas.find(no);
            return it == sosas.end() ? ZZ() : ZZ(INIT_VAL, it->second);
        };
        return *g->FicPersons;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST(NumerosDescendanceTest, MarksOfOneGeneration)
{
    // Parent 1 with two wives 2 and 3; children 10 to 13.
    const auto deuxEpouses = Personne({1, 'M', 0, 0, {10, 11, 12, 13}, {2, 3}});
    const auto uneEpouse = Personne({1, 'M', 0, 0, {10, 11, 12, 13}, {2}});
    const auto sansEpouse = Personne({1, 'M', 0, 0, {10, 11, 12, 13}});
    struct {
        const TPerson* parent;
        int32_t enfant;
        bool majuscule;
        int32_t conjoint;
        int style;
        bool sansConjoint;
        bool ajout;
        const char* attendu;
    } const cas[] = {
        {uneEpouse.get(), 12, false, 2, 190, false, true, "12-c"},
        {deuxEpouses.get(), 10, true, 3, 190, false, true, "12-2A"},
        {uneEpouse.get(), 11, false, 0, 190, false, true, "12-0b"},
        {uneEpouse.get(), 11, false, 0, 193, false, true, "12-.2"},
        {uneEpouse.get(), 11, false, 0, 196, true, true, "12-b"},
        {deuxEpouses.get(), 11, false, 3, 193, false, true, "12-.2B"},
        {deuxEpouses.get(), 11, false, 3, 193, false, false, "B2.12-"},
        {deuxEpouses.get(), 11, false, 3, 191, false, false, "2b12-"},
        {sansEpouse.get(), 13, false, 0, 190, false, true, "12-d"},
        {uneEpouse.get(), 99, false, 2, 190, false, true, "12-"},
        // Any other style takes the d'Aboville marks.
        {uneEpouse.get(), 11, false, 2, 60, false, true, "12-.2"},
    };
    for (const auto& c : cas) {
        AnsiString numero = "12-";
        TFicPersons::CalcGenNoDesc(numero, *c.parent, c.enfant, c.majuscule, c.conjoint, c.style,
                                          c.sansConjoint, c.ajout);
        EXPECT_EQ(numero, AnsiString(c.attendu)) << c.attendu;
    }

    AnsiString numero = "5-";
    TFicPersons::CalcGenNoDescRel(numero, *uneEpouse, 13, true);
    EXPECT_EQ(numero, AnsiString("5-D"));
    TFicPersons::CalcGenNoDescRel(numero, *uneEpouse, 99, true);
    EXPECT_EQ(numero, AnsiString("5-D"));
    TFicPersons::CalcGenNoFrSrAsc(numero, nullptr, 2, false);
    EXPECT_EQ(numero, AnsiString("c"));
    TFicPersons::CalcGenNoEnfant(numero, nullptr, 0, true);
    EXPECT_EQ(numero, AnsiString("A"));
    TFicPersons::CalcGenNoConj(numero, nullptr, 3, false);
    EXPECT_EQ(numero, AnsiString("3"));
}

TEST_F(ParenteTest, DescendantNumbersClimbToTheNearestNumberedAncestors)
{
    Ecrit({
        // 1 (Sosa 12) and his wife 2; their son 3 and their daughter 4.
        {1, 'M', 0, 0, {3, 4}, {2}},
        {2, 'F', 0, 0, {3, 4}, {1}},
        {3, 'M', 1, 2},
        {4, 'F', 1, 2, {5}},
        // 5, daughter of 4 without recorded father.
        {5, 'F', 0, 4},
        // 6 has a father numbered 24 and a mother numbered 7.
        {6, 'F', 7, 8},
        {7, 'M', 0, 0, {6}, {8}},
        {8, 'F', 0, 0, {9, 10, 6}, {7}},
        // 11 has no numbered ancestor; his first wife 13 is the daughter of 12 (Sosa 12) and
        // has 11 as her second husband.
        {11, 'M', 0, 0, {}, {13}},
        {12, 'M', 0, 0, {13}},
        {13, 'F', 12, 0, {}, {14, 11}},
        // 15 and 16 are each other's father: a loop without any number.
        {15, 'M', 16},
        {16, 'M', 15},
    });
    TFicPersons& numeros = Numeros({{1, "12"}, {7, "24"}, {8, "7"}, {12, "12"}});
    struct {
        int32_t no;
        int style;
        const char* attendu;
    } const cas[] = {
        {4, 190, "12-b"},
        {4, 191, "12"},
        {4, 192, "b"},
        {4, 193, "12-2"},
        {4, 195, "2"},
        {5, 190, "12-ba"},
        {5, 196, "                                                12ba"},
        {6, 190, "7-c"},
        {11, 190, "12-a2"},
        {11, 193, "12-1.B"},
        {1, 190, "12-"},
        {1, 191, "12"},
        {1, 192, ""},
        {1, 193, "12-"},
        {15, 190, ""},
        // A spouse's own number, then the rank among the spouse's spouses.
        {2, 190, "12-1"},
        {2, 193, "12-A"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(numeros.ChercheNoDesc(c.no, c.style), AnsiString(c.attendu)) << c.no << " style " << c.style;
}

TEST_F(ParenteTest, OfTwoLinesToOneAncestorTheSmallerDescendantPartWins)
{
    // 3 is the child of two grandchildren of 1: through her father 4 (son, third child) and her
    // mother 5 (daughter, first child).
    Ecrit({
        {1, 'M', 0, 0, {5, 2, 4}},
        {2, 'M', 1},
        {4, 'M', 1, 0, {3}, {5}},
        {5, 'F', 1, 0, {3}, {4}},
        {3, 'F', 4, 5},
    });
    TFicPersons& numeros = Numeros({{1, "5"}});
    // Upper-case marks come before lower-case ones.
    EXPECT_EQ(numeros.ChercheNoDesc(3, 190), AnsiString("5-Ca"));
    EXPECT_EQ(numeros.PartieSosa, AnsiString("5"));
    EXPECT_EQ(numeros.PartieDescendance, AnsiString("Ca"));
    // A person not found leaves the parts of the last number.
    EXPECT_EQ(numeros.ChercheNoDesc(99, 190), AnsiString());
    EXPECT_EQ(numeros.PartieDescendance, AnsiString("Ca"));
}

TEST_F(ParenteTest, SosaNumbersAreWrittenWholeAndAPersonWaitingForOneIsClimbedPast)
{
    // 3 is the daughter of 1 and 2; 1's father 4 and 2's father 5.
    Ecrit({
        {1, 'M', 4, 0, {3}, {2}},
        {2, 'F', 5, 0, {3}, {1}},
        {3, 'F', 1, 2},
        {4, 'M', 0, 0, {1}},
        {5, 'M', 0, 0, {7, 2}},
    });
    struct {
        const char* sosa1;
        const char* sosa4;
        const char* sosa5;
        const char* attendu;
    } const cas[] = {
        // Past 64 bits, the numbers are compared as texts of the same width.
        {nullptr, "73786976294838206464", "147573952589676412929", "73786976294838206464-Aa"},
        {nullptr, nullptr, "147573952589676412929", "147573952589676412929-ba"},
        // 1 waits for a new number: the climb goes on above him.
        {"-1", "36893488147419103232", nullptr, "36893488147419103232-Aa"},
        // The marker loses to any number, and is written as it is shown.
        {nullptr, "max", "9999999999", "9999999999-ba"},
        {nullptr, "max", nullptr, "Sosa Max-Aa"},
    };
    for (const auto& c : cas) {
        const auto sosa = [](const char* texte) {
            ZZ z;
            if (texte && std::string(texte) == "max")
                SetSosaMax(z);
            else if (texte)
                conv(z, texte);
            return z;
        };
        const std::map<int32_t, ZZ> sosas = {{1, sosa(c.sosa1)}, {4, sosa(c.sosa4)}, {5, sosa(c.sosa5)}};
        g->FicPersons->LectureSosa = [&sosas](int32_t no) {
            const auto it = sosas.find(no);
            return it == sosas.end() ? ZZ() : it->second;
        };
        EXPECT_EQ(g->FicPersons->ChercheNoDesc(3, 190), AnsiString(c.attendu)) << c.attendu;
    }
}

TEST_F(ParenteTest, ChildrenOfACoupleAndChildrenBySpouse)
{
    Ecrit({
        // 1 married 2 then 3; 4 and 6 are his children by 2, 5 by 3, 7 has no recorded mother,
        // 8 is his child by 9, who is not his wife.
        {1, 'M', 0, 0, {5, 7, 4, 8, 6}, {2, 3}},
        {2, 'F', 0, 0, {6, 4}, {1}},
        {3, 'F', 0, 0, {5, 10}, {1}},
        {4, 'M', 1, 2},
        {5, 'F', 1, 3},
        {6, 'M', 1, 2},
        {7, 'F', 1, 0},
        {8, 'F', 1, 9},
        {9, 'F', 0, 0, {8}},
        // 10: child of 3 without recorded father.
        {10, 'M', 0, 3},
    });
    TFicPersons& numeros = Numeros({});
    struct {
        int32_t pere;
        int32_t mere;
        std::vector<int32_t> attendus;
    } const couples[] = {
        {1, 2, {4, 6}},
        {1, 3, {5}},
        {1, 0, {7}},
        {0, 3, {10}},
        {0, 0, {}},
    };
    std::vector<int32_t> enfants = {42};
    for (const auto& c : couples) {
        numeros.EnfantCouple(enfants, c.pere, c.mere);
        EXPECT_EQ(enfants, c.attendus) << c.pere << " & " << c.mere;
    }

    struct {
        TFiche personne;
        std::vector<int32_t> attendus;
    } const classements[] = {
        // The first wife's children in his order, the second's, then the child without mother,
        // then the child of a woman who is not his wife.
        {{1, 'M', 0, 0, {5, 7, 4, 8, 6}, {2, 3}}, {4, 6, 5, 7, 8}},
        // A woman's side is the mother's.
        {{3, 'F', 0, 0, {10, 5}, {1}}, {5, 10}},
        // An undetermined sex is on the father's side.
        {{1, '?', 0, 0, {7, 6, 4}, {2}}, {6, 4, 7}},
    };
    for (const auto& c : classements) {
        const auto p = Personne(c.personne);
        p->Enreg.Enfants[0].Niveau = 3;
        const int32_t premier = p->Enreg.Enfants[0].No;
        numeros.ClassementEnfParConj(*p);
        EXPECT_EQ(Enfants(*p), c.attendus) << c.personne.no;
        const auto lien = std::find_if(std::begin(p->Enreg.Enfants), std::end(p->Enreg.Enfants),
                                       [premier](const TLienPers& l) { return l.No == premier; });
        EXPECT_EQ(lien->Niveau, 3) << "the link keeps its level";
    }
}

TEST_F(ParenteTest, ConsanguinityAndAgnaticLine)
{
    Ecrit({
        // Grandparents 1 and 2; their children 3 (son) and 4 (daughter).
        {1, 'M', 0, 0, {3, 4}, {2}},
        {2, 'F', 0, 0, {3, 4}, {1}},
        {3, 'M', 1, 2, {7}, {5}},
        {4, 'F', 1, 2, {8}, {6}},
        {5, 'F', 9, 0, {7}, {3}},
        {6, 'M', 0, 0, {8}, {4}},
        // 7 and 8 are first cousins.
        {7, 'M', 3, 5},
        {8, 'F', 6, 4},
        // 9, 5's father; 10 a stranger; 11 a child without recorded father.
        {9, 'M'},
        {10, 'M'},
        {11, 'F', 0, 5},
        // 12 and 13 share only 21, the highest number, three generations up.
        {12, 'M', 15},
        {13, 'F', 16},
        {15, 'M', 17},
        {16, 'M', 18},
        {17, 'M', 21},
        {18, 'M', 21},
        // 19 and 20 are each other's father.
        {19, 'M', 20},
        {20, 'M', 19},
        {21, 'M'},
    });
    struct {
        int32_t a;
        int32_t b;
        bool attendu;
    } const consanguins[] = {
        {3, 7, true},  {7, 3, true},   {5, 3, false},  {7, 8, true},  {7, 7, true},  {0, 7, false},
        {10, 7, false}, {12, 13, true}, {19, 10, false}, {19, 20, true}, {6, 3, false}, {11, 7, true},
    };
    for (const auto& c : consanguins)
        EXPECT_EQ(g->FicPersons->IsPersonneEnConsanguinite(c.a, c.b), c.attendu) << c.a << " ~ " << c.b;

    struct {
        int32_t cherche;
        int32_t depart;
        int profondeur;
        bool attendu;
    } const agnatiques[] = {
        {1, 7, 255, true},
        {9, 7, 255, false},
        // Without a recorded father the line goes through the mother.
        {9, 11, 255, true},
        {7, 7, 1, true},
        {3, 7, 1, false},
        {3, 7, 2, true},
        {1, 7, 2, false},
        {0, 7, 255, false},
        {7, 0, 255, false},
        {10, 19, 255, false},
    };
    for (const auto& c : agnatiques)
        EXPECT_EQ(g->FicPersons->EstDansAscendanceAgnatique(c.cherche, c.depart, c.profondeur), c.attendu)
            << c.cherche << " above " << c.depart << " within " << c.profondeur;
}

TEST_F(ParenteTest, WalksReadThroughThePersonCacheWhichAWriteThroughTheFileRefreshes)
{
    Ecrit({
        {1, 'M', 0, 0, {3}},
        {2, 'F', 0, 0, {3}},
        {3, 'F', 1, 2},
    });
    TFicPersons& numeros = Numeros({{1, "12"}});
    EXPECT_EQ(numeros.ChercheNoDesc(3, 190), AnsiString("12-a"));

    // A row changed past the person file is not seen while its person stays cached.
    ASSERT_EQ(g->ModuleBDD->WritePerson(&Personne({1, 'M', 0, 0, {9, 3}})->Enreg, 1), 1);
    EXPECT_EQ(numeros.ChercheNoDesc(3, 190), AnsiString("12-a"));
    // Written through the person file, the person leaves the cache and is read again.
    ASSERT_TRUE(Personne({1, 'M', 0, 0, {8, 9, 3}})->Enregistrement(1, g->FicPersons.get()));
    EXPECT_EQ(numeros.ChercheNoDesc(3, 190), AnsiString("12-c"));
}

TEST_F(ParenteTest, LinksBeyondTheCountOfPersonsAreNotClimbed)
{
    // 30 and 31 are each other's father, above 5; the count says 5, as a damaged old header may.
    Ecrit({
        {5, 'F', 30},
        {30, 'M', 31, 0, {5}},
        {31, 'M', 30, 0, {30}},
    });
    g->FicPersons->NbPers = 5;
    TFicPersons& numeros = Numeros({});
    EXPECT_EQ(numeros.ChercheNoDesc(5, 190), AnsiString());
    EXPECT_EQ(numeros.ChercheNoDesc(30, 190), AnsiString());
    EXPECT_FALSE(numeros.IsPersonneEnConsanguinite(5, 31));
}

}  // namespace

TEST_F(ParenteTest, DescendantNumbersReadTheGenealogysOwnSosaFile)
{
    Ecrit({
        {1, 'M', 0, 0, {3}},
        {2, 'F', 0, 0, {3}},
        {3, 'F', 1, 2},
    });
    ASSERT_NE(g->FicSosas, nullptr);
    g->FicSosas->EcritureNoStrado(1, ZZ(INIT_VAL, "12"));
    EXPECT_EQ(g->FicPersons->ChercheNoDesc(3, 190), AnsiString("12-a"));
}
