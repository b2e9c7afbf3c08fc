#include "corvane/fichier/Gest_fic.h"
#include "corvane/Preferences.h"

#include "platform/Exceptions.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class GestFicNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chemin = UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.xx";
        Cree();
    }
    void Cree()
    {
        gest = std::make_unique<TGestFichier>(chemin, true, false, true, false, 0, TGestFichier::mcAucune, false,
                                              true, nullptr);
        ASSERT_FALSE(gest->Erreur);
    }
    void Rouvre()
    {
        gest.reset();
        gest = std::make_unique<TGestFichier>(chemin, false, false, true, false, 0, TGestFichier::mcAucune, false,
                                              true, nullptr);
        ASSERT_FALSE(gest->Erreur);
    }
    TFicNotes& Notes() { return *gest->FicNotes; }
    // The successor field of a record, read straight from the file.
    int32_t Suivant(int32_t no)
    {
        TNote n(&Notes(), 0);
        TNote::TEnreg e;
        n.LectureElementaire(no, e, false);
        return e.Suivant;
    }

    QTemporaryDir tmp;
    UnicodeString chemin;
    std::unique_ptr<TGestFichier> gest;
};

AnsiString Rtf(int longueur)
{
    AnsiString t = "{\\rtf1 ";
    while (t.Length() < longueur - 1)
        t += 'a';
    return t + "}";
}

}  // namespace

TEST_F(GestFicNoteTest, TextsAreChainedBy507Characters)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    EXPECT_EQ(no, 1);
    for (int longueur : {507, 508, 1500}) {
        const AnsiString titre = IntToStr(longueur);
        const AnsiString texte(longueur, 'x');
        EXPECT_FALSE(note.ModifNote(titre, texte));
        EXPECT_EQ(note.LectureNote(titre), texte);
    }
    // 507: one record; 508: 507 + 1; 1500: 507 + 507 + 486.
    EXPECT_EQ(Notes().NbEnreg, 1 + 1 + 2 + 3);
    EXPECT_EQ(Suivant(2), 0);
    EXPECT_EQ(Suivant(3), 4);
    EXPECT_EQ(Suivant(4), 0);
    EXPECT_EQ(Suivant(1), -1);  // the index record

    Rouvre();
    TNote relue(&Notes(), no);
    EXPECT_EQ(relue.LectureNote("1500"), AnsiString(1500, 'x'));
    EXPECT_EQ(relue.GetPositionTitre(""), 2);
    EXPECT_EQ(relue.GetPositionTitre("508"), 3);
}

TEST_F(GestFicNoteTest, LongChainsReadByRunsGiveTheTextWhole)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    // 40 records: 11 single reads, then a run; a different letter in each record.
    AnsiString texte;
    for (int i = 0; i < 40; ++i)
        texte += AnsiString(TNote::TEnreg::TailleTexte, static_cast<char>('a' + i % 26));
    ASSERT_FALSE(note.ModifNote(".", texte));
    Rouvre();
    TNote relue(&Notes(), no);
    EXPECT_EQ(relue.LectureNote("."), texte);
    EXPECT_FALSE(gest->Erreur);

    // A chain whose last record leads back into the run ends instead of going round.
    const int32_t premier = relue.GetPositionTitre(".");
    TNote::TEnreg dernier;
    relue.LectureElementaire(premier + 39, dernier, false);
    ASSERT_EQ(dernier.Suivant, 0);
    dernier.Suivant = premier + 20;
    relue.EnregistrementElementaire(premier + 39, dernier);
    EXPECT_EQ(relue.LectureNote("."), texte);

    // A run starting beyond the file reads nothing and sets the error flag.
    AnsiString rien;
    bool continuer = true;
    EXPECT_EQ(relue.LectureEnLot(Notes().NbEnreg + 5, rien, continuer), 0);
    EXPECT_TRUE(rien.IsEmpty());
    EXPECT_FALSE(continuer);
    EXPECT_TRUE(gest->Erreur);
}

TEST_F(GestFicNoteTest, RtfTextsReuseTheirRecordsPlainTextsTakeNewOnes)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    note.ModifNote("Bio", Rtf(1500));
    const int32_t compte = Notes().NbEnreg;
    note.ModifNote("Bio", Rtf(100));
    EXPECT_EQ(Notes().NbEnreg, compte);
    EXPECT_EQ(Suivant(note.GetPositionTitre("Bio")), 0);
    EXPECT_EQ(note.LectureNote("Bio"), Rtf(100));

    note.ModifNote("Plain", "texte\r\n");
    const int32_t premier = note.GetPositionTitre("Plain");
    note.ModifNote("Plain", "autre\r\n");
    EXPECT_NE(note.GetPositionTitre("Plain"), premier);

    // An empty text removes an RTF heading; for a plain one nothing happens.
    note.ModifNote("Bio", "");
    EXPECT_FALSE(note.Existe("Bio"));
    note.ModifNote("Plain", "");
    EXPECT_TRUE(note.Existe("Plain"));
}

TEST_F(GestFicNoteTest, ATextIsNeverWrittenOverItsIndex)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    note.ModifNote("Autre", Rtf(100));
    note.ModifNote("Bio", Rtf(100));
    const int32_t bio = note.GetPositionTitre("Bio");

    // A chain that leads back to the index: the longer text takes new records instead.
    TNote::TEnreg e;
    note.LectureElementaire(bio, e, false);
    e.Suivant = no;
    note.EnregistrementElementaire(bio, e);
    note.ModifNote("Bio", Rtf(1500));
    TNote relue(&Notes(), no);
    EXPECT_EQ(relue.LectureNote("Bio"), Rtf(1500));
    EXPECT_EQ(relue.LectureNote("Autre"), Rtf(100));
    EXPECT_EQ(Suivant(no), -1);

    // An index whose heading gives the index itself as its text reads as damaged, and is left
    // as it is when that heading is written.
    TNote::TEnreg index;
    index.Texte = AnsiString("{\\rtf1\r\n") + IntToStr(no) + "\r\n";
    note.EnregistrementElementaire(no, index);
    TNote abimee(&Notes(), no);
    EXPECT_TRUE(abimee.Lignes.empty());
    abimee.ModifNote("{\\rtf1", Rtf(600));
    TNote::TEnreg apres;
    note.LectureElementaire(no, apres, false);
    EXPECT_EQ(apres.Texte, index.Texte);
    EXPECT_EQ(apres.Suivant, 0);
}

TEST_F(GestFicNoteTest, AnIndexThatDoesNotFitItsRecordIsRefusedWhole)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    int i = 0;
    try {
        for (; i < 100; ++i)
            note.ModifNote(AnsiString(20, char('A' + i % 26)) + IntToStr(i), "t\r\n");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"FicNote : Erreur Enreg"));
    }
    // Every heading written before the refusal is still there.
    TNote relue(&Notes(), no);
    EXPECT_EQ(static_cast<int>(relue.Lignes.size()), 2 * i);
}

TEST_F(GestFicNoteTest, PlainTextAndDisplayStyles)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    note.ModifNote(".", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Ligne un\\par Ligne \\'e9t\\'e9}");
    EXPECT_EQ(Notes().ChargeNote(no, ".", 151, false), UnicodeString(u"Ligne un\r\nLigne été"));
    EXPECT_TRUE(Notes().ChargeNote(no, ".", 150, false).q().startsWith(u"{\\rtf1"));
    EXPECT_EQ(Notes().ChargeNote(0, ".", 151, false), UnicodeString());
}

TEST_F(GestFicNoteTest, RtfEscapesGiveTheirCharacters)
{
    int32_t no = 0;
    TNote note(&Notes(), 0);
    note.NouvelleFiche(no);
    const struct {
        const char* rtf;
        const char16_t* texte;
    } cas[] = {
        {R"({\rtf1 prix 5\u8364? et \'e9t\'e9})", u"prix 5€ et été"},
        {R"({\rtf1\uc0\u-10179\u-8704 !})", u"\U0001F600!"},
        {R"({\rtf1\uc2 \u233\'3f\'3fx\u233 ??y})", u"éxéy"},
        // The fallback count belongs to its group.
        {R"({{\uc2\u233 ab}\u233 ?c})", u"ééc"},
        {R"({\rtf1 a\\b\{c\}\~d\-e})", u"a\\b{c}\u00A0de"},
        {R"({\rtf1 \'80 \'E9})", u"€ é"},
        {R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8})", u"При"},
        // Destinations are skipped, a binary run whole even when it holds braces.
        {R"({\rtf1{\*\generator Riched20;}{\info{\author X}}{\colortbl;\red0;}{\stylesheet{\s0 Normal;}})"
         R"({\pict\bin4 {}{}}a\tab b\line c\par d})",
         u"a\tb\r\nc\r\nd"},
        // Malformed escapes stay as text.
        {R"({\'zz})", u"\\'zz"},
        {R"({a\'e})", u"a\\'e"},
        {R"({a\'4})", u"a\\'4"},
        {R"({a\1b})", u"a\\1b"},
        {R"({a\)", u"a\\"},
    };
    int i = 0;
    for (const auto& c : cas) {
        const AnsiString titre = "Cas " + IntToStr(++i);
        note.ModifNote(titre, AnsiString(c.rtf));
        EXPECT_EQ(note.RecupNoteTxt(titre), UnicodeString(c.texte)) << c.rtf;
    }
}

TEST_F(GestFicNoteTest, WritingBeyondTheCountIsRefused)
{
    TNote note(&Notes(), 0);
    TNote::TEnreg e;
    EXPECT_THROW(note.EnregistrementElementaire(Notes().NbEnreg + 1, e), Exception);
}

TEST(GestFicNoteDisplayTest, NotesInSummariesAreTheUsersChoice)
{
    const std::unique_ptr<TRegistry> registre = OuvreRegistrePreference(false);
    ASSERT_NE(registre, nullptr);
    registre->DeleteValue(u"Aff notes dans resume");
    EXPECT_FALSE(TFicNotes::RecupAffResumeNote());
    registre->WriteBool(u"Aff notes dans resume", true);
    EXPECT_TRUE(TFicNotes::RecupAffResumeNote());
    registre->WriteBool(u"Aff notes dans resume", false);
    EXPECT_FALSE(TFicNotes::RecupAffResumeNote());
}

TEST(GestFicNoteDisplayTest, HiddenPlaceSuggestionsAreRemoved)
{
    const QString marque = QStringLiteral("#Ne pas supprimer : Suggestions lieux a cacher");
    EXPECT_EQ(TFicNotes::ClearDeletedPlace(QStringLiteral("abc") + marque + QStringLiteral("[x]d")),
              UnicodeString(u"abcd"));
    EXPECT_EQ(TFicNotes::ClearDeletedPlace(QStringLiteral("abc") + marque + QStringLiteral("]y[x]\r\n")),
              UnicodeString(u"abc]y[x]"));
    EXPECT_EQ(TFicNotes::ClearDeletedPlace(u"sans marque"), UnicodeString(u"sans marque"));
}
