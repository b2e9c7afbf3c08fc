#include "pramine/Listboxxy.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

QStringList Lignes(const QListWidget& liste)
{
    QStringList lignes;
    for (int i = 0; i < liste.count(); ++i) lignes << liste.item(i)->text();
    return lignes;
}

class CellList : public ::testing::Test {
protected:
    CellList()
    {
        fenetre.resize(320, 200);
        liste = new TListBoxXY(&fenetre);
        liste->setGeometry(0, 0, 300, 150);
        source = new QListWidget(&fenetre);
        source->setGeometry(0, 150, 300, 50);
        source->addItems({u"E"_qs, u"F"_qs});
        liste->SetListBoxSourceData(source);
        fenetre.show();
    }

    void Remplir(const QStringList& lignes)
    {
        liste->clear();
        liste->addItems(lignes);
    }

    QWidget fenetre;
    TListBoxXY* liste;
    QListWidget* source;
};

TEST_F(CellList, AClickSelectsTheCellUnderThePointerAndADoubleClickSendsItBack)
{
    Remplir({u"A B C"_qs, QString()});
    const QRect ligne = liste->ItemRect(0);
    const QPoint droite(ligne.left() + ligne.width() * 5 / 6, ligne.center().y());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, droite);
    EXPECT_EQ(liste->GetItemIndexXY(), QPoint(2, 0));
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, droite);
    EXPECT_EQ(Lignes(*liste), (QStringList{u"A B"_qs, QString()}));
    EXPECT_EQ(Lignes(*source), (QStringList{u"E"_qs, u"F"_qs, u"C"_qs}));
}

TEST_F(CellList, ARefusedSendingBackKeepsTheCell)
{
    Remplir({u"A B"_qs, QString()});
    liste->OnAddingSource = [](QObject*, QObject*, int, int, TDragState, bool& accepter) { accepter = false; };
    liste->SetItemIndexXY({1, 0});
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->ItemRect(0).center() + QPoint(liste->ItemRect(0).width() / 4, 0));
    EXPECT_EQ(Lignes(*liste), (QStringList{u"A B"_qs, QString()}));
    EXPECT_EQ(source->count(), 2);
}

TEST_F(CellList, DropsFromTheSourceInsertAfterTheSelectedCell)
{
    struct TCas {
        QStringList avant;
        QPoint cellule;
        QStringList apres;
        int x;
    } cas[] = {
        {{u"A B"_qs, QString()}, {0, 0}, {u"A E B"_qs, QString()}, 1},
        {{u"A B"_qs, QString()}, {-1, 0}, {u"A B E"_qs, QString()}, 0},
        {{u"A B"_qs, QString()}, {-1, 1}, {u"A B"_qs, u"E"_qs, QString()}, 0},
    };
    for (const TCas& c : cas) {
        Remplir(c.avant);
        source->clear();
        source->addItems({u"E"_qs, u"F"_qs});
        source->setCurrentRow(0);
        liste->setCurrentRow(c.cellule.y());
        liste->SetItemIndexX(c.cellule.x());
        liste->DragDrop(source, {});
        EXPECT_EQ(Lignes(*liste), c.apres);
        EXPECT_EQ(liste->GetItemIndexX(), c.x);
        EXPECT_EQ(Lignes(*source), QStringList{u"F"_qs});
        EXPECT_EQ(source->currentRow(), 0);
    }
}

TEST_F(CellList, MovingACellWithinItsRow)
{
    Remplir({u"A B C"_qs, QString()});
    liste->SetDeplacementInterne(true);
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, QPoint(10, liste->ItemRect(0).center().y()));
    ASSERT_EQ(liste->CelluleAppui(), QPoint(0, 0));
    liste->DebutGlisser();
    liste->SetItemIndexXY({2, 0});
    liste->DragDrop(liste, {});
    liste->FinGlisser();
    EXPECT_EQ(Lignes(*liste), (QStringList{u"B C A"_qs, QString()}));
    EXPECT_EQ(liste->GetItemIndexX(), 2);
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, QPoint(10, liste->ItemRect(0).center().y()));
}

TEST_F(CellList, DragOverTakesCellListsAndTheSourceWithASelection)
{
    Remplir({u"A B"_qs});
    bool accepter = false;
    source->setCurrentRow(-1);
    liste->DragOver(source, liste->ItemRect(0).center(), dsDragEnter, accepter);
    EXPECT_FALSE(accepter);
    source->setCurrentRow(0);
    liste->DragOver(source, liste->ItemRect(0).center(), dsDragEnter, accepter);
    EXPECT_TRUE(accepter);
    QListWidget etrangere;
    accepter = false;
    liste->DragOver(&etrangere, {}, dsDragMove, accepter);
    EXPECT_FALSE(accepter);
}

TEST_F(CellList, SelectingARowKeepsXInsideIt)
{
    Remplir({u"A B C"_qs, u"D"_qs, QString()});
    liste->SetItemIndexXY({2, 0});
    liste->SetItemIndexY(1);
    EXPECT_EQ(liste->GetItemIndexXY(), QPoint(0, 1));
    liste->SetItemIndexY(2);
    EXPECT_EQ(liste->GetItemIndexXY(), QPoint(-1, 2));
    liste->SetItemIndexY(7);
    EXPECT_EQ(liste->GetItemIndexXY(), QPoint(-1, -1));
    EXPECT_TRUE(liste->ChnAtPos({5, 0}).isEmpty());
    EXPECT_TRUE(liste->ChnAtPos({0, 9}).isEmpty());
    EXPECT_EQ(liste->ItemAtPosXY({5, 1000}), QPoint(-1, -1));
}

TEST_F(CellList, TheDeleteKeySendsBackOnlyOutsideTheLastRow)
{
    Remplir({u"A B"_qs, u"C"_qs});
    int demandes = 0;
    liste->OnAddingSource = [&](QObject*, QObject*, int, int, TDragState, bool&) { ++demandes; };
    liste->setFocus();
    liste->SetItemIndexXY({0, 1});
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_EQ(Lignes(*liste), (QStringList{u"A B"_qs, u"C"_qs}));
    liste->SetItemIndexXY({1, 0});
    QTest::keyClick(liste, Qt::Key_Delete);
    EXPECT_EQ(Lignes(*liste), (QStringList{u"A"_qs, u"C"_qs}));
    EXPECT_EQ(source->item(source->count() - 1)->text(), u"B"_qs);
    EXPECT_EQ(demandes, 0);
}

TEST_F(CellList, ArrowKeysMoveTheSelectedCell)
{
    Remplir({u"A B C"_qs, u"D"_qs});
    liste->setFocus();
    liste->SetItemIndexXY({0, 0});
    const struct {
        Qt::Key touche;
        QPoint cellule;
    } etapes[] = {{Qt::Key_Right, {1, 0}}, {Qt::Key_Right, {2, 0}}, {Qt::Key_Right, {2, 0}}, {Qt::Key_Down, {0, 1}},
                  {Qt::Key_Down, {0, 1}},  {Qt::Key_Up, {0, 0}},    {Qt::Key_Left, {0, 0}}};
    for (const auto& e : etapes) {
        QTest::keyClick(liste, e.touche);
        EXPECT_EQ(liste->GetItemIndexXY(), e.cellule);
    }
}

TEST_F(CellList, EmptyRowsBeforeTheLastGoAfterADrop)
{
    Remplir({u"A"_qs, QString(), QString(), u"B"_qs, QString(), QString()});
    liste->GestionLignesVides();
    EXPECT_EQ(Lignes(*liste), (QStringList{u"A"_qs, QString(), QString(), u"B"_qs, QString()}));
}

TEST_F(CellList, CellsFromAnotherCellListMoveAcross)
{
    TListBoxXY autre(&fenetre);
    autre.addItems({u"X Y"_qs});
    autre.show();
    QTest::mouseClick(autre.viewport(), Qt::LeftButton, {}, QPoint(autre.viewport()->width() - 5, autre.ItemRect(0).center().y()));
    ASSERT_EQ(autre.CelluleAppui(), QPoint(1, 0));
    Remplir({u"A"_qs});
    liste->SetItemIndexXY({0, 0});
    liste->DragDrop(&autre, {});
    EXPECT_EQ(Lignes(*liste), QStringList{u"A Y"_qs});
    EXPECT_EQ(Lignes(autre), QStringList{u"X"_qs});
}

TEST_F(CellList, TheSelectedCellIsHighlightedAndADropShowsTheInsertionMark)
{
    Remplir({u"A B C"_qs});
    liste->SetItemIndexXY({1, 0});
    const QRect ligne = liste->ItemRect(0);
    const int w = ligne.width() / 3;
    const QColor surligne = liste->palette().color(QPalette::Highlight);
    QImage image = liste->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(ligne.left() + w + 1, ligne.top() + 1), surligne);
    EXPECT_NE(image.pixelColor(ligne.left() + 1, ligne.top() + 1), surligne);

    source->setCurrentRow(0);
    bool accepter = false;
    liste->DragOver(source, QPoint(ligne.left() + w + 5, ligne.center().y()), dsDragEnter, accepter);
    image = liste->viewport()->grab().toImage();
    EXPECT_NE(image.pixelColor(ligne.left() + w + 1, ligne.top() + 1), surligne);  // no cell highlight while dropping
    EXPECT_EQ(image.pixelColor(ligne.left() + 2 * w, ligne.top() + 1), surligne);  // the mark after cell 1
    liste->DragOver(source, {}, dsDragLeave, accepter);
}

}  // namespace
