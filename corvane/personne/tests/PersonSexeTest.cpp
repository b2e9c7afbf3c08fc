// A change of sex with spouses of the same sex: the answer to the question decides whether the
// spouses change sex too, and the children's father and mother links follow the sexes.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "platform/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// Pierre (1) married Paul (2), who also married Jeanne (3); Louis (4) is the child of Pierre as
// father and Paul as mother, Marc (5) the child of Paul as father and Jeanne as mother. Pierre
// was a woman and is now a man.
class PersonCoupleMemeSexe : public ::testing::Test {
protected:
    void SetUp() override { Prepare(0); }

    // Each genealogy in a folder of its own.
    void Prepare(int n)
    {
        personnes.clear();
        g.reset();
        const UnicodeString nom(QStringLiteral("Sexe%1").arg(n));
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/" + nom + u".zkc/" + nom + u".prs", true,
                                           false, true, false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        for (const char sexe : {'M', 'M', 'F', 'M', 'M'}) {
            TPerson p(g->FicPersons.get(), -3);
            p.NouvelleFiche(-3);
            p.SetSexe(sexe);
            personnes.push_back(p.NoPers);
            ASSERT_TRUE(p.Enregistrement(-3));
        }
        Lie(0, {1}, {3});
        Lie(1, {0, 2}, {3, 4});
        Lie(2, {1}, {4});
        Parents(3, 1, 0);
        Parents(4, 1, 2);
    }

    void Lie(int i, std::initializer_list<int> conjoints, std::initializer_list<int> enfants)
    {
        TPerson p(g->FicPersons.get(), personnes[i], false, 0, false);
        int k = 0;
        for (const int c : conjoints)
            p.Enreg.Conjoints[k++] = TLienConj(personnes[c], 0, 0);
        k = 0;
        for (const int e : enfants)
            p.Enreg.Enfants[k++] = personnes[e];
        ASSERT_TRUE(p.Enregistrement(-3));
    }

    void Parents(int i, int pere, int mere)
    {
        TPerson p(g->FicPersons.get(), personnes[i], false, 0, false);
        p.Enreg.Pere = personnes[pere];
        p.Enreg.Mere = personnes[mere];
        ASSERT_TRUE(p.Enregistrement(-3));
    }

    TPerson Lit(int i) { return TPerson(g->FicPersons.get(), personnes[i], false, 0, false); }

    // The sexes of the five persons, then the father of Louis and of Marc, as indexes.
    std::string Etat()
    {
        std::string etat;
        for (int i = 0; i < 5; ++i)
            etat += Lit(i).Enreg.Sexe;
        for (const int enfant : {3, 4}) {
            const int32_t pere = Lit(enfant).Enreg.Pere.No;
            etat += ' ';
            etat += static_cast<char>('0' + (std::find(personnes.begin(), personnes.end(), pere) - personnes.begin()));
        }
        return etat;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
    std::vector<int32_t> personnes;
};

}  // namespace

TEST_F(PersonCoupleMemeSexe, TheAnswerDecidesWhoChangesSexAndChildrenFollow)
{
    struct Cas {
        TModalResult reponse;
        bool resultat;
        const char* etat;
    };
    // Yes: Paul becomes a woman, then Jeanne a man, and both children take the man as father.
    // No: Louis' parents are both men, his links stay. Cancel: Pierre is a woman again.
    const Cas cas[] = {
        {mrYes, true, "MFMMM 0 2"},
        {mrNo, true, "MMFMM 1 1"},
        {mrCancel, false, "FMFMM 1 1"},
    };
    int n = 0;
    for (const Cas& c : cas) {
        Prepare(++n);
        TPerson pierre = Lit(0);
        EXPECT_TRUE(pierre.IsCouplesHomosexuel());
        TMessageBoxResponder repondeur({c.reponse});
        int reponse = 0;
        EXPECT_EQ(pierre.GestionCoupleHomoSexuel('F', &reponse), c.resultat) << c.etat;
        EXPECT_EQ(reponse, c.reponse);
        ASSERT_EQ(repondeur.Requests().size(), 1u);
        EXPECT_EQ(repondeur.Requests()[0].Message.q(), QStringLiteral("Souhaitez-vous inverser le sexe de tous les conjoints ?"));
        EXPECT_EQ(Etat(), c.etat);
    }
}

TEST_F(PersonCoupleMemeSexe, WithoutASpouseOfTheSameSexOnlyTheChildrenAreExamined)
{
    TMessageBoxResponder repondeur;
    TPerson jeanne = Lit(2);
    jeanne.SetSexe('?');
    EXPECT_FALSE(jeanne.IsCouplesHomosexuel());
    // Marc's mother is now of no sex and his father a man: his links stay.
    EXPECT_FALSE(jeanne.GestionCoupleHomoSexuel('F', nullptr));
    EXPECT_TRUE(repondeur.Requests().empty());
    EXPECT_EQ(Etat(), "MM?MM 1 1");

    // Paul, a woman now, has no spouse of her sex; as the recorded father of both children she
    // becomes their mother.
    TPerson paul = Lit(1);
    paul.SetSexe('F');
    EXPECT_TRUE(paul.GestionCoupleHomoSexuel('M', nullptr));
    EXPECT_TRUE(repondeur.Requests().empty());
    EXPECT_EQ(Etat(), "MF?MM 0 2");
}
