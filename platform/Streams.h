#pragma once
// Byte streams with the runtime's semantics: Read and Write return the bytes moved (a read at
// the end of the data gives 0, never an error); ReadBuffer and WriteBuffer raise EReadError and
// EWriteError when fewer bytes move; positions and sizes are 64-bit. Properties follow one
// rule: Position() reads, SetPosition() writes.

#include "platform/UnicodeString.h"

#include <cstdint>
#include <vector>

enum TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };
inline constexpr TSeekOrigin soFromBeginning = soBeginning;
inline constexpr TSeekOrigin soFromCurrent = soCurrent;
inline constexpr TSeekOrigin soFromEnd = soEnd;

class TStream {
public:
    virtual ~TStream() = default;
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;

    // Bytes moved, between 0 and count (0 for a negative count).
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    // The new position, or -1 when it would fall before the start (the position then stays).
    // A position past the end is allowed; writing there fills the gap with zeros.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t Position() const = 0;
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    virtual int64_t Size() const = 0;
    virtual void SetSize(int64_t size) = 0;

    void ReadBuffer(void* buffer, int64_t count);
    void WriteBuffer(const void* buffer, int64_t count);
    // Copies count bytes from the source's position; count 0 or less copies the whole source
    // from its start. Returns the bytes copied; a short source raises EReadError.
    int64_t CopyFrom(TStream& source, int64_t count);
};

// Open modes: one access mode, optionally or-ed with one share mode. Share modes are accepted
// for the callers' sake and have no effect here (Linux has no mandatory file sharing).
enum : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    // Creates the file, or empties it when it exists, opened for reading and writing.
    fmCreate = 0xFF00,
};

class TFileStream : public TStream {
public:
    // Raises EFCreateError ("Impossible de créer le fichier « X »") or EFOpenError
    // ("Impossible d'ouvrir le fichier « X »"). A folder is not a file and is refused.
    TFileStream(const UnicodeString& fileName, uint16_t mode);
    ~TFileStream() override;

    const UnicodeString& FileName() const { return fileName_; }

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Position() const override;
    int64_t Size() const override;
    // Cuts or extends the file (with zeros) and moves the position to the new end.
    void SetSize(int64_t size) override;

private:
    UnicodeString fileName_;
    int fd_ = -1;
};

class TMemoryStream : public TStream {
public:
    uint8_t* Memory() { return bytes_.data(); }
    const uint8_t* Memory() const { return bytes_.data(); }

    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Position() const override { return position_; }
    int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
    // Growth is filled with zeros; a position past the new end moves to the end.
    void SetSize(int64_t size) override;
    void Clear();

    // The whole source from its start; this stream's position goes back to 0.
    void LoadFromStream(TStream& source);
    void LoadFromFile(const UnicodeString& fileName);
    void SaveToStream(TStream& target) const;
    void SaveToFile(const UnicodeString& fileName) const;

private:
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

// Writes a whole file through a temporary file renamed over the target, so that a failure
// never leaves a half-written file in place of the old one. Raises EFCreateError.
void SaveBytesToFile(const UnicodeString& fileName, const void* bytes, int64_t count);
