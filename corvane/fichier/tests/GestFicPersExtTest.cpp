#include "corvane/fichier/Gest_fic.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicPersExtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(tmp.path()).mkpath(QStringLiteral("A.zkc"));
        gest = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/A.zkc/A.prs", false, false, true, true, 0,
                                              TGestFichier::mcAucune, false, true, nullptr);
        gest->AncienFormatForce = true;
    }
    std::vector<int32_t> Valeurs(TFicPersSuppr& f)
    {
        std::vector<int32_t> v;
        for (int32_t i = 1; i <= f.NbEnreg; ++i)
            v.push_back(TPersSuppr(&f, i).NoPers);
        return v;
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> gest;
};

}  // namespace

TEST_F(GestFicPersExtTest, DeletedPersonsAreKeptPackedWithTheirCount)
{
    TFicPersSuppr f(gest.get(), true);
    for (int32_t n : {11, 12, 13, 14, 15})
        f.AjouteNo(n);
    f.SuppNo(12);
    EXPECT_EQ(Valeurs(f), (std::vector<int32_t>{11, 15, 13, 14}));
    f.SuppNo(99);
    EXPECT_EQ(f.NbEnreg, 4);
    f.SupprimeList({9, 3});
    EXPECT_EQ(Valeurs(f), (std::vector<int32_t>{11, 15, 13, 14, 3, 9}));
    f.SuppNo(9);
    EXPECT_EQ(Valeurs(f), (std::vector<int32_t>{11, 15, 13, 14, 3}));

    TFicPersSuppr relu(gest.get(), false);
    EXPECT_EQ(relu.NbEnreg, 5);
    TPersSuppr zero(&relu, 0);
    zero.Enregistrement(3, nullptr);  // a free slot
    EXPECT_EQ(relu.GetNbPersSuppr(), 4);
    EXPECT_FALSE(gest->Erreur);

    EXPECT_THROW(TPersSuppr(&relu, 0).Enregistrement(relu.NbEnreg + 1, nullptr), Exception);
    TPersSuppr(&relu, 7);  // beyond the end of the file
    EXPECT_TRUE(gest->Erreur);
    EXPECT_EQ(gest->CodeErreurBDD, 1);
}

TEST_F(GestFicPersExtTest, ExtendedPersonsRoundTripAtTheirRecordSize)
{
    TFicExtPersons f(gest.get(), true);
    TExtPerson p(&f, 0);
    p.Enreg.NoPers = 4;
    EXPECT_TRUE(p.Enreg.Vide());
    p.Enreg.Conjoints[139] = TLienConj(77, 'X', 5);
    p.Enreg.Enfants[0] = TLienPers(8, 0);
    p.Enreg.Citations[89] = 12;
    EXPECT_FALSE(p.Enreg.Vide());
    EXPECT_THROW(p.Enregistrement(1, nullptr), Exception);
    p.Enregistrement(f.ReturnNewNum(), nullptr);

    TRecordWriter w;
    p.Enreg.Ecrit(w);
    EXPECT_EQ(w.Size(), TExtPerson::TEnreg::Taille);
    EXPECT_EQ(QFileInfo(f.Fichier->Chemin()).size(), 2 * TExtPerson::TEnreg::Taille);

    TFicExtPersons relu(gest.get(), false);
    EXPECT_EQ(relu.NbEnreg, 1);
    const TExtPerson lu(&relu, 1);
    EXPECT_EQ(lu.Enreg.NoPers, 4);
    EXPECT_EQ(lu.Enreg.Conjoints[139].Note, 5);
    EXPECT_EQ(lu.Enreg.Conjoints[139].Niveau, 'X');
    EXPECT_EQ(lu.Enreg.Citations[89], 12);
    EXPECT_EQ(TExtPerson(&relu, 2).Enreg.NoPers, 0);  // beyond the count: not read
    EXPECT_FALSE(gest->Erreur);
}

TEST_F(GestFicPersExtTest, AHeaderCountBeyondTheFileIsBoundedByItsSize)
{
    const auto ecrit = [this](TGestFichier::TTypeFichier type, const QByteArray& octets) {
        QFile f(gest->FabriqueNomFichier(type).q());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return UnicodeString(f.fileName());
    };
    // 218 million records claimed; one whole record and two stray bytes follow the header.
    const UnicodeString suppr =
        ecrit(TGestFichier::tfPersonnesSuppr, QByteArray::fromHex("0000000d" "2a000000" "ffff"));
    {
        TFicPersSuppr f(gest.get(), false);
        ASSERT_EQ(f.NbEnreg, 1);
        f.AjouteNo(7);
        EXPECT_EQ(QFileInfo(suppr.q()).size(), 12);
        EXPECT_EQ(f.GetNbPersSuppr(), 2);
        EXPECT_FALSE(gest->Erreur);
    }
    ecrit(TGestFichier::tfPersonnesSuppr, QByteArray::fromHex("0000000d"));
    EXPECT_EQ(TFicPersSuppr(gest.get(), false).GetNbPersSuppr(), 0);

    QByteArray entete(TExtPerson::TEnreg::Taille, '\0');
    entete.replace(0, 4, QByteArray::fromHex("ffffff7f"));
    const UnicodeString ext = ecrit(TGestFichier::tfPersonnesExt, entete);
    TFicExtPersons f(gest.get(), false);
    EXPECT_EQ(f.NbEnreg, 0);
    EXPECT_EQ(f.ReturnNewNum(), 1);
    TExtPerson(&f, 0).Enregistrement(1, nullptr);
    EXPECT_EQ(QFileInfo(ext.q()).size(), 2 * TExtPerson::TEnreg::Taille);
}
