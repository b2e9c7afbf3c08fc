// The accent variants a search adds from the genealogy's value lists, the cache behind them, and
// the equivalence files read back.
#include "corvane/champs/Csstruct.h"
#include "corvane/index/GestEltIndex.h"
#include "corvane/index/TabNomEquiv.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/listes/GestDupChn.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AideSaisieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(gest->Erreur);
        defs.AttacheGenealogie(*gest);
        noms = gest->FindInMapGestDupAll(5);
        prenoms = gest->FindInMapGestDupAll(6);
        ASSERT_NE(noms, nullptr);
        ASSERT_NE(prenoms, nullptr);
        for (const char16_t* nom : {u"HELENE", u"HÉLÈNE", u"HÉLENE", u"Hélène", u"DURAND", u"de Lévis"})
            noms->AjoutElementListeGlobale(nom);
        for (const char16_t* prenom : {u"Jérôme", u"Jerome"}) prenoms->AjoutElementListeGlobale(prenom);
        g = std::make_unique<TGestEltIndex>(0, gest.get());
    }

    QTemporaryDir dir;
    // With its value lists.
    std::unique_ptr<TGestFichier> gest = std::make_unique<TGestFichier>(
        UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont.prs"))), true, false, true, false, 0,
        TGestFichier::mcAucune, false, false, nullptr);
    TDefChpsCs defs;
    TGestDupChn* noms = nullptr;
    TGestDupChn* prenoms = nullptr;
    std::unique_ptr<TGestEltIndex> g;
};

TEST_F(AideSaisieTest, CacheHoldsDistinctSearchFormsAndIsRebuiltOnlyForAnotherListOrCount)
{
    const TGestEltIndex::TCacheAideSaisie* cache = g->ChargeCacheAideSaisie(noms, true);
    ASSERT_EQ(cache, &g->CachesAideSaisie[1]);
    EXPECT_EQ(cache->Source, noms);
    int nombre = -1;
    UnicodeString texte;
    noms->ChargeElementListeGlobale(nombre, texte);
    EXPECT_EQ(cache->NbElements, nombre);
    // "Hélène" and "HÉLÈNE" give one value; the particle goes.
    ASSERT_EQ(cache->Valeurs.size(), 5u);
    ASSERT_EQ(cache->Cles.size(), cache->Valeurs.size());
    size_t positions = 0;
    for (const auto& [cle, liste] : cache->IndexCles) {
        EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
        for (int p : liste) EXPECT_EQ(cache->Cles[p], cle);
        positions += liste.size();
    }
    EXPECT_EQ(positions, cache->Valeurs.size());
    EXPECT_EQ(cache->IndexCles.at(u"HELENE").size(), 3u);
    EXPECT_EQ(cache->IndexCles.count(u"LEVIS"), 1u);
    EXPECT_EQ(g->CachesAideSaisie[0].NbElements, -1);

    // Same list, same count: the cache is served as it was.
    g->CachesAideSaisie[1].Valeurs.push_back(u"TEMOIN");
    EXPECT_EQ(g->ChargeCacheAideSaisie(noms, true)->Valeurs.back(), UnicodeString(u"TEMOIN"));
    // Another value: built again.
    noms->AjoutElementListeGlobale(u"Hèlene");
    EXPECT_EQ(g->ChargeCacheAideSaisie(noms, true)->Valeurs.size(), 6u);
    EXPECT_EQ(g->CachesAideSaisie[1].IndexCles.at(u"HELENE").size(), 4u);
    // Another list under the same kind: built again from it.
    EXPECT_EQ(g->ChargeCacheAideSaisie(prenoms, true)->Valeurs.size(), 2u);
    EXPECT_EQ(g->CachesAideSaisie[1].Source, prenoms);
}

TEST_F(AideSaisieTest, AddsTheAccentVariantsOfTheTypedNames)
{
    // The list order of the variants, as the cache holds them.
    const auto& valeurs = g->ChargeCacheAideSaisie(noms, true)->Valeurs;
    auto position = [&valeurs](const char16_t* v) {
        return std::find(valeurs.begin(), valeurs.end(), UnicodeString(v)) - valeurs.begin();
    };
    const bool accentsDabord = position(u"HÉLÈNE") < position(u"HÉLENE");
    const UnicodeString deuxVariantes = accentsDabord ? u"HÉLÈNE;HÉLENE" : u"HÉLENE;HÉLÈNE";

    struct {
        const char16_t* saisie;
        const char16_t* avant;
        bool noms;
        UnicodeString apres;
        int count;
    } const cas[] = {
        {u"Helene", u"", true, deuxVariantes, 2},
        // No variant, "*" alone, nothing usable: result and count unchanged.
        {u"Durand", u"", true, u"", 7},
        {u"*", u"X", true, u"X", 7},
        {u" ; ;", u"", true, u"", 7},
        // A mask adds the values only its key-free form finds.
        {u"HEL*", u"", true, accentsDabord ? u"HÉLÈNE;HÉLENE" : u"HÉLENE;HÉLÈNE", 2},
        // Already present, or reached by two terms: once.
        {u"helene;HÉLÈNE", u"A; HÉLÈNE ", true, position(u"HELENE") < position(u"HÉLENE") ? u"A; HÉLÈNE ;HELENE;HÉLENE" : u"A; HÉLÈNE ;HÉLENE;HELENE", 4},
        {u"Jerome", u"", false, u"JÉRÔME", 1},
        {u"Jérôme", u"MARTIN", false, u"MARTIN;JEROME", 2},
    };
    for (const auto& c : cas) {
        UnicodeString resultat(c.avant);
        int count = 7;
        g->AjouteEquivAideSaisie(c.saisie, resultat, count, c.noms);
        EXPECT_EQ(resultat, c.apres) << UnicodeString(c.saisie).q().toStdString();
        EXPECT_EQ(count, c.count) << UnicodeString(c.saisie).q().toStdString();
    }
}

TEST_F(AideSaisieTest, NothingIsAddedInDuplicateModeOrWithoutGenealogy)
{
    UnicodeString resultat;
    int count = 3;
    g->SetModeDoublons(true);
    g->AjouteEquivAideSaisie(u"Helene", resultat, count, true);
    TGestEltIndex sansGenealogie(0, nullptr);
    sansGenealogie.AjouteEquivAideSaisie(u"Helene", resultat, count, true);
    EXPECT_TRUE(resultat.IsEmpty());
    EXPECT_EQ(count, 3);
}

TEST_F(AideSaisieTest, EmptyLinesInEquivalenceFilesNeitherHideNorLoseTheLinesAfterThem)
{
    struct {
        TGestFichier::TTypeFichier type;
        const char* contenu;
        bool noms;
    } const cas[] = {
        {TGestFichier::tfNomsEquiv, "\xEF\xBB\xBF" "MARTIN,MARTEN,MARTAIN\r\n\r\nDUPONT,DUPOND\r\n\r\n", true},
        {TGestFichier::tfPreq, "\xEF\xBB\xBF" "\r\nJEAN,JEHAN\r\n\r\n\r\nMARIE,MARYSE\r\n", false},
    };
    for (const auto& c : cas) {
        const QString chemin = gest->FabriqueNomFichier(c.type);
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.contenu);
        }
        TTabNomEquiv lue(gest.get(), false);
        const auto& table = c.noms ? lue.EquivNoms : lue.EquivPrenoms;
        EXPECT_EQ(table.size(), c.noms ? 3u : 2u) << c.contenu;
        EXPECT_EQ(table.count(c.noms ? u"DUPONT" : u"MARIE"), 1u) << c.contenu;
        EXPECT_EQ(table.count(u"MARTEN"), 0u);

        lue.Sauvegarde();
        const TTabNomEquiv relue(gest.get(), false);
        const auto& tableRelue = c.noms ? relue.EquivNoms : relue.EquivPrenoms;
        EXPECT_EQ(std::vector(tableRelue.begin(), tableRelue.end()), std::vector(table.begin(), table.end()))
            << c.contenu;
    }
}

}  // namespace
