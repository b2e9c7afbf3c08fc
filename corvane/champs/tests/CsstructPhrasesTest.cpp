// Family-sheet sentences: the drawn sentence, its groups, alternatives and variants, and the
// subject, date and place put into it. Draws are seeded, so each case is repeatable.
#include "corvane/champs/tests/GenealogieResume.h"

#include "corvane/fichier/StylesValeurs.h"

#include <set>

namespace {

UnicodeString U(const char* utf8) { return QString::fromUtf8(utf8); }

std::string S(const UnicodeString& u) { return u.q().toStdString(); }

}  // namespace

TEST(CsstructPhrasesTest, MarkersAndRelations)
{
    struct Cas {
        const char* phrase;
        TChpCs::TTypeFields premier;
        bool sujet, date, lieu;
    };
    const Cas cas[] = {
        {"#S naît #D #L", TChpCs::FieldSubject, true, true, true},
        {"  #D, #S naît", TChpCs::FieldDate, true, true, false},
        {"#Lieu", TChpCs::FieldPlace, false, false, true},
        {"(il/elle) naît #D", TChpCs::FieldNone, false, true, false},
        {"#s #d #l", TChpCs::FieldNone, false, false, false},
        {"", TChpCs::FieldNone, false, false, false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TChpCs::GetFirstField(U(c.phrase)), c.premier) << c.phrase;
        EXPECT_EQ(TChpCs::HasField(TChpCs::FieldSubject, U(c.phrase)), c.sujet) << c.phrase;
        EXPECT_EQ(TChpCs::HasField(TChpCs::FieldDate, U(c.phrase)), c.date) << c.phrase;
        EXPECT_EQ(TChpCs::HasField(TChpCs::FieldPlace, U(c.phrase)), c.lieu) << c.phrase;
        EXPECT_FALSE(TChpCs::HasField(TChpCs::FieldNone, U(c.phrase)));
    }
    EXPECT_EQ(TChpCs::GetFieldCode(U("#D ")), TChpCs::FieldNone);
    EXPECT_EQ(TChpCs::GetFieldStr(9), U(""));

    struct Relation {
        int relation;
        const char* texte;
    };
    for (const Relation& r : {Relation{1, "son père"}, Relation{9, "sa demi soeur"},
                              Relation{15, "son arrière-grand-mère"}, Relation{17, "son époux"}, Relation{0, ""},
                              Relation{-1, ""}, Relation{18, ""}})
        EXPECT_EQ(TChpCs::GetRelationType(r.relation), ANSI(r.texte)) << r.relation;
}

class CsstructPhrasesGenealogieTest : public GenealogieResume {
protected:
    void SetUp() override
    {
        GenealogieResume::SetUp();
        TChpCs::InitHasardPhrases(20261218);
        Lieu(1, u"Paris");
        Lieu(2, u"LE MANS");
        Personne(1, u"Jean", u"Martin", 'M');
        Personne(2, u"Marie", u"Durand", 'F');
        Personne(3, u"Paul", u"Martin", 'M', 1, 0);
        Personne(4, u"Anne", u"Martin", 'F', 0, 2);
        Personne(5, u"Lou", u"Roux", '?');
        options.StyleDate = StyleJma;
        options.StyleLieu = StyleCommune;
    }

    // Every text the sentences give over many draws.
    std::set<std::string> Tirages(const TChpCs& chp, TEvenement::TEnreg& e, int relation, int32_t noPersonne,
                                  bool avecSujet)
    {
        TPerson personne(g->FicPersons.get(), noPersonne);
        std::set<std::string> textes;
        for (int i = 0; i < 200; ++i)
            textes.insert(S(chp.GetResumEvenExpression(options, e, g.get(), relation, personne, avecSujet)));
        return textes;
    }

    static std::unique_ptr<TChpCs> AvecPhrases(const char* interne, std::initializer_list<const char*> phrases)
    {
        auto chp = Definition(interne, "Naissance", TChpCs::tcES);
        for (const char* phrase : phrases)
            chp->Expressions.Add(U(phrase));
        return chp;
    }

    TChampBase::TResumEven options;
};

TEST_F(CsstructPhrasesGenealogieTest, GroupsAlternativesAndVariantsAreResolved)
{
    const TEvenement::TEnreg homme = Evenement("NAISSANCE", 1);
    const TEvenement::TEnreg femme = Evenement("NAISSANCE", 2);
    const TEvenement::TEnreg inconnu = Evenement("NAISSANCE", 5);
    struct Cas {
        const TEvenement::TEnreg* even;
        const char* texte;
        std::set<std::string> attendus;
    };
    const Cas cas[] = {
        {&homme, "(il est né/elle est née) à #L", {"il est né à #L"}},
        {&femme, "(il est né/elle est née) à #L", {"elle est née à #L"}},
        {&inconnu, "(il/elle)", {"elle"}},
        {&homme, "x/y/z", {"x/y/z"}},
        {&homme, "a (b|c) d", {"a b d", "a c d"}},
        {&homme, "(a|(b|c)) et (a|(b|c))", {"a et a", "b et b", "c et c"}},  // one draw per group text
        {&femme, "(est (né/née)|naît)", {"est née", "naît"}},
        {&homme, "un|deux", {"un", "deux"}},
        {&homme, "x|", {"x", ""}},
        // A "(" that nothing closes stops the groups; alternatives and variants still apply.
        {&homme, "(a|b", {"(a", "b"}},
        {&homme, "(x) ((y) (z", {"x ((y) (z"}},
        {&femme, "a) (il/elle", {"elle"}},
    };
    for (const Cas& c : cas) {
        std::set<std::string> textes;
        for (int i = 0; i < 100; ++i)
            textes.insert(S(TChpCs::ReplaceAllSeparator(U(c.texte), *c.even, g.get())));
        EXPECT_EQ(textes, c.attendus) << c.texte;
    }
}

TEST_F(CsstructPhrasesGenealogieTest, SeededDrawsRepeat)
{
    auto chp = AvecPhrases("NAISSANCE", {"#S (naît|voit le jour) #D #L", "#D, #S (naît|voit le jour) #L",
                                         "#L, #S (naît|voit le jour) #D"});
    TEvenement::TEnreg e = Evenement("NAISSANCE", 1, "12/03/1850", 1);
    TPerson jean(g->FicPersons.get(), 1);
    const auto suite = [&] {
        std::vector<std::string> textes;
        for (int i = 0; i < 30; ++i)
            textes.push_back(S(chp->GetResumEvenExpression(options, e, g.get(), 0, jean, true)));
        return textes;
    };
    TChpCs::InitHasardPhrases(7);
    const std::vector<std::string> premiere = suite();
    TChpCs::InitHasardPhrases(7);
    EXPECT_EQ(suite(), premiere);
    EXPECT_GT(std::set<std::string>(premiere.begin(), premiere.end()).size(), 4u);
}

TEST_F(CsstructPhrasesGenealogieTest, SentencesAreDrawnAmongThoseTheEventCanFill)
{
    auto naissance = AvecPhrases("NAISSANCE", {
        "#S (est né/est née|naît) #D #L",
        "#D (est né/est née|naît) #S #L",
        "(il est né/elle est née|il naît/elle naît) #D #L",
        "#L (il naît/elle naît) #D",
        "",
        "(#S naît #D",  // never drawn: a "(" without ")"
    });
    naissance->asSymbole = ANSI("°");

    TEvenement::TEnreg complet = Evenement("NAISSANCE", 1, "12/03/1850", 1);
    EXPECT_EQ(Tirages(*naissance, complet, 0, 1, true),
              (std::set<std::string>{"Jean Martin est né 12/03/1850 à Paris", "Jean Martin naît 12/03/1850 à Paris",
                                     "Jean est né 12/03/1850 à Paris", "Jean naît 12/03/1850 à Paris",
                                     "12/03/1850 est né Jean Martin à Paris", "12/03/1850 naît Jean Martin à Paris",
                                     "12/03/1850 est né Jean à Paris", "12/03/1850 naît Jean à Paris"}));
    EXPECT_EQ(Tirages(*naissance, complet, 0, 1, false),
              (std::set<std::string>{"il est né 12/03/1850 à Paris", "il naît 12/03/1850 à Paris",
                                     "À Paris il naît 12/03/1850"}));

    // Without a date the sentences that begin with it are left; a date inside leaves its blanks.
    TEvenement::TEnreg sansDate = Evenement("NAISSANCE", 2, "", 2);
    EXPECT_EQ(Tirages(*naissance, sansDate, 0, 2, false),
              (std::set<std::string>{"elle est née  au MANS", "elle naît  au MANS", "Au MANS elle naît "}));

    // Without a place number, those that begin with the place are left, even with a lieu-dit (which
    // the town style does not write).
    TEvenement::TEnreg sansLieu = Evenement("NAISSANCE", 1, "12/03/1850");
    sansLieu.LieuDit = u"Le Bourg";
    EXPECT_EQ(Tirages(*naissance, sansLieu, 0, 1, false),
              (std::set<std::string>{"il est né 12/03/1850 ", "il naît 12/03/1850 "}));

    // No sentence fits: the summary line.
    auto sansPhrase = AvecPhrases("NAISSANCE", {"(#S naît #D", "#D #S"});
    sansPhrase->asSymbole = ANSI("°");
    TEvenement::TEnreg lieuSeul = Evenement("NAISSANCE", 1, "", 1);
    EXPECT_EQ(Tirages(*sansPhrase, lieuSeul, 0, 1, true), (std::set<std::string>{"° Paris"}));
    EXPECT_EQ(Tirages(*sansPhrase, lieuSeul, 0, 1, false), (std::set<std::string>{"° Paris"}));
}

TEST_F(CsstructPhrasesGenealogieTest, SubjectsOfRelativesAndCouples)
{
    auto naissance = AvecPhrases("NAISSANCE", {"#S naît"});
    TEvenement::TEnreg duPere = Evenement("NAISSANCE", 1);
    // The sheet is Paul's; the event is his father's.
    EXPECT_EQ(Tirages(*naissance, duPere, 1, 3, true), (std::set<std::string>{"Jean Martin, son père, naît"}));

    auto unionCouple = AvecPhrases("UNION", {"#S se marient #L"});
    unionCouple->SetLiaisonCouple();
    TEvenement::TEnreg mariage = Evenement("UNION", 1, "", 1, 2);
    // The man comes first whoever the sheet's person is, and no first-names form is offered.
    EXPECT_EQ(Tirages(*unionCouple, mariage, 0, 2, true),
              (std::set<std::string>{"Jean Martin & Marie Durand se marient à Paris"}));
    EXPECT_EQ(Tirages(*unionCouple, mariage, 0, 1, true),
              (std::set<std::string>{"Jean Martin & Marie Durand se marient à Paris"}));
    TEvenement::TEnreg seul = Evenement("UNION", 2, "", 1);
    EXPECT_EQ(Tirages(*unionCouple, seul, 0, 2, true), (std::set<std::string>{"Marie Durand se marient à Paris"}));

    // A half-sibling's parents follow the sentence; a missing parent is unknown.
    TEvenement::TEnreg demiFrere = Evenement("NAISSANCE", 3);
    EXPECT_EQ(Tirages(*naissance, demiFrere, 8, 1, true),
              (std::set<std::string>{"Paul Martin, son demi frère, naît, fils de Jean Martin & Inconnu."}));
    TEvenement::TEnreg demiSoeur = Evenement("NAISSANCE", 4);
    EXPECT_EQ(Tirages(*naissance, demiSoeur, 9, 1, true),
              (std::set<std::string>{"Anne Martin, sa demi soeur, naît, fille de Inconnu & Marie Durand"}));
}

TEST_F(CsstructPhrasesGenealogieTest, ALeadingDateOrPlaceGetsACapital)
{
    TEvenement::TEnreg e = Evenement("NAISSANCE", 1, "12/03/1850", 2);
    options.Redige = true;
    options.StyleDate = 1;
    const UnicodeString date = ToUnicode(ChargeDate(e.Date, true, 1, false, true, false)).Trim();
    ASSERT_GT(date.Length(), 2);
    const UnicodeString capitale = date.SubString(1, 1).UpperCase() + date.SubString(2, date.Length());
    EXPECT_EQ(TChpCs::ReplaceFieldDate(U("#D, il naît"), options, e), capitale + U(", il naît"));
    EXPECT_EQ(TChpCs::ReplaceFieldDate(U("il naît #D"), options, e), U("il naît ") + date);
    EXPECT_EQ(TChpCs::ReplaceFieldPlace(U("#L il naît"), options, e, g.get()), U("Au MANS il naît"));
    EXPECT_EQ(TChpCs::ReplaceFieldPlace(U("il naît #L"), options, e, g.get()), U("il naît au MANS"));
    e.Lieu = 0;
    EXPECT_EQ(TChpCs::ReplaceFieldPlace(U("#L il naît #L"), options, e, g.get()), U(" il naît "));
}
