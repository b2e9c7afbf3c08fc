#include "corvane/conversion/FormProgress.h"
#include "corvane/index/FormAskRepairBDD.h"
#include "corvane/index/FormUpdateFile.h"
#include "corvane/index/ThreadRepair.h"
#include "corvane/index/tests/BaseEndommagee.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the action on the modal window as soon as it is shown.
template <typename Fenetre>
void AuPremierAffichage(std::function<void(Fenetre&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* fenetre = qobject_cast<Fenetre*>(QApplication::activeModalWidget());
        ASSERT_NE(fenetre, nullptr);
        action(*fenetre);
    });
}

template <typename T>
T* Controle(QWidget& fenetre, const char* nom)
{
    auto* c = fenetre.findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

void Echap(QWidget& fenetre)
{
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&fenetre, &echap);
}

TEST(FormAskRepairBDD, ControlsAndTheChoiceOfEachWayOut)
{
    TFormAskRepairBDD f(nullptr);
    EXPECT_EQ(f.windowTitle(), u"Réparation de base de donnée");
    EXPECT_EQ(f.size(), QSize(542, 252));
    EXPECT_EQ(f.font().family(), u"Tahoma");
    EXPECT_EQ(Controle<QLabel>(f, "Label1")->text(),
              u"Une erreur s'est produite lors de l'nregistrement de la fiche en cours.");
    EXPECT_EQ(Controle<QLabel>(f, "Label2")->text(), u"Code d'erreur : ");
    EXPECT_TRUE(Controle<QLabel>(f, "MsgError")->wordWrap());
    EXPECT_EQ(Controle<QCheckBox>(f, "cbShow")->text(), u"Ne plus afficher le message");
    EXPECT_EQ(Controle<QPushButton>(f, "BtContinue")->text(), u"Continuer");
    EXPECT_EQ(Controle<QPushButton>(f, "BtRestruc")->text(), u"Restructurer");
    EXPECT_EQ(f.Choix, 0);

    const std::pair<std::function<void(TFormAskRepairBDD&)>, int> sorties[] = {
        {[](TFormAskRepairBDD& w) { w.BtContinue->click(); }, 1},
        {[](TFormAskRepairBDD& w) { w.BtRestruc->click(); }, 2},
        {[](TFormAskRepairBDD& w) { w.close(); }, 0},
        {[](TFormAskRepairBDD& w) { Echap(w); }, 0},
    };
    for (const auto& [sortie, choix] : sorties) {
        TFormAskRepairBDD w(nullptr);
        AuPremierAffichage<TFormAskRepairBDD>(sortie);
        w.exec();
        EXPECT_EQ(w.Choix, choix);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST(FormAskRepairBDD, IsTheModulesRepairQuestion)
{
    QTemporaryDir dir;
    TModuleBDD m(nullptr, dir.filePath(QStringLiteral("G.adb")), "5.90");
    ASSERT_TRUE(m.AskRepair);
    struct Cas {
        bool offre;
        bool coche;
        const char* bouton;
        int choix;
    };
    const Cas cas[] = {{true, true, "BtRestruc", 2}, {false, false, "BtContinue", 1}};
    for (const Cas& c : cas) {
        bool restructurerVisible = !c.offre;
        QString message;
        AuPremierAffichage<TFormAskRepairBDD>([&](TFormAskRepairBDD& w) {
            restructurerVisible = w.BtRestruc->isVisible();
            message = w.MsgError->text();
            w.cbShow->setChecked(c.coche);
            Controle<QPushButton>(w, c.bouton)->click();
        });
        bool neplus = !c.coche;
        EXPECT_EQ(m.AskRepair(UnicodeString(u"UNIQUE constraint failed [11899]"), c.offre, neplus), c.choix);
        EXPECT_EQ(restructurerVisible, c.offre);
        EXPECT_EQ(message, u"UNIQUE constraint failed [11899]");
        EXPECT_EQ(neplus, c.coche);
    }
}

TEST(FormUpdateFile, ControlsTextsAndModalResults)
{
    TFormUpdateFile f(nullptr);
    EXPECT_EQ(f.windowTitle(), u"Evolution de votre base de données");
    EXPECT_EQ(f.size(), QSize(554, 203));
    EXPECT_EQ(Controle<QLabel>(f, "LbTitle")->text(), u"Mise à jour des événements partagés");
    EXPECT_EQ(f.LbTitle->font().pixelSize(), 20);
    EXPECT_TRUE(f.LbTitle->font().bold());
    EXPECT_EQ(Controle<QLabel>(f, "LbMsg")->text(), u"Phase 1 : Insertion des pers citée...");
    EXPECT_EQ(f.LbMsg->font().pixelSize(), 15);
    EXPECT_TRUE(f.LbMsg->wordWrap());
    EXPECT_NE(Controle<QProgressBar>(f, "pb"), nullptr);
    EXPECT_EQ(Controle<QPushButton>(f, "BtYes")->text(), u"Oui");
    EXPECT_TRUE(f.BtYes->isDefault());
    EXPECT_EQ(Controle<QPushButton>(f, "BtNo")->text(), u"Non");
    EXPECT_EQ(Controle<QPushButton>(f, "BtClose")->text(), u"Annuler");
    for (QPushButton* b : {f.BtYes, f.BtNo, f.BtClose})
        EXPECT_EQ(b->parentWidget(), f.PanelB);
    f.SetTitreFenetre(UnicodeString(u"Évolution"));
    f.SetTitre(UnicodeString(u"Mise à jour des sources"));
    f.SetMessage(UnicodeString(u"Phase 2"));
    EXPECT_EQ(f.windowTitle(), u"Évolution");
    EXPECT_EQ(f.LbTitle->text(), u"Mise à jour des sources");
    EXPECT_EQ(f.LbMsg->text(), u"Phase 2");

    const std::pair<std::function<void(TFormUpdateFile&)>, int> sorties[] = {
        {[](TFormUpdateFile& w) { w.BtYes->click(); }, mrYes},
        {[](TFormUpdateFile& w) { w.BtNo->click(); }, mrNo},
        {[](TFormUpdateFile& w) { w.BtClose->click(); }, mrCancel},
        {[](TFormUpdateFile& w) { Echap(w); }, mrCancel},
        {[](TFormUpdateFile& w) { w.close(); }, mrCancel},
    };
    for (const auto& [sortie, resultat] : sorties) {
        TFormUpdateFile w(nullptr);
        AuPremierAffichage<TFormUpdateFile>(sortie);
        EXPECT_EQ(w.exec(), resultat);
    }
}

TEST(FormProgress, CancelClosesOnlyWithoutAHandler)
{
    TFormProgress f(nullptr);
    EXPECT_EQ(Controle<QPushButton>(f, "btCancel")->text(), u"&Annuler");
    EXPECT_NE(Controle<QLabel>(f, "labMessage"), nullptr);
    EXPECT_NE(Controle<QProgressBar>(f, "ProgressBar1"), nullptr);
    EXPECT_FALSE(f.Abandon);
    f.SetCaption(UnicodeString(u"Compacter la base..."));
    f.SetMessage(UnicodeString(u"..."));
    f.SetMax(40);
    f.SetPosition(10);
    EXPECT_EQ(f.windowTitle(), u"Compacter la base...");
    EXPECT_EQ(f.labMessage->text(), u"...");
    EXPECT_EQ(f.ProgressBar1->maximum(), 40);
    EXPECT_EQ(f.ProgressBar1->value(), 10);
    f.Show();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.btCancel->isVisible());
    f.SetCancelVisible(true);
    EXPECT_TRUE(f.btCancel->isVisible());

    int demandes = 0;
    f.OnCancel = [&] { ++demandes; };
    f.btCancel->click();
    f.close();
    Echap(f);
    EXPECT_EQ(demandes, 3);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.Abandon);

    f.OnCancel = nullptr;
    f.btCancel->click();
    EXPECT_TRUE(f.Abandon);
    EXPECT_FALSE(f.isVisible());
}

TEST(FormProgress, ServesTheModulesLongOperations)
{
    QStringList titres;
    QPointer<TFormProgress> fenetre;
    TModuleBDD::CreateFormProgress = [&] {
        auto w = std::make_unique<TFormProgress>(nullptr);
        QObject::connect(w.get(), &QWidget::windowTitleChanged, [&titres](const QString& t) { titres << t; });
        fenetre = w.get();
        return w;
    };
    QTemporaryDir dir;
    TModuleBDD m(nullptr, dir.filePath(QStringLiteral("G.adb")), "5.90");
    m.CreateDataBase();
    m.OpenDataBase(false, false);
    m.AddPersSuppr(3);
    EXPECT_TRUE(m.RepairTable(1));
    TModuleBDD::CreateFormProgress = nullptr;
    EXPECT_EQ(titres, (QStringList{QStringLiteral("Réparation table..."), QStringLiteral("Compacter la base...")}));
    EXPECT_TRUE(fenetre.isNull());
    EXPECT_EQ(m.GetFormProgress(), nullptr);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("G_backup.adb"))));
}

using AttenteReparation = DossierReparation;

TEST_F(AttenteReparation, WindowFollowsTheThreadAndClosesWhenItHasFinished)
{
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    TThreadRepair thread(Chemin("G.prs"), 2);
    TFormProgress window(nullptr);
    QStringList messages;
    QObject::connect(&window.Timer, &QTimer::timeout, [&] { messages << window.labMessage->text(); });
    EXPECT_TRUE(AttendReparation(thread, window, UnicodeString(u"Maintenance de la base de données...")));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(thread.GetTerminateRepair());
    EXPECT_EQ(window.windowTitle(), u"Maintenance de la base de données...");
    EXPECT_EQ(window.ProgressBar1->value(), 100);
    EXPECT_EQ(window.ProgressBar1->maximum(), 100);
    EXPECT_EQ(window.ProgressBar2->maximum(), 100);
    // The text is followed by one to three dots that move from tick to tick.
    ASSERT_FALSE(messages.isEmpty());
    const QString dernier = window.labMessage->text();
    EXPECT_TRUE(dernier.endsWith(u'.')) << dernier.toStdString();
    EXPECT_EQ(Verification(Chemin("G.adb")), QStringList{QStringLiteral("ok")});

    // The whole sequence, window and thread made and freed by the call.
    EXPECT_TRUE(ExecuteReparation(Chemin("G.prs"), 1, UnicodeString(u"Réparation de la base de données..."), nullptr));
}

TEST_F(AttenteReparation, CancelledRepairLeavesTheCopyAndKeepsTheWindowUntilTheThreadHasFinished)
{
    CreeBaseEndommagee(Chemin("G.adb"), 40);
    TThreadRepair thread(Chemin("G.prs"), 2);
    TFormProgress window(nullptr);
    // Asked before the thread has its module, the cancel is passed at its first report.
    EXPECT_FALSE(thread.SetCancel(true));
    bool ouverteApresClic = false;
    bool finiAuClic = true;
    QTimer::singleShot(0, [&] {
        finiAuClic = thread.GetTerminateRepair();
        window.btCancel->click();
        ouverteApresClic = window.isVisible();
    });
    EXPECT_FALSE(AttendReparation(thread, window, UnicodeString(u"Réparation de la base de données...")));
    EXPECT_EQ(ouverteApresClic, !finiAuClic);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(QFile::exists(Chemin("G_backup.adb")));
    EXPECT_TRUE(QFile::exists(Chemin("G_backup (1).adb")));
    EXPECT_NE(Verification(Chemin("G.adb")), QStringList{QStringLiteral("ok")});
}

}  // namespace
