// A field's value in a person: names, first names with the usual one, sex, simple fields and
// events, read by rank and written with the field created when the person lacks it.
#include "corvane/champs/tests/GenealogieResume.h"

#include "corvane/donnees/PrenomUsuel.h"

namespace {

UnicodeString U(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

TEST(CsstructValeursTest, TheUsualFirstNameIsMarkedByItsRank)
{
    struct Cas {
        const char* prenoms;
        int rang;
        const char* marques;
    };
    const Cas cas[] = {
        {"Jean Pierre Marie", 2, "Jean \"Pierre\" Marie"}, {"Jean Pierre Marie", 1, "\"Jean\" Pierre Marie"},
        {"Jean  Pierre", 2, "Jean  \"Pierre\""},         {"Jean Pierre", 0, "Jean Pierre"},
        {"Jean Pierre", 3, "Jean Pierre"},                 {"", 1, ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(NoCotePrenomUsuel(U(c.prenoms), c.rang), U(c.marques)) << c.prenoms << " " << c.rang;
        UnicodeString lus = U(c.marques);
        const int attendu = U(c.marques) == U(c.prenoms) ? 0 : c.rang;
        EXPECT_EQ(CoteNoPrenomUsuel(lus), attendu) << c.marques;
        EXPECT_EQ(lus, U(c.prenoms));
    }
}

TEST(CsstructValeursTest, NamesFirstNamesAndSexAreThePersonsOwn)
{
    TPerson p;
    p.NoPers = 1;
    p.SetNom(u"de la Tour");
    p.SetPrenoms(u"Jean Pierre Marie");
    p.Enreg.OrdrePU = 2;
    p.SetSexe('F');
    struct Cas {
        int type;
        const char* attendu;
    };
    for (const Cas& c : {Cas{TChpCs::tcNom, "de la Tour"}, Cas{TChpCs::tcPrenom, "Jean \"Pierre\" Marie"},
                         Cas{TChpCs::tcSexe, "F"}, Cas{TChpCs::tcNoSosa, "inchangé"}, Cas{TChpCs::tcDDMF, "inchangé"},
                         Cas{TChpCs::tcCPA, "inchangé"}, Cas{TChpCs::tcES, "inchangé"}}) {
        UnicodeString texte = U("inchangé");
        Definition("CHAMP", "Champ", c.type, {10})->GetDonPerson(p, texte, 70, 0, -1);
        EXPECT_EQ(texte, U(c.attendu)) << c.type;
    }

    Definition("NOM", "Nom", TChpCs::tcNom)->MajPerson(p, U("Martin"), 1, 0, -1, false, UnicodeString());
    Definition("PRENOM", "Prénoms", TChpCs::tcPrenom)->MajPerson(p, U("Paul \"Louis\""), 1, 0, -1, false, UnicodeString());
    Definition("SEXE", "Sexe", TChpCs::tcSexe)->MajPerson(p, U("M"), 1, 0, -1, false, UnicodeString());
    EXPECT_EQ(UnicodeString(p.Enreg.Nom), U("Martin"));
    EXPECT_EQ(UnicodeString(p.Enreg.Prenoms), U("Paul Louis"));
    EXPECT_EQ(p.Enreg.OrdrePU, 2);
    EXPECT_TRUE(p.EstHomme());
}

class CsstructValeursGenealogieTest : public GenealogieResume {
protected:
    void SetUp() override
    {
        GenealogieResume::SetUp();
        Personne(2, u"Marie", u"Durand", 'F');
        Personne(1, u"Jean", u"Martin", 'M');
        TPerson p(g->FicPersons.get(), 1);
        p.Enreg.Conjoints[0].No = 2;
        ASSERT_TRUE(p.Enregistrement(-3));
        diplome->ValeurDefaut = 0;
        unionCouple->SetLiaisonCouple();
    }

    // The person as a later reading finds it.
    TPerson Relue()
    {
        return TPerson(g->FicPersons.get(), 1);
    }

    std::unique_ptr<TChpCs> metier = Definition("METIER", "Métier", TChpCs::tcCPA, {20, 20});
    std::unique_ptr<TChpCs> diplome = Definition("DECEDE", "Décédé", TChpCs::tcCPB, {1});
    std::unique_ptr<TChpCs> naissance = Definition("NAISSANCE", "Naissance", TChpCs::tcES);
    std::unique_ptr<TChpCs> unionCouple = Definition("UNION", "Union", TChpCs::tcES);
};

TEST_F(CsstructValeursGenealogieTest, AMissingTextFieldIsCreatedAndStored)
{
    TPerson p = Relue();
    metier->MajPerson(p, U("Charron"), 71, 0, -1, true, UnicodeString());
    TPerson relue = Relue();
    AnsiString rangs;
    relue.InfoChpsSimple("METIER", rangs, 0);
    ASSERT_EQ(rangs.Length(), 1);
    UnicodeString texte;
    metier->GetDonPerson(relue, texte, 71, 0, rangs[1]);
    EXPECT_EQ(texte, U("Charron"));
    metier->GetDonPerson(relue, texte, 70, 0, rangs[1]);
    EXPECT_EQ(texte, U(""));

    // Found again by its label: the second piece changes, the first stays.
    metier->MajPerson(relue, U("Forgeron"), 70, 0, -1, true, UnicodeString());
    TPerson encore = Relue();
    encore.InfoChpsSimple("METIER", rangs, 0);
    ASSERT_EQ(rangs.Length(), 1);
    TChpsSimple::TEnreg chps;
    ASSERT_TRUE(encore.ChpsSimpleNo(rangs[1], chps));
    EXPECT_EQ(metier->ResumeDonnee(chps.Donnee), U("Forgeron - Charron"));

    // The creation date is kept in a simple field too.
    auto creation = Definition("DATE_CREATION", "Date de création", TChpCs::tcDCF, {10});
    creation->MajPerson(encore, U("01/02/2026"), 70, 0, -1, true, UnicodeString());
    TPerson derniere = Relue();
    derniere.InfoChpsSimple("DATE_CREATION", rangs, 0);
    ASSERT_EQ(rangs.Length(), 1);
    UnicodeString date;
    creation->GetDonPerson(derniere, date, 70, 0, rangs[1]);
    EXPECT_EQ(date, U("01/02/2026"));
}

TEST_F(CsstructValeursGenealogieTest, AYesNoFieldAtItsDefaultCreatesNothing)
{
    TPerson p = Relue();
    diplome->MajPerson(p, U("N"), 70, 0, -1, true, UnicodeString());
    AnsiString rangs;
    Relue().InfoChpsSimple("DECEDE", rangs, 0);
    EXPECT_TRUE(rangs.IsEmpty());
    p.InfoChpsSimple("DECEDE", rangs, 0);
    EXPECT_TRUE(rangs.IsEmpty());

    diplome->MajPerson(p, U("O"), 70, 0, -1, true, UnicodeString());
    TPerson relue = Relue();
    relue.InfoChpsSimple("DECEDE", rangs, 0);
    ASSERT_EQ(rangs.Length(), 1);
    UnicodeString texte;
    diplome->GetDonPerson(relue, texte, 70, 0, rangs[1]);
    EXPECT_EQ(texte, U("O"));
}

TEST_F(CsstructValeursGenealogieTest, EventsAreCreatedForTheirCoupleAndLeftAloneWhenAmbiguous)
{
    TPerson p = Relue();
    // A couple event without a couple number is neither created nor changed.
    unionCouple->MajPerson(p, U("01/06/1875"), TChampBase::scDate, 0, -1, false, UnicodeString());
    AnsiString rangs;
    p.InfoEven("UNION", rangs, 0);
    EXPECT_TRUE(rangs.IsEmpty());
    p.InfoEven("UNION", rangs, 1);
    EXPECT_TRUE(rangs.IsEmpty());

    unionCouple->MajPerson(p, U("01/06/1875"), TChampBase::scDate, 1, -1, true, U("à la mairie"));
    TPerson relue = Relue();
    relue.InfoEven("UNION", rangs, 1);
    ASSERT_EQ(rangs.Length(), 1);
    TEvenement::TEnreg e;
    ASSERT_TRUE(relue.EvenNo(rangs[1], e));
    EXPECT_EQ(e.NoPersB, 2);
    EXPECT_EQ(AnsiString(e.Date.Date), AnsiString("01/06/1875"));
    EXPECT_EQ(e.Donnee, U("à la mairie"));
    UnicodeString texte;
    unionCouple->GetDonPerson(relue, texte, TChampBase::scDate, 1, rangs[1]);
    EXPECT_EQ(texte, U("01/06/1875"));

    // A person field takes no couple number: the event is the person's own.
    naissance->MajPerson(relue, U("12/03/1850"), TChampBase::scDate, 1, -1, false, UnicodeString());
    relue.InfoEven("NAISSANCE", rangs, 0);
    ASSERT_EQ(rangs.Length(), 1);
    ASSERT_TRUE(relue.EvenNo(rangs[1], e));
    EXPECT_EQ(e.NoPersB, 0);

    // Two births: without a rank nothing is changed; with one, that one is.
    relue.AjoutEvenVierge("NAISSANCE", 0);
    naissance->MajPerson(relue, U("01/01/1900"), TChampBase::scDate, 0, -1, false, UnicodeString());
    relue.InfoEven("NAISSANCE", rangs, 0);
    ASSERT_EQ(rangs.Length(), 2);
    relue.EvenNo(rangs[1], e);
    EXPECT_EQ(AnsiString(e.Date.Date), AnsiString("12/03/1850"));
    naissance->MajPerson(relue, U("01/01/1900"), TChampBase::scDate, 0, rangs[2], false, UnicodeString());
    relue.EvenNo(rangs[2], e);
    EXPECT_EQ(AnsiString(e.Date.Date), AnsiString("01/01/1900"));
}
