// File tests, sizes, dates, removal, renaming and the plain copy.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/DateTime.h"
#include "platform/MessageBox.h"
#include "platform/PersistStream.h"

#include <QDateTime>
#include <QFileInfo>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using BoDiskFichiers = BoDiskDossier;

namespace {

void FixeDate(const UnicodeString& path, const QDateTime& quand)
{
    const timespec dates[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(quand.toSecsSinceEpoch()), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), dates, 0), 0);
}

// Runs with the TZ variable set, and the previous zone back afterwards.
class FuseauHoraire {
public:
    explicit FuseauHoraire(const char* zone)
    {
        if (const char* tz = std::getenv("TZ")) ancien_ = tz;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FuseauHoraire()
    {
        if (ancien_.empty()) unsetenv("TZ");
        else setenv("TZ", ancien_.c_str(), 1);
        tzset();
    }

private:
    std::string ancien_;
};

}  // namespace

TEST_F(BoDiskFichiers, ExistenceIsForFilesOnly)
{
    Ecrit(QStringLiteral("a.txt"));
    QDir().mkpath(D(QStringLiteral("dossier")));
    QFile::link(D(QStringLiteral("a.txt")), D(QStringLiteral("lien.txt")));
    QFile::link(D(QStringLiteral("absent.txt")), D(QStringLiteral("lien-mort.txt")));
    const struct { const char* relative; bool exists; } cases[] = {
        {"a.txt", true}, {"lien.txt", true}, {"dossier", false}, {"absent.txt", false}, {"lien-mort.txt", false},
    };
    for (const auto& c : cases) {
        const UnicodeString chemin = D(QString::fromUtf8(c.relative));
        EXPECT_EQ(FichierExiste(chemin), c.exists) << c.relative;
        EXPECT_EQ(IsFileExist(chemin), c.exists) << c.relative;
        EXPECT_EQ(IsFileExisting(chemin), c.exists) << c.relative;
    }
    EXPECT_FALSE(FichierExiste(u""));

    const UnicodeString a = D(QStringLiteral("a.txt"));
    const UnicodeString absent = D(QStringLiteral("absent.txt"));
    EXPECT_TRUE(IsAllFilesExists(u""));
    EXPECT_TRUE(IsAllFilesExists(a + u"|" + a));
    EXPECT_FALSE(IsAllFilesExists(a + u"|" + absent));
    EXPECT_FALSE(IsAllFilesExists(a + u"|"));  // the empty element names no file
}

TEST_F(BoDiskFichiers, GenealogyFoldersOfAListAreFoundByTheirFiles)
{
    Ecrit(QStringLiteral("Dupont.zkc/Dupont.pers"));
    QDir().mkpath(D(QStringLiteral("Vide.zkc")));
    Ecrit(QStringLiteral("Autre.zkc/Autre"));
    const UnicodeString dossier = D();
    EXPECT_TRUE(ExisteFichiersTypes(dossier, u"\"Vide.zkc/*\" | \"Dupont.zkc/*\""));
    EXPECT_FALSE(ExisteFichiersTypes(dossier, u"\"Vide.zkc/*\""));
    EXPECT_FALSE(ExisteFichiersTypes(dossier, u"\"Autre.zkc/*\""));
    EXPECT_FALSE(ExisteFichiersTypes(dossier, u"\"Absent.zkc/*\" | x"));
}

TEST_F(BoDiskFichiers, LockedFilesAndMissingOnesCannotBeOpenedExclusively)
{
    const UnicodeString libre = Ecrit(QStringLiteral("libre.txt"));
    EXPECT_FALSE(IsFileLocked(libre));
    EXPECT_TRUE(IsFileLocked(D(QStringLiteral("absent.txt"))));

    const UnicodeString tenu = Ecrit(QStringLiteral("tenu.txt"));
    const int fd = ::open(QFile::encodeName(tenu).constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(IsFileLocked(tenu));
    ::close(fd);
    EXPECT_FALSE(IsFileLocked(tenu));
}

TEST_F(BoDiskFichiers, SizesAreSixtyFourBits)
{
    const UnicodeString grand = Ecrit(QStringLiteral("grand.bin"));
    const int64_t cinqGo = int64_t{5} << 30;
    {
        QFile fichier(grand);
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.resize(cinqGo));  // sparse: nothing is written
    }
    EXPECT_EQ(GetFileSize(grand), cinqGo);
    EXPECT_FALSE(FichierDifferent(cinqGo, grand));
    EXPECT_TRUE(FichierDifferent(cinqGo - (int64_t{1} << 32), grand));
    EXPECT_EQ(GetFileSize(D(QStringLiteral("absent"))), -1);
    EXPECT_TRUE(FichierDifferent(0, D(QStringLiteral("absent"))));
    EXPECT_TRUE(FichierDifferent(0, D()));  // a folder is no file
}

TEST_F(BoDiskFichiers, RecordCountsOfStreamsKeepThePosition)
{
    const struct { int size; int recordSize; int64_t length; int32_t highest; } cases[] = {
        {1540, 512, 1540, 2}, {0, 512, 0, -1}, {512, 512, 512, 0}, {1024, 512, 1024, 1},
    };
    for (const auto& c : cases) {
        const UnicodeString chemin = Ecrit(QStringLiteral("r.dat"), QByteArray(c.size, 'r'));
        std::FILE* flux = std::fopen(QFile::encodeName(chemin).constData(), "r+b");
        ASSERT_NE(flux, nullptr);
        std::fseek(flux, c.size / 2, SEEK_SET);
        EXPECT_EQ(FileSize(flux), c.length);
        EXPECT_EQ(CalculNbEnregMax(flux, c.recordSize), c.highest) << c.size;
        EXPECT_EQ(std::ftell(flux), c.size / 2);
        std::fputs("abc", flux);
        EXPECT_EQ(flush(flux), 0);
        std::fclose(flux);
    }
}

TEST(BoDiskBooleens, BooleansAreWordsAndOnlyOneReadsTrue)
{
    opmemstream ecrit;
    WriteBool(ecrit, true);
    WriteBool(ecrit, false);
    ecrit.writeWord16(2);
    ipmemstream lit(ecrit.Data());
    const bool attendus[] = {true, false, false};
    for (const bool attendu : attendus) {
        bool valeur = !attendu;
        EXPECT_EQ(ReadBool(lit, valeur), attendu);
        EXPECT_EQ(valeur, attendu);
    }
    EXPECT_TRUE(lit.good());
}

TEST_F(BoDiskFichiers, DosStampsHaveTwoSecondSlots)
{
    const UnicodeString a = Ecrit(QStringLiteral("a"));
    const UnicodeString b = Ecrit(QStringLiteral("b"));
    const QDate jour(2024, 3, 7);
    const struct { int secondsA; int secondsB; bool same; } cases[] = {
        {0, 1, true}, {1, 2, false}, {58, 59, true}, {10, 10, true},
    };
    for (const auto& c : cases) {
        FixeDate(a, QDateTime(jour, QTime(9, 5, c.secondsA)));
        FixeDate(b, QDateTime(jour, QTime(9, 5, c.secondsB)));
        EXPECT_EQ(IsSameDateAndTime(a, b), c.same) << c.secondsA << " " << c.secondsB;
    }
    EXPECT_FALSE(IsSameDateAndTime(a, D(QStringLiteral("absent"))));

    uint32_t stamp = 0;
    ASSERT_TRUE(GetFileDateAndTime(a, stamp));
    EXPECT_EQ(stamp, (10u / 2) | 5u << 5 | 9u << 11 | 7u << 16 | 3u << 21 | 44u << 25);
    const uint32_t autre = 30u / 2 | 59u << 5 | 23u << 11 | 31u << 16 | 12u << 21 | 20u << 25;
    ASSERT_TRUE(SetFileDateAndTime(b, autre));
    EXPECT_EQ(QFileInfo(b).lastModified(), QDateTime(QDate(2000, 12, 31), QTime(23, 59, 30)));
    EXPECT_TRUE(GetFileDateAndTime(b, stamp));
    EXPECT_EQ(stamp, autre);
    EXPECT_FALSE(GetFileDateAndTime(D(QStringLiteral("absent")), stamp));
    EXPECT_FALSE(SetFileDateAndTime(D(QStringLiteral("absent")), autre));
}

TEST_F(BoDiskFichiers, UniversalTimesBecomeLocalWithTheZoneAndDaylightSavingOfTheirMoment)
{
    const struct { const char* zone; int month; int hour; int minute; } cases[] = {
        {"Europe/Paris", 1, 13, 0},   // winter: one hour ahead
        {"Europe/Paris", 7, 14, 0},   // summer: two hours ahead
        {"Asia/Kolkata", 1, 17, 30},  // half hours are kept
        {"America/New_York", 7, 8, 0},
    };
    const UnicodeString fichier = Ecrit(QStringLiteral("date"));
    for (const auto& c : cases) {
        FuseauHoraire zone(c.zone);
        const TDateTime universel = EncodeDate(2024, c.month, 15) + EncodeTime(12, 0, 0, 0);
        const TDateTime attendu = EncodeDate(2024, c.month, 15) + EncodeTime(c.hour, c.minute, 0, 0);
        EXPECT_NEAR(AddTimeZone(universel), attendu, 1e-7) << c.zone << " " << c.month;

        FixeDate(fichier, QDateTime(QDate(2024, c.month, 15), QTime(12, 0), Qt::UTC));
        EXPECT_NEAR(GetTimeModified(fichier), attendu, 1e-7) << c.zone << " " << c.month;
    }
    EXPECT_EQ(GetTimeModified(D(QStringLiteral("absent"))), 0);
}

TEST_F(BoDiskFichiers, RemovingAndRenaming)
{
    const UnicodeString lecture = Ecrit(QStringLiteral("lecture-seule.txt"));
    QFile::setPermissions(lecture, QFileDevice::ReadOwner);
    EXPECT_TRUE(RemoveFile(lecture));
    EXPECT_FALSE(Existe(QStringLiteral("lecture-seule.txt")));
    EXPECT_FALSE(RemoveFile(lecture));
    QDir().mkpath(D(QStringLiteral("dossier")));
    EXPECT_FALSE(RemoveFile(D(QStringLiteral("dossier"))));

    const UnicodeString a = Ecrit(QStringLiteral("a.txt"), "A");
    const UnicodeString b = Ecrit(QStringLiteral("b.txt"), "B");
    EXPECT_FALSE(RenameFile(a, b));
    EXPECT_EQ(Lit(QStringLiteral("b.txt")), QByteArray("B"));
    EXPECT_TRUE(RenameFile(a, D(QStringLiteral("dossier/c.txt"))));
    EXPECT_EQ(Lit(QStringLiteral("dossier/c.txt")), QByteArray("A"));
    EXPECT_FALSE(Existe(QStringLiteral("a.txt")));
}

TEST_F(BoDiskFichiers, RemovalGoesToTheTrashWithoutCuttingLongLists)
{
    // Enough long names to pass the 13000 characters the old list buffer held.
    QString liste;
    QStringList noms;
    for (int i = 0; i < 200; ++i) {
        const QString nom = QStringLiteral("fichier-au-nom-tres-long-pour-remplir-la-liste-%1.txt").arg(i, 3, 10, QChar(u'0'));
        noms << nom;
        liste += Ecrit(QStringLiteral("longs/") + nom).q() + u'|';
    }
    ASSERT_GT(liste.size(), 13000);
    WinRemoveFiles(liste, false, true);
    EXPECT_TRUE(QDir(D(QStringLiteral("longs"))).isEmpty());
    noms.sort();
    EXPECT_EQ(Corbeille(), noms);
}

TEST_F(BoDiskFichiers, TheHomeFolderIsNeverThrownAwayNorEmptied)
{
    // The fixture's home is a folder of the test: were it removed, nothing else would be.
    const UnicodeString maison = QDir::homePath();
    Ecrit(QStringLiteral("home/document.txt"));
    WinRemoveFiles(maison + u"|" + maison + u"/", false, true);
    WinRemoveFilesOr(maison, u"\"/\"", false);
    WinRemoveFiles(maison + u"/*", false, true);
    WinRemoveFilesOr(maison, u"\"/*\"", true);
    EXPECT_TRUE(Existe(QStringLiteral("home/document.txt")));
}

TEST_F(BoDiskFichiers, WildcardsNameTheEntriesOfTheirFolder)
{
    Ecrit(QStringLiteral("Dupont.zkc/Dupont.pers"));
    Ecrit(QStringLiteral("Dupont.zkc/Notices/n1.txt"));
    Ecrit(QStringLiteral("Martin.zkc/Martin.pers"));
    Ecrit(QStringLiteral("Martin.zkc/Images/i.jpg"));
    WinRemoveFilesOr(D() + u"/", u"\"Dupont.zkc/*\" | \"Martin.zkc/*\"", true);
    EXPECT_FALSE(Existe(QStringLiteral("Dupont.zkc/Dupont.pers")));
    EXPECT_FALSE(Existe(QStringLiteral("Martin.zkc/Martin.pers")));
    EXPECT_TRUE(Existe(QStringLiteral("Dupont.zkc/Notices/n1.txt")));  // files only
    EXPECT_TRUE(Existe(QStringLiteral("Martin.zkc/Images/i.jpg")));

    WinRemoveFilesOr(D() + u"/", u"\"Dupont.zkc/*\"", false);
    EXPECT_FALSE(Existe(QStringLiteral("Dupont.zkc/Notices")));
    EXPECT_TRUE(Existe(QStringLiteral("Dupont.zkc")));
    EXPECT_TRUE(Corbeille().contains(QStringLiteral("Notices")));
}

TEST(BoDiskQuestions, OverwriteIsConfirmedOnlyByYes)
{
    const struct { TModalResult answer; bool confirmed; } cases[] = {
        {mrYes, true}, {mrNo, false}, {mrCancel, false},
    };
    for (const auto& c : cases) {
        TMessageBoxResponder responder({c.answer});
        EXPECT_EQ(ConfirmationEcrasement(u"/g/a.txt"), c.confirmed);
        const std::vector<TMessageBoxRequest> questions = responder.Requests();
        ASSERT_EQ(questions.size(), 1u);
        const TMessageBoxRequest& question = questions[0];
        EXPECT_EQ(question.Message, UnicodeString(u"Attention, le fichier \"/g/a.txt\" existe déjà !\n"
                                                  u"Confirmez-vous l'écrasement de ce fichier ?"));
        EXPECT_EQ(question.Type, mtConfirmation);
        EXPECT_EQ(question.Caption, UnicodeString(u"Confirmation"));
        EXPECT_TRUE(question.Buttons == (mbYes | mbNo | mbCancel));
    }
}

TEST_F(BoDiskFichiers, CopiesReplaceOnlyWhenAskedAndCarryTheLastWriteTime)
{
    const UnicodeString source = Ecrit(QStringLiteral("src/a.txt"), "nouveau");
    FixeDate(source, QDateTime(QDate(2020, 5, 17), QTime(8, 30, 4)));
    Ecrit(QStringLiteral("dst/a.txt"), "ancien");
    const UnicodeString destination = D(QStringLiteral("dst/a.txt"));

    EXPECT_FALSE(VORZCopyFile(D(QStringLiteral("src/absent")), destination, true));
    EXPECT_FALSE(VORZCopyFile(source, destination, false));
    EXPECT_EQ(Lit(QStringLiteral("dst/a.txt")), QByteArray("ancien"));

    EXPECT_TRUE(VORZCopyFile(source, destination, true));
    EXPECT_EQ(Lit(QStringLiteral("dst/a.txt")), QByteArray("nouveau"));
    EXPECT_EQ(Corbeille(), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(QFileInfo(destination).lastModified(), QFileInfo(source).lastModified());

    QDir().mkpath(D(QStringLiteral("dst/dossier")));
    EXPECT_FALSE(VORZCopyFile(source, D(QStringLiteral("dst/dossier")), true));
    EXPECT_TRUE(QFileInfo(D(QStringLiteral("dst/dossier"))).isDir());
    EXPECT_TRUE(VORZCopyFile(source, D(QStringLiteral("neuf/sous/b.txt")), false));
    EXPECT_EQ(Lit(QStringLiteral("neuf/sous/b.txt")), QByteArray("nouveau"));
    EXPECT_EQ(QDir(D(QStringLiteral("dst"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("a.txt")});
}

TEST_F(BoDiskFichiers, AFailedReadLeavesTheDestinationAsItWas)
{
    // Reading the process's memory file from its start fails at once.
    Ecrit(QStringLiteral("dst/mem"), "garde");
    EXPECT_FALSE(VORZCopyFile(u"/proc/self/mem", D(QStringLiteral("dst/mem")), true));
    EXPECT_EQ(Lit(QStringLiteral("dst/mem")), QByteArray("garde"));
    EXPECT_TRUE(Corbeille().isEmpty());
    EXPECT_EQ(QDir(D(QStringLiteral("dst"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("mem")});
}

TEST_F(BoDiskFichiers, FilesAreFoundBelowAFolderWhateverTheirCase)
{
    Ecrit(QStringLiteral("racine/a/b/photo.jpg"));
    Ecrit(QStringLiteral("racine/autre.txt"));
    const struct { const char16_t* name; const char* found; } cases[] = {
        {u"PHOTO.JPG", "racine/a/b/PHOTO.JPG"},
        {u"photo.jpg", "racine/a/b/photo.jpg"},
        {u"Autre.TXT", "racine/Autre.TXT"},
        {u"absent.jpg", nullptr},
    };
    for (const auto& c : cases) {
        const UnicodeString trouve = FindFileInDir(c.name, D(QStringLiteral("racine")));
        EXPECT_EQ(trouve, c.found ? D(QString::fromUtf8(c.found)) : UnicodeString()) << S(c.name);
    }
    EXPECT_EQ(FindFileInDir(u"photo.jpg", u"  "), UnicodeString());

    EXPECT_EQ(GetShortPathNameA(D(QStringLiteral("racine/autre.txt"))), D(QStringLiteral("racine/autre.txt")));
    EXPECT_EQ(GetShortPathNameA(D(QStringLiteral("racine/absent"))), UnicodeString());
}
