#include "ustrel/systeme/Baseregistre.h"

#include "platform/Codepage.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const UnicodeString Base = u"Software\\VORZ\\Trovalinde2027\\";

void Ecrit(const UnicodeString& cle, std::initializer_list<std::pair<const char16_t*, int>> valeurs)
{
    TRegistry registre;
    registre.DeleteKey(cle);
    ASSERT_TRUE(registre.OpenKey(cle, true));
    for (const auto& [nom, valeur] : valeurs) registre.WriteInteger(nom, valeur);
}

int Lit(const UnicodeString& cle, const UnicodeString& nom)
{
    TRegistry registre;
    if (!registre.OpenKey(cle, false) || !registre.ValueExists(nom)) return -999;
    return registre.GetDataType(nom) == rdInteger ? registre.ReadInteger(nom) : -998;
}

QRect Ecran() { return QGuiApplication::primaryScreen()->geometry(); }

int DixMisALEchelle(const QWidget& fenetre, int dpiStocke)
{
    return static_cast<int>(std::lround(10.0 * fenetre.logicalDpiX() / dpiStocke));
}

TEST(PositionFenetre, SavedAndRestored)
{
    const UnicodeString cle = Base + u"Consultation evenement";
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.move(50, 60);
    fenetre.show();
    EXPECT_EQ(EnregPositFenetre(cle, &fenetre, true, false), nullptr);
    EXPECT_EQ(Lit(cle, u"WindowState"), 0);
    EXPECT_EQ(Lit(cle, u"Left"), 50);
    EXPECT_EQ(Lit(cle, u"Top"), 60);
    EXPECT_EQ(Lit(cle, u"Width"), 300);
    EXPECT_EQ(Lit(cle, u"Height"), 200);
    EXPECT_EQ(Lit(cle, u"MonitorForm"), 0);
    EXPECT_EQ(Lit(cle, u"MonitorMainForm"), -999);  // no main window declared
    EXPECT_EQ(Lit(cle, u"dpi ecran"), fenetre.logicalDpiX());

    QWidget autre;
    autre.resize(100, 100);
    const TRegistryPtr ouvert = LecturePositFenetre(cle, &autre, true, true, false);
    ASSERT_NE(ouvert, nullptr);
    EXPECT_EQ(ouvert->CurrentPath(), cle);
    EXPECT_EQ(autre.pos(), QPoint(50, 60));
    EXPECT_EQ(autre.size(), QSize(300, 200));

    // Without the size flag the size is neither saved nor restored.
    const UnicodeString cle2 = Base + u"Sans taille";
    EnregPositFenetre(cle2, &fenetre, false, false);
    EXPECT_EQ(Lit(cle2, u"Width"), -999);
    QWidget troisieme;
    troisieme.resize(120, 90);
    LecturePositFenetre(cle, &troisieme, false, false, false);
    EXPECT_EQ(troisieme.size(), QSize(120, 90));
}

TEST(PositionFenetre, StoredValuesOutsideTheDesktopFallBack)
{
    const QRect ecran = Ecran();
    struct TCas {
        const char* nom;
        int gauche, haut, dpi;
        bool gaucheRemplacee, hautRemplace;
    };
    const TCas cas[] = {
        {"left beyond the desktop: 10 scaled by the stored resolution", ecran.width() + 500, 40, 192, true, false},
        {"left before the desktop", -4000, 40, 96, true, false},
        {"top outside the desktop: 10 unscaled", 30, -3000, 192, false, true},
        {"inside", 30, 40, 96, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        const UnicodeString cle = Base + u"Hors bureau";
        Ecrit(cle, {{u"Left", c.gauche}, {u"Top", c.haut}, {u"dpi ecran", c.dpi}, {u"MonitorForm", 0}, {u"WindowState", 0}});
        QWidget fenetre;
        fenetre.resize(100, 80);
        LecturePositFenetre(cle, &fenetre, false, false, false);
        EXPECT_EQ(fenetre.x(), c.gaucheRemplacee ? DixMisALEchelle(fenetre, c.dpi) : c.gauche);
        EXPECT_EQ(fenetre.y(), c.hautRemplace ? 10 : c.haut);
    }
}

TEST(PositionFenetre, EndsWhollyOnTheScreen)
{
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    const UnicodeString cle = Base + u"Debordante";
    Ecrit(cle, {{u"Left", zone.right() - 50}, {u"Top", zone.bottom() - 40}, {u"Width", 300}, {u"Height", 200}});
    QWidget fenetre;
    LecturePositFenetre(cle, &fenetre, true, false, false);
    EXPECT_EQ(fenetre.frameGeometry().right(), zone.right());
    EXPECT_EQ(fenetre.frameGeometry().bottom(), zone.bottom());
}

TEST(PositionFenetre, WindowStates)
{
    const UnicodeString cle = Base + u"Etats";
    struct TCas {
        const char* nom;
        int etatStocke;  // -1: none stored
        bool maximiserParDefaut;
        bool maximisee;
    };
    const TCas cas[] = {
        {"maximised", 2, false, true},
        {"minimised is never applied", 1, false, false},
        {"unknown state ignored", 7, false, false},
        {"no state and maximise by default", -1, true, true},
        {"normal wins over the default", 0, true, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        Ecrit(cle, {{u"Left", 20}, {u"Top", 20}});
        if (c.etatStocke >= 0) Ecrit(cle, {{u"Left", 20}, {u"Top", 20}, {u"WindowState", c.etatStocke}});
        QWidget fenetre;
        LecturePositFenetre(cle, &fenetre, false, false, c.maximiserParDefaut);
        EXPECT_EQ(fenetre.isMaximized(), c.maximisee);
        EXPECT_FALSE(fenetre.isMinimized());
    }

    // A window saved while minimised keeps the state written before.
    Ecrit(cle, {{u"WindowState", 2}});
    QWidget minimisee;
    minimisee.setWindowState(Qt::WindowMinimized);
    EnregPositFenetre(cle, &minimisee, false, false);
    EXPECT_EQ(Lit(cle, u"WindowState"), 2);
}

TEST(PositionFenetre, WithoutKeyCentredShrunkOrMaximised)
{
    const QRect ecran = Ecran();
    const UnicodeString cle = Base + u"Jamais enregistree";
    QWidget petite;
    petite.resize(200, 100);
    EXPECT_EQ(LecturePositFenetre(cle, &petite, true, false, false), nullptr);
    EXPECT_EQ(petite.pos(), ecran.topLeft() + QPoint((ecran.width() - 200) / 2, (ecran.height() - 100) / 2));

    QWidget grande;
    grande.resize(ecran.width() + 300, ecran.height() + 300);
    const TRegistryPtr ouvert = LecturePositFenetre(cle, &grande, true, true, false);
    ASSERT_NE(ouvert, nullptr);  // returned even without its key
    EXPECT_FALSE(ouvert->HasCurrentKey());
    EXPECT_EQ(grande.size(), QSize(ecran.width() - 20, ecran.height() - 20));
    EXPECT_EQ(grande.pos(), ecran.topLeft() + QPoint(DixMisALEchelle(grande, 96), 10));

    QWidget maximisee;
    LecturePositFenetre(cle, &maximisee, true, false, true);
    EXPECT_TRUE(maximisee.isMaximized());
    TRegistry registre;
    EXPECT_FALSE(registre.KeyExists(cle));  // reading creates nothing
}

TEST(ColonnesListe, WidthsRoundTripAndShortListsLeaveTheRest)
{
    const UnicodeString cle = Base + u"Liste personnes";
    QTreeWidget liste;
    liste.setColumnCount(3);
    liste.setColumnWidth(0, 50);
    liste.setColumnWidth(1, 60);
    liste.setColumnWidth(2, 70);
    EXPECT_EQ(EnregWidColsLiView(cle, &liste, 5, false), nullptr);  // more than it has: its 3
    EXPECT_EQ(Lit(cle, u"S2"), 70);
    EXPECT_EQ(Lit(cle, u"S3"), -999);

    QTreeWidget autre;
    autre.setColumnCount(3);
    autre.setColumnWidth(2, 33);
    Ecrit(cle, {{u"S0", 80}, {u"S1", 90}});
    const TRegistryPtr ouvert = LectureWidColsLiView(cle, &autre, 3, true);
    ASSERT_NE(ouvert, nullptr);
    EXPECT_EQ(autre.columnWidth(0), 80);
    EXPECT_EQ(autre.columnWidth(1), 90);
    EXPECT_EQ(autre.columnWidth(2), 33);
    EXPECT_EQ(EnregWidColsLiView(cle, nullptr, 3, true), nullptr);
}

QString Texte(const UnicodeString& cle, const UnicodeString& nom)
{
    TRegistry registre;
    return registre.OpenKey(cle, false) ? registre.ReadString(nom).q() : QString();
}

TEST(PositionToolbar, DockRoundTrip)
{
    const UnicodeString cle = Base + u"Barre outils";
    QMainWindow principale;
    auto* barre = new QToolBar(&principale);
    barre->addAction(u"A"_qs);
    principale.addToolBar(Qt::RightToolBarArea, barre);
    principale.resize(600, 400);
    principale.show();
    EXPECT_EQ(SauvegardePositionToolbar(cle, &principale, nullptr, barre, false), nullptr);
    EXPECT_EQ(Lit(cle, u"f"), 0);
    EXPECT_EQ(Lit(cle, u"cdp"), dpRight);
    EXPECT_EQ(Lit(cle, u"ldp"), dpRight);
    EXPECT_EQ(Lit(cle, u"dr"), 0);
    EXPECT_EQ(Lit(cle, u"f1"), 1);

    QMainWindow seconde;
    QMainWindow premiere;
    auto* copie = new QToolBar(&seconde);
    EXPECT_EQ(RestaurePositionToolbar(cle, &premiere, &seconde, copie, false, 0, "0 0", 0, 0, dpTop, false), nullptr);
    EXPECT_EQ(copie->parentWidget(), &premiere);  // "f1": the first form
    EXPECT_EQ(premiere.toolBarArea(copie), Qt::RightToolBarArea);

    // Saved from a window that is not the first one.
    SauvegardePositionToolbar(cle, &premiere, &seconde, barre, false);
    EXPECT_EQ(Lit(cle, u"f1"), 0);
}

TEST(PositionToolbar, RowsComeBackInOrder)
{
    QMainWindow principale;
    auto* haut1 = new QToolBar(&principale);
    auto* haut2 = new QToolBar(&principale);
    haut1->addAction(u"1"_qs);
    haut2->addAction(u"2"_qs);
    principale.addToolBar(Qt::TopToolBarArea, haut1);
    principale.addToolBarBreak(Qt::TopToolBarArea);
    principale.addToolBar(Qt::TopToolBarArea, haut2);
    principale.resize(600, 400);
    principale.show();
    SauvegardePositionToolbar(Base + u"Rangee 1", &principale, nullptr, haut1, false);
    SauvegardePositionToolbar(Base + u"Rangee 2", &principale, nullptr, haut2, false);
    EXPECT_EQ(Lit(Base + u"Rangee 1", u"dr"), 0);
    EXPECT_EQ(Lit(Base + u"Rangee 2", u"dr"), 1);

    QMainWindow autre;
    auto* b1 = new QToolBar(&autre);
    auto* b2 = new QToolBar(&autre);
    RestaurePositionToolbar(Base + u"Rangee 1", &autre, nullptr, b1, false, 0, "", 0, 0, dpLeft, true);
    RestaurePositionToolbar(Base + u"Rangee 2", &autre, nullptr, b2, false, 0, "", 0, 0, dpLeft, true);
    EXPECT_EQ(autre.toolBarArea(b1), Qt::TopToolBarArea);
    EXPECT_EQ(autre.toolBarArea(b2), Qt::TopToolBarArea);
    EXPECT_FALSE(autre.toolBarBreak(b1));
    EXPECT_TRUE(autre.toolBarBreak(b2));
}

TEST(PositionToolbar, MissingValuesOrDocksGiveTheDefaults)
{
    const UnicodeString cle = Base + u"Barre incomplete";
    struct TCas {
        const char* nom;
        bool cle;
        bool sansDr;
        int cdp;
        int tag;
        Qt::ToolBarArea zone;
    };
    const TCas cas[] = {
        {"no key: default side of the default form", false, false, 0, 0, Qt::BottomToolBarArea},
        {"one value missing", true, true, dpRight, 0, Qt::BottomToolBarArea},
        {"stored dock kept", true, false, dpRight, 0, Qt::RightToolBarArea},
        {"not a dock, Tag set: its default dock", true, false, 9, 1, Qt::LeftToolBarArea},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.nom);
        TRegistry registre;
        registre.DeleteKey(cle);
        if (c.cle) {
            Ecrit(cle, {{u"f1", 1}, {u"f", 0}, {u"flw", 150}, {u"ldp", dpRight}, {u"cdp", c.cdp}, {u"dp", 5}});
            ASSERT_TRUE(registre.OpenKey(cle, false));
            registre.WriteString(u"fp", u"10 20");
            if (!c.sansDr) registre.WriteInteger(u"dr", 0);
        }
        QMainWindow premiere;
        auto* barre = new QToolBar(&premiere);
        barre->setProperty("Tag", c.tag);
        barre->setProperty("DefaultDock", static_cast<int>(dpLeft));
        RestaurePositionToolbar(cle, &premiere, nullptr, barre, false, 0, "30 40", 7, 0, dpBottom, true);
        EXPECT_EQ(premiere.toolBarArea(barre), c.zone);
    }
}

TEST(PositionPanneau, FloatingPanelRoundTrip)
{
    const UnicodeString cle = Base + u"Panneau";
    QMainWindow principale;
    auto* panneau = new QDockWidget(u"Panneau"_qs, &principale);
    principale.addDockWidget(Qt::LeftDockWidgetArea, panneau);
    principale.show();
    panneau->setFloating(true);
    panneau->move(120, 130);
    panneau->resize(250, 180);
    SauvegardePositionTTBXDkPPalete(cle, panneau, false);
    EXPECT_EQ(Lit(cle, u"f"), 1);
    EXPECT_EQ(Lit(cle, u"cdp"), -1);
    EXPECT_EQ(Lit(cle, u"ldp"), dpLeft);
    EXPECT_EQ(Lit(cle, u"flw"), 250);
    EXPECT_EQ(Texte(cle, u"fp"), u"120 130"_qs);
    EXPECT_EQ(Lit(cle, u"f1"), -999);

    QMainWindow autre;
    auto* copie = new QDockWidget(&autre);
    RestaurePositionTTBXDkPPalete(cle, &autre, copie, false, 0, "0 0", 0, 0, dpRight);
    EXPECT_TRUE(copie->isFloating());
    EXPECT_EQ(copie->pos(), QPoint(120, 130));
    EXPECT_EQ(copie->width(), 250);

    // A panel docked again is saved with the floating place it will go back to.
    copie->setFloating(false);
    SauvegardePositionTTBXDkPPalete(cle, copie, false);
    EXPECT_EQ(Lit(cle, u"f"), 0);
    EXPECT_EQ(Lit(cle, u"flw"), 250);
    EXPECT_EQ(Texte(cle, u"fp"), u"120 130"_qs);
}

TEST(PositionPanneau, DefaultsWithoutKey)
{
    QMainWindow principale;
    auto* panneau = new QDockWidget(&principale);
    RestaurePositionTTBXDkPPalete(Base + u"Panneau absent", &principale, panneau, false, 222, "15", 0, 0, dpRight);
    EXPECT_FALSE(panneau->isFloating());
    EXPECT_EQ(principale.dockWidgetArea(panneau), Qt::RightDockWidgetArea);
    EXPECT_EQ(panneau->property("FloatingWidth").toInt(), 222);
    EXPECT_EQ(panneau->property("FloatingPosition").toPoint(), QPoint(15, 15));  // no blank: Y is X
}

}  // namespace
