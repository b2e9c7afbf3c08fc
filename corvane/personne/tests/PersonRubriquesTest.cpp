// A person's simple fields and events reached by label and rank, the place a new row takes, the
// key events with their equivalents, and the names as texts show them.
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/personne/Person.h"
#include "platform/Codepage.h"
#include "platform/MessageBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TChpsSimple::TEnreg Chps(const char* libelle, const char16_t* donnee, int32_t a = 1, int32_t b = 0)
{
    TChpsSimple::TEnreg e;
    e.SetLibelleChamps(libelle);
    e.SetDonnee(donnee);
    e.NoPersA = a;
    e.NoPersB = b;
    return e;
}

TEvenement::TEnreg Even(int32_t id, const char* libelle, const char* date = "", int32_t a = 1)
{
    TEvenement::TEnreg e;
    e.NoEven = id;
    e.SetLibelleChamps(libelle);
    e.NoPersA = a;
    e.Date.SetDate(date);
    e.SetLoaded();
    return e;
}

// A person whose lists are in memory and count as loaded: nothing is read from a database.
TPerson Personne(TGestFichier* gest = nullptr)
{
    TPerson p;
    p.FicPers = gest ? gest->FicPersons.get() : nullptr;
    p.NoPers = 1;
    p.NouvelleFicheComplementaireEvenement();
    p.NouvelleFicheComplementaireChpsSimple();
    p.Enreg.LienEvenementCharge = p.Enreg.LienChpsSimpleCharge = p.Enreg.LienCitationCharge = true;
    return p;
}

void AjouteEvens(TPerson& p, const std::vector<TEvenement::TEnreg>& evens)
{
    for (const TEvenement::TEnreg& e : evens)
        p.Evenements->Ajoute(TEvenementTV(&e, e.NoEven, 0));
}

std::vector<AnsiString> Libelles(const TPerson& p)
{
    std::vector<AnsiString> libelles;
    for (int i = 0; i < p.Evenements->GetNbElt(); ++i)
        libelles.push_back(p.Evenements->Lit(i)->Enreg.LibelleChamps);
    return libelles;
}

std::vector<int> Codes(const AnsiString& rangs)
{
    std::vector<int> codes;
    for (int i = 1; i <= rangs.Length(); ++i)
        codes.push_back(static_cast<unsigned char>(rangs[i]));
    return codes;
}

TEST(PersonChpsSimple, RowsOfALabelAreFoundReadJoinedAndRemoved)
{
    TPerson p = Personne();
    const std::pair<const char*, const char16_t*> lignes[] = {{"TITRE", u"Comte"},       {"PROFESSION", u" Meunier "},
                                                              {"NOTE", u"x"},            {"TITRE", u"Baron"},
                                                              {"PROFESSION", u"  "},     {"PROFESSION", u"Maire"}};
    for (const auto& [libelle, donnee] : lignes) {
        const TChpsSimple::TEnreg e = Chps(libelle, donnee);
        p.ChpsSimples->Ajoute(TChpsSimpleTV(&e, 0, 0));
    }
    AnsiString rangs;
    p.InfoChpsSimple("PROFESSION", rangs, 0);
    EXPECT_EQ(Codes(rangs), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(p.ChargePremChpsSimple("PROFESSION"), UnicodeString(u" Meunier "));
    EXPECT_EQ(p.ChargeDernChpsSimple("PROFESSION"), UnicodeString(u"Maire"));
    EXPECT_EQ(p.ChargeChpsSimple("PROFESSION"), UnicodeString(u"Meunier, Maire"));
    p.InfoChpsSimple("ABSENT", rangs, 0);
    EXPECT_TRUE(rangs.IsEmpty());
    EXPECT_TRUE(p.ChargePremChpsSimple("ABSENT").IsEmpty());
    EXPECT_TRUE(p.ChargeChpsSimple("ABSENT").IsEmpty());
    EXPECT_TRUE(p.ChargeDDNotif().IsEmpty());

    p.SupprChampsMatchLibelle("PROFESSION");
    EXPECT_EQ(p.GetNbChpsSimple(), 3);
    p.SupprChpsSimpleNo(7, false);
    p.SupprChpsSimpleNo(0, false);
    EXPECT_EQ(p.GetNbChpsSimple(), 3);
    p.SupprChpsSimpleNo(1, false);
    EXPECT_EQ(p.ChargePremChpsSimple("TITRE"), UnicodeString(u"Baron"));
}

TEST(PersonChpsSimple, AnAddedFieldFollowsTheLastOfItsLabelWithinAHundred)
{
    struct {
        std::vector<const char*> lignes;
        const char* libelle;
        int rang;
    } cas[] = {
        {{"A", "B", "A", "C", "D"}, "A", 4},
        {{"A", "B", "A", "C", "D"}, "E", 6},
        {{}, "A", 1},
        {{"ORIGINE_DONNEE"}, "ORIGINE_DONNEE", -1},
        {{"A"}, "ORIGINE_DONNEE", 2},
    };
    for (const auto& c : cas) {
        TPerson p = Personne();
        for (const char* libelle : c.lignes) {
            const TChpsSimple::TEnreg e = Chps(libelle, u"v");
            p.ChpsSimples->Ajoute(TChpsSimpleTV(&e, 0, 0));
        }
        const int avant = p.GetNbChpsSimpleBis();
        EXPECT_EQ(p.AjoutChpsSimple(Chps(c.libelle, u"nouveau"), 40), c.rang) << c.libelle;
        if (c.rang == -1)
            EXPECT_EQ(p.GetNbChpsSimpleBis(), avant);
        else
            EXPECT_EQ(p.ChpsSimples->Lit(c.rang - 1)->No, 40);
    }

    // A load keeps a hundred fields: the hundred-and-first would be lost at the next one.
    TPerson p = Personne();
    for (int i = 0; i < TPerson::NbLiens; ++i)
        ASSERT_EQ(p.AjoutChpsSimple(Chps("PROFESSION", u"v"), i + 1), i + 1);
    EXPECT_EQ(p.AjoutChpsSimple(Chps("PROFESSION", u"de trop"), 0), -1);
    EXPECT_EQ(p.GetNbChpsSimpleBis(), TPerson::NbLiens);
}

TEST(PersonChpsSimple, RanksAndNumbersOutsideTheListReadNothing)
{
    TPerson p = Personne();
    p.AjoutChpsSimple(Chps("TITRE", u"Comte"), 12);
    p.AjoutChpsSimple(Chps("NOTE", u"x"), 13);
    TChpsSimple::TEnreg lu = Chps("RESTE", u"ancien", 5, 6);
    for (const int rang : {0, -1, 3, 256}) {
        lu = Chps("RESTE", u"ancien", 5, 6);
        EXPECT_FALSE(p.ChpsSimpleNo(rang, lu)) << rang;
        EXPECT_TRUE(lu.LibelleChamps.IsEmpty() && lu.Donnee.IsEmpty() && lu.NoPersA == 0) << rang;
        EXPECT_FALSE(p.MajChpsSimpleNo(rang, Chps("X", u"y"))) << rang;
    }
    ASSERT_TRUE(p.ChpsSimpleNo(2, lu));
    EXPECT_EQ(lu.Donnee, UnicodeString(u"x"));
    EXPECT_EQ(p.ChpsSimpleNoEnreg(13, &lu), 2);
    EXPECT_EQ(p.ChpsSimpleNoEnreg(99, &lu), -1);
    TChpsSimpleTV remplace(&lu, 13, 3);
    remplace.Enreg.SetDonnee(u"z");
    EXPECT_TRUE(p.ChangeChpsSimpleTV(remplace));
    EXPECT_EQ(p.ChpsSimples->Lit(1)->Enreg.Donnee, UnicodeString(u"z"));
    EXPECT_EQ(p.ChpsSimples->Lit(1)->RangConjoint, 3);
    remplace.No = 77;
    EXPECT_FALSE(p.ChangeChpsSimpleTV(remplace));
}

TEST(PersonEvenements, RanksOutsideTheListGiveAnEmptyRecord)
{
    TPerson p = Personne();
    AjouteEvens(p, {Even(5, "NAISSANCE", "01/02/1850"), Even(6, "DECES", "03/04/1900")});
    for (const int rang : {0, -1, 3, 255}) {
        TEvenement::TEnreg lu = Even(9, "RESTE", "05/05/1805", 4);
        EXPECT_FALSE(p.EvenNo(rang, lu)) << rang;
        EXPECT_TRUE(lu.LibelleChamps.IsEmpty() && lu.NoEven == 0 && lu.NoPersA == 0 && lu.Date.DateVide()) << rang;
        lu = Even(9, "RESTE", "05/05/1805", 4);
        EXPECT_TRUE(p.ResumEvenNo(rang, &lu, nullptr, true, false, 0, 0, false, false, false, false, false, false,
                                  false)
                        .IsEmpty())
            << rang;
        EXPECT_TRUE(lu.LibelleChamps.IsEmpty() && lu.NoEven == 0) << rang;
        EXPECT_FALSE(p.MajEvenNo(rang, Even(1, "X"))) << rang;
    }
    TEvenement::TEnreg lu;
    ASSERT_TRUE(p.EvenNo(2, lu));
    EXPECT_EQ(lu.NoEven, 6);
    EXPECT_EQ(p.EvenNoEnreg(6, nullptr), 2);
    EXPECT_EQ(p.EvenNoEnreg(7, nullptr), -1);
    p.SupprEvenNo(-1, false);
    p.SupprEvenNo(3, false);
    EXPECT_EQ(p.GetNbInfoEven(), 2);
    p.SupprEvenNo(1, false);
    EXPECT_EQ(Libelles(p), (std::vector<AnsiString>{"DECES"}));
}

TEST(PersonEvenements, APlaceChangeIsNotedOncePerRank)
{
    TPerson p = Personne();
    TEvenement::TEnreg e = Even(5, "RESIDENCE");
    e.Lieu = 3;
    AjouteEvens(p, {Even(4, "NAISSANCE"), e});
    EXPECT_TRUE(p.MajEvenNo(2, e));
    EXPECT_TRUE(p.RgEvenLieuModifie.empty());
    e.SetDonnee(u"rue Haute");  // a residence without lieu-dit is placed by its data
    EXPECT_TRUE(p.MajEvenNo(2, e));
    e.Lieu = 4;
    EXPECT_TRUE(p.MajEvenNo(2, e));
    EXPECT_EQ(p.RgEvenLieuModifie, (std::set<int>{2}));
}

class PersonGenealogieRubriques : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Durand.zkc/Durand.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_NE(g->GetDefChpsCs(), nullptr);
        g->ModuleBDD->SetNameBDD("ThreadPrincipale");
        // Kinds of events of this test, ordered after the built-in ones.
        for (const char* ligne : {"EVA\tA\tES", "EVB\tB\tES", "EVC\tC\tES", "EVD\tD\tES"})
            g->GetDefChpsCs()->CreatChpCs(ligne);
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
};

TEST_F(PersonGenealogieRubriques, ANewEventFollowsItsLabelElseTheKindsDefinedBeforeIt)
{
    // The rows, the new label, its rank when added, its rank when placed from another person.
    struct {
        std::vector<const char*> lignes;
        const char* libelle;
        int ajout;
        int insertion;
    } cas[] = {
        {{"EVA", "EVB", "EVC"}, "EVB", 3, 3},
        {{"EVA", "EVB", "EVC"}, "EVD", 4, 4},
        {{"EVB", "EVA"}, "EVC", 3, 2},  // the latest of the earlier kinds, or the nearest kind that has rows
        {{"EVC", "EVA"}, "EVINCONNU", 3, 2},
        {{"EVC", "EVINCONNU", "EVA"}, "EVINCONNU", 3, 3},
        {{"EVD"}, "EVA", 1, 1},
        {{}, "EVB", 1, 1},
    };
    for (const auto& c : cas) {
        for (const bool ajout : {true, false}) {
            TPerson p = Personne(g.get());
            int32_t id = 1;
            for (const char* libelle : c.lignes)
                AjouteEvens(p, {Even(id++, libelle)});
            TEvenement even(nullptr, 0);
            even.Enreg = Even(50, c.libelle);
            if (ajout)
                p.AjoutEven(even, false, false, false);
            else
                p.InsertEvenTV(TEvenementTV(&even.Enreg, 50, 0));
            const int rang = p.EvenNoEnreg(50, nullptr);
            EXPECT_EQ(rang, ajout ? c.ajout : c.insertion) << c.libelle << (ajout ? " added" : " inserted");
            EXPECT_EQ(p.GetNbInfoEvenBis(), static_cast<int>(c.lignes.size()) + 1);
        }
    }

    // A row already listed is not placed twice.
    TPerson p = Personne(g.get());
    AjouteEvens(p, {Even(7, "EVA")});
    p.InsertEvenTV(*p.Evenements->Lit(0));
    EXPECT_EQ(p.GetNbInfoEvenBis(), 1);
}

TEST_F(PersonGenealogieRubriques, TheHundredAndFirstEventIsRefusedWithAMessage)
{
    TPerson p = Personne(g.get());
    TMessageBoxResponder reponses;
    for (int i = 1; i < TPerson::NbLiens; ++i)
        AjouteEvens(p, {Even(i, "EVA")});
    ASSERT_TRUE(p.CanAddEvent());
    TEvenement even(nullptr, 0);
    even.Enreg = Even(200, "EVB");
    p.AjoutEven(even, false, false, false);
    EXPECT_EQ(p.GetNbInfoEvenBis(), TPerson::NbLiens);
    EXPECT_FALSE(p.CanAddEvent());
    EXPECT_TRUE(reponses.Requests().empty());

    even.Enreg = Even(201, "EVA");
    p.AjoutEven(even, false, false, false);
    p.AjoutEvenVierge("EVC", 0);
    EXPECT_EQ(p.GetNbInfoEvenBis(), TPerson::NbLiens);
    EXPECT_EQ(p.EvenNoEnreg(201, nullptr), -1);
    ASSERT_EQ(reponses.Requests().size(), 2u);
    EXPECT_EQ(reponses.Requests()[0].Message, UnicodeString(u"Impossible d'ajouter une nouvelle rubrique pour cette fiche."));

    // A full identifier table refuses as well, even with room in the list.
    TPerson q = Personne(g.get());
    q.Enreg.TabLienEvenement[TPerson::NbLiens - 1] = 300;
    EXPECT_FALSE(q.CanAddEvent());
}

TEST_F(PersonGenealogieRubriques, AMissingBirthOrDeathIsReplacedByItsEquivalent)
{
    // The rows, then the number found with equivalents and without.
    struct {
        std::vector<TEvenement::TEnreg> lignes;
        int32_t naissance;
        int32_t naissanceSansEquivalent;
        int32_t deces;
    } cas[] = {
        {{Even(1, "NAISSANCE"), Even(2, "BAPTEME", "03/03/1850")}, 2, 1, 0},
        {{Even(1, "NAISSANCE", "01/03/1850"), Even(2, "BAPTEME", "03/03/1850")}, 1, 1, 0},
        {{Even(2, "BAPTEME", "03/03/1850")}, 2, 0, 0},
        {{Even(2, "BAPTEME")}, 0, 0, 0},
        {{Even(0, "NAISSANCE", "01/03/1850"), Even(2, "BAPTEME", "1850")}, 2, 0, 0},  // a row not stored yet
        {{Even(3, "INHUMATION", "09/09/1900"), Even(4, "DECES")}, 0, 0, 3},
        {{Even(4, "DECES", "07/09/1900"), Even(3, "INHUMATION", "09/09/1900")}, 0, 0, 4},
        {{}, 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(cas); ++i) {
        TPerson p = Personne(g.get());
        AjouteEvens(p, cas[i].lignes);
        TEvenement::TEnreg lu = Even(99, "RESTE", "01/01/1700");
        const TChpCs* definition = nullptr;
        EXPECT_EQ(p.RetEvenNaissance(&lu, &definition, false), cas[i].naissance) << i;
        EXPECT_EQ(lu.NoEven, cas[i].naissance) << i;
        if (cas[i].naissance == 0)
            EXPECT_TRUE(lu.LibelleChamps.IsEmpty() && lu.Date.DateVide()) << i;
        else
            EXPECT_EQ(definition ? definition->asLibelleInterne : AnsiString(), lu.LibelleChamps) << i;
        EXPECT_EQ(p.RetEvenNaissance(nullptr, nullptr, true), cas[i].naissanceSansEquivalent) << i;
        EXPECT_EQ(p.RetEvenDeces(nullptr, nullptr, false), cas[i].deces) << i;
    }
}

TEST_F(PersonGenealogieRubriques, TheKeyEventsOfAPersonAndItsCouples)
{
    TPerson p = Personne(g.get());
    TEvenement::TEnreg union1 = Even(10, "UNION");
    union1.NoPersB = 2;
    TEvenement::TEnreg contrat = Even(11, "CTR-MARIAGE", "02/02/1870");
    contrat.NoPersB = 3;
    TEvenement::TEnreg union3 = Even(12, "UNION");
    union3.NoPersB = 3;
    AjouteEvens(p, {union1, union3, contrat, Even(13, "BAPTEME"), Even(14, "INHUMATION", "1900")});
    EXPECT_EQ(p.RetEvenUnion(nullptr, 2, nullptr), 10);  // undated, without a contract of that couple
    EXPECT_EQ(p.RetEvenUnion(nullptr, 3, nullptr), 11);
    EXPECT_EQ(p.RetEvenUnion(nullptr, 4, nullptr), 0);
    EXPECT_EQ(p.RetEvenBapteme(nullptr, nullptr), 13);
    EXPECT_EQ(p.RetEvenInhumation(nullptr, nullptr), 14);
    const TChpCs* chp = p.RetourneChpCsEquiv(g->GetDefChpsCs()->EquivDeces, 0);
    ASSERT_NE(chp, nullptr);
    EXPECT_EQ(chp->asLibelleInterne, AnsiString("INHUMATION"));
    EXPECT_EQ(p.RetourneChpCsEquiv(g->GetDefChpsCs()->EquivNaissance, 0), nullptr);  // an empty baptism
    EXPECT_FALSE(p.HasPlace());
    p.Evenements->Lit(4)->Enreg.Lieu = 8;
    EXPECT_TRUE(p.HasPlace());
    p.AjoutChpsSimple(Chps("EMAIL", u"jean@exemple.fr"), 0);
    EXPECT_EQ(p.GetEmail(), AnsiString("jean@exemple.fr"));
}

TEST(PersonChpsSimple, NumbersRankListsAndTexts)
{
    TPerson p = Personne();
    const std::pair<int32_t, const char*> lignes[] = {{21, "PROFESSION"}, {22, "TITRE"}, {23, "PROFESSION"}, {24, "DDMF"}};
    for (const auto& [no, libelle] : lignes)
        p.AjoutChpsSimple(Chps(libelle, u"20/05/2024"), no);
    std::vector<long> nos;
    EXPECT_TRUE(p.InfoChpsSimpleEnreg("PROFESSION", nos, 0));
    EXPECT_EQ(nos, (std::vector<long>{21, 23}));
    EXPECT_EQ(Codes(p.CalcPosChampsChpSimple({23, 24, 99})), (std::vector<int>{2, 4}));
    EXPECT_FALSE(p.InfoChpsSimpleEnreg("ABSENT", nos, 0));
    EXPECT_TRUE(nos.empty());
    EXPECT_EQ(p.ChargeDCFDDMF("DDMF", true, -1), AnsiString("20/05/2024"));
    EXPECT_EQ(p.ChargeDCFDDMF("DDMF", false, 5), AnsiString("20/05/2024"));
    for (const bool formate : {false, true})
        EXPECT_TRUE(p.ChargeDCFDDMF("DCF", formate, 5).IsEmpty());

    // Without a definition the summary falls back on the internal label, unless told not to.
    TDefChpsCs autres;
    const TChpCs* definition = autres.CreatChpCs("AUTRE\tAutre\tES");
    TChpsSimple::TEnreg lu;
    // Fields of a label stay together: the second profession came before the title.
    EXPECT_EQ(p.ResumChpsSimpleNo(3, &lu, &definition, true, false, false), AnsiString("TITRE"));
    EXPECT_EQ(definition, nullptr);
    EXPECT_EQ(lu.LibelleChamps, AnsiString("TITRE"));
    EXPECT_TRUE(p.ResumChpsSimpleNo(3, nullptr, nullptr, true, true, false).IsEmpty());
    EXPECT_EQ(p.AjoutChpsSimpleVierge("TITRE", 8), 4);
    EXPECT_EQ(p.ChpsSimples->Lit(3)->Enreg.NoPersB, 8);
}

TEST_F(PersonGenealogieRubriques, BirthAndDeathWithTheirSymbols)
{
    const TDefChpsCs& defs = *g->GetDefChpsCs();
    const AnsiString naissance = defs.RechercheChampsInternePtr("NAISSANCE", false)->RetourneIdentEven(1, false, true);
    const AnsiString deces = defs.RechercheChampsInternePtr("DECES", false)->RetourneIdentEven(1, false, true);
    TEvenement::TEnreg mort = Even(4, "DECES", "03/04/1900");
    mort.Date.SetActe("<");
    struct {
        std::vector<TEvenement::TEnreg> lignes;
        AnsiString attendu;
    } cas[] = {
        {{mort}, deces + "< 1900"},
        {{Even(2, "BAPTEME", "03/03/1850"), mort}, naissance + " 1850, " + deces + "< 1900"},
        {{Even(2, "NAISSANCE")}, AnsiString()},
        {{}, AnsiString()},
    };
    for (const auto& c : cas) {
        TPerson p = Personne(g.get());
        p.SetSexe('M');
        AjouteEvens(p, c.lignes);
        EXPECT_EQ(p.InfoNaisDecSymb(1), c.attendu);
    }
}

TEST(PersonEvenements, TheYearsOfAPersonLineKeepTheirPrecisionCode)
{
    struct {
        const char* acte;
        const char* attendu;
    } cas[] = {{"<", "<1850"}, {"", "1850"}, {"CA", "CA1850"}, {"~", "~1850"}};
    for (const auto& c : cas) {
        TPerson p = Personne();
        TEvenement::TEnreg naissance = Even(1, "NAISSANCE", "01/02/1850");
        naissance.Date.SetActe(c.acte);
        TEvenement::TEnreg deces = Even(2, "DECES", "03/04/1900");
        deces.Date.SetActe(">");
        AjouteEvens(p, {naissance, deces});
        AnsiString texteNaissance, texteDeces;
        bool naissanceDatee = false, decesDate = false;
        p.GetTousLesEvensPerson2Bornes(1840, 1910, texteNaissance, texteDeces, naissanceDatee, decesDate, true);
        EXPECT_EQ(texteNaissance, AnsiString(c.attendu)) << c.acte;
        EXPECT_EQ(texteDeces, AnsiString(">1900"));
        EXPECT_TRUE(naissanceDatee && decesDate);
    }
}

TEST_F(PersonGenealogieRubriques, PlacesOfThePersonInTheOrderOfItsKeyEvents)
{
    TPerson p = Personne(g.get());
    TEvenement::TEnreg residence = Even(1, "RESIDENCE");
    residence.SetLieuDit(u"Le Moulin");
    TEvenement::TEnreg deces = Even(2, "DECES", "03/04/1900");
    deces.SetLieuDit(u"Le Bourg");
    TEvenement::TEnreg inhumation = Even(3, "INHUMATION");
    inhumation.SetLieuDit(u"Le Moulin");
    AjouteEvens(p, {residence, Even(4, "NAISSANCE", "01/01/1850"), deces, inhumation});
    const UnicodeString moulin = g->ChargeLieu(residence, 129, true);
    const UnicodeString bourg = g->ChargeLieu(deces, 129, true);
    ASSERT_FALSE(moulin.IsEmpty());
    // The birth has no place and the person no union: the death's comes first.
    EXPECT_EQ(p.GetPlacePrior(129), bourg);
    EXPECT_EQ(p.ListeLieuEven(129), moulin + u", " + bourg + u", " + moulin);
    EXPECT_FALSE(p.HasPlace());
}

TEST_F(PersonGenealogieRubriques, ACoupleEventAddedWithANewNumberIsWrittenForBothSpouses)
{
    g->GetDefChpsCs()->CreatChpCs("EVCOUPLE\tCouple\tEC");
    TPerson mari(g->FicPersons.get(), -3);
    TPerson femme(g->FicPersons.get(), -3);
    mari.NouvelleFiche(-3);
    femme.NouvelleFiche(-3);
    mari.SetNom(u"Durand");
    femme.SetNom(u"Leroy");
    mari.Enreg.Conjoints[0] = TLienConj(femme.NoPers, 0, 0);
    femme.Enreg.Conjoints[0] = TLienConj(mari.NoPers, 0, 0);
    ASSERT_TRUE(mari.Enregistrement(-3));
    ASSERT_TRUE(femme.Enregistrement(-3));

    TEvenement even(g->FicEvens.get(), 0);
    even.Enreg.SetLibelleChamps("EVCOUPLE");
    even.Enreg.NoPersA = mari.NoPers;
    even.Enreg.NoPersB = femme.NoPers;
    even.Enreg.SetLoaded();
    mari.AjoutEven(even, true, true, true);
    const int32_t no = even.Enreg.NoEven;
    ASSERT_GT(no, 0);
    for (const int32_t personne : {mari.NoPers, femme.NoPers}) {
        TPerson relue(g->FicPersons.get(), personne);
        EXPECT_NE(relue.EvenNoEnreg(no, nullptr), -1) << personne;
        const int32_t* liens = relue.GetLienEvenement();
        EXPECT_NE(std::find(liens, liens + TPerson::NbLiens, no), liens + TPerson::NbLiens) << personne;
    }
}

TEST(PersonAffichage, SurnamesByElementStyleAndCase)
{
    TPerson p = Personne();
    p.SetNom(u"de la Tour;Martin");
    p.SetPrenoms(u"Jean Pierre Louis");
    struct {
        int sousChamp;
        int style;
        int casse;
        bool sansParticule;
        const char16_t* attendu;
    } cas[] = {
        {1, 60, 2, false, u"de la Tour;Martin"},
        {2, 60, 2, false, u"de la Tour"},
        {3, 60, 0, false, u"MARTIN"},
        {4, 60, 1, false, u"martin"},
        {5, 60, 2, false, u"Martin"},
        {2, 110, 2, false, u"Tour"},
        {2, 60, 2, true, u"Tour"},
        {7, 60, 2, false, u"de la Tour;Martin Jean Pierre Louis"},
        {8, 60, 2, false, u"de la Tour;Martin Jean Pierre Louis"},
        {9, 60, 2, false, u""},
        {42, 60, 2, false, u""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(p.ChargeNom(c.sousChamp, c.style, c.casse, c.sansParticule), UnicodeString(c.attendu))
            << c.sousChamp << " " << c.style;

    p.SetNom(u"Dupont");
    EXPECT_EQ(p.ChargeNom(5, 60, 2), UnicodeString(u"Dupont"));
    p.SetPrenoms(u"");
    EXPECT_EQ(p.ChargeNom(7, 60, 2), UnicodeString(u"Dupont"));
    EXPECT_EQ(p.ChargeNomPrenom(true, 1, 1, 60, 60, 2), UnicodeString(u"Dupont "));
    EXPECT_EQ(p.ChargeNomPrenom(false, 1, 1, 60, 60, 2), UnicodeString(u"Dupont"));
}

TEST(PersonAffichage, FirstNamesAroundTheUsualOneAndTheYears)
{
    TPerson p = Personne();
    p.SetNom(u"Dupont");
    p.SetPrenoms(u"Jean Pierre Louis");
    p.Enreg.OrdrePU = 2;
    struct {
        int sousChamp;
        int16_t usuel;
        const char16_t* attendu;
    } cas[] = {
        {1, 2, u"Jean Pierre Louis"}, {2, 2, u"Jean"}, {3, 2, u"Pierre"}, {4, 2, u"Louis"},  {10, 2, u"Pierre"},
        {11, 2, u"Jean"},             {12, 2, u"Louis"}, {13, 2, u"Pierre"}, {10, 0, u""},
        {13, 0, u"Jean"},             {12, 1, u"Pierre Louis"},              {16, 2, u"Jean Pierre Louis Dupont"},
        {14, 2, u"Jean Pierre Louis"}, {15, 2, u"Jean Pierre Louis"},         {5, 2, u""},
    };
    for (const auto& c : cas) {
        p.Enreg.OrdrePU = c.usuel;
        EXPECT_EQ(p.ChargePrenom(c.sousChamp, 60, 2), UnicodeString(c.attendu)) << c.sousChamp << " " << c.usuel;
    }

    AjouteEvens(p, {Even(4, "DECES", "03/04/1900")});
    EXPECT_EQ(p.ChargePrenom(14, 60, 2), UnicodeString(u"Jean Pierre Louis (+1900)"));
    EXPECT_EQ(p.ChargePrenom(15, 60, 2), UnicodeString(u"Jean Pierre Louis"));
    AjouteEvens(p, {Even(5, "NAISSANCE", "01/02/1850")});
    EXPECT_EQ(p.ChargePrenom(14, 60, 0), UnicodeString(u"JEAN PIERRE LOUIS (o1850 +1900)"));
    EXPECT_EQ(p.ChargeNom(8, 60, 2), UnicodeString(u"Dupont Jean Pierre Louis (o1850 +1900)"));
    EXPECT_EQ(p.ChargePrenom(15, 60, 2), UnicodeString(u"Jean Pierre Louis (o1850)"));
}

TEST(PersonAffichage, SexByStyle)
{
    TPerson p;
    struct {
        char sexe;
        int style;
        const char* attendu;
    } cas[] = {{'M', 100, "M"},       {'F', 101, "Féminin"}, {'M', 101, "Masculin"},
               {'?', 101, "Inconnu"}, {'F', 60, ""}};
    for (const auto& c : cas) {
        p.SetSexe(c.sexe);
        EXPECT_EQ(ToUnicode(p.ChargeSexe(c.style)), UnicodeString(QString::fromUtf8(c.attendu))) << c.sexe << c.style;
    }
}

}  // namespace
