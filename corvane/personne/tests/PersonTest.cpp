// A person's lists of events and simple fields: placing loaded rows, the chronological order,
// the identifier tables loaded on first use, and the shared events of other persons.
#include "corvane/bdd/tests/ConversionTestSupport.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/personne/Person.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEvenement Even(int32_t id, const char* libelle, int32_t a, int32_t b, const char* date = "")
{
    TEvenement even(nullptr, 0);
    even.Enreg.NoEven = id;
    even.Enreg.SetLibelleChamps(libelle);
    even.Enreg.NoPersA = a;
    even.Enreg.NoPersB = b;
    even.Enreg.Date.SetDate(date);
    return even;
}

std::vector<int32_t> Ids(const TPerson& p)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < p.Evenements->GetNbElt(); ++i)
        ids.push_back(p.Evenements->Lit(i)->Enreg.NoEven);
    return ids;
}

TEST(Person, LoadedRowsGoAtTheirRankWithTheSpouseRank)
{
    TPerson p;
    p.NoPers = 1;
    p.Enreg.Conjoints[0] = TLienConj(7, 0, 0);
    p.Enreg.Conjoints[4] = TLienConj(9, 0, 0);
    p.Enreg.Conjoints[6] = TLienConj(9, 0, 0);
    bool filtre = false;
    struct {
        int32_t id;
        int rang;
    } cas[] = {{10, -1}, {11, -1}, {12, 1}, {13, 50}, {14, 0}};
    for (const auto& c : cas) {
        TEvenement e = Even(c.id, "NAISSANCE", 1, 0);
        ASSERT_TRUE(p.AddEvenInTV(e, 0, c.rang, filtre));
    }
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{14, 10, 12, 11, 13}));

    TEvenement mariage = Even(20, "MARIAGE", 9, 1);
    p.AddEvenInTV(mariage, 0, -1, filtre);
    EXPECT_EQ(p.Evenements->Lit(5)->RangConjoint, 7);  // the later of the two slots
    EXPECT_EQ(p.RetourneRgConj(7), 1);
    EXPECT_EQ(p.RetourneRgConj(0), 0);
    EXPECT_EQ(p.RetourneRgConj(8), 0);

    TEvenement vide(nullptr, 0);
    EXPECT_FALSE(p.AddEvenInTV(vide, 0, -1, filtre));
    TChpsSimple chps(nullptr, 0);
    EXPECT_FALSE(p.AddChpSimpleInTV(chps, -1));
    chps.Enreg.SetDonnee(QStringLiteral("x"));
    chps.Enreg.NoPersA = 1;
    chps.No = 30;
    p.Enreg.FicheSupprimee = 'O';
    EXPECT_TRUE(p.AddChpSimpleInTV(chps, -1));
    EXPECT_EQ(p.ChpsSimples->Lit(0)->No, 30);
    EXPECT_EQ(p.ChpsSimples->Lit(0)->Enreg.NoPersA, -1);
    EXPECT_FALSE(filtre);
}

TEST(Person, ChronologicalOrderMovesOnlyDatedWrittenEvents)
{
    TPerson p;
    p.NoPers = 1;
    p.NouvelleFicheComplementaireEvenement();
    const TEvenement liste[] = {Even(1, "DECES", 1, 0, "02/05/1900"), Even(2, "RESIDENCE", 1, 0),
                                Even(0, "NAISSANCE", 1, 0, "01/01/1700"), Even(3, "BAPTEME", 1, 0, "../../1850"),
                                Even(5, "MARIAGE", 1, 0, "../../1850"), Even(6, "NAISSANCE", 1, 0, "04/04/1849")};
    for (const TEvenement& e : liste)
        p.Evenements->Ajoute(TEvenementTV(&e.Enreg, e.Enreg.NoEven, 0));
    p.Enreg.TabLienEvenement[7] = 99;
    p.ClassementChronoEven(false, false);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{6, 2, 0, 3, 5, 1}));
    EXPECT_EQ(std::vector<int32_t>(p.Enreg.TabLienEvenement, p.Enreg.TabLienEvenement + 8),
              (std::vector<int32_t>{6, 2, 0, 3, 5, 1, 0, 0}));
}

TEST(Person, CellsBeyondTheTablesHoldNothing)
{
    TPerson p;
    p.Enreg.LienEvenementCharge = p.Enreg.LienCitationCharge = true;
    p.LienEvenement(100) = 5;
    EXPECT_EQ(p.LienEvenement(100), 0);
    EXPECT_EQ(p.LienCitation(-1), 0);
    p.LienEvenement(3) = 8;
    EXPECT_EQ(p.Enreg.TabLienEvenement[3], 8);

    p.NouvelleFiche(4);
    EXPECT_FALSE(p.Enreg.LienEvenementCharge);
    EXPECT_EQ(p.Enreg.TabLienEvenement[3], 0);
}

class PersonGenealogie : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->ModuleBDD, nullptr);
        g->ModuleBDD->SetNameBDD("ThreadPrincipale");
        // The tests hand the module their own field definitions when they want them.
        g->ModuleBDD->SetDefChpsCs(nullptr);
        definitions.CreatChpCs("RECENSEMENT\tRecensement\tES")->EvenementPartage = true;
    }

    int32_t Enregistre(const char* libelle, int32_t a, int32_t cite = 0)
    {
        TEvenement even(g->FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = a;
        if (cite)
            even.Enreg.AjoutPersAssociee(TPersAssociee(TLienPers(cite, 0), 0, 0));
        even.Enregistrement(-3, nullptr, -1, -1);
        return even.Enreg.NoEven;
    }

    QString Proprietaires(int32_t id)
    {
        TACRQuery q(&g->ModuleBDD->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT NoPersA, NoPersB FROM Evenements WHERE ID = :id"));
        q.SetParam(QStringLiteral("id"), id);
        q.Open();
        return QStringLiteral("%1/%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsInteger());
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
    TDefChpsCs definitions;
};

TEST_F(PersonGenealogie, FirstUseLoadsTheRowsAndTheSharedEventsThatCiteThePerson)
{
    const int32_t propre = Enregistre("NAISSANCE", 21);
    const int32_t partage = Enregistre("RECENSEMENT", 20, 21);
    Enregistre("TEMOIN", 20, 21);
    TPerson p;
    p.FicPers = g->FicPersons.get();
    p.NoPers = 21;
    EXPECT_EQ(p.LienEvenement(0), propre);
    EXPECT_EQ(p.LienEvenement(1), 0);

    // The field definitions mark the census as shared: it follows the person's own events.
    g->ModuleBDD->SetDefChpsCs(&definitions);
    p.ViderCachesChps();
    EXPECT_EQ(p.Evenements, nullptr);
    EXPECT_EQ(p.GetLienEvenement()[1], partage);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{propre, partage}));

    // Saving the person leaves the other person's row alone.
    g->ModuleBDD->EnregistrerChpsOfPerson(p, false, false);
    EXPECT_EQ(Proprietaires(partage).left(3), QStringLiteral("20/"));
    EXPECT_EQ(p.Enreg.TabLienEvenement[1], 0);

    // A reload of the events alone brings the own rows only and keeps the simple fields.
    TChpsSimple chps(nullptr, 0);
    chps.Enreg.SetLibelleChamps("TITRE");
    chps.Enreg.SetDonnee(QStringLiteral("baron"));
    chps.No = 0;
    p.AddChpSimpleInTV(chps, -1);
    p.LectureComplementaire(0, true);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{propre}));
    EXPECT_EQ(p.ChpsSimples->GetNbElt(), 1);
    p.LectureComplementaire(0, false);
    EXPECT_EQ(p.ChpsSimples->GetNbElt(), 1);
    p.LectureComplementaireEvenement(0, false);
    EXPECT_EQ(Ids(p), (std::vector<int32_t>{propre}));
}

TEST_F(PersonGenealogie, AConvertedEventsPicturesAndSourcesBecomeRecordsOfTheirOwn)
{
    TIllustration image(g->FicIllustrations.get(), 0);
    image.Enreg.Chemin = u"images/acte.jpg";
    image.Enregistrement(0, nullptr, UnicodeString());
    TSource source(g->FicSources.get(), 0);
    source.Enreg.Type = u"Registre";
    source.Enreg.Descriptif = u"Paroisse Saint-Jean";
    source.Enregistrement(0, nullptr);
    ASSERT_NE(image.No, 0);

    TPerson::TCartesConversion cartes;
    TPerson p = PersonneAConvertir(21, &cartes);
    p.FicPers = g->FicPersons.get();
    TEvenement::TEnreg e = EvenementAncien(5, "NAISSANCE", 21);
    e.TabIllustration[0] = image.No;
    e.TabIllustration[1] = image.No + 50;  // no such picture: nothing to carry over
    e.TabSource[0] = 1;
    AjouteEvenement(p, e);
    g->ModuleBDD->EnregistrerChpsOfPerson(p, false, true);

    const int32_t id = cartes.Evenements.at(5);
    const auto lignes = [this, id](const QString& sql) {
        TACRQuery q(&g->ModuleBDD->ACRDatabase);
        q.SetSQL(sql);
        q.SetParam(QStringLiteral("id"), id);
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << QStringLiteral("%1 %2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsWideString().q());
        return out;
    };
    EXPECT_EQ(lignes(QStringLiteral("SELECT ID_ILLUSTRATION, CHEMIN FROM Illustrations WHERE ID_EVEN = :id")),
              QStringList{QStringLiteral("%1 images/acte.jpg").arg(image.No + 1)});
    EXPECT_EQ(lignes(QStringLiteral("SELECT ID_SOURCE, TYPE FROM Sources WHERE ID_EVEN = :id")),
              QStringList{QStringLiteral("2 Registre")});
}

}  // namespace
