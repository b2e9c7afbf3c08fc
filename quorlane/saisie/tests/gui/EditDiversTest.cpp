#include "quorlane/saisie/Editdivers.h"

#include "Formulaire.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Frappe {
    TypeEditDivers kind;
    int style;
    const char16_t* typed;
    const char16_t* whileTyping;  // the text as formatted after the last key
    const char16_t* afterExit;    // the text once the field is left
};

class EditDiversTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        champ = new TEditDivers(&form);
        champ->setGeometry(10, 10, 200, 24);
        autre = new QLineEdit(&form);
        autre->setGeometry(10, 50, 200, 24);
        form.Montrer();
    }
    void Taper(const QString& text) { QTest::keyClicks(champ, text); }
    void Quitter()
    {
        autre->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    TFormulaire form;
    TEditDivers* champ = nullptr;
    QLineEdit* autre = nullptr;
};

TEST_F(EditDiversTest, EachKindFormatsItsElementsWhileTypedAndJoinsThemOnExit)
{
    const Frappe cas[] = {
        {tedPrenom, 1, u"jean marie", u"Jean Marie", u"Jean Marie"},
        {tedNom, 1, u"de la fontaine", u"de la FONTAINE", u"de la FONTAINE"},
        {tedNom, 2, u"de la fontaine", u"de la Fontaine", u"de la Fontaine"},
        {tedNom, 1, u"duval", u"DUVAL", u"DUVAL"},
        {tedNom, 2, u"duval", u"Duval", u"Duval"},
        {tedNom, 1, u"martin;durand", u"MARTIN;DURAND", u"MARTIN ; DURAND"},
        {tedText, 1, u"a,b", u"A, B", u"A, B"},
        {tedLieu, 1, u"marmande", u"Marmande", u"Marmande"},
        {tedProfession, 1, u"notaire;-maire", u"Notaire;-Maire", u"Notaire,-Maire"},
        {tedAucun, 1, u"abc ; def", u"abc ; def", u"abc, def"},
    };
    for (const Frappe& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        champ->clear();
        champ->SetStyleFormatageNom(c.style);
        champ->SetTypeEdit(c.kind);
        form.Entrer(champ);
        Taper(QString::fromUtf16(c.typed));
        EXPECT_EQ(champ->text(), QString::fromUtf16(c.whileTyping));
        Quitter();
        EXPECT_EQ(champ->text(), QString::fromUtf16(c.afterExit));
    }
}

TEST_F(EditDiversTest, ABlankAfterABlankOrAtTheStartIsDroppedAndPastedDoubleBlanksGo)
{
    champ->SetTypeEdit(tedNom);
    form.Entrer(champ);
    Taper(QStringLiteral(" dupont  jean"));
    EXPECT_EQ(champ->text(), QStringLiteral("DUPONT JEAN"));
    champ->clear();
    champ->insert(QStringLiteral("ab  "));
    EXPECT_EQ(champ->text(), QStringLiteral("ab"));
}

TEST_F(EditDiversTest, TheKindDecidesTheSeparatorAndSearchModeAcceptsTheStar)
{
    champ->Separateur = u" / ";
    champ->SetTypeEdit(tedNom);
    EXPECT_EQ(champ->Separateur, UnicodeString(u" ; "));
    champ->SetTypeEdit(tedPrenom);
    EXPECT_EQ(champ->Separateur, UnicodeString(u" "));
    champ->SetModeRecherche(true);
    EXPECT_EQ(champ->CaracteresAcceptes.q().front(), u'*');
    champ->SetModeRecherche(true);
    EXPECT_EQ(champ->CaracteresAcceptes.q().count(u'*'), 1);
}

TEST_F(EditDiversTest, TheProfessionSplitterComesFromThePreferencesOnlyToJoin)
{
    {
        TRegistry registre;
        registre.SetRootKey(HKEY_CURRENT_USER);
        ASSERT_TRUE(registre.OpenKey(UnicodeString(u"Software\\VORZ\\Trovalinde2027\\Préférence Trovalinde"), true));
        registre.WriteString(u"Caractere pour eclater des champs de professions", u";");
    }
    champ->SetTypeEdit(tedProfession);
    EXPECT_EQ(champ->Separateur, UnicodeString(u";"));
    EXPECT_TRUE(champ->CaracteresAcceptes.q().endsWith(u','));
    form.Entrer(champ);
    Taper(QStringLiteral("notaire,maire"));
    Quitter();
    EXPECT_EQ(champ->text(), QStringLiteral("Notaire;Maire"));
    TRegistry registre;
    registre.SetRootKey(HKEY_CURRENT_USER);
    registre.DeleteKey(UnicodeString(u"Software\\VORZ\\Trovalinde2027\\Préférence Trovalinde"));
}

TEST_F(EditDiversTest, AnEmailIsCheckedOnExitAndKeptWhenWrong)
{
    struct Cas {
        const char16_t* adresse;
        bool avertit;
    };
    const Cas cas[] = {
        {u"jean.dupont@exemple.fr", false},
        {u"mairie@ville.paris", false},     // top-level domains longer than four letters
        {u"contact@musee.museum", false},
        {u"jean.dupont@exemple", true},
        {u"jean dupont@exemple.fr", true},
        {u"@exemple.fr", true},
        {u"", true},
    };
    champ->SetTypeEdit(tedEmail);
    for (const Cas& c : cas) {
        SCOPED_TRACE(QString::fromUtf16(c.adresse).toStdString());
        const TMessageBoxResponder reponses;
        champ->setText(QString::fromUtf16(c.adresse));
        form.Entrer(champ);
        Quitter();
        ASSERT_EQ(reponses.Requests().size(), c.avertit ? 1u : 0u);
        if (c.avertit) {
            EXPECT_EQ(reponses.Requests()[0].Message, UnicodeString(u"Attention, format de mail incorrect !"));
            EXPECT_EQ(reponses.Requests()[0].Type, mtWarning);
        }
        EXPECT_EQ(champ->text(), QString::fromUtf16(c.adresse));
    }
}

TEST_F(EditDiversTest, EnterAndEscapeStayInTheFieldOnlyWhileItHasSomethingToOffer)
{
    champ->SetTypeEdit(tedNom);
    EXPECT_EQ(champ->WMGetDlgCode(), 137);
    form.Entrer(champ);
    Taper(QStringLiteral("dup"));
    EXPECT_EQ(champ->WMGetDlgCode(), 137 | 4);
    QKeyEvent raccourci(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(champ, &raccourci);
    EXPECT_TRUE(raccourci.isAccepted());
    champ->ToucheRendue = true;
    EXPECT_EQ(champ->WMGetDlgCode(), 137);
}

TEST(NormaliserPourRechercheSansAccent, SpellsLigaturesRemovesAccentsAndRaises)
{
    const std::pair<const char16_t*, const char16_t*> cas[] = {
        {u"Œuvre", u"OEUVRE"}, {u"cæcum", u"CAECUM"}, {u"Ÿves", u"YVES"}, {u"Élodie Müller", u"ELODIE MULLER"}, {u"", u""}};
    for (const auto& [texte, attendu] : cas) EXPECT_EQ(NormaliserPourRechercheSansAccent(texte), UnicodeString(attendu));
}

}  // namespace

namespace {

TEST_F(EditDiversTest, TheNextBrotherFollowsTheTabOrderAndWraps)
{
    auto* desactive = new QLineEdit(&form);
    desactive->setEnabled(false);
    auto* dernier = new QLineEdit(&form);
    QWidget::setTabOrder(champ, autre);
    QWidget::setTabOrder(autre, desactive);
    QWidget::setTabOrder(desactive, dernier);
    desactive->show();
    dernier->show();
    struct Cas {
        QWidget* depuis;
        bool enAvant;
        QWidget* attendu;
    };
    const Cas cas[] = {
        {champ, true, autre},
        {autre, true, dernier},  // the disabled edit is passed over
        {dernier, true, champ},  // wraps
        {champ, false, dernier},
        {nullptr, true, champ},  // not in the list: from the end going forward
    };
    for (const Cas& c : cas) EXPECT_EQ(champ->FindNextBrotherControl(c.depuis, c.enAvant, true, true), c.attendu);
    TEditDivers orphelin;
    EXPECT_EQ(orphelin.FindNextBrotherControl(nullptr, true, true, true), nullptr);
}

}  // namespace

namespace {

TEST_F(EditDiversTest, ErasingKeepsTheFormattingOfWhatIsLeft)
{
    const std::tuple<TypeEditDivers, int, const char16_t*, const char16_t*> cas[] = {
        {tedNom, 1, u"de la fontaine", u"de la FONTA"},
        {tedNom, 2, u"de la fontaine", u"de la Fonta"},
        {tedPrenom, 1, u"jean marie", u"Jean Ma"},
        {tedText, 1, u"a,bcde", u"A, B"},
    };
    for (const auto& [kind, style, typed, left] : cas) {
        SCOPED_TRACE(QString::fromUtf16(typed).toStdString());
        champ->clear();
        champ->SetStyleFormatageNom(style);
        champ->SetTypeEdit(kind);
        form.Entrer(champ);
        QTest::keyClicks(champ, QString::fromUtf16(typed));
        for (int i = 0; i < 3; ++i) QTest::keyClick(champ, Qt::Key_Backspace);
        EXPECT_EQ(champ->text(), QString::fromUtf16(left));
    }
}

}  // namespace
