#include "corvane/fichier/VectorTV.h"

#include <gtest/gtest.h>

namespace {

// A value-list-like element: exact order on (cle, texte), approximate order on cle only.
struct TElt {
    int cle = 0;
    int texte = 0;
    int EltCmp(const TElt& o) const
    {
        if (cle != o.cle) return cle < o.cle ? -1 : 1;
        return texte < o.texte ? -1 : texte > o.texte ? 1 : 0;
    }
    int EltCmpAppro(const TElt& o) const { return cle < o.cle ? -1 : cle > o.cle ? 1 : 0; }
    bool operator<(const TElt& o) const { return EltCmp(o) < 0; }
};

TVectorTV<TElt> Vecteur(std::initializer_list<int> cles)
{
    TVectorTV<TElt> v;
    for (int c : cles) v.Ajoute(TElt{c, 0});
    return v;
}

std::vector<int> Cles(const TVectorTV<TElt>& v)
{
    std::vector<int> r;
    for (int i = 0; i < v.GetNbElt(); ++i) r.push_back(v.Lit(i)->cle);
    return r;
}

}  // namespace

TEST(VectorTVTest, AjouteClasseKeepsOrderAndRefusesEqualElements)
{
    TVectorTV<TElt> v;
    TElt tmp;
    bool ajoute = false;
    EXPECT_EQ(v.AjouteClasse(TElt{50}, tmp, ajoute, false), 0);
    EXPECT_TRUE(ajoute);
    EXPECT_EQ(v.AjouteClasse(TElt{90}, tmp, ajoute, false), 1);   // after every element: appended
    EXPECT_EQ(v.AjouteClasse(TElt{10}, tmp, ajoute, false), 0);   // before every element: at 0
    EXPECT_EQ(v.AjouteClasse(TElt{70}, tmp, ajoute, false), 2);
    for (int c : {30, 60, 80, 20, 40})
        v.AjouteClasse(TElt{c}, tmp, ajoute, false);
    EXPECT_EQ(Cles(v), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));

    EXPECT_EQ(v.AjouteClasse(TElt{60}, tmp, ajoute, false), 5);
    EXPECT_FALSE(ajoute);
    EXPECT_EQ(tmp.cle, 60);
    EXPECT_EQ(v.GetNbElt(), 9);
}

TEST(VectorTVTest, LowerBoundSearchReportsPositionAndEquality)
{
    const TVectorTV<TElt> v = Vecteur({10, 20, 30, 40, 50});
    TElt tmp;
    struct Cas { int cle; int pos; bool avantOuEgal; bool egal; };
    for (const Cas& c : {Cas{5, 0, true, false}, Cas{10, 0, true, true}, Cas{25, 2, true, false},
                         Cas{40, 3, true, true}, Cas{50, 4, true, true}, Cas{60, 4, false, false}}) {
        int pos = -7;
        bool avant = false, egal = false;
        v.RechercheDichotomiqueApprochee(-1, pos, avant, TElt{c.cle}, tmp, &egal);
        EXPECT_EQ(pos, c.pos) << c.cle;
        EXPECT_EQ(avant, c.avantOuEgal) << c.cle;
        EXPECT_EQ(egal, c.egal) << c.cle;
    }
    TVectorTV<TElt> vide;
    int pos = -7;
    bool avant = true;
    vide.RechercheDichotomiqueApprochee(-1, pos, avant, TElt{1}, tmp);
    EXPECT_EQ(pos, -7);
    EXPECT_TRUE(avant);
}

TEST(VectorTVTest, BinarySearchExactAndApproximate)
{
    const TVectorTV<TElt> v = Vecteur({10, 20, 30, 40, 50, 60, 70});
    TElt tmp;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(v.RechercheDicoth(tmp, TElt{10 * (i + 1)}, false, 0), i);
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{35}, false, 0), -1);
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{35}, true, 0), 3);     // next to where 35 would stand
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{30}, false, 3), -1);   // search starts after it
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{30}, false, 7), -1);
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{30}, false, -4), 2);
    EXPECT_EQ(TVectorTV<TElt>().RechercheDicoth(tmp, TElt{1}, true, 0), -1);
    // The approximate mode compares keys only: same key, other text.
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{40, 9}, true, 0), 3);
}

TEST(VectorTVTest, EqualElementsFindTheFirst)
{
    TVectorTV<TElt> v = Vecteur({10, 20, 20, 20, 30});
    TElt tmp;
    EXPECT_EQ(v.RechercheDicoth(tmp, TElt{20}, false, 0), 1);
}

TEST(VectorTVTest, IndexesOutOfRangeChangeNothing)
{
    TVectorTV<TElt> v = Vecteur({1, 2, 3});
    EXPECT_EQ(v.Lit(-1), nullptr);
    EXPECT_EQ(v.Lit(3), nullptr);
    TElt out{99};
    v.Lit(-1, out);
    EXPECT_EQ(out.cle, 99);
    v.Change(5, out, TElt{7});
    EXPECT_EQ(out.cle, 99);
    EXPECT_EQ(Cles(v), (std::vector<int>{1, 2, 3}));
    v.Change(1, out, TElt{7});
    EXPECT_EQ(out.cle, 2);
    EXPECT_EQ(v.Insere(-1, TElt{8}, TElt{}), 3);
    EXPECT_EQ(v.Insere(9, TElt{9}, TElt{}), 4);
    EXPECT_EQ(v.Insere(0, TElt{0}, TElt{}), 0);
    v.Supprime(-1, TElt{});
    v.Supprime(1, TElt{});
    EXPECT_EQ(Cles(v), (std::vector<int>{0, 7, 3, 8, 9}));
    v.Classement();
    EXPECT_EQ(Cles(v), (std::vector<int>{0, 3, 7, 8, 9}));
}
