#include "corvane/fichier/Gest_fic.h"
#include "corvane/fichier/Gest_fic_Notices.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicNoticesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(tmp.path()).mkpath(QStringLiteral("A.zkc"));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/A.zkc/A.adb", false, false, true, true, 0,
                                              TGestFichier::mcAucune, false, true, nullptr);
        chemin = UnicodeString(tmp.path()) + u"/N.not";
    }
    static QByteArray Champ(const QByteArray& texte, int taille)
    {
        QByteArray b = texte;
        b.append(QByteArray(taille - texte.size(), '\0'));
        return b;
    }
    static QByteArray Entete(const QByteArray& nb, const QByteArray& libres)
    {
        QByteArray b(2, '\0');
        b += Champ(nb, 255) + Champ(libres, 255);
        b.append(QByteArray(4012 - b.size(), '\0'));
        return b;
    }
    void EcritFichier(const QByteArray& octets)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray LitFichier(const UnicodeString& acces)
    {
        QFile f(acces);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    int32_t Ajoute(TFicNoticesPat& f, const char* motsCles, const char* titre = "")
    {
        TNoticesPat n(&f, 0);
        n.Nouveau(-3);
        n.Enreg.MotsCles = motsCles;
        n.Enreg.Titre = titre;
        n.Enregistrement(-3, nullptr);
        return n.No;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
    UnicodeString chemin;
};

}  // namespace

TEST_F(GestFicNoticesTest, FreedNumbersAreReusedFirstInTheirOrder)
{
    {
        TFicNoticesPat f(gest.get(), true, chemin);
        for (const char* nom : {"DUPONT", "MARTIN", "DURAND", "PETIT"})
            Ajoute(f, nom);
        TNoticesPat(&f, 2).Suppression();
        TNoticesPat(&f, 3).Suppression();
        EXPECT_FALSE(gest->Erreur);
    }
    TFicNoticesPat f(gest.get(), false, chemin);
    EXPECT_EQ(f.NbEnreg, 4);
    EXPECT_EQ(f.PosLibres, (std::deque<int32_t>{2, 3}));
    EXPECT_EQ(f.ReturnNewNum(), 2);
    EXPECT_EQ(f.ReturnNewNum(), 3);
    EXPECT_EQ(f.ReturnNewNum(), 5);
    EXPECT_EQ(LitFichier(chemin).left(4012), Entete("5", ""));
}

TEST_F(GestFicNoticesTest, ADeletedNoticeStaysInTheFileAndLeavesTheIndex)
{
    TFicNoticesPat f(gest.get(), true, chemin);
    for (const char* nom : {"A", "B", "C"})
        Ajoute(f, nom);
    const int32_t no = Ajoute(f, "DUPONT\xA7" "DUPOND");
    EXPECT_EQ(f.Index->Cherche(0, "DUPONT / DUPOND"), std::vector<int32_t>{no});
    EXPECT_EQ(f.Index->Cherche(0, "DUPOND"), std::vector<int32_t>{no});

    TNoticesPat(&f, no).Suppression();
    EXPECT_EQ(f.PosLibres, std::deque<int32_t>{4});
    EXPECT_TRUE(f.Index->Cherche(0, "DUPOND").empty());
    const TNoticesPat relue(&f, no);
    EXPECT_EQ(relue.Enreg.Supprime, 1);
    EXPECT_EQ(relue.Enreg.MotsCles, "DUPONT\xA7" "DUPOND");
}

TEST_F(GestFicNoticesTest, RecordsAreReadAndWrittenBackByteForByte)
{
    QByteArray notice;
    notice += '\0';
    notice += '\x07';
    notice += Champ("Jos\xE9\xA7" "Joseph", 255) + Champ("Les J\xE9r\xF4mes", 255);
    for (const char* s : {"Origine", "", "", "", "Sources"})
        notice += Champ(s, 50);
    for (const char* s : {"Notices/jose1.rtf", "", "", "", "Notices/jose5.rtf"})
        notice += Champ(s, 300);
    for (const char* s : {"Portrait", "", "", "", ""})
        notice += Champ(s, 50);
    for (const char* s : {"Images/jos\xE9.jpg", "", "", "", ""})
        notice += Champ(s, 300);
    ASSERT_EQ(notice.size(), 4012);
    const QByteArray fichier = Entete("1", "") + notice;
    EcritFichier(fichier);

    TFicNoticesPat f(gest.get(), false, chemin);
    TNoticesPat n(&f, 1);
    EXPECT_EQ(n.Enreg.Type, 7);
    EXPECT_EQ(ToUnicode(n.Enreg.MotsCles), UnicodeString(u"Jos\u00e9\u00a7Joseph"));
    EXPECT_EQ(n.Enreg.FichiersSections[4], "Notices/jose5.rtf");
    EXPECT_EQ(ToUnicode(n.Enreg.FichiersImages[0]), UnicodeString(u"Images/jos\u00e9.jpg"));
    n.Enregistrement(-3, nullptr);
    f.EcritureEntete();
    EXPECT_EQ(LitFichier(chemin), fichier);

    TNoticesPat sections(&f, 0);
    sections.LectureCategories(1);
    EXPECT_EQ(sections.Enreg.Type, 0);
    EXPECT_TRUE(sections.Enreg.MotsCles.IsEmpty());
    EXPECT_TRUE(sections.Enreg.Titre.IsEmpty());
    EXPECT_EQ(sections.Enreg.NomsSections[4], "Sources");
    EXPECT_EQ(sections.Enreg.NomsImages[0], "Portrait");
}

TEST_F(GestFicNoticesTest, ANewNoticeNeverTakesTheNumberOfALiveOne)
{
    {
        // Deleted twice, a notice frees its number once.
        TFicNoticesPat f(gest.get(), true, chemin);
        for (const char* nom : {"A", "B", "C", "D"})
            Ajoute(f, nom);
        TNoticesPat n(&f, 2);
        n.Suppression();
        n.Suppression();
        EXPECT_EQ(f.PosLibres, std::deque<int32_t>{2});
        EXPECT_EQ(Ajoute(f, "X"), 2);
        EXPECT_EQ(Ajoute(f, "Y"), 5);
        EXPECT_EQ(TNoticesPat(&f, 2).Enreg.MotsCles, "X");
    }
    // A damaged header frees a live notice, and another number twice.
    QByteArray vivante(4012, '\0');
    vivante.replace(2, 6, "DUPONT");
    QByteArray supprimee(4012, '\0');
    supprimee[0] = 1;
    EcritFichier(Entete("3", "1;2;2") + vivante + supprimee + supprimee);
    TFicNoticesPat f(gest.get(), false, chemin);
    EXPECT_EQ(Ajoute(f, "MARTIN"), 2);
    EXPECT_EQ(Ajoute(f, "DURAND"), 4);
    EXPECT_EQ(TNoticesPat(&f, 1).Enreg.MotsCles, "DUPONT");
    EXPECT_EQ(TNoticesPat(&f, 2).Enreg.MotsCles, "MARTIN");
    EXPECT_FALSE(gest->Erreur);
}

TEST_F(GestFicNoticesTest, FreedNumbersThatAreNotNumbersOfTheFileAreSkipped)
{
    struct Cas {
        const char* libres;
        std::deque<int32_t> attendus;
    };
    for (const Cas& c : {Cas{"", {}}, Cas{"3;1", {3, 1}}, Cas{"2;x;;3;99;-1;", {2, 3}}}) {
        EcritFichier(Entete("4", c.libres) + QByteArray(4 * 4012, '\0'));
        TFicNoticesPat f(gest.get(), false, chemin);
        EXPECT_FALSE(gest->Erreur) << c.libres;
        EXPECT_EQ(f.NbEnreg, 4) << c.libres;
        EXPECT_EQ(f.PosLibres, c.attendus) << c.libres;
    }
}

TEST_F(GestFicNoticesTest, ADamagedFileIsSetAsideAndReplacedByAnEmptyOne)
{
    const QByteArray abime = Entete("3", "2").left(100);
    EcritFichier(abime);
    TFicNoticesPat f(gest.get(), false, chemin);
    EXPECT_FALSE(gest->Erreur);
    EXPECT_EQ(f.NbEnreg, 0);
    EXPECT_EQ(LitFichier(chemin + u".brk"), abime);
    EXPECT_EQ(LitFichier(chemin), Entete("0", ""));
    EXPECT_EQ(Ajoute(f, "MARTIN"), 1);
}

TEST_F(GestFicNoticesTest, OwnFileIsCreatedInTheNoticesFolder)
{
    TFicNoticesPat f(gest.get(), false);
    const QFileInfo info(f.Repertoire + f.NomFichier);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.dir().dirName(), QStringLiteral("Notices"));
    EXPECT_EQ(info.size(), 4012);
    EXPECT_TRUE(f.Index->Chemin.q().endsWith(QStringLiteral(".inp")));
}

TEST_F(GestFicNoticesTest, WritesBeyondTheCountOrTooLongForTheirFieldAreRefused)
{
    TFicNoticesPat f(gest.get(), true, chemin);
    TNoticesPat n(&f, 0);
    EXPECT_THROW(n.Enregistrement(1, nullptr), Exception);
    n.Nouveau(-3);
    n.Enreg.FichiersSections[0] = AnsiString(300, 'x');
    EXPECT_THROW(n.Enregistrement(-3, nullptr), Exception);
    EXPECT_EQ(LitFichier(chemin).size(), 4012);
}

TEST_F(GestFicNoticesTest, AGenealogyKeepsItsNoticesFromOneOpeningToTheNext)
{
    const UnicodeString genealogie = UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.xx";
    const auto ouvre = [&genealogie](bool creation) {
        return std::make_unique<TGestFichier>(genealogie, creation, false, true, false, 0, TGestFichier::mcAucune,
                                              false, true, nullptr);
    };
    {
        auto g = ouvre(true);
        ASSERT_TRUE(g->FicNoticesPat);
        EXPECT_EQ(Ajoute(*g->FicNoticesPat, "DUPONT", "Les Dupont de Bretagne"), 1);
        ASSERT_TRUE(g->FicLieux);
    }
    auto g = ouvre(false);
    ASSERT_FALSE(g->Erreur);
    ASSERT_TRUE(g->FicNoticesPat);
    EXPECT_EQ(g->FicNoticesPat->NbEnreg, 1);
    EXPECT_EQ(TNoticesPat(g->FicNoticesPat.get(), 1).Enreg.Titre, "Les Dupont de Bretagne");
    g->FermerFichiers();
    EXPECT_FALSE(g->FicNoticesPat);
    EXPECT_FALSE(g->FicLieux);
}

TEST_F(GestFicNoticesTest, FreedNumbersBeyondTheHeaderFieldAreNeverCutInTheMiddle)
{
    {
        TFicNoticesPat f(gest.get(), true, chemin);
        f.NbEnreg = 200;
        for (int32_t no = 100; no < 200; ++no)
            f.AjoutPosLibre(no);
        EXPECT_EQ(f.PosLibres.size(), 100u);
    }
    TFicNoticesPat f(gest.get(), false, chemin);
    // 63 numbers of three digits and their separators fill 251 of the 254 bytes.
    ASSERT_EQ(f.PosLibres.size(), 63u);
    EXPECT_EQ(f.PosLibres.front(), 100);
    EXPECT_EQ(f.PosLibres.back(), 162);
}
