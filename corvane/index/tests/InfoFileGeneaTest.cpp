#include "corvane/index/InfoFileGenea.h"

#include "corvane/bdd/tests/ModuleBDDTestSupport.h"
#include "corvane/index/tests/BaseEndommagee.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(GetDateTime, SixLayoutsAreTriedInTurn)
{
    const TDateTime mars5 = EncodeDate(2024, 3, 5);
    struct Cas {
        const char16_t* texte;
        bool lu;
        TDateTime valeur;
    };
    const Cas cas[] = {
        {u"05/03/2024 10:20:30", true, mars5 + EncodeTime(10, 20, 30, 0)},
        {u"05/03/2024", true, mars5},
        {u"2024/03/05", true, mars5},
        {u"05-03-2024", true, mars5},
        {u"2024-03-05", true, mars5},
        {u"05.03.2024 10:20", true, mars5 + EncodeTime(10, 20, 0, 0)},
        {u"2024.03.05 23:59:59", true, mars5 + EncodeTime(23, 59, 59, 0)},
        {u"5 mars 2024", false, 0},
        {u"2024/03-05", false, 0},
        {u"", false, 0},
    };
    for (const Cas& c : cas) {
        TDateTime valeur = 123;
        EXPECT_EQ(GetDateTime(UnicodeString(c.texte), valeur), c.lu) << QString::fromUtf16(c.texte).toStdString();
        EXPECT_DOUBLE_EQ(valeur, c.valeur) << QString::fromUtf16(c.texte).toStdString();
    }
}

// The genealogy's database opened by its module, as the open genealogy holds it.
class InfoFileGenea : public ModuleBDDFixture {
protected:
    QString Chemin() const { return dir.filePath(QStringLiteral("G.adb")); }
    void Supprime(int id) { m->ACRDatabase.ExecSQL(QStringLiteral("INSERT INTO PersonnesSuppr(ID) VALUES (%1)").arg(id)); }
};

TEST_F(InfoFileGenea, ReadsTheOpenGenealogysOwnFileWithoutTouchingIt)
{
    EcritPersonnes(*m, 10);
    for (int id : {2, 5, 7})
        Supprime(id);
    m->MAJInfoChps("Date_Modif_Genea", "14/07/2023 08:30:15");
    const QByteArray avant = Contenu(Chemin());

    TDateTime modifie = 0;
    int32_t personnes = -1;
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 7);
    EXPECT_DOUBLE_EQ(modifie, EncodeDate(2023, 7, 14) + EncodeTime(8, 30, 15, 0));
    EXPECT_EQ(Contenu(Chemin()), avant);
    // The genealogy keeps its file and goes on writing.
    EXPECT_TRUE(m->ACRDatabase.Connected());
    Supprime(8);
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 6);
}

TEST_F(InfoFileGenea, CountsTheDeletedPersonsOfOlderDatabasesInTheirRows)
{
    EcritPersonnes(*m, 10);
    m->ACRDatabase.DeleteTable(QStringLiteral("PersonnesSuppr"));
    m->ACRDatabase.ExecSQL(QStringLiteral("UPDATE Personnes SET FicheSupprimee = 79 WHERE ID IN (1, 3)"));
    TDateTime modifie = 0;
    int32_t personnes = -1;
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 8);
}

TEST_F(InfoFileGenea, AsManyDeletedAsRowsGiveNoPerson)
{
    EcritPersonnes(*m, 2);
    for (int id : {1, 2, 3})
        Supprime(id);
    TDateTime modifie = 0;
    int32_t personnes = -1;
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 0);
    Supprime(4);
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 0);
}

TEST_F(InfoFileGenea, WithoutAReadableDateTheFileTimeThenNowServe)
{
    EcritPersonnes(*m, 1);
    m.reset();
    const QDateTime moment(QDate(2021, 2, 3), QTime(4, 5, 6));
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    const TDateTime attendu = EncodeDate(2021, 2, 3) + EncodeTime(4, 5, 6, 0);
    TDateTime modifie = 0;
    int32_t personnes = -1;
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_DOUBLE_EQ(modifie, attendu);
    EXPECT_EQ(personnes, 1);

    {
        TModuleBDD module(nullptr, Chemin(), "5.90");
        module.OpenDataBase(false, false);
        module.MAJInfoChps("Date_Modif_Genea", "le 3 février");
    }
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    modifie = 0;
    ASSERT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_DOUBLE_EQ(modifie, attendu);
}

TEST_F(InfoFileGenea, NamesAndFilesThatAreNotReadLeaveTheOutputsAlone)
{
    EcritPersonnes(*m, 3);
    m.reset();
    QFile::copy(Chemin(), dir.filePath(QStringLiteral("Autre.txt")));
    QFile etranger(dir.filePath(QStringLiteral("Etranger.adb")));
    ASSERT_TRUE(etranger.open(QIODevice::WriteOnly));
    etranger.write("pas une base");
    etranger.close();
    QDir().mkpath(dir.filePath(QStringLiteral("Dossier.adb")));
    for (const char* nom : {"Absent.adb", "Autre.txt", "Etranger.adb", "Dossier.adb"}) {
        TDateTime modifie = 42;
        int32_t personnes = 42;
        EXPECT_FALSE(GetInfoFileGenea(dir.filePath(QString::fromLatin1(nom)), modifie, personnes)) << nom;
        EXPECT_EQ(modifie, 42) << nom;
        EXPECT_EQ(personnes, 42) << nom;
    }
    EXPECT_EQ(Contenu(dir.filePath(QStringLiteral("Etranger.adb"))), QByteArray("pas une base"));

    // The extension in capitals is the database's all the same.
    ASSERT_TRUE(QFile::rename(Chemin(), dir.filePath(QStringLiteral("MAJ.ADB"))));
    TDateTime modifie = 0;
    int32_t personnes = -1;
    EXPECT_TRUE(GetInfoFileGenea(dir.filePath(QStringLiteral("MAJ.ADB")), modifie, personnes));
    EXPECT_EQ(personnes, 3);
}

TEST_F(InfoFileGenea, DatabaseLeftUnderItsTemporaryNameTakesItsNameBack)
{
    EcritPersonnes(*m, 4);
    m.reset();
    const QString temporaire = dir.filePath(QStringLiteral("G.~adb"));
    ASSERT_TRUE(QFile::rename(Chemin(), temporaire));
    TDateTime modifie = 0;
    int32_t personnes = -1;
    // Asked under another extension, the database keeps its temporary name rather than take that one.
    for (const char* nom : {"G.prs", "G"}) {
        EXPECT_FALSE(GetInfoFileGenea(dir.filePath(QString::fromLatin1(nom)), modifie, personnes)) << nom;
        EXPECT_TRUE(QFileInfo::exists(temporaire)) << nom;
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QString::fromLatin1(nom)))) << nom;
    }
    EXPECT_TRUE(GetInfoFileGenea(Chemin(), modifie, personnes));
    EXPECT_EQ(personnes, 4);
    EXPECT_TRUE(QFileInfo::exists(Chemin()));
    EXPECT_FALSE(QFileInfo::exists(temporaire));
}

}  // namespace
