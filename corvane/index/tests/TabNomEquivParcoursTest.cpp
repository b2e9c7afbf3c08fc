// The walk of a genealogy that suggests surname equivalences, and the global audit behind the
// module's progress window.
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/TabNomEquiv.h"
#include "corvane/personne/Person.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using TPaires = std::set<TTabNomEquiv::TPaireNoms>;

struct TFenetre {
    QStringList captions;
    QStringList messages;
    bool fermee = false;
    int clics = 0;
};

// Records what the window is asked to show; a pending click reaches the work at the next chance
// the window has to handle it.
class TFenetreProgression : public TModuleBDD::TFormProgress {
public:
    explicit TFenetreProgression(TFenetre& journal) : journal_(journal) {}
    void SetCaption(const UnicodeString& caption) override { journal_.captions << caption.q(); }
    void SetMessage(const UnicodeString& message) override { journal_.messages << message.q(); }
    void SetMax(int) override {}
    void SetPosition(int) override {}
    void SetCancelVisible(bool) override {}
    void Show() override {}
    void Close() override { journal_.fermee = true; }
    void ProcessMessages() override
    {
        if (journal_.clics > 0 && OnCancel) {
            --journal_.clics;
            OnCancel();
        }
    }

private:
    TFenetre& journal_;
};

class TabNomEquivParcoursTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Famille.zkc/Famille.prs", true, false, true,
                                           false, 0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        TModuleBDD::CreateFormProgress = [this] { return std::make_unique<TFenetreProgression>(fenetre); };
    }
    void TearDown() override { TModuleBDD::CreateFormProgress = nullptr; }

    void Personne(int32_t no, const char16_t* nom, int32_t pere = 0, int32_t mere = 0, char supprimee = 'N')
    {
        TPerson::TEnregPublic p;
        std::copy_n(nom, std::char_traits<char16_t>::length(nom), p.Nom);
        p.Pere.No = pere;
        p.Mere.No = mere;
        p.FicheSupprimee = supprimee;
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p, no), no);
        // The row is written past the person file: its count rises as a new number would raise it.
        g->FicPersons->NbPers = std::max(g->FicPersons->NbPers, no);
    }

    QByteArray Suggestions() const
    {
        QFile f(QDir(tmp.path()).filePath(QStringLiteral("Famille.zkc/NomEquivSuggest.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
    TFenetre fenetre;
};

TEST_F(TabNomEquivParcoursTest, TheWalkComparesEachChildWithItsParents)
{
    Personne(1, u"Dupont");
    Personne(2, u"Martin");
    Personne(3, u"Dupond", 1, 2);
    // A child who bears its father's name suggests nothing.
    Personne(4, u"Dupont", 1, 2);
    // A deleted person is passed over.
    Personne(5, u"Durand");
    Personne(6, u"Durant", 5, 0, 'O');
    // A refused pair is not suggested again; a mother alone is compared.
    Personne(7, u"Bernard");
    Personne(8, u"Bernarde", 0, 7);
    // A person without parents is only compared with itself elsewhere.
    Personne(9, u"Moreau;Morau");

    TTabNomEquiv t(g.get(), false);
    t.SuggestionsTraitees.insert({u"BERNARD", u"BERNARDE"});

    TProgressState annule;
    annule.RequestCancel();
    EXPECT_EQ(t.ParcourtGenealogiePourSuggestions(&annule), 0);
    EXPECT_FALSE(t.SauvegardeDifferee);

    TProgressState progression;
    EXPECT_EQ(t.ParcourtGenealogiePourSuggestions(&progression), 1);
    EXPECT_EQ(progression.Position(), 1000);
    EXPECT_FALSE(t.SauvegardeDifferee);
    EXPECT_EQ(t.Suggestions, (TPaires{{u"DUPOND", u"DUPONT"}}));
    EXPECT_EQ(Suggestions(), QByteArrayLiteral("\xEF\xBB\xBF" "DUPOND|DUPONT\r\n"));

    // Nothing new the second time, and nothing written.
    QFile::remove(QDir(tmp.path()).filePath(QStringLiteral("Famille.zkc/NomEquivSuggest.txt")));
    EXPECT_EQ(t.ParcourtGenealogiePourSuggestions(nullptr), 0);
    EXPECT_TRUE(Suggestions().isEmpty());

    TTabNomEquiv sansGenealogie(nullptr, true);
    EXPECT_EQ(sansGenealogie.ParcourtGenealogiePourSuggestions(nullptr), 0);
}

TEST_F(TabNomEquivParcoursTest, TheGlobalAuditRemovesThenSuggestsThenTells)
{
    Personne(1, u"Dupont");
    Personne(2, u"Dupond", 1);
    TTabNomEquiv t(g.get(), false);
    ASSERT_TRUE(t.AjouteUneEquiv(u"MARTIN", u"ZYX", true));
    t.Sauvegarde();

    struct {
        int clics;
        bool afficher;
        int retirees;
        int creees;
        bool message;
    } const cas[] = {
        // Cancelled during the audit: the walk does not run.
        {1, true, 0, 0, false},
        {0, false, 1, 1, false},
        // Nothing left to remove nor to create: no message.
        {0, true, 0, 0, false},
    };
    for (const auto& c : cas) {
        fenetre = TFenetre();
        fenetre.clics = c.clics;
        TMessageBoxResponder reponses;
        int retirees = -1;
        int creees = -1;
        t.AuditEtSuggestionsGlobales(c.afficher, &retirees, &creees);
        EXPECT_EQ(retirees, c.retirees) << c.clics << c.afficher;
        EXPECT_EQ(creees, c.creees) << c.clics << c.afficher;
        EXPECT_EQ(reponses.Requests().empty(), !c.message);
        EXPECT_TRUE(fenetre.fermee);
        EXPECT_EQ(fenetre.captions, QStringList{QStringLiteral("\u00C9quivalences de noms")});
    }
    // What was removed reached the file.
    const TTabNomEquiv relu(g.get(), false);
    EXPECT_FALSE(relu.IsEquiv(u"MARTIN", u"ZYX", true));
    EXPECT_EQ(relu.Suggestions, (TPaires{{u"DUPOND", u"DUPONT"}, {u"MARTIN", u"ZYX"}}));

    // The message names both counts.
    ASSERT_TRUE(t.AjouteUneEquiv(u"DURAND", u"QWERTY", true));
    fenetre = TFenetre();
    TMessageBoxResponder reponses;
    t.AuditEtSuggestionsGlobales(true, nullptr, nullptr);
    ASSERT_EQ(reponses.Requests().size(), 1u);
    const TMessageBoxRequest message = reponses.Requests().front();
    EXPECT_EQ(message.Type, mtInformation);
    EXPECT_TRUE(message.Message.q().startsWith(QStringLiteral(
        "Analyse des \u00E9quivalences de noms termin\u00E9e.\n\n1 \u00E9quivalence(s) jug\u00E9e(s) douteuse(s)")));
    EXPECT_TRUE(message.Message.q().contains(QStringLiteral("\n0 nouvelle(s) suggestion(s)")));
    EXPECT_EQ(fenetre.messages, (QStringList{QStringLiteral("Contr\u00F4le des \u00E9quivalences d\u00E9j\u00E0 install\u00E9es..."),
                                             QStringLiteral("Parcours de la g\u00E9n\u00E9alogie pour cr\u00E9er les suggestions...")}));
}

}  // namespace
