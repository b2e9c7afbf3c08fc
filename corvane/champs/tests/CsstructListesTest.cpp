// The value lists of a genealogy's fields: numbering of the pieces, and the lists loaded,
// saved, emptied, renamed and copied through the genealogy's value-list map.
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/listes/GestDupChn.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

TChpCs& Ajoute(TDefChpsCs& defs, const char* libelle, int type, std::vector<int32_t> indices)
{
    auto chp = std::make_unique<TChpCs>(false);
    chp->asLibelleInterne = libelle;
    chp->TypeChamp = type;
    chp->SetNbMorceaux(static_cast<int>(indices.size()));
    chp->IndexFicDupli = std::move(indices);
    defs.VecChpCs.push_back(std::move(chp));
    return *defs.VecChpCs.back();
}

std::vector<std::vector<int32_t>> Indices(const TDefChpsCs& defs)
{
    std::vector<std::vector<int32_t>> indices;
    for (const auto& chp : defs.VecChpCs)
        indices.push_back(chp->IndexFicDupli);
    return indices;
}

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A list whose file can never be written.
class TListeEnEchec : public TGestDupChn {
public:
    TListeEnEchec() : TGestDupChn(nullptr) {}
    void Sauvegarde(const UnicodeString&) const override { throw Exception(u"disque plein"); }
};

class CsstructListesTest : public ::testing::Test {
protected:
    void SetUp() override { chemin = UnicodeString(tmp.path()) + u"/Famille.zkc/Famille.prs"; }

    std::unique_ptr<TGestFichier> Ouvre(bool creation, bool lectureSeule = false, bool sansListes = false)
    {
        auto g = std::make_unique<TGestFichier>(chemin, creation, false, true, false, 0, TGestFichier::mcAucune,
                                                lectureSeule, sansListes, nullptr);
        EXPECT_FALSE(g->Erreur);
        return g;
    }

    // A set of two fields attached to the genealogy, whose own set lets go of its lists first.
    std::unique_ptr<TDefChpsCs> Structure(TGestFichier& g)
    {
        if (g.DefChpsCs)
            g.DefChpsCs->DeleteMapGestDupAll();
        auto defs = std::make_unique<TDefChpsCs>();
        Ajoute(*defs, "PROFESSION", TChpCs::tcEC, {117, 118});
        Ajoute(*defs, "NOM", TChpCs::tcNom, {0});
        defs->AttacheGenealogie(g);
        return defs;
    }

    QString Fichier(int indice) const
    {
        return tmp.path() + QStringLiteral("/Famille.zkc/Famille.r") + QString::number(indice);
    }

    QTemporaryDir tmp;
    UnicodeString chemin;
};

}  // namespace

TEST(CsstructListesNumerotation, PiecesGetOwnIndexesAfterTheLargest)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, std::vector<int32_t>>> avant;
        std::vector<std::vector<int32_t>> apres;
    } cas[] = {
        {"deux pièces sur 117",
         {{TChpCs::tcEC, {117, 0}}, {TChpCs::tcCPA, {117}}},
         {{117, 118}, {119}}},
        {"aucun indice",
         {{TChpCs::tcNom, {0}}, {TChpCs::tcES, {0, 0}}, {TChpCs::tcPrenom, {0}}, {TChpCs::tcNoSosa, {0}},
          {TChpCs::tcCPA, {0}}},
         {{0}, {10, 11}, {0}, {0}, {12}}},
        {"les indices fixes ne sont pas réservés",
         {{TChpCs::tcES, {2, 0}}, {TChpCs::tcCPA, {0}}},
         {{2, 3}, {4}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDefChpsCs defs;
        for (const auto& [type, indices] : c.avant)
            Ajoute(defs, "CHAMP", type, indices);
        defs.NumeroteIndiceIndexDupli();
        EXPECT_EQ(Indices(defs), c.apres);
    }
}

TEST_F(CsstructListesTest, ListsAreLoadedOnceSavedAtTheEndAndReadBack)
{
    auto g = Ouvre(true);
    {
        auto defs = Structure(*g);
        std::vector<int> indices;
        for (const auto& entree : g->MapGestDupAll)
            indices.push_back(entree.first);
        EXPECT_EQ(indices, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 117, 118}));
        EXPECT_NE(dynamic_cast<TGestDupChnLieu*>(g->FindInMapGestDupAll(2)), nullptr);
        EXPECT_EQ(&g->FindInMapGestDupAll(3)->GetFichierDupli(), g->FicQualites.get());
        EXPECT_EQ(&g->FindInMapGestDupAll(4)->GetFichierDupli(), g->FicParentes.get());
        EXPECT_FALSE(g->FindInMapGestDupAll(117)->IsFichierFourni());

        TGestDupChn* avant = g->FindInMapGestDupAll(117);
        defs->ChargeGestDupChn(117);
        EXPECT_EQ(g->FindInMapGestDupAll(117), avant);
        avant->AjoutElementListeGlobale(u"Charron");
        avant->AjoutElementListeMRU(u"Charron");
        g->FindInMapGestDupAll(3)->AjoutElementListeMRU(u"T\u00e9moin");
    }
    EXPECT_TRUE(g->MapGestDupAll.empty());
    EXPECT_TRUE(QFileInfo::exists(Fichier(117)));

    auto defs = Structure(*g);
    UnicodeString texte;
    int position = 0;
    g->FindInMapGestDupAll(117)->ChargeElementListeGlobale(position, texte);
    EXPECT_EQ(texte, UnicodeString(u"Charron"));
    EXPECT_EQ(g->FindInMapGestDupAll(3)->GetListeMRU(), std::vector<UnicodeString>{u"T\u00e9moin"});
}

TEST_F(CsstructListesTest, WithoutValueListsNothingIsLoaded)
{
    Ouvre(true).reset();
    const QByteArray avant = Octets(Fichier(117));
    auto g = Ouvre(false, false, true);
    {
        EXPECT_TRUE(g->MapGestDupAll.empty());
        auto defs = Structure(*g);
        EXPECT_TRUE(g->MapGestDupAll.empty());
    }
    EXPECT_EQ(Octets(Fichier(117)), avant);
}

TEST_F(CsstructListesTest, ReadOnlyGenealogyWritesNoList)
{
    Ouvre(true).reset();
    QFile garde(Fichier(117));
    ASSERT_TRUE(garde.open(QIODevice::WriteOnly));
    garde.write(QByteArray("UTF-8\1\0\0\0\0\0\0\0\0\0\0\0", 17));
    garde.close();
    const QByteArray avant = Octets(Fichier(117));
    const QByteArray noms = Octets(Fichier(5));
    {
        auto g = Ouvre(false, true);
        ASSERT_TRUE(g->IsReadOnly());
        auto defs = Structure(*g);
        g->FindInMapGestDupAll(117)->AjoutElementListeMRU(u"perdu");
    }
    EXPECT_EQ(Octets(Fichier(117)), avant);
    EXPECT_EQ(Octets(Fichier(5)), noms);
}

TEST_F(CsstructListesTest, AFailedSaveKeepsThePreviousFileAndTheOtherLists)
{
    auto g = Ouvre(true);
    auto defs = Structure(*g);
    g->FindInMapGestDupAll(117)->AjoutElementListeMRU(u"ancien");
    defs->SaveMapGestDupAll();
    const QByteArray avant = Octets(Fichier(117));
    ASSERT_FALSE(avant.isEmpty());

    delete g->MapGestDupAll[117];
    g->MapGestDupAll[117] = new TListeEnEchec;
    g->FindInMapGestDupAll(118)->AjoutElementListeMRU(u"nouveau");
    EXPECT_THROW(defs->SaveMapGestDupAll(), Exception);
    EXPECT_EQ(Octets(Fichier(117)), avant);
    TGestDupChn relue(nullptr);
    relue.Restauration(Fichier(118));
    EXPECT_EQ(relue.GetListeMRU(), std::vector<UnicodeString>{u"nouveau"});
}

TEST_F(CsstructListesTest, ClearingDeletesFilesEmptiesListsAndDeactivatesValues)
{
    auto g = Ouvre(true);
    auto defs = Structure(*g);
    g->FicQualites->Cherche(TEltDupWideChn(0, u"T\u00e9moin"), true);
    g->FicParentes->Cherche(TEltDupWideChn(0, u"Oncle"), true);
    g->FindInMapGestDupAll(117)->AjoutElementListeGlobale(u"Charron");
    defs->SaveMapGestDupAll();
    ASSERT_TRUE(QFileInfo::exists(Fichier(117)));

    defs->ClearMapGestDupAll();
    EXPECT_FALSE(QFileInfo::exists(Fichier(117)));
    EXPECT_FALSE(QFileInfo::exists(Fichier(5)));
    EXPECT_EQ(g->MapGestDupAll.size(), 12u);
    int n = -1;
    UnicodeString texte;
    g->FindInMapGestDupAll(117)->ChargeElementListeGlobale(n, texte);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(g->FicQualites->ClassementSansSuppr.empty());
    EXPECT_TRUE(TFicheDupli(g->FicQualites.get(), 1, false).Elt.IsFicheSupprimee());
    EXPECT_TRUE(TFicheDupli(g->FicParentes.get(), 1, false).Elt.IsFicheSupprimee());
}

TEST_F(CsstructListesTest, FilesFollowARenameAndACopy)
{
    auto g = Ouvre(true);
    auto defs = Structure(*g);
    defs->SaveMapGestDupAll();
    const QString copie = tmp.path() + QStringLiteral("/Copie.zkc");
    QDir().mkpath(copie);
    defs->DupliqueFichiersGestDup(u"Copie", UnicodeString(copie));
    EXPECT_TRUE(QFileInfo::exists(copie + QStringLiteral("/Copie.r117")));
    EXPECT_TRUE(QFileInfo::exists(copie + QStringLiteral("/Copie.r2")));
    defs->RenommeFichiersGestDup(u"Autre");
    EXPECT_FALSE(QFileInfo::exists(Fichier(117)));
    EXPECT_TRUE(QFileInfo::exists(tmp.path() + QStringLiteral("/Famille.zkc/Autre.r117")));
}

TEST_F(CsstructListesTest, TheGenealogysOwnSetKeepsItsListsUntilTheGenealogyCloses)
{
    {
        auto g = Ouvre(true);
        ASSERT_NE(g->GetDefChpsCs(), nullptr);
        g->GetDefChpsCs()->AttacheGenealogie(*g);
        ASSERT_NE(g->FindInMapGestDupAll(5), nullptr);
        g->FindInMapGestDupAll(5)->AjoutElementListeGlobale(u"DUPONT");
        g->FindInMapGestDupAll(2)->AjoutElementListeMRU(u"Tours");
    }
    EXPECT_TRUE(QFileInfo::exists(Fichier(5)));
    TGestDupChn relue(nullptr);
    relue.Restauration(Fichier(5));
    int position = 0;
    UnicodeString texte;
    relue.ChargeElementListeGlobale(position, texte);
    EXPECT_EQ(texte, UnicodeString(u"DUPONT"));
}
