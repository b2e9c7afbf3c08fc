// The stored values of a field re-laid from older piece sizes to newer ones.
#include "corvane/bdd/ModuleBDD.h"

#include <QString>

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
