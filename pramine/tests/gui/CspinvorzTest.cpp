#include "pramine/Cspinvorz.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class TSpinCompteur : public TCSpinEditVORZ {
public:
    using TCSpinEditVORZ::TCSpinEditVORZ;
    int Bips = 0;

protected:
    void Beep() override { ++Bips; }
};

class SpinEdit : public ::testing::Test {
protected:
    SpinEdit()
    {
        auto* disposition = new QVBoxLayout(&fenetre);
        spin = new TSpinCompteur(&fenetre);
        autre = new QLineEdit(&fenetre);
        disposition->addWidget(spin);
        disposition->addWidget(autre);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        spin->setFocus();
    }

    QWidget fenetre;
    TSpinCompteur* spin;
    QLineEdit* autre;
};

TEST_F(SpinEdit, ArrowsStepTheValueWithinTheBounds)
{
    struct TCas {
        int min, max, increment;
        const char* texte;
        Qt::Key touche;
        const char* attendu;
    } cas[] = {
        {0, 0, 1, "0", Qt::Key_Down, "-1"},  // equal bounds: no clamping
        {1, 10, 1, "10", Qt::Key_Up, "10"},
        {1, 10, 3, "9", Qt::Key_Up, "10"},
        {1, 10, 3, "2", Qt::Key_Down, "1"},
        {5, 9, 1, "abc", Qt::Key_Up, "6"},  // a text that is no number reads as MinValue
        {0, 0, 5, "7", Qt::Key_Up, "12"},
    };
    for (const TCas& c : cas) {
        spin->MinValue = c.min;
        spin->MaxValue = c.max;
        spin->Increment = c.increment;
        spin->setText(QString::fromLatin1(c.texte));
        QTest::keyClick(spin, c.touche);
        EXPECT_EQ(spin->text(), QString::fromLatin1(c.attendu)) << c.texte;
    }
    spin->Increment = 1;
    spin->setText(u"7"_qs);
    spin->Button()->UpButton()->click();
    EXPECT_EQ(spin->text(), u"8"_qs);
    spin->Button()->DownButton()->click();
    spin->Button()->DownButton()->click();
    EXPECT_EQ(spin->text(), u"6"_qs);
    EXPECT_EQ(spin->Bips, 0);
}

TEST_F(SpinEdit, LeavingClampsTheTypedValue)
{
    spin->MinValue = 1;
    spin->MaxValue = 10;
    spin->clear();
    QTest::keyClicks(spin, u"12"_qs);
    autre->setFocus();
    EXPECT_EQ(spin->text(), u"10"_qs);
}

TEST_F(SpinEdit, ATextThatIsNoNumberReadsAsTheMinimum)
{
    spin->MinValue = 5;
    spin->MaxValue = 9;
    spin->setText(u"abc"_qs);
    EXPECT_EQ(spin->GetValue(), 5);
    EXPECT_EQ(spin->text(), u"5"_qs);
    EXPECT_EQ(spin->GetIntValue(), 5);
}

TEST_F(SpinEdit, TypedCharactersAreFiltered)
{
    struct TCas {
        bool editeur;
        const char16_t* touches;
        const char16_t* attendu;
        int bips;
    } cas[] = {
        {true, u"a 1", u"1", 2},
        {true, u"+-,9", u"+-,9", 0},
        {false, u"12a", u"", 3},
    };
    for (const TCas& c : cas) {
        spin->EditorEnabled = c.editeur;
        spin->clear();
        spin->Bips = 0;
        QTest::keyClicks(spin, QString::fromUtf16(c.touches));
        EXPECT_EQ(spin->text(), QString::fromUtf16(c.attendu));
        EXPECT_EQ(spin->Bips, c.bips);
    }
    spin->setText(u"42"_qs);
    spin->setCursorPosition(2);
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(spin->text(), u"42"_qs);
    QGuiApplication::clipboard()->setText(u"7"_qs);
    QTest::keySequence(spin, QKeySequence::Paste);
    EXPECT_EQ(spin->text(), u"42"_qs);
    QTest::keyClick(spin, Qt::Key_Up);  // the arrows still work
    EXPECT_EQ(spin->text(), u"43"_qs);
}

TEST_F(SpinEdit, ArrowsOnAReadOnlyEditBeep)
{
    spin->setText(u"3"_qs);
    spin->setReadOnly(true);
    QTest::keyClick(spin, Qt::Key_Up);
    spin->Button()->DownButton()->click();
    EXPECT_EQ(spin->text(), u"3"_qs);
    EXPECT_EQ(spin->Bips, 2);
}

TEST_F(SpinEdit, NeverLowerThanItsFontNeedsAndSelectsItsTextOnEntry)
{
    spin->resize(spin->width(), 3);
    EXPECT_GE(spin->height(), spin->GetMinHeight());
    spin->setText(u"123"_qs);
    autre->setFocus();
    spin->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(spin->selectedText(), u"123"_qs);
    EXPECT_EQ(spin->Button()->height(), spin->height());
    EXPECT_EQ(spin->Button()->geometry().right(), spin->width() - 1);
}

TEST(SpinButton, IsAtLeast15WideAndItsButtonsOverlapByOnePixel)
{
    QWidget parent;
    TCSpinButtonVORZ bouton(&parent);
    parent.show();
    bouton.resize(10, 30);
    EXPECT_EQ(bouton.width(), 15);
    EXPECT_EQ(bouton.UpButton()->geometry(), QRect(0, 0, 15, 15));
    EXPECT_EQ(bouton.DownButton()->geometry(), QRect(0, 14, 15, 16));
    EXPECT_FALSE(bouton.UpButton()->icon().isNull());
}

TEST(SpinButton, AHeldButtonRepeatsAfter400ThenEvery100Milliseconds)
{
    QWidget parent;
    TCSpinButtonVORZ bouton(&parent);
    int clics = 0;
    bouton.OnUpClick = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &bouton);
        ++clics;
    };
    parent.show();
    TTimerSpeedButton* haut = bouton.UpButton();
    QTest::mousePress(haut, Qt::LeftButton);
    ASSERT_NE(haut->Minuterie(), nullptr);
    EXPECT_EQ(haut->Minuterie()->interval(), 400);
    EXPECT_TRUE(haut->Minuterie()->isActive());
    haut->TimerExpired();
    EXPECT_EQ(haut->Minuterie()->interval(), 100);
    EXPECT_EQ(clics, 1);
    QTest::mouseRelease(haut, Qt::LeftButton);
    EXPECT_FALSE(haut->Minuterie()->isActive());
    EXPECT_EQ(clics, 2);
}

}  // namespace
