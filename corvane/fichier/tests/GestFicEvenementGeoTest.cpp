#include "corvane/bdd/GeoChps.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GestFicEvenementGeo, CoordinatesOfThePlaceAndLieuDitComeWithADecimalPoint)
{
    QTemporaryDir tmp;
    TGestFichier gest(UnicodeString(tmp.path()) + u"/Geo.zkc/Geo.xx", true, false, true, false, 0,
                      TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_NE(gest.ModuleBDD, nullptr);
    SGeoChps place(7, u"", 0.f, 0.f, 0, u"");
    place.Latitude = 45.5;
    place.Longitude = 0;
    gest.ModuleBDD->AjouterEltTableGeo(&place, false);
    SGeoChps residence(7, u"3 rue Haute", 0.f, 0.f, 0, u"");
    residence.Latitude = 48.25;
    residence.Longitude = -1.5;
    gest.ModuleBDD->AjouterEltTableGeo(&residence, false);

    TEvenement even(gest.FicEvens.get(), 0);
    TEvenement::TEnreg& e = even.Enreg;
    e.Lieu = 7;
    EXPECT_EQ(e.GetCoordToAS(), std::make_pair(AnsiString("45.5"), AnsiString()));
    EXPECT_FALSE(e.GeoCoordEmpty());
    // A residence without lieu-dit is placed by its data text.
    e.SetLibelleChamps("RESIDENCE");
    e.SetDonnee(u"3 rue Haute");
    EXPECT_EQ(e.GetCoordToAS(), std::make_pair(AnsiString("48.25"), AnsiString("-1.5")));
    e.SetLieuDit(u"Le Moulin");
    e.DeleteCoord();  // nothing stored there: the other positions stay
    e.SetLieuDit(UnicodeString());
    EXPECT_FALSE(e.GeoCoordEmpty());
    e.DeleteCoord();
    EXPECT_TRUE(e.GeoCoordEmpty());
    e.LibelleChamps = AnsiString();
    EXPECT_FALSE(e.GeoCoordEmpty());
    e.SetLieuDit(u"Le Moulin");
    EXPECT_EQ(e.GetCoordToAS(), std::make_pair(AnsiString(), AnsiString()));
    EXPECT_TRUE(e.GeoCoordEmpty());

    // A record that no genealogy holds has no position to look up.
    TEvenement::TEnreg seul;
    seul.Lieu = 7;
    EXPECT_FALSE(seul.GeoCoordEmpty());
    EXPECT_EQ(seul.GetCoordToAS(), std::make_pair(AnsiString(), AnsiString()));
}

}  // namespace
