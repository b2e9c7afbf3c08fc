#include "ustrel/systeme/Tformwebcam.h"

#include "platform/MessageBox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kAucuneWebcam = QStringLiteral("Aucune webcam connectée. Veuillez en connecter une.");

class Tformwebcam : public testing::Test {
protected:
    UnicodeString Dossier() const { return UnicodeString(dossier_.path() + u'/'); }
    static void AjouterCliche(TFormWebcam& fiche)
    {
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        auto* cliche = new QListWidgetItem(QString());
        cliche->setData(Qt::UserRole, image);
        fiche.SnapShotView->addItem(cliche);
        fiche.SnapShotView->setCurrentItem(cliche);
    }
    static void Creer(const QString& chemin)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir dossier_;
};

TEST_F(Tformwebcam, WithoutACameraTheWindowSaysSo)
{
    if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "a camera is connected";
    TFormWebcam fiche(nullptr, true, Dossier());
    fiche.show();
    EXPECT_EQ(fiche.windowTitle(), QStringLiteral("Acquisition webcam"));
    for (const char* nom : {"btCancel", "btOk", "btStartCapture", "btTakeSnapshot", "btCleanSnap"})
        EXPECT_NE(fiche.findChild<QPushButton*>(QString::fromLatin1(nom)), nullptr) << nom;
    EXPECT_EQ(fiche.findChild<QPushButton*>(QStringLiteral("btOk"))->text(), QStringLiteral("Ajouter la photo sélectionnée"));
    EXPECT_EQ(fiche.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Sélection du périphérique de capture"));
    EXPECT_EQ(fiche.cbInput->count(), 0);
    EXPECT_EQ(fiche.lbFormat->count(), 0);
    EXPECT_FALSE(fiche.Connecte());

    fiche.btStartCapture->click();
    EXPECT_FALSE(fiche.btStartCapture->isChecked());  // the toggle comes back up
    EXPECT_FALSE(fiche.Connecte());
    fiche.btStartCaptureMouseMove();
    EXPECT_EQ(fiche.Label3->text(), kAucuneWebcam);
    fiche.btTakeSnapshotMouseMove();
    EXPECT_EQ(fiche.Label3->text(), kAucuneWebcam);
    fiche.btTakeSnapshot->click();
    EXPECT_EQ(fiche.SnapShotView->count(), 0);
    fiche.AdvButtonNoPicMouseLeave(fiche.btTakeSnapshot);
    EXPECT_TRUE(fiche.Label3->text().isEmpty());
}

TEST_F(Tformwebcam, AutomaticSavesTakeTheFirstFreeName)
{
    Creer(dossier_.filePath(QStringLiteral("capture.jpg")));
    Creer(dossier_.filePath(QStringLiteral("capture (1).jpg")));
    TFormWebcam fiche(nullptr, true, Dossier());
    AjouterCliche(fiche);
    fiche.btOk->click();
    EXPECT_EQ(fiche.NomFichierCapture, UnicodeString(dossier_.filePath(QStringLiteral("capture (2).jpg"))));
    EXPECT_EQ(fiche.result(), mrOk);
    EXPECT_EQ(QImage(fiche.NomFichierCapture.q()).size(), QSize(64, 48));
    EXPECT_EQ(fiche.SnapShotView->count(), 0);  // closing empties the strip
}

TEST_F(Tformwebcam, NothingIsHandedBackWithoutAFileOrASnapshot)
{
    TFormWebcam fiche(nullptr, false, Dossier());
    fiche.show();
    AjouterCliche(fiche);
    fiche.ChoisirFichier = [] { return UnicodeString(); };  // the dialog cancelled
    fiche.btOk->click();
    EXPECT_TRUE(fiche.NomFichierCapture.IsEmpty());
    EXPECT_TRUE(fiche.isVisible());

    const QString pdf = dossier_.filePath(QStringLiteral("photo.pdf"));
    fiche.ChoisirFichier = [&pdf] { return UnicodeString(pdf); };
    fiche.SnapShotView->clearSelection();
    fiche.btOk->click();  // no snapshot selected
    EXPECT_TRUE(fiche.NomFichierCapture.IsEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(fiche.isVisible());

    fiche.SnapShotView->setCurrentRow(0);
    fiche.btOk->click();
    EXPECT_EQ(fiche.NomFichierCapture, UnicodeString(pdf));
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.read(4) == "%PDF");
    EXPECT_FALSE(fiche.isVisible());
}

TEST_F(Tformwebcam, CancelGivesTheCancelResultAndHoverColoursFollowTheMouse)
{
    TFormWebcam fiche(nullptr, true, Dossier());
    fiche.show();
    AjouterCliche(fiche);
    const auto couleur = [](QPushButton* b) { return b->palette().color(QPalette::ButtonText); };
    EXPECT_EQ(couleur(fiche.btOk), QColor(0, 128, 99));
    fiche.AdvButtonMouseEnter(fiche.btOk);
    EXPECT_EQ(couleur(fiche.btOk), QColor(Qt::white));
    fiche.AdvButtonMouseLeave(fiche.btOk);
    EXPECT_EQ(couleur(fiche.btOk), QColor(0, 128, 99));
    fiche.AdvButtonMouseEnter(fiche.btCleanSnap);
    fiche.AdvButtonNoPicMouseLeave(fiche.btCleanSnap);
    EXPECT_EQ(couleur(fiche.btCleanSnap), QColor(102, 102, 102));

    fiche.btCleanSnap->click();
    EXPECT_EQ(fiche.SnapShotView->count(), 0);
    AjouterCliche(fiche);
    fiche.btCancel->click();
    EXPECT_EQ(fiche.result(), mrCancel);
    EXPECT_TRUE(fiche.NomFichierCapture.IsEmpty());
    EXPECT_EQ(fiche.SnapShotView->count(), 0);
    EXPECT_EQ(QDir(dossier_.path()).entryList(QDir::Files).size(), 0);
}

}  // namespace
