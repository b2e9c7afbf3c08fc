#include "corvane/fichier/Gest_fic.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicLieuTexteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseListLieux();
        SepLieu = u',';
        asPaysParDefaut = u"fr\u00e2nce";  // case and accents do not matter
        asDepParDefaut = u"95";
        QDir(tmp.path()).mkpath(QStringLiteral("A.zkc"));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/A.zkc/A.adb", false, false, true, true, 0,
                                              TGestFichier::mcAucune, false, true, nullptr);
        gest->FicLieux = std::make_unique<TFicLieux>(gest.get());
        Place(1, u"Paris", u"75001", u"", u"Paris", u"75", u"Ile de France", u"France");
        Place(2, u"Bouff\u00e9mont", u"95570", u"", u"Val d'Oise", u"95", u"Ile de France", u"France");
        Place(3, u"", u"", u"", u"", u"75", u"", u"");
        Place(4, u"Bruxelles", u"1000", u"", u"Bruxelles-Capitale", u"", u"", u"Belgique");
        Place(5, u"Saint-Denis", u"93200", u"93066", u"Seine-Saint-Denis", u"93", u"", u"France");
        SLieuData origine;
        origine.DonneeOrigine = u"Paris\r\n75 ;; France ;";
        gest->FicLieux->MajElementMemoire(6, &origine);
        origine.DonneeOrigine = u"Saint-Denis,\n93\r";
        gest->FicLieux->MajElementMemoire(7, &origine);
    }
    void TearDown() override
    {
        asPaysParDefaut = UnicodeString();
        asDepParDefaut = UnicodeString();
    }
    void Place(int32_t no, const char16_t* commune, const char16_t* cp, const char16_t* co, const char16_t* dep,
               const char16_t* codeDep, const char16_t* sousRegion, const char16_t* pays)
    {
        SLieuData l;
        l.Commune = commune;
        l.CodePostal = cp;
        l.CodeOfficiel = co;
        l.Departement = dep;
        l.CodeDepartement = codeDep;
        l.SousRegion = sousRegion;
        l.Pays = pays;
        gest->FicLieux->MajElementMemoire(no, &l);
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
};

struct Cas {
    int32_t lieu;
    const char16_t* lieuDit;
    int style;
    const char16_t* attendu;
};

}  // namespace

TEST_F(GestFicLieuTexteTest, PlaceTextsByDisplayStyle)
{
    const char16_t* se = u"Saint-Eustache";
    const Cas cas[] = {
        {0, u"", 129, u""}, {0, u"", 276, u""}, {0, u"", 257, u""}, {0, se, 129, se}, {99, u"", 129, u""},
        {1, se, 120, u"Paris"}, {1, se, 121, u"Paris"}, {1, se, 122, u"Paris, 75"}, {1, se, 124, u"Paris (75)"},
        {1, se, 125, u"(75) Paris"}, {1, se, 126, u"75, Paris"}, {1, se, 127, u"Paris, 75001"},
        {1, se, 128, u"75001, Paris"}, {1, se, 129, u"Paris, 75, Saint-Eustache"},
        {1, se, 130, u"Paris (75), Saint-Eustache"}, {1, se, 131, u"75, Paris, Saint-Eustache"},
        {1, se, 132, u"75001, Paris"}, {1, se, 133, u"Ile de France, Paris, Saint-Eustache"},
        {1, se, 135, u"Paris ; 75001 ; Ile de France"}, {1, se, 137, u"Paris (75), Saint-Eustache"},
        {1, se, 139, u"Paris, Paris, Ile de France"}, {1, se, 145, u"Saint-Eustache, Paris, 75001, France"},
        {1, se, 147, u"FRANCEPARIS75001"}, {1, se, 230, u"Paris, 75001, Ile de France"}, {1, se, 233, u"France"},
        {1, se, 250, u"Paris, 75"}, {1, se, 254, u"Paris (75)"}, {1, se, 256, u"Paris, Saint-Eustache"},
        {1, se, 258, u"Paris ; 75001 ; Ile de France ; France, Saint-Eustache"}, {1, se, 270, u"Paris, 75001"},
        {1, se, 272, u"Paris (75001)"}, {1, se, 273, u"Paris, Paris, Ile de France"}, {1, se, 999, u""},
        {2, u"", 123, u"Bouff\u00e9mont, Val d'Oise"}, {2, u"", 136, u"Bouff\u00e9mont (Val d'Oise)"},
        {2, u"", 141, u"95, Bouff\u00e9mont, "}, {2, u"", 255, u"Bouff\u00e9mont"}, {2, u"", 274, u"Bouff\u00e9mont"},
        {2, u"", 275, u"Bouff\u00e9mont"},
        {2, u"Le Bourg, nord", 146, u"Le Bourg nord, Bouff\u00e9mont, 95570, Val d'Oise, Ile de France, France"},
        {2, u"Le Bourg, nord", 142, u"95, Bouff\u00e9mont, Le Bourg nord, Val d'Oise"},
        {3, u"", 124, u"(75)"}, {3, u"", 125, u"(75)"}, {3, se, 130, u"(75)Saint-Eustache"},
        {3, se, 137, u"(75), Saint-Eustache"},
        {4, u"", 125, u" Bruxelles"}, {4, u"", 133, u"Belgique, Bruxelles"},
        {4, u"", 136, u"Bruxelles (Bruxelles-Capitale)(Belgique)"}, {4, u"", 253, u"Bruxelles, Belgique"},
        {4, u"", 255, u"Bruxelles, Belgique"}, {4, u"", 271, u"Bruxelles, 1000, Belgique"},
        {5, u"", 127, u"Saint-Denis, 93066"}, {5, u"", 255, u"Saint-Denis (93)"}, {5, u"", 272, u"Saint-Denis (93066)"},
        {6, u"", 276, u"Paris 75 ; France"}, {7, u"", 276, u"Saint-Denis, 93"},
    };
    for (const Cas& c : cas) {
        TEvenement::TEnreg even;
        even.Lieu = c.lieu;
        even.LieuDit = c.lieuDit;
        EXPECT_EQ(gest->ChargeLieu(even, c.style, true), UnicodeString(c.attendu))
            << "place " << c.lieu << " style " << c.style;
    }
    TEvenement::TEnreg lieuDitSeul;
    lieuDitSeul.LieuDit = se;
    EXPECT_TRUE(gest->ChargeLieu(lieuDitSeul, 129, false).IsEmpty());
}

TEST_F(GestFicLieuTexteTest, ShortPlaceTextsAndDisplayedCountry)
{
    struct CasAbrg {
        const char16_t* commune;
        const char16_t* code;
        const char16_t* pays;
        int longueur;
        const char16_t* attendu;
    };
    for (const CasAbrg& c : {CasAbrg{u"Paris", u"75", u"Belgique", 0, u"Paris, 75, Belgique"},
                             CasAbrg{u"Paris", u"75", u"France", 0, u"Paris, 75"},
                             CasAbrg{u"Paris", u"75", u"", 10, u""},
                             CasAbrg{u"", u"75", u"Belgique", 10, u"75, Belgique"},
                             CasAbrg{u"", u"", u"Belgique", 20, u"Belgique"},
                             CasAbrg{u"Saint-Jean", u"45", u"", 15, u"Saint-Jean, 45"},
                             CasAbrg{u"Saint-Jean", u"45000", u"Belgique", 15, u"St-Jean, 45000, Belgique"},
                             CasAbrg{u"Saint-Jean", u"", u"", 25, u""}}) {
        EXPECT_EQ(gest->GetLieuAbrg(c.commune, c.code, c.pays, c.longueur, UnicodeString()),
                  UnicodeString(c.attendu))
            << UnicodeString(c.commune).q().toStdString() << " " << c.longueur;
    }

    EXPECT_TRUE(gest->GetPaysAffiche(u" FRANCE ", u"FR").IsEmpty());
    EXPECT_EQ(gest->GetPaysAffiche(u" Belgique ", u"BE"), u"Belgique");
    asPaysParDefaut = u"  ";
    EXPECT_EQ(gest->GetPaysAffiche(u" France", u"FR"), u"France");
}
