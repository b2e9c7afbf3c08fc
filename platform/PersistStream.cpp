#include "platform/PersistStream.h"

#include "platform/Codepage.h"

#include <QFile>
#include <QSaveFile>

#include <bit>
#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

namespace {

constexpr char Magic[4] = {'T', 'L', 'P', 'S'};
constexpr uint32_t NullLength = 0xFFFFFFFFu;
constexpr uint8_t NullPointerTag = 0;
constexpr uint8_t ObjectTag = 1;
// Deeper nesting than any stored object has: only damaged data gets there, and it must not
// exhaust the stack.
constexpr int MaxObjectDepth = 100;

class TRegistry {
public:
    static TRegistry& Instance()
    {
        static TRegistry registry;
        return registry;
    }

    void Add(const TStreamableClass& cls, std::type_index type)
    {
        std::lock_guard lock(mutex_);
        if (cls.Name().IsEmpty() || byName_.contains(cls.Name().str()) || byType_.contains(type))
            throw std::logic_error("streamable class registered twice or without a name: " + cls.Name().str());
        byName_.emplace(cls.Name().str(), &cls);
        byType_.emplace(type, &cls);
    }

    void Remove(const TStreamableClass& cls, std::type_index type)
    {
        std::lock_guard lock(mutex_);
        byName_.erase(cls.Name().str());
        byType_.erase(type);
    }

    const TStreamableClass* FindByName(const std::string& name) const
    {
        std::lock_guard lock(mutex_);
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

    const TStreamableClass* FindByType(std::type_index type) const
    {
        std::lock_guard lock(mutex_);
        const auto it = byType_.find(type);
        return it == byType_.end() ? nullptr : it->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, const TStreamableClass*> byName_;
    std::map<std::type_index, const TStreamableClass*> byType_;
};

}  // namespace

// ---- class registry

TStreamableClass::TStreamableClass(const char* name, uint32_t version, const std::type_info& type, TBuilder build,
                                   TWriter write, TReader read)
    : name_(name), version_(version), type_(type), build_(build), write_(std::move(write)), read_(std::move(read))
{
    TRegistry::Instance().Add(*this, type_);
}

TStreamableClass::~TStreamableClass()
{
    TRegistry::Instance().Remove(*this, type_);
}

const TStreamableClass* TStreamableClass::FindByName(const AnsiString& name)
{
    return TRegistry::Instance().FindByName(name.str());
}

const TStreamableClass* TStreamableClass::FindByType(const std::type_info& type)
{
    return TRegistry::Instance().FindByType(type);
}

// ---- writing

opstream::opstream()
{
    put(Magic, sizeof Magic);
    writeWord32(StreamVersion);
}

opstream::~opstream() = default;

void opstream::put(const void* data, size_t count)
{
    if (good()) data_.append(static_cast<const char*>(data), static_cast<qsizetype>(count));
}

void opstream::writeByte(uint8_t value)
{
    put(&value, 1);
}

void opstream::writeWord16(uint16_t value)
{
    const uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
    put(bytes, sizeof bytes);
}

void opstream::writeWord32(uint32_t value)
{
    const uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    put(bytes, sizeof bytes);
}

void opstream::writeBytes(const void* data, size_t count)
{
    put(data, count);
}

void opstream::writeString(const char* text)
{
    if (text == nullptr)
        writeWord32(NullLength);
    else
        writeString(AnsiString(std::string_view(text)));
}

void opstream::writeString(const AnsiString& text)
{
    writeCounted(text.view());
}

void opstream::writeUnicodeString(const UnicodeString& text)
{
    writeCounted(ToUtf8(text));
}

void opstream::writeCounted(std::string_view bytes)
{
    if (bytes.size() >= NullLength) {
        setstate(failbit);
        return;
    }
    writeWord32(static_cast<uint32_t>(bytes.size()));
    put(bytes.data(), bytes.size());
}

void opstream::writeFloat(float value)
{
    writeWord32(std::bit_cast<uint32_t>(value));
}

void opstream::writeDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    writeWord32(static_cast<uint32_t>(bits));
    writeWord32(static_cast<uint32_t>(bits >> 32));
}

void opstream::writePtr(const TStreamableBase* object)
{
    if (object == nullptr)
        writeByte(NullPointerTag);
    else
        writeRef(*object);
}

void opstream::writeRef(const TStreamableBase& object)
{
    const TStreamableClass* cls = TStreamableClass::FindByType(typeid(object));
    if (cls == nullptr) {
        setstate(failbit);
        return;
    }
    writeByte(ObjectTag);
    writeString(cls->Name());
    writeWord32(cls->Version());
    const qsizetype sizeAt = data_.size();
    writeWord32(0);  // the size of the data, known once it is written
    try {
        cls->write_(object, *this);
    } catch (...) {
        setstate(failbit);
        throw;
    }
    if (!good()) return;
    const auto size = static_cast<uint64_t>(data_.size() - sizeAt - 4);
    if (size >= NullLength) {
        setstate(failbit);
        return;
    }
    for (int i = 0; i < 4; ++i) data_[sizeAt + i] = static_cast<char>(size >> (8 * i));
}

// ---- reading

// The bounds of the object being read: its read function cannot go past its own data, and must
// consume all of it.
class ipstream::TFrame {
public:
    TFrame(ipstream& is, size_t size) : is_(is), outerEnd_(is.end_)
    {
        is_.end_ = is_.pos_ + size;
        ++is_.depth_;
    }
    ~TFrame()
    {
        is_.end_ = outerEnd_;
        --is_.depth_;
    }
    TFrame(const TFrame&) = delete;
    TFrame& operator=(const TFrame&) = delete;

private:
    ipstream& is_;
    size_t outerEnd_;
};

ipstream::ipstream() = default;

ipstream::~ipstream() = default;

void ipstream::load(QByteArray data)
{
    data_ = std::move(data);
    pos_ = 0;
    end_ = static_cast<size_t>(data_.size());
    const char* magic = take(sizeof Magic);
    const uint32_t version = readWord32();
    if (!good()) return;
    if (std::memcmp(magic, Magic, sizeof Magic) != 0 || version == 0 || version > StreamVersion)
        setstate(failbit);
    else
        version_ = version;
}

const char* ipstream::take(size_t count)
{
    if (!good()) return nullptr;
    if (count > remaining()) {
        setstate(eofbit | failbit);
        return nullptr;
    }
    const char* p = data_.constData() + pos_;
    pos_ += count;
    return p;
}

uint8_t ipstream::readByte()
{
    const char* p = take(1);
    return p ? static_cast<uint8_t>(p[0]) : 0;
}

uint16_t ipstream::readWord16()
{
    const auto* p = reinterpret_cast<const uint8_t*>(take(2));
    return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
}

uint32_t ipstream::readWord32()
{
    const auto* p = reinterpret_cast<const uint8_t*>(take(4));
    return p ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24 : 0;
}

void ipstream::readBytes(void* data, size_t count)
{
    if (count == 0) return;
    const char* p = take(count);
    if (p)
        std::memcpy(data, p, count);
    else
        std::memset(data, 0, count);
}

float ipstream::readFloat()
{
    return std::bit_cast<float>(readWord32());
}

double ipstream::readDouble()
{
    const uint64_t low = readWord32();
    const uint64_t high = readWord32();
    return std::bit_cast<double>(low | high << 32);
}

std::optional<std::string_view> ipstream::readCounted()
{
    const uint32_t length = readWord32();
    if (!good() || length == NullLength) return std::nullopt;
    // A length beyond the data is damage, not a reason to allocate it.
    if (length > remaining()) {
        setstate(failbit);
        return std::nullopt;
    }
    return std::string_view(take(length), length);
}

char* ipstream::readString()
{
    const std::optional<std::string_view> bytes = readCounted();
    if (!bytes) return nullptr;
    char* text = new char[bytes->size() + 1];
    std::memcpy(text, bytes->data(), bytes->size());
    text[bytes->size()] = '\0';
    return text;
}

AnsiString ipstream::readAnsiString()
{
    return AnsiString(readCounted().value_or(std::string_view()));
}

UnicodeString ipstream::readUnicodeString()
{
    return FromUtf8(readCounted().value_or(std::string_view()));
}

const TStreamableClass* ipstream::readFrameHeader(uint32_t& version, size_t& size)
{
    if (readByte() != ObjectTag) {
        setstate(failbit);
        return nullptr;
    }
    const AnsiString name = readAnsiString();
    version = readWord32();
    size = readWord32();
    if (!good()) return nullptr;
    const TStreamableClass* cls = TStreamableClass::FindByName(name);
    if (size > remaining() || cls == nullptr || version > cls->Version() || depth_ >= MaxObjectDepth) {
        setstate(failbit);
        return nullptr;
    }
    return cls;
}

void ipstream::readFrameData(const TStreamableClass& cls, TStreamableBase& object, uint32_t version, size_t size)
{
    const TFrame frame(*this, size);
    cls.read_(object, *this, version);
    if (pos_ != end_) setstate(failbit);
}

std::unique_ptr<TStreamableBase> ipstream::readObject()
{
    if (good() && remaining() > 0 && static_cast<uint8_t>(data_[pos_]) == NullPointerTag) {
        ++pos_;
        return nullptr;
    }
    uint32_t version = 0;
    size_t size = 0;
    const TStreamableClass* cls = readFrameHeader(version, size);
    if (cls == nullptr) return nullptr;
    std::unique_ptr<TStreamableBase> object = cls->build_();
    readFrameData(*cls, *object, version, size);
    if (!good()) return nullptr;
    return object;
}

void ipstream::readRef(TStreamableBase& object)
{
    uint32_t version = 0;
    size_t size = 0;
    const TStreamableClass* stored = readFrameHeader(version, size);
    if (stored == nullptr) return;
    if (stored != TStreamableClass::FindByType(typeid(object))) {
        setstate(failbit);
        return;
    }
    readFrameData(*stored, object, version, size);
}

// ---- files and memory

ofpstream::ofpstream(const UnicodeString& path)
    : file_(std::make_unique<QSaveFile>(path)), uncaughtAtOpen_(std::uncaught_exceptions())
{
    if (!file_->open(QIODevice::WriteOnly)) {
        file_.reset();
        setstate(badbit);
    }
}

ofpstream::~ofpstream()
{
    if (std::uncaught_exceptions() > uncaughtAtOpen_) return;  // leaves the old file as it was
    close();
}

void ofpstream::close()
{
    if (!file_) return;
    const std::unique_ptr<QSaveFile> file = std::move(file_);
    if (!good()) return;  // a failed write never replaces the old file
    if (file->write(bytes()) != bytes().size() || !file->commit()) setstate(badbit);
}

ifpstream::ifpstream(const UnicodeString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setstate(badbit);
        return;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setstate(badbit);
        return;
    }
    load(std::move(content));
}

ipmemstream::ipmemstream(QByteArray data)
{
    load(std::move(data));
}

// ---- operators of plain values

opstream& operator<<(opstream& os, char value) { os.writeByte(static_cast<uint8_t>(value)); return os; }
opstream& operator<<(opstream& os, signed char value) { os.writeByte(static_cast<uint8_t>(value)); return os; }
opstream& operator<<(opstream& os, unsigned char value) { os.writeByte(value); return os; }
opstream& operator<<(opstream& os, int16_t value) { os.writeWord16(static_cast<uint16_t>(value)); return os; }
opstream& operator<<(opstream& os, uint16_t value) { os.writeWord16(value); return os; }
opstream& operator<<(opstream& os, int32_t value) { os.writeWord32(static_cast<uint32_t>(value)); return os; }
opstream& operator<<(opstream& os, uint32_t value) { os.writeWord32(value); return os; }
opstream& operator<<(opstream& os, bool value) { os.writeWord16(value ? 1 : 0); return os; }
opstream& operator<<(opstream& os, float value) { os.writeFloat(value); return os; }
opstream& operator<<(opstream& os, double value) { os.writeDouble(value); return os; }
opstream& operator<<(opstream& os, const char* text) { os.writeString(text); return os; }

ipstream& operator>>(ipstream& is, char& value) { value = static_cast<char>(is.readByte()); return is; }
ipstream& operator>>(ipstream& is, signed char& value) { value = static_cast<signed char>(is.readByte()); return is; }
ipstream& operator>>(ipstream& is, unsigned char& value) { value = is.readByte(); return is; }
ipstream& operator>>(ipstream& is, int16_t& value) { value = static_cast<int16_t>(is.readWord16()); return is; }
ipstream& operator>>(ipstream& is, uint16_t& value) { value = is.readWord16(); return is; }
ipstream& operator>>(ipstream& is, int32_t& value) { value = static_cast<int32_t>(is.readWord32()); return is; }
ipstream& operator>>(ipstream& is, uint32_t& value) { value = is.readWord32(); return is; }
ipstream& operator>>(ipstream& is, bool& value) { value = is.readWord16() == 1; return is; }
ipstream& operator>>(ipstream& is, float& value) { value = is.readFloat(); return is; }
ipstream& operator>>(ipstream& is, double& value) { value = is.readDouble(); return is; }
ipstream& operator>>(ipstream& is, char*& text) { text = is.readString(); return is; }
