#include "ustrel/systeme/Bo_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BoMenu, SeparatorsTagsAndRemoval)
{
    QMenu menu;
    QAction* a = menu.addAction(u"Ouvrir"_qs);
    a->setProperty("Tag", 12);
    AjouteMnuSep(&menu);
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions().at(1)->isSeparator());
    EXPECT_EQ(menu.actions().at(1)->parent(), &menu);

    EXPECT_TRUE(IsExistInTagMenu(&menu, 12));
    EXPECT_FALSE(IsExistInTagMenu(&menu, 13));
    EXPECT_TRUE(IsExistInTagMenu(&menu, 0));  // the separator's Tag is 0

    DeleteSubMenu(&menu);
    EXPECT_TRUE(menu.actions().isEmpty());
    EXPECT_EQ(a->parent(), &menu);  // taken out, not destroyed
    EXPECT_FALSE(IsExistInTagMenu(&menu, 0));
    DeleteSubMenu(&menu);  // nothing left: nothing happens
}

TEST(BoMenu, FixeOnClickReplacesItsHandler)
{
    QMenu menu;
    QAction* a = menu.addAction(u"A"_qs);
    QAction* b = menu.addAction(u"B"_qs);
    int parLeMenu = 0;
    QObject::connect(&menu, &QMenu::triggered, [&](QAction*) { ++parLeMenu; });
    std::vector<QObject*> premier;
    std::vector<QObject*> second;
    FixeOnClick(&menu, [&](QObject* s) { premier.push_back(s); });
    FixeOnClick(&menu, [&](QObject* s) { second.push_back(s); });
    a->trigger();
    b->trigger();
    EXPECT_TRUE(premier.empty());
    EXPECT_EQ(second, (std::vector<QObject*>{a, b}));
    EXPECT_EQ(parLeMenu, 2);  // the menu's own connections are untouched
}

TEST(BoMenu, AddToolBarMovesItKeepingItShown)
{
    QMainWindow fenetre;
    QWidget cible;
    auto* barre = new QToolBar(&fenetre);
    fenetre.addToolBar(barre);
    fenetre.show();
    AddToolBar(&cible, barre);
    EXPECT_EQ(barre->parentWidget(), &cible);
    EXPECT_FALSE(barre->isHidden());
    barre->hide();
    AddToolBar(&fenetre, barre);
    EXPECT_TRUE(barre->isHidden());
}

}  // namespace
