#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include "corvane/bdd/GeoChps.h"
#include "corvane/fichier/Gest_fic.h"

#include <QDir>

namespace {

using Geolocalisation = ModuleBDDFixture;

QStringList Colonnes(TModuleBDD& m)
{
    m.ACRDatabase.InvalidateDefs();
    QStringList noms;
    for (const TACRFieldDef& f : m.ACRDatabase.TableDef(QStringLiteral("Geolocalisation"))->Fields)
        noms << f.Name;
    return noms;
}

const QStringList ColonnesCreees{QStringLiteral("ID_Lieu"),   QStringLiteral("Lieu_Dit"),
                                 QStringLiteral("Latitude"),  QStringLiteral("Longitude"),
                                 QStringLiteral("Status"),    QStringLiteral("CurrentAddress")};

// The table as editions before the address column made it, with one row.
void AncienneTable(TModuleBDD& m)
{
    m.ACRTableGeo.Close();
    m.ACRDatabase.DeleteTable(QStringLiteral("Geolocalisation"));
    m.ACRDatabase.CreateTable({QStringLiteral("Geolocalisation"),
                               {{QStringLiteral("ID_Lieu"), TACRFieldType::Int32, 0},
                                {QStringLiteral("Lieu_Dit"), TACRFieldType::WideString, 51},
                                {QStringLiteral("Latitude"), TACRFieldType::Double, 0},
                                {QStringLiteral("Longitude"), TACRFieldType::Double, 0},
                                {QStringLiteral("Status"), TACRFieldType::Int32, 0}},
                               {{QStringLiteral("ParIDetLieu"), {QStringLiteral("ID_Lieu"), QStringLiteral("Lieu_Dit")},
                                 false, true, false, false}}});
    m.ACRDatabase.ExecSQL(QStringLiteral(
        "INSERT INTO Geolocalisation (ID_Lieu, Lieu_Dit, Latitude, Longitude, Status) VALUES (3, 'Le Bourg', 45.5, 1.25, 7)"));
}

TEST_F(Geolocalisation, ANewDatabaseHasTheTableWithoutItsIdentity)
{
    EXPECT_EQ(Colonnes(*m), ColonnesCreees);
    const TACRTableDef* def = m->ACRDatabase.TableDef(QStringLiteral("Geolocalisation"));
    const TACRIndexDef* cle = def->FindIndex(QStringLiteral("ParIDetLieu"));
    ASSERT_NE(cle, nullptr);
    EXPECT_TRUE(cle->Unique);
    EXPECT_EQ(cle->Fields, (QStringList{QStringLiteral("ID_Lieu"), QStringLiteral("Lieu_Dit")}));
    EXPECT_EQ(def->FindIndex(QStringLiteral("ParID")), nullptr);
    EXPECT_TRUE(m->ACRTableGeo.Active());
}

TEST_F(Geolocalisation, TheUpgradeAddsTheAddressAndTheIdentityAndKeepsTheRows)
{
    AncienneTable(*m);
    m->AddColumnGeoAddress();
    EXPECT_EQ(Colonnes(*m), QStringList(ColonnesCreees) << QStringLiteral("ID"));
    const TACRIndexDef* id = m->ACRDatabase.TableDef(QStringLiteral("Geolocalisation"))->FindIndex(QStringLiteral("ParID"));
    ASSERT_NE(id, nullptr);
    EXPECT_TRUE(id->Primary);
    EXPECT_TRUE(m->ACRTableGeo.Active());

    const auto geo = m->GetEltTableGeo(3, u"Le Bourg");
    ASSERT_NE(geo, nullptr);
    EXPECT_EQ(geo->Latitude, 45.5);
    EXPECT_EQ(geo->Longitude, 1.25);
    EXPECT_EQ(geo->Status, 7);
    EXPECT_TRUE(geo->Adresse.IsEmpty());

    // A second run finds nothing to do; rows added later get their identity from the engine.
    m->ACRTableGeo.Close();
    m->AddColumnGeoAddress();
    m->AjouterEltTableGeo(SGeoChps(3, u"", 45.f, 1.f, 0, u"Mairie"), false);
    m->ACRTableGeo.SetIndexName(QStringLiteral("ParID"));
    m->ACRTableGeo.Last();
    EXPECT_EQ(m->ACRTableGeo.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    EXPECT_EQ(m->ACRTableGeo.FieldByName(QStringLiteral("CurrentAddress")).AsWideString(), u"Mairie");
}

TEST(GeolocalisationOuverture, OpeningAGenealogyCreatesTheTableWhenMissing)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("Dupont.zkc")));
    TGestFichier owner(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont"))), false, false, false, true, 0,
                       TGestFichier::mcAucune, false, false, nullptr);
    const QString chemin = dir.filePath(QStringLiteral("Dupont.zkc/Dupont.adb"));
    {
        TModuleBDD m(&owner, chemin, "5.90");
        m.CreateDataBase();
        m.ACRDatabase.DeleteTable(QStringLiteral("Geolocalisation"));
    }
    TModuleBDD m(&owner, chemin, "5.90");
    m.OpenDataBase(true, false);
    EXPECT_EQ(Colonnes(m), QStringList(ColonnesCreees) << QStringLiteral("ID"));
    EXPECT_TRUE(m.ACRTableGeo.Active());
}

TEST_F(Geolocalisation, RowsFoundByPlaceAndExactLieuDit)
{
    const char16_t* lieuxDits[] = {u"", u"Chez l'Abb\u00e9", u"a%", u"a_c", u"Le Bourg"};
    float latitude = 48.856614f;
    for (const char16_t* ld : lieuxDits) {
        EXPECT_EQ(m->AjouterEltTableGeo(SGeoChps(5, ld, latitude, 2.3522219f, 4, ld), false), 0);
        latitude += 1;
    }
    latitude = 48.856614f;
    for (const char16_t* ld : lieuxDits) {
        const auto geo = m->GetEltTableGeo(5, ld);
        ASSERT_NE(geo, nullptr) << QString::fromUtf16(ld).toStdString();
        EXPECT_EQ(geo->LieuDit, UnicodeString(ld));
        EXPECT_EQ(geo->Adresse, UnicodeString(ld));
        EXPECT_DOUBLE_EQ(geo->Latitude, std::round(latitude * 100000.0) / 100000.0);
        latitude += 1;
    }
    // Wildcards, case and another place match nothing.
    for (const char16_t* ld : {u"ab", u"abc", u"le bourg", u"Le Bourg "})
        EXPECT_EQ(m->GetEltTableGeo(5, ld), nullptr) << QString::fromUtf16(ld).toStdString();
    EXPECT_EQ(m->GetEltTableGeo(6, u""), nullptr);

    // An existing row is never replaced, by either form.
    const SGeoChps autre(5, u"Le Bourg", 1.f, 1.f, 7, u"ailleurs");
    EXPECT_EQ(m->AjouterEltTableGeo(autre, true), 0);
    EXPECT_EQ(m->AjouterEltTableGeo(&autre, true), 0);
    EXPECT_EQ(m->GetEltTableGeo(5, u"Le Bourg")->Adresse, u"Le Bourg");
}

TEST_F(Geolocalisation, CoordinatesAsTextsToFiveDecimals)
{
    m->AjouterEltTableGeo(SGeoChps(1, u"", 0.f, 0.f, 0, u""), false);
    SGeoChps precis(1, u"Tour", 0.f, 0.f, 0, u"");
    precis.Latitude = 48.856614;
    precis.Longitude = -0.000004;
    m->AjouterEltTableGeo(&precis, false);
    UnicodeString latitude = u"inchang\u00e9";
    UnicodeString longitude = u"inchang\u00e9";
    EXPECT_FALSE(m->GetCoordonneeGPS(2, u"", latitude, longitude));
    EXPECT_EQ(latitude, u"inchang\u00e9");
    EXPECT_EQ(longitude, u"inchang\u00e9");
    ASSERT_TRUE(m->GetCoordonneeGPS(1, u"Tour", latitude, longitude));
    EXPECT_EQ(latitude, u"48,85661");
    EXPECT_EQ(longitude, u"0");
    EXPECT_EQ(m->GetEltTableGeo(1, u"Tour")->Latitude, 48.85661);
    ASSERT_TRUE(m->GetCoordonneeGPS(1, u"", latitude, longitude));
    EXPECT_EQ(latitude, u"0");

    // Without the table nothing is found and nothing is added.
    m->ACRTableGeo.Close();
    m->ACRDatabase.DeleteTable(QStringLiteral("Geolocalisation"));
    EXPECT_EQ(m->GetEltTableGeo(1, u""), nullptr);
    EXPECT_FALSE(m->GetCoordonneeGPS(1, u"", latitude, longitude));
    EXPECT_EQ(m->AjouterEltTableGeo(SGeoChps(1, u"", 1.f, 1.f, 0, u""), false), 0);
    EXPECT_FALSE(m->ACRDatabase.TableExists(QStringLiteral("Geolocalisation")));
}

TEST_F(Geolocalisation, LieuxDitsUpdatedRenamedAndDeletedAsThemselves)
{
    const char16_t* lieuxDits[] = {u"", u"l'Orme", u"a%", u"a_c", u"ab", u"abc"};
    for (const char16_t* ld : lieuxDits)
        m->AjouterEltTableGeo(SGeoChps(9, ld, 1.f, 1.f, 3, u""), false);
    const auto adresse = [&](const char16_t* ld) {
        const auto geo = m->GetEltTableGeo(9, ld);
        return geo ? geo->Adresse : UnicodeString(u"(aucune)");
    };

    for (const char16_t* ld : {u"", u"l'Orme", u"a%", u"a_c"}) {
        SGeoChps geo(9, ld, 0.f, 0.f, 7, ld);
        geo.Latitude = 10.123456;
        EXPECT_TRUE(m->IsEltTableGeoExist(&geo));
        ASSERT_TRUE(m->UpdateCoordGeo(&geo, false));
        EXPECT_EQ(adresse(ld), UnicodeString(ld));
        EXPECT_EQ(m->GetEltTableGeo(9, ld)->Latitude, 10.12346);
        EXPECT_EQ(m->GetEltTableGeo(9, ld)->Status, 7);
    }
    EXPECT_EQ(adresse(u"ab"), u"");
    EXPECT_EQ(adresse(u"abc"), u"");

    // A spelling the place has already is refused; another one moves the row.
    m->UpdateSpellingAddress(9, u"ab", u"a%");
    EXPECT_EQ(adresse(u"a%"), u"a%");
    m->UpdateSpellingAddress(9, u"a %", u"a%");
    EXPECT_EQ(adresse(u"a %"), u"a%");
    EXPECT_EQ(adresse(u"a%"), u"(aucune)");
    // An empty text on either side renames nothing: the place's own row is not a lieu-dit.
    m->UpdateSpellingAddress(9, u"Nouveau", u"");
    EXPECT_EQ(adresse(u""), u"");

    for (const char16_t* ld : {u"a_c", u"l'Orme", u""}) {
        EXPECT_TRUE(m->DeleteCoordGeo(9, ld));
        EXPECT_EQ(adresse(ld), u"(aucune)");
    }
    EXPECT_EQ(adresse(u"abc"), u"");
    EXPECT_EQ(adresse(u"ab"), u"");
    SGeoChps absent(9, u"a_c", 0.f, 0.f, 0, u"");
    EXPECT_FALSE(m->IsEltTableGeoExist(&absent));
    EXPECT_FALSE(m->IsEltTableGeoExist(nullptr));

    m->ACRTableGeo.Close();
    m->ACRDatabase.DeleteTable(QStringLiteral("Geolocalisation"));
    EXPECT_FALSE(m->UpdateCoordGeo(&absent, false));
    EXPECT_TRUE(m->DeleteCoordGeo(9, u"ab"));
}

TEST(SGeoChpsTest, OneRecordPerPlaceAndLieuDit)
{
    const SGeoChps a(3, u"Le Bourg", 1.f, 2.f, 0, u"x");
    EXPECT_EQ(a, SGeoChps(3, u"Le Bourg", 5.f, 6.f, 7, u"y"));
    EXPECT_NE(a, SGeoChps(3, u"le bourg", 1.f, 2.f, 0, u"x"));
    EXPECT_NE(a, SGeoChps(4, u"Le Bourg", 1.f, 2.f, 0, u"x"));
}

}  // namespace
