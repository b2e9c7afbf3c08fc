#include "pramine/Numedit.h"
#include "pramine/Listboxsaisie.h"
#include "pramine/Panelsaisie.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(NumEdit, TypedCharactersOtherThanDigitsAndMinusAreRefused)
{
    struct TCas {
        const char* texte;
        int caret;
        const char* touches;
        const char* attendu;
    } cas[] = {
        {"", 0, "12a3", "123"},
        {"", 0, "-5", "-5"},
        {"", 0, "-", "-"},
        {"12", 2, "-", "12"},   // "12-" is no number: repaired to its digits
        {"12", 1, "x .", "12"},
        {"", 0, "2147483648", "214748364"},  // the last digit would overflow: emptied, then refused
    };
    for (const TCas& c : cas) {
        TNumEdit edit;
        edit.setText(QString::fromLatin1(c.texte));
        edit.setCursorPosition(c.caret);
        QTest::keyClicks(&edit, QString::fromLatin1(c.touches));
        if (std::string_view(c.texte).empty() && std::string_view(c.touches) == "2147483648")
            EXPECT_TRUE(edit.text().isEmpty());
        else
            EXPECT_EQ(edit.text(), QString::fromLatin1(c.attendu)) << c.touches;
        QTest::keyClick(&edit, Qt::Key_Backspace);  // control characters pass
    }
}

TEST(NumEdit, TextSetByCodeIsRepaired)
{
    struct TCas {
        const char* texte;
        const char* attendu;
    } cas[] = {
        {"-", "-"}, {"", ""}, {"-42", "-42"}, {"4-2", "42"}, {"a1b2", "12"}, {"99999999999", ""}, {"abc", ""},
    };
    for (const TCas& c : cas) {
        TNumEdit edit;
        edit.setText(QString::fromLatin1(c.texte));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.attendu)) << c.texte;
    }
}

TEST(NumEdit, FiltreNumeriqueKeepsDigitsAndALeadingMinusWhenAllowed)
{
    EXPECT_EQ(TNumEdit::FiltreNumerique(u"-a1-2b"_qs, true), u"-12"_qs);
    EXPECT_EQ(TNumEdit::FiltreNumerique(u"-a1-2b"_qs, false), u"12"_qs);
    EXPECT_EQ(TNumEdit::FiltreNumerique(u"1-2"_qs, true), u"12"_qs);
    EXPECT_TRUE(TNumEdit::IsValidChar(u'-'));
    EXPECT_FALSE(TNumEdit::IsValidChar(u'+'));
}

TEST(NumEdit, PastingKeepsTheDigitsWithinTheMaximumLength)
{
    struct TCas {
        const char* texte;
        int caret;
        int longueurMax;
        const char* presse;
        const char* attendu;
    } cas[] = {
        {"", 0, 32767, "ab-12c3", "-123"},
        {"5", 1, 32767, "-12", "512"},  // a minus only at the start
        {"", 0, 5, "1234567", "12345"},
        {"99", 2, 5, "1234567", "99123"},
    };
    for (const TCas& c : cas) {
        TNumEdit edit;
        edit.setMaxLength(c.longueurMax);
        edit.setText(QString::fromLatin1(c.texte));
        edit.setCursorPosition(c.caret);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.presse));
        QTest::keySequence(&edit, QKeySequence::Paste);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.attendu)) << c.presse;
    }
    TNumEdit lecture;
    lecture.setReadOnly(true);
    lecture.WMPaste();
    EXPECT_TRUE(lecture.text().isEmpty());
}

// The panel of an editable list of three items, with its OK and Cancel buttons.
class PanelOverAList : public ::testing::Test {
protected:
    PanelOverAList()
    {
        fenetre.resize(200, 200);
        liste = new TListBoxSaisie(&fenetre);
        liste->setGeometry(0, 0, 200, 200);
        liste->addItems({u"un"_qs, u"deux"_qs, u"trois"_qs});
        panel = new TPanelSaisie(&fenetre);
        panel->resize(50, 40);
        champ = new QLineEdit(panel);
        ok = new QPushButton(u"OK"_qs, panel);
        annuler = new QPushButton(u"Annuler"_qs, panel);
        panel->SetFocusControl(champ);
        panel->SetBoutonOk(ok);
        panel->SetBoutonAnnuler(annuler);
        panel->OnClickOk = [this](QObject*) { journal += u"ok-ancien "_qs; };
        panel->OnClickAnnuler = [this](QObject*) { journal += u"annuler-ancien "_qs; };
        liste->SetPanelSaisie(panel);
        liste->OnTermineEdition = [this](QObject*) { journal += u"termine "_qs; };
        liste->OnAnnuleEdition = [this](QObject*) { journal += u"annule "_qs; };
        liste->OnAvantEdition = [this](QObject*) { journal += u"avant "_qs; };
        liste->Loaded();
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        liste->setFocus();
    }

    QWidget fenetre;
    TListBoxSaisie* liste;
    TPanelSaisie* panel;
    QLineEdit* champ;
    QPushButton* ok;
    QPushButton* annuler;
    QString journal;
};

TEST_F(PanelOverAList, WithoutSelectionThePanelKeepsItsPlaceAndTakesTheListsWidth)
{
    panel->move(7, 9);
    liste->setCurrentRow(-1);
    panel->AjusteDimension();
    EXPECT_EQ(panel->geometry(), QRect(7, 9, liste->viewport()->width(), 40));

    TPanelSaisie seul;
    seul.SetHeight(33);
    EXPECT_EQ(seul.GetHeight(), 33);
}

TEST_F(PanelOverAList, DoubleClickOpensTheEditorOverTheItemExceptOnTheLastLine)
{
    liste->setCurrentRow(2);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(2).center());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(journal.isEmpty());

    liste->setCurrentRow(0);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(0).center());
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(liste->ItemRect(0).height(), 40);
    EXPECT_EQ(panel->geometry(), QRect(liste->ItemRect(0).topLeft(), QSize(liste->ItemRect(0).width(), 40)));
    EXPECT_EQ(liste->ItemRect(1).top(), 40);
    EXPECT_TRUE(champ->hasFocus());
    EXPECT_EQ(journal, u"avant "_qs);

    panel->SetHeight(30);
    EXPECT_EQ(liste->ItemRect(0).height(), 30);
}

TEST_F(PanelOverAList, OkCancelAndLeavingEndTheEditEachOnce)
{
    struct TCas {
        const char* fin;
        const char* journal;
    } cas[] = {
        {"ok", "avant termine ok-ancien "},
        {"annuler", "avant annule annuler-ancien "},
        {"ailleurs", "avant termine "},
        {"entree", "avant termine ok-ancien "},
        {"echap", "avant annule annuler-ancien "},
    };
    for (const TCas& c : cas) {
        journal.clear();
        liste->setCurrentRow(1);
        liste->setFocus();
        QTest::keyClick(liste, Qt::Key_Space);
        ASSERT_TRUE(champ->hasFocus());
        const std::string_view fin(c.fin);
        if (fin == "ok") ok->click();
        else if (fin == "annuler") annuler->click();
        else if (fin == "entree") QTest::keyClick(champ, Qt::Key_Return);
        else if (fin == "echap") QTest::keyClick(champ, Qt::Key_Escape);
        else liste->setFocus();
        EXPECT_EQ(journal, QString::fromLatin1(c.journal)) << c.fin;
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(liste->ItemRect(1).height(), 16);
    }
}

TEST(PanelSaisie, APanelThatOutlivesItsListGetsItsButtonsBack)
{
    QWidget fenetre;
    TPanelSaisie panel(&fenetre);
    auto* ok = new QPushButton(&panel);
    panel.SetBoutonOk(ok);
    int anciens = 0;
    panel.OnClickOk = [&](QObject*) { ++anciens; };
    {
        TListBoxSaisie liste(&fenetre);
        liste.addItems({u"un"_qs, u"deux"_qs});
        liste.SetPanelSaisie(&panel);
        liste.Loaded();
        liste.setCurrentRow(0);
        liste.AfficheSaisie();
        panel.setParent(&fenetre);  // taken out before the list goes
    }
    EXPECT_EQ(panel.ListBox, nullptr);
    ok->click();
    EXPECT_EQ(anciens, 1);
    panel.SetHeight(20);
}

TEST_F(PanelOverAList, SpaceWithoutSelectionGoesToTheList)
{
    liste->setCurrentRow(-1);
    QTest::keyClick(liste, Qt::Key_Space);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PanelOverAList, AClickOnTheSelectedItemOpensTheEditorWhenAllowed)
{
    liste->setCurrentRow(0);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(0).center());
    EXPECT_FALSE(panel->isVisible());
    liste->DerniereLigneModifiable = true;
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(1).center());
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(1).center());
    EXPECT_TRUE(panel->isVisible());
}

}  // namespace
