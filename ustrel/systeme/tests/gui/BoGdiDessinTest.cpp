#include "ustrel/systeme/Bo_gdi.h"

#include "platform/Codepage.h"
#include "platform/StringTable.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr QRgb kBlanc = 0xFFFFFFFF;
constexpr QRgb kNoir = 0xFF000000;

// Draws on a white picture through a canvas that is closed before the pixels are read.
QImage Dessin(int largeur, int hauteur, const std::function<void(TCanvas&)>& dessiner)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        dessiner(canvas);
    }
    return image;
}

bool Encre(const QImage& image, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (image.pixel(x, y) != kBlanc) return true;
    return false;
}

TEST(BoGdiCanvas, LinesLeaveOutTheirLastPixelAndRectanglesTheirRightAndBottom)
{
    const QImage lignes = Dessin(40, 40, [](TCanvas& c) {
        c.MoveTo(2, 5);
        c.LineTo(10, 5);
        c.LineTo(10, 15);
        EXPECT_EQ(c.PenPos(), TPoint(10, 15));
    });
    EXPECT_EQ(lignes.pixel(2, 5), kNoir);
    EXPECT_EQ(lignes.pixel(9, 5), kNoir);
    EXPECT_EQ(lignes.pixel(10, 5), kNoir);   // start of the second line
    EXPECT_EQ(lignes.pixel(10, 14), kNoir);
    EXPECT_EQ(lignes.pixel(10, 15), kBlanc);
    EXPECT_EQ(lignes.pixel(11, 5), kBlanc);

    const QImage rect = Dessin(40, 40, [](TCanvas& c) {
        c.Brush.Color = clRed;
        c.Rectangle(2, 2, 10, 8);
        c.FillRect(TRect(30, 30, 20, 20));  // not normalised
    });
    EXPECT_EQ(rect.pixel(2, 2), kNoir);
    EXPECT_EQ(rect.pixel(9, 7), kNoir);
    EXPECT_EQ(rect.pixel(10, 7), kBlanc);
    EXPECT_EQ(rect.pixel(9, 8), kBlanc);
    EXPECT_EQ(rect.pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(rect.pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(rect.pixel(29, 29), 0xFFFF0000u);
    EXPECT_EQ(rect.pixel(30, 29), kBlanc);
}

TEST(BoGdiCanvas, InvertingFramesVanishWhenDrawnTwice)
{
    QImage fond(60, 40, QImage::Format_RGB32);
    fond.fill(QColor(30, 160, 90));
    const std::function<void(TCanvas&)> cadres[] = {
        [](TCanvas& c) { RectanglePointilleNot(&c, TRect(5, 5, 50, 30)); },
        [](TCanvas& c) { RectanglePointilleNotPosTaille(&c, {5, 5}, {45, 25}); },
        [](TCanvas& c) { RectanglePointilleNotPosPos(&c, {50, 30}, {5, 5}); },
        [](TCanvas& c) { DessineTailleTmp(&c, TRect(5, 5, 50, 30), false, pmCopy); },
    };
    for (const auto& cadre : cadres) {
        QImage image = fond.copy();
        {
            TCanvas c(&image);
            cadre(c);
            EXPECT_EQ(c.Pen.Mode, pmCopy);
            EXPECT_EQ(c.Pen.Style, psSolid);
        }
        EXPECT_NE(image, fond);
        {
            TCanvas c(&image);
            cadre(c);
        }
        EXPECT_EQ(image, fond);
    }
}

TEST(BoGdiPoints, PolylinesDrawEachStrokeAndEmptyTheList)
{
    const QImage image = Dessin(40, 20, [](TCanvas& c) {
        TPoints points(&c, nullptr);
        points.Add(0, 10, false);
        points.Add(10, 10, false);
        points.Add(20, 10, true);
        points.Add(30, 10, false);
        points.Polyline();
        EXPECT_TRUE(points.IsVide());
        points.Add(5, 2, false);
        points.Polyline();  // a single point draws nothing
    });
    EXPECT_EQ(image.pixel(5, 10), kNoir);
    EXPECT_EQ(image.pixel(15, 10), kBlanc);  // nothing between the strokes
    EXPECT_EQ(image.pixel(25, 10), kNoir);
    EXPECT_EQ(image.pixel(5, 2), kBlanc);

    const QImage suite = Dessin(40, 40, [](TCanvas& c) {
        c.MoveTo(0, 0);
        TPoints points(&c, nullptr);
        for (TPoint p : {TPoint(0, 0), TPoint(0, 0), TPoint(20, 0), TPoint(20, 20)}) points.Add(p, false);
        points.PolylineTo();
        EXPECT_EQ(c.PenPos(), TPoint(20, 20));
        for (TPoint p : {TPoint(0, 20), TPoint(20, 30), TPoint(20, 39)}) points.Add(p, false);
        points.PolyBezierTo();
    });
    EXPECT_EQ(suite.pixel(10, 0), kNoir);
    EXPECT_EQ(suite.pixel(20, 10), kNoir);
    EXPECT_TRUE(Encre(suite, 5, 23, 15, 30));  // the curve bends through the middle
}

TEST(BoGdiPoints, ArcsKeepTheListAndUnknownTypesDrawNothing)
{
    const QImage rien = Dessin(60, 60, [](TCanvas& c) {
        TPoints points(&c, nullptr);
        points.Add(10, 30, false);
        points.Add(50, 30, false);
        points.Arc(4);
        EXPECT_EQ(points.Size(), 2u);
    });
    EXPECT_FALSE(Encre(rien, 0, 0, 60, 60));

    struct {
        int type;
        bool haut;
    } const arcs[] = {{0, true}, {1, false}};
    for (const auto& a : arcs) {
        const QImage image = Dessin(60, 80, [&a](TCanvas& c) {
            TPoints points(&c, nullptr);
            points.Add(10, 40, false);
            points.Add(50, 40, false);
            points.Arc(a.type);
            EXPECT_EQ(points.Size(), 2u);
        });
        // Clockwise from the left end to the right one passes over the top.
        EXPECT_EQ(Encre(image, 25, 0, 35, 35), a.haut) << a.type;
        EXPECT_EQ(Encre(image, 25, 45, 35, 80), !a.haut) << a.type;
    }

    const QImage s = Dessin(60, 60, [](TCanvas& c) {
        TPoints points(&c, nullptr);
        points.Add(5, 5, false);
        points.Add(55, 55, false);
        points.ArcDouble(0);
        EXPECT_EQ(points.Size(), 2u);
    });
    EXPECT_TRUE(Encre(s, 0, 0, 30, 30));
    EXPECT_TRUE(Encre(s, 30, 30, 60, 60));
}

TEST(BoGdiFormes, ClippedLinesFollowTheirLimits)
{
    const TRect limites(0, 0, 100, 50);
    const QImage dehors = Dessin(120, 70, [&limites](TCanvas& c) { LineHFromTo(&c, 10, 90, 60, false, &limites); });
    EXPECT_FALSE(Encre(dehors, 0, 0, 120, 70));

    const QImage bornee = Dessin(120, 70, [&limites](TCanvas& c) { LineHFromTo(&c, -10, 500, 20, false, &limites); });
    EXPECT_EQ(bornee.pixel(0, 20), kNoir);
    EXPECT_EQ(bornee.pixel(99, 20), kNoir);
    EXPECT_EQ(bornee.pixel(100, 20), kBlanc);

    // Without moving nor clamping, the vertical line continues from the pen.
    const QImage suite = Dessin(40, 40, [](TCanvas& c) {
        c.MoveTo(5, 5);
        LineVFromTo(&c, 20, 0, 30, false, nullptr);
    });
    EXPECT_EQ(suite.pixel(5, 5), kNoir);
    EXPECT_EQ(suite.pixel(20, 0), kBlanc);
    const QImage deplacee = Dessin(40, 40, [](TCanvas& c) {
        c.MoveTo(5, 5);
        LineVFromTo(&c, 20, 0, 30, true, nullptr);
    });
    EXPECT_EQ(deplacee.pixel(5, 5), kBlanc);
    EXPECT_EQ(deplacee.pixel(20, 0), kNoir);
    const TRect haut(0, 10, 0, 20);
    const QImage rognee = Dessin(40, 40, [&haut](TCanvas& c) {
        c.MoveTo(5, 5);
        LineVFromTo(&c, 20, 0, 30, false, &haut);  // clamped: moves first
    });
    EXPECT_EQ(rognee.pixel(5, 5), kBlanc);
    EXPECT_EQ(rognee.pixel(20, 10), kNoir);
    EXPECT_EQ(rognee.pixel(20, 20), kBlanc);
}

TEST(BoGdiFormes, PensAtAZoomFactor)
{
    QImage image(10, 10, QImage::Format_RGB32);
    TCanvas c(&image);
    c.Pen.Color = clRed;
    struct {
        int epaisseur;
        float echelle;
        int largeur;
        TPenStyle style;
    } const cas[] = {{1, 0.2f, 1, psSolid}, {0, 3.0f, 0, psClear}, {3, 1.5f, 4, psSolid}, {2, 1.0f, 2, psDot}};
    for (const auto& p : cas) {
        HPEN cree;
        const HGDIOBJ avant = CreerStyloEpaisseur(&c, p.epaisseur, clBtnFace, p.echelle, p.style == psDot ? PS_DOT : PS_SOLID, &cree);
        EXPECT_EQ(c.Pen.Width, p.largeur);
        EXPECT_EQ(c.Pen.Style, p.style);
        EXPECT_EQ(cree.Width, p.largeur);
        EXPECT_GE(c.Pen.Color, 0);  // system colours resolved
        FixeEtSupprimePen(&c, avant);
        EXPECT_EQ(c.Pen.Color, clRed);
        EXPECT_EQ(c.Pen.Width, 1);
    }
}

TEST(BoGdiFormes, HandlesButtonsAndCorners)
{
    const QImage poignee = Dessin(40, 40, [](TCanvas& c) {
        DessinePoignee(&c, TPoint(20, 20), 7);
        EXPECT_EQ(c.Brush.Color, clBlack);
    });
    EXPECT_EQ(poignee.pixel(17, 17), kNoir);
    EXPECT_EQ(poignee.pixel(22, 22), kNoir);
    EXPECT_EQ(poignee.pixel(23, 23), kBlanc);
    EXPECT_EQ(poignee.pixel(16, 16), kBlanc);

    struct {
        float echelle;
        bool ouvert;
        int bas, haut;  // the button's first and last pixels
    } const boutons[] = {{1.0f, false, 15, 25}, {1.0f, true, 15, 25}, {1.5f, false, 13, 29}};
    for (const auto& b : boutons) {
        const QImage image = Dessin(50, 50, [&b](TCanvas& c) {
            c.Brush.Color = clRed;
            TPrmDessin prm(&c, {}, b.echelle, {}, {}, false, true);
            DessineExpansionBouton(prm, TPoint(20, 20), b.ouvert);
            EXPECT_EQ(c.Brush.Color, clRed);
            EXPECT_EQ(c.Pen.Width, 1);
        });
        EXPECT_EQ(image.pixel(b.bas, b.bas), kNoir);
        EXPECT_EQ(image.pixel(b.haut, b.haut), kNoir);
        EXPECT_EQ(image.pixel(b.haut + 1, b.haut + 1), kBlanc);
        EXPECT_EQ(image.pixel(b.bas + 2, b.bas + 2), kBlanc);  // white inside
        EXPECT_EQ(image.pixel(22, 20), kNoir);                  // the bar of minus and plus
        EXPECT_EQ(image.pixel(20, 22), b.ouvert ? kBlanc : kNoir);
    }

    const QImage corne = Dessin(60, 60, [](TCanvas& c) {
        c.Pen.Color = clRed;
        RectCorneGauche(&c, true, TRect(10, 10, 50, 50), TPoint(10, 10));
        EXPECT_EQ(c.Brush.Color, clWhite);
    });
    EXPECT_EQ(corne.pixel(18, 18), 0xFFFF0000u);  // the cut is filled with the pen colour
    EXPECT_EQ(corne.pixel(30, 30), kBlanc);
    EXPECT_EQ(corne.pixel(11, 11), kBlanc);

    const QImage sosa = Dessin(60, 60, [](TCanvas& c) {
        c.Brush.Color = clRed;
        RectSosa(&c, true, TRect(10, 10, 50, 50), TPoint(8, 6));
    });
    EXPECT_EQ(sosa.pixel(45, 13), 0xFFFF0000u);
    EXPECT_EQ(sosa.pixel(50, 10), kNoir);
}

TEST(BoGdiFormes, ArrowsRoundedRectanglesAndTextures)
{
    const QImage fleche = Dessin(40, 40, [](TCanvas& c) { DessineFlecheDroite(&c, TPoint(10, 10), 12, false); });
    EXPECT_EQ(fleche.pixel(9, 15), kNoir);
    EXPECT_EQ(fleche.pixel(10, 20), 0xFFC0C0C0u);
    const QImage gauche = Dessin(40, 40, [](TCanvas& c) { DessineFlecheGauche(&c, TPoint(20, 10), 12, true); });
    EXPECT_EQ(gauche.pixel(19, 18), kNoir);  // pointing left, lowered by 4
    EXPECT_EQ(gauche.pixel(21, 18), kBlanc);

    const QImage arrondi = Dessin(60, 50, [](TCanvas& c) { RoundRectML(&c, TRect(50, 40, 10, 10), TPoint(10, 10)); });
    EXPECT_EQ(arrondi.pixel(25, 10), kNoir);
    EXPECT_EQ(arrondi.pixel(10, 10), kBlanc);  // the corner is rounded off
    EXPECT_TRUE(Encre(arrondi, 10, 10, 15, 15));
    EXPECT_FALSE(Encre(arrondi, 51, 0, 60, 50));

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("motif.png"));
    QImage motif(4, 4, QImage::Format_RGB32);
    motif.fill(Qt::red);
    ASSERT_TRUE(motif.save(fichier));
    const QImage texture = Dessin(20, 20, [&](TCanvas& c) {
        PlaceTexture(&c, TRect(0, 0, 10, 10), fichier);
        PlaceTexture(&c, TRect(0, 0, 20, 20), dossier.filePath(QStringLiteral("absent.png")));
    });
    EXPECT_EQ(texture.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(texture.pixel(13, 13), 0xFFFF0000u);  // up to one tile beyond the right
    EXPECT_EQ(texture.pixel(19, 19), kBlanc);
}

TEST(BoGdiTransformations, ModelDrawingSkipsWhatCannotShowUnlessForced)
{
    struct {
        bool forcer;
        bool dessine;
    } const cas[] = {{false, false}, {true, true}};
    for (const auto& k : cas) {
        const QImage image = Dessin(80, 80, [&k](TCanvas& c) {
            c.Brush.Color = clBlack;
            TPrmDessin prm(&c, {}, 2.0f, {0, 0}, {}, false, true);
            const TPoint zone(10, 10);  // smaller than the picture: the drawings lie outside it
            LineChgRep(prm, {20, 20}, {30, 20}, k.forcer, zone, nullptr);
            RectangleChgRep(prm, {20, 30}, {25, 35}, k.forcer, zone, nullptr);
            TextChgRep(prm, {10, 10}, k.forcer, zone, AnsiString("Wj"), nullptr);
        });
        EXPECT_EQ(image.pixel(50, 40), k.dessine ? kNoir : kBlanc);
        EXPECT_EQ(image.pixel(45, 65), kNoir);  // corners apart on both axes: always drawn
        EXPECT_EQ(Encre(image, 20, 20, 40, 40), k.dessine);
    }
}

TEST(BoGdiPolices, FontsSelectedMeasuredAndRestored)
{
    QImage image(100, 100, QImage::Format_RGB32);
    TCanvas c(&image);
    LOGFONTA lf;
    InitLogFont(lf, -20, "DejaVu Sans", 1, false);
    lf.lfWeight = 700;
    const HFONT avant = CreerEtFixeFont(&c, lf, clRed);
    EXPECT_EQ(c.Font.Height, -20);
    EXPECT_EQ(c.Font.Style, fsBold);
    EXPECT_EQ(c.Font.Color, clRed);
    const int hauteur = CalcHauteurPolice(&c, 1.0f);
    EXPECT_GE(hauteur, 20);
    EXPECT_EQ(CalcHauteurPolice(&c, 2.0f), hauteur / 2);
    EXPECT_EQ(CalcHautBaseline(&c, 1.0f), c.TextMetrics().tmAscent);
    EXPECT_GT(CalcHauteurGlobalePolice(&c, 1.0f), hauteur);
    EXPECT_GT(CalcLargeurMoyennePolice(&c, 1.0f), 0);
    EXPECT_EQ(CalcHauteurControl(&c), hauteur + 6);
    const TSize t = CalcTailleTexte(&c, "Martin", 0.5f);
    EXPECT_EQ(t.cx, c.TextWidth(u"Martin") * 2);
    EXPECT_EQ(t.cy, hauteur * 2);
    FixeEtSupprimeFont(&c, avant);
    EXPECT_EQ(c.Font.Height, -11);
    EXPECT_EQ(c.Font.Style, 0u);
}

TEST(BoGdiPolices, TextsSitAtTheTopLeftOfTheirCellAndTurnWithTheFont)
{
    const QImage droit = Dessin(100, 60, [](TCanvas& c) {
        c.Brush.Style = bsClear;
        c.TextOut(20, 30, u"Hé");
    });
    EXPECT_TRUE(Encre(droit, 20, 30, 50, 60));
    EXPECT_FALSE(Encre(droit, 0, 0, 100, 30));
    EXPECT_FALSE(Encre(droit, 0, 0, 20, 60));

    const QImage vertical = Dessin(100, 60, [](TCanvas& c) {
        c.Brush.Style = bsClear;
        c.Font.Orientation = 900;
        c.TextOut(20, 40, u"Hé");
    });
    EXPECT_TRUE(Encre(vertical, 20, 0, 40, 40));  // turned counter-clockwise: it rises from the point
    EXPECT_FALSE(Encre(vertical, 0, 41, 100, 60));

    const QImage opaque = Dessin(100, 60, [](TCanvas& c) {
        c.Brush.Color = clRed;
        c.TextOut(20, 30, u"Hé");
    });
    EXPECT_EQ(opaque.pixel(20, 30), 0xFFFF0000u);
}

TEST(BoGdiPolices, LinesAreCutAtWordsFirst)
{
    QImage image(10, 10, QImage::Format_RGB32);
    TCanvas c(&image);
    const auto largeur = [&c](const char16_t* t) { return c.TextWidth(t) + 1; };
    struct {
        const char16_t* texte;
        int largeur;
        bool abreger;
        const char16_t* ligne;
        const char16_t* reste;
    } const cas[] = {
        {u"Jean Martin\r\nParis", largeur(u"Jean Martin"), false, u"Jean Martin", u"Paris"},
        {u"Jean Martin\n\rParis", largeur(u"Jean Martin"), false, u"Jean Martin", u"Paris"},
        {u"Jean-Pierre Martin", largeur(u"Jean-"), false, u"Jean-", u"Pierre Martin"},
        {u"Jean-Pierre Martin", largeur(u"Jean-Pi."), true, u"Jean-Pi.", u"erre Martin"},
        {u"Jean-Pierre Martin", largeur(u"Jean-Pierre "), false, u"Jean-Pierre ", u"Martin"},
        {u"Constantinople", largeur(u"Consta."), false, u"Consta.", u"ntinople"},
        {u"W\nX", 1, false, u"", u"W\nX"},  // nothing fits
        {u"\nW", 100, false, u"", u"W"},     // an empty first line: only its break goes
        {u"", 100, false, u"", u""},
    };
    for (const auto& k : cas) {
        UnicodeString texte(k.texte), ligne(u"x");
        TronqueChaine(texte, ligne, TRect(0, 0, k.largeur, 20), &c, 1.0f, k.abreger);
        EXPECT_EQ(ligne, UnicodeString(k.ligne)) << QString::fromUtf16(k.texte).toStdString();
        EXPECT_EQ(texte, UnicodeString(k.reste)) << QString::fromUtf16(k.texte).toStdString();
    }
    // A single letter never gets a full stop.
    UnicodeString texte(u"Wx"), ligne;
    TronqueChaine(texte, ligne, TRect(0, 0, largeur(u"W"), 20), &c, 1.0f, true);
    EXPECT_EQ(ligne, UnicodeString(u"W"));
    EXPECT_EQ(texte, UnicodeString(u"x"));
}

TEST(BoGdiFormes, ButtonsAndListColumns)
{
    static const TStringTableEntry table[] = {{5000, u"  ... Ajouter une donnée ..."}};
    RegisterStringTable(kApplicationStrings, table);
    const auto bouton = [](const AnsiString& texte) {
        return Dessin(300, 40, [&texte](TCanvas& c) {
            DessineBouton(&c, TRect(10, 5, 290, 35), texte, true);
            EXPECT_EQ(c.Brush.Style, bsClear);
            EXPECT_EQ(c.Font.Name, UnicodeString(u"Tahoma"));
            EXPECT_EQ(c.Font.Height, -11);
        });
    };
    const QImage vide = bouton(AnsiString());
    EXPECT_EQ(vide, bouton(ToAnsi(u"  ... Ajouter une donnée ...")));
    EXPECT_NE(vide, bouton(AnsiString("Autre")));
    EXPECT_EQ(vide.pixel(5, 20), kBlanc);  // centred: narrower than the given rectangle

    QStandardItemModel modele(1, 3);
    QHeaderView entete(Qt::Horizontal);
    entete.setModel(&modele);
    for (int i = 0; i < 3; ++i) entete.resizeSection(i, 50);
    const QImage ligne = Dessin(300, 20, [&entete](TCanvas& c) {
        DessineColonneLB(&c, TRect(0, 0, 300, 20), &entete, AnsiString("A\tB\tWWWWWWWWWWWWWWWWWWWW"));
        EXPECT_EQ(c.Font.Style, 0u);
    });
    EXPECT_TRUE(Encre(ligne, 0, 0, 50, 20));
    EXPECT_TRUE(Encre(ligne, 50, 0, 100, 20));
    EXPECT_TRUE(Encre(ligne, 200, 0, 300, 20));  // the last column reaches the right of the line
}

TEST(BoGdiCouleurs, ComboBoxDropDownsWidenToTheirLongestItem)
{
    QComboBox large;
    large.resize(400, 24);
    large.addItems({QStringLiteral("a"), QStringLiteral("b")});
    const int avant = large.view()->minimumWidth();
    ComboBox_AutoWidth(&large);
    EXPECT_EQ(large.view()->minimumWidth(), avant);

    QComboBox etroite;
    etroite.resize(40, 24);
    const QString long_ = QStringLiteral("Une valeur nettement plus longue que la boîte");
    etroite.addItems({QStringLiteral("a"), long_});
    ComboBox_AutoWidth(&etroite);
    EXPECT_EQ(etroite.view()->minimumWidth(), etroite.fontMetrics().horizontalAdvance(long_) + 8);

    ForceDpiChange(nullptr, 144);
}

}  // namespace
