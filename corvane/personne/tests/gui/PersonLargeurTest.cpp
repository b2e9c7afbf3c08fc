// The room the widest screen label of a person's fields takes in the entry form's bold font.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"

#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

int Largeur(const QString& texte)
{
    QFont police(QStringLiteral("Tahoma"), 10);
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(texte);
}

class PersonLargeur : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Durand.zkc/Durand.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->GetDefChpsCs(), nullptr);
        g->ModuleBDD->SetNameBDD("ThreadPrincipale");
        for (const char* ligne : {"EVCOURT\tAb\tES", "EVLONG\tUne longue etiquette d'evenement\tES",
                                  "CSLONG\tUne bien plus longue etiquette de champ simple\tES"})
            g->GetDefChpsCs()->CreatChpCs(ligne);
    }

    // A person of the genealogy whose lists are in memory and count as loaded.
    TPerson Personne(const std::vector<const char*>& evens, const std::vector<const char*>& chps)
    {
        TPerson p;
        p.FicPers = g->FicPersons.get();
        p.NoPers = 1;
        p.NouvelleFicheComplementaireEvenement();
        p.NouvelleFicheComplementaireChpsSimple();
        p.Enreg.LienEvenementCharge = p.Enreg.LienChpsSimpleCharge = p.Enreg.LienCitationCharge = true;
        int no = 0;
        for (const char* libelle : evens) {
            TEvenement::TEnreg e;
            e.SetLibelleChamps(libelle);
            e.NoPersA = 1;
            e.NoEven = ++no;
            e.SetLoaded();
            p.Evenements->Ajoute(TEvenementTV(&e, no, 0));
        }
        for (const char* libelle : chps) {
            TChpsSimple::TEnreg c;
            c.SetLibelleChamps(libelle);
            c.SetDonnee(u"v");
            c.NoPersA = 1;
            p.ChpsSimples->Ajoute(TChpsSimpleTV(&c, ++no, 0));
        }
        return p;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST_F(PersonLargeur, TheWidestDefinedLabelOfTheEventsAndSimpleFields)
{
    const QString court = QStringLiteral("Ab");
    const QString evenement = QStringLiteral("Une longue etiquette d'evenement");
    const QString simple = QStringLiteral("Une bien plus longue etiquette de champ simple");
    ASSERT_LT(Largeur(court), Largeur(evenement));
    ASSERT_LT(Largeur(evenement), Largeur(simple));
    struct {
        std::vector<const char*> evens;
        std::vector<const char*> chps;
        int largeur;
    } cas[] = {
        {{}, {}, 0},
        {{"INCONNU"}, {"AUTRE"}, 0},
        {{"EVCOURT"}, {}, Largeur(court)},
        {{"EVCOURT", "EVLONG", "EVCOURT"}, {}, Largeur(evenement)},
        {{"EVLONG", "INCONNU"}, {"EVCOURT"}, Largeur(evenement)},
        {{"EVCOURT"}, {"CSLONG"}, Largeur(simple)},
        {{}, {"CSLONG"}, Largeur(simple)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.largeur);
        TPerson p = Personne(c.evens, c.chps);
        EXPECT_EQ(p.GetMaxWidthScreenLabel(), c.largeur);
    }
}

TEST_F(PersonLargeur, SimpleFieldsNotLoadedYetAreLeftOut)
{
    TPerson p = Personne({"EVCOURT"}, {"CSLONG"});
    p.ChpsSimples.reset();
    EXPECT_EQ(p.GetMaxWidthScreenLabel(), Largeur(QStringLiteral("Ab")));
    EXPECT_EQ(p.ChpsSimples, nullptr);
}

TEST(PersonLargeurSansGenealogie, APersonWithoutDefinitionsTakesNoRoom)
{
    TPerson p;
    p.NouvelleFicheComplementaireEvenement();
    p.Enreg.LienEvenementCharge = true;
    EXPECT_EQ(p.GetMaxWidthScreenLabel(), 0);
}

}  // namespace
