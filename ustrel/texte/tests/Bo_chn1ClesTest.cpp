// Key/value text files and editing texts.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>

namespace {

AnsiString Chemin(const char* nom)
{
    return ToAnsi(TempFolder() + u"/" + UnicodeString(QString::fromLatin1(nom)));
}

AnsiString Ecrit(const char* nom, const std::string& contenu)
{
    const AnsiString chemin = Chemin(nom);
    QFile f(ToUnicode(chemin));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu.data(), static_cast<qint64>(contenu.size()));
    return chemin;
}

std::string Lit(const AnsiString& chemin)
{
    QFile f(ToUnicode(chemin));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll().toStdString();
}

TMapAnsi Charge(const std::string& contenu, char separateur, TMapAnsi depart = {})
{
    ChargeMas(depart, Ecrit("table.txt", contenu), separateur);
    return depart;
}

}  // namespace

TEST(KeyValueMaps, LinesReadWithABlank)
{
    struct SCas {
        std::string contenu;
        TMapAnsi attendue;
    };
    const SCas cas[] = {
        {"AIN 01\r\nAISNE 02\r\n", {{"AIN", "01"}, {"AISNE", "02"}}},
        {"AIN   01\nAISNE\t02", {{"AIN", "01"}, {"AISNE", "02"}}},  // runs of blanks, a tab, no final line end
        {"NORD PAS DE CALAIS 59\n", {{"NORD", "PAS DE CALAIS 59"}}},
        {"AIN 01\nAIN 99\n", {{"AIN", "01"}}},                  // the first line of a key wins
        {" 01\n", {{"", "01"}}},                                // a leading separator: an empty key
        {"SEUL\nAIN 01\n", {{"AIN", "01"}}},                    // a line without separator is skipped
        {"AIN 01   \n", {{"AIN", "01"}}},
        {"", {}},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(Charge(c.contenu, ' '), c.attendue) << c.contenu;

    EXPECT_EQ(Charge("AIN 01\n", ' ', {{"AIN", "ancien"}}), (TMapAnsi{{"AIN", "ancien"}}));
}

TEST(KeyValueMaps, TenRefusedLinesInARowEndTheReading)
{
    std::string neuf, dix;
    for (int i = 0; i < 9; ++i)
        neuf += "\n";
    dix = neuf + "\n";
    EXPECT_EQ(Charge("A 1\n" + neuf + "B 2\n", ' '), (TMapAnsi{{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(Charge("A 1\n" + dix + "B 2\n", ' '), (TMapAnsi{{"A", "1"}}));
    // With the tab every line is accepted: no early end, empty lines give the empty key.
    EXPECT_EQ(Charge("A\t1\n" + dix + "B\t2\nC\n", '\t'), (TMapAnsi{{"", ""}, {"A", "1"}, {"B", "2"}, {"C", ""}}));
    EXPECT_EQ(Charge("A\tx y\n", '\t'), (TMapAnsi{{"A", "x y"}}));
}

TEST(KeyValueMaps, LongLinesAndLongFields)
{
    // A line beyond 998 characters: its first 998 are read, then the reading stops.
    const std::string longue = "CLE " + std::string(1200, 'v');
    const TMapAnsi lue = Charge(longue + "\nAPRES 1\n", ' ');
    ASSERT_EQ(lue.size(), 1u);
    EXPECT_EQ(lue.begin()->first, AnsiString("CLE"));
    EXPECT_EQ(lue.begin()->second, AnsiString());  // a value of 994 characters does not fit in 300

    const TMapAnsi champs = Charge(std::string(350, 'k') + " " + std::string(200, 'a') + " " + std::string(150, 'b') + "\n", ' ');
    ASSERT_EQ(champs.size(), 1u);
    EXPECT_EQ(champs.begin()->first.str(), std::string(300, 'k'));
    EXPECT_EQ(champs.begin()->second.str(), std::string(200, 'a'));  // the b's do not fit beside them
}

TEST(KeyValueMaps, SavedAndLoadedBack)
{
    const TMapAnsi table = {{"AIN", "01"}, {"NORD", "PAS DE CALAIS 59"}, {ANSI("ARIÈGE"), "09"}, {"VIDE", ""}};
    const AnsiString chemin = Chemin("sauve.txt");
    SauveMas(table, chemin);
    EXPECT_EQ(Lit(chemin), "AIN 01\r\n" + ANSI("ARIÈGE 09").str() + "\r\nNORD PAS DE CALAIS 59\r\nVIDE \r\n");
    TMapAnsi relue;
    ChargeMas(relue, chemin, ' ');
    EXPECT_EQ(relue, table);

    // Saved again over the old file: replaced whole.
    SauveMas({{"X", "1"}}, chemin);
    EXPECT_EQ(Lit(chemin), "X 1\r\n");
}

TEST(KeyValueMaps, MissingFileChangesNothing)
{
    TMapAnsi table = {{"A", "1"}};
    ChargeMas(table, Chemin("absent.txt"), ' ');
    EXPECT_EQ(table, (TMapAnsi{{"A", "1"}}));
    TMapUnicode unicode = {{u"A", u"1"}};
    ChargeMus(unicode, Chemin("absent.txt"), u'\t');
    EXPECT_EQ(unicode.size(), 1u);
    // A file that cannot be written: nothing raised.
    SauveMas({{"A", "1"}}, Chemin("dossier/absent/x.txt"));
}

TEST(KeyValueMaps, UnicodeTableWithUtf8Values)
{
    TMapUnicode table;
    ChargeMus(table, Ecrit("pih.txt", "ABBEVILLE\tAbbeville \xC5\x81\xC3\xB3\xC5\xBA\r\nAIN\t  Bourg  \r\n\xC9GLISE\t\xC3\xA9glise\n"), u'\t');
    const TMapUnicode attendue = {{u"ABBEVILLE", u"Abbeville Łóź"}, {u"AIN", u"Bourg"}, {u"ÉGLISE", u"église"}};
    EXPECT_EQ(table, attendue);
}

TEST(KeyValueMaps, EditingTextBothWays)
{
    const TMapAnsi table = {{"AIN", "01"}, {"NORD", "PAS DE CALAIS 59"}};
    EXPECT_EQ(GetTextMas(table), AnsiString("AIN 01\nNORD PAS DE CALAIS 59\n"));
    EXPECT_EQ(GetTextMas({}), AnsiString());

    TMapAnsi relue = {{"ANCIEN", "x"}};
    SetTextMas(relue, GetTextMas(table));
    EXPECT_EQ(relue, table);

    // Lines typed in a text box: CR LF, tabs, runs of blanks, empty lines, repeated keys.
    SetTextMas(relue, "  AIN\t 01 \r\n\r\n\t\nNORD  PAS   DE CALAIS 59\r\nAIN 99\n");
    EXPECT_EQ(relue, table);
}
