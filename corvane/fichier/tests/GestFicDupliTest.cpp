#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicDupliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(tmp.path()).mkpath(QStringLiteral("A.zkc"));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/A.zkc/A.prs", false, false, true, true, 0,
                                              TGestFichier::mcAucune, false, true, nullptr);
    }
    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
};

}  // namespace

TEST_F(GestFicDupliTest, ValuesAreNumberedOnceAndRevived)
{
    {
        TFicDupli f(gest.get(), TGestFichier::tfQualites, true);
        EXPECT_EQ(f.NbEnreg, 0);
        EXPECT_EQ(TFicheDupli(&f, -2, false).Elt.Valeur, UnicodeString(u"0"));
        EXPECT_EQ(TFicheDupli(&f, -2, false).Elt.Etat, 'O');
        for (const char16_t* v : {u"T\u00e9moin", u"Parrain", u"Marraine", u"Cur\u00e9", u"Notaire"})
            f.Cherche(TEltDupWideChn(0, v), true);
        EXPECT_EQ(f.Cherche(TEltDupWideChn(0, u"Voisin"), true), 6);
        EXPECT_EQ(f.Cherche(TEltDupWideChn(0, u"Voisin"), true), 6);
        EXPECT_EQ(f.NbEnreg, 6);
        EXPECT_EQ(f.Cherche(TEltDupWideChn(0, QString(60, u'x')), true), 7);
        EXPECT_EQ(f.Charge(7).Length(), 60);  // in memory until re-read

        int position = 0;
        EXPECT_EQ(f.Cherche(TEltDupWideChn(0, u"Absent"), false, &position), 0);
        EXPECT_EQ(position, -1);
        f.Cherche(TEltDupWideChn(0, u"Parrain"), false, &position);
        f.SupprimeElt(position);
        EXPECT_TRUE(TFicheDupli(&f, 2, false).Elt.IsFicheSupprimee());
        f.SupprimeElt(1000);  // no value there
        f.SupprimeElt(-1);
        EXPECT_EQ(f.Cherche(TEltDupWideChn(0, u"Parrain"), false), 2);
        EXPECT_FALSE(TFicheDupli(&f, 2, false).Elt.IsFicheSupprimee());
        EXPECT_THROW(TFicheDupli(&f, 0, false).Enregistrement(f.NbEnreg + 1, nullptr), Exception);
    }
    TFicDupli relu(gest.get(), TGestFichier::tfQualites, false);
    EXPECT_EQ(relu.NbEnreg, 7);
    EXPECT_EQ(relu.Charge(1), UnicodeString(u"T\u00e9moin"));
    EXPECT_EQ(relu.Charge(6), UnicodeString(u"Voisin"));
    EXPECT_EQ(relu.Charge(7).Length(), 50);
    EXPECT_EQ(relu.Charge(0), UnicodeString());
    EXPECT_TRUE(relu.NoFicheValide(0));
    EXPECT_FALSE(relu.NoFicheValide(8));
    relu.DeactivateAll();
    EXPECT_TRUE(relu.ClassementSansSuppr.empty());
    EXPECT_TRUE(TFicheDupli(&relu, 4, false).Elt.IsFicheSupprimee());
}

TEST_F(GestFicDupliTest, TheCountNeverExceedsTheRecordsPresent)
{
    {
        TFicDupli f(gest.get(), TGestFichier::tfParentes, true);
        f.NbEnreg = 50;
        f.EcritureEntete();
    }
    QFile::resize(gest->FabriqueNomFichier(TGestFichier::tfParentes), 11 * TFicheDupli::Taille);
    TFicDupli relu(gest.get(), TGestFichier::tfParentes, false);
    EXPECT_EQ(relu.NbEnreg, 10);
}
