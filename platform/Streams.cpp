#include "platform/Streams.h"

#include "platform/Exceptions.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

UnicodeString QuotedName(const UnicodeString& fileName)
{
    return u"« " + fileName + u" »";
}

[[noreturn]] void RaiseOpenError(const UnicodeString& fileName)
{
    throw EFOpenError(u"Impossible d'ouvrir le fichier " + QuotedName(fileName));
}

[[noreturn]] void RaiseCreateError(const UnicodeString& fileName)
{
    throw EFCreateError(u"Impossible de créer le fichier " + QuotedName(fileName));
}

int OpenFlags(uint16_t mode)
{
    if ((mode & fmCreate) == fmCreate) return O_RDWR | O_CREAT | O_TRUNC;
    switch (mode & 0x0003) {
    case fmOpenRead: return O_RDONLY;
    case fmOpenWrite: return O_WRONLY;
    case fmOpenReadWrite: return O_RDWR;
    default: return -1;
    }
}

// Repeats a read or a write until count bytes have moved, the end of the file or an error.
template <class Byte, class Call>
int64_t Transfer(Byte* bytes, int64_t count, Call call)
{
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = call(bytes + done, static_cast<size_t>(std::min<int64_t>(count - done, SSIZE_MAX)));
        if (n > 0)
            done += n;
        else if (n == 0 || errno != EINTR)
            break;
    }
    return done;
}

}  // namespace

void TStream::ReadBuffer(void* buffer, int64_t count)
{
    if (count > 0 && Read(buffer, count) != count) throw EReadError(u"Erreur de lecture du flux");
}

void TStream::WriteBuffer(const void* buffer, int64_t count)
{
    if (count > 0 && Write(buffer, count) != count) throw EWriteError(u"Erreur d'écriture du flux");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count <= 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr int64_t kChunk = 64 * 1024;
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min(count, kChunk)));
    for (int64_t left = count; left > 0;) {
        const int64_t n = std::min(left, kChunk);
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= n;
    }
    return count;
}

TFileStream::TFileStream(const UnicodeString& fileName, uint16_t mode) : fileName_(fileName)
{
    const bool creating = (mode & fmCreate) == fmCreate;
    const int flags = OpenFlags(mode);
    if (flags != -1) {
        const QByteArray path = QFile::encodeName(fileName);
        do {
            fd_ = ::open(path.constData(), flags | O_CLOEXEC, 0666);
        } while (fd_ == -1 && errno == EINTR);
    }
    struct stat info {};
    if (fd_ != -1 && (::fstat(fd_, &info) != 0 || S_ISDIR(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    if (fd_ == -1) {
        if (creating) RaiseCreateError(fileName);
        RaiseOpenError(fileName);
    }
}

TFileStream::~TFileStream()
{
    ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count)
{
    return Transfer(static_cast<uint8_t*>(buffer), count, [this](uint8_t* bytes, size_t n) { return ::read(fd_, bytes, n); });
}

int64_t TFileStream::Write(const void* buffer, int64_t count)
{
    return Transfer(static_cast<const uint8_t*>(buffer), count,
                    [this](const uint8_t* bytes, size_t n) { return ::write(fd_, bytes, n); });
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    return ::lseek(fd_, offset, whence);
}

int64_t TFileStream::Position() const
{
    return ::lseek(fd_, 0, SEEK_CUR);
}

int64_t TFileStream::Size() const
{
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? info.st_size : 0;
}

void TFileStream::SetSize(int64_t size)
{
    if (size < 0 || ::ftruncate(fd_, size) != 0)
        throw EWriteError(u"Impossible de changer la taille du fichier " + QuotedName(fileName_));
    Seek(size, soBeginning);
}

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    const int64_t n = std::clamp<int64_t>(Size() - position_, 0, std::max<int64_t>(count, 0));
    if (n > 0) std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0) return 0;
    if (position_ + count > Size()) bytes_.resize(static_cast<size_t>(position_ + count));
    std::memcpy(bytes_.data() + position_, buffer, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? position_ : Size();
    if (base + offset < 0) return -1;
    position_ = base + offset;
    return position_;
}

void TMemoryStream::SetSize(int64_t size)
{
    bytes_.resize(static_cast<size_t>(std::max<int64_t>(size, 0)));
    position_ = std::min(position_, Size());
}

void TMemoryStream::Clear()
{
    bytes_.clear();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source)
{
    source.SetPosition(0);
    const int64_t size = source.Size();
    SetSize(size);
    position_ = 0;
    source.ReadBuffer(bytes_.data(), size);
}

void TMemoryStream::LoadFromFile(const UnicodeString& fileName)
{
    TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target) const
{
    target.WriteBuffer(bytes_.data(), Size());
}

void TMemoryStream::SaveToFile(const UnicodeString& fileName) const
{
    SaveBytesToFile(fileName, bytes_.data(), Size());
}

void SaveBytesToFile(const UnicodeString& fileName, const void* bytes, int64_t count)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) RaiseCreateError(fileName);
    if (count > 0 && file.write(static_cast<const char*>(bytes), count) != count) {
        file.cancelWriting();
        RaiseCreateError(fileName);
    }
    if (!file.commit()) RaiseCreateError(fileName);
}
