// Copies made only when needed and checked by their digest.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/MessageBox.h"

#include <QDateTime>

using BoDiskCopies = BoDiskDossier;

namespace {

QStringList Fichiers(const UnicodeString& folder)
{
    QStringList noms = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    noms.sort();
    return noms;
}

}  // namespace

TEST_F(BoDiskCopies, AnIdenticalFileIsNotCopiedAgain)
{
    UnicodeString source = Ecrit(QStringLiteral("src/a.jpg"), "image");
    Ecrit(QStringLiteral("dst/a.jpg"), "image");
    const UnicodeString dst = D(QStringLiteral("dst"));
    EXPECT_FALSE(CopyFileIfNotExists(source, dst, true));
    EXPECT_FALSE(CopyFileChangeName(source, D(QStringLiteral("dst/a.jpg")), true));
    EXPECT_EQ(Fichiers(dst), QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(source, D(QStringLiteral("src/a.jpg")));

    // By size and last write.
    QFile destination(D(QStringLiteral("dst/a.jpg")));
    ASSERT_TRUE(destination.open(QIODevice::ReadWrite));
    ASSERT_TRUE(destination.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime));
    destination.close();
    EXPECT_TRUE(CopyFileIfNotExists_V2(source, dst));
    EXPECT_TRUE(Corbeille().isEmpty());
    Ecrit(QStringLiteral("dst/a.jpg"), "IMAGE");  // same size, another time
    ASSERT_TRUE(destination.open(QIODevice::ReadWrite));
    ASSERT_TRUE(destination.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    destination.close();
    EXPECT_TRUE(CopyFileIfNotExists_V2(source, dst));
    EXPECT_EQ(Lit(QStringLiteral("dst/a.jpg")), QByteArray("image"));
    EXPECT_EQ(Corbeille(), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(BoDiskCopies, KeepingBothGivesTheFirstFreeNumberedName)
{
    const struct { const char* existing; const char* source; const char* expected; } cases[] = {
        {"a.jpg", "a.jpg", "a (1).jpg"},
        {"a.jpg|a (1).jpg", "a.jpg", "a (2).jpg"},
        {"notes", "notes", "notes (1)"},
        {"d.tar.gz", "d.tar.gz", "d.tar (1).gz"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString dst = QStringLiteral("dst%1/").arg(++n);
        for (const QString& nom : QString::fromUtf8(c.existing).split(u'|')) Ecrit(dst + nom, "ancien");
        UnicodeString source = Ecrit(QStringLiteral("src/") + QString::fromUtf8(c.source), "nouveau");
        EXPECT_TRUE(CopyFileIfNotExists(source, D(dst), true)) << c.existing;
        EXPECT_EQ(Lit(dst + QString::fromUtf8(c.expected)), QByteArray("nouveau")) << c.existing;
        EXPECT_EQ(source, D(QStringLiteral("src/") + QString::fromUtf8(c.expected))) << c.existing;
        EXPECT_EQ(Lit(dst + QString::fromUtf8(c.source)), QByteArray("ancien"));
    }
    EXPECT_TRUE(Corbeille().isEmpty());
}

TEST_F(BoDiskCopies, NumberedNamesChangeOnlyTheFileNameEvenInAFolderWithADot)
{
    Ecrit(QStringLiteral("d.x/notes"), "ancien");
    UnicodeString source = Ecrit(QStringLiteral("src/autre"), "nouveau");
    EXPECT_TRUE(CopyFileChangeName(source, D(QStringLiteral("d.x/notes")), true));
    EXPECT_EQ(Lit(QStringLiteral("d.x/notes (1)")), QByteArray("nouveau"));
    EXPECT_EQ(source, D(QStringLiteral("src/notes (1)")));
}

TEST_F(BoDiskCopies, ADifferentFileIsReplacedAndTheOldOneRecycled)
{
    UnicodeString source = Ecrit(QStringLiteral("src/a.jpg"), "nouveau");
    Ecrit(QStringLiteral("dst/a.jpg"), "ancien");
    EXPECT_TRUE(CopyFileIfNotExists(source, D(QStringLiteral("dst/")), false));
    EXPECT_EQ(Lit(QStringLiteral("dst/a.jpg")), QByteArray("nouveau"));
    EXPECT_EQ(source, D(QStringLiteral("src/a.jpg")));
    EXPECT_EQ(Corbeille(), QStringList{QStringLiteral("a.jpg")});

    EXPECT_TRUE(CopyFileChangeName(source, D(QStringLiteral("neuf/sous/b.jpg")), false));
    EXPECT_EQ(Lit(QStringLiteral("neuf/sous/b.jpg")), QByteArray("nouveau"));
}

TEST_F(BoDiskCopies, NothingHappensWithoutASource)
{
    UnicodeString vide;
    EXPECT_FALSE(CopyFileIfNotExists(vide, D(QStringLiteral("cree")), false));
    EXPECT_FALSE(CopyFileIfNotExists_V2(vide, D(QStringLiteral("cree"))));
    EXPECT_FALSE(CopyFileChangeName(vide, D(QStringLiteral("cree/a")), false));
    UnicodeString absente = D(QStringLiteral("absente.jpg"));
    EXPECT_FALSE(CopyFileIfNotExists(absente, D(QStringLiteral("cree")), false));
    UnicodeString source = Ecrit(QStringLiteral("a.jpg"));
    EXPECT_FALSE(CopyFileIfNotExists(source, u"", false));
    EXPECT_FALSE(Existe(QStringLiteral("cree")));
}

TEST_F(BoDiskCopies, AnUnreadableSourceIsNeverTakenForTheFileAlreadyThere)
{
    // Reading the process's memory file fails from its start.
    Ecrit(QStringLiteral("dst/mem"), "garde");
    for (const bool keepBoth : {false, true}) {
        TMessageBoxResponder responder;
        UnicodeString source = u"/proc/self/mem";
        EXPECT_FALSE(CopyFileIfNotExists(source, D(QStringLiteral("dst")), keepBoth));
        EXPECT_FALSE(CopyFileIfNotExists_V2(source, D(QStringLiteral("dst"))));
        EXPECT_EQ(Lit(QStringLiteral("dst/mem")), QByteArray("garde"));
        EXPECT_EQ(Fichiers(D(QStringLiteral("dst"))), QStringList{QStringLiteral("mem")});
        EXPECT_TRUE(responder.Requests().empty());
    }
    EXPECT_TRUE(Corbeille().isEmpty());
}

TEST_F(BoDiskCopies, ACopyThatDoesNotMatchItsSourceIsReported)
{
    // The process's I/O counters change with every read, the copy's own included.
    if (!QFileInfo::exists(QStringLiteral("/proc/self/io"))) GTEST_SKIP() << "no I/O counters here";
    Ecrit(QStringLiteral("dst/io"), "ancien");
    TMessageBoxResponder responder;
    UnicodeString source = u"/proc/self/io";
    EXPECT_FALSE(CopyFileIfNotExists(source, D(QStringLiteral("dst")), false));
    const std::vector<TMessageBoxRequest> avertissements = responder.Requests();
    ASSERT_EQ(avertissements.size(), 1u);
    EXPECT_EQ(avertissements[0].Message, UnicodeString(u"md5 changé !"));
    EXPECT_EQ(avertissements[0].Type, mtWarning);
    EXPECT_EQ(avertissements[0].Caption, UnicodeString(u"Avertissement"));
    EXPECT_TRUE(avertissements[0].Buttons == TMsgDlgButtons(mbOK));
    EXPECT_NE(Lit(QStringLiteral("dst/io")), QByteArray("ancien"));  // the copy stays where it was written
}
