// File names checked, numbered and temporary files, MD5 digests.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FileNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        dossier_ = TempFolder() + u"/numerotes";
        QDir(dossier_).removeRecursively();
        QDir().mkpath(dossier_);
    }

    AnsiString Chemin(const char* nom) const { return ToAnsi(dossier_ + u"/" + ToUnicode(ANSI(nom))); }

    void Cree(const char* nom) const
    {
        QFile f(ToUnicode(Chemin(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    UnicodeString dossier_;
};

}  // namespace

TEST(FileNameChecks, RefusedCharacters)
{
    struct SCas {
        const char* nom;
        int attendu;
    };
    const SCas cas[] = {{"rapport", 0}, {"rapport.doc", -1}, {"a+b", -1}, {"", -3}, {"a?b", 0},
                        {"a:b", -1},    {"a\\b", -1},        {"a/b", -1}, {"a,b", -1}, {"a*", -1}};
    for (const SCas& c : cas)
        EXPECT_EQ(NomFichierIncorrect(c.nom), c.attendu) << c.nom;
    EXPECT_EQ(NomFichierIncorrect(nullptr), -3);

    struct SCasU {
        const char16_t* nom;
        bool correct;
        const char16_t* apres;
    };
    const SCasU casU[] = {{u"  nom  ", true, u"nom"}, {u"   ", false, u""},     {u"a?b", false, u"a?b"},
                          {u"a.b", true, u"a.b"},     {u"a|b", false, u"a|b"},  {u"Généalogie 2024", true, u"Généalogie 2024"},
                          {u"a\"b", false, u"a\"b"},  {u"<a>", false, u"<a>"}};
    for (const SCasU& c : casU) {
        UnicodeString nom = c.nom;
        EXPECT_EQ(NomFichierCorrect(nom), c.correct) << UnicodeString(c.nom).q().toStdString();
        EXPECT_EQ(nom, UnicodeString(c.apres));
    }
}

TEST(FileNameChecks, NumberedPaths)
{
    EXPECT_EQ(GetPathFileIndex("C:\\Docs\\arbre.pdf", 2), AnsiString("C:\\Docs\\arbre (2).pdf"));
    EXPECT_EQ(GetPathFileIndex("C:\\Docs\\notes", 3), AnsiString("C:\\Docs\\notes (3)"));
    EXPECT_EQ(GetPathFileIndex("/home/a.b/notes", 1), AnsiString("/home/a.b/notes (1)"));
    EXPECT_EQ(GetPathFileIndex("/home/x/arbre.tar.gz", 12), AnsiString("/home/x/arbre.tar (12).gz"));
}

TEST_F(FileNames, UniquePathsNumberAfterTheExistingFiles)
{
    int n = 0;
    EXPECT_EQ(GetUniquePathFile(Chemin("photo.jpg"), n, u""), Chemin("photo.jpg"));
    EXPECT_EQ(n, 0);

    Cree("photo.jpg");
    Cree("photo (1).jpg");
    EXPECT_EQ(GetUniquePathFile(Chemin("photo.jpg"), n, u""), Chemin("photo (2).jpg"));
    EXPECT_EQ(n, 2);

    n = 5;
    EXPECT_EQ(GetUniquePathFile(Chemin("autre.jpg"), n, u""), Chemin("autre (5).jpg"));
    EXPECT_EQ(n, 5);

    // The kept file's own name does not count as taken, whatever its case.
    n = 0;
    EXPECT_EQ(GetUniquePathFile(Chemin("photo.jpg"), n, ToUnicode(Chemin("PHOTO (1).JPG"))), Chemin("photo (1).jpg"));
    EXPECT_EQ(n, 1);

    Cree("été.jpg");
    n = 0;
    EXPECT_EQ(GetUniquePathFile(Chemin("été.jpg"), n, u""), Chemin("été (1).jpg"));
}

TEST_F(FileNames, TemporaryFilesAreNewEmptyAndInTheTemporaryFolder)
{
    const AnsiString a = GetTempFileNameA("arbre");
    const AnsiString b = GetTempFileNameA("arbre");
    ASSERT_FALSE(a.IsEmpty());
    EXPECT_NE(a, b);
    for (const AnsiString& nom : {a, b}) {
        const QFileInfo info(ToUnicode(nom));
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(UnicodeString(info.absolutePath()), UnicodeString(QFileInfo(TempFolder()).absoluteFilePath()));
        EXPECT_TRUE(info.fileName().startsWith(u"arb"));
    }
    // A prefix cannot lead out of the folder.
    const QFileInfo dehors(ToUnicode(GetTempFileNameA("../x")));
    EXPECT_EQ(UnicodeString(dehors.absolutePath()), UnicodeString(QFileInfo(TempFolder()).absoluteFilePath()));
    EXPECT_TRUE(dehors.fileName().startsWith(u"___"));
}

TEST(Digests, Md5OfTextsAndFiles)
{
    struct SCas {
        const char16_t* texte;
        const char16_t* attendu;
    };
    const SCas cas[] = {
        {u"", u"d41d8cd98f00b204e9800998ecf8427e"},
        {u"a", u"0cc175b9c0f1b6a831c399e269772661"},
        {u"The quick brown fox jumps over the lazy dog", u"9e107d9d372bb6826bd81d3542a419d6"},
        {u"été", u"deaf6a1e9612a4d8c221e68ee23d58d2"},  // the UTF-8 bytes c3 a9 74 c3 a9
    };
    for (const SCas& c : cas)
        EXPECT_EQ(CalculateMD5(c.texte), UnicodeString(c.attendu)) << UnicodeString(c.texte).q().toStdString();

    const UnicodeString chemin = TempFolder() + u"/renard.txt";
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("The quick brown fox jumps over the lazy dog");
    }
    EXPECT_EQ(CalculateMD5File(chemin), UnicodeString(u"9e107d9d372bb6826bd81d3542a419d6"));
    EXPECT_THROW(CalculateMD5File(TempFolder() + u"/absent.txt"), EFOpenError);
}
