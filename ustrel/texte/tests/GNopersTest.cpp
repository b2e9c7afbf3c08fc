// Numbering of text identifiers and the Sosa table of an ancestry walk.

#include "ustrel/texte/G_nopers.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ZZ Sosa(const char* texte)
{
    return ZZ(INIT_VAL, texte);
}

std::string Texte(const ZZ& a)
{
    return IsSosaMax(a) ? "max" : zAnsiString(a, true).str();
}

ZZ Marqueur()
{
    ZZ m;
    SetSosaMax(m);
    return m;
}

std::vector<std::string> Identifiants(const TGestNoPers& table)
{
    std::vector<std::string> ids;
    TEltNoPers e;
    for (int32_t i = 0; i < table.GetNbElt(); ++i) {
        table.Lit(i, &e);
        ids.push_back(e.Identifiant().str());
    }
    return ids;
}

}  // namespace

TEST(GestNoPers, NumbersInCreationOrderAndIdentifiersInNumericOrder)
{
    TGestNoPers table(2);
    EXPECT_EQ(table.ChercheNoPers("12 14", false), 0);
    EXPECT_EQ(table.CreerNoPers("9A"), 1);
    EXPECT_EQ(table.CreerNoPers("10"), 2);
    EXPECT_EQ(table.CreerNoPers("9"), 3);
    EXPECT_EQ(table.CreerNoPers("12 14"), 4);
    EXPECT_EQ(Identifiants(table), (std::vector<std::string>{"9", "10", "9A", "12 14"}));
    struct Cas {
        const char* identifiant;
        int32_t no;
    };
    for (const Cas& c : {Cas{"9A", 1}, Cas{"10", 2}, Cas{"9", 3}, Cas{"12 14", 4}, Cas{"09", 0}, Cas{"", 0}})
        EXPECT_EQ(table.ChercheNoPers(c.identifiant, true), c.no) << c.identifiant;
    EXPECT_EQ(table.CreerNoPers("10", 77), 1) << "a known identifier gets a second entry, in front";
    table.SupprimeNoPers("10", false);
    table.SupprimeNoPers("absent", false);
    EXPECT_EQ(table.ChercheNoPers("10", false), 2);
    EXPECT_EQ(table.GetNbElt(), 4);
}

TEST(GestNoPers, ZeroIsRefusedOnlyWhenAsked)
{
    TGestNoPers table(5);
    table.CreerNoPers("0");
    EXPECT_EQ(table.ChercheNoPers("0", true), 0);
    EXPECT_EQ(table.ChercheNoPers("0", false), 1);
    EXPECT_EQ(table.ChercheNoPersEtCreer("0", true, false), 0);
    table.SupprimeNoPers("0", true);
    EXPECT_EQ(table.GetNbElt(), 1);
    table.SupprimeNoPers("0", false);
    EXPECT_EQ(table.GetNbElt(), 0);
}

TEST(GestNoPers, SearchAndCreateStripsAtSignsAndGeneratesIdentifiers)
{
    TGestNoPers table(5);
    EXPECT_EQ(table.ChercheNoPersEtCreer("@I12@", true, false), 1);
    EXPECT_EQ(table.ChercheNoPersEtCreer("I12", true, false), 1);
    EXPECT_EQ(table.ChercheNoPersEtCreer("@F3@", true, false), 2);
    EXPECT_EQ(table.ChercheNoPersEtCreer("", true, true), 3);
    EXPECT_EQ(table.ChercheNoPersEtCreer("0", true, true), 4);
    EXPECT_EQ(table.ChercheNoPers("~#0#", false), 3);
    EXPECT_EQ(table.ChercheNoPers("~#1#", false), 4);
    EXPECT_EQ(table.ChercheNoPersEtCreer("I12", true, true), 1);
}

TEST(GestNoPers, LongIdentifiersKeepTheirFirst255Characters)
{
    TGestNoPers table(2);
    const std::string long_(300, 'k');
    EXPECT_EQ(table.CreerNoPers(AnsiString(long_)), 1);
    EXPECT_EQ(table.ChercheNoPers(AnsiString(long_.substr(0, 255)), false), 1);
    EXPECT_EQ(table.ChercheNoPers(AnsiString(long_ + "autre fin"), false), 1);
    EXPECT_EQ(table.ChercheNoPers(AnsiString(long_.substr(0, 254)), false), 0);
    EXPECT_EQ(Identifiants(table), (std::vector<std::string>{long_.substr(0, 255)}));
}

TEST(GestNoPers, ManyIdentifiersSurviveGrowthAndStreaming)
{
    TGestNoPers table(1);
    for (int i = 1; i <= 2000; ++i)
        ASSERT_EQ(table.CreerNoPers(AnsiString(std::to_string(i * 7919 % 10007) + " " + std::to_string(i))), i);
    for (int i = 1; i <= 2000; i += 37)
        EXPECT_EQ(table.ChercheNoPers(AnsiString(std::to_string(i * 7919 % 10007) + " " + std::to_string(i)), true), i);
    const std::vector<std::string> ids = Identifiants(table);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
        return std::string(254 - std::min<size_t>(254, a.size()), ' ') + a < std::string(254 - std::min<size_t>(254, b.size()), ' ') + b;
    }));
}

TEST(SosaMarker, MarkerAndParents)
{
    const ZZ marqueur = Marqueur();
    EXPECT_TRUE(IsSosaMax(marqueur));
    ZZ::TImage mots = marqueur.Image();
    mots[8] = 0;
    ZZ presque;
    presque.PoseImage(mots);
    EXPECT_FALSE(IsSosaMax(presque)) << "the ninth word differs";
    EXPECT_FALSE(IsSosaMax(Sosa("2147483647")));

    struct Cas {
        const char* n;
        bool pere;
        const char* attendu;
    };
    const std::string septChiffres = zAnsiString(power2(180), true).str();
    for (const Cas& c : {Cas{"1", true, "2"}, Cas{"1", false, "3"}, Cas{"6", false, "13"}, Cas{"0", true, "0"},
                         Cas{septChiffres.c_str(), true, "max"}, Cas{"1073741824", false, "2147483649"}})
        EXPECT_EQ(Texte(RetSosaDuParent(Sosa(c.n), c.pere)), c.attendu) << c.n << " " << c.pere;
    EXPECT_TRUE(IsSosaMax(RetSosaDuParent(marqueur, true)));
}

TEST(GestNoPersSosa, PersonsBySosaNumberAndParents)
{
    TGestNoPersSosa table;
    table.CreerNoPers(Sosa("1"), 10);
    table.CreerNoPers(Sosa("2"), 11);
    table.CreerNoPers(Sosa("3"), 12);
    table.CreerNoPers(Sosa("6"), 20);
    table.CreerNoPers(Sosa("13"), 20);
    table.CreerNoPers(Sosa("13"), 21);
    struct Cas {
        const char* sosa;
        int32_t personne;
    };
    for (const Cas& c : {Cas{"1", 10}, Cas{"3", 12}, Cas{"6", 20}, Cas{"13", 20}, Cas{"7", -1}, Cas{"0", -1}})
        EXPECT_EQ(table.CherchePersNoParSosa(Sosa(c.sosa)), c.personne) << c.sosa;

    ZZ s = Sosa("99");
    EXPECT_NE(table.ChercheNoPers(20, &s, false), table.LastMLZ());
    EXPECT_EQ(Texte(s), "6");
    s = Sosa("99");
    EXPECT_EQ(table.ChercheNoPers(30, &s, true), table.LastMLZ());
    EXPECT_EQ(Texte(s), "99");
    EXPECT_TRUE(table.IsLastPosCouranteMLZ());

    struct Parent {
        int32_t personne;
        int32_t pere;
        int32_t mere;
    };
    for (const Parent& p : {Parent{10, 11, 12}, Parent{11, -1, -1}, Parent{12, 20, -1}, Parent{20, -1, 20},
                            Parent{99, -1, -1}})
        EXPECT_EQ(std::make_pair(table.CherchePere(p.personne), table.ChercheMere(p.personne)),
                  std::make_pair(p.pere, p.mere))
            << p.personne;
}

TEST(GestNoPersSosa, CursorsWalkAdditionsAndOnePersonsNumbers)
{
    TGestNoPersSosa table;
    table.CreerNoPers(Sosa("13"), 5);
    table.CreerNoPers(Sosa("6"), 4);
    table.CreerNoPers(Sosa("26"), 5);
    table.CreerNoPers(Sosa("27"), 6);

    TEltNoPersSosa lu;
    table.RazPosCourante();
    EXPECT_THROW(table.LitPosCouranteVLZ(&lu), Exception);
    std::vector<std::string> ordre;
    for (table.NextVLZ(); !table.IsLastPosCouranteVLZ(); table.NextVLZ()) {
        table.LitPosCouranteVLZ(&lu);
        ordre.push_back(std::to_string(lu.NoPers) + ":" + Texte(lu.Sosa));
    }
    EXPECT_EQ(ordre, (std::vector<std::string>{"5:13", "4:6", "5:26", "6:27"}));
    EXPECT_EQ(table.NextVLZ(), 0u) << "from the end back to the first element";

    std::vector<std::string> sosas;
    for (table.ChercheNoPers(5, nullptr, true); !table.IsLastPosCouranteMLZ(); table.NextMLZ()) {
        table.LitPosCouranteMLZ(&lu);
        if (lu.NoPers != 5)
            break;
        sosas.push_back(Texte(lu.Sosa));
    }
    EXPECT_EQ(sosas, (std::vector<std::string>{"13", "26"}));
    table.ChercheNoPers(6, nullptr, true);
    table.NextMLZ();
    EXPECT_TRUE(table.IsLastPosCouranteMLZ());
    EXPECT_EQ(table.NextMLZ(), table.LastMLZ());
    try {
        table.LitPosCouranteMLZ(&lu);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"GestNoPersSosa : B - lecture en dehors !"));
    }

    table.Lit(2, &lu);
    EXPECT_EQ(lu.NoPers, 5);
    EXPECT_EQ(Texte(lu.Sosa), "26");

    TGestNoPersSosa copie(table);
    EXPECT_TRUE(copie.IsLastPosCouranteMLZ());
    EXPECT_TRUE(copie.IsLastPosCouranteVLZ());
    EXPECT_EQ(copie.CherchePersNoParSosa(Sosa("27")), 6);
    table.Raz();
    EXPECT_EQ(table.GetSizeVect(), 0);
    EXPECT_TRUE(table.IsLastPosCouranteMLZ());
    EXPECT_EQ(table.CherchePersNoParSosa(Sosa("27")), -1);
    EXPECT_EQ(copie.GetSizeVect(), 4);
}

TEST(GestNoPersSosa, TheMarkerIsKeptButNeverFoundBySosa)
{
    TGestNoPersSosa table;
    table.CreerNoPers(Sosa("1"), 1);
    table.CreerNoPers(Marqueur(), 2);
    table.CreerNoPers(Sosa("5"), 3);
    ZZ s;
    table.ChercheNoPers(2, &s, false);
    EXPECT_TRUE(IsSosaMax(s));
    EXPECT_EQ(table.CherchePersNoParSosa(Marqueur()), -1);
    EXPECT_EQ(table.CherchePere(2), -1);
    EXPECT_EQ(table.CherchePersNoParSosa(Sosa("5")), 3);
    EXPECT_EQ(table.GetSizeVect(), 3);
}
