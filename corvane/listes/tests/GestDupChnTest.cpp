#include "corvane/fichier/Gest_fic.h"
#include "corvane/listes/GestDupChn.h"

#include "platform/Exceptions.h"
#include "platform/PersistStream.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Ecrit(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

std::vector<UnicodeString> Valeurs(const TGestDupChn& liste)
{
    std::vector<UnicodeString> valeurs;
    int n = -1;
    UnicodeString texte;
    liste.ChargeElementListeGlobale(n, texte);
    for (int i = 0; i < n; ++i) {
        int position = i;
        liste.ChargeElementListeGlobale(position, texte);
        valeurs.push_back(texte);
    }
    return valeurs;
}

class GestDupChnTest : public ::testing::Test {
protected:
    QString Chemin(const char16_t* nom) const { return tmp.path() + u'/' + QString::fromUtf16(nom); }
    QTemporaryDir tmp;
};

}  // namespace

TEST_F(GestDupChnTest, EmptyListsTakeTheirMarkerAndCounts)
{
    TFicDupli partage(nullptr, TGestFichier::tfQualites, false);
    struct Cas {
        TFicDupli* fichier;
        QByteArray attendu;
    } cas[] = {
        {&partage, QByteArray("UTF-8\0\0\0\0", 9)},
        {nullptr, QByteArray("UTF-8\0\0\0\0\0\0\0\0", 13)},
    };
    for (const Cas& c : cas) {
        TGestDupChn liste(c.fichier);
        liste.Sauvegarde(Chemin(u"vide.r10"));
        EXPECT_EQ(Octets(Chemin(u"vide.r10")), c.attendu);
    }
    TGestDupChnLieu lieux(nullptr);
    EXPECT_TRUE(lieux.IsFichierFourni());
    lieux.Sauvegarde(Chemin(u"lieux.r2"));
    EXPECT_EQ(Octets(Chemin(u"lieux.r2")).size(), 9);
}

TEST_F(GestDupChnTest, SavedValuesAndRecentTextsReadBack)
{
    {
        TGestDupChn liste(nullptr);
        EXPECT_EQ(liste.AjoutElementListeGlobale(u"Tisserand"), 0);
        EXPECT_EQ(liste.AjoutElementListeGlobale(u"\"Boulanger\""), 0);
        EXPECT_EQ(liste.AjoutElementListeGlobale(u"Tisserand"), 1);
        EXPECT_EQ(liste.AjoutElementListeGlobale(u"\"\""), -1);
        liste.AjoutElementListeMRU(u"Meunier \u00e0 Sa\u00f4ne");
        liste.Sauvegarde(Chemin(u"Famille.r12"));
    }
    TGestDupChn relue(nullptr);
    relue.Restauration(Chemin(u"Famille.r12"));
    EXPECT_EQ(relue.GetListeMRU(), std::vector<UnicodeString>{u"Meunier \u00e0 Sa\u00f4ne"});
    EXPECT_EQ(Valeurs(relue), (std::vector<UnicodeString>{u"Boulanger", u"Tisserand"}));
    // A value added after the reading finds its place among those read.
    EXPECT_EQ(relue.AjoutElementListeGlobale(u"Charron"), 1);
    EXPECT_EQ(Valeurs(relue), (std::vector<UnicodeString>{u"Boulanger", u"Charron", u"Tisserand"}));
}

TEST_F(GestDupChnTest, ElementsKeepNumberAndDeletedFlag)
{
    TGestDupChn liste(nullptr);
    liste.AjoutElementListeGlobaleSimple(u"Tours", nullptr, nullptr, nullptr);
    liste.ControleElementListeGlobaleSimple();
    liste.GetFichierDupli().Table.Lit(0)->No = 42;
    liste.GetFichierDupli().Table.Lit(0)->Etat = 'O';
    liste.GetFichierDupli().Table.Lit(0)->Code = u"37000";
    liste.Sauvegarde(Chemin(u"f.r3"));
    TGestDupChn relue(nullptr);
    relue.Restauration(Chemin(u"f.r3"));
    const TEltDupWideChn& elt = *relue.GetFichierDupli().Table.Lit(0);
    EXPECT_EQ(elt.No, 42);
    EXPECT_TRUE(elt.IsFicheSupprimee());
    EXPECT_EQ(elt.Code, UnicodeString(u"37000"));
    EXPECT_EQ(elt.CodeMaj, UnicodeString(u"37000"));
}

TEST_F(GestDupChnTest, ForeignOrCutFilesLoseNothingAlreadyRead)
{
    const QByteArray bonne = [&] {
        TGestDupChn liste(nullptr);
        for (const char16_t* v : {u"Alpha", u"Beta", u"Gamma"})
            liste.AjoutElementListeGlobale(v);
        liste.AjoutElementListeMRU(u"Beta");
        liste.Sauvegarde(Chemin(u"bonne.r10"));
        return Octets(Chemin(u"bonne.r10"));
    }();
    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool refuse;
        size_t valeurs;
    } cas[] = {
        {"sans marqueur", QByteArray("UTF-7") + bonne.mid(5), true, 0},
        {"trop court", QByteArray("UTF"), true, 0},
        {"vide", QByteArray(), true, 0},
        {"coupé dans le dernier élément", bonne.left(bonne.size() - 3), false, 2},
        {"coupé avant le nombre d'éléments", bonne.left(18), false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(Chemin(u"x.r10"), c.contenu);
        TGestDupChn liste(nullptr);
        if (c.refuse) {
            try {
                liste.Restauration(Chemin(u"x.r10"));
                ADD_FAILURE() << "lu";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), UnicodeString(u"Encodage inconnu !"));
            }
            EXPECT_TRUE(liste.GetListeMRU().empty());
        } else {
            liste.Restauration(Chemin(u"x.r10"));
            EXPECT_EQ(liste.GetListeMRU().size(), 1u);
        }
        EXPECT_EQ(Valeurs(liste).size(), c.valeurs);
    }
}

TEST_F(GestDupChnTest, RecentListKeepsTwentyDistinctTexts)
{
    TGestDupChn liste(nullptr);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(liste.AjoutElementListeMRU(UnicodeString::IntToStr(i)), std::min(i, 20));
    ASSERT_EQ(liste.GetListeMRU().size(), 20u);
    EXPECT_EQ(liste.GetListeMRU().front(), UnicodeString(u"24"));
    EXPECT_EQ(liste.AjoutElementListeMRU(u"\"10\""), 14);
    EXPECT_EQ(liste.GetListeMRU().front(), UnicodeString(u"10"));
    EXPECT_EQ(liste.GetListeMRU().size(), 20u);
    int position = 50;
    UnicodeString texte = u"inchangé";
    liste.ChargeElementListeMRU(position, texte);
    EXPECT_EQ(texte, UnicodeString(u"inchangé"));
}

TEST_F(GestDupChnTest, RebuildSortsDropsRepeatsAndWritesTheSharedFile)
{
    QDir(tmp.path()).mkpath(QStringLiteral("A.zkc"));
    TGestFichier gest(UnicodeString(tmp.path()) + u"/A.zkc/A.prs", false, false, true, true, 0,
                      TGestFichier::mcAucune, false, true, nullptr);
    {
        TFicDupli partage(&gest, TGestFichier::tfQualites, true);
        partage.Cherche(TEltDupWideChn(0, u"Ancien"), true);
        TGestDupChn liste(&partage);
        liste.ClearElementListeGlobaleSimple();
        for (const char16_t* v : {u"b", u"a", u"b", u"", u"a"})
            liste.AjoutElementListeGlobaleSimple(v);
        liste.ControleElementListeGlobaleSimple();
        EXPECT_EQ(Valeurs(liste), (std::vector<UnicodeString>{u"a", u"b"}));
    }
    TFicDupli relu(&gest, TGestFichier::tfQualites, false);
    EXPECT_EQ(relu.NbEnreg, 2);
    EXPECT_EQ(relu.Charge(1), UnicodeString(u"a"));
    EXPECT_EQ(relu.Charge(2), UnicodeString(u"b"));
}

TEST_F(GestDupChnTest, OlderStreamsGiveTheirRecentTexts)
{
    struct Cas {
        const char* nom;
        bool marqueur;
    } cas[] = {{"avec marqueur", true}, {"forme la plus ancienne", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        opmemstream ecrit;
        if (c.marqueur)
            ecrit.writeWord32(1502);
        ecrit.writeWord32(2);
        ecrit.writeString("Forgeron");
        ecrit.writeString("Tonnelier");
        ipmemstream lu(ecrit.Data());
        TGestDupChn liste(nullptr);
        liste.Restauration(lu);
        EXPECT_EQ(liste.GetListeMRU(), (std::vector<UnicodeString>{u"Forgeron", u"Tonnelier"}));
    }
    opmemstream enorme;
    enorme.writeWord32(1502);
    enorme.writeWord32(0x1000000);
    ipmemstream lu(enorme.Data());
    TGestDupChn liste(nullptr);
    EXPECT_THROW(liste.Restauration(lu), Exception);
}
