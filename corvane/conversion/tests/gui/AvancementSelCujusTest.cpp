// The progress window of a full Sosa numbering, and the walks that stop when it is asked to.
#include "corvane/conversion/AvancementSelCujus.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(AvancementSelCujusTest, TheBarMovesAndTheButtonAsksToStop)
{
    TFormAvancementSelCujus fenetre(nullptr);
    fenetre.LetStart();
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.ProgressBar1->value(), 50);
    EXPECT_FALSE(fenetre.GetAbandonDemande());
    fenetre.Set(1234);
    EXPECT_EQ(fenetre.ProgressBar1->value(), 34);
    fenetre.btAbandon->click();
    EXPECT_TRUE(fenetre.GetAbandonDemande());
    fenetre.LetStop();
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(fenetre.ProgressBar1->value(), 100);
    fenetre.LetStart();
    EXPECT_FALSE(fenetre.GetAbandonDemande());
}

TEST(AvancementSelCujusTest, AResetAndANumberingStopWhenTheUserAsks)
{
    QTemporaryDir tmp;
    TGestFichier g(UnicodeString(tmp.path()) + u"/Arret.zkc/Arret.prs", true, false, true, false, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_FALSE(g.Erreur);
    TPerson::TEnregPublic p;
    for (int32_t no = 1; no <= 350; ++no) {
        p.Pere = no < 350 ? no + 1 : 0;
        ASSERT_EQ(g.ModuleBDD->WritePerson(&p, no), no);
    }
    TFicSosas& f = *g.FicSosas;
    for (int32_t no = 1; no <= 350; ++no)
        f.EcritureNoStrado(no, ZZ::ZZun());

    TFormAvancementSelCujus fenetre(nullptr);
    fenetre.btAbandon->click();
    FormAvancementSelCujus = &fenetre;
    f.InitFichierStrado();
    // The first block went, then the window was asked.
    EXPECT_FALSE(f.IsExist(99));
    EXPECT_TRUE(f.IsExist(100));
    EXPECT_TRUE(f.IsExist(350));
    f.NumeroterPersNo(1, ZZ::ZZun());
    EXPECT_EQ(f.ChargeNoStrado(1), AnsiString(""));
    FormAvancementSelCujus = nullptr;

    // Through the whole renumbering, which shows its own window and leaves no global behind.
    g.ReInitialisationFichierSosa(nullptr, 1);
    EXPECT_EQ(FormAvancementSelCujus, nullptr);
    EXPECT_EQ(f.ChargeNoStrado(3), AnsiString("4"));
}

}  // namespace
