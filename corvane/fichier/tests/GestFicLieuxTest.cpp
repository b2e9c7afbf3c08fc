#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/personne/Person.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

SLieuData Lieu(const char16_t* commune, const char16_t* cp, const char16_t* dep, const char16_t* codeDep,
               const char16_t* pays, const char16_t* sousRegion = u"")
{
    SLieuData l;
    l.Commune = commune;
    l.CodePostal = cp;
    l.Departement = dep;
    l.CodeDepartement = codeDep;
    l.Pays = pays;
    l.SousRegion = sousRegion;
    return l;
}

class GestFicLieuxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SepLieu = u',';
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Lieux.zkc/Lieux.xx", true, false, true,
                                              false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(gest->Erreur);
        ASSERT_NE(gest->ModuleBDD, nullptr);
    }
    void CreeTable()
    {
        gest->ModuleBDD->ACRDatabase.ExecSQL(QStringLiteral(
            "CREATE TABLE Lieux_Genealogie (Id_Local INTEGER PRIMARY KEY AUTOINCREMENT, Id10 TEXT, Id12 TEXT, "
            "Id13 TEXT, Id30 TEXT, Id31 TEXT, Id40 TEXT, Id41 TEXT, Id50 TEXT, Id51 TEXT, CommuneRattachement TEXT, "
            "Donnee_origine TEXT, FicheSupprimee TEXT)"));
    }
    // Rows written straight to the table, then the file loaded from it.
    TFicLieux& Charge(std::initializer_list<SLieuData> lieux)
    {
        CreeTable();
        for (SLieuData l : lieux)
            EXPECT_GT(WritePlace(*gest->ModuleBDD, l, -1), 0);
        fic = std::make_unique<TFicLieux>(gest.get());
        return *fic;
    }
    std::vector<UnicodeString> Visibles() const
    {
        std::vector<UnicodeString> v;
        for (unsigned p : fic->ClassementSansSuppr)
            v.push_back(fic->Lieux[p].Commune);
        return v;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
    std::unique_ptr<TFicLieux> fic;
};

SLieuData Supprime(SLieuData l)
{
    l.FicheSupprimee = u'O';
    return l;
}

}  // namespace

TEST_F(GestFicLieuxTest, WithoutPlacesTableEveryLookupAnswersAsForAnUnknownNumber)
{
    TFicLieux f(gest.get());
    EXPECT_EQ(f.NbLieux, 0);
    EXPECT_EQ(f.Lit(1), nullptr);
    EXPECT_FALSE(f.NoFicheValide(1));
    EXPECT_TRUE(f.RetCommune(1).IsEmpty());
    EXPECT_TRUE(f.RetRegion(1).IsEmpty());
    SLieuData paris = Lieu(u"Paris", u"", u"", u"", u"");
    EXPECT_EQ(f.ChercheApproche(&paris, nullptr), -1);
    int pos = 7;
    EXPECT_EQ(f.Cherche(&paris, true, UnicodeString(), &pos), -1);
    EXPECT_EQ(pos, -1);
    std::set<int32_t> nos;
    f.RechercheIdLieux(u"*", nos);
    EXPECT_TRUE(nos.empty());
    f.SupprimeElt(1);  // not loaded: ignored
    EXPECT_EQ(f.PositionVisible(0), -1);
}

TEST_F(GestFicLieuxTest, PlacesAreLoadedSortedAndDeletedOnesLeftOutOfTheVisibleOrder)
{
    TFicLieux& f = Charge({Lieu(u"Rennes", u"35000", u"Ille-et-Vilaine", u"35", u"France", u"Bretagne"),
                           Lieu(u"\u00c9vreux", u"27000", u"Eure", u"27", u"France"),
                           Supprime(Lieu(u"Brest", u"29200", u"Finist\u00e8re", u"29", u"France")),
                           Lieu(u"Paris", u"75001", u"Paris", u"75", u"France", u"Ile de France")});
    EXPECT_EQ(f.NbLieux, 4);
    ASSERT_EQ(f.Lieux.size(), 4u);
    EXPECT_EQ(f.Lieux[0].Commune, u"Brest");
    EXPECT_EQ(f.Lieux[1].Commune, u"\u00c9vreux");  // sorted by its key EVREUX
    EXPECT_EQ(Visibles(), (std::vector<UnicodeString>{u"\u00c9vreux", u"Paris", u"Rennes"}));
    EXPECT_EQ(f.RetCommune(3), u"Brest");
    EXPECT_EQ(f.RetCodeDepartement(4), u"75");
    EXPECT_EQ(f.RetRegion(1), u"Bretagne");
    EXPECT_EQ(f.PositionVisible(f.IndexNo.at(4)), 1);
    EXPECT_EQ(f.PositionVisible(f.IndexNo.at(3)), -1);
}

TEST_F(GestFicLieuxTest, TheCountyIsItsCodeOrThePlaceCodeInTheStyle)
{
    SLieuData officiel = Lieu(u"Rennes", u"35000", u"Ille-et-Vilaine", u"35", u"France");
    officiel.CodeOfficiel = u" 35238 ";
    TFicLieux& f = Charge({officiel, Lieu(u"Paris", u"75001", u"Paris", u"75", u"France")});
    EXPECT_EQ(f.RetDepartement(1, 0), u"35");
    EXPECT_EQ(f.RetDepartement(1, 62), u"35");
    EXPECT_EQ(f.RetDepartement(1, 60), u"35238");
    EXPECT_EQ(f.RetDepartement(2, 60), u"75001");
    EXPECT_EQ(f.RetDepartement(2, 62), u"75");
    EXPECT_EQ(f.RetDepartement(2, 61), u"7");
    EXPECT_TRUE(f.RetDepartement(9, 0).IsEmpty());
}

TEST_F(GestFicLieuxTest, APlaceIsInUseWhileAPersonNotDeletedHasAnEventThere)
{
    TFicLieux& f = Charge({Lieu(u"Rennes", u"35000", u"", u"35", u"France")});
    for (const auto& [no, supprimee] : {std::pair{1, 'N'}, std::pair{2, 'O'}}) {
        TPerson::TEnregPublic p;
        p.FicheSupprimee = supprimee;
        ASSERT_EQ(gest->ModuleBDD->WritePerson(&p, no), no);
    }
    const auto evenement = [this](int32_t lieu, int32_t a, int32_t b) {
        TEvenement e(gest->FicEvens.get(), 0);
        e.Enreg.SetLibelleChamps("UNION");
        e.Enreg.NoPersA = a;
        e.Enreg.NoPersB = b;
        e.Enreg.Lieu = lieu;
        e.Enregistrement(-3, nullptr, -1, -1);
    };
    evenement(5, 2, 9);  // a deleted person and one that does not exist
    evenement(6, 1, 0);
    evenement(4, 1, 0);
    EXPECT_FALSE(f.EstUtiliseParEvenementActif(5));
    EXPECT_TRUE(f.EstUtiliseParEvenementActif(6));
    EXPECT_FALSE(f.EstUtiliseParEvenementActif(7));
    evenement(5, 2, 1);
    EXPECT_TRUE(f.EstUtiliseParEvenementActif(5));
    EXPECT_FALSE(TFicLieux(nullptr).EstUtiliseParEvenementActif(5));
}

TEST_F(GestFicLieuxTest, SearchesByTextMaskAndComposedText)
{
    TFicLieux& f = Charge({Lieu(u"Paris", u"75001", u"Paris", u"75", u"France"),
                           Supprime(Lieu(u"Parigny", u"42120", u"Loire", u"42", u"France")),
                           Lieu(u"Lyon", u"69001", u"Rh\u00f4ne", u"69", u"France", u"Parc")});
    struct Cas {
        const char16_t* texte;
        std::set<int32_t> attendus;
    };
    for (const Cas& c : {Cas{u"*", {1, 2, 3}}, Cas{u"PAR*", {1, 2, 3}}, Cas{u"paris", {1}}, Cas{u"  ", {}},
                         Cas{u"Paris, 75001, Paris, France", {1}}, Cas{u"lyon", {3}}, Cas{u"Lyon, 69001", {}}}) {
        std::set<int32_t> nos;
        f.RechercheIdLieux(c.texte, nos);
        EXPECT_EQ(nos, c.attendus) << UnicodeString(c.texte).q().toStdString();
    }
}

TEST_F(GestFicLieuxTest, ApproximateSearchWalksTheVisiblePlacesByPrefixes)
{
    TFicLieux& f = Charge({Lieu(u"Paris", u"75001", u"Paris", u"75", u"France"),
                           Lieu(u"Parigny", u"42120", u"Loire", u"42", u"France")});
    struct Cas {
        SLieuData donne;
        long attendu;
        int position;
    };
    for (const Cas& c : {Cas{Lieu(u"Par", u"", u"", u"", u""), 2, 0},
                         Cas{Lieu(u"Par", u"75", u"", u"", u""), 1, 1},
                         Cas{Lieu(u"Par", u"", u"", u"", u"Fr"), 2, 0},
                         Cas{Lieu(u"par", u"", u"", u"", u""), -1, -5},
                         Cas{Lieu(u"", u"75", u"", u"", u""), -1, -5},
                         Cas{Lieu(u"Par", u"", u"", u"", u"Belgique"), -1, -5}}) {
        int pos = -5;
        EXPECT_EQ(f.ChercheApproche(&c.donne, &pos), c.attendu) << c.donne.Commune.q().toStdString();
        EXPECT_EQ(pos, c.position);
    }
    f.DeactivateAll();
    SLieuData par = Lieu(u"Par", u"", u"", u"", u"");
    EXPECT_EQ(f.ChercheApproche(&par, nullptr), -1);
    EXPECT_TRUE(f.Lit(1)->IsFicheSupprimee());
    TFicLieux relu(gest.get());
    EXPECT_TRUE(relu.ClassementSansSuppr.empty());
}

TEST_F(GestFicLieuxTest, ExactSearchPrefersTheActivePlaceRevivesADeletedOneOrAddsANewOne)
{
    TFicLieux& f = Charge({Supprime(Lieu(u"Paris", u"75001", u"Paris", u"75", u"France")),
                           Lieu(u"Paris", u"75001", u"Paris", u"75", u"France"),
                           Supprime(Lieu(u"Brest", u"29200", u"Finist\u00e8re", u"29", u"France"))});
    SLieuData paris = Lieu(u"Paris", u"75001", u"Paris", u"75", u"France");
    int pos = -5;
    EXPECT_EQ(f.Cherche(&paris, true, UnicodeString(), &pos), 2);
    EXPECT_EQ(pos, 0);

    SLieuData brest = Lieu(u"Brest", u"29200", u"Finist\u00e8re", u"29", u"France");
    EXPECT_EQ(f.Cherche(&brest, false, UnicodeString(), &pos), -1);
    EXPECT_EQ(pos, -1);
    // Revived with the components given, its stored town kept.
    SLieuData cherche = Lieu(u"Brest", u"29200", u"Finist\u00e8re", u"29", u"France");
    cherche.DonneeOrigine = u"Brest (29)";
    EXPECT_EQ(f.Cherche(&cherche, true, UnicodeString(), &pos), 3);
    EXPECT_EQ(pos, 0);
    EXPECT_FALSE(f.Lit(3)->IsFicheSupprimee());
    EXPECT_EQ(f.Lit(3)->DonneeOrigine, u"Brest (29)");

    SLieuData lyon = Lieu(u"Lyon", u"69001", u"Rh\u00f4ne", u"69", u"France");
    EXPECT_EQ(f.Cherche(&lyon, true, UnicodeString(), &pos), 4);
    EXPECT_EQ(f.NbLieux, 4);
    EXPECT_EQ(pos, 1);
    EXPECT_EQ(Visibles(), (std::vector<UnicodeString>{u"Brest", u"Lyon", u"Paris"}));

    f.SupprimeElt(2);
    f.SupprimeElt(99);
    EXPECT_EQ(Visibles(), (std::vector<UnicodeString>{u"Brest", u"Lyon"}));
    TFicLieux relu(gest.get());
    EXPECT_EQ(relu.NbLieux, 4);
    EXPECT_TRUE(relu.Lit(2)->IsFicheSupprimee());
    EXPECT_EQ(relu.Lit(4)->Commune, u"Lyon");
    EXPECT_EQ(relu.Lit(3)->DonneeOrigine, u"Brest (29)");
}

TEST_F(GestFicLieuxTest, MemoryUpdateReplacesOrAppendsWithoutTouchingTheVisibleOrder)
{
    TFicLieux& f = Charge({Lieu(u"Paris", u"75001", u"Paris", u"75", u"France")});
    SLieuData l = Lieu(u"Paris", u"75002", u"Paris", u"75", u"France");
    f.MajElementMemoire(1, &l);
    EXPECT_EQ(f.Lit(1)->CodePostal, u"75002");
    EXPECT_EQ(f.Lit(1)->Cles[1], u"75002");
    f.MajElementMemoire(9, &l);
    EXPECT_EQ(f.NbLieux, 2);
    EXPECT_EQ(f.Lit(9)->No, 9);
    EXPECT_EQ(f.ClassementSansSuppr.size(), 1u);
    f.MajElementMemoire(0, &l);
    f.MajElementMemoire(5, nullptr);
    EXPECT_EQ(f.NbLieux, 2);
}

TEST(ExisteNoTableLienPers, FindsThePersonAmongTheFirstLinksOnly)
{
    const TLienPers liens[3] = {TLienPers(5, 0), TLienPers(8, 0), TLienPers(9, 0)};
    EXPECT_TRUE(ExisteNoTableLienPers(liens, 3, 8));
    EXPECT_FALSE(ExisteNoTableLienPers(liens, 2, 9));
    EXPECT_FALSE(ExisteNoTableLienPers(liens, 0, 5));
}
