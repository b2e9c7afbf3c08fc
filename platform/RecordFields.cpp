#include "platform/RecordFields.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <climits>
#include <string>

namespace {

// The first capacity bytes of text, then NULs up to size bytes; false when text was longer.
bool WriteAnsiField(std::vector<uint8_t>& bytes, std::string_view text, int capacity, int size)
{
    const size_t kept = std::min(text.size(), static_cast<size_t>(capacity));
    bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(kept));
    bytes.insert(bytes.end(), static_cast<size_t>(size) - kept, 0);
    return kept == text.size();
}

}  // namespace

void TRecordWriter::WriteLittleEndian(uint64_t value, int byteCount)
{
    for (int i = 0; i < byteCount; ++i) bytes_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void TRecordWriter::WriteFloat32(float value)
{
    WriteUInt32(std::bit_cast<uint32_t>(value));
}

void TRecordWriter::WriteFloat64(double value)
{
    WriteUInt64(std::bit_cast<uint64_t>(value));
}

void TRecordWriter::WritePadding(int count, uint8_t value)
{
    if (count > 0) bytes_.insert(bytes_.end(), static_cast<size_t>(count), value);
}

bool TRecordWriter::WriteAnsiText(const AnsiString& text, int size)
{
    if (size <= 0) return false;
    return WriteAnsiField(bytes_, text.view(), size - 1, size);
}

bool TRecordWriter::WriteAnsiBytes(const AnsiString& text, int size)
{
    if (size < 0) return false;
    return WriteAnsiField(bytes_, text.view(), size, size);
}

bool TRecordWriter::WriteWideText(const UnicodeString& text, int units)
{
    if (units <= 0) return false;
    const int length = text.Length();
    int kept = std::min(length, units - 1);
    if (kept < length && kept > 0 && QChar::isHighSurrogate(text.c_str()[kept - 1])) --kept;
    for (int i = 0; i < kept; ++i) WriteUInt16(text.c_str()[i]);
    WritePadding(2 * (units - kept));
    return kept == length;
}

std::span<const uint8_t> TRecordReader::Take(int count)
{
    if (failed_ || count < 0 || static_cast<size_t>(count) > bytes_.size() - position_) {
        failed_ = true;
        return {};
    }
    const auto taken = bytes_.subspan(position_, static_cast<size_t>(count));
    position_ += static_cast<size_t>(count);
    return taken;
}

uint64_t TRecordReader::ReadLittleEndian(int byteCount)
{
    const auto bytes = Take(byteCount);
    uint64_t value = 0;
    for (size_t i = 0; i < bytes.size(); ++i) value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return value;
}

float TRecordReader::ReadFloat32()
{
    return std::bit_cast<float>(ReadUInt32());
}

double TRecordReader::ReadFloat64()
{
    return std::bit_cast<double>(ReadUInt64());
}

bool TRecordReader::ReadBytes(std::span<uint8_t> target)
{
    if (target.size() > static_cast<size_t>(INT_MAX)) {
        failed_ = true;
        return false;
    }
    const auto bytes = Take(static_cast<int>(target.size()));
    if (failed_) return false;
    std::copy(bytes.begin(), bytes.end(), target.begin());
    return true;
}

void TRecordReader::Skip(int count)
{
    Take(count);
}

AnsiString TRecordReader::ReadAnsiText(int size)
{
    const auto bytes = Take(size);
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return AnsiString(std::string(bytes.begin(), end));
}

UnicodeString TRecordReader::ReadWideText(int units)
{
    const auto bytes = Take(units >= 0 && units <= INT_MAX / 2 ? 2 * units : -1);
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
        if (unit == 0) break;
        text += unit;
    }
    return UnicodeString(text.c_str(), static_cast<int>(text.size()));
}
