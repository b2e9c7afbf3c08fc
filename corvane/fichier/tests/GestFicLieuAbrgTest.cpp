#include "corvane/fichier/Gest_fic.h"

#include <gtest/gtest.h>

namespace {

class GestFicLieuAbrgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitialiseListLieux();
        ListFormAbrgCom.clear();
    }
    void TearDown() override { ListFormAbrgCom.clear(); }
};

}  // namespace

TEST_F(GestFicLieuAbrgTest, TownsShortenedByTheRules)
{
    struct Cas { const char16_t* commune; int longueur; const char16_t* attendu; };
    for (const Cas& c : {
             Cas{u"Paris", 0, u"P."},
             Cas{u"Paris", -3, u"P."},
             Cas{u"", 5, u""},
             Cas{u"Paris", 8, u"Paris"},
             Cas{u"Saint-Jean", 8, u"St-Jean"},
             Cas{u"Saint Jean", 8, u"St Jean"},
             Cas{u"Ch\u00e2lons-sur-Marne", 15, u"Ch\u00e2lons/Marne"},
             Cas{u"Ch\u00e2lons sur Marne", 15, u"Ch\u00e2lons / Marne"},
             Cas{u"Villeneuve-de-Berg", 15, u"Villeneuve-Berg"},
             Cas{u"Villeneuve-de-Berg", 14, u"Villeneuve-B."},
         }) {
        const UnicodeString r = TGestFichier::GetResumCommune(c.commune, c.longueur);
        EXPECT_EQ(r, UnicodeString(c.attendu)) << QString::fromUtf16(c.commune).toStdString() << ' ' << c.longueur
                                               << " -> " << r.q().toStdString();
    }
}

TEST_F(GestFicLieuAbrgTest, LongNamesEndWithinTheLength)
{
    for (int longueur : {5, 8, 10, 15}) {
        const UnicodeString r = TGestFichier::GetResumCommune(u"Villefranche-de-Lauragais", longueur);
        EXPECT_LE(r.Length(), longueur) << longueur << " -> " << r.q().toStdString();
        EXPECT_FALSE(r.IsEmpty());
    }
}

TEST_F(GestFicLieuAbrgTest, ExceptionFormsComeFirst)
{
    ListFormAbrgCom[u"Abcdefgh"] = u"A;BB ; CCCC";
    EXPECT_EQ(TGestFichier::GetResumCommuneExeptions(u"abcdefgh", 3), UnicodeString(u"BB"));
    EXPECT_EQ(TGestFichier::GetResumCommune(u"Abcdefgh", 3), UnicodeString(u"BB"));
    // A town that fits is replaced only by a longer form that fits too.
    EXPECT_EQ(TGestFichier::GetResumCommuneExeptions(u"Abcdefgh", 8), UnicodeString(u"Abcdefgh"));
}

TEST_F(GestFicLieuAbrgTest, EmptyWordsAndTheSlash)
{
    // An empty word met before any particle stops the particle step.
    TListeMots liste;
    liste.Delimiteur = u'-';
    liste.Mots = {u"Bourg", u"", u"Saint", u"Andéol"};
    TGestFichier::ResumFirstParticule(liste);
    EXPECT_EQ(liste.Texte(), UnicodeString(u"Bourg--Saint-Andéol"));
    TGestFichier::ResumFirstSmallWord(liste);
    EXPECT_EQ(liste.Texte(), UnicodeString(u"Bourg-Saint-Andéol"));

    TListeMots fin;
    fin.Mots = {u"Pont", u"St", u"/"};
    TGestFichier::DeleteLastResumParticule(fin);
    EXPECT_EQ(fin.Texte(), UnicodeString(u"Pont"));
}

TEST_F(GestFicLieuAbrgTest, CodeInParentheses)
{
    EXPECT_EQ(TGestFichier::GetLieuAbrgPar(u"Paris", u"75", 10), UnicodeString(u"Paris (75)"));
    EXPECT_EQ(TGestFichier::GetLieuAbrgPar(u"Marseille", u"", 10), UnicodeString(u"Marseille"));
    EXPECT_EQ(TGestFichier::GetLieuAbrgPar(u"", u"13", 10), UnicodeString(u"13"));
    EXPECT_EQ(TGestFichier::GetLieuAbrgPar(u"Paris", u"75", 12), UnicodeString());
    EXPECT_LE(TGestFichier::GetLieuAbrgPar(u"Saint-Germain-en-Laye", u"78", 10).Length(), 10);
}
