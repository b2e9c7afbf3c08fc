#include "platform/Registry.h"

#include "platform/Collation.h"
#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/StringList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Names compare as Windows compares them: each character in capitals.
QString Fold(const QString& name) { return AnsiUpperCase(UnicodeString(name)).q(); }

struct TRegValue {
    QString name;
    TRegDataType type = rdUnknown;
    QString text;
    uint32_t integer = 0;
    QByteArray binary;

    int DataSize() const
    {
        switch (type) {
        case rdString: return static_cast<int>(text.size() + 1) * 2;  // UTF-16 with its terminator
        case rdInteger: return 4;
        default: return static_cast<int>(binary.size());
        }
    }
};

struct TRegNode {
    struct TSubKey {
        QString name;
        std::unique_ptr<TRegNode> node;
    };
    std::map<QString, TSubKey> keys;  // by folded name, which is also the enumeration order
    std::vector<TRegValue> values;    // in the order they were created

    TRegNode* Child(const QString& name) const
    {
        const auto it = keys.find(Fold(name));
        return it == keys.end() ? nullptr : it->second.node.get();
    }

    TRegNode& ChildOrNew(const QString& name)
    {
        TSubKey& sub = keys[Fold(name)];
        if (!sub.node) {
            sub.name = name;
            sub.node = std::make_unique<TRegNode>();
        }
        return *sub.node;
    }

    std::vector<TRegValue>::iterator FindValue(const QString& name)
    {
        const QString folded = Fold(name);
        for (auto it = values.begin(); it != values.end(); ++it)
            if (Fold(it->name) == folded) return it;
        return values.end();
    }
};

// ---- file form ----

const QString kRootNames[] = {QStringLiteral("HKEY_CURRENT_USER"), QStringLiteral("HKEY_LOCAL_MACHINE")};
const QString kTypeNames[] = {QString(), QStringLiteral("REG_SZ"), QStringLiteral("REG_DWORD"), QStringLiteral("REG_BINARY")};

QJsonObject ToJson(const TRegNode& node)
{
    QJsonObject object;
    QJsonArray values;
    for (const TRegValue& v : node.values) {
        QJsonObject value{{QStringLiteral("name"), v.name}, {QStringLiteral("type"), kTypeNames[v.type]}};
        switch (v.type) {
        case rdString: value.insert(QStringLiteral("data"), v.text); break;
        case rdInteger: value.insert(QStringLiteral("data"), static_cast<qint64>(v.integer)); break;
        default: value.insert(QStringLiteral("data"), QString::fromLatin1(v.binary.toHex())); break;
        }
        values.append(value);
    }
    if (!values.isEmpty()) object.insert(QStringLiteral("values"), values);
    QJsonObject keys;
    for (const auto& [folded, sub] : node.keys) keys.insert(sub.name, ToJson(*sub.node));
    if (!keys.isEmpty()) object.insert(QStringLiteral("keys"), keys);
    return object;
}

// Entries that cannot be read are left out.
void FromJson(const QJsonObject& object, TRegNode& node)
{
    for (const QJsonValue& item : object.value(QStringLiteral("values")).toArray()) {
        const QJsonObject value = item.toObject();
        TRegValue v;
        v.name = value.value(QStringLiteral("name")).toString();
        const QString type = value.value(QStringLiteral("type")).toString();
        const QJsonValue data = value.value(QStringLiteral("data"));
        if (type == kTypeNames[rdString] && data.isString()) {
            v.type = rdString;
            v.text = data.toString();
        } else if (type == kTypeNames[rdInteger] && data.isDouble()) {
            v.type = rdInteger;
            v.integer = static_cast<uint32_t>(data.toInteger());
        } else if (type == kTypeNames[rdBinary] && data.isString()) {
            v.type = rdBinary;
            v.binary = QByteArray::fromHex(data.toString().toLatin1());
        } else {
            continue;
        }
        if (node.FindValue(v.name) == node.values.end()) node.values.push_back(std::move(v));
    }
    const QJsonObject keys = object.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) FromJson(it.value().toObject(), node.ChildOrNew(it.key()));
}

// What tells one version of the file from another: the file is replaced on each save.
struct TFileSignature {
    bool exists = false;
    ino_t inode = 0;
    timespec modified{};
    off_t size = 0;

    static TFileSignature Of(const QString& path)
    {
        TFileSignature s;
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            s.exists = true;
            s.inode = st.st_ino;
            s.modified = st.st_mtim;
            s.size = st.st_size;
        }
        return s;
    }

    bool operator==(const TFileSignature& o) const
    {
        return exists == o.exists && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && size == o.size;
    }
};

// The process-wide store. Every member is used under mutex.
class TStore {
public:
    static TStore& Instance()
    {
        static TStore store;
        return store;
    }

    std::mutex mutex;

    // Brings the memory up to the file when the file is new to us.
    void Refresh()
    {
        if (path_.isEmpty()) path_ = ConfigFolder().q() + QStringLiteral("/registry.json");
        const TFileSignature now = TFileSignature::Of(path_);
        if (loaded_ && now == signature_) return;
        Load();
        loaded_ = true;
        signature_ = now;
    }

    void Forget()
    {
        loaded_ = false;
        path_.clear();
    }

    TRegNode* Find(HKEY root, const QStringList& path)
    {
        TRegNode* node = &roots_[root];
        for (const QString& name : path)
            if (node = node->Child(name); node == nullptr) return nullptr;
        return node;
    }

    TRegNode& Create(HKEY root, const QStringList& path)
    {
        TRegNode* node = &roots_[root];
        for (const QString& name : path) node = &node->ChildOrNew(name);
        return *node;
    }

    bool Remove(HKEY root, const QStringList& path)
    {
        if (path.isEmpty()) return false;
        TRegNode* parent = Find(root, path.mid(0, path.size() - 1));
        return parent != nullptr && parent->keys.erase(Fold(path.back())) > 0;
    }

    // Runs a change between a fresh load and a save, holding the lock file that keeps other
    // processes from saving in between. False when the change did nothing or was not saved.
    template <typename Change>
    bool Modify(Change change)
    {
        if (path_.isEmpty()) Refresh();
        QLockFile lock(path_ + QStringLiteral(".lock"));
        if (!lock.tryLock(5000)) return false;
        Refresh();
        if (!change()) return false;
        return Save();
    }

private:
    void Load()
    {
        for (TRegNode& root : roots_) root = TRegNode();
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly)) return;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        file.close();
        if (error.error != QJsonParseError::NoError) {
            // Keep what could not be read for a look by hand; the store starts empty.
            QFile::remove(path_ + QStringLiteral(".illisible"));
            QFile::rename(path_, path_ + QStringLiteral(".illisible"));
            return;
        }
        for (int i = 0; i < 2; ++i) FromJson(document.object().value(kRootNames[i]).toObject(), roots_[i]);
    }

    bool Save()
    {
        QJsonObject object;
        for (int i = 0; i < 2; ++i) object.insert(kRootNames[i], ToJson(roots_[i]));
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
        if (!file.commit()) return false;
        signature_ = TFileSignature::Of(path_);
        return true;
    }

    QString path_;
    bool loaded_ = false;
    TFileSignature signature_;
    TRegNode roots_[2];
};

[[noreturn]] void RaiseInvalidType(const UnicodeString& name)
{
    throw ERegistryException(u"Type de données incorrect pour '" + name + u"'");
}

[[noreturn]] void RaiseGetFailed(const UnicodeString& name)
{
    throw ERegistryException(u"Impossible d'obtenir les données de '" + name + u"'");
}

[[noreturn]] void RaiseSetFailed(const UnicodeString& name)
{
    throw ERegistryException(u"Impossible de définir les données de '" + name + u"'");
}

} // namespace

void ReloadRegistryStore()
{
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    store.Forget();
}

// ---- keys ----

UnicodeString TRegistry::CurrentPath() const { return path_.join(u'\\'); }

void TRegistry::SetRootKey(HKEY root)
{
    root_ = root;
    CloseKey();
}

QStringList TRegistry::Resolve(const UnicodeString& key) const
{
    const QString& text = key.q();
    QStringList path = open_ && !text.startsWith(u'\\') ? path_ : QStringList();
    for (const QString& name : text.split(u'\\', Qt::SkipEmptyParts)) path.append(name);
    return path;
}

bool TRegistry::Open(const UnicodeString& key, bool canCreate, bool writable)
{
    const QStringList path = Resolve(key);
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    store.Refresh();
    if (store.Find(root_, path) == nullptr) {
        const bool created = canCreate && store.Modify([&] {
            store.Create(root_, path);
            return true;
        });
        if (!created) return false;
    }
    open_ = true;
    writable_ = writable;
    path_ = path;
    return true;
}

bool TRegistry::OpenKey(const UnicodeString& key, bool canCreate)
{
    return Open(key, canCreate, (access_ & KEY_SET_VALUE) != 0);
}

bool TRegistry::OpenKeyReadOnly(const UnicodeString& key)
{
    if (!Open(key, false, false)) return false;
    access_ = KEY_READ;
    return true;
}

bool TRegistry::CreateKey(const UnicodeString& key)
{
    const QStringList path = Resolve(key);
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    store.Refresh();
    if (store.Find(root_, path) != nullptr) return true;
    const bool created = store.Modify([&] {
        store.Create(root_, path);
        return true;
    });
    if (!created) throw ERegistryException(u"Impossible de créer la clé " + key);
    return true;
}

bool TRegistry::DeleteKey(const UnicodeString& key)
{
    const QStringList path = Resolve(key);
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    return store.Modify([&] { return store.Remove(root_, path); });
}

bool TRegistry::KeyExists(const UnicodeString& key) const
{
    const QStringList path = Resolve(key);
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    store.Refresh();
    return store.Find(root_, path) != nullptr;
}

// ---- values ----

namespace {

// Runs a read on the open key's node, or on none when no key is open or it has been deleted.
template <typename Read>
auto ReadNode(HKEY root, bool open, const QStringList& path, Read read)
{
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    store.Refresh();
    return read(open ? store.Find(root, path) : nullptr);
}

// A copy of the named value of the open key; rdUnknown when there is none.
TRegValue ValueOf(HKEY root, bool open, const QStringList& path, const UnicodeString& name)
{
    return ReadNode(root, open, path, [&](TRegNode* node) {
        if (node == nullptr) return TRegValue();
        const auto it = node->FindValue(name);
        return it == node->values.end() ? TRegValue() : *it;
    });
}

} // namespace

void TRegistry::GetKeyNames(TStrings* strings) const
{
    strings->Clear();
    ReadNode(root_, open_, path_, [&](TRegNode* node) {
        if (node != nullptr)
            for (const auto& [folded, sub] : node->keys) strings->Add(sub.name);
    });
}

void TRegistry::GetValueNames(TStrings* strings) const
{
    strings->Clear();
    ReadNode(root_, open_, path_, [&](TRegNode* node) {
        if (node != nullptr)
            for (const TRegValue& v : node->values) strings->Add(v.name);
    });
}

bool TRegistry::ValueExists(const UnicodeString& name) const { return GetDataType(name) != rdUnknown; }

TRegDataType TRegistry::GetDataType(const UnicodeString& name) const { return ValueOf(root_, open_, path_, name).type; }

int TRegistry::GetDataSize(const UnicodeString& name) const
{
    const TRegValue value = ValueOf(root_, open_, path_, name);
    return value.type == rdUnknown ? -1 : value.DataSize();
}

bool TRegistry::DeleteValue(const UnicodeString& name)
{
    if (!open_ || !writable_) return false;
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    return store.Modify([&] {
        TRegNode* node = store.Find(root_, path_);
        if (node == nullptr) return false;
        const auto it = node->FindValue(name);
        if (it == node->values.end()) return false;
        node->values.erase(it);
        return true;
    });
}

namespace {

void Put(HKEY root, bool open, bool writable, const QStringList& path, const UnicodeString& name, TRegValue value)
{
    if (!open || !writable) RaiseSetFailed(name);
    TStore& store = TStore::Instance();
    const std::lock_guard lock(store.mutex);
    const bool saved = store.Modify([&] {
        TRegNode* node = store.Find(root, path);
        if (node == nullptr) return false;
        const auto it = node->FindValue(name);
        if (it == node->values.end()) {
            value.name = name;
            node->values.push_back(std::move(value));
        } else {
            value.name = it->name;
            *it = std::move(value);
        }
        return true;
    });
    if (!saved) RaiseSetFailed(name);
}

// The value, which must exist and have the given type.
TRegValue Get(HKEY root, bool open, const QStringList& path, const UnicodeString& name, TRegDataType type)
{
    TRegValue value = ValueOf(root, open, path, name);
    if (value.type == rdUnknown) RaiseGetFailed(name);
    if (value.type != type) RaiseInvalidType(name);
    return value;
}

} // namespace

UnicodeString TRegistry::ReadString(const UnicodeString& name) const
{
    const TRegValue value = ValueOf(root_, open_, path_, name);
    if (value.type == rdUnknown) return UnicodeString();
    if (value.type != rdString) RaiseInvalidType(name);
    return value.text;
}

void TRegistry::WriteString(const UnicodeString& name, const UnicodeString& value)
{
    TRegValue v;
    v.type = rdString;
    v.text = value;
    Put(root_, open_, writable_, path_, name, std::move(v));
}

int TRegistry::ReadInteger(const UnicodeString& name) const
{
    return static_cast<int>(Get(root_, open_, path_, name, rdInteger).integer);
}

void TRegistry::WriteInteger(const UnicodeString& name, int value)
{
    TRegValue v;
    v.type = rdInteger;
    v.integer = static_cast<uint32_t>(value);
    Put(root_, open_, writable_, path_, name, std::move(v));
}

double TRegistry::ReadFloat(const UnicodeString& name) const
{
    const QByteArray bytes = Get(root_, open_, path_, name, rdBinary).binary;
    if (bytes.size() != sizeof(double)) RaiseInvalidType(name);
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(static_cast<uint8_t>(bytes[i])) << (8 * i);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void TRegistry::WriteFloat(const UnicodeString& name, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));  // little-endian, as Windows stores it
    WriteBinaryData(name, bytes, sizeof bytes);
}

int TRegistry::ReadBinaryData(const UnicodeString& name, void* buffer, int size) const
{
    const TRegValue value = ValueOf(root_, open_, path_, name);
    if (value.type == rdUnknown) return 0;
    if (value.type != rdBinary || value.binary.size() > size) RaiseInvalidType(name);
    if (!value.binary.isEmpty()) std::memcpy(buffer, value.binary.constData(), value.binary.size());
    return static_cast<int>(value.binary.size());
}

void TRegistry::WriteBinaryData(const UnicodeString& name, const void* buffer, int size)
{
    TRegValue v;
    v.type = rdBinary;
    v.binary = QByteArray(static_cast<const char*>(buffer), size);
    Put(root_, open_, writable_, path_, name, std::move(v));
}
