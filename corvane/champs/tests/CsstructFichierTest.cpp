#include "corvane/champs/Csstruct.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Octets(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// The lines of a file ended by CR LF; a line ended otherwise is kept with its ending.
std::vector<std::string> Lignes(const QString& chemin)
{
    const std::string octets = Octets(chemin);
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t p = octets.find("\r\n"); p != std::string::npos; p = octets.find("\r\n", debut)) {
        lignes.push_back(octets.substr(debut, p - debut));
        debut = p + 2;
    }
    if (debut < octets.size())
        lignes.push_back(octets.substr(debut));
    return lignes;
}

// Writes UTF-8 test lines as a cp1252 file with CR LF.
void Ecrit(const QString& chemin, const std::vector<std::string>& lignes)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const std::string& ligne : lignes) {
        const AnsiString ansi = ANSI(ligne.c_str());
        f.write(ansi.c_str(), ansi.Length());
        f.write("\r\n");
    }
}

std::string Utf8(const UnicodeString& texte)
{
    return ToUtf8(texte);
}

std::string Utf8(const AnsiString& texte)
{
    return AnsiToUtf8(texte);
}

const TChpCs* Champ(const TDefChpsCs& set, const char* libelle)
{
    return set.RechercheChampsInternePtr(libelle, false);
}

const char* const kActesParDefaut =
    "al  : Archive en ligne,p   : Photocopie,c   : copie,e   : extrait,ca  : environ,<   : avant, >   : après, "
    "rc  : recherche en cours, nt  : non trouvé";

class DefChpsCsFichier : public ::testing::Test {
protected:
    QString Chemin(const char* nom) const { return dossier_.filePath(QString::fromUtf8(nom)); }
    QString Propre() const { return Chemin("Famille.dch"); }

    QTemporaryDir dossier_;
};

TEST_F(DefChpsCsFichier, ANewGenealogyGetsTheBuiltInSetWrittenInTheCurrentLayout)
{
    {
        const TDefChpsCs set(Propre(), UnicodeString(), true);
        EXPECT_EQ(set.VecChpCs.size(), 84u);
        EXPECT_EQ(set.VecChpCsSecondaires.size(), 20u);
        // Sorted by screen label.
        for (std::size_t i = 1; i < set.VecChpCs.size(); ++i)
            EXPECT_LE(AnsiCompareText(set.VecChpCs[i - 1]->asLibelleEcran, set.VecChpCs[i]->asLibelleEcran), 0);
        EXPECT_EQ(Utf8(set.EquivNaissance.asChampEquivalent), "BAPTEME");
    }
    const std::vector<std::string> lignes = Lignes(Propre());
    ASSERT_EQ(lignes.size(), 106u);
    EXPECT_EQ(lignes[0], "84");
    const std::vector<std::string> fin(lignes.begin() + 85, lignes.end());
    const std::vector<std::string> attendue = {
        "", "PROFESSION", "", "", "NAISSANCE", "BAPTEME", "", "DECES", "INHUMATION", "", "UNION", "CTR-MARIAGE",
        AnsiToUtf8(ANSI("Générale")), AnsiToUtf8(ANSI("Générale")), "", "RESIDENCE", "", "ZK2027",
        AnsiToUtf8(ANSI(kActesParDefaut)), AnsiToUtf8(ANSI("Générale,Transcription")),
        AnsiToUtf8(ANSI("\"PHOTOS$ET PORTRAITS\",AUTRES$ÉVÈNEMENTS"))};
    ASSERT_EQ(fin.size(), attendue.size());
    for (std::size_t i = 0; i < fin.size(); ++i)
        EXPECT_EQ(AnsiToUtf8(AnsiString(fin[i])), attendue[i]) << "line " << 86 + i;
    // cp1252, without byte-order mark.
    EXPECT_NE(Octets(Propre()).find("Pr\xE9noms"), std::string::npos);
    EXPECT_NE(Octets(Propre()).substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(DefChpsCsFichier, ReopeningACurrentFileReadsItAllAndRewritesNothing)
{
    { const TDefChpsCs cree(Propre(), UnicodeString(), true); }
    const std::string avant = Octets(Propre());
    QFile f(Propre());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime ancienne = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    f.close();

    TDefChpsCs set(Propre(), UnicodeString(), false);
    EXPECT_EQ(QFileInfo(Propre()).lastModified().toSecsSinceEpoch(), ancienne.toSecsSinceEpoch());
    EXPECT_EQ(set.VecChpCs.size(), 84u);
    // Secondary definitions are never written, so an existing genealogy has none from its file.
    EXPECT_TRUE(set.VecChpCsSecondaires.empty());
    EXPECT_EQ(Utf8(set.EquivUnion.asChampEquivalent), "CTR-MARIAGE");
    EXPECT_EQ(Utf8(set.EquivResidence.asChampPrincipal), "RESIDENCE");
    EXPECT_EQ(set.asListeActes, ANSI(kActesParDefaut));
    EXPECT_EQ(set.CategoriesNotesEven.Count(), 2);
    EXPECT_EQ(set.Intercalaires.Count(), 2);
    EXPECT_EQ(Utf8(Champ(set, "NAISSANCE")->asSymbole), "°");
    // What was read writes back byte for byte.
    set.Sauvegarde();
    EXPECT_EQ(Octets(Propre()), avant);
}

TEST_F(DefChpsCsFichier, AnOldestLayoutFileIsCompletedAndSavedInTheCurrentLayout)
{
    Ecrit(Propre(), {"3",
                     "NAISSANCE\tNaissance\tES\t\t1\t20\t\tBIRT\t\t\tN\tP",
                     "BAPTEME\tBaptême\tES\t\t1\t20\t\tCHR\t\t\tN\tP",
                     "PROFESSION\tProfessions\tEC\t\t1\t80\t\tOCCU\t\t\tO\tP",
                     "", "PROFESSION", "",
                     "", "NAISSANCE", "BAPTEME",
                     "", "DECES", "INHUMATION",
                     "", "UNION", "CTR-MARIAGE",
                     "Générale,Famille", "Générale",
                     "", "RESIDENCE", ""});
    const TDefChpsCs set(Propre(), UnicodeString(), false);
    EXPECT_EQ(Utf8(Champ(set, "BAPTEME")->asTagGedCom), "CHR/BAPM");
    EXPECT_EQ(Champ(set, "PROFESSION")->TailleMorceau.at(0), 300);
    EXPECT_EQ(Utf8(Champ(set, "NAISSANCE")->asEvenementsAssocies), "BAPTEME");
    EXPECT_EQ(Champ(set, "EMAIL")->TailleMorceau.at(0), 300);
    EXPECT_EQ(Champ(set, "ADRCP")->TailleMorceau.at(0), 300);
    ASSERT_NE(Champ(set, "FILIATION_MERE"), nullptr);
    EXPECT_EQ(set.CategoriesNotesPers.Count(), 2);

    const std::vector<std::string> lignes = Lignes(Propre());
    const std::size_t n = set.VecChpCs.size();
    EXPECT_GT(n, 3u);
    ASSERT_EQ(lignes.size(), n + 22);
    EXPECT_EQ(lignes[0], std::to_string(n));
    EXPECT_EQ(AnsiToUtf8(AnsiString(lignes[n + 13])), "Générale,Famille");
    EXPECT_EQ(lignes[n + 18], "ZK2027");
    EXPECT_EQ(AnsiToUtf8(AnsiString(lignes[n + 19])), kActesParDefaut);
    EXPECT_EQ(AnsiToUtf8(AnsiString(lignes[n + 20])), "Générale,Transcription");
    EXPECT_EQ(AnsiToUtf8(AnsiString(lignes[n + 21])), "\"PHOTOS$ET PORTRAITS\",AUTRES$ÉVÈNEMENTS");

    // Completed once, the file needs nothing more.
    const std::string complete = Octets(Propre());
    { const TDefChpsCs rouvert(Propre(), UnicodeString(), false); }
    EXPECT_EQ(Octets(Propre()), complete);
}

TEST_F(DefChpsCsFichier, ShortAndOddSettingsLinesKeepTheirDefaults)
{
    // N lines, 4 equivalences, then the settings given by each case.
    struct Cas {
        std::vector<std::string> suite;
        int categoriesPers;
        std::vector<std::string> intercalaires;
    };
    const std::vector<std::string> debut = {"pas de nombre", "", "PROFESSION", "", "", "NAISSANCE", "BAPTEME",
                                            "", "DECES", "INHUMATION", "", "UNION", "CTR-MARIAGE"};
    const Cas cas[] = {
        {{}, 0, {"PHOTOS$ET PORTRAITS", "AUTRES$ÉVÈNEMENTS"}},
        {{""}, 1, {"PHOTOS$ET PORTRAITS", "AUTRES$ÉVÈNEMENTS"}},
        {{"A", "B", "", "RESIDENCE", "", "ZK2027", "actes", "Note", "\"PHOTOS$ET PORTRAITS\""},
         1,
         {"PHOTOS$ET PORTRAITS", "AUTRES$ÉVÈNEMENTS"}},
        {{"A", "B", "", "RESIDENCE", "", "ZK2027", "actes", "Note", "Plans$de ville,autres$divers"},  // a blank separates
         1,
         {"Plans$de", "ville", "autres$divers"}},
    };
    for (const Cas& c : cas) {
        std::vector<std::string> lignes = debut;
        lignes.insert(lignes.end(), c.suite.begin(), c.suite.end());
        Ecrit(Propre(), lignes);
        const TDefChpsCs set(Propre(), UnicodeString(), false);
        EXPECT_EQ(Utf8(set.EquivProfession.asChampPrincipal), "PROFESSION");
        EXPECT_EQ(set.CategoriesNotesPers.Count(), c.categoriesPers) << c.suite.size();
        if (c.categoriesPers == 1 && c.suite.size() == 1) {
            EXPECT_EQ(Utf8(set.CategoriesNotesPers[0]), "Générale");
        }
        std::vector<std::string> intercalaires;
        for (int i = 0; i < set.Intercalaires.Count(); ++i)
            intercalaires.push_back(Utf8(set.Intercalaires[i]));
        EXPECT_EQ(intercalaires, c.intercalaires) << c.suite.size();
    }
}

TEST_F(DefChpsCsFichier, ANewGenealogyStartsFromAUsableDefaultStructure)
{
    const QString modele = Chemin("Modele.DCH");
    Ecrit(modele, {"1", "NAISSANCE\tVenue au monde\tES\t\t1\t20\t\tBIRT\t\t\tN\tP\t°\tNé\tNée"});
    const TDefChpsCs set(Propre(), modele, true);
    EXPECT_EQ(Utf8(Champ(set, "NAISSANCE")->asLibelleEcran), "Venue au monde");
    EXPECT_EQ(set.VecChpCsSecondaires.size(), 20u);
    const std::vector<std::string> lignes = Lignes(Propre());
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(lignes[0], std::to_string(set.VecChpCs.size()));
    EXPECT_NE(Octets(Propre()).find("Venue au monde"), std::string::npos);
    // The default structure itself is left as it was.
    EXPECT_EQ(Lignes(modele).size(), 2u);

    // Another extension, or a missing file, is no default structure.
    for (const QString& autre : {Chemin("Modele.txt"), Chemin("Absent.dch")}) {
        QFile::remove(Propre());
        if (autre.endsWith(QStringLiteral(".txt")))
            QFile::copy(modele, autre);
        const TDefChpsCs standard(Propre(), autre, true);
        EXPECT_EQ(Utf8(Champ(standard, "NAISSANCE")->asLibelleEcran), "Naissance");
        EXPECT_EQ(Lignes(Propre()).size(), 106u);
    }
}

TEST_F(DefChpsCsFichier, AMissingFileOfAnExistingGenealogyIsReplacedByTheBuiltInSet)
{
    const TDefChpsCs set(Propre(), UnicodeString(), false);
    EXPECT_EQ(set.VecChpCs.size(), 84u);
    EXPECT_EQ(Lignes(Propre()).size(), 106u);
}

TEST_F(DefChpsCsFichier, DefinitionsWithoutWrittenFormsGetThoseOfTheMainEvents)
{
    {
        TDefChpsCs set(Propre(), UnicodeString(), true);
        for (const auto& chp : set.VecChpCs)
            chp->asSymbole = chp->asMasculin = chp->asFeminin = AnsiString();
        set.Sauvegarde();
    }
    TDefChpsCs set(Propre(), UnicodeString(), false);
    EXPECT_EQ(Utf8(Champ(set, "BAPTEME")->asSymbole), "b.");
    EXPECT_EQ(Utf8(Champ(set, "DECES")->asFeminin), "Décédée");
    EXPECT_TRUE(Champ(set, "MORT_POUR_LA_FRANCE")->asSymbole.IsEmpty());
    EXPECT_EQ(Octets(Propre()).find("\tb.\t"), std::string::npos);
    set.Sauvegarde();
    EXPECT_NE(Octets(Propre()).find("\tb.\tBaptis\xE9\t"), std::string::npos);
}

TEST_F(DefChpsCsFichier, AFailedSaveRaisesAndLeavesTheFileAsItWas)
{
    TDefChpsCs set(Propre(), UnicodeString(), true);
    const std::string avant = Octets(Propre());
    set.asFichier = Chemin("absent/Famille.dch");
    EXPECT_ANY_THROW(set.Sauvegarde());
    EXPECT_EQ(Octets(Propre()), avant);
}

TEST_F(DefChpsCsFichier, CompletionUndoesWhatOlderEditionsWroteDifferently)
{
    { const TDefChpsCs cree(Propre(), UnicodeString(), true); }
    const std::string standard = Octets(Propre());
    const auto retire = [](TDefChpsCs& set, const char* libelle) {
        std::erase_if(set.VecChpCs, [libelle](const auto& chp) { return chp->asLibelleInterne == AnsiString(libelle); });
    };
    const auto champ = [](TDefChpsCs& set, const char* libelle) { return set.RechercheChampsInternePtr(libelle, false); };
    struct Cas {
        const char* nom;
        std::function<void(TDefChpsCs&)> ancien;
    };
    const Cas cas[] = {
        {"IMAGE_SRC missing", [&](TDefChpsCs& set) { retire(set, "IMAGE_SRC"); }},
        {"filiations missing",
         [&](TDefChpsCs& set) {
             retire(set, "FILIATION_PERE");
             retire(set, "FILIATION_MERE");
         }},
        {"contact lines missing",
         [&](TDefChpsCs& set) {
             retire(set, "ADRL2");
             retire(set, "TELEPHONE");
         }},
        {"old tags",
         [&](TDefChpsCs& set) {
             champ(set, "S_P")->asTagGedCom = "_S_P";
             champ(set, "BAPTEME")->asTagGedCom = "CHR";
             champ(set, "NOM")->asTagGedCom = "";
             champ(set, "PHOTO_GROUPE")->asTagGedCom = "_PHOTO_GROUPE";
             champ(set, "DCF")->asTagGedCom = "DCT";
         }},
        {"old sizes",
         [&](TDefChpsCs& set) {
             champ(set, "PROFESSION")->DecompTailleMorceau("80");
             champ(set, "TITRE")->DecompTailleMorceau("100");
         }},
        {"no post-mortem", [&](TDefChpsCs& set) { champ(set, "CREMATION")->PostMortem = false; }},
        {"old register",
         [&](TDefChpsCs& set) {
             champ(set, "REGISTRE_MATRICULE")->asEvenementsAssocies = "RESIDENCE|SIGNALEMENT";
             champ(set, "REGISTRE_MATRICULE")->asIntercalaire = "";
         }},
        {"picture without legend", [&](TDefChpsCs& set) { champ(set, "IMAGE")->DecompNomMorceaux(""); }},
        {"tags field missing", [&](TDefChpsCs& set) { retire(set, "MARQUEURS"); }},
        {"older layouts",
         [&](TDefChpsCs& set) {
             champ(set, "SIGNALEMENT")->SetNbMorceaux(4);
             champ(set, "SIGNALEMENT")->asIntercalaire = "";
             champ(set, "RECENSEMENT")->TypeChamp = TChpCs::tcES;
             champ(set, "PHOTO_GROUPE")->SetNbMorceaux(0);
             TChpCs* service = champ(set, "SERVICE_MILITAIRE");
             service->TypeChamp = TChpCs::tcES;
             service->DecompNomMorceaux("");
             service->DecompSousTagGedCom("");
             service->asDescriptif = "";
             service->Repetable = false;
             service->asIntercalaire = "";
         }},
        {"older tags and labels",
         [&](TDefChpsCs& set) {
             champ(set, "DIPLOME")->asTagGedCom = "DIPL";
             champ(set, "DIPLOME")->DecompNomMorceaux("");
             champ(set, "DIPLOME")->DecompSousTagGedCom("");
             TChpCs* decoration = champ(set, "DECORATION");
             decoration->asLibelleEcran = ANSI("Décoration");
             decoration->asLibelleAbrege = decoration->asDescriptif = "";
             decoration->asTagGedCom = "DECO";
             champ(set, "SURNOM")->asTagGedCom = "NICK";
             champ(set, "SURNOM")->DecompSousTagGedCom("");
             champ(set, "SURNOM")->DecompTailleMorceau("100");
             champ(set, "MARIAGE_RELIGIEUX")->asTagGedCom = "_MARRREL";
             champ(set, "MARIAGE_RELIGIEUX")->DecompSousTagGedCom("");
         }},
    };
    for (const Cas& c : cas) {
        {
            TDefChpsCs set(Propre(), UnicodeString(), false);
            c.ancien(set);
            set.Sauvegarde();
        }
        ASSERT_NE(Octets(Propre()), standard) << c.nom;
        { const TDefChpsCs complete(Propre(), UnicodeString(), false); }
        EXPECT_EQ(Octets(Propre()), standard) << c.nom;
    }
}

TEST_F(DefChpsCsFichier, AnOlderTagsFieldIsNotDoubledByANewOne)
{
    {
        TDefChpsCs set(Propre(), UnicodeString(), true);
        set.RechercheChampsInternePtr("MARQUEURS", false)->asLibelleInterne = "ETI";
        set.Sauvegarde();
    }
    const TDefChpsCs set(Propre(), UnicodeString(), false);
    // The older field takes the current label: one tags field, never two.
    EXPECT_EQ(Champ(set, "ETI"), nullptr);
    ASSERT_NE(Champ(set, "MARQUEURS"), nullptr);
    EXPECT_EQ(std::count_if(set.VecChpCs.begin(), set.VecChpCs.end(),
                            [](const auto& chp) { return chp->asLibelleInterne == AnsiString("MARQUEURS"); }),
              1);
    EXPECT_TRUE(set.MarqueursEnAttente);
}

TEST_F(DefChpsCsFichier, AnEmptyPictureSectionIsFilledInWithoutRewritingTheFile)
{
    {
        TDefChpsCs set(Propre(), UnicodeString(), true);
        set.RechercheChampsInternePtr("IMAGE", false)->asIntercalaire = "";
        set.Sauvegarde();
    }
    const std::string avant = Octets(Propre());
    const TDefChpsCs set(Propre(), UnicodeString(), false);
    EXPECT_EQ(Utf8(Champ(set, "IMAGE")->asIntercalaire), "PHOTOS");
    EXPECT_EQ(Octets(Propre()), avant);
}

TEST(DefChpsCsMiseAJour, PieceSizesAreWidenedOnceWhileTheAddressIsNarrow)
{
    TDefChpsCs set;
    set.CreatChpCs("ADRL1\tContact\tCPA\t\t1\t100");
    TChpCs* ec = set.CreatChpCs("EVT\tEvt\tEC\t\t2\t20, 60");
    TChpCs* courte = set.CreatChpCs("EVC\tEvc\tEC\t\t2\t60, 30");
    TChpCs* es = set.CreatChpCs("ESX\tEs\tES\t\t1\t20");
    EXPECT_TRUE(set.UpdateAllSizeChamps());
    EXPECT_EQ(set.RechercheChampsInternePtr("ADRL1", false)->TailleMorceau, std::vector<int16_t>{300});
    EXPECT_EQ(ec->TailleMorceau, (std::vector<int16_t>{20, 280}));
    EXPECT_EQ(courte->TailleMorceau, (std::vector<int16_t>{60, 30}));
    EXPECT_EQ(es->TailleMorceau, std::vector<int16_t>{20});
    ec->DecompTailleMorceau("20, 60");
    EXPECT_FALSE(set.UpdateAllSizeChamps());
    EXPECT_EQ(ec->TailleMorceau, (std::vector<int16_t>{20, 60}));
}

TEST(DefChpsCsMiseAJour, StandardSentencesOnlyFillEmptyLists)
{
    TDefChpsCs set;
    TChpCs* naissance = set.CreatChpCs("NAISSANCE\tNaissance\tES\t\t1\t20");
    TChpCs* deces = set.CreatChpCs(ANSI("DECES\tDécès\tES\t\t1\t20").c_str());
    deces->Expressions.Add(u"#S meurt");
    EXPECT_TRUE(set.UpdateAllExpressionsField());
    ASSERT_EQ(naissance->Expressions.Count(), 6);
    // The last sentence keeps its trailing blank.
    EXPECT_EQ(Utf8(naissance->Expressions[5]).back(), ' ');
    EXPECT_EQ(deces->Expressions.Count(), 1);
    EXPECT_FALSE(set.UpdateAllExpressionsField());
    EXPECT_FALSE(set.UpdateExpressionsField("PROCES", "#S"));
}

}  // namespace
