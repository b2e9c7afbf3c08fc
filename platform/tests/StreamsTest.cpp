#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class StreamsTest : public ::testing::Test {
protected:
    UnicodeString PathOf(const char16_t* name) const { return dir_.filePath(QString::fromUtf16(name)); }

    static std::string Contents(const UnicodeString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return "<absent>";
        return file.readAll().toStdString();
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(StreamsTest, FileReadsStopAtTheEndWithoutError)
{
    const UnicodeString path = PathOf(u"données é.bin");
    {
        TFileStream file(path, fmCreate);
        file.WriteBuffer("abcdef", 6);
        EXPECT_EQ(file.Position(), 6);
        EXPECT_EQ(file.Size(), 6);
    }
    TFileStream file(path, fmOpenRead | fmShareDenyWrite);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4);
    EXPECT_EQ(file.Read(buffer, 4), 2);  // short read: what is there
    EXPECT_EQ(std::string(buffer, 2), "ef");
    EXPECT_EQ(file.Read(buffer, 4), 0);  // at the end: nothing, no error
    EXPECT_EQ(file.Seek(-3, soFromEnd), 3);
    EXPECT_THROW(file.ReadBuffer(buffer, 4), EReadError);
    EXPECT_EQ(file.Seek(-1, soFromBeginning), -1);
    EXPECT_EQ(file.Write("x", 1), 0);  // opened for reading only
    EXPECT_THROW(file.WriteBuffer("x", 1), EWriteError);
}

TEST_F(StreamsTest, OpenModes)
{
    const UnicodeString path = PathOf(u"modes.bin");
    {
        TFileStream file(path, fmCreate | fmShareExclusive);
        file.WriteBuffer("0123456789", 10);
    }
    {
        TFileStream file(path, fmOpenWrite);  // does not empty the file
        file.Seek(2, soFromBeginning);
        file.WriteBuffer("ab", 2);
    }
    EXPECT_EQ(Contents(path), "01ab456789");
    {
        TFileStream file(path, fmOpenReadWrite);
        file.SetSize(4);
        EXPECT_EQ(file.Position(), 4);
        file.WriteBuffer("Z", 1);
        file.Seek(2, soFromCurrent);  // past the end: the gap reads as zeros
        file.WriteBuffer("Y", 1);
    }
    EXPECT_EQ(Contents(path), std::string("01abZ\0\0Y", 8));
    {
        TFileStream file(path, fmCreate);  // empties an existing file
        EXPECT_EQ(file.Size(), 0);
    }
}

TEST_F(StreamsTest, OpenFailuresRaiseWithTheFileName)
{
    const UnicodeString missing = PathOf(u"absent.bin");
    try {
        TFileStream file(missing, fmOpenRead);
        FAIL() << "opened a missing file";
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.Message(), u"Impossible d'ouvrir le fichier « " + missing + u" »");
    }
    const UnicodeString inMissingFolder = PathOf(u"absent/nouveau.bin");
    try {
        TFileStream file(inMissingFolder, fmCreate);
        FAIL() << "created a file in a missing folder";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), u"Impossible de créer le fichier « " + inMissingFolder + u" »");
    }
    EXPECT_THROW(TFileStream(dir_.path(), fmOpenRead), EFOpenError);  // a folder is not a file
    EXPECT_THROW(TFileStream(missing, 3), EFOpenError);                // no such access mode
}

TEST_F(StreamsTest, FilePositionsAndSizesAre64Bit)
{
    const UnicodeString path = PathOf(u"large.bin");
    TFileStream file(path, fmCreate);
    const int64_t beyond4G = 5'000'000'000LL;
    EXPECT_EQ(file.Seek(beyond4G, soFromBeginning), beyond4G);
    file.WriteBuffer("x", 1);
    EXPECT_EQ(file.Size(), beyond4G + 1);
    EXPECT_EQ(file.Position(), beyond4G + 1);
}

TEST_F(StreamsTest, MemoryStreamGrowsWithZerosAndClampsOnShrink)
{
    TMemoryStream memory;
    memory.WriteBuffer("abc", 3);
    EXPECT_EQ(memory.Seek(2, soFromCurrent), 5);
    memory.WriteBuffer("d", 1);
    EXPECT_EQ(memory.Size(), 6);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.Memory()), 6), std::string("abc\0\0d", 6));

    memory.SetSize(2);
    EXPECT_EQ(memory.Position(), 2);
    memory.SetSize(4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(memory.Memory()), 4), std::string("ab\0\0", 4));

    char buffer[4] = {};
    memory.SetPosition(3);
    EXPECT_EQ(memory.Read(buffer, 4), 1);
    EXPECT_EQ(memory.Read(buffer, 4), 0);
    EXPECT_EQ(memory.Read(buffer, -1), 0);
    EXPECT_EQ(memory.Seek(-1, soFromBeginning), -1);
    EXPECT_EQ(memory.Position(), 4);
    memory.SetPosition(10);
    EXPECT_EQ(memory.Read(buffer, 4), 0);
    memory.Clear();
    EXPECT_EQ(memory.Size(), 0);
    EXPECT_EQ(memory.Position(), 0);
}

TEST_F(StreamsTest, CopyAndFileRoundTrips)
{
    TMemoryStream source;
    std::string bytes;
    for (int i = 0; i < 200'000; ++i) bytes += static_cast<char>(i * 7);
    source.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));

    const UnicodeString path = PathOf(u"copie.bin");
    {
        TFileStream file(path, fmCreate);
        EXPECT_EQ(file.CopyFrom(source, 0), 200'000);  // 0: the whole source from its start
    }
    TMemoryStream loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(loaded.Position(), 0);
    ASSERT_EQ(loaded.Size(), 200'000);
    EXPECT_EQ(std::memcmp(loaded.Memory(), bytes.data(), bytes.size()), 0);

    TMemoryStream part;
    loaded.SetPosition(199'990);
    EXPECT_EQ(part.CopyFrom(loaded, 10), 10);
    EXPECT_THROW(part.CopyFrom(loaded, 1), EReadError);  // nothing left in the source

    const UnicodeString saved = PathOf(u"partie.bin");
    part.SaveToFile(saved);
    EXPECT_EQ(Contents(saved), bytes.substr(199'990));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST_F(StreamsTest, SavingReplacesTheOldFileWholeOrNotAtAll)
{
    const UnicodeString path = PathOf(u"atomique.bin");
    SaveBytesToFile(path, "ancien", 6);
    SaveBytesToFile(path, "neuf", 4);
    EXPECT_EQ(Contents(path), "neuf");
    EXPECT_THROW(SaveBytesToFile(PathOf(u"absent/x.bin"), "x", 1), EFCreateError);
    EXPECT_THROW(SaveBytesToFile(dir_.path(), "x", 1), EFCreateError);
    EXPECT_EQ(Contents(path), "neuf");
}
