// MD5 digests and media kinds by extension.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include <cstring>
#include <string>

using BoDiskEmpreinte = BoDiskDossier;

namespace {

std::string Hex(const md5_byte_t digest[16])
{
    static const char chiffres[] = "0123456789abcdef";
    std::string texte;
    for (int i = 0; i < 16; ++i) {
        texte += chiffres[digest[i] >> 4];
        texte += chiffres[digest[i] & 0xF];
    }
    return texte;
}

// The test suite of RFC 1321.
const struct { const char* input; const char* digest; } kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

}  // namespace

TEST(BoDiskMd5, DigestsAreThoseOfTheRfcWhateverTheSplitOfTheInput)
{
    for (const auto& c : kRfc1321) {
        const int longueur = static_cast<int>(std::strlen(c.input));
        for (const int morceau : {1, 3, 64, 1000}) {
            md5_state_t etat;
            md5_init(&etat);
            for (int debut = 0; debut < longueur; debut += morceau)
                md5_append(&etat, reinterpret_cast<const md5_byte_t*>(c.input) + debut, std::min(morceau, longueur - debut));
            md5_append(&etat, reinterpret_cast<const md5_byte_t*>(c.input), 0);
            md5_append(&etat, reinterpret_cast<const md5_byte_t*>(c.input), -5);
            md5_byte_t digest[16];
            md5_finish(&etat, digest);
            EXPECT_EQ(Hex(digest), c.digest) << c.input << " / " << morceau;
        }
    }
}

TEST_F(BoDiskEmpreinte, FilesGiveTheDigestOfTheirWholeContentAndANormalisedExtension)
{
    const struct { const char* name; const char* content; bool withExtension; const char* expected; } cases[] = {
        {"vide.txt", "", false, "d41d8cd98f00b204e9800998ecf8427e"},
        {"Photo.JPEG", "abc", true, "900150983cd24fb0d6963f7d28e17f72.jpg"},
        {"Scan.Tiff", "abc", true, "900150983cd24fb0d6963f7d28e17f72.tif"},
        {"a.Png", "abc", true, "900150983cd24fb0d6963f7d28e17f72.Png"},
        {"sans-extension", "abc", true, "900150983cd24fb0d6963f7d28e17f72"},
        {"d.tar.GZ", "a", true, "0cc175b9c0f1b6a831c399e269772661.GZ"},
        {"Photo.JPEG2", "a", false, "0cc175b9c0f1b6a831c399e269772661"},
    };
    for (const auto& c : cases) {
        const UnicodeString chemin = Ecrit(QString::fromUtf8(c.name), QByteArray(c.content));
        EXPECT_EQ(IntegriteFichier(chemin, c.withExtension), UnicodeString(QString::fromUtf8(c.expected))) << c.name;
    }
    // More than one read's worth.
    const UnicodeString grand = Ecrit(QStringLiteral("grand.bin"), QByteArray(200000, 'z'));
    EXPECT_EQ(IntegriteFichier(grand, false).Length(), 32);
}

TEST_F(BoDiskEmpreinte, AFileThatCannotBeReadWholeHasNoDigest)
{
    EXPECT_EQ(IntegriteFichier(D(QStringLiteral("absent.jpg")), true), UnicodeString());
    QDir().mkpath(D(QStringLiteral("dossier.jpg")));
    EXPECT_EQ(IntegriteFichier(D(QStringLiteral("dossier.jpg")), true), UnicodeString());
    // Reading the process's memory file fails from its start: no digest of nothing.
    EXPECT_EQ(IntegriteFichier(u"/proc/self/mem", false), UnicodeString());
}

TEST(BoDiskMedias, KindsComeFromTheExtensionFoundInTheKindsList)
{
    const struct { const char16_t* path; bool image, audio, video, doc, notPlayer; } cases[] = {
        {u"photo.jpg", true, false, false, false, false},
        {u"PHOTO.JPG", true, false, false, false, false},
        {u"/a.b/a.b.Png", true, false, false, false, false},
        {u"scan.jpe", true, false, false, false, false},  // ".JPE" is inside ".JPEG"
        {u"x.ti", true, false, false, false, false},
        {u"x.j", true, false, false, false, false},
        {u"clip.wma", false, true, true, false, false},
        {u"song.mp3pro", false, true, false, false, false},
        {u"video.mp4", false, false, true, false, false},
        {u"letter.doc", false, false, false, true, true},
        {u"lettre.docx", false, false, false, false, true},
        {u"notes.TXT", false, false, false, true, false},
        {u"archive.zip", false, false, false, false, false},
        {u"sans", false, false, false, false, false},
        {u"/dossier.jpg/sans", false, false, false, false, false},
        {u"fin.", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsExtImage(c.path), c.image) << S(c.path);
        EXPECT_EQ(IsExtAudio(c.path), c.audio) << S(c.path);
        EXPECT_EQ(IsExtVideo(c.path), c.video) << S(c.path);
        EXPECT_EQ(IsExtDoc(c.path), c.doc) << S(c.path);
        EXPECT_EQ(IsNotMediaPlayerCompatible(c.path), c.notPlayer) << S(c.path);
    }
}
