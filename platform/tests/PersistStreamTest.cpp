#include "platform/Codepage.h"
#include "platform/PersistStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// A note with a title and a number; version 2 added the number.
class TNoteEssai : public virtual TStreamableBase {
public:
    TNoteEssai() = default;
    TNoteEssai(AnsiString titre, int32_t numero) : Titre(std::move(titre)), Numero(numero) {}
    AnsiString Titre;
    int32_t Numero = -1;
    static const TStreamableClass Streamer;

protected:
    void Ecrit(opstream& os) const
    {
        os.writeString(Titre);
        os << Numero;
    }
    void Lit(ipstream& is, uint32_t version)
    {
        Titre = is.readAnsiString();
        if (version >= 2) is >> Numero;
    }
};
const TStreamableClass TNoteEssai::Streamer(std::type_identity<TNoteEssai>(), "TNoteEssai", 2, &TNoteEssai::Ecrit,
                                            &TNoteEssai::Lit);

// A derived class, registered under its own name; it writes its base part first.
class TNoteDatee : public TNoteEssai {
public:
    TNoteDatee() = default;
    explicit TNoteDatee(TStreamableInit) : Date(-2.0) {}
    double Date = 0;
    static const TStreamableClass Streamer;

private:
    void Ecrit(opstream& os) const
    {
        TNoteEssai::Ecrit(os);
        os << Date;
    }
    void Lit(ipstream& is, uint32_t version)
    {
        TNoteEssai::Lit(is, 2);
        if (version >= 1) is >> Date;
    }
};
const TStreamableClass TNoteDatee::Streamer(std::type_identity<TNoteDatee>(), "TNoteDatee", 1, &TNoteDatee::Ecrit,
                                            &TNoteDatee::Lit);

// Owns a list of notes (null entries allowed) and optionally a nested folder.
class TClasseurEssai : public virtual TStreamableBase {
public:
    std::vector<std::unique_ptr<TNoteEssai>> Notes;
    std::unique_ptr<TClasseurEssai> SousClasseur;
    static const TStreamableClass Streamer;

private:
    void Ecrit(opstream& os) const
    {
        os << static_cast<uint32_t>(Notes.size());
        for (const auto& note : Notes) os.writePtr(note.get());
        os.writePtr(SousClasseur.get());
    }
    void Lit(ipstream& is, uint32_t)
    {
        const uint32_t count = is.readWord32();
        for (uint32_t i = 0; i < count && is.good(); ++i) Notes.push_back(is.readPtr<TNoteEssai>());
        SousClasseur = is.readPtr<TClasseurEssai>();
    }
};
const TStreamableClass TClasseurEssai::Streamer(std::type_identity<TClasseurEssai>(), "TClasseurEssai", 1,
                                                &TClasseurEssai::Ecrit, &TClasseurEssai::Lit);

// Reads less than it writes: a class whose two functions disagree.
class TDesaccord : public TStreamableBase {
public:
    void Ecrit(opstream& os) const { os << int32_t(1) << int32_t(2); }
    void Lit(ipstream& is, uint32_t) { is.readWord32(); }
};
const TStreamableClass RegDesaccord(std::type_identity<TDesaccord>(), "TDesaccord", 1, &TDesaccord::Ecrit,
                                   &TDesaccord::Lit);

class TNonEnregistre : public TStreamableBase {};

std::unique_ptr<TClasseurEssai> ClasseurExemple()
{
    auto classeur = std::make_unique<TClasseurEssai>();
    classeur->Notes.push_back(std::make_unique<TNoteEssai>(ANSI("Église Saint-Rémi"), 12));
    classeur->Notes.push_back(nullptr);
    auto datee = std::make_unique<TNoteDatee>();
    datee->Titre = "Naissance";
    datee->Numero = 7;
    datee->Date = 45123.5;
    classeur->Notes.push_back(std::move(datee));
    classeur->SousClasseur = std::make_unique<TClasseurEssai>();
    classeur->SousClasseur->Notes.push_back(std::make_unique<TNoteEssai>("", 0));
    return classeur;
}

QByteArray Ecrit(const TStreamableBase* object)
{
    opmemstream os;
    os.writePtr(object);
    EXPECT_TRUE(os.good());
    return os.Data();
}

void ExpectClasseurExemple(const TClasseurEssai& c)
{
    ASSERT_EQ(c.Notes.size(), 3u);
    EXPECT_EQ(c.Notes[0]->Titre, ANSI("Église Saint-Rémi"));
    EXPECT_EQ(c.Notes[0]->Numero, 12);
    EXPECT_EQ(c.Notes[1], nullptr);
    const auto* datee = dynamic_cast<const TNoteDatee*>(c.Notes[2].get());
    ASSERT_NE(datee, nullptr);
    EXPECT_EQ(datee->Titre, AnsiString("Naissance"));
    EXPECT_EQ(datee->Numero, 7);
    EXPECT_EQ(datee->Date, 45123.5);
    ASSERT_NE(c.SousClasseur, nullptr);
    ASSERT_EQ(c.SousClasseur->Notes.size(), 1u);
    EXPECT_EQ(c.SousClasseur->Notes[0]->Titre, AnsiString(""));
    EXPECT_EQ(c.SousClasseur->SousClasseur, nullptr);
}

// Offset of the first object's version word: header, pointer tag, then the counted class name.
qsizetype OffsetVersion(const char* className)
{
    return 8 + 1 + 4 + static_cast<qsizetype>(std::strlen(className));
}

}  // namespace

TEST(PersistStream, EveryPrimitiveReadsBackAsWritten)
{
    const uint8_t raw[5] = {0, 1, 0x7F, 0x80, 0xFF};
    opmemstream os;
    os.writeByte(0xE9);
    os.writeWord16(0xBEEF);
    os.writeWord32(0xDEADBEEF);
    os.writeBytes(raw, sizeof raw);
    os.writeString(static_cast<const char*>(nullptr));
    os.writeString("");
    os.writeString(ANSI("Gérard, né à Besançon"));
    os.writeString(AnsiString("a\0b", 3));
    os.writeUnicodeString(UnicodeString(u"Łódź \U0001F600"));
    os.writeUnicodeString(UnicodeString());
    os.writeFloat(-1.5f);
    os.writeDouble(std::numeric_limits<double>::denorm_min());
    os << char('x') << int16_t(-2) << int32_t(-70000) << true << false << 0.1 << "fin";
    ASSERT_TRUE(os.good());

    ipmemstream is(os.Data());
    EXPECT_EQ(is.getVersion(), pstream::StreamVersion);
    EXPECT_EQ(is.readByte(), 0xE9);
    EXPECT_EQ(is.readWord16(), 0xBEEF);
    EXPECT_EQ(is.readWord32(), 0xDEADBEEFu);
    uint8_t back[5] = {};
    is.readBytes(back, sizeof back);
    EXPECT_EQ(std::memcmp(back, raw, sizeof raw), 0);
    EXPECT_EQ(is.readString(), nullptr);
    std::unique_ptr<char[]> empty(is.readString());
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty.get(), "");
    std::unique_ptr<char[]> text(is.readString());
    EXPECT_EQ(AnsiString(text.get()), ANSI("Gérard, né à Besançon"));
    EXPECT_EQ(is.readAnsiString(), AnsiString("a\0b", 3));
    EXPECT_EQ(is.readUnicodeString(), UnicodeString(u"Łódź \U0001F600"));
    EXPECT_EQ(is.readUnicodeString(), UnicodeString());
    EXPECT_EQ(is.readFloat(), -1.5f);
    EXPECT_EQ(is.readDouble(), std::numeric_limits<double>::denorm_min());
    char c = 0;
    int16_t s = 0;
    int32_t i = 0;
    bool t = false, f = true;
    double d = 0;
    char* fin = nullptr;
    is >> c >> s >> i >> t >> f >> d >> fin;
    std::unique_ptr<char[]> finOwner(fin);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -70000);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_EQ(d, 0.1);
    EXPECT_STREQ(fin, "fin");
    EXPECT_TRUE(is.good());

    // Past the end: zeros, and the state says why.
    EXPECT_EQ(is.readWord32(), 0u);
    EXPECT_TRUE(is.eof());
    EXPECT_TRUE(is.fail());
    EXPECT_FALSE(is.bad());
}

TEST(PersistStream, ByteFramingIsLittleEndianAndCounted)
{
    opmemstream os;
    os.writeWord32(0x01020304);
    os.writeWord16(0x0506);
    os.writeString("ab");
    os.writeString(static_cast<const char*>(nullptr));
    os.writeUnicodeString(UnicodeString(u"é"));
    os << true;
    const QByteArray expected = QByteArray("TLPS\x01\0\0\0", 8)
        + QByteArray("\x04\x03\x02\x01" "\x06\x05", 6)
        + QByteArray("\x02\0\0\0" "ab", 6)
        + QByteArray("\xFF\xFF\xFF\xFF", 4)
        + QByteArray("\x02\0\0\0" "\xC3\xA9", 6)
        + QByteArray("\x01\0", 2);
    EXPECT_EQ(os.Data().toHex(' '), expected.toHex(' '));
}

TEST(PersistStream, BooleanIsTrueOnlyForOne)
{
    opmemstream os;
    os.writeWord16(2);
    ipmemstream is(os.Data());
    bool value = true;
    is >> value;
    EXPECT_FALSE(value);
}

TEST(PersistStream, ObjectsWithNullsNestingAndDerivedClassesReadBack)
{
    const QByteArray data = Ecrit(ClasseurExemple().get());
    ipmemstream is(data);
    const std::unique_ptr<TClasseurEssai> classeur = is.readPtr<TClasseurEssai>();
    ASSERT_TRUE(is.good());
    ASSERT_NE(classeur, nullptr);
    ExpectClasseurExemple(*classeur);
}

TEST(PersistStream, PointerAndReferenceForms)
{
    TNoteEssai note("Mariage", 3);
    opmemstream os;
    os.writePtr(nullptr);
    os.writeRef(note);
    os.writePtr(&note);  // no identity: written a second time in full
    os.writePtr(&note);
    ipmemstream is(os.Data());

    EXPECT_EQ(is.readObject(), nullptr);
    EXPECT_TRUE(is.good());
    TNoteEssai existante;
    is.readRef(existante);
    EXPECT_EQ(existante.Titre, AnsiString("Mariage"));
    EXPECT_EQ(existante.Numero, 3);
    const auto a = is.readPtr<TNoteEssai>();
    // Another class than the one asked for gives null and leaves the stream usable.
    EXPECT_EQ(is.readPtr<TClasseurEssai>(), nullptr);
    EXPECT_TRUE(is.good());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Titre, AnsiString("Mariage"));
}

TEST(PersistStream, ReadRefRefusesAnotherClassAndANullPointer)
{
    const auto classeur = ClasseurExemple();
    for (const TStreamableBase* stored : {static_cast<const TStreamableBase*>(nullptr),
                                          static_cast<const TStreamableBase*>(classeur.get())}) {
        ipmemstream is(Ecrit(stored));
        TNoteEssai note;
        is.readRef(note);
        EXPECT_TRUE(is.fail());
    }
}

TEST(PersistStream, AnOlderVersionIsReadWithItsOwnLayout)
{
    opmemstream os;
    os.writeByte(1);
    os.writeString("TNoteEssai");
    os.writeWord32(1);
    os.writeWord32(4 + 5);
    os.writeString("Acte1");
    ipmemstream is(os.Data());
    const auto note = is.readPtr<TNoteEssai>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Titre, AnsiString("Acte1"));
    EXPECT_EQ(note->Numero, -1);
    EXPECT_TRUE(is.good());
}

TEST(PersistStream, DamagedOrForeignDataFailsCleanly)
{
    const QByteArray sain = Ecrit(ClasseurExemple().get());
    struct Cas {
        const char* nom;
        qsizetype offset;
        QByteArray octets;
    };
    const qsizetype version = OffsetVersion("TClasseurEssai");
    const Cas cas[] = {
        {"not our header", 0, "XXXX"},
        {"newer stream format", 4, QByteArray("\x02\0\0\0", 4)},
        {"unknown pointer tag", 8, "\x07"},
        {"unknown class name", 13, "Z"},
        {"class name longer than the data", 9, QByteArray("\xFF\xFF\xFF\x7F", 4)},
        {"newer class version", version, QByteArray("\x02\0\0\0", 4)},
        {"object size beyond the data", version + 4, QByteArray("\0\0\0\x10", 4)},
        {"object size shorter than its data", version + 4, QByteArray("\x04\0\0\0", 4)},
        {"note count absurd", version + 8, QByteArray("\xFF\xFF\xFF\xFF", 4)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QByteArray data = sain;
        data.replace(c.offset, c.octets.size(), c.octets);
        ipmemstream is(data);
        EXPECT_EQ(is.readPtr<TClasseurEssai>(), nullptr);
        EXPECT_TRUE(is.fail());
        EXPECT_FALSE(is.bad());
        // The state is sticky: nothing more comes out.
        EXPECT_EQ(is.readWord32(), 0u);
        EXPECT_EQ(is.readString(), nullptr);
    }
}

TEST(PersistStream, EveryTruncationFailsCleanly)
{
    const QByteArray sain = Ecrit(ClasseurExemple().get());
    for (qsizetype n = 0; n < sain.size(); ++n) {
        SCOPED_TRACE(n);
        ipmemstream is(sain.left(n));
        EXPECT_EQ(is.readPtr<TClasseurEssai>(), nullptr);
        EXPECT_TRUE(is.fail());
    }
}

TEST(PersistStream, AnyDamagedByteNeverCrashes)
{
    const QByteArray sain = Ecrit(ClasseurExemple().get());
    for (qsizetype n = 0; n < sain.size(); ++n) {
        for (const char octet : {'\0', '\x01', '\x7F', '\xFF'}) {
            QByteArray data = sain;
            data[n] = octet;
            ipmemstream is(data);
            // Whatever comes out, an object only comes with a good stream.
            if (is.readPtr<TClasseurEssai>() != nullptr) {
                EXPECT_TRUE(is.good());
            }
        }
    }
}

TEST(PersistStream, AnObjectMustReadExactlyWhatItWrote)
{
    const TDesaccord desaccord;
    ipmemstream is(Ecrit(&desaccord));
    EXPECT_EQ(is.readObject(), nullptr);
    EXPECT_TRUE(is.fail());
}

TEST(PersistStream, DeepNestingIsReadUpToALimit)
{
    auto chaine = [](int profondeur) {
        auto tete = std::make_unique<TClasseurEssai>();
        TClasseurEssai* dernier = tete.get();
        for (int i = 1; i < profondeur; ++i) {
            dernier->SousClasseur = std::make_unique<TClasseurEssai>();
            dernier = dernier->SousClasseur.get();
        }
        return Ecrit(tete.get());
    };
    ipmemstream raisonnable(chaine(50));
    EXPECT_NE(raisonnable.readPtr<TClasseurEssai>(), nullptr);
    ipmemstream excessive(chaine(200));
    EXPECT_EQ(excessive.readPtr<TClasseurEssai>(), nullptr);
    EXPECT_TRUE(excessive.fail());
}

TEST(PersistStream, UnregisteredClassIsNotWritten)
{
    const TNonEnregistre objet;
    opmemstream os;
    const QByteArray avant = os.Data();
    os.writePtr(&objet);
    EXPECT_TRUE(os.fail());
    EXPECT_EQ(os.Data(), avant);
}

TEST(PersistStream, RegistrationLastsAsLongAsItsObject)
{
    class TEphemere : public TStreamableBase {
    public:
        void Ecrit(opstream&) const {}
        void Lit(ipstream&, uint32_t) {}
    };
    {
        const TStreamableClass reg(std::type_identity<TEphemere>(), "TEphemere", 1, &TEphemere::Ecrit, &TEphemere::Lit);
        EXPECT_EQ(TStreamableClass::FindByName("TEphemere"), &reg);
        EXPECT_EQ(TStreamableClass::FindByType(typeid(TEphemere)), &reg);
        EXPECT_THROW(TStreamableClass(std::type_identity<TEphemere>(), "TAutreNom", 1, &TEphemere::Ecrit, &TEphemere::Lit),
                     std::logic_error);
        EXPECT_THROW(TStreamableClass(std::type_identity<TDesaccord>(), "TEphemere", 1, &TDesaccord::Ecrit, &TDesaccord::Lit),
                     std::logic_error);
    }
    EXPECT_EQ(TStreamableClass::FindByName("TEphemere"), nullptr);
    EXPECT_EQ(TStreamableClass::FindByType(typeid(TEphemere)), nullptr);
    EXPECT_NE(TStreamableClass::FindByName("TDesaccord"), nullptr);
}

TEST(PersistFileStream, RoundTripThroughAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Modèle arbre.dat"));
    {
        ofpstream os(path);
        ASSERT_TRUE(os.is_open());
        os.writePtr(ClasseurExemple().get());
    }
    ifpstream is(path);
    EXPECT_EQ(is.getVersion(), pstream::StreamVersion);
    const auto classeur = is.readPtr<TClasseurEssai>();
    ASSERT_NE(classeur, nullptr);
    ExpectClasseurExemple(*classeur);
    EXPECT_TRUE(is.good());
}

TEST(PersistFileStream, AFailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reglages.dat"));
    {
        ofpstream os(path);
        os << int32_t(1);
    }
    auto relit = [&] {
        ifpstream is(path);
        return is.readWord32();
    };
    ASSERT_EQ(relit(), 1u);

    {  // an object that cannot be written
        ofpstream os(path);
        os << int32_t(2);
        const TNonEnregistre objet;
        os.writePtr(&objet);
        os.close();
        EXPECT_TRUE(os.fail());
    }
    EXPECT_EQ(relit(), 1u);

    try {  // an exception while writing
        ofpstream os(path);
        os << int32_t(3);
        throw std::runtime_error("interrompu");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(relit(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("reglages.dat")});
}

TEST(PersistFileStream, OpeningErrorsSetTheState)
{
    QTemporaryDir dir;
    ofpstream nowhere(dir.filePath(QStringLiteral("absent/x.dat")));
    EXPECT_FALSE(nowhere.is_open());
    EXPECT_TRUE(nowhere.bad());

    ifpstream missing(dir.filePath(QStringLiteral("absent.dat")));
    EXPECT_TRUE(missing.bad());
    EXPECT_EQ(missing.getVersion(), 0u);

    QFile texte(dir.filePath(QStringLiteral("texte.txt")));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("Ceci n'est pas un flux");
    texte.close();
    ifpstream foreign(texte.fileName());
    EXPECT_TRUE(foreign.fail());
    EXPECT_FALSE(foreign.bad());
    EXPECT_EQ(foreign.readPtr<TNoteEssai>(), nullptr);
}
