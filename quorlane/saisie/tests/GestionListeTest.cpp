#include "quorlane/saisie/Gestionliste.h"
#include "quorlane/saisie/tests/gui/ListeMemoire.h"

#include <gtest/gtest.h>

namespace {

using TListeNue = TListeMinimale;  // only what every value list must give

TEST(GestionListe, AListWithOnlyTheRequiredOperationsHasNoPreResolutionNorBackgroundSearch)
{
    TListeNue liste;
    EXPECT_FALSE(liste.LieuPreResoluPour(u"Agen"));
    EXPECT_EQ(liste.IndiceListeGlobaleCommencantPar(u"AG"), -1);
    EXPECT_TRUE(liste.ExtraireVilleSeule(u"Agen, 47000, France").IsEmpty());
    EXPECT_TRUE(liste.LibelleVilleSeule(0, true).IsEmpty());
    EXPECT_TRUE(liste.LibelleVilleSeule(nullptr).IsEmpty());
    TStringList lignes;
    bool appele = false;
    EXPECT_FALSE(liste.RechercheBDDAsync(&lignes, u"Agen", u"", 10, false, [&](TObject*) { appele = true; }));
    EXPECT_FALSE(appele);
    EXPECT_TRUE(liste.SuppressionAutorisee());
    EXPECT_EQ(liste.EditActif, nullptr);
}

TEST(GestionListe, TagsAndPostcodesOfTheBase)
{
    TListeNue liste;
    for (int index : {-1, 0, 5}) EXPECT_EQ(liste.RetourneTag(index), index);
    for (const char16_t* lieu : {u"", u"Agen", u"Agen, 47000, France", u" 47000 "})
        EXPECT_TRUE(liste.ExtraireCodePostal(lieu).IsEmpty());
}

}  // namespace
