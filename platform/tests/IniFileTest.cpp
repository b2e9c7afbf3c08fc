#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QString Path(const char* name = "searchpers.ini") const { return dir_.filePath(QString::fromLatin1(name)); }

    void Write(const QByteArray& bytes, const char* name = "searchpers.ini") const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Read(const char* name = "searchpers.ini") const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::vector<QString> Entries(const TStrings& list)
    {
        std::vector<QString> entries;
        for (int i = 0; i < list.Count(); ++i) entries.push_back(list[i].q());
        return entries;
    }

    QTemporaryDir dir_;
};

const QByteArray kFixture = "; Réglages de la recherche\r\n"
                            "[Personne_Modif]\r\n"
                            "  Activate = 1  \r\n"
                            "; commentaire dans la section\r\n"
                            "Pers_Add=0\r\n"
                            "ligne sans signe égal\r\n"
                            "Periode=\"3\"\r\n"
                            "Vide=\r\n"
                            "\r\n"
                            "[Autre]\r\n"
                            "Cle=valeur\r\n"
                            "[personne_modif]\r\n"
                            "Periode=9\r\n"
                            "Cachee=1\r\n"
                            "[Sans cle]\r\n";

} // namespace

TEST_F(IniFileTest, ReadsWithWindowsRules)
{
    Write(kFixture);
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString(u"PERSONNE_MODIF", u"activate", u"x"), UnicodeString(u"1"));
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Periode", 1), 3);  // quotes dropped, first section wins
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Cachee", -1), -1);
    EXPECT_EQ(ini.ReadString(u"Personne_Modif", u"Vide", u"défaut"), UnicodeString());
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Vide", 7), 7);
    EXPECT_EQ(ini.ReadString(u"Personne_Modif", u"ligne sans signe égal", u"d"), UnicodeString(u"d"));
    EXPECT_FALSE(ini.ReadBool(u"Personne_Modif", u"Pers_Add", true));
    EXPECT_TRUE(ini.ReadBool(u"Personne_Modif", u"Pers_Edit", true));
    EXPECT_TRUE(ini.ValueExists(u"autre", u"CLE"));
    EXPECT_FALSE(ini.ValueExists(u"autre", u"Valeur"));
    EXPECT_TRUE(ini.SectionExists(u"Autre"));
    EXPECT_FALSE(ini.SectionExists(u"Sans cle"));  // no key: not there, as the runtime sees it
    EXPECT_FALSE(ini.SectionExists(u"Absente"));

    TStringList list;
    ini.ReadSection(u"Personne_Modif", &list);
    EXPECT_EQ(Entries(list), (std::vector<QString>{QStringLiteral("Activate"), QStringLiteral("Pers_Add"),
                                                   QStringLiteral("Periode"), QStringLiteral("Vide")}));
    ini.ReadSections(&list);
    EXPECT_EQ(Entries(list), (std::vector<QString>{QStringLiteral("Personne_Modif"), QStringLiteral("Autre"), QStringLiteral("Sans cle")}));
    ini.ReadSectionValues(u"Personne_Modif", &list);
    EXPECT_EQ(Entries(list), (std::vector<QString>{QStringLiteral("Activate=1"), QStringLiteral("Pers_Add=0"),
                                                   QStringLiteral("Periode=3"), QStringLiteral("Vide=")}));
}

TEST_F(IniFileTest, WritingKeepsEveryOtherLine)
{
    Write(kFixture);
    TIniFile ini(Path());
    ini.WriteInteger(u"PERSONNE_MODIF", u"periode", 4);
    ini.WriteBool(u"Personne_Modif", u"Pers_Edit", false);
    ini.WriteString(u"Nouvelle", u"Clé", u"a\r\nb");
    ini.DeleteKey(u"autre", u"cle");
    ini.DeleteKey(u"autre", u"absente");
    EXPECT_EQ(Read(), QByteArray("; Réglages de la recherche\r\n"
                                 "[Personne_Modif]\r\n"
                                 "  Activate = 1  \r\n"
                                 "; commentaire dans la section\r\n"
                                 "Pers_Add=0\r\n"
                                 "ligne sans signe égal\r\n"
                                 "Periode=4\r\n"
                                 "Vide=\r\n"
                                 "Pers_Edit=0\r\n"
                                 "\r\n"
                                 "[Autre]\r\n"
                                 "[personne_modif]\r\n"
                                 "Periode=9\r\n"
                                 "Cachee=1\r\n"
                                 "[Sans cle]\r\n"
                                 "[Nouvelle]\r\n"
                                 "Clé=a b\r\n"));
    ini.EraseSection(u"PERSONNE_MODIF");  // the first one; the second then counts
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Periode", 1), 9);
    EXPECT_TRUE(Read().startsWith("; Réglages de la recherche\r\n[Autre]\r\n[personne_modif]\r\n"));
}

TEST_F(IniFileTest, EncodingsAndLineEnds)
{
    Write("[Lieu]\nNom=Zo\xE9\n", "ansi.ini");  // Windows-1252, LF
    TIniFile ansi(Path("ansi.ini"));
    EXPECT_EQ(ansi.ReadString(u"Lieu", u"Nom", u""), UnicodeString(u"Zoé"));
    ansi.WriteString(u"Lieu", u"Ville", u"Łódź");
    EXPECT_EQ(Read("ansi.ini"), QByteArray("[Lieu]\nNom=Zoé\nVille=Łódź\n"));

    Write("\xEF\xBB\xBF[Lieu]\r\nNom=Zoé\r\n", "bom.ini");
    TIniFile bom(Path("bom.ini"));
    EXPECT_EQ(bom.ReadString(u"Lieu", u"Nom", u""), UnicodeString(u"Zoé"));
    bom.WriteString(u"Lieu", u"Nom", u"Noé");
    EXPECT_EQ(Read("bom.ini"), QByteArray("\xEF\xBB\xBF[Lieu]\r\nNom=Noé\r\n"));

    TIniFile fresh(Path("nouveau.ini"));
    EXPECT_EQ(fresh.ReadInteger(u"S", u"k", 5), 5);
    EXPECT_FALSE(QFile::exists(Path("nouveau.ini")));  // reading creates nothing
    fresh.WriteInteger(u"S", u"k", -6);
    EXPECT_EQ(Read("nouveau.ini"), QByteArray("[S]\r\nk=-6\r\n"));
}

// A file marked UTF-8 is read as UTF-8 even where a line is not: such a line must come back
// byte for byte, whatever the write concerned.
TEST_F(IniFileTest, LinesThatAreNotUtf8SurviveWritesElsewhere)
{
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray lieu("Lieu=Zo\xE9 \xFF" "fin");
    const QByteArray note("; vu le 3\xA0mai");
    Write(bom + "[A]\r\n" + note + "\r\n" + lieu + "\r\nNom=Noé\r\n[B]\r\nx=1\r\n");
    TIniFile ini(Path());
    EXPECT_EQ(ini.ReadString(u"A", u"Nom", u""), UnicodeString(u"Noé"));
    ini.WriteInteger(u"B", u"x", 2);
    ini.WriteString(u"A", u"Ajout", u"é");
    EXPECT_EQ(Read(), bom + "[A]\r\n" + note + "\r\n" + lieu + "\r\nNom=Noé\r\nAjout=é\r\n[B]\r\nx=2\r\n");
    ini.DeleteKey(u"A", u"Nom");
    ini.EraseSection(u"B");
    EXPECT_EQ(Read(), bom + "[A]\r\n" + note + "\r\n" + lieu + "\r\nAjout=é\r\n");
    // The line written to is written anew, in UTF-8.
    ini.WriteString(u"A", u"Lieu", u"Zoé");
    EXPECT_EQ(Read(), bom + "[A]\r\n" + note + "\r\nLieu=Zoé\r\nAjout=é\r\n");

    // The same through a file read once, with line ends of its own and two lines that differ
    // only in their undecodable bytes.
    Write(bom + "[C]\n" + "a=\xFE\n" + "a=\xFF\n" + "b=1\n", "mem.ini");
    TMemIniFile memoire(Path("mem.ini"));
    memoire.WriteInteger(u"C", u"b", 3);
    memoire.UpdateFile();
    EXPECT_EQ(Read("mem.ini"), bom + "[C]\n" + "a=\xFE\n" + "a=\xFF\n" + "b=3\n");
}

TEST_F(IniFileTest, NumbersAndDatesInTheirFrenchTextForms)
{
    TIniFile ini(Path());
    const TDateTime moment = EncodeDate(2027, 3, 7) + EncodeTime(9, 5, 3, 0);
    ini.WriteDateTime(u"Personne_Modif", u"Last_search", moment);
    ini.WriteDateTime(u"Personne_Modif", u"Jour", EncodeDate(2027, 3, 7));
    ini.WriteFloat(u"Personne_Modif", u"Zoom", 1.5);
    ini.WriteString(u"Personne_Modif", u"Masque", u"0x1F");
    ini.WriteString(u"Personne_Modif", u"Illisible", u"hier");
    EXPECT_TRUE(Read().contains("Last_search=07/03/2027 09:05:03\r\nJour=07/03/2027\r\nZoom=1,5\r\n"));
    EXPECT_NEAR(ini.ReadDateTime(u"Personne_Modif", u"Last_search", 0), moment, 1e-9);
    EXPECT_EQ(ini.ReadDateTime(u"Personne_Modif", u"Jour", 0), EncodeDate(2027, 3, 7));
    EXPECT_EQ(ini.ReadDateTime(u"Personne_Modif", u"Illisible", 0), 0);
    EXPECT_EQ(ini.ReadDateTime(u"Personne_Modif", u"Absente", 12), 12);
    EXPECT_EQ(ini.ReadFloat(u"Personne_Modif", u"Zoom", 0), 1.5);
    EXPECT_EQ(ini.ReadFloat(u"Personne_Modif", u"Illisible", 2.5), 2.5);
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Masque", 0), 31);
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Illisible", 8), 8);
}

TEST_F(IniFileTest, WriteThroughAgainstUpdateFile)
{
    Write("[Transparence]\r\nLeft=1\r\n", "cadre.ini");
    TIniFile direct(Path("cadre.ini"));
    TMemIniFile memory(Path("cadre.ini"));
    direct.WriteInteger(u"Transparence", u"Top", 2);
    EXPECT_TRUE(Read("cadre.ini").contains("Top=2"));
    EXPECT_EQ(memory.ReadInteger(u"Transparence", u"Top", 0), 0);  // read once, at creation

    Write("[Transparence]\r\nLeft=10\r\n", "cadre.ini");  // changed behind our back
    EXPECT_EQ(direct.ReadInteger(u"Transparence", u"Left", 0), 10);

    memory.WriteInteger(u"Transparence", u"Right", 3);
    EXPECT_FALSE(Read("cadre.ini").contains("Right"));
    memory.UpdateFile();
    EXPECT_EQ(Read("cadre.ini"), QByteArray("[Transparence]\r\nLeft=1\r\nRight=3\r\n"));
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaises)
{
    const QString path = dir_.filePath(QStringLiteral("absent/searchpers.ini"));
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger(u"Personne_Modif", u"Periode", 1), 1);
    try {
        ini.WriteInteger(u"Personne_Modif", u"Periode", 2);
        ADD_FAILURE();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Impossible d'écrire dans ") + UnicodeString(path));
    }
    TMemIniFile memory(path);
    memory.WriteInteger(u"Personne_Modif", u"Periode", 2);
    EXPECT_THROW(memory.UpdateFile(), EIniFileException);
}
