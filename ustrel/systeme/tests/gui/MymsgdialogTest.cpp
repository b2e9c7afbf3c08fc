#include "ustrel/systeme/Mymsgdialog.h"

#include "ustrel/systeme/Vcltools.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Runs the check on the dialog as soon as it is shown, then presses the button of that name.
struct TVisite {
    QString titre;
    QStringList libelles;  // from left to right
};

TModalResult Presente(const TMessageBoxRequest& demande, const QString& boutonPresse, TVisite& visite)
{
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        EXPECT_EQ(dialogue->objectName(), u"MyMessageDlg"_qs);
        visite.titre = dialogue->windowTitle();
        QList<QPushButton*> boutons = dialogue->findChildren<QPushButton*>();
        std::sort(boutons.begin(), boutons.end(), [](QPushButton* a, QPushButton* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QPushButton* b : boutons) visite.libelles << b->text();
        auto* bouton = dialogue->findChild<QPushButton*>(boutonPresse);
        ASSERT_NE(bouton, nullptr);
        bouton->click();
    });
    return PresenteMyMessageDlg(demande);
}

TEST(MyMessageDlgWindow, FrenchTitleAndCaptionsInOrder)
{
    RegisterMyMessageDlg();
    TVisite visite;
    bool fait = false;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        visite.titre = dialogue->windowTitle();
        for (const char16_t* nom : {u"mbYes", u"mbNo", u"mbCancel"})
            visite.libelles << dialogue->findChild<QPushButton*>(QString::fromUtf16(nom))->text();
        dialogue->findChild<QPushButton*>(u"mbNo"_qs)->click();
        fait = true;
    });
    // Through the common message box, with the real dialog registered.
    EXPECT_EQ(MyMessageDlg(u"Enregistrer les modifications ?", mtWarning, mbYes | mbNo | mbCancel), mrNo);
    EXPECT_TRUE(fait);
    EXPECT_EQ(visite.titre, u"Avertissement"_qs);
    EXPECT_EQ(visite.libelles, (QStringList{u"Oui"_qs, u"Non"_qs, u"Annuler"_qs}));
    SetMessageBoxPresenter(nullptr);
}

TEST(MyMessageDlgWindow, ButtonsKeepTheirOrderAndResults)
{
    TMessageBoxRequest demande;
    demande.Message = u"Erreur de lecture";
    demande.Type = mtError;
    demande.Caption = MessageBoxTitle(mtError);
    demande.Buttons = mbIgnore | mbAbort | mbRetry;
    TVisite visite;
    EXPECT_EQ(Presente(demande, u"mbRetry"_qs, visite), mrRetry);
    EXPECT_EQ(visite.titre, u"Erreur"_qs);
    EXPECT_EQ(visite.libelles, (QStringList{u"Abandonner"_qs, u"Reessayer"_qs, u"Ignorer"_qs}));
}

TEST(MyMessageDlgWindow, CustomButtonsInAscendingOrderOfResults)
{
    TMessageBoxRequest demande;
    demande.Message = u"Que faire ?";
    demande.Type = mtWarning;
    demande.Caption = u"Confirmation";
    demande.CustomButtons[12] = u"Après";
    demande.CustomButtons[11] = u"Avant";
    demande.CustomButtons[30] = u"Rien";
    TVisite visite;
    EXPECT_EQ(Presente(demande, u"Bouton12"_qs, visite), 12);
    EXPECT_EQ(visite.titre, u"Confirmation"_qs);
    EXPECT_EQ(visite.libelles, (QStringList{u"Avant"_qs, u"Après"_qs, u"Rien"_qs}));
}

TEST(MyMessageDlgWindow, CustomKindKeepsTheStandardTitle)
{
    TMessageBoxRequest demande;
    demande.Message = u"Texte";
    demande.Type = mtCustom;
    TVisite visite;
    EXPECT_EQ(Presente(demande, u"mbOK"_qs, visite), mrOk);
    EXPECT_EQ(visite.titre, QMessageBox().windowTitle());
}

TEST(ColorBox, ItemsKeepTheirColours)
{
    QComboBox boite;
    AddColor(&boite, u"Rouge", 0x0000FF);
    AddColor(&boite, u"Bleu", 0xFF0000);
    ASSERT_EQ(boite.count(), 2);
    EXPECT_EQ(boite.itemText(1), u"Bleu"_qs);
    EXPECT_EQ(GetColorCombo(&boite, 0), 0x0000FF);
    ChangeColorCombo(&boite, 1, 0x123456);
    EXPECT_EQ(GetColorCombo(&boite, 1), 0x123456);
    EXPECT_EQ(GetColorCombo(&boite, 0), 0x0000FF);
}

TEST(MyMessageDlgWindow, CentredOnTheMainWindowWhenNoOtherServes)
{
    QWidget principale;
    principale.setGeometry(60, 70, 420, 330);
    principale.show();
    QWidget minimisee;
    minimisee.show();
    minimisee.setWindowState(Qt::WindowMinimized);
    QApplication::setActiveWindow(&minimisee);
    SetApplicationMainForm(&principale);
    TMessageBoxRequest demande;
    demande.Message = u"Sauvegarde terminée";
    demande.Type = mtInformation;
    demande.Caption = MessageBoxTitle(mtInformation);
    QPoint place;
    QPoint attendue;
    QTimer::singleShot(0, [&] {
        QWidget* dialogue = QApplication::activeModalWidget();
        ASSERT_NE(dialogue, nullptr);
        place = dialogue->pos();
        attendue = PlaceMyMessageDlg(dialogue->size(), principale.frameGeometry(),
                                     principale.screen()->availableGeometry());
        dialogue->findChild<QPushButton*>(u"mbOK"_qs)->click();
    });
    EXPECT_EQ(PresenteMyMessageDlg(demande), mrOk);
    EXPECT_EQ(place, attendue);
    SetApplicationMainForm(nullptr);
}

}  // namespace
