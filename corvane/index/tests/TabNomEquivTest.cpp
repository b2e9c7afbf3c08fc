// The surname and first-name equivalences: adding, removing, testing, expanding, and the two
// files read back.
#include "corvane/index/TabNomEquiv.h"

#include "corvane/fichier/Gest_fic.h"
#include "corvane/personne/Person.h"
#include "platform/Exceptions.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

using TEntrees = std::vector<std::pair<UnicodeString, UnicodeString>>;
using TPaires = std::set<TTabNomEquiv::TPaireNoms>;

TEntrees Entrees(const TTabNomEquiv::TTableEquiv& table)
{
    return TEntrees(table.begin(), table.end());
}

std::unique_ptr<TPerson> Personne(const char16_t* nom)
{
    auto p = std::make_unique<TPerson>();
    const UnicodeString s(nom);
    std::copy_n(s.c_str(), s.Length(), p->Enreg.Nom);
    return p;
}

// Lets a failing case name its texts.
std::string T(const char16_t* texte)
{
    return UnicodeString(texte).q().toStdString();
}

const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

class TabNomEquivTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(dir.filePath(QStringLiteral("Dupont.zkc")));
        owner = std::make_unique<TGestFichier>(UnicodeString(dir.filePath(QStringLiteral("Dupont.zkc/Dupont"))), false,
                                               false, false, true, 0, TGestFichier::mcAucune, false, true, nullptr);
    }

    QString Chemin(TGestFichier::TTypeFichier type) const { return owner->FabriqueNomFichier(type); }

    void EcritFichier(TGestFichier::TTypeFichier type, const QByteArray& octets) const
    {
        QFile f(Chemin(type));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    QByteArray LitFichier(TGestFichier::TTypeFichier type) const
    {
        QFile f(Chemin(type));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<TGestFichier> owner;
};

TEST_F(TabNomEquivTest, JoinedGroupsStayCompleteAndAreSavedOneLinePerName)
{
    TTabNomEquiv t(owner.get(), false);
    EXPECT_TRUE(t.AjouteUneEquiv(u"A", u"B", true));
    EXPECT_TRUE(t.AjouteUneEquiv(u"B", u"C", true));
    EXPECT_EQ(Entrees(t.EquivNoms), (TEntrees{{u"A", u"B"}, {u"A", u"C"}, {u"B", u"A"}, {u"B", u"C"}, {u"C", u"A"},
                                              {u"C", u"B"}}));
    EXPECT_TRUE(t.EquivPrenoms.empty());

    // Two groups of two become one group of four.
    EXPECT_TRUE(t.AjouteUneEquiv(u"X", u"Y", true));
    EXPECT_TRUE(t.AjouteUneEquiv(u"A", u"X", true));
    for (const char16_t* a : {u"A", u"B", u"C", u"X", u"Y"})
        for (const char16_t* b : {u"A", u"B", u"C", u"X", u"Y"})
            EXPECT_EQ(t.IsEquiv(a, b, true), UnicodeString(a) != UnicodeString(b)) << T(a) << " " << T(b);
    EXPECT_EQ(t.EquivNoms.size(), 20u);

    TTabNomEquiv s(owner.get(), false);
    EXPECT_TRUE(s.AjouteUneEquiv(u"A", u"B", true));
    EXPECT_TRUE(s.AjouteUneEquiv(u"B", u"C", true));
    s.Sauvegarde();
    EXPECT_EQ(LitFichier(TGestFichier::tfNomsEquiv),
              kBom + "A,B,C\r\nB,A,C\r\nC,A,B\r\n$oui|INCONNU, PERE INCONNU\r\n");
    EXPECT_EQ(LitFichier(TGestFichier::tfPreq), kBom);
}

TEST_F(TabNomEquivTest, RefusedPairsChangeNothing)
{
    TTabNomEquiv t(owner.get(), false);
    ASSERT_TRUE(t.AjouteUneEquiv(u"A", u"B", true));
    ASSERT_TRUE(t.AjouteUneEquiv(u"B", u"C", true));
    const TEntrees avant = Entrees(t.EquivNoms);
    struct {
        const char16_t* a;
        const char16_t* b;
    } const cas[] = {
        {u"B", u"A"},                  // already equivalent
        {u"C", u"A"},                  // equivalent through the group
        {u"DUPONT", u"inconnu"},       // exception names compare without case
        {u"Pere Inconnu", u"DUPONT"},  // the blank after the list's comma is not part of the name
        {u"", u"DUPONT"},
        {u"DUPONT", u""},
    };
    for (const auto& c : cas) EXPECT_FALSE(t.AjouteUneEquiv(c.a, c.b, true)) << T(c.a) << " ~ " << T(c.b);
    EXPECT_EQ(Entrees(t.EquivNoms), avant);
}

TEST_F(TabNomEquivTest, FlagChoosesTheTableAndBecomesTheMode)
{
    TTabNomEquiv t(owner.get(), true);
    EXPECT_TRUE(t.AjouteUneEquiv(u"JEAN", u"JEHAN", false));
    EXPECT_FALSE(t.ModeNoms);
    EXPECT_TRUE(t.EquivNoms.empty());
    EXPECT_TRUE(t.AjouteUneEquiv(u"JEAN", u"JOHANNES"));
    EXPECT_TRUE(t.IsEquiv(u"JEHAN", u"JOHANNES", false));
    EXPECT_FALSE(t.IsEquiv(u"JEHAN", u"JOHANNES", true));
    t.SupprimeAll();
    EXPECT_TRUE(t.EquivPrenoms.empty());
}

TEST_F(TabNomEquivTest, CompoundNamesStopAtTheFirstPairNotAdded)
{
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"A", u"C", true));
    EXPECT_FALSE(t.AjouteUneEquivNomComplet(u"A;B", u"C;D"));
    EXPECT_EQ(Entrees(t.EquivNoms), (TEntrees{{u"A", u"C"}, {u"C", u"A"}}));

    EXPECT_TRUE(t.AjouteUneEquivNomComplet(u" E ; F", u"G"));
    EXPECT_TRUE(t.IsEquiv(u"E", u"G", true));
    EXPECT_TRUE(t.IsEquiv(u"F", u"E", true));
}

TEST_F(TabNomEquivTest, PersonsCompareByTheirNormalisedSurnames)
{
    TTabNomEquiv t(owner.get(), true);
    const auto dupont = Personne(u"  de Dupont=Roi ");
    const auto dupond = Personne(u"dupond");
    EXPECT_TRUE(t.AjouteUneEquivNomComplet(dupont.get(), dupond.get()));
    EXPECT_TRUE(t.IsEquiv(u"DUPONT ROI", u"DUPOND", true));
    EXPECT_TRUE(t.IsNomPersonEquiv(dupond.get(), dupont.get()));
    EXPECT_TRUE(t.IsNomPersonProche(dupond.get(), dupont.get()));
    EXPECT_FALSE(t.IsNomPersonProche(dupond.get(), nullptr));
    EXPECT_FALSE(t.IsNomPersonProche(nullptr, dupond.get()));
    EXPECT_FALSE(t.IsNomPersonEquiv(dupond.get(), nullptr));
    EXPECT_FALSE(t.AjouteUneEquivNomComplet(nullptr, dupond.get()));
    // Two persons of one simple surname make no pair.
    EXPECT_FALSE(t.AjouteUneEquivNomComplet(dupond.get(), Personne(u"DUPOND").get()));
}

TEST_F(TabNomEquivTest, ClosenessRule)
{
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"LEE", u"LI", true));
    struct {
        const char16_t* a;
        const char16_t* b;
        bool proche;
    } const cas[] = {
        {u"ABC", u"ABD", false},  // too short for similarity
        {u"LEE", u"LI", true},    // equivalent
        {u"MARTIN;ABC", u"XYZ; ABC ", true},
        {u"?", u"?", false},
        {u"?;DURAND", u"?", false},
        {u"", u"DURAND", false},
        {u"DURAND", u"DURANT", true},
        {u"DURAND", u"MOREAU", false},
    };
    for (const auto& c : cas) EXPECT_EQ(t.IsNomProche(c.a, c.b), c.proche) << T(c.a) << " / " << T(c.b);
}

TEST_F(TabNomEquivTest, ExpandsNamesToTheirEquivalents)
{
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"DUPONT", u"DUPOND", true));
    ASSERT_TRUE(t.AjouteUneEquiv(u"JEAN", u"JEHAN", false));
    struct {
        const char16_t* noms;
        bool table;
        const char16_t* attendu;
        int count;
    } const cas[] = {
        {u"Dupont;Martin", true, u"DUPOND;DUPONT;MARTIN", 3},
        {u"DUP*", true, u"DUP*", 1},
        {u"", true, u"", 1},
        {u" dupond ; (Dupont) ", true, u"DUPOND;DUPONT", 2},
        {u"Jean", true, u"JEAN", 1},
        {u"Jean", false, u"JEAN;JEHAN", 2},
    };
    for (const auto& c : cas) {
        int count = -1;
        EXPECT_EQ(t.GetNomEquiv(c.noms, count, c.table), UnicodeString(c.attendu)) << T(c.noms);
        EXPECT_EQ(count, c.count) << T(c.noms);
    }
}

TEST_F(TabNomEquivTest, RemovesOnlyTheEntriesOfThePair)
{
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"A", u"B", true));
    ASSERT_TRUE(t.AjouteUneEquiv(u"A", u"C", true));
    t.SupprimePair(u"A", u"B", true);
    EXPECT_EQ(Entrees(t.EquivNoms), (TEntrees{{u"A", u"C"}, {u"B", u"C"}, {u"C", u"B"}, {u"C", u"A"}}));
    t.SupprimePair(u"A", u"Z");
    EXPECT_EQ(t.EquivNoms.size(), 4u);

    t.EquivNoms.emplace(u"A", u"C");
    TTabNomEquiv::SupprimeEquivDirect(t.EquivNoms, u"A", u"C");
    EXPECT_EQ(Entrees(t.EquivNoms), (TEntrees{{u"B", u"C"}, {u"C", u"B"}, {u"C", u"A"}}));

    ASSERT_TRUE(t.AjouteUneEquiv(u"JEAN", u"JEHAN", false));
    t.ModeNoms = true;
    t.SupprimeAll();
    EXPECT_TRUE(t.EquivNoms.empty());
    EXPECT_EQ(t.EquivPrenoms.size(), 2u);
}

TEST_F(TabNomEquivTest, ProtectedNamesAreTheTrimmedExceptions)
{
    TTabNomEquiv t(owner.get(), true);
    std::set<UnicodeString> noms{u"ANCIEN"};
    t.RempliNomsProteges(noms);
    EXPECT_EQ(noms, (std::set<UnicodeString>{u"INCONNU", u"PERE INCONNU"}));
}

TEST_F(TabNomEquivTest, ReadsTheFilesAsTheyStand)
{
    struct {
        const char* neq;
        const char* preq;
        TEntrees noms;
        TEntrees prenoms;
        bool creationAuto;
        const char16_t* exceptions;
    } const cas[] = {
        // The option line anywhere; "non" before the bar turns the option off.
        {"\xEF\xBB\xBF" "A,B\r\n$non|A,B\r\nB,A\r\n", "", {{u"A", u"B"}, {u"B", u"A"}}, {}, false, u"A,B"},
        // An option line with an empty list gives the default list back.
        {"\xEF\xBB\xBF$oui|\r\n", "", {}, {}, true, u"INCONNU, PERE INCONNU"},
        // Entries taken as they stand: repeated, untrimmed, no reverse entry; one name adds nothing.
        {"\xEF\xBB\xBF" "A,B,B, C\nSEUL\rD,\r\n", "", {{u"A", u"B"}, {u"A", u"B"}, {u"A", u" C"}, {u"D", u""}}, {},
         true, u"INCONNU, PERE INCONNU"},
        // Empty lines are passed over.
        {"\xEF\xBB\xBF" "A,B\r\n\r\nC,D\r\n", "E,F\r\n\r\nG,H\r\n", {{u"A", u"B"}, {u"C", u"D"}},
         {{u"E", u"F"}, {u"G", u"H"}}, true,
         u"INCONNU, PERE INCONNU"},
        // '$' means nothing in the first-name file; a file without a mark is in cp1252.
        {"", "$oui,Z\r\nAndr\xE9,Andrea\r\n", {}, {{u"$oui", u"Z"}, {u"Andr\u00E9", u"Andrea"}}, true,
         u"INCONNU, PERE INCONNU"},
        // Quoted exceptions keep their commas.
        {"\xEF\xBB\xBF$oui|\"X, Y\",Z\r\n", "", {}, {}, true, u"\"X, Y\",Z"},
    };
    for (const auto& c : cas) {
        EcritFichier(TGestFichier::tfNomsEquiv, c.neq);
        EcritFichier(TGestFichier::tfPreq, c.preq);
        if (!*c.neq) QFile::remove(Chemin(TGestFichier::tfNomsEquiv));
        const TTabNomEquiv t(owner.get(), false);
        EXPECT_EQ(Entrees(t.EquivNoms), c.noms) << c.neq;
        EXPECT_EQ(Entrees(t.EquivPrenoms), c.prenoms) << c.preq;
        EXPECT_EQ(t.CreationAutoEquiv, c.creationAuto) << c.neq;
        EXPECT_EQ(t.ListeExceptions.DelimitedText(), UnicodeString(c.exceptions)) << c.neq;
    }
}

TEST_F(TabNomEquivTest, StartsEmptyWhenAskedOrWithoutFiles)
{
    EcritFichier(TGestFichier::tfNomsEquiv, "\xEF\xBB\xBF" "A,B\r\n$non|Q\r\n");
    const TTabNomEquiv vide(owner.get(), true);
    EXPECT_TRUE(vide.EquivNoms.empty());
    EXPECT_TRUE(vide.CreationAutoEquiv);
    EXPECT_EQ(vide.ListeExceptions.Count(), 2);

    QFile::remove(Chemin(TGestFichier::tfNomsEquiv));
    const TTabNomEquiv sansFichier(owner.get(), false);
    EXPECT_TRUE(sansFichier.EquivNoms.empty());
    EXPECT_EQ(sansFichier.ListeExceptions.DelimitedText(), UnicodeString(u"INCONNU, PERE INCONNU"));
}

TEST_F(TabNomEquivTest, LongLinesAreReadWhole)
{
    const QByteArray longNom(2500, 'N');
    EcritFichier(TGestFichier::tfNomsEquiv, kBom + "COURT," + longNom + "\r\n" + longNom + ",COURT\r\n");
    EcritFichier(TGestFichier::tfPreq, kBom + "P," + longNom + "\r\n");
    TTabNomEquiv t(owner.get(), false);
    const UnicodeString nom(QString::fromLatin1(longNom));
    EXPECT_EQ(Entrees(t.EquivNoms), (TEntrees{{u"COURT", nom}, {nom, u"COURT"}}));
    EXPECT_EQ(Entrees(t.EquivPrenoms), (TEntrees{{u"P", nom}}));

    t.Sauvegarde();
    const TTabNomEquiv relu(owner.get(), false);
    EXPECT_EQ(Entrees(relu.EquivNoms), Entrees(t.EquivNoms));
    EXPECT_FALSE(QFile::exists(Chemin(TGestFichier::tfNomsEquiv) + QStringLiteral("Copie")));
}

TEST_F(TabNomEquivTest, AnyNameReadsBackAfterSaving)
{
    const char16_t* const noms[] = {
        u"A,B", u"O\"BRIEN", u"\"GUILLEMET", u"$DOLLAR", u"DEUX\r\nLIGNES", u"FIN\r\n", u" BLANCS ",
        u"BARRE|X", u"\u00C9LISE", u"\u00C9\u0301", u"$", u",",
    };
    TTabNomEquiv t(owner.get(), true);
    for (const char16_t* nom : noms) {
        EXPECT_TRUE(t.AjouteUneEquiv(nom, u"TEMOIN", true)) << T(nom);
        EXPECT_TRUE(t.AjouteUneEquiv(nom, UnicodeString(nom) + u"2", false)) << T(nom);
    }
    t.CreationAutoEquiv = false;
    // As the editor's memo gives it: one name per line.
    t.ListeExceptions.SetDelimitedText(u"\"UN, DEUX\",\"DIT \"\"LE\"\"\",\r\nTROIS,$");
    ASSERT_EQ(t.ListeExceptions.Count(), 4);
    t.Sauvegarde();

    const TTabNomEquiv relu(owner.get(), false);
    EXPECT_EQ(Entrees(relu.EquivNoms), Entrees(t.EquivNoms));
    EXPECT_EQ(Entrees(relu.EquivPrenoms), Entrees(t.EquivPrenoms));
    EXPECT_FALSE(relu.CreationAutoEquiv);
    EXPECT_EQ(relu.ListeExceptions.DelimitedText(), t.ListeExceptions.DelimitedText());
    EXPECT_EQ(relu.ListeExceptions[1], UnicodeString(u"DIT \"LE\""));
}

TEST_F(TabNomEquivTest, SavingReplacesTheFilesWithoutTouchingTheOldOnes)
{
    EcritFichier(TGestFichier::tfNomsEquiv, kBom + "ANCIEN,VIEUX\r\n");
    // A hard link sees what is written in place; a replaced file leaves it alone.
    ASSERT_EQ(::link(QFile::encodeName(Chemin(TGestFichier::tfNomsEquiv)).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("dur.neq"))).constData()),
              0);
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"NOUVEAU", u"NEUF", true));
    t.Sauvegarde();
    QFile ancien(dir.filePath(QStringLiteral("dur.neq")));
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), kBom + "ANCIEN,VIEUX\r\n");
    EXPECT_TRUE(LitFichier(TGestFichier::tfNomsEquiv).startsWith(kBom + "NEUF,NOUVEAU\r\n"));

    // A folder that is gone raises rather than pass for saved.
    QDir(dir.filePath(QStringLiteral("Dupont.zkc"))).removeRecursively();
    EXPECT_THROW(t.Sauvegarde(), Exception);
}

TEST_F(TabNomEquivTest, SuggestionFilesReadBackAndDropWhatBecameEquivalent)
{
    const QString suggest = dir.filePath(QStringLiteral("Dupont.zkc/NomEquivSuggest.txt"));
    const QString traitees = dir.filePath(QStringLiteral("Dupont.zkc/NomEquivTraitees.txt"));
    EcritFichier(TGestFichier::tfNomsEquiv, kBom + "DUPOND,DUPONT\r\nDUPONT,DUPOND\r\n");
    {
        QFile f(suggest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Without a mark the file is UTF-8 all the same; the text after the first bar is whole.
        f.write("B|A\nSANS BARRE\rX|Y|Z\r\nDUPONT|DUPOND\r\n\xC3\x89LISE|ELISE\r\n");
    }
    TTabNomEquiv t(owner.get(), false);
    EXPECT_EQ(t.Suggestions, (TPaires{{u"B", u"A"}, {u"X", u"Y|Z"}, {u"\u00C9LISE", u"ELISE"}}));
    EXPECT_EQ(t.SuggestionsTraitees, (TPaires{{u"DUPONT", u"DUPOND"}}));
    // Loading writes nothing.
    EXPECT_FALSE(QFile::exists(traitees));

    t.SaveSuggestions();
    const TTabNomEquiv relu(owner.get(), false);
    EXPECT_EQ(relu.Suggestions, t.Suggestions);
    EXPECT_EQ(relu.SuggestionsTraitees, t.SuggestionsTraitees);
    QFile f(traitees);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kBom + "DUPONT|DUPOND\r\n");
}

TEST_F(TabNomEquivTest, SuggestionsAreOrderedAndNeverComeBackOnceHandled)
{
    const QString suggest = dir.filePath(QStringLiteral("Dupont.zkc/NomEquivSuggest.txt"));
    TTabNomEquiv t(owner.get(), true);
    t.SauvegardeDifferee = true;
    t.AjouterSuggestion(u"DURANT", u"DURAND");
    t.AjouterSuggestion(u"MEME", u"MEME");
    EXPECT_EQ(t.Suggestions, (TPaires{{u"DURAND", u"DURANT"}}));
    EXPECT_FALSE(QFile::exists(suggest));

    t.SauvegardeDifferee = false;
    t.MarquerSuggestionTraitee(u"DURANT", u"DURAND");
    EXPECT_TRUE(t.Suggestions.empty());
    EXPECT_EQ(t.SuggestionsTraitees, (TPaires{{u"DURAND", u"DURANT"}}));
    t.AjouterSuggestion(u"DURAND", u"DURANT");
    EXPECT_TRUE(t.Suggestions.empty());

    ASSERT_TRUE(t.AjouteUneEquiv(u"LEE", u"LI", true));
    t.AjouterSuggestion(u"LI", u"LEE");
    EXPECT_TRUE(t.Suggestions.empty());

    t.AjouterSuggestion(u"MOREAU", u"MORAU");
    t.AjouterSuggestion(u"PETIT", u"PETITT");
    EXPECT_EQ(LitFichier(TGestFichier::tfNomsEquiv), QByteArray());
    QFile f(suggest);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kBom + "MORAU|MOREAU\r\nPETIT|PETITT\r\n");

    t.MarquerSuggestionsTraitees({{u"PETITT", u"PETIT"}, {u"ABSENT", u"AUSSI"}});
    EXPECT_EQ(t.Suggestions, (TPaires{{u"MORAU", u"MOREAU"}}));
    // A suggestion made an equivalence is handled.
    ASSERT_TRUE(t.AjouteUneEquiv(u"MOREAU", u"MORAU", true));
    EXPECT_TRUE(t.Suggestions.empty());
    EXPECT_EQ(t.SuggestionsTraitees, (TPaires{{u"DURAND", u"DURANT"}, {u"MORAU", u"MOREAU"}, {u"PETIT", u"PETITT"}}));
}

TEST_F(TabNomEquivTest, SuggestsCloseSurnamesOfNamesAndOfParents)
{
    TTabNomEquiv t(owner.get(), true);
    t.SauvegardeDifferee = true;
    struct {
        const char16_t* a;
        const char16_t* b;
        bool propose;
    } const textes[] = {
        {u"MARTIN; DURAND", u"DURANT", true},
        {u"DURAND", u"DURAND", false},
        {u"?", u"?", false},
        {u"DURAND", u"MOREAU", false},
    };
    for (const auto& c : textes) EXPECT_EQ(t.VerifierSuggestionEquivalence(c.a, c.b), c.propose) << T(c.a);
    EXPECT_EQ(t.Suggestions, (TPaires{{u"DURAND", u"DURANT"}}));
    t.MarquerSuggestionTraitee(u"DURAND", u"DURANT");
    EXPECT_FALSE(t.VerifierSuggestionEquivalence(u"DURANT", u"DURAND"));

    struct {
        const char16_t* enfant;
        const char16_t* pere;
        const char16_t* mere;
        bool propose;
        TPaires attendues;
    } const personnes[] = {
        {u"BERNARDE", u"BERNARD", nullptr, true, {{u"BERNARD", u"BERNARDE"}}},
        // The child bears its mother's name: nothing of the father.
        {u"LEFEVRE", u"LEFEBVRE", u"LEFEVRE", false, {}},
        // The closer parent wins.
        {u"GAUTIER", u"GAUTHIERS", u"GAUTIER2", true, {{u"GAUTIER", u"GAUTIER2"}}},
        // The person's own surnames, each with the next.
        {u"ROUSSEL;ROUSSELLE", nullptr, nullptr, true, {{u"ROUSSEL", u"ROUSSELLE"}}},
        {u"?", u"BERNARD", nullptr, false, {}},
    };
    for (const auto& c : personnes) {
        t.Suggestions.clear();
        const auto enfant = Personne(c.enfant);
        const auto pere = c.pere ? Personne(c.pere) : nullptr;
        const auto mere = c.mere ? Personne(c.mere) : nullptr;
        EXPECT_EQ(t.VerifierSuggestionEquivalence(enfant.get(), pere.get(), mere.get()), c.propose) << T(c.enfant);
        EXPECT_EQ(t.Suggestions, c.attendues) << T(c.enfant);
    }
    EXPECT_FALSE(t.VerifierSuggestionEquivalence(nullptr, Personne(u"A").get(), nullptr));
}

TEST_F(TabNomEquivTest, AuditSendsUnlikeEquivalencesBackToTheSuggestions)
{
    TTabNomEquiv t(owner.get(), true);
    ASSERT_TRUE(t.AjouteUneEquiv(u"DUPONT", u"DUPOND", true));
    ASSERT_TRUE(t.AjouteUneEquiv(u"MARTIN", u"ZYX", true));
    ASSERT_TRUE(t.AjouteUneEquiv(u"JEAN", u"YVES", false));
    t.EquivNoms.emplace(u"INCONNU", u"QW");
    t.EquivNoms.emplace(u"QW", u"INCONNU");
    t.SuggestionsTraitees.insert({u"MARTIN", u"ZYX"});

    TProgressState annule;
    annule.RequestCancel();
    EXPECT_EQ(t.AuditEquivalencesDouteuses(&annule), 0);
    EXPECT_EQ(t.EquivNoms.size(), 6u);

    TProgressState progression;
    EXPECT_EQ(t.AuditEquivalencesDouteuses(&progression), 1);
    EXPECT_EQ(progression.Position(), 100);
    EXPECT_FALSE(t.IsEquiv(u"MARTIN", u"ZYX", true));
    EXPECT_FALSE(t.IsEquiv(u"ZYX", u"MARTIN", true));
    EXPECT_TRUE(t.IsEquiv(u"DUPONT", u"DUPOND", true));
    EXPECT_TRUE(t.IsEquiv(u"QW", u"INCONNU", true));
    EXPECT_TRUE(t.IsEquiv(u"YVES", u"JEAN", false));
    EXPECT_EQ(t.Suggestions, (TPaires{{u"MARTIN", u"ZYX"}}));
    EXPECT_TRUE(t.SuggestionsTraitees.empty());
    EXPECT_EQ(t.AuditEquivalencesDouteuses(nullptr), 0);
}

}  // namespace
