// A person's events and simple fields found by label, couple and number.
#include "corvane/personne/Person.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Ligne {
    const char* libelle;
    int32_t a;
    int32_t b;
    int32_t no;  // event number, or row number of a simple field
    int32_t id;  // database identifier
};

// A person numbered 1 whose lists are in memory and count as loaded: nothing is read.
TPerson Personne(const std::vector<Ligne>& evens, const std::vector<Ligne>& chps)
{
    TPerson p;
    p.NoPers = 1;
    p.NouvelleFicheComplementaireEvenement();
    p.NouvelleFicheComplementaireChpsSimple();
    p.Enreg.LienEvenementCharge = p.Enreg.LienChpsSimpleCharge = p.Enreg.LienCitationCharge = true;
    for (const Ligne& l : evens) {
        TEvenement::TEnreg e;
        e.SetLibelleChamps(l.libelle);
        e.NoPersA = l.a;
        e.NoPersB = l.b;
        e.NoEven = l.no;
        e.ID = l.id;
        e.SetLoaded();
        p.Evenements->Ajoute(TEvenementTV(&e, l.no, 0));
    }
    for (const Ligne& l : chps) {
        TChpsSimple::TEnreg c;
        c.SetLibelleChamps(l.libelle);
        c.SetDonnee(u"v");
        c.NoPersA = l.a;
        c.NoPersB = l.b;
        c.ID = l.id;
        p.ChpsSimples->Ajoute(TChpsSimpleTV(&c, l.no, 0));
    }
    return p;
}

const std::vector<Ligne> lignes = {
    {"NAIS", 1, 0, 11, 101}, {"MARI", 1, 7, 12, 102}, {"MARI", 8, 1, 13, 103},
    {"PROF", 1, 0, 14, 104}, {"MARI", 1, 8, 15, 105},
};

TEST(PersonRecherche, ARowIsFoundByLabelFromTheStartAndOfTheCouple)
{
    struct {
        const char* libelle;
        int32_t conjoint;
        int debut;
        int index;
    } cas[] = {
        {"NAIS", 0, 0, 0},  {"MARI", 0, 0, 1},  {"MARI", 0, 2, 2},  {"MARI", 8, 0, 2},  {"MARI", 8, 3, 4},
        {"MARI", 7, 2, -1}, {"MARI", 9, 0, -1}, {"PROF", 0, 4, -1}, {"NAIS", 0, 5, -1}, {"NAIS", 0, 99, -1},
        {"mari", 0, 0, -1}, {"MAR", 0, 0, -1},  {"NAIS", 0, -3, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.libelle) + " " + std::to_string(c.conjoint) + " " + std::to_string(c.debut));
        TPerson evens = Personne(lignes, {});
        EXPECT_EQ(evens.GetRgEven(c.libelle, c.conjoint, c.debut), c.index);
        TPerson chps = Personne({}, lignes);
        EXPECT_EQ(chps.GetRgChpsSimple(c.libelle, c.conjoint, c.debut), c.index);
        if (c.debut == 0) {
            EXPECT_EQ(evens.IsExistEven(c.libelle, c.conjoint), c.index != -1);
            EXPECT_EQ(chps.IsExistChpsSimple(c.libelle, c.conjoint), c.index != -1);
        }
    }
}

TEST(PersonRecherche, APersonWithoutFieldsHasNone)
{
    TPerson p = Personne({}, {});
    EXPECT_FALSE(p.IsExistChpsSimple("DCF", 0));
    EXPECT_FALSE(p.IsExistEven("NAIS", 0));
    EXPECT_EQ(p.GetRgEvenByID(11), -1);
    EXPECT_EQ(p.GetRgChpsSimpleByID(11), -1);
}

TEST(PersonRecherche, ARankByNumberSearchesTheEventsThenTheLoadedSimpleFields)
{
    const std::vector<Ligne> chps = {{"TITRE", 1, 0, 21, 201}, {"NOTE", 1, 0, 22, 202}, {"PROF", 1, 0, 23, 13}};
    struct {
        int32_t no;
        int even;  // GetRgEvenByID
        int chps;  // GetRgChpsSimpleByID
    } cas[] = {
        {11, 1, -1}, {103, 3, -1}, {15, 5, -1}, {13, 3, 3}, {23, 3, 3},
        {201, 1, 1}, {22, 2, 2},   {99, -1, -1}, {0, -1, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.no);
        TPerson p = Personne(lignes, chps);
        EXPECT_EQ(p.GetRgEvenByID(c.no), c.even);
        EXPECT_EQ(p.GetRgChpsSimpleByID(c.no), c.chps);
    }
    // Without a simple-field list the events alone are searched.
    TPerson p = Personne(lignes, {});
    p.ChpsSimples.reset();
    EXPECT_EQ(p.GetRgEvenByID(201), -1);
    EXPECT_EQ(p.GetRgEvenByID(12), 2);
}

}  // namespace
