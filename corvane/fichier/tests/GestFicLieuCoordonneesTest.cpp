#include "corvane/bdd/GeoChps.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(GestFicLieuCoordonnees, StyleShowsLongitudeThenLatitudeOfThePlaceAndLieuDit)
{
    QTemporaryDir tmp;
    TGestFichier gest(UnicodeString(tmp.path()) + u"/Geo.zkc/Geo.xx", true, false, true, false, 0,
                      TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_NE(gest.ModuleBDD, nullptr);
    TModuleBDD& bdd = *gest.ModuleBDD;
    bdd.AjouterEltTableGeo(SGeoChps(0, u"", 1.f, 1.f, 0, u""), false);
    SGeoChps place(7, u"", 0.f, 0.f, 0, u"");
    place.Latitude = 48.856614;
    place.Longitude = 2.3522219;
    bdd.AjouterEltTableGeo(&place, false);
    SGeoChps lieuDit(7, u"Saint-Eustache", 0.f, 0.f, 0, u"");
    lieuDit.Latitude = 48.8634;
    bdd.AjouterEltTableGeo(&lieuDit, false);

    struct Cas {
        int32_t lieu;
        const char16_t* lieuDit;
        const char16_t* attendu;
    };
    for (const Cas& c : {Cas{0, u"", u""}, Cas{8, u"", u""}, Cas{7, u"Les Halles", u""},
                         Cas{7, u"", u"2,35222 ; 48,85661"}, Cas{7, u"Saint-Eustache", u"0 ; 48,8634"}}) {
        TEvenement::TEnreg even;
        even.Lieu = c.lieu;
        even.LieuDit = c.lieuDit;
        // The lieu-dit picks the row whether it is shown or not.
        for (const bool avecLieuDit : {true, false})
            EXPECT_EQ(gest.ChargeLieu(even, 257, avecLieuDit), UnicodeString(c.attendu))
                << "place " << c.lieu << " " << QString::fromUtf16(c.lieuDit).toStdString();
    }
}

}  // namespace
