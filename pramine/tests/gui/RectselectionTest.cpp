#include "pramine/Rectselection.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

QRect Bords(int gauche, int haut, int droite, int bas)
{
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

class CornerPicker : public ::testing::Test {
protected:
    CornerPicker()
    {
        picker = new TRectSelection(&fenetre);
        picker->setGeometry(0, 0, 200, 150);
        picker->OnLeftClick = [this](QObject*) { journal += u"gauche "_qs; };
        picker->OnClickVide = [this](QObject*) { journal += u"vide "_qs; };
        picker->OnSurvol = [this](QObject*) { journal += u"survol%1 "_qs.arg(picker->DernierSurvol()); };
        picker->OnSurvolVide = [this](QObject*) { journal += u"survolvide "_qs; };
        fenetre.show();
    }

    void Bouger(QPoint p, Qt::KeyboardModifiers touches = {}) { Evenement(QEvent::MouseMove, p, touches); }
    void Cliquer(QPoint p, Qt::KeyboardModifiers touches = {})
    {
        Bouger(p, touches);
        QTest::mouseClick(picker, Qt::LeftButton, touches, p);
    }
    void Evenement(QEvent::Type type, QPoint p, Qt::KeyboardModifiers touches)
    {
        QMouseEvent e(type, p, picker->mapToGlobal(p), Qt::NoButton, Qt::NoButton, touches);
        QApplication::sendEvent(picker, &e);
    }

    QWidget fenetre;
    TRectSelection* picker;
    QString journal;
};

const QPoint kCoin0(30, 30), kCoin2(170, 120), kCoin3(170, 30), kBord0(30, 75), kDehors(100, 75);

TEST_F(CornerPicker, HandlesArePlacedByMarginWidthAndSpacing)
{
    EXPECT_EQ(picker->RectCoin(0), Bords(10, 10, 50, 50));
    EXPECT_EQ(picker->RectCoin(2), Bords(150, 100, 190, 140));
    EXPECT_EQ(picker->RectBord(0), Bords(10, 60, 50, 90));
    EXPECT_EQ(picker->RectBord(1), Bords(60, 100, 140, 140));
    EXPECT_EQ(picker->RectBord(3), Bords(60, 10, 140, 50));
    picker->SetMarge(40);
    EXPECT_EQ(picker->RectCoin(0), Bords(20, 20, 60, 60));
}

TEST_F(CornerPicker, HandleNumbersOutsideZeroToThreeAreRefused)
{
    for (const int k : {-1, 4, 10, 1000}) {
        picker->SetTypeCoin(k, 5);
        picker->SetTypeBord(k, 5);
        EXPECT_EQ(picker->GetCoinsChecked(k), 0);
        EXPECT_EQ(picker->GetBordsChecked(k), 0);
        EXPECT_TRUE(picker->RectCoin(k).isNull());
    }
    picker->repaint();
}

TEST_F(CornerPicker, ClicksSelectAddAndDeselectCorners)
{
    Cliquer(kCoin0);
    EXPECT_EQ(picker->GetCoinsChecked(0), 3);
    Cliquer(kCoin2, Qt::ControlModifier);
    EXPECT_EQ(picker->GetCoinsChecked(0), 3);
    EXPECT_EQ(picker->GetCoinsChecked(2), 3);
    Cliquer(kCoin3);  // without Ctrl: the only selection
    EXPECT_EQ(picker->GetCoinsChecked(0), 0);
    EXPECT_EQ(picker->GetCoinsChecked(3), 3);
    Cliquer(kCoin3, Qt::ControlModifier);
    EXPECT_EQ(picker->GetCoinsChecked(3), 0);
    EXPECT_FALSE(picker->IsCoinsSelectionne());
    EXPECT_EQ(journal.count(u"gauche"_qs), 4);
}

TEST_F(CornerPicker, WithASideSelectedCtrlHoverOfACornerIsStateOneAndAClickSwitches)
{
    Cliquer(kBord0);
    ASSERT_EQ(picker->GetBordsChecked(0), 3);
    Bouger(kCoin0, Qt::ControlModifier);
    EXPECT_EQ(picker->GetCoinsChecked(0), 1);
    QTest::mouseClick(picker, Qt::LeftButton, Qt::ControlModifier, kCoin0);
    EXPECT_EQ(picker->GetCoinsChecked(0), 3);
    EXPECT_EQ(picker->GetBordsChecked(0), 0);
    Bouger(kDehors);
    Bouger(kCoin0);
    EXPECT_EQ(picker->GetCoinsChecked(0), 3);
}

TEST_F(CornerPicker, AClickOutsideClearsUnlessCtrlIsHeld)
{
    Cliquer(kCoin0);
    journal.clear();
    Cliquer(kDehors, Qt::ControlModifier);
    EXPECT_EQ(picker->GetCoinsChecked(0), 3);
    EXPECT_FALSE(journal.split(u' ').contains(u"vide"_qs));
    journal.clear();
    Cliquer(kDehors);
    EXPECT_EQ(picker->GetCoinsChecked(0), 0);
    EXPECT_TRUE(journal.split(u' ').contains(u"vide"_qs));
}

TEST_F(CornerPicker, HoverEventsComeOncePerHandleEntered)
{
    Bouger(kCoin0);
    Bouger(kCoin0 + QPoint(2, 2));
    Bouger(kBord0);
    Bouger(kDehors);
    Bouger(kDehors + QPoint(1, 0));
    EXPECT_EQ(journal, u"survol0 survol10 survolvide "_qs);
    EXPECT_FALSE(picker->IsCoinsSurvole());
}

}  // namespace
