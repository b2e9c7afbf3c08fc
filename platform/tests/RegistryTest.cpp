#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/StringList.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

// Each test works under a key of its own, so that the tests can share one store file.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_ = u"\\Software\\Essais\\" + UnicodeString(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        TRegistry reg;
        reg.DeleteKey(base_);
    }

    UnicodeString Key(const char16_t* below) const { return base_ + u"\\" + below; }

    static std::vector<QString> Names(const TStrings& list)
    {
        std::vector<QString> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(list[i].q());
        return names;
    }

    UnicodeString base_;
};

} // namespace

TEST_F(RegistryTest, TypedValuesRoundTripThroughTheFile)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(Key(u"Préférence Trovalinde"), true));
        reg.WriteString(u"Nom", u"Zoé Łódź");
        reg.WriteString(u"Vide", u"");
        reg.WriteInteger(u"Left", -12);
        reg.WriteBool(u"Mode simple activé", true);
        reg.WriteFloat(u"Zoom", 1.25);
        reg.WriteDateTime(u"Last_search", 46453.5);
        const uint8_t bytes[] = {0, 1, 0xFE, 0xFF};
        reg.WriteBinaryData(u"Octets", bytes, sizeof bytes);
    }
    ReloadRegistryStore();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(Key(u"Préférence Trovalinde"), false));
    EXPECT_EQ(reg.ReadString(u"Nom"), UnicodeString(u"Zoé Łódź"));
    EXPECT_EQ(reg.ReadString(u"Vide"), UnicodeString());
    EXPECT_EQ(reg.ReadInteger(u"Left"), -12);
    EXPECT_TRUE(reg.ReadBool(u"Mode simple activé"));
    EXPECT_EQ(reg.ReadInteger(u"Mode simple activé"), 1);
    EXPECT_EQ(reg.ReadFloat(u"Zoom"), 1.25);
    EXPECT_EQ(reg.ReadDateTime(u"Last_search"), 46453.5);
    uint8_t read[8] = {};
    EXPECT_EQ(reg.ReadBinaryData(u"Octets", read, sizeof read), 4);
    EXPECT_EQ(read[2], 0xFE);
    EXPECT_EQ(reg.GetDataType(u"Nom"), rdString);
    EXPECT_EQ(reg.GetDataType(u"Left"), rdInteger);
    EXPECT_EQ(reg.GetDataType(u"Zoom"), rdBinary);
    EXPECT_EQ(reg.GetDataType(u"Absent"), rdUnknown);
    EXPECT_EQ(reg.GetDataSize(u"Nom"), 18);
    EXPECT_EQ(reg.GetDataSize(u"Left"), 4);
    EXPECT_EQ(reg.GetDataSize(u"Absent"), -1);

    // The file is plain JSON in the configuration folder, readable by hand.
    QFile file(ConfigFolder().q() + QStringLiteral("/registry.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_TRUE(root.value(QStringLiteral("HKEY_CURRENT_USER")).toObject().contains(QStringLiteral("keys")));
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheirFirstSpelling)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(Key(u"Préférence Trovalinde"), true));
    reg.WriteInteger(u"WindowState", 2);
    reg.WriteInteger(u"WINDOWSTATE", 0);
    reg.WriteString(u"Étape", u"un");
    EXPECT_EQ(reg.ReadInteger(u"windowstate"), 0);
    EXPECT_EQ(reg.ReadString(u"éTAPE"), UnicodeString(u"un"));
    TStringList names;
    reg.GetValueNames(&names);
    EXPECT_EQ(Names(names), (std::vector<QString>{QStringLiteral("WindowState"), QStringLiteral("Étape")}));

    EXPECT_TRUE(reg.OpenKey(Key(u"PRÉFÉRENCE TROVALINDE"), false));
    EXPECT_EQ(reg.CurrentPath(), base_.SubString(2, base_.Length()) + u"\\PRÉFÉRENCE TROVALINDE");
    EXPECT_EQ(reg.ReadInteger(u"WindowState"), 0);
    EXPECT_TRUE(reg.OpenKey(base_, false));
    TStringList keys;
    reg.GetKeyNames(&keys);
    EXPECT_EQ(Names(keys), (std::vector<QString>{QStringLiteral("Préférence Trovalinde")}));
}

TEST_F(RegistryTest, KeyPathsAreRelativeToTheOpenKeyUnlessRooted)
{
    TRegistry reg;
    EXPECT_FALSE(reg.HasCurrentKey());
    ASSERT_TRUE(reg.OpenKey(base_, true));
    ASSERT_TRUE(reg.OpenKey(u"Main\\TBMain", true));
    EXPECT_EQ(reg.CurrentPath(), base_.SubString(2, base_.Length()) + u"\\Main\\TBMain");
    EXPECT_FALSE(reg.OpenKey(u"Absente", false));
    EXPECT_EQ(reg.CurrentPath(), base_.SubString(2, base_.Length()) + u"\\Main\\TBMain");  // unchanged
    EXPECT_TRUE(reg.KeyExists(base_ + u"\\Main"));
    EXPECT_FALSE(reg.KeyExists(u"Main"));  // relative to TBMain
    EXPECT_TRUE(reg.CreateKey(u"Sous"));
    EXPECT_TRUE(reg.KeyExists(base_ + u"\\main\\tbmain\\SOUS"));
    EXPECT_EQ(reg.CurrentPath(), base_.SubString(2, base_.Length()) + u"\\Main\\TBMain");
    reg.CloseKey();
    EXPECT_FALSE(reg.HasCurrentKey());
    EXPECT_EQ(reg.CurrentPath(), UnicodeString());
    EXPECT_TRUE(reg.KeyExists(base_.SubString(2, base_.Length()) + u"\\Main"));  // from the root when none is open
}

TEST_F(RegistryTest, KeyEnumerationAndDeletion)
{
    TRegistry reg;
    for (const char16_t* name : {u"Saisie", u"Main\\TBMain", u"choixCondMEV", u"EspaceTravail"}) ASSERT_TRUE(reg.CreateKey(base_ + u"\\" + name));
    ASSERT_TRUE(reg.OpenKey(base_, false));
    TStringList keys;
    reg.GetKeyNames(&keys);
    EXPECT_EQ(Names(keys), (std::vector<QString>{QStringLiteral("choixCondMEV"), QStringLiteral("EspaceTravail"),
                                                 QStringLiteral("Main"), QStringLiteral("Saisie")}));
    reg.WriteString(u"a", u"1");
    reg.WriteString(u"b", u"2");
    EXPECT_TRUE(reg.DeleteValue(u"A"));
    EXPECT_FALSE(reg.DeleteValue(u"A"));
    EXPECT_FALSE(reg.ValueExists(u"a"));
    EXPECT_TRUE(reg.ValueExists(u"b"));

    EXPECT_TRUE(reg.DeleteKey(u"MAIN"));  // with its subkey
    EXPECT_FALSE(reg.DeleteKey(u"Main"));
    EXPECT_FALSE(reg.KeyExists(base_ + u"\\Main\\TBMain"));
    reg.GetKeyNames(&keys);
    EXPECT_EQ(keys.Count(), 3);

    // Deleting the key another object has open leaves that object reading nothing.
    TRegistry other;
    ASSERT_TRUE(other.OpenKey(base_ + u"\\Saisie", false));
    other.WriteInteger(u"x", 1);
    EXPECT_TRUE(reg.DeleteKey(u"Saisie"));
    EXPECT_FALSE(other.ValueExists(u"x"));
    EXPECT_THROW(other.WriteInteger(u"x", 2), ERegistryException);
    EXPECT_FALSE(reg.DeleteKey(u"\\"));
}

TEST_F(RegistryTest, ReadsFailAsTheRuntimeDoes)
{
    TRegistry reg;
    EXPECT_EQ(reg.ReadString(u"Nom"), UnicodeString());  // no key open
    EXPECT_THROW(reg.ReadInteger(u"Nom"), ERegistryException);
    EXPECT_THROW(reg.WriteInteger(u"Nom", 1), ERegistryException);
    ASSERT_TRUE(reg.OpenKey(base_, true));
    reg.WriteString(u"Texte", u"12");
    reg.WriteInteger(u"Entier", 12);
    EXPECT_EQ(reg.ReadString(u"Absent"), UnicodeString());
    uint8_t buffer[2];
    EXPECT_EQ(reg.ReadBinaryData(u"Absent", buffer, sizeof buffer), 0);
    try {
        reg.ReadInteger(u"Texte");
        ADD_FAILURE();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Type de données incorrect pour 'Texte'"));
    }
    try {
        reg.ReadInteger(u"Absent");
        ADD_FAILURE();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Impossible d'obtenir les données de 'Absent'"));
    }
    EXPECT_THROW(reg.ReadBool(u"Absent"), ERegistryException);
    EXPECT_THROW(reg.ReadString(u"Entier"), ERegistryException);
    EXPECT_THROW(reg.ReadFloat(u"Entier"), ERegistryException);
    EXPECT_THROW(reg.ReadDateTime(u"Texte"), ERegistryException);
    reg.WriteFloat(u"Réel", 2.5);
    EXPECT_THROW(reg.ReadBinaryData(u"Réel", buffer, sizeof buffer), ERegistryException);  // too small
    EXPECT_THROW(reg.ReadInteger(u"Réel"), ERegistryException);

    // A value may change type by being written again.
    reg.WriteString(u"Entier", u"plus un entier");
    EXPECT_EQ(reg.GetDataType(u"Entier"), rdString);
}

TEST_F(RegistryTest, ReadOnlyKeysTakeNoWrites)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(base_, true));
        reg.WriteInteger(u"v", 1);
    }
    TRegistry reg;
    EXPECT_FALSE(reg.OpenKeyReadOnly(base_ + u"\\Absente"));
    EXPECT_FALSE(reg.KeyExists(base_ + u"\\Absente"));
    ASSERT_TRUE(reg.OpenKeyReadOnly(base_));
    EXPECT_EQ(reg.Access(), KEY_READ);
    EXPECT_EQ(reg.ReadInteger(u"v"), 1);
    try {
        reg.WriteInteger(u"v", 2);
        ADD_FAILURE();
    } catch (const ERegistryException& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Impossible de définir les données de 'v'"));
    }
    EXPECT_FALSE(reg.DeleteValue(u"v"));
    EXPECT_EQ(reg.ReadInteger(u"v"), 1);
}

TEST_F(RegistryTest, RootsAreSeparate)
{
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.OpenKey(u"SOFTWARE\\Microsoft\\Cryptography", false));
    EXPECT_EQ(reg.ReadString(u"MachineGuid"), UnicodeString());

    TRegistry user;
    ASSERT_TRUE(user.OpenKey(base_, true));
    user.WriteInteger(u"v", 1);
    TRegistry machine;
    machine.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(machine.KeyExists(base_));
}

TEST_F(RegistryTest, ObjectsOnSeveralThreadsShareTheStore)
{
    constexpr int kThreads = 4;
    constexpr int kValues = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this, t] {
            TRegistry reg;
            if (!reg.OpenKey(base_ + u"\\Fil", true)) return;
            for (int i = 0; i < kValues; ++i) reg.WriteInteger(QStringLiteral("T%1-%2").arg(t).arg(i), i);
        });
    for (std::thread& t : threads) t.join();
    ReloadRegistryStore();
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(base_ + u"\\Fil", false));
    TStringList names;
    reg.GetValueNames(&names);
    EXPECT_EQ(names.Count(), kThreads * kValues);
    EXPECT_EQ(reg.ReadInteger(u"t3-24"), 24);
}

TEST_F(RegistryTest, ChangesSavedByAnotherProcessAreSeenAndKept)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(base_, true));
    reg.WriteInteger(u"Ici", 1);

    // Another process rewrites the file: here, its content with one value more.
    const QString path = ConfigFolder().q() + QStringLiteral("/registry.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray content = file.readAll();
    file.close();
    ASSERT_TRUE(content.contains("\"Ici\""));
    content.replace("\"Ici\"", "\"Ailleurs\"");
    QFile::remove(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    EXPECT_EQ(reg.ReadInteger(u"Ailleurs"), 1);
    EXPECT_FALSE(reg.ValueExists(u"Ici"));
    reg.WriteInteger(u"Encore", 2);
    ReloadRegistryStore();
    EXPECT_EQ(reg.ReadInteger(u"Ailleurs"), 1);
    EXPECT_EQ(reg.ReadInteger(u"Encore"), 2);
}

TEST_F(RegistryTest, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty)
{
    const QString path = ConfigFolder().q() + QStringLiteral("/registry.json");
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(base_, true));
    }
    QFile::remove(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ pas du JSON");
    file.close();
    TRegistry reg;
    EXPECT_FALSE(reg.KeyExists(base_));
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".illisible")));
    ASSERT_TRUE(reg.OpenKey(base_, true));
    reg.WriteInteger(u"v", 3);
    ReloadRegistryStore();
    EXPECT_EQ(reg.ReadInteger(u"v"), 3);
}
