// Folder trees: deleting, measuring, comparing, copying, counting, renaming and moving.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/Progress.h"

#include <QDateTime>

using BoDiskArborescence = BoDiskDossier;

namespace {

// Asks to stop once the given number of files has been handled.
class ArretApres final : public TProgress {
public:
    explicit ArretApres(int files) : files_(files) {}
    void SetMax(int) override {}
    void SetPosition(int position) override { position_ = position; }
    void SetMessage(const UnicodeString&) override {}
    bool CancelRequested() const override { return position_ >= files_; }
    int Position() const override { return position_; }

private:
    int files_;
    int position_ = 0;
};

}  // namespace

TEST_F(BoDiskArborescence, DeletingEmptiesTheTreeAndStaysInsideIt)
{
    Ecrit(QStringLiteral("g/a.txt"));
    Ecrit(QStringLiteral("g/.cache"));
    Ecrit(QStringLiteral("g/sous/b.txt"));
    QFile::setPermissions(D(QStringLiteral("g/sous/b.txt")), QFileDevice::ReadOwner);
    Ecrit(QStringLiteral("ailleurs/precieux.txt"));
    QFile::link(D(QStringLiteral("ailleurs")), D(QStringLiteral("g/lien")));

    EXPECT_TRUE(DeleteDirectoryRecursif(D(QStringLiteral("g")), false));
    EXPECT_TRUE(QDir(D(QStringLiteral("g"))).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(Existe(QStringLiteral("g")));
    EXPECT_TRUE(Existe(QStringLiteral("ailleurs/precieux.txt")));

    Ecrit(QStringLiteral("g/x/y/z.txt"));
    EXPECT_TRUE(DeleteDirectoryRecursif(D(QStringLiteral("g/")), true));
    EXPECT_FALSE(Existe(QStringLiteral("g")));
    EXPECT_FALSE(DeleteDirectoryRecursif(u"", true));
    Ecrit(QStringLiteral("home/document.txt"));  // the fixture's home
    EXPECT_FALSE(DeleteDirectoryRecursif(QDir::homePath(), false));
    EXPECT_TRUE(Existe(QStringLiteral("home/document.txt")));
    EXPECT_FALSE(DeleteDirectoryRecursif(D(QStringLiteral("absent")), true));
}

TEST_F(BoDiskArborescence, SizesFollowTheCaseSensitiveFilter)
{
    Ecrit(QStringLiteral("t/a.jpg"), QByteArray(10, 'a'));
    Ecrit(QStringLiteral("t/A.JPG"), QByteArray(20, 'a'));
    Ecrit(QStringLiteral("t/c.png"), QByteArray(40, 'a'));
    Ecrit(QStringLiteral("t/sans"), QByteArray(80, 'a'));
    Ecrit(QStringLiteral("t/s/d.jpg"), QByteArray(100, 'a'));
    const struct { bool recursive; const char16_t* filter; uint64_t size; } cases[] = {
        {false, u"|.jpg|", 10},       {true, u"|.jpg|", 110},         {false, u"", 150},
        {true, u"", 250},             {true, u"|.jpg|.png|", 150},    {false, u"|.JPG|", 20},
        {true, u"|.gif|", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeOfDirectory(D(QStringLiteral("t")), c.recursive, c.filter), c.size) << S(c.filter) << c.recursive;
    EXPECT_EQ(SizeOfDirectory(D(QStringLiteral("absent")), true, u""), 0u);
}

TEST_F(BoDiskArborescence, DifferencesCountWhatACopyWouldAdd)
{
    Ecrit(QStringLiteral("src/plus-petit.jpg"), QByteArray(10, 's'));
    Ecrit(QStringLiteral("dst/plus-petit.jpg"), QByteArray(12, 'd'));
    Ecrit(QStringLiteral("src/plus-grand.jpg"), QByteArray(15, 's'));
    Ecrit(QStringLiteral("dst/plus-grand.jpg"), QByteArray(12, 'd'));
    Ecrit(QStringLiteral("src/absent.jpg"), QByteArray(10, 's'));
    Ecrit(QStringLiteral("src/meme.jpg"), QByteArray(7, 's'));
    Ecrit(QStringLiteral("dst/meme.jpg"), QByteArray(7, 'd'));
    Ecrit(QStringLiteral("src/filtre.txt"), QByteArray(1000, 's'));
    Ecrit(QStringLiteral("src/nouveau/n.jpg"), QByteArray(30, 's'));
    Ecrit(QStringLiteral("src/commun/c.jpg"), QByteArray(50, 's'));
    Ecrit(QStringLiteral("dst/commun/c.jpg"), QByteArray(45, 'd'));
    const UnicodeString src = D(QStringLiteral("src"));
    const UnicodeString dst = D(QStringLiteral("dst"));

    EXPECT_EQ(DifferenceSizeOfDirectory(src, dst, false, u"|.jpg|"), 3u + 10u);
    EXPECT_EQ(DifferenceSizeOfDirectory(src, dst, true, u"|.jpg|"), 3u + 10u + 30u + 5u);
    EXPECT_EQ(DifferenceSizeOfDirectory(src, dst, false, u""), 3u + 10u + 1000u);

    // Whole sizes of files missing or of another size; a subfolder the destination lacks adds 0.
    EXPECT_EQ(CalcTailleDifference(src, dst), 10u + 15u + 10u + 1000u + 50u);
    EXPECT_EQ(CalcTailleDifference(src, D(QStringLiteral("absent"))), 0u);
}

TEST_F(BoDiskArborescence, CopiesHandleEveryFileAndStopWhenAsked)
{
    Ecrit(QStringLiteral("src/a.jpg"), "nouvelle image");
    Ecrit(QStringLiteral("src/b.txt"), "texte");
    Ecrit(QStringLiteral("src/c.txt"), "pareil");
    Ecrit(QStringLiteral("src/sous/d.txt"), "d");
    Ecrit(QStringLiteral("dst/a.jpg"), "vieille");
    Ecrit(QStringLiteral("dst/c.txt"), "pareil");
    const UnicodeString src = D(QStringLiteral("src"));
    const UnicodeString dst = D(QStringLiteral("dst"));

    TNoProgress progression;
    EXPECT_EQ(CopyDirectory(src, dst, &progression, u"*.*", false, false), 3);
    EXPECT_EQ(progression.Position(), 3);
    EXPECT_EQ(Lit(QStringLiteral("dst/a.jpg")), QByteArray("nouvelle image"));
    EXPECT_EQ(Lit(QStringLiteral("dst/b.txt")), QByteArray("texte"));
    EXPECT_FALSE(Existe(QStringLiteral("dst/sous")));

    EXPECT_EQ(CopyDirectory(src, dst, nullptr, u"*", true, true), 4);
    EXPECT_EQ(Lit(QStringLiteral("dst/sous/d.txt")), QByteArray("d"));

    EXPECT_EQ(CopyDirectory(src, D(QStringLiteral("masque")), nullptr, u"*.TXT", true, false), 2);
    EXPECT_FALSE(Existe(QStringLiteral("masque/a.jpg")));

    ArretApres arret(2);
    EXPECT_EQ(CopyDirectory(src, D(QStringLiteral("arret")), &arret, u"*", true, false), 2);
    int copiees = 0;
    for (QDirIterator it(D(QStringLiteral("arret")), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++copiees;
    EXPECT_EQ(copiees, 2);
}

TEST_F(BoDiskArborescence, CountingEntriesAndFilesByExtension)
{
    Ecrit(QStringLiteral("c/a.jpg"));
    Ecrit(QStringLiteral("c/b.PNG"));
    Ecrit(QStringLiteral("c/sans"));
    Ecrit(QStringLiteral("c/s/d.jpg"));
    Ecrit(QStringLiteral("c/s/t/e.jpg"));
    EXPECT_EQ(CountFileAndDirInDirectory(D(QStringLiteral("c")), false), 4);
    EXPECT_EQ(CountFileAndDirInDirectory(D(QStringLiteral("c/")), true), 7);
    EXPECT_EQ(CountFileAndDirInDirectory(D(QStringLiteral("absent")), true), 0);

    const struct { const char16_t* extensions; int count; } cases[] = {
        {u"", 3}, {u".JPG", 1}, {u".jpg.png", 2}, {u"|.Png|", 1}, {u".GIF", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountFileWithExtInDirectory(D(QStringLiteral("c")), c.extensions), c.count) << S(c.extensions);
}

TEST_F(BoDiskArborescence, RenamingReplacesTheFirstOccurrenceInEachFileName)
{
    Ecrit(QStringLiteral("r/Dupont.zkc.bak"), "1");
    Ecrit(QStringLiteral("r/xDupont.txt"), "2");
    Ecrit(QStringLiteral("r/dupont.txt"), "3");
    Ecrit(QStringLiteral("r/DupontDupont.txt"), "4");
    Ecrit(QStringLiteral("r/sous/Dupont.jpg"), "5");
    Ecrit(QStringLiteral("r/Dupont.ged"), "6");
    Ecrit(QStringLiteral("r/Durand.ged"), "occupé");
    RecurseRenameFiles(D(QStringLiteral("r")), u"Dupont", u"Durand");
    const struct { const char* name; const char* content; } cases[] = {
        {"r/Durand.zkc.bak", "1"}, {"r/xDurand.txt", "2"},   {"r/dupont.txt", "3"},
        {"r/DurandDupont.txt", "4"}, {"r/sous/Durand.jpg", "5"}, {"r/Dupont.ged", "6"},
        {"r/Durand.ged", "occupé"},
    };
    for (const auto& c : cases) EXPECT_EQ(Lit(QString::fromUtf8(c.name)), QByteArray(c.content)) << c.name;
    EXPECT_EQ(CountFileAndDirInDirectory(D(QStringLiteral("r")), true), 8);
}

TEST_F(BoDiskArborescence, MovingATreeLeavesWhatCouldNotMove)
{
    Ecrit(QStringLiteral("src/a.txt"), "a");
    Ecrit(QStringLiteral("src/s/b.txt"), "b");
    EXPECT_EQ(RenameDirectory(D(QStringLiteral("src")), D(QStringLiteral("dst/neuf"))), 2);
    EXPECT_FALSE(Existe(QStringLiteral("src")));
    EXPECT_EQ(Lit(QStringLiteral("dst/neuf/s/b.txt")), QByteArray("b"));

    Ecrit(QStringLiteral("src2/a.txt"), "nouveau");
    Ecrit(QStringLiteral("src2/c.txt"), "c");
    EXPECT_EQ(RenameDirectory(D(QStringLiteral("src2")), D(QStringLiteral("dst/neuf"))), 2);
    EXPECT_EQ(Lit(QStringLiteral("dst/neuf/a.txt")), QByteArray("a"));
    EXPECT_EQ(Lit(QStringLiteral("src2/a.txt")), QByteArray("nouveau"));
    EXPECT_EQ(Lit(QStringLiteral("dst/neuf/c.txt")), QByteArray("c"));
    EXPECT_TRUE(Existe(QStringLiteral("src2")));
}

TEST_F(BoDiskArborescence, EmptyFoldersGoWithTheAncestorsThatHoldOnlyThem)
{
    QDir().mkpath(D(QStringLiteral("p/seul/vide")));
    Ecrit(QStringLiteral("p/autre.txt"));
    EXPECT_TRUE(RemoveDirAndParentIfEmpty(D(QStringLiteral("p/seul/vide/"))));
    EXPECT_FALSE(Existe(QStringLiteral("p/seul")));
    EXPECT_TRUE(Existe(QStringLiteral("p/autre.txt")));
    EXPECT_EQ(Corbeille(), QStringList{QStringLiteral("seul")});

    Ecrit(QStringLiteral("q/plein/f.txt"));
    EXPECT_FALSE(RemoveDirAndParentIfEmpty(D(QStringLiteral("q/plein"))));
    EXPECT_TRUE(Existe(QStringLiteral("q/plein/f.txt")));

    EXPECT_TRUE(RemoveDirAndParentIfEmpty(D(QStringLiteral("absent"))));
    EXPECT_TRUE(Existe(QStringLiteral("p")));
}
