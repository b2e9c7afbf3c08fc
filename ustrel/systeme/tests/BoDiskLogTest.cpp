// The general log.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/DateTime.h"
#include "platform/Folders.h"

#include <QCoreApplication>

#include <thread>
#include <vector>

using BoDiskLog = BoDiskDossier;

namespace {

const TDateTime kMoment = EncodeDate(2027, 3, 7) + EncodeTime(9, 5, 3, 42);

}  // namespace

TEST_F(BoDiskLog, LinesAreDatedInFrenchAndAlwaysUtf8InACreatedFolder)
{
    TFixedClock horloge(kMoment);
    TScopedClock pendant(horloge);
    const UnicodeString fichier = D(QStringLiteral("absent/sous/LogBDD.log"));
    AddLog(u"première ligne é", fichier);
    AddLog(u"deuxième\nsur deux lignes", fichier);
    EXPECT_EQ(Lit(QStringLiteral("absent/sous/LogBDD.log")),
              QByteArray("7 mars 2027 09:05:03.042 : premi\xC3\xA8re ligne \xC3\xA9\r\n"
                         "7 mars 2027 09:05:03.042 : deuxi\xC3\xA8me\nsur deux lignes\r\n"));
}

TEST_F(BoDiskLog, MonthNamesAreFrench)
{
    const struct { int month; int day; const char* expected; } cases[] = {
        {1, 1, "1 janvier 2027 00:00:00.000 : x\r\n"},
        {2, 28, "28 f\xC3\xA9vrier 2027 00:00:00.000 : x\r\n"},
        {8, 15, "15 ao\xC3\xBBt 2027 00:00:00.000 : x\r\n"},
        {12, 31, "31 d\xC3\xA9" "cembre 2027 00:00:00.000 : x\r\n"},
    };
    for (const auto& c : cases) {
        TFixedClock horloge(EncodeDate(2027, c.month, c.day));
        TScopedClock pendant(horloge);
        const QString nom = QStringLiteral("mois%1.log").arg(c.month);
        AddLog(u"x", D(nom));
        EXPECT_EQ(Lit(nom), QByteArray(c.expected));
    }
}

TEST(BoDiskLogCategories, ACategoryIsOnOnlyWhenAnArgumentNamesItExactly)
{
    const QStringList arguments{QStringLiteral("LOG_PROGRAMME"), QStringLiteral("-x"), QStringLiteral("LOG_BACKUP")};
    const struct { const char16_t* category; bool on; } cases[] = {
        {u"", true}, {u"LOG_BACKUP", true}, {u"-x", true},
        {u"log_backup", false}, {u"LOG_SYNCHRO", false}, {u"LOG_PROGRAMME", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsLogCategoryOn(c.category, arguments), c.on) << S(c.category);
    EXPECT_FALSE(IsLogCategoryOn(u"LOG_BACKUP", QStringList{}));
}

TEST_F(BoDiskLog, ACategoryThatIsOffWritesNothing)
{
    ASSERT_FALSE(QCoreApplication::arguments().contains(QStringLiteral("LOG_BACKUP")));
    AddLog(u"sauvegarde", D(QStringLiteral("dossier/b.log")), u"LOG_BACKUP");
    EXPECT_FALSE(Existe(QStringLiteral("dossier")));
}

TEST_F(BoDiskLog, TheGeneralLogIsPerProcessInTheEditionFolder)
{
    const UnicodeString attendu = AppDataFolder() + u"/2027/LogGeneral"
                                + UnicodeString::IntToStr(QCoreApplication::applicationPid()) + u".log";
    EXPECT_EQ(DefaultLogFile(), attendu);
    QFile::remove(attendu);
    AddLog(u"démarrage");
    QFile log(attendu);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith(" : d\xC3\xA9marrage\r\n"));
}

TEST_F(BoDiskLog, AppendsFromSeveralThreadsKeepWholeLines)
{
    const UnicodeString fichier = D(QStringLiteral("threads.log"));
    const int kThreads = 8;
    const int kLignes = 200;
    std::vector<std::thread> fils;
    for (int t = 0; t < kThreads; ++t)
        fils.emplace_back([&fichier, t] {
            for (int i = 0; i < kLignes; ++i) AddLog(UnicodeString(u"fil ") + UnicodeString::IntToStr(t) + u" ligne", fichier);
        });
    for (std::thread& fil : fils) fil.join();
    const QList<QByteArray> lignes = Lit(QStringLiteral("threads.log")).split('\n');
    ASSERT_EQ(lignes.size(), kThreads * kLignes + 1);
    EXPECT_TRUE(lignes.last().isEmpty());
    for (int i = 0; i < kThreads * kLignes; ++i)
        ASSERT_TRUE(lignes[i].endsWith(" ligne\r") && lignes[i].contains(" : fil ")) << lignes[i].toStdString();
}

TEST_F(BoDiskLog, AFileThatCannotBeWrittenNeverStopsTheCaller)
{
    QDir().mkpath(D(QStringLiteral("un-dossier.log")));
    Ecrit(QStringLiteral("fichier"));
    EXPECT_NO_THROW(AddLog(u"x", D(QStringLiteral("un-dossier.log"))));
    EXPECT_NO_THROW(AddLog(u"x", D(QStringLiteral("fichier/sous/a.log"))));
    EXPECT_TRUE(QFileInfo(D(QStringLiteral("un-dossier.log"))).isDir());
}
