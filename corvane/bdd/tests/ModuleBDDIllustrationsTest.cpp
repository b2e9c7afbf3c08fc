#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A genealogy with a pictures folder: some files used by events, others not.
class ModuleBDDIllustrationsNonUtilisees : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont.prs"))), true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_NE(g->ModuleBDD, nullptr);
        images = g->GetDirImages().q();
        QDir().mkpath(images + QStringLiteral("sous"));
        QDir().mkpath(images + QStringLiteral("Vignette_Tmp"));
        for (const char16_t* nom : {u"utilise.jpg", u"Casse.jpg", u"libre.jpg", u"masque.jpg", u"sous/libre.png",
                                    u"Vignette_Tmp/v.jpg", u"photo.IeV", u"a_historique.txt", u"detache.jpg"}) {
            QFile f(images + QString::fromUtf16(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const int32_t vivant = Evenement(1);
        const int32_t masque = Evenement(-2);
        Image(vivant, u"Images/utilise.jpg");
        Image(vivant, u"Images/casse.jpg");  // another file here: the names differ in case
        Image(masque, u"Images/masque.jpg");
        Image(0, u"Images/detache.jpg");
    }

    int32_t Evenement(int32_t a)
    {
        TEvenement e(nullptr, 0);
        e.Enreg.SetLibelleChamps("NAISSANCE");
        e.Enreg.NoPersA = a;
        g->ModuleBDD->EnregistrementEven(e);
        return e.Enreg.NoEven;
    }

    void Image(int32_t idEven, const char16_t* chemin)
    {
        TIllustration i(nullptr, 0);
        i.No = 0;
        i.Enreg.NoEven = idEven;
        i.Enreg.Chemin = UnicodeString(chemin);
        g->ModuleBDD->EnregistrementIllustration(i);
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> g;
    QString images;
};

TEST_F(ModuleBDDIllustrationsNonUtilisees, ListedWithoutTheUsedOnesAndTheWorkFiles)
{
    TProgressState progression;
    int n = -1;
    const std::vector<UnicodeString> liste = g->ModuleBDD->ChargeIllustrationsNonUtilisees(progression, n);
    std::vector<QString> noms;
    for (const UnicodeString& c : liste)
        noms.push_back(c.q().mid(images.size()));
    EXPECT_EQ(noms, (std::vector<QString>{QStringLiteral("detache.jpg"), QStringLiteral("libre.jpg"),
                                          QStringLiteral("masque.jpg"), QStringLiteral("sous/libre.png")}));
    EXPECT_EQ(n, 4);
}

TEST_F(ModuleBDDIllustrationsNonUtilisees, CleanedAtTheTopOfTheFolder)
{
    TProgressState progression;
    int supprimes = 0;
    g->ModuleBDD->CleanIllustrationsNonUtilisees(progression, supprimes);
    EXPECT_EQ(supprimes, 3);  // Casse.jpg, libre.jpg, detache.jpg
    for (const char16_t* reste : {u"utilise.jpg", u"masque.jpg", u"sous/libre.png", u"photo.IeV", u"a_historique.txt"})
        EXPECT_TRUE(QFile::exists(images + QString::fromUtf16(reste))) << QString::fromUtf16(reste).toStdString();
    for (const char16_t* parti : {u"Casse.jpg", u"libre.jpg", u"detache.jpg"})
        EXPECT_FALSE(QFile::exists(images + QString::fromUtf16(parti)));
}

}  // namespace
