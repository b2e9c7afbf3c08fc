// Zip archives: round trips, filters, cancelling and hostile archives.

#include "ustrel/systeme/Bo_disk.h"

#include "ustrel/systeme/tests/BoDiskTestOutils.h"

#include "platform/Progress.h"
#include "platform/StringList.h"

#include <zip.h>

#include <map>
#include <string>

using BoDiskZip = BoDiskDossier;

namespace {

// The entries of an archive, name to content, in archive order.
std::vector<std::pair<std::string, QByteArray>> Entrees(const UnicodeString& archive)
{
    std::vector<std::pair<std::string, QByteArray>> entrees;
    int erreur = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &erreur);
    if (zip == nullptr) return entrees;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t etat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &etat);
        QByteArray contenu(static_cast<qsizetype>(etat.size), '\0');
        zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(f, contenu.data(), etat.size);
        zip_fclose(f);
        entrees.emplace_back(etat.name, contenu);
    }
    zip_close(zip);
    return entrees;
}

std::map<std::string, QByteArray> Trie(const std::vector<std::pair<std::string, QByteArray>>& entrees)
{
    return {entrees.begin(), entrees.end()};
}

// Writes an archive with the given entry names and contents, as any outside program could.
void Archive(const UnicodeString& chemin, const std::vector<std::pair<std::string, std::string>>& entrees)
{
    int erreur = 0;
    zip_t* zip = zip_open(QFile::encodeName(chemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    ASSERT_NE(zip, nullptr);
    for (const auto& [nom, contenu] : entrees) {
        if (nom.ends_with('/')) {
            ASSERT_GE(zip_dir_add(zip, nom.c_str(), ZIP_FL_ENC_RAW), 0) << nom;
            continue;
        }
        char* octets = static_cast<char*>(malloc(contenu.size() + 1));
        memcpy(octets, contenu.data(), contenu.size());
        zip_source_t* source = zip_source_buffer(zip, octets, contenu.size(), 1);
        ASSERT_GE(zip_file_add(zip, nom.c_str(), source, ZIP_FL_ENC_RAW), 0) << nom;
    }
    ASSERT_EQ(zip_close(zip), 0);
}

QByteArray Journal()
{
    QFile log(DefaultLogFile());
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

// Asks to stop once the given number of files has been handled.
class ArretApres final : public TProgress {
public:
    explicit ArretApres(int files) : files_(files) {}
    void SetMax(int max) override { max_ = max; }
    void SetPosition(int position) override { position_ = position; }
    void SetMessage(const UnicodeString&) override {}
    bool CancelRequested() const override { return position_ >= files_; }
    int Position() const override { return position_; }
    int max_ = 0;

private:
    int files_;
    int position_ = 0;
};

}  // namespace

TEST_F(BoDiskZip, AFolderGoesAndComesBackWithItsTreeLessTheExcludedKinds)
{
    Ecrit(QStringLiteral("src/a.jpg"), "image");
    Ecrit(QStringLiteral("src/old.zip"), "z1");
    Ecrit(QStringLiteral("src/OLD.Zip"), "z2");
    Ecrit(QStringLiteral("src/2024/été/b.txt"), "texte é");
    Ecrit(QStringLiteral("src/sans"), "s");
    const UnicodeString archive = D(QStringLiteral("out/sauvegarde.zip"));
    QDir().mkpath(D(QStringLiteral("out")));
    Ecrit(QStringLiteral("out/sauvegarde.zip"), "ancienne archive remplacée");

    ArretApres progression(1000);
    EXPECT_TRUE(CompressionZip(D(QStringLiteral("src/")), archive, &progression, u".ZIP"));
    EXPECT_EQ(progression.max_, 5);
    const std::map<std::string, QByteArray> attendu{
        {"a.jpg", "image"}, {"2024/\xC3\xA9t\xC3\xA9/b.txt", "texte \xC3\xA9"}, {"sans", "s"}};
    EXPECT_EQ(Trie(Entrees(archive)), attendu);

    EXPECT_EQ(DecompressionZip(archive, D(QStringLiteral("dst")), nullptr, u""), 3);
    EXPECT_EQ(Lit(QStringLiteral("dst/2024/été/b.txt")), QByteArray("texte \xC3\xA9"));
    EXPECT_EQ(Lit(QStringLiteral("dst/a.jpg")), QByteArray("image"));

    EXPECT_EQ(DecompressionZip(archive, D(QStringLiteral("txt")), nullptr, u"|.TXT|"), 1);
    EXPECT_TRUE(Existe(QStringLiteral("txt/2024/été/b.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("txt/a.jpg")));
    EXPECT_EQ(DecompressionZip(D(QStringLiteral("absente.zip")), D(QStringLiteral("rien")), nullptr, u""), 0);
    EXPECT_EQ(DecompressionZip(D(QStringLiteral("src/a.jpg")), D(QStringLiteral("rien")), nullptr, u""), 0);
}

TEST_F(BoDiskZip, ListsAreFlatAndMapsPlaceFoldersWithoutALeadingSlash)
{
    TStringList liste;
    liste.Add(Ecrit(QStringLiteral("a/x.txt"), "ax"));
    liste.Add(Ecrit(QStringLiteral("b/y.txt"), "by"));
    liste.Add(Ecrit(QStringLiteral("b/exclu.mp4"), "v"));
    liste.Add(D(QStringLiteral("b")));
    liste.Add(D(QStringLiteral("absent.txt")));
    EXPECT_TRUE(CompressionZip(liste, D(QStringLiteral("liste.zip")), nullptr, u"|.mp4|"));
    EXPECT_EQ(Trie(Entrees(D(QStringLiteral("liste.zip")))),
              (std::map<std::string, QByteArray>{{"x.txt", "ax"}, {"y.txt", "by"}}));

    Ecrit(QStringLiteral("Photos/2024/p.jpg"), "p");
    Ecrit(QStringLiteral("doc/readme.txt"), "lisez");
    Ecrit(QStringLiteral("racine/r.txt"), "r");
    std::map<UnicodeString, UnicodeString> sources{
        {D(QStringLiteral("Photos")), u"Photos"},
        {D(QStringLiteral("doc/readme.txt")), u"Docs"},
        {D(QStringLiteral("racine")), u""},
    };
    EXPECT_TRUE(CompressionZip(sources, D(QStringLiteral("carte.zip")), nullptr, u""));
    EXPECT_EQ(Trie(Entrees(D(QStringLiteral("carte.zip")))),
              (std::map<std::string, QByteArray>{{"Photos/2024/p.jpg", "p"}, {"readme.txt", "lisez"}, {"r.txt", "r"}}));
}

TEST_F(BoDiskZip, CancellingLeavesAValidArchiveOfWhatWasAdded)
{
    for (int i = 0; i < 6; ++i) Ecrit(QStringLiteral("src/f%1.txt").arg(i), "f");
    ArretApres arret(2);
    EXPECT_TRUE(CompressionZip(D(QStringLiteral("src")), D(QStringLiteral("arret.zip")), &arret, u""));
    EXPECT_EQ(Entrees(D(QStringLiteral("arret.zip"))).size(), 2u);

    ArretApres arretExtraction(3);
    EXPECT_TRUE(CompressionZip(D(QStringLiteral("src")), D(QStringLiteral("tout.zip")), nullptr, u""));
    EXPECT_EQ(DecompressionZip(D(QStringLiteral("tout.zip")), D(QStringLiteral("dst")), &arretExtraction, u""), 3);
    EXPECT_EQ(QDir(D(QStringLiteral("dst"))).entryList(QDir::Files).size(), 3);
}

TEST_F(BoDiskZip, UnreadableFilesAreLeftOutAndReported)
{
    Ecrit(QStringLiteral("src/bon.txt"), "bon");
    TStringList liste;
    liste.Add(D(QStringLiteral("src/bon.txt")));
    liste.Add(u"/proc/self/mem");  // a file whose reading fails from its start
    std::vector<UnicodeString> nonLus;
    EXPECT_TRUE(CompressionZip(liste, D(QStringLiteral("l.zip")), nullptr, u"", &nonLus));
    EXPECT_EQ(nonLus, std::vector<UnicodeString>{UnicodeString(u"/proc/self/mem")});
    EXPECT_EQ(Trie(Entrees(D(QStringLiteral("l.zip")))), (std::map<std::string, QByteArray>{{"bon.txt", "bon"}}));
}

TEST_F(BoDiskZip, EntriesThatWouldLeaveTheFolderAreRefused)
{
    const UnicodeString hostile = D(QStringLiteral("hostile.zip"));
    Archive(hostile, {
                         {"../evade.txt", "1"},
                         {"sous/../../evade2.txt", "2"},
                         {"/tmp/absolu.txt", "3"},
                         {"..\\evade3.txt", "4"},
                         {"C:/windows.txt", "5"},
                         {"sain/ok.txt", "ok"},
                         {"sain/a/../b.txt", "b"},
                     });
    EXPECT_EQ(DecompressionZip(hostile, D(QStringLiteral("dest/ici")), nullptr, u""), 7);
    EXPECT_EQ(Lit(QStringLiteral("dest/ici/sain/ok.txt")), QByteArray("ok"));
    EXPECT_FALSE(Existe(QStringLiteral("dest/evade.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("evade2.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("dest/evade3.txt")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/absolu.txt")));
    QStringList extraits;
    for (QDirIterator it(D(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        if (!it.filePath().endsWith(QStringLiteral(".zip")) && !it.filePath().contains(QStringLiteral("/home/")))
            extraits << QDir(D()).relativeFilePath(it.filePath());
    }
    extraits.sort();
    // ".." between sound names stays inside and is refused all the same: names are taken as written.
    EXPECT_EQ(extraits, QStringList{QStringLiteral("dest/ici/sain/ok.txt")});
}

TEST_F(BoDiskZip, ALinkInTheDestinationDoesNotCarryEntriesElsewhere)
{
    QDir().mkpath(D(QStringLiteral("ailleurs")));
    QDir().mkpath(D(QStringLiteral("dest")));
    QFile::link(D(QStringLiteral("ailleurs")), D(QStringLiteral("dest/lien")));
    const UnicodeString archive = D(QStringLiteral("lien.zip"));
    Archive(archive, {{"lien/piege.txt", "x"}, {"vrai.txt", "v"}});
    EXPECT_EQ(DecompressionZip(archive, D(QStringLiteral("dest")), nullptr, u""), 2);
    EXPECT_FALSE(Existe(QStringLiteral("ailleurs/piege.txt")));
    EXPECT_EQ(Lit(QStringLiteral("dest/vrai.txt")), QByteArray("v"));
}

TEST_F(BoDiskZip, TheSharedTreeXmlIsUnpackedWithItsFoldersAndStopsAtTheFirstFailure)
{
    const UnicodeString archive = D(QStringLiteral("arbre.zip"));
    Archive(archive, {{"data/part1.xml", "<a/>"}, {"racine.xml", "<r/>"}});
    DezziperXML_FL(archive, D(QStringLiteral("xml/")));
    EXPECT_EQ(Lit(QStringLiteral("xml/data/part1.xml")), QByteArray("<a/>"));
    EXPECT_EQ(Lit(QStringLiteral("xml/racine.xml")), QByteArray("<r/>"));

    Archive(archive, {{"un.xml", "1"}, {"../hors.xml", "h"}, {"deux.xml", "2"}});
    DezziperXML_FL(archive, D(QStringLiteral("xml2/")));
    EXPECT_TRUE(Existe(QStringLiteral("xml2/un.xml")));
    EXPECT_FALSE(Existe(QStringLiteral("hors.xml")));
    EXPECT_FALSE(Existe(QStringLiteral("xml2/deux.xml")));
    DezziperXML_FL(D(QStringLiteral("absente.zip")), D(QStringLiteral("xml3/")));
    EXPECT_FALSE(Existe(QStringLiteral("xml3")));
}

TEST_F(BoDiskZip, NothingIsWrittenThroughALinkAtAnEntrysNameOrOnItsWay)
{
    QDir().mkpath(D(QStringLiteral("ailleurs")));
    QDir().mkpath(D(QStringLiteral("dest/interne")));
    Ecrit(QStringLiteral("ailleurs/cible.txt"), "original");
    QFile::link(D(QStringLiteral("ailleurs/cible.txt")), D(QStringLiteral("dest/fichier.txt")));
    QFile::link(D(QStringLiteral("ailleurs/nouveau.txt")), D(QStringLiteral("dest/pendant.txt")));
    QFile::link(D(QStringLiteral("dest/interne")), D(QStringLiteral("dest/raccourci")));
    QFile::link(D(QStringLiteral("ailleurs")), D(QStringLiteral("dest/lien")));
    QFile::link(D(QStringLiteral("ailleurs/absent")), D(QStringLiteral("dest/perdu")));
    const UnicodeString archive = D(QStringLiteral("liens.zip"));
    Archive(archive, {{"fichier.txt", "pirate"},
                      {"pendant.txt", "pirate"},
                      {"raccourci/x.txt", "pirate"},
                      {"lien/sous/y.txt", "pirate"},
                      {"lien/sous/", ""},
                      {"perdu/z.txt", "pirate"},
                      {"sain/ok.txt", "ok"}});
    EXPECT_EQ(DecompressionZip(archive, D(QStringLiteral("dest")), nullptr, u""), 7);
    EXPECT_EQ(Lit(QStringLiteral("ailleurs/cible.txt")), QByteArray("original"));
    EXPECT_TRUE(QFileInfo(D(QStringLiteral("dest/fichier.txt"))).isSymLink());
    EXPECT_FALSE(Existe(QStringLiteral("ailleurs/nouveau.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("dest/interne/x.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("ailleurs/sous")));
    EXPECT_FALSE(Existe(QStringLiteral("ailleurs/absent")));
    EXPECT_EQ(Lit(QStringLiteral("dest/sain/ok.txt")), QByteArray("ok"));
    EXPECT_TRUE(Journal().contains("entrée non extraite (lien sur son chemin ou écriture impossible) : fichier.txt"));
}

namespace {

// Sets the uncompressed size of every entry in both its local header and the central directory,
// leaving the data and its checksum as they are.
void DeclareTaille(const UnicodeString& chemin, uint32_t taille)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
    QByteArray octets = fichier.readAll();
    const auto pose = [&octets, taille](qsizetype position) {
        for (int i = 0; i < 4; ++i) octets[position + i] = static_cast<char>((taille >> (8 * i)) & 0xFF);
    };
    for (qsizetype p = octets.indexOf("PK\x03\x04"); p >= 0; p = octets.indexOf("PK\x03\x04", p + 4)) pose(p + 22);
    for (qsizetype p = octets.indexOf("PK\x01\x02"); p >= 0; p = octets.indexOf("PK\x01\x02", p + 4)) pose(p + 24);
    fichier.seek(0);
    fichier.write(octets);
}

}  // namespace

TEST_F(BoDiskZip, ExtractionStopsAtTheLimitWhateverTheHeadersDeclare)
{
    const std::string zeros(4 << 20, '\0');
    const UnicodeString bombe = D(QStringLiteral("bombe.zip"));
    Archive(bombe, {{"petit.txt", "p"}, {"zeros.bin", zeros}});
    ASSERT_LT(QFileInfo(bombe).size(), 40000);
    const QByteArray message = QByteArray("extraction refusée, l'archive décompressée dépasserait");

    // Honest headers: refused before anything is written.
    EXPECT_EQ(DecompressionZip(bombe, D(QStringLiteral("franche")), nullptr, u""), 0);
    EXPECT_FALSE(Existe(QStringLiteral("franche/petit.txt")));
    EXPECT_FALSE(Existe(QStringLiteral("franche/zeros.bin")));
    EXPECT_TRUE(Journal().contains(message));
    // A selection that leaves the large entry out passes.
    EXPECT_EQ(DecompressionZip(bombe, D(QStringLiteral("choix")), nullptr, u".TXT"), 1);
    EXPECT_EQ(Lit(QStringLiteral("choix/petit.txt")), QByteArray("p"));
    // A caller may allow more.
    EXPECT_EQ(DecompressionZip(bombe, D(QStringLiteral("permise")), nullptr, u"", {uint64_t{8} << 20, 1000}), 2);
    EXPECT_EQ(QFileInfo(D(QStringLiteral("permise/zeros.bin"))).size(), qint64{4} << 20);

    // Headers declaring a few bytes: the bytes written are counted all the same, and the entry
    // that passes the limit is left out.
    DeclareTaille(bombe, 1);
    EXPECT_EQ(DecompressionZip(bombe, D(QStringLiteral("menteuse")), nullptr, u""), 2);
    EXPECT_EQ(Lit(QStringLiteral("menteuse/petit.txt")), QByteArray("p"));
    EXPECT_FALSE(Existe(QStringLiteral("menteuse/zeros.bin")));
    EXPECT_EQ(QDir(D(QStringLiteral("menteuse"))).entryList(QDir::Files), QStringList{QStringLiteral("petit.txt")});

    // The byte limit holds however large the archive.
    const UnicodeString deux = D(QStringLiteral("deux.zip"));
    Archive(deux, {{"a.txt", std::string(600, 'a')}, {"b.txt", std::string(600, 'b')}});
    EXPECT_EQ(DecompressionZip(deux, D(QStringLiteral("octets")), nullptr, u"", {1000, 1000000}), 0);
    EXPECT_FALSE(Existe(QStringLiteral("octets")));
    EXPECT_EQ(DecompressionZip(deux, D(QStringLiteral("assez")), nullptr, u"", {1200, 1000000}), 2);
}

TEST_F(BoDiskZip, AnArchiveWithNothingToHoldLeavesTheOldOneInPlace)
{
    const QByteArray ancienne("ancienne archive");
    const UnicodeString archive = Ecrit(QStringLiteral("garde.zip"), ancienne);
    QDir().mkpath(D(QStringLiteral("vide")));
    for (int i = 0; i < 3; ++i) Ecrit(QStringLiteral("src/f%1.txt").arg(i), "f");

    EXPECT_FALSE(CompressionZip(D(QStringLiteral("vide/")), archive, nullptr, u""));
    EXPECT_EQ(Lit(QStringLiteral("garde.zip")), ancienne);
    ArretApres arret(0);
    EXPECT_FALSE(CompressionZip(D(QStringLiteral("src/")), archive, &arret, u""));
    EXPECT_EQ(Lit(QStringLiteral("garde.zip")), ancienne);
    EXPECT_FALSE(CompressionZip(D(QStringLiteral("src/")), archive, nullptr, u".TXT"));
    EXPECT_EQ(Lit(QStringLiteral("garde.zip")), ancienne);
    TStringList absents;
    absents.Add(D(QStringLiteral("absent.txt")));
    EXPECT_FALSE(CompressionZip(absents, archive, nullptr, u""));
    EXPECT_FALSE(CompressionZip(std::map<UnicodeString, UnicodeString>{}, archive, nullptr, u""));
    EXPECT_EQ(Lit(QStringLiteral("garde.zip")), ancienne);

    EXPECT_TRUE(CompressionZip(D(QStringLiteral("src/")), archive, nullptr, u""));
    EXPECT_EQ(Entrees(archive).size(), 3u);
}
