// Path texts, volumes and single folders.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/StringList.h"

#include <QFileInfo>

#include <cstring>
#include <sys/stat.h>

using BoDiskChemins = BoDiskDossier;

TEST(BoDiskTextes, FinalSeparatorAddedOrRemovedOnce)
{
    const struct { const char16_t* path; const char16_t* ajoute; const char16_t* supprime; } cases[] = {
        {u"", u"/", u""},
        {u"/", u"/", u""},
        {u"/home/a", u"/home/a/", u"/home/a"},
        {u"/home/a/", u"/home/a/", u"/home/a"},
        {u"/home/a//", u"/home/a//", u"/home/a/"},
        {u"C:\\a\\", u"C:\\a\\/", u"C:\\a\\"},
    };
    for (const auto& c : cases) {
        const UnicodeString path(c.path);
        EXPECT_EQ(AjouteSlashSiNecessaire(path), UnicodeString(c.ajoute)) << S(path);
        EXPECT_EQ(SupprimeSlashSiNecessaire(path), UnicodeString(c.supprime)) << S(path);
        UnicodeString enPlace = path;
        AddEndBackslash(enPlace);
        EXPECT_EQ(enPlace, UnicodeString(c.ajoute));
        const std::string huitBits = path.q().toStdString();
        EXPECT_EQ(AjouteSlashSiNecessaire(AnsiString(huitBits)), AnsiString(UnicodeString(c.ajoute).q().toStdString()));
        EXPECT_EQ(SupprimeSlashSiNecessaire(AnsiString(huitBits)), AnsiString(UnicodeString(c.supprime).q().toStdString()));
        char tampon[32] = {};
        std::strcpy(tampon, huitBits.c_str());
        EXPECT_STREQ(AjouteSlashSiNecessaire(tampon, sizeof tampon), UnicodeString(c.ajoute).q().toStdString().c_str());
        std::strcpy(tampon, huitBits.c_str());
        EXPECT_STREQ(SupprimeSlashSiNecessaire(tampon), UnicodeString(c.supprime).q().toStdString().c_str());
    }
}

TEST(BoDiskTextes, CBufferTooSmallForTheSeparatorIsLeftAlone)
{
    char tampon[4] = "abc";
    EXPECT_STREQ(AjouteSlashSiNecessaire(tampon, sizeof tampon), "abc");
    char juste[5] = "abc";
    EXPECT_STREQ(AjouteSlashSiNecessaire(juste, sizeof juste), "abc/");
}

TEST(BoDiskTextes, ExportPathsLoseParentStepsCurrentStepsAndColons)
{
    const struct { const char16_t* path; const char16_t* expected; } cases[] = {
        {u"C:\\A\\..\\B", u"C#\\A\\[..]\\B"},
        {u"D:\\Photos\\.\\a.jpg", u"D#\\Photos\\a.jpg"},
        {u"/home/a/../b/./c.txt", u"/home/a/[..]/b/c.txt"},
        {u"plain", u"plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(TransformPathToPathExport(c.path), UnicodeString(c.expected)) << S(c.path);
}

TEST(BoDiskTextes, FileNamesAreCleanedOfWhatNoSystemAccepts)
{
    const struct { const char16_t* name; const char16_t* clean; } cases[] = {
        {u"Dupont Jean.ged", u"Dupont Jean.ged"},
        {u"a/b:c*d?e\"f<g>h|i\\j", u"a-b-c-d-e-f-g-h-i-j"},
        {u"  blancs autour  ", u"blancs autour"},
        {u"fin par points...", u"fin par points"},
        {u"tab\there", u"tab-here"},
        {u"Élodie Françoise", u"Élodie Françoise"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CleanFileName(c.name), UnicodeString(c.clean)) << S(c.name);
        EXPECT_EQ(IsLegalFileName(c.name), UnicodeString(c.name) == UnicodeString(c.clean)) << S(c.name);
    }
    EXPECT_FALSE(IsLegalFileName(u""));
    EXPECT_FALSE(IsLegalFileName(UnicodeString(260, u'a')));
}

TEST_F(BoDiskChemins, SingleFoldersAreCreatedOnlyUnderAnExistingParentAndRemovedOnlyEmpty)
{
    EXPECT_FALSE(CreateDir(D(QStringLiteral("absent/enfant"))));
    EXPECT_FALSE(Existe(QStringLiteral("absent")));
    EXPECT_TRUE(CreateDir(D(QStringLiteral("neuf/"))));
    EXPECT_TRUE(IsDirExist(D(QStringLiteral("neuf/"))));
    EXPECT_TRUE(CreateDir(D(QStringLiteral("neuf"))));  // already there
    Ecrit(QStringLiteral("neuf/f.txt"));
    EXPECT_FALSE(IsDirExist(D(QStringLiteral("neuf/f.txt"))));
    EXPECT_FALSE(RemoveDir(D(QStringLiteral("neuf"))));
    EXPECT_TRUE(RemoveFile(D(QStringLiteral("neuf/f.txt"))));
    EXPECT_TRUE(RemoveDir(D(QStringLiteral("neuf/"))));
    EXPECT_FALSE(IsDirExist(D(QStringLiteral("neuf"))));
    EXPECT_FALSE(IsDirExist(u""));
}

TEST_F(BoDiskChemins, CleanDirDeletesTheMatchingFilesOfThePatternsFolderWhateverTheCurrentFolder)
{
    Ecrit(QStringLiteral("g/a.tmp"));
    Ecrit(QStringLiteral("g/.cache.tmp"));
    Ecrit(QStringLiteral("g/garde.txt"));
    QDir().mkpath(D(QStringLiteral("g/dossier.tmp")));
    QFile::setPermissions(D(QStringLiteral("g/a.tmp")), QFileDevice::ReadOwner);
    // A file of the same name in the current folder must not be the one deleted.
    Ecrit(QStringLiteral("courant/a.tmp"));
    const QString ancien = QDir::currentPath();
    ASSERT_TRUE(SetDrive(D(QStringLiteral("courant"))));
    const bool ok = CleanDir(D(QStringLiteral("g/*.tmp")));
    QDir::setCurrent(ancien);

    EXPECT_TRUE(ok);
    EXPECT_FALSE(Existe(QStringLiteral("g/a.tmp")));
    EXPECT_FALSE(Existe(QStringLiteral("g/.cache.tmp")));
    EXPECT_TRUE(Existe(QStringLiteral("g/garde.txt")));
    EXPECT_TRUE(Existe(QStringLiteral("g/dossier.tmp")));
    EXPECT_TRUE(Existe(QStringLiteral("courant/a.tmp")));
    EXPECT_TRUE(CleanDir(D(QStringLiteral("g/*.rien"))));
}

TEST_F(BoDiskChemins, FolderListingsTellFilesFromSubfolders)
{
    Ecrit(QStringLiteral("f/a.jpg"));
    Ecrit(QStringLiteral("f/b.JPG"));
    QDir().mkpath(D(QStringLiteral("f/sous1")));
    QDir().mkpath(D(QStringLiteral("f/sous2.jpg")));
    QDir().mkpath(D(QStringLiteral("vide")));

    EXPECT_TRUE(DirContainsFile(D(QStringLiteral("f/")), u".jpg"));
    EXPECT_TRUE(DirContainsFile(D(QStringLiteral("f/")), u".JPG"));
    EXPECT_FALSE(DirContainsFile(D(QStringLiteral("f/")), u".Jpg"));
    EXPECT_FALSE(DirContainsFile(D(QStringLiteral("f/sous1/")), u".jpg"));
    EXPECT_FALSE(DirContainsFile(D(QStringLiteral("absent/")), u".jpg"));

    EXPECT_TRUE(ExistFileOrDirInDir(D(QStringLiteral("f/"))));
    EXPECT_FALSE(ExistFileOrDirInDir(D(QStringLiteral("vide/"))));

    const std::unique_ptr<TStringList> sous = GetAllDirectory(D(QStringLiteral("f")));
    QStringList noms;
    for (int i = 0; i < sous->Count(); ++i) noms << sous->Strings(i);
    noms.sort();
    EXPECT_EQ(noms, (QStringList{QStringLiteral("sous1"), QStringLiteral("sous2.jpg")}));

    QStringList chemins;
    for (const UnicodeString& chemin : ExtractAllFiles(D(QStringLiteral("f")))) chemins << chemin;
    chemins.sort();
    const UnicodeString f = D(QStringLiteral("f/"));
    EXPECT_EQ(chemins, (QStringList{f + u"a.jpg", f + u"b.JPG", f + u"sous1", f + u"sous2.jpg"}));
    EXPECT_TRUE(ExtractAllFiles(D(QStringLiteral("absent"))).empty());
}

TEST_F(BoDiskChemins, PrivateFoldersAndAccessChecks)
{
    EXPECT_EQ(CreateDirWithSecurity(D(QStringLiteral("prive"))), 0);
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(D(QStringLiteral("prive"))).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0700u);
    EXPECT_NE(CreateDirWithSecurity(D(QStringLiteral("prive"))), 0);
    EXPECT_NE(CreateDirWithSecurity(D(QStringLiteral("absent/prive"))), 0);

    EXPECT_TRUE(CanAccessFolder(D(QStringLiteral("prive")), GENERIC_READ | GENERIC_WRITE));
    EXPECT_FALSE(CanAccessFolder(D(QStringLiteral("absent")), GENERIC_READ | GENERIC_WRITE));
}

TEST_F(BoDiskChemins, VolumesAndTheCurrentFolder)
{
    EXPECT_GT(PlaceDisponibleUnite(D()), 0);
    EXPECT_EQ(PlaceDisponibleUnite(D(QStringLiteral("absent/ailleurs"))), 0);
    EXPECT_TRUE(IsDriveExist(D()));
    EXPECT_FALSE(IsDriveWriteProtected(D()));
    EXPECT_TRUE(IsDriveWriteProtected(D(QStringLiteral("absent"))));
    EXPECT_TRUE(QDir(D()).entryList(QDir::Files).isEmpty());  // the trial file went away

    const QString ancien = QDir::currentPath();
    ASSERT_TRUE(SetDrive(D()));
    UnicodeString courant;
    EXPECT_TRUE(GetCurDir(courant));
    EXPECT_EQ(courant, AjouteSlashSiNecessaire(UnicodeString(QDir(D()).canonicalPath())));
    EXPECT_EQ(current_directory(), courant);
    EXPECT_TRUE(GetDrive().q().endsWith(u'/'));
    EXPECT_FALSE(SetDrive(D(QStringLiteral("absent"))));
    QDir::setCurrent(ancien);
}

TEST(BoDiskTextes, UserFoldersByShellName)
{
    EXPECT_EQ(GetFolderUser(u"Inconnu"), UnicodeString(u"/"));
    const UnicodeString documents = GetFolderUser(u"Personal");
    EXPECT_TRUE(documents.q().endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(documents).isDir());
}
