#include "quorlane/saisie/Listboxantidrag.h"
#include "quorlane/saisie/Listboxfont.h"
#include "quorlane/saisie/Listviewzk.h"

#include "quorlane/saisie/tests/gui/Evenements.h"

#include <QHeaderView>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The drag steps, which the toolkit runs inside its own drag loop, driven one by one.
class ListeGlissee : public TListBoxAntiDrag {
public:
    using TListBoxAntiDrag::Click;
    using TListBoxAntiDrag::DoEndDrag;
    using TListBoxAntiDrag::DoStartDrag;
};

TEST(ListBoxAntiDrag, ADragKeepsTheSelectionAndRaisesNoClick)
{
    ListeGlissee liste;
    liste.addItems({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    liste.resize(200, 150);
    liste.show();
    int clics = 0;
    liste.OnClick = [&](QObject*) { ++clics; };
    liste.setCurrentRow(0);

    // The press on the dragged row selects it; the drag then starts and ends elsewhere.
    const QPoint ligne2 = liste.visualItemRect(liste.item(2)).center();
    Presse(liste.viewport(), ligne2);
    EXPECT_EQ(liste.currentRow(), 2);
    liste.DoStartDrag();
    liste.Click();
    EXPECT_EQ(clics, 0);
    liste.DoEndDrag();
    EXPECT_EQ(liste.currentRow(), 0);

    // An ordinary click selects and reports.
    const QPoint ligne1 = liste.visualItemRect(liste.item(1)).center();
    Presse(liste.viewport(), ligne1);
    Relache(liste.viewport(), ligne1);
    EXPECT_EQ(liste.currentRow(), 1);
    EXPECT_EQ(clics, 1);
}

TLogFontColor Police(const char* nom, int hauteur, TColor couleur)
{
    TLogFontColor p;
    p.lfHeight = hauteur;
    p.lfWeight = 400;
    std::strncpy(p.lfFaceName, nom, sizeof p.lfFaceName - 1);
    p.Couleur = couleur;
    return p;
}

class ListeDePolices : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* t : {"Titre", "Sous-titre", "Texte", "Note", "Source"}) liste.addItem(QString::fromLatin1(t));
        liste.resize(250, 300);
    }

    TListBoxFont liste;
};

TEST_F(ListeDePolices, MissingFontsAreAddedAsDefaults)
{
    std::vector<TLogFontColor> polices = {Police("Arial", -20, clRed), Police("Arial", -16, clBlue),
                                          Police("Courier New", -10, clBlack)};
    liste.SetvLogFontColor(&polices);
    ASSERT_EQ(polices.size(), 5u);
    for (std::size_t i : {3u, 4u}) {
        EXPECT_EQ(polices[i].lfHeight, -13) << i;
        EXPECT_EQ(polices[i].lfWeight, 400) << i;
        EXPECT_STREQ(polices[i].lfFaceName, "Times New Roman") << i;
        EXPECT_EQ(polices[i].Couleur, clBlack) << i;
    }
    EXPECT_EQ(polices[0].lfHeight, -20);

    // A longer array is left as it is.
    std::vector<TLogFontColor> longues(7, Police("Arial", -12, clBlack));
    liste.SetvLogFontColor(&longues);
    EXPECT_EQ(longues.size(), 7u);
    EXPECT_EQ(liste.MofifierTailleElement(6), -1);
    EXPECT_EQ(liste.MofifierTailleElement(1), 0);
    // No element there: nothing is read past the array.
    EXPECT_EQ(liste.MofifierTailleElement(9), -1);
    EXPECT_EQ(liste.MofifierTailleElement(-1), -1);
}

TEST_F(ListeDePolices, RowsAreSizedToTheirFont)
{
    std::vector<TLogFontColor> polices = {Police("Arial", -30, clBlack), Police("Arial", -10, clBlack)};
    liste.SetvLogFontColor(&polices);
    liste.show();
    const int grande = liste.visualItemRect(liste.item(0)).height();
    const int petite = liste.visualItemRect(liste.item(1)).height();
    EXPECT_GT(grande, petite + 10);
    // A row added later is measured from its font: 3 plus the character height.
    polices.push_back(Police("Arial", -40, clBlack));
    liste.addItem(QStringLiteral("Ajout"));
    liste.doItemsLayout();
    EXPECT_EQ(liste.visualItemRect(liste.item(5)).height(), 43);
}

TEST_F(ListeDePolices, ASelectedRowKeepsItsFontButNotItsColour)
{
    std::vector<TLogFontColor> polices(2, Police("Arial", -24, clRed));
    liste.SetvLogFontColor(&polices);
    liste.show();
    liste.setCurrentRow(1);
    const QImage image = liste.viewport()->grab().toImage();
    const auto rouges = [&](int ligne) {
        const QRect r = liste.visualItemRect(liste.item(ligne));
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return n;
    };
    EXPECT_GT(rouges(0), 10);
    EXPECT_EQ(rouges(1), 0);
}

TEST_F(ListeDePolices, WithoutAnArrayTheListDrawsAsUsual)
{
    TListBoxFont simple;
    simple.addItems({QStringLiteral("Titre"), QStringLiteral("Sous-titre")});
    simple.resize(250, 100);
    QListWidget reference;
    reference.addItems({QStringLiteral("Titre"), QStringLiteral("Sous-titre")});
    reference.resize(250, 100);
    simple.show();
    reference.show();
    EXPECT_EQ(simple.viewport()->grab().toImage(), reference.viewport()->grab().toImage());
    int hauteur = 0;
    EXPECT_FALSE(simple.MeasureItem(0, hauteur));
    EXPECT_EQ(simple.MofifierTailleElement(0), -1);
}

TEST_F(ListeDePolices, OwnerEventsReplaceTheDrawingAndTheMeasure)
{
    std::vector<int> dessinees;
    liste.OnDrawItem = [&](TListBoxFont*, QPainter&, int index, const QRect&, bool) { dessinees.push_back(index); };
    liste.OnMeasureItem = [](TListBoxFont*, int, int& hauteur) { hauteur = 30; };
    liste.show();
    liste.viewport()->grab();
    EXPECT_EQ(dessinees.size(), 5u);
    EXPECT_EQ(liste.visualItemRect(liste.item(3)).height(), 30);
}

TEST(ListViewZK, ColumnWidthChangesAreReported)
{
    TListViewZK vue;
    vue.setColumnCount(3);
    vue.resize(400, 200);
    vue.show();
    std::vector<std::pair<int, int>> rapports;
    // Without a handler the change is remembered all the same.
    vue.setColumnWidth(2, 90);
    EXPECT_EQ(vue.GetDerniereColModif(), 2);
    EXPECT_EQ(vue.GetTailleDerniereColModif(), 90);

    vue.OnModifColonne = [&](QObject* sender) {
        EXPECT_EQ(sender, &vue);
        rapports.emplace_back(vue.GetDerniereColModif(), vue.GetTailleDerniereColModif());
    };
    vue.setColumnWidth(1, 120);
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_EQ(rapports[0], std::make_pair(1, 120));

    // Dragging the divider after column 0 reports each step.
    rapports.clear();
    QHeaderView* entete = vue.header();
    const int largeur = vue.columnWidth(0);
    const int y = entete->height() / 2;
    const QPoint separation(entete->sectionViewportPosition(0) + largeur - 1, y);
    Presse(entete->viewport(), separation);
    ASSERT_EQ(rapports.size(), 1u);
    EXPECT_EQ(rapports[0], std::make_pair(0, largeur));
    Deplace(entete->viewport(), separation + QPoint(15, 0), Qt::LeftButton);
    Deplace(entete->viewport(), separation + QPoint(30, 0), Qt::LeftButton);
    Relache(entete->viewport(), separation + QPoint(30, 0));
    ASSERT_GE(rapports.size(), 3u);
    for (const auto& [colonne, taille] : rapports) EXPECT_EQ(colonne, 0);
    EXPECT_EQ(rapports.back().second, largeur + 30);
    EXPECT_EQ(vue.GetTailleDerniereColModif(), largeur + 30);

    // A press inside a column title is no change.
    rapports.clear();
    const QPoint titre(entete->sectionViewportPosition(1) + vue.columnWidth(1) / 2, y);
    Presse(entete->viewport(), titre);
    Relache(entete->viewport(), titre);
    EXPECT_TRUE(rapports.empty());
}

}  // namespace
