// Completing an older field-definition file re-lays and relabels the stored rows it concerns
// once the set is attached to its genealogy.
#include "corvane/champs/Csstruct.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

UnicodeString Blancs(int n)
{
    return UnicodeString(QString(n, u' '));
}

}  // namespace

TEST(CsstructCompletion, StoredValuesAreReLaidPieceByPiece)
{
    struct Cas {
        const char* nom;
        UnicodeString avant;
        int pieces;
        const char* anciennes;
        const char* nouvelles;
        UnicodeString apres;
    } cas[] = {
        {"plus large", u"abc" + Blancs(17) + u"def", 2, "20, 280", "100, 200", u"abc" + Blancs(97) + u"def"},
        {"plus étroite", u"abc" + Blancs(97) + u"def", 2, "100, 200", "20, 280", u"abc" + Blancs(17) + u"def"},
        {"texte dans les colonnes retirées", UnicodeString(QString(30, u'x')) + u"def", 2, "100, 200", "20, 280",
         UnicodeString(QString(30, u'x')) + u"def"},
        {"taille vide", u"ab" + Blancs(13) + u"cd", 2, " , 10", "5, 10", u"ab" + Blancs(3) + u"cd"},
        {"dernière pièce jamais touchée", u"ab" + Blancs(3) + u"cd", 2, "5, 10", "5, 300", u"ab" + Blancs(3) + u"cd"},
        {"texte court", u"ab", 3, "5, 5, 5", "10, 10, 5", u"ab"},
        {"trois pièces", u"a" + Blancs(4) + u"b" + Blancs(4) + u"c", 3, "5, 5, 5", "2, 3, 5", u"a b  c"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(TModuleBDD::RelaieDonnee(c.avant, c.pieces, c.anciennes, c.nouvelles), c.apres);
    }
}

TEST(CsstructCompletion, OlderEventAndTagsFieldsBringTheirStoredRows)
{
    QTemporaryDir tmp;
    const UnicodeString structure = UnicodeString(tmp.path()) + u"/Famille.dch";
    {
        TDefChpsCs ancienne(structure, UnicodeString(), true);
        ancienne.RechercheChampsInternePtr("EVENEMENT", false)->DecompTailleMorceau("20, 280");
        ancienne.RechercheChampsInternePtr("MARQUEURS", false)->asLibelleInterne = "ETI";
        ancienne.Sauvegarde();
    }
    TGestFichier g(UnicodeString(tmp.path()) + u"/Famille.zkc/Famille.prs", true, false, true, false, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    const auto ligne = [&g](const char* libelle, const UnicodeString& donnee) {
        TEvenement even(g.FicEvens.get(), 0);
        even.Enreg.SetLibelleChamps(libelle);
        even.Enreg.NoPersA = 1;
        even.Enreg.SetDonnee(donnee);
        even.Enregistrement(-3, nullptr, -1, -1);
        return even.Enreg.NoEven;
    };
    const int32_t evenement = ligne("EVENEMENT", u"Foire" + Blancs(15) + u"aux bestiaux");
    const int32_t marqueur = ligne("ETI", u"Branche ain\u00e9e");

    TDefChpsCs defs(structure, UnicodeString(), false);
    EXPECT_EQ(defs.RechercheChampsInternePtr("EVENEMENT", false)->TailleMorceau, (std::vector<int16_t>{100, 200}));
    defs.AttacheGenealogie(g);
    const TEvenement relue(g.FicEvens.get(), evenement);
    EXPECT_EQ(relue.Enreg.Donnee, u"Foire" + Blancs(95) + u"aux bestiaux");
    const TEvenement etiquette(g.FicEvens.get(), marqueur);
    EXPECT_EQ(etiquette.Enreg.LibelleChamps, AnsiString("MARQUEURS"));
    EXPECT_EQ(etiquette.Enreg.Donnee, UnicodeString(u"Branche ain\u00e9e"));
    EXPECT_TRUE(defs.RelaisEnAttente.empty());
    EXPECT_FALSE(defs.MarqueursEnAttente);
}
