// A new genealogy with its person file, field definitions and equivalences; opened again it
// keeps every file as it was.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/IndexPerson.h"
#include "corvane/index/TabNomEquiv.h"
#include "corvane/personne/Person.h"
#include "platform/MessageBox.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicNouveauTest : public ::testing::Test {
protected:
    void SetUp() override { chemin = UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs"; }

    std::unique_ptr<TGestFichier> Ouvre(bool creation, int32_t premierePersonne = 1)
    {
        return std::make_unique<TGestFichier>(chemin, creation, false, true, false, premierePersonne,
                                              TGestFichier::mcAucune, false, true, nullptr);
    }

    QByteArray Contenu(const UnicodeString& fichier) const
    {
        QFile f(fichier);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static UnicodeString Texte(const char16_t* texte) { return UnicodeString(QString::fromUtf16(texte)); }

    static TPerson::TEnregPublic Ligne(TGestFichier& g, int no)
    {
        TPerson::TEnregPublic enreg;
        g.ModuleBDD->ReadPerson(&enreg, no);
        return enreg;
    }

    QTemporaryDir tmp;
    UnicodeString chemin;
};

TEST_F(GestFicNouveauTest, ANewGenealogyGetsItsStoresItsHeaderAndThePersonX)
{
    asNoStradoCujus = 5;
    auto g = Ouvre(true);
    ASSERT_FALSE(g->Erreur);
    ASSERT_NE(g->FicPersons, nullptr);
    ASSERT_NE(g->DefChpsCs, nullptr);
    ASSERT_NE(g->TabNomEquiv, nullptr);
    EXPECT_EQ(g->ModuleBDD->DefChpsCs, g->GetDefChpsCs());
    EXPECT_NE(g->FicIndexPerson, nullptr);

    const UnicodeString dch = g->FabriqueNomFichier(TGestFichier::tfStructure);
    const QByteArray structure = Contenu(dch);
    EXPECT_EQ(structure.count("\r\n"), 106);

    EXPECT_EQ(g->FicPersons->NbPers, 1);
    EXPECT_EQ(asNoStradoCujus, 1);
    const TPerson::TEnregPublic entete = Ligne(*g, 0);
    EXPECT_EQ(entete.Pere.No, 1);
    EXPECT_EQ(entete.Mere.No, 1);
    EXPECT_EQ(entete.Enfants[0].No, 1);
    EXPECT_EQ(entete.Enfants[1].No, -1);
    EXPECT_TRUE(Texte(entete.Prenoms).q().endsWith(u"$-1$1"));
    const TPerson::TEnregPublic x = Ligne(*g, 1);
    EXPECT_EQ(Texte(x.Nom), UnicodeString(u"X"));
    EXPECT_EQ(x.FicheSupprimee, 'N');
    EXPECT_EQ(x.Sexe, '?');
    EXPECT_EQ(g->GetStateDistCum(), 2);
    g.reset();

    const QDateTime modifiee = QFileInfo(dch).lastModified();
    auto relue = Ouvre(false);
    ASSERT_FALSE(relue->Erreur);
    ASSERT_NE(relue->DefChpsCs, nullptr);
    ASSERT_NE(relue->TabNomEquiv, nullptr);
    EXPECT_EQ(relue->ModuleBDD->DefChpsCs, relue->GetDefChpsCs());
    EXPECT_NE(relue->FicIndexPerson, nullptr);
    EXPECT_EQ(relue->FicPersons->NbPers, 1);
    EXPECT_EQ(relue->FicPersons->NoPersCujus, 1);
    EXPECT_EQ(Texte(Ligne(*relue, 0).Prenoms), Texte(entete.Prenoms));
    EXPECT_TRUE(relue->FicPersons->IsNoPersOk(1));
    relue.reset();
    EXPECT_EQ(Contenu(dch), structure);
    EXPECT_EQ(QFileInfo(dch).lastModified(), modifiee);
}

TEST_F(GestFicNouveauTest, WithoutAFirstPersonTheFirstNumberIsStillReserved)
{
    auto g = Ouvre(true, 0);
    ASSERT_FALSE(g->Erreur);
    EXPECT_EQ(g->FicPersons->NbPers, 1);
    EXPECT_EQ(Texte(Ligne(*g, 1).Nom), UnicodeString());
    TPerson suivante(g->FicPersons.get(), -3);
    suivante.NouvelleFiche(-3);
    EXPECT_EQ(suivante.NoPers, 2);
}

TEST_F(GestFicNouveauTest, ClosingFreesEveryStoreAndOpeningAgainFindsThem)
{
    auto g = Ouvre(true);
    ASSERT_FALSE(g->Erreur);
    g->FermerFichiers();
    EXPECT_EQ(g->ModuleBDD, nullptr);
    EXPECT_EQ(g->FicPersons, nullptr);
    EXPECT_EQ(g->DefChpsCs, nullptr);
    EXPECT_EQ(g->TabNomEquiv, nullptr);
    g->FermerFichiers();

    g->OuvrirFichier(false, true);
    ASSERT_FALSE(g->Erreur);
    ASSERT_NE(g->FicPersons, nullptr);
    EXPECT_EQ(Texte(TPerson(g->FicPersons.get(), 1, false, 0, false).Enreg.Nom), UnicodeString(u"X"));
    EXPECT_EQ(g->ModuleBDD->DefChpsCs, g->GetDefChpsCs());
}

TEST_F(GestFicNouveauTest, ALightOpeningReadsThePersonFileOnly)
{
    Ouvre(true).reset();
    auto leger = std::make_unique<TGestFichier>(chemin, false, true, false, false, 0, TGestFichier::mcAucune, false,
                                                true, nullptr);
    ASSERT_FALSE(leger->Erreur);
    ASSERT_NE(leger->FicPersons, nullptr);
    EXPECT_EQ(leger->FicPersons->NbPers, 1);
    EXPECT_EQ(leger->DefChpsCs, nullptr);
    EXPECT_EQ(leger->NombrePersonnes(false), 1);
}

TEST_F(GestFicNouveauTest, CreatingOverAFolderWithADamagedHeaderLeavesTheHeaderAlone)
{
    {
        auto g = Ouvre(true);
        ASSERT_FALSE(g->Erreur);
        TPerson::TEnregPublic entete = Ligne(*g, 0);
        entete.Prenoms[0] = 0;
        ASSERT_EQ(g->ModuleBDD->WritePerson(&entete, 0), 0);
    }
    TMessageBoxResponder reponses({mrNo});
    auto g = Ouvre(true);
    EXPECT_TRUE(g->Erreur);
    EXPECT_EQ(reponses.Requests().size(), 1u);
    g.reset();

    auto lectureSeule = std::make_unique<TGestFichier>(chemin, false, false, true, false, 0, TGestFichier::mcAucune,
                                                       true, true, nullptr);
    ASSERT_NE(lectureSeule->ModuleBDD, nullptr);
    EXPECT_EQ(Texte(Ligne(*lectureSeule, 0).Prenoms), UnicodeString());
}

}  // namespace
