#include "platform/Codepage.h"
#include "platform/RecordFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

}  // namespace

TEST(RecordFields, NumbersAreLittleEndianAndReadBackExactly)
{
    TRecordWriter writer;
    writer.WriteUInt8(0xAB);
    writer.WriteInt8(-2);
    writer.WriteInt16(-3);
    writer.WriteUInt16(0x1234);
    writer.WriteInt32(-19);
    writer.WriteUInt32(0xDEADBEEF);
    writer.WriteInt64(std::numeric_limits<int64_t>::min());
    writer.WriteUInt64(0x0102030405060708ULL);
    writer.WriteFloat32(1.5f);
    writer.WriteFloat64(-2.0);
    writer.WritePadding(3);
    const Bytes expected = {
        0xAB, 0xFE, 0xFD, 0xFF, 0x34, 0x12, 0xED, 0xFF, 0xFF, 0xFF, 0xEF, 0xBE, 0xAD, 0xDE,  //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,                                      //
        0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,                                      //
        0x00, 0x00, 0xC0, 0x3F,                                                              //
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,                                      //
        0x00, 0x00, 0x00};
    EXPECT_EQ(writer.Bytes(), expected);

    TRecordReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadUInt8(), 0xAB);
    EXPECT_EQ(reader.ReadInt8(), -2);
    EXPECT_EQ(reader.ReadInt16(), -3);
    EXPECT_EQ(reader.ReadUInt16(), 0x1234);
    EXPECT_EQ(reader.ReadInt32(), -19);
    EXPECT_EQ(reader.ReadUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reader.ReadUInt64(), 0x0102030405060708ULL);
    EXPECT_EQ(reader.ReadFloat32(), 1.5f);
    EXPECT_EQ(reader.ReadFloat64(), -2.0);
    reader.Skip(3);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.Remaining(), 0);
}

TEST(RecordFields, AnsiFieldsKeepTheirSizeAndReportTextsThatDoNotFit)
{
    struct Case {
        const char* utf8;
        int size;
        bool terminated;  // WriteAnsiText (NUL within the field) or WriteAnsiBytes (exact fill)
        bool fits;
        Bytes bytes;
        const char* readBack;
    };
    const Case cases[] = {
        {"été", 5, true, true, {0xE9, 't', 0xE9, 0, 0}, "été"},
        {"abcd", 5, true, true, {'a', 'b', 'c', 'd', 0}, "abcd"},
        {"abcde", 5, true, false, {'a', 'b', 'c', 'd', 0}, "abcd"},
        {"", 3, true, true, {0, 0, 0}, ""},
        {"abcde", 5, false, true, {'a', 'b', 'c', 'd', 'e'}, "abcde"},
        {"ab", 5, false, true, {'a', 'b', 0, 0, 0}, "ab"},
        {"abcdef", 5, false, false, {'a', 'b', 'c', 'd', 'e'}, "abcde"},
    };
    for (const Case& c : cases) {
        TRecordWriter writer;
        const AnsiString text = ANSI(c.utf8);
        const bool fits = c.terminated ? writer.WriteAnsiText(text, c.size) : writer.WriteAnsiBytes(text, c.size);
        writer.WriteUInt8(0x7F);  // the next field stays where the layout puts it
        Bytes expected = c.bytes;
        expected.push_back(0x7F);
        EXPECT_EQ(fits, c.fits) << c.utf8 << " in " << c.size;
        EXPECT_EQ(writer.Bytes(), expected) << c.utf8 << " in " << c.size;

        TRecordReader reader(writer.Bytes());
        EXPECT_EQ(reader.ReadAnsiText(c.size), ANSI(c.readBack));
        EXPECT_EQ(reader.ReadUInt8(), 0x7F);
    }
}

TEST(RecordFields, WideFieldsAreUtf16LittleEndianAndNeverSplitAPair)
{
    TRecordWriter writer;
    EXPECT_TRUE(writer.WriteWideText(u"Łé", 4));
    const Bytes expected = {0x41, 0x01, 0xE9, 0x00, 0, 0, 0, 0};
    EXPECT_EQ(writer.Bytes(), expected);

    // "a𝔸b" is four code units; a field of 3 units keeps "a" only, not half of the pair.
    TRecordWriter cut;
    EXPECT_FALSE(cut.WriteWideText(u"a\U0001D538b", 3));
    EXPECT_EQ(cut.Bytes(), (Bytes{'a', 0, 0, 0, 0, 0}));

    TRecordWriter pair;
    EXPECT_TRUE(pair.WriteWideText(u"a\U0001D538", 4));
    TRecordReader reader(pair.Bytes());
    EXPECT_EQ(reader.ReadWideText(4), UnicodeString(u"a\U0001D538"));
    EXPECT_FALSE(reader.Failed());
}

TEST(RecordFields, ATruncatedRecordFailsCleanlyAndStaysFailed)
{
    const Bytes bytes = {1, 2, 3, 'a', 'b'};
    TRecordReader reader(bytes);
    EXPECT_EQ(reader.ReadUInt16(), 0x0201);
    EXPECT_EQ(reader.ReadUInt32(), 0u);  // only 3 bytes left
    EXPECT_TRUE(reader.Failed());
    EXPECT_EQ(reader.Position(), 2);
    EXPECT_EQ(reader.ReadUInt8(), 0);  // would fit, but the record is already known short
    EXPECT_EQ(reader.ReadAnsiText(2), AnsiString());

    TRecordReader text(bytes);
    EXPECT_EQ(text.ReadAnsiText(6), AnsiString());
    EXPECT_TRUE(text.Failed());

    TRecordReader wide(bytes);
    EXPECT_EQ(wide.ReadWideText(3), UnicodeString());
    EXPECT_TRUE(wide.Failed());

    TRecordReader raw(bytes);
    uint8_t target[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(raw.ReadBytes(target));
    EXPECT_EQ(target[0], 9);
    TRecordReader skip(bytes);
    skip.Skip(-1);
    EXPECT_TRUE(skip.Failed());
}
