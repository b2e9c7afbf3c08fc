#include "ustrel/systeme/Udisableform.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

int Couvertures(const QWidget& fenetre)
{
    return static_cast<int>(fenetre.findChildren<QFrame*>(u"DisableFrame"_qs, Qt::FindDirectChildrenOnly).size());
}

TEST(GriserFenetre, OneCoverOverTheWholeWindowShowingItDimmed)
{
    QWidget fenetre;
    fenetre.resize(120, 80);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    fenetre.setPalette(palette);
    fenetre.setAutoFillBackground(true);
    fenetre.show();

    GriserFenetre(&fenetre, DmDarkForm, 50);
    GriserFenetre(&fenetre, DmDarkForm, 50);
    ASSERT_EQ(Couvertures(fenetre), 1);
    auto* couverture = fenetre.findChild<QFrame*>(u"DisableFrame"_qs);
    EXPECT_EQ(couverture->geometry(), QRect(0, 0, 120, 80));
    EXPECT_TRUE(couverture->isVisible());
    const QImage photo = couverture->findChild<QLabel*>()->pixmap().toImage();
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.pixelColor(60, 40), QColor(128, 128, 128));

    ReactiverFenetreNormal(&fenetre);
    EXPECT_EQ(Couvertures(fenetre), 0);
    ReactiverFenetreNormal(&fenetre);  // nothing left to remove
}

TEST(GriserFenetre, EachWindowGetsBackItsOwnScrollBars)
{
    QScrollArea a;
    QScrollArea b;
    a.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    b.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    b.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GriserFenetre(&a, DmGrayscaleForm, 0);
    GriserFenetre(&b, DmGrayscaleForm, 0);
    EXPECT_EQ(a.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(a.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ReactiverFenetreNormal(&a);
    ReactiverFenetreNormal(&b);
    EXPECT_EQ(a.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(a.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(b.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(CustomShowModal, DimsTheOtherWindowsWhileTheFormIsShown)
{
    QWidget premiere;
    QWidget seconde;
    QWidget cachee;
    premiere.show();
    seconde.show();
    QDialog dialogue;
    int pendant = -1;
    int dialogueCouvert = -1;
    QTimer::singleShot(0, [&] {
        pendant = Couvertures(premiere) + Couvertures(seconde) + Couvertures(cachee);
        dialogueCouvert = Couvertures(dialogue);
        dialogue.done(7);
    });
    EXPECT_EQ(CustomShowModal(&dialogue, FdAllWindows, DmLightForm, 60), 7);
    EXPECT_EQ(pendant, 2);
    EXPECT_EQ(dialogueCouvert, 0);
    EXPECT_EQ(Couvertures(premiere) + Couvertures(seconde), 0);
    EXPECT_EQ(CustomShowModal(nullptr, FdAllWindows, DmLightForm, 60), 0);
}

TEST(CustomShowModal, DimsTheActiveWindowOnly)
{
    QWidget active;
    QWidget autre;
    autre.show();
    active.show();
    QApplication::setActiveWindow(&active);
    QDialog dialogue;
    int couvertures = -1;
    QTimer::singleShot(0, [&] {
        couvertures = Couvertures(active) * 10 + Couvertures(autre);
        dialogue.done(3);
    });
    EXPECT_EQ(CustomShowModal(&dialogue, FdCurrentWindow, DmDarkForm, 50), 3);
    EXPECT_EQ(couvertures, 10);
    EXPECT_EQ(Couvertures(active), 0);
}

}  // namespace
