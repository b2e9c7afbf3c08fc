#pragma once
// Persistent object streams: settings, options, templates and documents are written as objects
// to an opstream and read back from an ipstream. The byte framing is ours and is described in
// PersistStream.md beside this file.
//
// Reading never trusts the data. A short, damaged or foreign stream sets the error state, and
// from then on every read yields zeros, empty texts and null objects without consuming anything;
// no stored length is believed beyond the bytes that remain. A loop over a stored count must
// therefore also stop when the stream is no longer good().
//
// There is no object identity: the same object written twice is written twice, and read back as
// two objects. Nothing stored by the system shares an object between two places.
//
// A stream belongs to the thread that uses it; the class registry may be read from any thread.

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class QSaveFile;
class opstream;
class ipstream;

// The common base of persistent objects. Deriving from it makes an object streamable once its
// class is registered (TStreamableClass); the base itself carries nothing.
class TStreamableBase {
public:
    virtual ~TStreamableBase() = default;
};

// Marker of the streaming constructor: builds an empty object that reading then fills.
struct TStreamableInit {
    explicit TStreamableInit() = default;
};
inline constexpr TStreamableInit streamableInit{};

// The registration of one streamable class: its name in the stream, its current version, how to
// build an empty one and the member functions that write and read its data. Define one as a
// static object in the class's own library; it registers on load and unregisters on unload:
//
//     const TStreamableClass TTableTV::Streamer(std::type_identity<TTableTV>(), "TTableTV", 2,
//                                               &TTableTV::Sauvegarde, &TTableTV::Restauration);
//
// A static member of the class may name private functions. Reading builds the object with the
// streaming constructor T(streamableInit) when it is accessible, else with T(). The read function
// receives the stored version, never above the registered one.
class TStreamableClass {
public:
    template <class T>
    TStreamableClass(std::type_identity<T>, const char* name, uint32_t version,
                     void (T::*write)(opstream&) const, void (T::*read)(ipstream&, uint32_t))
        : TStreamableClass(name, version, typeid(T), &Build<T>,
                           [write](const TStreamableBase& o, opstream& os) { (dynamic_cast<const T&>(o).*write)(os); },
                           [read](TStreamableBase& o, ipstream& is, uint32_t v) { (dynamic_cast<T&>(o).*read)(is, v); })
    {
        static_assert(std::is_base_of_v<TStreamableBase, T>, "a streamable class derives from TStreamableBase");
    }
    ~TStreamableClass();
    TStreamableClass(const TStreamableClass&) = delete;
    TStreamableClass& operator=(const TStreamableClass&) = delete;

    const AnsiString& Name() const { return name_; }
    uint32_t Version() const { return version_; }

    static const TStreamableClass* FindByName(const AnsiString& name);
    static const TStreamableClass* FindByType(const std::type_info& type);

private:
    friend class opstream;
    friend class ipstream;
    using TBuilder = std::unique_ptr<TStreamableBase> (*)();
    using TWriter = std::function<void(const TStreamableBase&, opstream&)>;
    using TReader = std::function<void(TStreamableBase&, ipstream&, uint32_t)>;

    TStreamableClass(const char* name, uint32_t version, const std::type_info& type, TBuilder build,
                     TWriter write, TReader read);

    template <class T>
    static std::unique_ptr<TStreamableBase> Build()
    {
        if constexpr (std::is_constructible_v<T, TStreamableInit>)
            return std::make_unique<T>(streamableInit);
        else
            return std::make_unique<T>();
    }

    AnsiString name_;
    uint32_t version_;
    std::type_index type_;
    TBuilder build_;
    TWriter write_;
    TReader read_;
};

// Error state shared by both directions. eofbit: the data ended too soon; failbit: the data is
// damaged or not ours (or an object could not be written); badbit: the file could not be opened,
// read or written. Once set, a state stays until clear().
class pstream {
public:
    enum : int { goodbit = 0, eofbit = 1, failbit = 2, badbit = 4 };

    pstream(const pstream&) = delete;
    pstream& operator=(const pstream&) = delete;

    int rdstate() const { return state_; }
    bool good() const { return state_ == goodbit; }
    bool eof() const { return (state_ & eofbit) != 0; }
    bool fail() const { return (state_ & (failbit | badbit)) != 0; }
    bool bad() const { return (state_ & badbit) != 0; }
    void clear(int state = goodbit) { state_ = state; }
    void setstate(int bits) { state_ |= bits; }
    explicit operator bool() const { return !fail(); }
    bool operator!() const { return fail(); }

    // Version of the stream format that this program writes; every stream starts with it.
    static constexpr uint32_t StreamVersion = 1;

protected:
    pstream() = default;
    ~pstream() = default;

private:
    int state_ = goodbit;
};

class opstream : public pstream {
public:
    virtual ~opstream();

    void writeByte(uint8_t value);
    void writeWord16(uint16_t value);
    void writeWord32(uint32_t value);
    void writeBytes(const void* data, size_t count);
    // 8-bit text; a null text stays distinct from an empty one.
    void writeString(const char* text);
    void writeString(const AnsiString& text);
    // UTF-16 text, stored as UTF-8 so that no character is lost.
    void writeUnicodeString(const UnicodeString& text);
    void writeFloat(float value);
    void writeDouble(double value);

    // An object of a registered class, or null. An object whose class is not registered sets
    // failbit and writes nothing.
    void writePtr(const TStreamableBase* object);
    void writeRef(const TStreamableBase& object);

protected:
    opstream();
    const QByteArray& bytes() const { return data_; }

private:
    void put(const void* data, size_t count);
    void writeCounted(std::string_view bytes);

    QByteArray data_;
};

class ipstream : public pstream {
public:
    virtual ~ipstream();

    uint8_t readByte();
    uint16_t readWord16();
    uint32_t readWord32();
    // Fills the whole destination; with zeros when the data falls short.
    void readBytes(void* data, size_t count);
    // A new text the caller frees with delete[], or null for a stored null text (and on error).
    char* readString();
    // The same text; a null text gives the empty text.
    AnsiString readAnsiString();
    UnicodeString readUnicodeString();
    float readFloat();
    double readDouble();

    // A new object of the class named in the stream, or null for a stored null pointer and on
    // error. An unknown class name or a version above the registered one is an error.
    std::unique_ptr<TStreamableBase> readObject();
    // The same, null also when the object read is not a T (the stream stays usable then).
    template <class T>
    std::unique_ptr<T> readPtr()
    {
        std::unique_ptr<TStreamableBase> object = readObject();
        T* typed = dynamic_cast<T*>(object.get());
        if (typed == nullptr) return nullptr;
        object.release();
        return std::unique_ptr<T>(typed);
    }
    // Reads into an existing object; the stored class must be the object's own. On error the
    // object may be partly filled.
    void readRef(TStreamableBase& object);

    // Version of the format the stream was written with (0 when its header was unreadable).
    uint32_t getVersion() const { return version_; }

protected:
    ipstream();
    // Takes the whole content of the stream and reads its header.
    void load(QByteArray data);

private:
    class TFrame;
    size_t remaining() const { return end_ - pos_; }
    const char* take(size_t count);
    // The bytes of a counted text; nothing for a null text and on error.
    std::optional<std::string_view> readCounted();
    const TStreamableClass* readFrameHeader(uint32_t& version, size_t& size);
    void readFrameData(const TStreamableClass& cls, TStreamableBase& object, uint32_t version, size_t size);

    QByteArray data_;
    size_t pos_ = 0;
    size_t end_ = 0;  // end of the innermost object being read
    int depth_ = 0;
    uint32_t version_ = 0;
};

// A file written at close: the new content goes to a temporary file beside the target and
// replaces it only when everything was written without error, so a crash or a failed write never
// leaves half a file. A stream destroyed by an exception writes nothing.
class ofpstream : public opstream {
public:
    explicit ofpstream(const UnicodeString& path);
    ~ofpstream() override;
    // Commits the file; badbit when it could not be written (the old file then stays).
    void close();
    bool is_open() const { return file_ != nullptr; }

private:
    std::unique_ptr<QSaveFile> file_;
    int uncaughtAtOpen_;
};

// Reads a whole file; badbit when it cannot be read, failbit when it is not one of our streams.
class ifpstream : public ipstream {
public:
    explicit ifpstream(const UnicodeString& path);
};

class opmemstream : public opstream {
public:
    opmemstream() = default;
    const QByteArray& Data() const { return bytes(); }
};

class ipmemstream : public ipstream {
public:
    explicit ipmemstream(QByteArray data);
};

// The stream operators of plain values: bytes for chars, 16-bit words for short integers and
// booleans (1 for true; only 1 reads back as true), 32-bit words for int.
opstream& operator<<(opstream& os, char value);
opstream& operator<<(opstream& os, signed char value);
opstream& operator<<(opstream& os, unsigned char value);
opstream& operator<<(opstream& os, int16_t value);
opstream& operator<<(opstream& os, uint16_t value);
opstream& operator<<(opstream& os, int32_t value);
opstream& operator<<(opstream& os, uint32_t value);
opstream& operator<<(opstream& os, bool value);
opstream& operator<<(opstream& os, float value);
opstream& operator<<(opstream& os, double value);
opstream& operator<<(opstream& os, const char* text);
// Any other pointer would silently become a bool: objects go through writePtr.
template <class T>
opstream& operator<<(opstream& os, const T* pointer) = delete;

ipstream& operator>>(ipstream& is, char& value);
ipstream& operator>>(ipstream& is, signed char& value);
ipstream& operator>>(ipstream& is, unsigned char& value);
ipstream& operator>>(ipstream& is, int16_t& value);
ipstream& operator>>(ipstream& is, uint16_t& value);
ipstream& operator>>(ipstream& is, int32_t& value);
ipstream& operator>>(ipstream& is, uint32_t& value);
ipstream& operator>>(ipstream& is, bool& value);
ipstream& operator>>(ipstream& is, float& value);
ipstream& operator>>(ipstream& is, double& value);
// A new text the caller frees with delete[], or null.
ipstream& operator>>(ipstream& is, char*& text);
