#include "ustrel/systeme/Stringgridcsvhelper.h"

#include "platform/Exceptions.h"
#include "platform/Folders.h"
#include "platform/Streams.h"

#include <QFile>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLignes = std::vector<std::vector<QString>>;

// Every row of the grid, each cut after its last non-empty cell.
TLignes Contenu(const QTableWidget& grille)
{
    TLignes lignes;
    for (int r = 0; r < grille.rowCount(); ++r) {
        std::vector<QString> ligne;
        for (int c = 0; c < grille.columnCount(); ++c) {
            const QTableWidgetItem* item = grille.item(r, c);
            ligne.push_back(item ? item->text() : QString());
        }
        while (!ligne.empty() && ligne.back().isEmpty()) ligne.pop_back();
        lignes.push_back(ligne);
    }
    return lignes;
}

void Charge(QTableWidget& grille, const std::string& octets, char delimiteur, bool titres, int depuis = 0,
            bool sauteVides = false)
{
    TMemoryStream flux;
    flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    flux.SetPosition(0);
    TStringGridCSVHelper(grille).LoadFromCSVStream(flux, delimiteur, titres, depuis, sauteVides);
}

struct TCasDecoupe {
    const char* nom;
    std::string octets;
    std::vector<QString> champs;
};

TEST(StringGridCSV, CutsOneRecordIntoFields)
{
    const TCasDecoupe cas[] = {
        {"quoted delimiter and doubled quote", "a;\"b;c\";\"d\"\"e\"", {u"a"_qs, u"b;c"_qs, u"d\"e"_qs}},
        {"blanks around a quoted field dropped", "x;  \"y\"  ;z", {u"x"_qs, u"y"_qs, u"z"_qs}},
        {"blanks of an unquoted field kept", "x;  y  ;z", {u"x"_qs, u"  y  "_qs, u"z"_qs}},
        {"quote inside a field is text", "ab\"c;d", {u"ab\"c"_qs, u"d"_qs}},
        {"quote inside the last field", "a;b\"c", {u"a"_qs, u"b\"c"_qs}},
        {"line end inside quotes", "\"l1\r\nl2\";z", {u"l1\r\nl2"_qs, u"z"_qs}},
        {"quote then text: the quoted text goes on", "\"a\"b\";c", {u"a\"b"_qs, u"c"_qs}},
        {"unterminated quote takes the rest", "a;\"b;c\nd", {u"a"_qs, u"b;c\nd"_qs}},
        {"unterminated quote after a doubled one", "\"ab\"\"", {u"ab\""_qs}},
        {"cp1252 bytes", "caf\xE9;\x80", {u"café"_qs, u"€"_qs}},
        {"UTF-8 without mark", "caf\xC3\xA9;\xE2\x82\xAC", {u"café"_qs, u"€"_qs}},
        {"UTF-8 with mark", "\xEF\xBB\xBF" "caf\xC3\xA9;z", {u"café"_qs, u"z"_qs}},
        {"UTF-16 LE with mark", std::string("\xFF\xFE" "a\0;\0\xE9\0", 8), {u"a"_qs, u"é"_qs}},
        {"UTF-16 BE with mark", std::string("\xFE\xFF\0a\0;\0\xE9", 8), {u"a"_qs, u"é"_qs}},
        {"UTF-16 LE without mark", std::string("a\0;\0b\0", 6), {u"a"_qs, u"b"_qs}},
        {"UTF-16 BE without mark, odd last byte dropped", std::string("\0a\0;\0b\0", 7), {u"a"_qs, u"b"_qs}},
        // A zero-width no-break space that starts a field is text: only the file's mark is not.
        {"U+FEFF after the UTF-8 mark", "\xEF\xBB\xBF\xEF\xBB\xBF" "a;\xEF\xBB\xBF" "b", {u"\uFEFFa"_qs, u"\uFEFFb"_qs}},
        {"U+FEFF in UTF-8 without mark", "caf\xC3\xA9;\xEF\xBB\xBF" "b", {u"café"_qs, u"\uFEFFb"_qs}},
        {"U+FEFF in UTF-16 LE", std::string("\xFF\xFE\xFF\xFE" "a\0;\0\xFF\xFE" "b\0", 12), {u"\uFEFFa"_qs, u"\uFEFFb"_qs}},
        {"U+FEFF in UTF-16 BE", std::string("\xFE\xFF\0a\0;\xFE\xFF\0b", 10), {u"a"_qs, u"\uFEFFb"_qs}},
        {"U+FEFF in a quoted field", "\xEF\xBB\xBF" "\"\xEF\xBB\xBF" "a\";b", {u"\uFEFFa"_qs, u"b"_qs}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTableWidget grille;
        Charge(grille, c.octets, ';', true);
        const TLignes lignes = Contenu(grille);
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes[0], c.champs);
        EXPECT_EQ(grille.columnCount(), static_cast<int>(c.champs.size()));
    }
}

// The file is decoded before it is cut: a delimiter outside ASCII is the Windows-1252 character,
// whatever the file's encoding.
TEST(StringGridCSV, TheDelimiterIsACharacterOfTheDecodedText)
{
    const std::pair<const char*, std::string> cas[] = {
        {"Windows-1252", "caf\xE9\xA7" "b"},
        {"UTF-8", "caf\xC3\xA9\xC2\xA7" "b"},
        {"UTF-16 LE", std::string("\xFF\xFE" "c\0a\0f\0\xE9\0\xA7\0" "b\0", 14)},
    };
    for (const auto& [nom, octets] : cas) {
        SCOPED_TRACE(nom);
        QTableWidget grille;
        Charge(grille, octets, '\xA7', true);
        EXPECT_EQ(Contenu(grille), (TLignes{{u"café"_qs, u"b"_qs}}));
    }
}

struct TCasLignes {
    const char* nom;
    std::string octets;
    bool titres;
    int depuis;
    bool sauteVides;
    TLignes lignes;
};

TEST(StringGridCSV, PlacesRecordsInRows)
{
    const TCasLignes cas[] = {
        {"titles then records", "t1,t2\na,b\nc,d", true, 0, false, {{u"t1"_qs, u"t2"_qs}, {u"a"_qs, u"b"_qs}, {u"c"_qs, u"d"_qs}}},
        {"CR, LF and CR LF all end records", "t\ra\nb\r\nc", true, 0, false, {{u"t"_qs}, {u"a"_qs}, {u"b"_qs}, {u"c"_qs}}},
        {"without titles, below the fixed row", "a\nb", false, 0, false, {{}, {u"a"_qs}, {u"b"_qs}}},
        {"empty lines are records", "t\n\nb", true, 0, false, {{u"t"_qs}, {}, {u"b"_qs}}},
        {"empty lines skipped", "t\n\n\nb\n", true, 0, true, {{u"t"_qs}, {u"b"_qs}}},
        {"first records ignored, empty ones counted", "x\n\ny\nt\nb", true, 2, true, {{u"y"_qs}, {u"t"_qs}, {u"b"_qs}}},
        {"trailing line end adds nothing", "t\na\n", true, 0, false, {{u"t"_qs}, {u"a"_qs}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QTableWidget grille;
        Charge(grille, c.octets, ',', c.titres, c.depuis, c.sauteVides);
        EXPECT_EQ(Contenu(grille), c.lignes);
    }
}

TEST(StringGridCSV, SizesTheGridToTheFile)
{
    QTableWidget grille(50, 9);
    Charge(grille, "a\nb,c,d\ne,f", ';', true);
    EXPECT_EQ(grille.rowCount(), 3);
    EXPECT_EQ(grille.columnCount(), 1);  // ';' is the delimiter: each line is one field
    Charge(grille, "a;b;c\nd", ';', true);
    EXPECT_EQ(grille.columnCount(), 3);
    // A later, shorter file shows nothing of the one before it.
    EXPECT_EQ(Contenu(grille), (TLignes{{u"a"_qs, u"b"_qs, u"c"_qs}, {u"d"_qs}}));
    Charge(grille, "", ';', true);
    EXPECT_EQ(grille.rowCount(), 1);
    EXPECT_EQ(grille.columnCount(), 0);
}

TEST(StringGridCSV, GrowsRowsBeyondTwentyRecords)
{
    std::string octets;
    for (int i = 0; i < 45; ++i) octets += std::to_string(i) + "\n";
    QTableWidget grille;
    Charge(grille, octets, ';', true);
    ASSERT_EQ(grille.rowCount(), 45);
    EXPECT_EQ(grille.item(44, 0)->text(), u"44"_qs);
}

TEST(StringGridCSV, LoadsFilesAndReportsMissingOnes)
{
    const QString chemin = TempFolder().q() + u"/liste.csv"_qs;
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nom;age\r\n\r\nAnne;30\r\n");
    }
    QTableWidget grille;
    LoadCSVFileToGrid(grille, chemin, ';', true);
    EXPECT_EQ(Contenu(grille), (TLignes{{u"nom"_qs, u"age"_qs}, {u"Anne"_qs, u"30"_qs}}));
    EXPECT_THROW(LoadCSVFileToGrid(grille, chemin + u".absent"_qs, ';', true), EFOpenError);
}

}  // namespace
