#include "quorlane/saisie/Editdivers.h"
#include "quorlane/saisie/Enveloppeformlistes.h"
#include "quorlane/saisie/Formlistes.h"

#include "Formulaire.h"
#include "ListeMemoire.h"

#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class CompletionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enveloppe.Create();
        fenetre = enveloppe.FormListes();
        champ = Champ(tedNom, 10);
        autre = new QLineEdit(&form);
        autre->setGeometry(10, 200, 200, 24);
    }
    TEditDivers* Champ(TypeEditDivers kind, int y) { return NouveauChamp(&form, kind, y, &liste, &enveloppe); }
    void Quitter()
    {
        autre->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    QString Selection(const QListWidget* list) const
    {
        return list->selectedItems().isEmpty() ? QString() : list->selectedItems().first()->text();
    }

    // The lists and the holder outlive the form's fields.
    TListeMemoire liste;
    TEnveloppeFormListes enveloppe{nullptr, UnicodeString(u"Software\\VORZ\\TestCompletion\\")};
    TFormulaire form;
    TFormListes* fenetre = nullptr;
    TEditDivers* champ = nullptr;
    QLineEdit* autre = nullptr;
};

TEST_F(CompletionTest, AnEmptyFieldProposesTheNewestValueAndEnterTakesIt)
{
    liste.MRU = {QStringLiteral("DUPONT"), QStringLiteral("MARTIN")};
    liste.Globale = {QStringLiteral("MARTIN"), QStringLiteral("DUPONT")};
    form.Montrer();
    form.Entrer(champ);
    EXPECT_EQ(champ->TexteConseil, UnicodeString(u"DUPONT"));
    EXPECT_EQ(champ->TexteBulle(), UnicodeString(u"DUPONT"));
    EXPECT_EQ(champ->WMGetDlgCode() & 4, 4);
    QTest::keyClick(champ, Qt::Key_Return);
    EXPECT_EQ(champ->text(), QStringLiteral("DUPONT "));
    EXPECT_EQ(champ->cursorPosition(), 6);
    EXPECT_TRUE(champ->TexteConseil.IsEmpty());
    EXPECT_TRUE(champ->ToucheRendue);
    Quitter();
    EXPECT_EQ(liste.MRU.front(), QStringLiteral("DUPONT"));
    EXPECT_EQ(liste.Globale.size(), 2);
}

TEST_F(CompletionTest, AcceptingASuggestionForTheFirstElementKeepsTheSecondWhole)
{
    form.Montrer();
    form.Entrer(champ);
    champ->SetTextNoOnChange(u"DUP ; MARTIN");
    champ->setCursorPosition(3);
    champ->SetConseil(u"DUPONT");
    champ->ValidationConseil();
    EXPECT_EQ(champ->text(), QStringLiteral("DUPONT ; MARTIN "));
}

TEST_F(CompletionTest, TheArrowsWalkTheThreeListsInTurnAndWrap)
{
    TEditDivers* lieu = Champ(tedLieu, 60);
    liste.MRU = {QStringLiteral("Marmande")};
    liste.Globale = {QStringLiteral("Agen"), QStringLiteral("Nérac")};
    liste.Reference = {{QStringLiteral("Tonneins"), QStringLiteral("Tonneins ; 47 ; France")}};
    form.Montrer();
    form.Entrer(lieu);
    lieu->clear();
    lieu->AfficheListes();
    ASSERT_TRUE(fenetre->isVisible());
    ASSERT_TRUE(lieu->hasFocus());
    fenetre->LancerRechercheLieu(u"T", UnicodeString(), 10, false);
    ASSERT_EQ(fenetre->ListBoxBDD->count(), 1);
    fenetre->lbListeMRU->clearSelection();
    fenetre->SelectionnerGlobale(-1);
    fenetre->ListBoxBDD->clearSelection();

    struct Pas {
        Qt::Key key;
        const char16_t* suggestion;
        QWidget* page;
    };
    const Pas pas[] = {
        {Qt::Key_Down, u"Marmande", fenetre->TabMRU},
        {Qt::Key_Down, u"Agen", fenetre->TabGlobale},
        {Qt::Key_Down, u"Nérac", fenetre->TabGlobale},
        {Qt::Key_Down, u"Tonneins ; 47 ; France", fenetre->TabRef},  // the row's full place
        {Qt::Key_Down, u"Marmande", fenetre->TabMRU},
        {Qt::Key_Up, u"Tonneins ; 47 ; France", fenetre->TabRef},
        {Qt::Key_Up, u"Nérac", fenetre->TabGlobale},
    };
    for (const Pas& p : pas) {
        QTest::keyClick(lieu, p.key);
        EXPECT_EQ(lieu->TexteConseil, UnicodeString(p.suggestion));
        EXPECT_EQ(fenetre->PageControlListes->currentWidget(), p.page);
        const int selections = (fenetre->lbListeMRU->selectedItems().size()) + (fenetre->SelectionGlobale() >= 0 ? 1 : 0)
                               + static_cast<int>(fenetre->ListBoxBDD->selectedItems().size());
        EXPECT_EQ(selections, 1);
    }
}

TEST_F(CompletionTest, WithThreeEmptyListsTheArrowsSelectNothingAndGoToTheField)
{
    form.Montrer();
    form.Entrer(champ);
    champ->AfficheListes();
    ASSERT_TRUE(fenetre->isVisible());
    QTest::keyClick(champ, Qt::Key_Down);
    EXPECT_TRUE(champ->TexteConseil.IsEmpty());
    EXPECT_FALSE(champ->EnNavigation);
    liste.Globale = {QStringLiteral("DUPONT")};
    fenetre->RemplissageListes();
    champ->SetConseil(u"DUPONT");
    EXPECT_EQ(fenetre->SelectionGlobale(), 0);
}

TEST_F(CompletionTest, APlaceChosenInTheReferenceListIsRememberedWithItsPlace)
{
    TEditDivers* lieu = Champ(tedLieu, 60);
    liste.Reference = {{QStringLiteral("Tonneins"), QStringLiteral("Tonneins, 47, France")},
                       {QStringLiteral("Tonnay"), QStringLiteral("Tonnay-Charente, 17, France")}};
    form.Montrer();
    form.Entrer(lieu);
    QTest::keyClicks(lieu, QStringLiteral("tonn"));
    lieu->AfficheListes();
    ASSERT_EQ(fenetre->ListBoxBDD->count(), 2);
    fenetre->ListBoxBDD->setCurrentRow(1);
    fenetre->ListBoxBDDClick();
    EXPECT_EQ(lieu->TexteConseil, UnicodeString(u"Tonnay-Charente, 17, France"));
    EXPECT_EQ(lieu->IndiceConseil, -2);
    QTest::keyClick(lieu, Qt::Key_Return);
    EXPECT_EQ(lieu->text(), QStringLiteral("Tonnay-Charente, 17, France "));
    ASSERT_FALSE(liste.Memorises.empty());
    EXPECT_EQ(liste.Memorises.back(),
              std::make_pair(QStringLiteral("Tonnay-Charente, 17, France"), QStringLiteral("Tonnay-Charente, 17, France")));
    EXPECT_EQ(liste.MRU.front(), QStringLiteral("Tonnay-Charente, 17, France"));
    EXPECT_GT(lieu->Tag, 0);
    // Left again without change: the value only goes back to the head of the recent list.
    const qsizetype globales = liste.Globale.size();
    Quitter();
    EXPECT_EQ(liste.Globale.size(), globales);
    EXPECT_EQ(lieu->text(), QStringLiteral("Tonnay-Charente, 17, France "));
}

TEST_F(CompletionTest, SearchModeAddsNeitherPlacesNorWildcards)
{
    TEditDivers* lieu = Champ(tedLieu, 60);
    struct Cas {
        TEditDivers* field;
        QString typed;
        bool added;
    };
    const Cas cas[] = {
        {champ, QStringLiteral("dup*"), false},
        {lieu, QStringLiteral("agen"), false},
        {champ, QStringLiteral("durand"), true},
    };
    form.Montrer();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.typed.toStdString());
        c.field->SetModeRecherche(true);
        c.field->clear();
        form.Entrer(c.field);
        QTest::keyClicks(c.field, c.typed);
        Quitter();
        EXPECT_EQ(liste.Globale.contains(c.field->text().trimmed()), c.added);
        EXPECT_EQ(liste.MRU.contains(c.field->text().trimmed()), c.added);
    }
}

TEST_F(CompletionTest, AFieldKeepsItsWidthAcrossEntriesAndTheCallButtonFollowsIt)
{
    TEditDivers* second = Champ(tedPrenom, 60);
    form.Montrer();
    for (int tour = 0; tour < 3; ++tour) {
        form.Entrer(champ);
        QApplication::processEvents();
        ASSERT_TRUE(fenetre->sbAppelListes);
        EXPECT_EQ(fenetre->sbAppelListes->parentWidget(), &form);
        EXPECT_EQ(fenetre->EditCourant, champ);
        EXPECT_EQ(liste.EditActif, champ);
        EXPECT_LT(champ->width(), 200);
        EXPECT_EQ(champ->WidthComp() + 2 * champ->logicalDpiX() / 96, 200);
        form.Entrer(second);
        QApplication::processEvents();
        EXPECT_EQ(champ->width(), 200);
        EXPECT_EQ(fenetre->EditCourant, second);
        Quitter();
        EXPECT_EQ(second->width(), 200);
        EXPECT_FALSE(fenetre->EditCourant);
    }
    enveloppe.Liberation();  // nothing holds the window: nothing happens
    EXPECT_EQ(champ->width(), 200);
}

TEST_F(CompletionTest, TypingSelectsTheMatchingRowAndThePageAfterThePause)
{
    liste.MRU = {QStringLiteral("MARTIN")};
    liste.Globale = {QStringLiteral("DUPONT"), QStringLiteral("DURAND"), QStringLiteral("MARTIN")};
    form.Montrer();
    form.Entrer(champ);
    champ->AfficheListes();
    QTest::keyClicks(champ, QStringLiteral("dur"));
    ASSERT_TRUE(champ->hasFocus());
    ASSERT_TRUE(fenetre->isVisible());
    QTest::qWait(700);
    ASSERT_TRUE(champ->hasFocus());
    EXPECT_EQ(champ->TexteConseil, UnicodeString(u"DUR"));
    EXPECT_EQ(fenetre->PageControlListes->currentWidget(), fenetre->TabGlobale);
    champ->clear();
    QTest::keyClicks(champ, QStringLiteral("mar"));
    QTest::qWait(700);
    EXPECT_EQ(fenetre->PageControlListes->currentWidget(), fenetre->TabMRU);
}

}  // namespace

namespace {

TEST(CompletionSansEnveloppe, AFieldOutlivingItsHolderWorksAloneAndIsDestroyedSafely)
{
    TListeMemoire liste;
    liste.MRU = {QStringLiteral("DUPONT")};
    TFormulaire form;
    auto enveloppe = std::make_unique<TEnveloppeFormListes>(nullptr, UnicodeString(u"Software\\VORZ\\TestSansEnveloppe\\"));
    enveloppe->Create();
    TEditDivers* champ = NouveauChamp(&form, tedNom, 10, &liste, enveloppe.get());
    auto* autre = new QLineEdit(&form);
    autre->setGeometry(10, 60, 200, 24);
    form.Montrer();
    form.Entrer(champ);
    EXPECT_EQ(champ->TexteConseil, UnicodeString(u"DUPONT"));
    enveloppe.reset();
    EXPECT_EQ(champ->GeteFlListe(), nullptr);
    QTest::keyClicks(champ, QStringLiteral("martin"));
    autre->setFocus(Qt::TabFocusReason);
    form.Entrer(champ);
    EXPECT_EQ(champ->text(), QStringLiteral("MARTIN"));
    EXPECT_EQ(champ->GestionListe(), nullptr);  // without a holder the field drops its list
    delete champ;
}

}  // namespace

namespace {

TEST_F(CompletionTest, ASecondBlankOpensTheWindowInsteadOfBeingTyped)
{
    form.Montrer();
    form.Entrer(champ);
    QTest::keyClicks(champ, QStringLiteral("dupont "));
    EXPECT_FALSE(fenetre->isVisible());
    QTest::keyClick(champ, Qt::Key_Space);
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(champ->text(), QStringLiteral("DUPONT "));
    EXPECT_TRUE(champ->hasFocus());
    EXPECT_EQ(fenetre->TitleBar->text(), QStringLiteral("Choisissez un nom"));
}

}  // namespace
