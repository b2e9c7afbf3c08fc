#pragma once
// Stored records are read and written field by field, little-endian, whatever the machine and
// the compiler's struct layout (packed links, padding bytes and pointers differ from the
// Windows build that defined the formats). Never copy a C++ struct to or from a record.
//
// Text fields of fixed capacity:
// - 8-bit text of n bytes, Windows-1252, ended by a NUL within the n bytes and padded with NULs;
// - UTF-16LE text of n code units, ended by a NUL unit and padded with NUL units.
// A text that does not fit is never cut silently: the writers say so by returning false.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <cstdint>
#include <span>
#include <vector>

class TRecordWriter {
public:
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    int Size() const { return static_cast<int>(bytes_.size()); }

    void WriteUInt8(uint8_t value) { bytes_.push_back(value); }
    void WriteInt8(int8_t value) { WriteUInt8(static_cast<uint8_t>(value)); }
    void WriteUInt16(uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteInt16(int16_t value) { WriteUInt16(static_cast<uint16_t>(value)); }
    void WriteUInt32(uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteUInt64(uint64_t value) { WriteLittleEndian(value, 8); }
    void WriteInt64(int64_t value) { WriteUInt64(static_cast<uint64_t>(value)); }
    void WriteFloat32(float value);
    void WriteFloat64(double value);
    void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
    // count bytes of value (padding, reserved space).
    void WritePadding(int count, uint8_t value = 0);

    // NUL-terminated 8-bit field of size bytes. A text longer than size - 1 bytes gives false;
    // the field then holds its first size - 1 bytes, so that the record keeps its layout.
    [[nodiscard]] bool WriteAnsiText(const AnsiString& text, int size);
    // 8-bit field of exactly size bytes: the text, then NULs; a text of exactly size bytes
    // fills the field without terminator. Longer: false, the field holds the first size bytes.
    [[nodiscard]] bool WriteAnsiBytes(const AnsiString& text, int size);
    // NUL-terminated UTF-16LE field of units code units; false when the text has more than
    // units - 1 units (the field then holds what fits, never half a surrogate pair).
    [[nodiscard]] bool WriteWideText(const UnicodeString& text, int units);

private:
    void WriteLittleEndian(uint64_t value, int byteCount);

    std::vector<uint8_t> bytes_;
};

// Reads fields in order from a byte span. A read that would pass the end reads nothing, gives
// 0 or an empty text and sets Failed(); the failure stays, and every later read fails too, so
// that a short record never yields fields taken from the wrong offsets.
class TRecordReader {
public:
    explicit TRecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    int Position() const { return static_cast<int>(position_); }
    int Remaining() const { return static_cast<int>(bytes_.size() - position_); }

    uint8_t ReadUInt8() { return static_cast<uint8_t>(ReadLittleEndian(1)); }
    int8_t ReadInt8() { return static_cast<int8_t>(ReadUInt8()); }
    uint16_t ReadUInt16() { return static_cast<uint16_t>(ReadLittleEndian(2)); }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    uint32_t ReadUInt32() { return static_cast<uint32_t>(ReadLittleEndian(4)); }
    int32_t ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }
    uint64_t ReadUInt64() { return ReadLittleEndian(8); }
    int64_t ReadInt64() { return static_cast<int64_t>(ReadUInt64()); }
    float ReadFloat32();
    double ReadFloat64();
    // Copies count bytes; on failure target is left untouched.
    bool ReadBytes(std::span<uint8_t> target);
    void Skip(int count);

    // The text up to the first NUL within the size bytes (all of them when there is none).
    AnsiString ReadAnsiText(int size);
    // The text up to the first NUL unit within the units code units.
    UnicodeString ReadWideText(int units);

private:
    // The next count bytes, or an empty span (and the failure set) when they are not all there.
    std::span<const uint8_t> Take(int count);
    uint64_t ReadLittleEndian(int byteCount);

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool failed_ = false;
};
