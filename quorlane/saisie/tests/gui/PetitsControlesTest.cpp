#include "quorlane/saisie/Bitbtnvorz.h"
#include "quorlane/saisie/Drappeau.h"
#include "quorlane/saisie/Panelimage.h"
#include "quorlane/saisie/Sptbxradiogroupvorz.h"

#include "quorlane/saisie/tests/gui/Evenements.h"

#include <QImage>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage Rendu(QWidget& controle)
{
    controle.show();
    return controle.grab().toImage();
}

TEST(Drappeau, ValidityShowsAsShapeAndColour)
{
    TDrappeau drapeau;
    drapeau.resize(40, 20);
    // Before the first assignment: a plain white rectangle with a black outline.
    QImage image = Rendu(drapeau);
    EXPECT_TRUE(drapeau.Valide());
    EXPECT_EQ(image.pixelColor(20, 10), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));

    struct Cas {
        bool valide;
        QColor centre;
        QColor coin;
        QColor bord;
    };
    const QColor fond = drapeau.palette().color(QPalette::Window);
    for (const Cas& c : std::vector<Cas>{{false, QColor(255, 0, 0), fond, QColor(255, 0, 0)},
                                         {true, QColor(0, 255, 0), QColor(0, 255, 0), QColor(0, 255, 0)}}) {
        drapeau.SetValide(c.valide);
        image = drapeau.grab().toImage();
        EXPECT_EQ(drapeau.Valide(), c.valide);
        EXPECT_EQ(image.pixelColor(20, 10), c.centre) << c.valide;
        // The circle leaves the corners; neither shape has an outline.
        EXPECT_EQ(image.pixelColor(1, 1), c.coin) << c.valide;
        EXPECT_EQ(image.pixelColor(20, 1), c.bord) << c.valide;
    }
}

QImage Unie(QColor couleur, QSize taille = QSize(10, 10))
{
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(couleur);
    return image;
}

TEST(PanelImage, PictureOrImageListEntryOrPlainPanel)
{
    const QList<QImage> liste = {Unie(Qt::red), Unie(Qt::blue)};
    TPanelImage plain;
    plain.resize(40, 30);
    const QImage vide = Rendu(plain);

    struct Cas {
        const char* nom;
        bool images;
        int index;
        QImage picture;
        QColor coin;  // invalid: the plain panel
    };
    const std::vector<Cas> cas = {
        {"index -1", true, -1, QImage(), QColor()},
        {"index au-dela", true, 2, QImage(), QColor()},
        {"sans liste", false, 0, QImage(), QColor()},
        {"entree de la liste", true, 1, QImage(), QColor(Qt::blue)},
        {"image prioritaire", true, 1, Unie(Qt::green), QColor(Qt::green)},
    };
    for (const Cas& c : cas) {
        TPanelImage panneau;
        panneau.resize(40, 30);
        if (c.images) panneau.Images = &liste;
        panneau.SetImageIndex(c.index);
        panneau.SetPicture(c.picture);
        const QImage image = Rendu(panneau);
        if (c.coin.isValid())
            EXPECT_EQ(image.pixelColor(2, 2), c.coin) << c.nom;
        else
            EXPECT_EQ(image, vide) << c.nom;
    }
}

TEST(PanelImage, ANewIndexIsFetchedAtTheNextPaint)
{
    QList<QImage> liste = {Unie(Qt::red), Unie(Qt::blue)};
    TPanelImage panneau;
    panneau.resize(40, 30);
    panneau.Images = &liste;
    panneau.SetImageIndex(0);
    EXPECT_EQ(Rendu(panneau).pixelColor(2, 2), QColor(Qt::red));
    // The entry drawn is a copy: the list changing under it does not show until the index changes.
    liste[0] = Unie(Qt::yellow);
    EXPECT_EQ(Rendu(panneau).pixelColor(2, 2), QColor(Qt::red));
    panneau.SetImageIndex(1);
    EXPECT_EQ(Rendu(panneau).pixelColor(2, 2), QColor(Qt::blue));
    panneau.SetImageIndex(0);
    EXPECT_EQ(Rendu(panneau).pixelColor(2, 2), QColor(Qt::yellow));
}

TEST(PanelImage, PlacementOfThePicture)
{
    struct Cas {
        bool centre, etire;
        QPoint dedans, dehors;
    };
    for (const Cas& c : std::vector<Cas>{{false, false, {2, 2}, {30, 25}},
                                         {true, false, {20, 15}, {2, 2}},
                                         {false, true, {38, 28}, {-1, -1}},
                                         {true, true, {1, 1}, {-1, -1}}}) {
        TPanelImage panneau;
        panneau.resize(40, 30);
        panneau.Center = c.centre;
        panneau.Stretch = c.etire;
        panneau.SetPicture(Unie(Qt::magenta, QSize(10, 8)));
        const QImage image = Rendu(panneau);
        EXPECT_EQ(image.pixelColor(c.dedans), QColor(Qt::magenta)) << c.centre << c.etire;
        if (c.dehors.x() >= 0) {
            EXPECT_NE(image.pixelColor(c.dehors), QColor(Qt::magenta)) << c.centre << c.etire;
        }
    }
}

TEST(RadioGroupVORZ, CaptionInItsOwnStyleAndItems)
{
    TSpTBXRadioGroupVORZ groupe;
    groupe.resize(200, 120);
    groupe.SetCaption(u"Sexe");
    groupe.SetItems({QStringLiteral("Homme"), QStringLiteral("Femme"), QStringLiteral("Inconnu")});
    EXPECT_EQ(groupe.CaptionFontStyles, fsBold);
    EXPECT_EQ(groupe.ItemIndex(), -1);
    int clics = 0;
    groupe.OnClick = [&](QObject*) { ++clics; };
    const QImage gras = Rendu(groupe);
    groupe.CaptionFontStyles = 0;
    const QImage maigre = groupe.grab().toImage();
    EXPECT_NE(gras.copy(0, 0, 80, 16), maigre.copy(0, 0, 80, 16));
    // Something is written from x 8 on the top line.
    int sombres = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 8; x < 60; ++x) sombres += gras.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(sombres, 10);

    groupe.SetItemIndex(1);
    EXPECT_EQ(groupe.ItemIndex(), 1);
    groupe.SetItemIndex(-1);
    EXPECT_EQ(groupe.ItemIndex(), -1);
    auto* troisieme = groupe.findChildren<QRadioButton*>().at(2);
    troisieme->click();
    EXPECT_EQ(groupe.ItemIndex(), 2);
    EXPECT_EQ(clics, 1);
    groupe.SetItems({QStringLiteral("Oui"), QStringLiteral("Non")});
    EXPECT_EQ(groupe.Items(), (QStringList{QStringLiteral("Oui"), QStringLiteral("Non")}));
}

// Press, release, double click, release: what the window system sends for a double click.
template <typename Bouton>
int ClicsDuDoubleClic(Bouton& bouton)
{
    int clics = 0;
    QObject::connect(&bouton, &QAbstractButton::clicked, [&] { ++clics; });
    bouton.resize(80, 30);
    bouton.show();
    const QPoint centre(40, 15);
    Presse(&bouton, centre);
    Relache(&bouton, centre);
    Souris(&bouton, QEvent::MouseButtonDblClick, centre, Qt::LeftButton, Qt::LeftButton);
    Relache(&bouton, centre);
    return clics;
}

TEST(BitBtnVORZ, ADoubleClickIsOneClickAndOneDoubleClick)
{
    TBitBtnVORZ bouton;
    int doubles = 0;
    bouton.OnDblClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &bouton);
        ++doubles;
    };
    EXPECT_EQ(ClicsDuDoubleClic(bouton), 1);
    EXPECT_EQ(doubles, 1);
    // The plain button counts the second press as a click of its own.
    QPushButton ordinaire;
    EXPECT_EQ(ClicsDuDoubleClic(ordinaire), 2);
}

}  // namespace
