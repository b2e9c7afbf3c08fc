#include "pramine/Editdate.h"

#include "platform/Codepage.h"
#include "ustrel/dates/Bo_jours.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records what the date boxes ask of the pop-up, in order.
class TFormDateEnregistreuse : public TFormDateBase {
public:
    std::vector<QString> Appels;
    bool AfficheAuto = true;

    void SetAfficheAuto(bool afficheAuto) override { AfficheAuto = afficheAuto; }
    bool GetAfficheAuto() override { return AfficheAuto; }
    void ShowFormDate(TEditFormatDate*, TEditDate*) override
    {
        Appels.push_back(QStringLiteral("ShowFormDate"));
        show();
    }
    void HideFormDate() override
    {
        Appels.push_back(QStringLiteral("HideFormDate"));
        hide();
    }
    void SetFormatDate(TEditFormatDate*, TEditDate* date) override { Appels.push_back(u"SetFormatDate "_qs + date->text()); }
    void PositionnerFormDate(QWidget*, int decalage) override { Appels.push_back(u"PositionnerFormDate %1"_qs.arg(decalage)); }
    void SetAccessible(bool accessible) override { Appels.push_back(u"SetAccessible %1"_qs.arg(accessible)); }
    void DpiChange(QObject*, int, int) override {}
};

class DateBoxes : public ::testing::Test {
protected:
    DateBoxes()
    {
        auto* disposition = new QVBoxLayout(&fenetre);
        date = new TEditDate(&fenetre, calendrier = new TEditFormatDate(&fenetre));
        autre = new QLineEdit(&fenetre);
        disposition->addWidget(date);
        disposition->addWidget(calendrier);
        disposition->addWidget(autre);
        fenetre.show();
        QApplication::setActiveWindow(&fenetre);
        date->setFocus();
    }

    void Taper(QWidget* controle, const QString& texte)
    {
        controle->setFocus();
        QTest::keyClicks(controle, texte);
    }
    void Quitter() { autre->setFocus(); }

    QWidget fenetre;
    TEditDate* date;
    TEditFormatDate* calendrier;
    QLineEdit* autre;
};

TEST_F(DateBoxes, TypingShowsTheNormalisedDateOrTheMessageAndLeavingKeepsOnlyADate)
{
    struct TCas {
        const char16_t* tape;
        const char* bulle;  // in the hint and in Conseil while typing
        const char16_t* aLaSortie;
    } cas[] = {
        {u"12 mai 1850", "12/05/1850", u"12/05/1850"},
        {u"12051850", "12/05/1850", u"12/05/1850"},
        {u"mai 1850", "../05/1850", u"../05/1850"},
        {u"1850-1860", "1850/1860", u"1850/1860"},
        {u"32/01/1850", "La valeur du jour est en dehors des limites", u""},
        {u"12/13/1850", "La valeur du mois est en dehors des limites", u""},
        {u"12/05/3001", "La valeur de l'année est en dehors des limites", u""},
    };
    for (const TCas& c : cas) {
        date->clear();
        Taper(date, QString::fromUtf16(c.tape));
        EXPECT_TRUE(date->Bulle()->isVisible()) << c.bulle;
        EXPECT_EQ(date->Bulle()->text(), QString::fromUtf8(c.bulle));
        EXPECT_EQ(ToUnicode(date->Conseil()).q(), QString::fromUtf8(c.bulle));
        EXPECT_TRUE(date->Minuterie().isActive());
        EXPECT_EQ(date->Minuterie().interval(), 5000);
        Quitter();
        EXPECT_EQ(date->text(), QString::fromUtf16(c.aLaSortie)) << c.bulle;
        EXPECT_FALSE(date->Bulle()->isVisible());
        EXPECT_TRUE(date->Conseil().IsEmpty());
    }
}

TEST_F(DateBoxes, TheHintSitsUnderTheBoxAndTheTimerHidesIt)
{
    Taper(date, u"1850"_qs);
    EXPECT_EQ(date->Bulle()->pos(), date->mapToGlobal(QPoint(10, date->height())));
    EXPECT_LE(date->Bulle()->width(), 150);
    date->FTimer(nullptr);
    EXPECT_FALSE(date->Bulle()->isVisible());
    EXPECT_FALSE(date->Minuterie().isActive());
}

TEST_F(DateBoxes, TextSetByCodeShowsNoHint)
{
    AnsiString vu("rien");
    date->OnChangeConseil = [&](const AnsiString& conseil) { vu = conseil; };
    date->setText(u"12 mai 1850"_qs);
    EXPECT_FALSE(date->Bulle()->isVisible());
    EXPECT_TRUE(date->Conseil().IsEmpty());
    EXPECT_TRUE(vu.IsEmpty());
    EXPECT_FALSE(date->GetHasError());
    date->setText(u"32/01/1850"_qs);
    EXPECT_TRUE(date->GetHasError());
    date->OnChangeConseil = nullptr;
}

TEST_F(DateBoxes, KeysAreUpperCasedAndADotBeforeTheCaretGivesWay)
{
    struct TCas {
        const char16_t* texte;
        int caret;
        const char16_t* touches;
        const char16_t* attendu;
    } cas[] = {
        {u"../05/1850", 0, u"1", u"1./05/1850"},
        {u"../05/1850", 1, u"2", u".2/05/1850"},
        {u"..1850", 0, u"1", u"1..1850"},  // no separator: the dot stays
        {u"", 0, u"ca 1850", u"CA 1850"},
    };
    for (const TCas& c : cas) {
        date->setText(QString::fromUtf16(c.texte));
        date->setFocus();
        date->setCursorPosition(c.caret);
        date->deselect();
        QTest::keyClicks(date, QString::fromUtf16(c.touches));
        EXPECT_EQ(date->text(), QString::fromUtf16(c.attendu)) << QString::fromUtf16(c.texte).toStdString();
    }
}

TEST_F(DateBoxes, BackspaceAtTheStartEmptiesTheDate)
{
    date->setText(u"12/05/1850"_qs);
    date->setFocus();
    date->setCursorPosition(0);
    date->deselect();
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_TRUE(date->text().isEmpty());
    date->setText(u"12/05/1850"_qs);
    date->setSelection(0, 3);
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_TRUE(date->text().isEmpty());
    date->setText(u"12/05/1850"_qs);
    date->setCursorPosition(3);
    QTest::keyClick(date, Qt::Key_Backspace);
    EXPECT_EQ(date->text(), u"1205/1850"_qs);
}

TEST_F(DateBoxes, EnteringSelectsTheTextWhenTheCaretIsAtTheStart)
{
    date->setText(u"12/05/1850"_qs);
    Quitter();
    date->setFocus();
    EXPECT_EQ(date->selectedText(), u"12/05/1850"_qs);
}

TEST_F(DateBoxes, CalendarLettersConvertTheDateThereAndBack)
{
    const AnsiString gregorien("12/05/1800");
    const AnsiString republicain = ConvGregorienRepublicain(gregorien);
    const AnsiString hebraique = ConvGregorienHebraique(gregorien);
    ASSERT_FALSE(republicain.IsEmpty());
    ASSERT_FALSE(hebraique.IsEmpty());
    date->setText(ToUnicode(gregorien));
    struct TEtape {
        const char16_t* touche;
        const char16_t* lettre;
        AnsiString date;
    } etapes[] = {
        {u"r", u"R", republicain},
        {u"H", u"H", hebraique},
        {u"g", u"G", gregorien},
        {u"h", u"H", hebraique},
        {u"R", u"R", republicain},
        {u"G", u"G", gregorien},
    };
    for (const TEtape& e : etapes) {
        Taper(calendrier, QString::fromUtf16(e.touche));
        EXPECT_EQ(calendrier->text(), QString::fromUtf16(e.lettre));
        EXPECT_EQ(ToAnsi(date->text()), e.date) << QString::fromUtf16(e.lettre).toStdString();
    }
}

TEST_F(DateBoxes, BeforeChristEmptiesTheDateAndBackRestoresItUnlessTypedInBetween)
{
    date->setText(u"12/05/1850"_qs);
    Taper(calendrier, u"a"_qs);
    EXPECT_EQ(calendrier->text(), u"A"_qs);
    EXPECT_TRUE(date->text().isEmpty());
    Taper(calendrier, u"g"_qs);
    EXPECT_EQ(date->text(), u"12/05/1850"_qs);

    Taper(calendrier, u"A"_qs);
    EXPECT_TRUE(date->text().isEmpty());
    Taper(date, u"1"_qs);
    date->clear();
    Taper(calendrier, u"G"_qs);
    EXPECT_TRUE(date->text().isEmpty());
}

TEST_F(DateBoxes, TheCalendarBoxHoldsOneOfFourLetters)
{
    struct TCas {
        const char16_t* touche;
        const char16_t* lettre;
    } cas[] = {{u"x", u"G"}, {u"r", u"R"}, {u"h", u"H"}, {u"Q", u"G"}, {u"a", u"A"}, {u"5", u"A"}};
    for (const auto& c : cas) {
        Taper(calendrier, QString::fromUtf16(c.touche));
        EXPECT_EQ(calendrier->text(), QString::fromUtf16(c.lettre)) << QString::fromUtf16(c.touche).toStdString();
    }
    calendrier->clear();
    EXPECT_EQ(calendrier->RecupFormat(), 'G');
    Quitter();
    EXPECT_EQ(calendrier->text(), u"G"_qs);
}

TEST_F(DateBoxes, AYearRangeStaysWhateverTheCalendar)
{
    Taper(calendrier, u"h"_qs);
    Taper(date, u"5790 95"_qs);
    Quitter();
    EXPECT_EQ(date->text(), u"5790/5795"_qs);
}

TEST_F(DateBoxes, WithoutCalendarBoxAFreeDateIsNormalisedOnLeaving)
{
    auto* seule = new TEditDate(&fenetre);
    fenetre.layout()->addWidget(seule);
    seule->show();
    Taper(seule, u"1.2.1850"_qs);
    Quitter();
    EXPECT_EQ(seule->text(), u"01/02/1850"_qs);
}

TEST_F(DateBoxes, EnterAndEscapeStayInABoxThatWantsAllKeys)
{
    date->WantAllKeys = true;
    date->setFocus();
    for (const Qt::Key touche : {Qt::Key_Return, Qt::Key_Escape}) {
        QKeyEvent demande(QEvent::ShortcutOverride, touche, Qt::NoModifier);
        QApplication::sendEvent(date, &demande);
        EXPECT_TRUE(demande.isAccepted());
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
        QApplication::sendEvent(date, &appui);
        EXPECT_TRUE(appui.isAccepted());
    }
    date->WantAllKeys = false;
    QKeyEvent appui(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(date, &appui);
    EXPECT_FALSE(appui.isAccepted());
}

class DateBoxesWithPopUp : public DateBoxes {
protected:
    DateBoxesWithPopUp()
    {
        FormDate = &popUp;
        autre->setFocus();
        popUp.Appels.clear();
    }
    ~DateBoxesWithPopUp() override { FormDate = nullptr; }

    TFormDateEnregistreuse popUp;
};

TEST_F(DateBoxesWithPopUp, EnteringShowsThePopUpAndLeavingHidesIt)
{
    date->setReadOnly(true);
    date->setFocus();
    ASSERT_TRUE(popUp.OnReprendreFocus);
    EXPECT_EQ(popUp.Appels, (std::vector<QString>{u"PositionnerFormDate 0"_qs, u"ShowFormDate"_qs, u"SetAccessible 0"_qs}));
    date->setReadOnly(false);
    popUp.Appels.clear();
    date->setText(u"12/05/1850"_qs);
    date->setText(u"32/05/1850"_qs);
    EXPECT_EQ(popUp.Appels, std::vector<QString>{u"SetFormatDate 12/05/1850"_qs});
    Quitter();
    EXPECT_FALSE(popUp.OnReprendreFocus);
    EXPECT_EQ(popUp.Appels.back(), u"HideFormDate"_qs);
    EXPECT_FALSE(popUp.isVisible());
}

TEST_F(DateBoxesWithPopUp, NoAutomaticShowingWithoutCalendarBoxOrWhenSwitchedOff)
{
    popUp.AfficheAuto = false;
    date->setFocus();
    EXPECT_TRUE(popUp.Appels.empty());
    popUp.AfficheAuto = true;
    date->ShowForm = false;
    Quitter();
    popUp.Appels.clear();
    date->setFocus();
    EXPECT_TRUE(popUp.Appels.empty());
}

TEST_F(DateBoxesWithPopUp, ADateBoxDestroyedWithTheFocusLeavesNoHandlerBehind)
{
    date->setFocus();
    ASSERT_TRUE(popUp.OnReprendreFocus);
    delete date;
    EXPECT_FALSE(popUp.OnReprendreFocus);
    EXPECT_EQ(popUp.Appels.back(), u"HideFormDate"_qs);
}

}  // namespace
