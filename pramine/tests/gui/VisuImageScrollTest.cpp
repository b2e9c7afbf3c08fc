#include "pramine/Visuimagescroll.h"

#include "platform/MessageBox.h"
#include "platform/Progress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A strip shown at a client size whose cells are 130 x 180 pixels (caption lines of the test
// font add to the layout height; the view height is 160 plus the bottom margin).
class TStrip : public TVisuImageScroll {
public:
    TStrip(int largeur, int hauteur, int nombre)
    {
        Loaded();
        for (int i = 0; i < nombre; ++i)
            AjoutImage(u"/absent/p" + UnicodeString::IntToStr(i) + u".jpg", u"Titre " + UnicodeString::IntToStr(i),
                       false, u"", i, u"", false, i);
        resize(largeur, hauteur);
        show();
        MyRefresh();
    }
};

void Touche(QWidget& w, int touche)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(&w, &appui);
}

void Clic(QWidget& w, QPoint p, Qt::MouseButton bouton = Qt::LeftButton)
{
    QMouseEvent appui(QEvent::MouseButtonPress, p, w.mapToGlobal(p), bouton, bouton, Qt::NoModifier);
    QApplication::sendEvent(&w, &appui);
}

void Molette(QWidget& w, bool bas)
{
    QWheelEvent roue(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, bas ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &roue);
}

TEST(TVisuImageScroll, StartsWithTheConstructionValues)
{
    TVisuImageScroll strip;
    EXPECT_EQ(strip.HImageCell, 150);
    EXPECT_EQ(strip.LImageCell, 120);
    EXPECT_EQ(strip.MARGEIMAGEX, 5);
    EXPECT_EQ(strip.MARGEIMAGEY, 5);
    EXPECT_EQ(strip.MARGETEXT, 3);
    EXPECT_EQ(strip.PictureSelect, -1);
    EXPECT_EQ(strip.CoefZoom, 1.0f);
    EXPECT_EQ(strip.FondCellSelect, 0x00BFB900);
    EXPECT_EQ(strip.CheckBoxPosition, basDroit);
    EXPECT_EQ(strip.CloseButtonPosition, hautDroit);
    EXPECT_EQ(strip.Langue, UnicodeString(u"FR"));
    EXPECT_EQ(strip.GetThreadPriority(), QThread::LowestPriority);
}

TEST(TVisuImageScroll, ZoomStaysBetweenPoint4And1Point4)
{
    TStrip strip(400, 400, 6);
    struct Cas {
        float demande, obtenu;
    };
    for (const Cas c : {Cas{0.2f, 0.4f}, Cas{3, 1.4f}, Cas{0.9f, 0.9f}}) {
        strip.SetCoefZoom(c.demande);
        EXPECT_FLOAT_EQ(strip.CoefZoom, c.obtenu);
    }
    // 6 entries, 2 columns at zoom 1.4 (cells of 178 pixels): an exact division still counts one more line.
    strip.SetCoefZoom(1.4f);
    ASSERT_EQ(strip.GetNbVisibleRectHW(), 2);
    EXPECT_EQ(strip.GetNbRectHWAbs(), 4);
    strip.SetCoefZoom(1);
    ASSERT_EQ(strip.GetNbVisibleRectHW(), 3);
    EXPECT_EQ(strip.GetNbRectHWAbs(), 2);
}

TEST(TVisuImageScroll, LaysCellsAndRangesTheScrollBar)
{
    TStrip strip(10, 10, 10);
    strip.ParamZoneGlobal();
    ASSERT_GT(strip.HauteurCellule, strip.GetCellHeight());  // the layout cell holds the caption line
    // 3 columns of 130 and 16 for the bar; 2 rows of the layout cell.
    strip.resize(3 * 130 + 16, int(2 * strip.HauteurCellule) + 1);
    strip.MyRefresh();
    EXPECT_EQ(strip.GetNbVisibleRectW(), 3);
    EXPECT_EQ(strip.GetNbVisibleRectH(), 2);
    EXPECT_EQ(strip.RectCellules.size(), 9u);  // rows 1 to 3
    EXPECT_FALSE(strip.ScrollBar->isHidden());
    EXPECT_EQ(strip.ScrollBar->maximum(), 2);
    EXPECT_EQ(strip.RectCellules[4], TRect(130, int(strip.HauteurCellule), 260, int(2 * strip.HauteurCellule)));

    TStrip etroit(60, 400, 3);  // narrower than a cell: one column still
    ASSERT_GE(etroit.RectCellules.size(), 2u);
    EXPECT_EQ(etroit.RectCellules[1].left, 0);  // the second cell starts a row
    EXPECT_EQ(etroit.GetNbVisibleRectW(), 1);

    TStrip unique(140, int(strip.HauteurCellule) + 1, 7);  // one visible cell
    EXPECT_EQ(unique.ScrollBar->maximum(), 6);
}

TEST(TVisuImageScroll, PlacesIconsAtFreePlaces)
{
    const TRect cellule(100, 200, 230, 380);
    struct Cas {
        TIconPosition place;
        TRect attendu;
    };
    const Cas cas[] = {
        {hautGauche, {102, 202, 116, 216}}, {basGauche, {102, 364, 116, 378}}, {basMilieu, {158, 364, 172, 378}},
        {basDroit, {214, 346, 228, 360}},   {hautDroit, {214, 202, 228, 216}},
    };
    for (const Cas& c : cas) EXPECT_EQ(TVisuImageScroll::GetRectIcon(cellule, c.place), c.attendu) << c.place;

    TVisuImageScroll strip;
    strip.SetCheckBox(true);
    strip.SetCloseButton(true);
    strip.SetCloseButtonPosition(basDroit);  // the check box's
    EXPECT_EQ(strip.CloseButtonPosition, hautGauche);

    TVisuImageScroll autre;
    autre.SetCheckBoxPosition(hautGauche);
    autre.SetCheckBox(true);
    autre.SetCloseButton(true);
    autre.SetCloseButtonPosition(hautGauche);
    EXPECT_EQ(autre.CloseButtonPosition, basGauche);
    autre.SetCloseButtonPosition(basGauche);  // its own place counts as taken
    EXPECT_EQ(autre.CloseButtonPosition, basMilieu);
}

TEST(TVisuImageScroll, ACheckBoxAtTheMiddleAddsToTheViewCellOnly)
{
    TStrip strip(400, 400, 2);
    strip.CheckBox = true;
    strip.CheckBoxPosition = basDroit;
    const float vue = strip.GetCellHeight();
    strip.ParamZoneGlobal();
    const float disposition = strip.HauteurCellule;
    strip.CheckBoxPosition = basMilieu;
    EXPECT_FLOAT_EQ(vue, 5 + 150 + 5);
    EXPECT_FLOAT_EQ(strip.GetCellHeight(), 5 + 150 + 18);
    strip.ParamZoneGlobal();
    EXPECT_FLOAT_EQ(strip.HauteurCellule, disposition);
}

TEST(TVisuImageScroll, SelectsByClickButNotOnABorder)
{
    TStrip strip(400, 400, 5);
    Clic(strip, QPoint(130, 50));  // the border between cells 0 and 1
    EXPECT_EQ(strip.PictureSelect, -1);
    Clic(strip, QPoint(140, 50));
    EXPECT_EQ(strip.PictureSelect, 1);
    EXPECT_EQ(strip.GetIndexPicture(TPoint(270, 50)), 2);
    EXPECT_EQ(strip.GetIndexPicture(TPoint(260, 50)), -1);
    EXPECT_EQ(strip.GetPropImage(0), 1.0f);
}

TEST(TVisuImageScroll, CheckAndCloseIconsAnswerClicks)
{
    TStrip strip(400, 400, 3);
    strip.SetCheckBox(true);
    const TRect coche = TVisuImageScroll::GetRectIcon(strip.RectCellules[0], strip.CheckBoxPosition);
    Clic(strip, QPoint(coche.left + 5, coche.top + 5));
    EXPECT_EQ(strip.PictureSelect, 0);
    EXPECT_TRUE(strip.GetImageChecked(0));
    EXPECT_EQ(strip.GetNbCheckedImages(), 1);
    strip.CheckEveryCompo();
    EXPECT_EQ(strip.GetNbCheckedImages(), 3);
}

TEST(TVisuImageScroll, ARefusedOrNullVectorChangesNothing)
{
    TStrip strip(400, 400, 2);
    TVectImage* avant = strip.GetVectImage();
    strip.SetVectImage(nullptr, true);
    EXPECT_EQ(strip.GetVectImage(), avant);
    EXPECT_EQ(strip.Count(), 2);

    TVectImage externe;
    externe.AjoutImage(u"x.jpg", 0, u"X", u"", u"", u"", false);
    {
        TStrip autre(400, 400, 0);
        autre.SetVectImage(&externe, true);
        EXPECT_TRUE(autre.VectExterne);
        EXPECT_EQ(autre.Count(), 1);
        EXPECT_TRUE(autre.GetAfficherLibelle());
    }
    EXPECT_EQ(externe.Count(), 1);  // the strip left the caller's vector alone
}

TEST(TVisuImageScroll, FitsAThumbnailIntoThePictureArea)
{
    const TRect zone(5, 1, 125, 151);
    EXPECT_EQ(TVisuImageScroll::RectAjuste(zone, QSize(200, 100)), TRect(5, 46, 125, 106));  // 120 x 60, 45 down
    EXPECT_EQ(TVisuImageScroll::RectAjuste(zone, QSize(100, 400)), TRect(46, 1, 83, 151));

    TStrip strip(400, 400, 1);
    QImage vignette(200, 100, QImage::Format_RGB32);
    vignette.fill(Qt::red);
    strip.GetVectImage()->SetThumbImg(0, std::make_unique<TIEBitmap>(vignette));
    strip.SetCheckBox(true);
    const QImage ecran = strip.grab().toImage();
    const TRect coche = TVisuImageScroll::GetRectIcon(strip.RectCellules[0], strip.CheckBoxPosition);
    EXPECT_EQ(ecran.pixelColor(coche.left + 7, coche.top + 7), QColor(Qt::white));  // the unchecked box
    const TRect zoneCellule = strip.ZoneImage(strip.RectCellules[0]);
    EXPECT_EQ(zoneCellule.Width(), 120);
    EXPECT_EQ(zoneCellule.Height(), 150);
    const int haut = zoneCellule.top + 45;
    EXPECT_EQ(ecran.pixelColor(zoneCellule.left + 60, haut + 1), QColor(Qt::red));
    EXPECT_EQ(ecran.pixelColor(zoneCellule.left + 60, haut + 58), QColor(Qt::red));
    EXPECT_NE(ecran.pixelColor(zoneCellule.left + 60, haut - 2), QColor(Qt::red));
    EXPECT_NE(ecran.pixelColor(zoneCellule.left + 60, haut + 62), QColor(Qt::red));
}

TEST(TVisuImageScroll, ChoosesPlaceholdersByExtension)
{
    struct Cas {
        const char16_t* texte;
        const char16_t* ressource;
    };
    const Cas cas[] = {
        {u"", u"IMG_WINDOWS"},         {u"/a/acte.PDF", u"ICONE_PDF"},  {u"/a/chant.mp3", u"ICONE_SON"},
        {u"/a/film.avi", u"ICONE_VID"}, {u"/a/anim.gif", u"ICONE_VID"}, {u"/a/note.txt", u"ICONE_DOC"},
        {u"/a/absente.jpg", u"IMG_WINDOWS"}, {u"Photo absente du répertoire", u"IMG_WINDOWS"},
        {u"/a.b/sans", u"IMG_WINDOWS"},
    };
    for (const Cas& c : cas) EXPECT_EQ(TVisuImageScroll::NomPlaceholder(c.texte), UnicodeString(c.ressource));
    for (const char16_t* nom : {u"IMG_WINDOWS", u"ICONE_PDF", u"ICONE_SON", u"ICONE_VID", u"ICONE_DOC", u"IMG_CHECKED",
                                u"IMG_UNCHECKED", u"IMG_CLOSE", u"IMG_SEPARATOR", u"IMG_SEPARATOR_IMAGES",
                                u"IMG_SEPARATOR_EVENEMENTS", u"ICONE_INFO"})
        EXPECT_FALSE(TVisuImageScroll::Ressource(nom).isNull()) << QString(UnicodeString(nom)).toStdString();
    EXPECT_EQ(TVisuImageScroll::Ressource(u"ICONE_INFO").size(), QSize(16, 16));
    EXPECT_EQ(TVisuImageScroll::Ressource(u"IMG_WINDOWS").size(), QSize(74, 100));
}

TEST(TVisuImageScroll, DrawsThePlaceholderOfTheMediaKind)
{
    struct Cas {
        const char16_t* nom;
        QColor fond;  // the middle of the placeholder picture
        bool vignettes;
    };
    const Cas cas[] = {
        {u"/absent/acte.PDF", QColor(236, 190, 186), false},
        {u"/absent/chant.mp3", QColor(30, 120, 40), false},
        {u"/absent/photo.jpg", QColor(200, 208, 220), false},
        {u"/absent/photo.jpg", QColor(200, 208, 220), true},
    };
    for (const Cas& c : cas) {
        TStrip strip(400, 400, 0);
        strip.AjoutImage(c.nom, u"m", true, u"", 0, u"", false, -1);
        strip.Vignette = c.vignettes;
        strip.SetCheckBox(true);
        const QImage ecran = strip.grab().toImage();
        const TRect zone = strip.ZoneImage(strip.RectCellules[0]);
        EXPECT_EQ(ecran.pixelColor(zone.left + zone.Width() / 2, zone.top + zone.Height() / 2), c.fond)
            << QString(UnicodeString(c.nom)).toStdString();
        const TRect coche = TVisuImageScroll::GetRectIcon(strip.RectCellules[0], strip.CheckBoxPosition);
        const QColor icone = ecran.pixelColor(coche.left + 7, coche.top + 7);
        EXPECT_NE(icone, QColor(Qt::white));  // no thumbnail, no icons: the unchecked box is white inside
    }
}

TEST(TVisuImageScroll, MakesThumbnailsOnDemandOfAtMost200Pixels)
{
    QTemporaryDir dossier;
    struct Cas {
        QSize image, vignette;
    };
    for (const Cas c : {Cas{{100, 50}, {100, 50}}, Cas{{1000, 500}, {200, 100}}}) {
        const QString chemin = dossier.path() + u"/p.png"_qs;
        QImage image(c.image, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(chemin));
        TStrip strip(400, 400, 0);
        strip.AjoutImage(chemin, u"p", true, u"", 0, u"", false, -1);
        (void)strip.grab();
        ASSERT_NE(strip.GetVectImage()->GetThumbImg(0), nullptr);
        EXPECT_EQ(strip.GetVectImage()->GetThumbImg(0)->size(), c.vignette);
    }
}

TEST(TVisuImageScroll, KeysMoveTheSelectionWithinTheList)
{
    TStrip strip(3 * 130 + 16, 400, 5);
    int changements = 0;
    strip.OnChange = [&](TVisuImageScroll*) { ++changements; };
    strip.SetImageSelect(4);
    Touche(strip, Qt::Key_Right);
    EXPECT_EQ(strip.PictureSelect, 4);
    Touche(strip, Qt::Key_Down);
    EXPECT_EQ(strip.PictureSelect, 4);
    Touche(strip, Qt::Key_Left);
    EXPECT_EQ(strip.PictureSelect, 3);
    Touche(strip, Qt::Key_Up);
    EXPECT_EQ(strip.PictureSelect, 0);
    Touche(strip, Qt::Key_Left);
    EXPECT_EQ(strip.PictureSelect, 0);
    EXPECT_GE(changements, 4);
    strip.SetImageSelect(strip.Count() + 5);
    EXPECT_EQ(strip.PictureSelect, 4);
}

TEST(TVisuImageScroll, TheWheelScrollsEveryFourthNotification)
{
    TStrip strip(140, 200, 20);
    ASSERT_FALSE(strip.ScrollBar->isHidden());
    for (int i = 0; i < 3; ++i) Molette(strip, true);
    EXPECT_EQ(strip.ScrollBar->value(), 0);
    Molette(strip, true);
    EXPECT_EQ(strip.ScrollBar->value(), 1);
    Molette(strip, false);
    for (int i = 0; i < 3; ++i) Molette(strip, true);
    EXPECT_EQ(strip.ScrollBar->value(), 2);
}

TEST(TVisuImageScroll, DeletesThroughTheConfirmation)
{
    struct Cas {
        TModalResult reponse;
        bool refuseParHote;
        int restants;
    };
    for (const Cas c : {Cas{mrNo, false, 3}, Cas{mrYes, true, 3}, Cas{mrYes, false, 2}}) {
        TStrip strip(400, 400, 3);
        strip.SetImageSelect(2);
        int supprimes = 0;
        strip.OnDeleteQuery = [&](TVisuImageScroll*, bool& supprimer) { supprimer = !c.refuseParHote; };
        strip.OnDeleted = [&](TVisuImageScroll*) { ++supprimes; };
        TMessageBoxResponder reponses({c.reponse});
        Touche(strip, Qt::Key_Delete);
        ASSERT_EQ(reponses.Requests().size(), 1u);
        EXPECT_EQ(reponses.Requests()[0].Message, UnicodeString(u"Confirmez-vous la suppression du média sélectionné ?"));
        EXPECT_EQ(reponses.Requests()[0].Caption, UnicodeString(u"Suppression"));
        EXPECT_EQ(strip.Count(), c.restants);
        EXPECT_EQ(supprimes, c.restants == 2 ? 1 : 0);
        if (c.restants == 2) {
            EXPECT_EQ(strip.PictureSelect, 1);
        }
    }
    TStrip strip(400, 400, 3);
    strip.SetImageSelect(0);
    int demandes = 0;
    strip.OnDeletedMedia = [&](TVisuImageScroll*) { ++demandes; };
    TMessageBoxResponder reponses;
    strip.SupprImage();
    EXPECT_TRUE(reponses.Requests().empty());
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(strip.Count(), 3);
}

TEST(TVisuImageScroll, FindsEntriesByNameAndTag)
{
    TStrip strip(400, 400, 3);
    strip.SetImageSelect(1);
    EXPECT_EQ(strip.GetIndexImageSel(u"/absent/p2.jpg"), 2);
    EXPECT_EQ(strip.GetIndexImageSel(u"/absent/zz.jpg"), 0);
    EXPECT_EQ(strip.FindTag(2), 2);
    EXPECT_EQ(strip.FindTag(77), 1);
    EXPECT_EQ(strip.YaUneImage(0, true), 1);
    EXPECT_EQ(strip.YaUneImage(2, true), -1);
    EXPECT_EQ(strip.YaUneImage(0, false), -1);
}

TEST(TVisuImageScroll, BuildsHintsFromTheInformationLines)
{
    TVisuImageScroll strip;
    strip.AjoutImage(u"a.jpg", u"Titre", false, u"Mariage", 3, u"1850", false, -1);  // four lines
    strip.AjoutImage(u"b.jpg", u"!", false, u"!", -1, u"!", false, -1);                 // a separator
    strip.AjoutImage(u"c.jpg", u"Deux", false, u"", 5, u"", false, -1);
    strip.GetChampInfoImage(2)->Infos.removeLast();
    strip.GetChampInfoImage(2)->Infos.removeLast();
    strip.GetVectImage()->Collection.AddInfo(std::make_unique<TChampInfoImage>(u"d.jpg", 0, u"Un", u"", u"", u"", false));
    struct Cas {
        int index;
        const char16_t* hint;
    };
    const Cas cas[] = {
        {0, u"Illustration de l'évènement Mariage : 1850"},
        {1, u"Médias"},
        {2, u"Illustration de l'évènement "},
        {3, u"Illustration de l'évènement : Un"},
        {4, u""},
        {-1, u""},
    };
    for (const Cas& c : cas) EXPECT_EQ(strip.GetHint(c.index), UnicodeString(c.hint)) << c.index;
}

TEST(TVisuImageScroll, SortsOnAnInformationLineWithABlankAsEmpty)
{
    TVisuImageScroll strip;
    for (const char16_t* cle : {u"1850", u" ", u"1790"}) strip.AjoutImage(cle, cle, false, u"", 0, u"", false, -1);
    TProgressState progression;
    strip.Classement(0, true, false, &progression);
    EXPECT_EQ(strip.GetNomImage(0), UnicodeString(u" "));
    EXPECT_EQ(strip.GetNomImage(1), UnicodeString(u"1790"));
    EXPECT_EQ(strip.GetNomImage(2), UnicodeString(u"1850"));
    EXPECT_EQ(progression.Max(), 3);

    TProgressState annule;
    annule.RequestCancel();
    strip.Classement(0, false, false, &annule);
    EXPECT_EQ(strip.GetNomImage(0), UnicodeString(u" "));  // nothing moved
}

TEST(TVisuImageScroll, SwapsAndMovesTheSelection)
{
    TStrip strip(400, 400, 3);
    strip.SetImageSelect(0);
    strip.SwapImage(false);
    EXPECT_EQ(strip.PictureSelect, 1);
    EXPECT_EQ(strip.GetNomImage(1), UnicodeString(u"/absent/p0.jpg"));
    EXPECT_EQ(strip.GetImageTitle(0), UnicodeString(u"Titre 1"));
    strip.MoveTo(2);
    EXPECT_EQ(strip.PictureSelect, 2);
    EXPECT_EQ(strip.GetNomImage(2), UnicodeString(u"/absent/p0.jpg"));
}

}  // namespace
