#pragma once
// Drawing helpers of the trees, boxes and lists: model-to-device transforms, plane geometry,
// logical fonts and text cutting, point lists and arrows, shapes, buttons and pens, colours and
// styles. Everything draws on a TCanvas (Bo_gdi_Canvas.h) on the caller's painting thread; the
// geometry and colour routines keep no state and may run on any thread.

#include "ustrel/systeme/Bo_gdi_Canvas.h"
#include "ustrel/systeme/Bo_gdi_Types.h"

#include "platform/AnsiString.h"
#include "platform/UnicodeString.h"

#include <QPalette>

#include <memory>
#include <vector>

class QComboBox;
class QHeaderView;
class QWidget;

// ---------------------------------------------------------------------------------------------
// Drawing parameters and coordinate transforms

// Carried from a tree window down to every drawing routine; copied as a whole.
struct TPrmDessin {
    TCanvas* Canvas = nullptr;  // not owned
    TPoint Decalage;            // model units, subtracted by the callers before transforming
    float Echelle = 1.0f;       // device units per model unit
    TPoint Origine;             // device units, subtracted after scaling
    TPoint Translation;         // model units, added before scaling by the callers
    bool Drapeau1 = false;
    float EchelleInitiale = 1.0f;
    bool Drapeau2 = true;

    TPrmDessin() = default;
    TPrmDessin(TCanvas* canvas, TPoint decalage, float echelle, TPoint origine, TPoint translation, bool drapeau1,
               bool drapeau2)
        : Canvas(canvas), Decalage(decalage), Echelle(echelle), Origine(origine), Translation(translation),
          Drapeau1(drapeau1), EchelleInitiale(echelle), Drapeau2(drapeau2) {}
};

// Model to device: p × echelle − origine (+ decalage × echelle), in single precision, each
// coordinate truncated toward zero.
TPoint trTPoint(TPoint p, TPoint origine, float echelle, const POINT* decalage);
TPoint trTPoint(TPoint a, TPoint b, TPoint origine, float echelle, const POINT* decalage);
TPoint trTFPoint(TPoint a, TFPoint f, TPoint origine, float echelle, const POINT* decalage);
// Not horizontal: the rectangle turned by a quarter turn first; the result is not normalised.
TRect trTRect(TPoint position, TRect r, TPoint origine, float echelle, const POINT* decalage, bool horizontal);
TRect trTRect(TPoint position, TPoint taille, TPoint origine, float echelle, const POINT* decalage);
// b turned about (0, 0) by the angle (radians), added to a, then transformed.
TPoint trRotTPoint(TPoint a, TPoint b, TPoint origine, float echelle, const POINT* decalage, float angle);
TPoint PermuteXY(TPoint p, bool horizontal, float echelle);
// Text angles are tenths of a degree.
int CalcAngleAff(bool horizontal);
bool IsAngleNul(int angle);
bool PtInRectLongInt(TPoint pt, TPoint coin, TPoint taille);
// Whether the segment may show in the zone (0, 0)–zone; oblique segments always may.
bool LimitePtDsZoneInt(TPoint p1, TPoint p2, TPoint zone);
void LineChgRep(TPrmDessin& prm, TPoint a, TPoint b, bool forcer, TPoint zone, const POINT* decalage);
void TextChgRep(TPrmDessin& prm, TPoint position, bool forcer, TPoint zone, const AnsiString& texte,
                const POINT* decalage);
void RectangleChgRep(TPrmDessin& prm, TPoint a, TPoint b, bool forcer, TPoint zone, const POINT* decalage);

// ---------------------------------------------------------------------------------------------
// Plane geometry

bool IntersectInterval(int a1, int a2, int b1, int b2);
bool IntersectionLigneLigneLongInt(int32_t x1, int32_t x2, int32_t y, int32_t x, int32_t y1, int32_t y2);
// True when the intersection of the two rectangles (corner and size) is empty; an edge in
// common is not empty.
bool IntersectionRectVideLongInt(const TPoint& pos1, const TPoint& taille1, const TPoint& pos2, const TPoint& taille2,
                                 TPoint* posInter, TPoint* tailleInter);
bool IntersectRectVide(const tagRECT& r1, const tagRECT& r2);
bool IsStrictRectIn(const tagRECT& interieur, const tagRECT& exterieur);
void GetRectIn(tagRECT& r, const tagRECT& limites);
void SetNonNulRect(tagRECT& r);
TRect& Grow(TRect& r, int dx, int dy);
bool IsInPoly(const TPoint* points, int nombre, TPoint pt);
bool IsInRectEnglobant(const TPoint* points, TPoint pt);
void SurfaceMax(TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint* mini, TPoint* maxi);
// Bounding box of the coordinates that are not 0 ("not set").
void CalcSurface(tagRECT& r, const TPoint& a, const TPoint& b, const TPoint& c);
// The largest box of r's shape that fits in r once turned by the angle (tenths of a degree).
void CalculZoneContenueAngle(int angle, tagRECT r, TPoint& ancre, int& largeur, int& hauteur, float& sinus,
                             float& cosinus);

// ---------------------------------------------------------------------------------------------
// Logical fonts, text measures and line cutting

// A stored font with its colour; heights are pixels at 96 pixels per inch.
struct TLogFontColor : LOGFONTA {
    TColor Couleur = clBlack;

    TLogFontColor();
    explicit TLogFontColor(TFont* font);
    void GetFont(TFont* font) const;
    bool operator!=(const TLogFontColor& autre) const;
};

void InitLogFont(LOGFONTA& lf, int hauteur, const char* police, int jeu, bool vertical);
bool DifferentLogFont(const LOGFONTA& a, const LOGFONTA& b);
// Height, width and escapement only.
bool operator==(const LOGFONTA& a, const LOGFONTA& b);
void ConvLogFont1632(const tagLOGFONT16& src, LOGFONTA& dst);
void ConvLogFont3216(const LOGFONTA& src, tagLOGFONT16& dst);
void SetFont(TFont* font, TColor& couleur, LOGFONTA& lf);
void SetFont(TFont* font, TColor& couleur, LOGFONTW& lf);
void GetFont(TFont* font, const TColor& couleur, const LOGFONTA& lf);
void Font_to_LogFontColor(TFont* font, TLogFontColor& lfc, int ppp);
void LogFontColor_to_Font(TFont* font, const TLogFontColor& lfc, int ppp);

// old = CreerEtFixeFont(…); draw; FixeEtSupprimeFont(canvas, old).
HFONT CreerEtFixeFont(TCanvas* canvas, const LOGFONTA& lf);
HFONT CreerEtFixeFont(TCanvas* canvas, const LOGFONTA& lf, TColor couleur);
void FixeEtSupprimeFont(TCanvas* canvas, const HFONT& precedente);

// Measures of the canvas font divided by the zoom factor, truncated.
int CalcHautBaseline(TCanvas* canvas, float echelle);
int CalcHauteurPolice(TCanvas* canvas, float echelle);
int CalcHauteurGlobalePolice(TCanvas* canvas, float echelle);
int CalcLargeurMoyennePolice(TCanvas* canvas, float echelle);
int CalcHauteurControl(TCanvas* canvas);
TSize CalcTailleTexte(TCanvas* canvas, const UnicodeString& texte, float echelle);
TSize CalcTailleTexte(TCanvas* canvas, const char* texte, float echelle);

// Moves from texte into ligne the longest start of its first line that fits the width of r,
// preferring word boundaries (abreger: any prefix, shortened with "."). An empty ligne means that
// nothing fits: callers looping until texte is empty stop there.
void TronqueChaine(UnicodeString& texte, UnicodeString& ligne, TRect r, TCanvas* canvas, float echelle, bool abreger);

// ---------------------------------------------------------------------------------------------
// Point lists and arrows

// Points clamped into Limites as they are added, each flagged when joined to the next one, so
// that one list holds several strokes. Drawing empties the list, except the arcs.
class TPoints {
public:
    TPoints(TCanvas* canvas, const TRect* limites);
    virtual ~TPoints() = default;

    void Add(TPoint p, bool nouveauTrait);
    void Add(int x, int y, bool nouveauTrait) { Add(TPoint(x, y), nouveauTrait); }
    void TranslatePoints(TPoint origine, float echelle, const POINT* decalage);
    // Abscissas within 3 units of an earlier point's take that point's abscissa.
    void AjustePoints();
    virtual void Polyline();
    void PolylineTo();
    void Polygon();
    void PolyBezierTo();
    void Arc(int type);
    void ArcDouble(int type);
    void Raz();
    bool IsVide() const { return Points.empty(); }
    unsigned Size() const { return static_cast<unsigned>(Points.size()); }
    TPoint& operator[](int i) { return Points[static_cast<std::size_t>(i)]; }

    std::vector<TPoint> Points;
    std::vector<bool> Relie;
    TCanvas* Canvas;
    TRect Limites;

private:
    void ArcDirige(TArcDirection sens, const TRect& r, TPoint debut, TPoint fin);
};

void ShiftPoly(TPoint* points, int nombre, int dx, int dy);
void SetPolyFleche(TPoint p, short taille, TPoint* points, bool droite);
void DessineFleche(TCanvas* canvas, TPoint p, short taille, bool bas, bool droite);
void DessineFlecheDroite(TCanvas* canvas, TPoint p, short taille, bool bas);
void DessineFlecheGauche(TCanvas* canvas, TPoint p, short taille, bool bas);

// ---------------------------------------------------------------------------------------------
// Shapes, buttons and pens

void RectangleML(TCanvas* canvas, const tagRECT& r);
void RoundRectML(TCanvas* canvas, tagRECT r, TPoint coin);
// A dotted frame drawn in XOR: drawing it again erases it.
void RectanglePointilleNot(TCanvas* canvas, const tagRECT& r);
void RectanglePointilleNotPosPos(TCanvas* canvas, TPoint a, TPoint b);
void RectanglePointilleNotPosTaille(TCanvas* canvas, TPoint position, TPoint taille);
void DessineTailleTmp(TCanvas* canvas, const tagRECT& r, bool, TPenMode);
void DessinePoignee(TCanvas* canvas, const TPoint& p, int taille);
void RectSosa(TCanvas* canvas, bool enHaut, const TRect& r, const TPoint& marque);
void RectCorneGauche(TCanvas* canvas, bool enHaut, const TRect& r, const TPoint& coin);
void DessineBouton(TCanvas* canvas, TRect r, const AnsiString& texte, bool centrer);
void DessineColonneLB(TCanvas* canvas, TRect r, const QHeaderView* entete, const AnsiString& texte);
void DessineExpansionBouton(TPrmDessin& prm, const TPoint& centre, bool ouvert);
void LineHFromTo(TCanvas* canvas, int32_t x1, int32_t x2, int32_t y, bool, const tagRECT* limites);
void LineVFromTo(TCanvas* canvas, int32_t x, int32_t y1, int32_t y2, bool deplacer, const tagRECT* limites);
// precedent = CreerStyloEpaisseur(…); draw; FixeEtSupprimePen(canvas, precedent).
HGDIOBJ CreerStyloEpaisseur(TCanvas* canvas, int epaisseur, TColor couleur, float echelle, unsigned long style,
                            HPEN* stylo);
void FixeEtSupprimePen(TCanvas* canvas, const HPEN& precedent);
void SelectModeEsquisse(TCanvas* canvas);
void PlaceTexture(TCanvas* canvas, const tagRECT& r, const UnicodeString& fichier);

// ---------------------------------------------------------------------------------------------
// Colours, styles and window helpers

TColor EclaircirCouleur(TColor c, int garde);
TColor DegradeCouleur(TColor depart, TColor arrivee, int pourcent);
// couleur, or its inverse when its contrast ratio with fond is below rapportMin.
TColor GetColorContrastBackground(TColor fond, TColor couleur, double rapportMin);

enum TStyleColor { scListBox, scButtonNormal, scButtonFocused };
enum TStyleFont { sfListItemTextNormal, sfListItemTextSelected };

// The look the windows are drawn with: its name ("Windows" for the system's own look) and its
// colours. The application has none until one is installed; main thread only.
class TStyleServices {
public:
    TStyleServices(const UnicodeString& nom, const QPalette& palette) : Name(nom), Palette(palette) {}
    TColor GetStyleColor(TStyleColor element) const;
    TColor GetStyleFontColor(TStyleFont element) const;

    UnicodeString Name;
    QPalette Palette;
};
TStyleServices* StyleServices();
void SetStyleServices(std::unique_ptr<TStyleServices> style);

TColor GetColorByStyle(TStyleColor element, TColor defaut);
TColor GetColorFontByStyle(TStyleFont element, TColor defaut);
bool IsDarkSkin();
void ComboBox_AutoWidth(QComboBox* boite);
void GrandePolice(QWidget* fiche);
void ForceDpiChange(QWidget* fiche, int ppp);
void ReafficheControlesMasques(QWidget* parent);
