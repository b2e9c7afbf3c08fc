#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Interne.h"

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "platform/StringTable.h"

#include <QHeaderView>
#include <QImage>

#include <limits>

void RectangleML(TCanvas* canvas, const tagRECT& r)
{
    canvas->MoveTo(r.left, r.top);
    canvas->LineTo(r.right, r.top);
    canvas->LineTo(r.right, r.bottom);
    canvas->LineTo(r.left, r.bottom);
    canvas->LineTo(r.left, r.top);
}

void RoundRectML(TCanvas* canvas, tagRECT r, TPoint coin)
{
    r.NormalizeRect();
    const int cw = coin.x / 2, ch = coin.y / 2;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const auto ligne = [canvas](int x1, int y1, int x2, int y2) {
        canvas->MoveTo(x1, y1);
        canvas->LineTo(x2, y2);
    };
    ligne(L + cw, T, R - cw + 1, T);
    ligne(R - 1, T + ch, R - 1, B - ch + 1);
    ligne(R - cw, B - 1, L + cw, B - 1);
    ligne(L, B - ch, L, T + ch - 1);
    canvas->Arc(TRect(L, T, L + coin.x, T + coin.y), {L + cw, T}, {L, T + ch});
    canvas->Arc(TRect(R - coin.x, T, R, T + coin.y + 1), {R, T + ch}, {R - cw, T});
    canvas->Arc(TRect(R - coin.x + 1, B - coin.y + 1, R, B), {R - cw, B + 1}, {R, B - ch + 1});
    canvas->Arc(TRect(L, B - coin.y, L + coin.x, B), {L, B - ch}, {L + cw, B});
}

void RectanglePointilleNot(TCanvas* canvas, const tagRECT& r)
{
    const TPen pen = canvas->Pen;
    canvas->Pen.Mode = pmXor;
    canvas->Pen.Style = psDot;
    canvas->Pen.Color = clBlack;
    RectangleML(canvas, r);
    canvas->Pen.Mode = pen.Mode;
    canvas->Pen.Style = pen.Style;
    canvas->Pen.Color = pen.Color;
}

void RectanglePointilleNotPosPos(TCanvas* canvas, TPoint a, TPoint b)
{
    RectanglePointilleNot(canvas, TRect(a, b));
}

void RectanglePointilleNotPosTaille(TCanvas* canvas, TPoint position, TPoint taille)
{
    RectanglePointilleNot(canvas, TRect(position, position + taille));
}

void DessineTailleTmp(TCanvas* canvas, const tagRECT& r, bool, TPenMode)
{
    canvas->DrawFocusRect(r);
}

void DessinePoignee(TCanvas* canvas, const TPoint& p, int taille)
{
    const int h = taille / 2;
    canvas->Brush.Color = clBlack;
    canvas->Rectangle(p.x - h, p.y - h, p.x + h, p.y + h);
}

namespace {

void PolygoneTraits(TCanvas* canvas, std::initializer_list<TPoint> points)
{
    TPoints liste(canvas, nullptr);
    for (const TPoint& p : points) liste.Add(p, true);
    liste.Polygon();
}

}  // namespace

void RectSosa(TCanvas* canvas, bool enHaut, const TRect& r, const TPoint& marque)
{
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    if (enHaut) {
        PolygoneTraits(canvas, {{R, T}, {L, T}, {L, B}, {R, B}, {R, T}});
        PolygoneTraits(canvas, {{R, T}, {R - marque.x, T}, {R - marque.x, T + marque.y}, {R, T + marque.y}, {R, T}});
    } else {
        PolygoneTraits(canvas, {{L, B}, {R, B}, {R, T}, {L, T}, {L, B}});
        PolygoneTraits(canvas, {{L, B}, {L + marque.x, B}, {L + marque.x, B + marque.y}, {L, B + marque.y}, {L, B}});
    }
}

void RectCorneGauche(TCanvas* canvas, bool enHaut, const TRect& r, const TPoint& coin)
{
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;
    const int cy = enHaut ? coin.y : -coin.y;
    const TPoint pentagone[] = {{L + coin.x, T}, {L, T + cy}, {L, B}, {R, B}, {R, T}};
    canvas->Polygon(pentagone);
    const TPoint triangle[] = {{L + coin.x, T}, {L, T + cy}, {L + coin.x, T + cy}};
    const TColor brosse = canvas->Brush.Color;
    canvas->Brush.Color = canvas->Pen.Color;
    canvas->Polygon(triangle);
    canvas->Brush.Color = brosse;
}

void DessineBouton(TCanvas* canvas, TRect r, const AnsiString& texte, bool centrer)
{
    const TFont police = canvas->Font;
    canvas->Font.Name = u"Segoe UI";
    canvas->Font.Style = fsBold;
    canvas->Font.Height = police.Height + 2;
    const UnicodeString libelle = texte.IsEmpty() ? LoadStrFrom(kApplicationStrings, 5000) : ToUnicode(texte);
    if (centrer) {
        const int w = canvas->TextWidth(libelle);
        r.left = (r.left + r.right) / 2 - w / 2 - 10;
        r.right = r.left + w + 20;
    }
    canvas->Brush.Color = GetColorByStyle(scButtonFocused, clBtnFace);
    canvas->Brush.Style = bsSolid;
    canvas->Rectangle(r);
    canvas->Brush.Style = bsClear;
    canvas->TextOut(r.left + 10, r.top + (r.bottom - r.top - canvas->TextHeight(libelle)) / 2, libelle);
    canvas->Font.Name = police.Name;
    canvas->Font.Height = police.Height;
    canvas->Font.Style = police.Style;
}

void DessineColonneLB(TCanvas* canvas, TRect r, const QHeaderView* entete, const AnsiString& texte)
{
    canvas->FillRect(r);
    const int colonnes = entete->count();
    for (int i = 0; i < colonnes; ++i) {
        canvas->Font.Style = i == 0 ? fsBold : 0;
        const int gauche = entete->sectionPosition(i);
        const int droite = i == colonnes - 1 ? r.right : gauche + entete->sectionSize(i);
        canvas->DrawTextLine(ToUnicode(EltNo(i + 1, texte, '\t')), TRect(gauche, r.top, droite, r.bottom));
    }
}

void DessineExpansionBouton(TPrmDessin& prm, const TPoint& centre, bool ouvert)
{
    TCanvas* canvas = prm.Canvas;
    int a = Tronque(6.0f * prm.Echelle), b = Tronque(5.0f * prm.Echelle);
    if (a % 2 != 0) ++a;
    if (b % 2 == 0) ++b;
    const TRect r(centre.x - b, centre.y - b, centre.x + a, centre.y + a);
    const HGDIOBJ pen = CreerStyloEpaisseur(canvas, 1, clBlack, prm.Echelle, PS_SOLID, nullptr);
    const TBrush brosse = canvas->Brush;
    canvas->Brush = TBrush{clWhite, bsSolid};
    canvas->FillRect(r);
    canvas->Rectangle(r);
    const int h = a / 2;
    canvas->MoveTo(centre.x - h + 1, centre.y);
    canvas->LineTo(centre.x + h, centre.y);
    if (!ouvert) {
        canvas->MoveTo(centre.x, centre.y - h + 1);
        canvas->LineTo(centre.x, centre.y + h);
    }
    FixeEtSupprimePen(canvas, pen);
    canvas->Brush = brosse;
}

namespace {

constexpr int32_t kPlusPetitTrace = -2147483597;

// v held between the two limits when the limit has an extent; the value no device takes is
// replaced. Tells whether v changed.
bool Borne(int32_t& v, int32_t bas, int32_t haut, bool limite)
{
    const int32_t avant = v;
    if (limite) {
        if (v < bas)
            v = bas;
        else if (v > haut)
            v = haut;
    }
    if (v == std::numeric_limits<int32_t>::min()) v = kPlusPetitTrace;
    return v != avant;
}

bool Entre(int32_t v, int32_t a, int32_t b)
{
    return (a <= v && v <= b) || (b <= v && v <= a);
}

}  // namespace

void LineHFromTo(TCanvas* canvas, int32_t x1, int32_t x2, int32_t y, bool, const tagRECT* limites)
{
    const TRect l = limites ? *limites : TRect();
    if (l.Height() != 0 && !Entre(y, l.top, l.bottom)) return;
    Borne(x1, l.left, l.right, l.Width() != 0);
    Borne(x2, l.left, l.right, l.Width() != 0);
    canvas->MoveTo(x1, y);
    canvas->LineTo(x2, y);
}

void LineVFromTo(TCanvas* canvas, int32_t x, int32_t y1, int32_t y2, bool deplacer, const tagRECT* limites)
{
    const TRect l = limites ? *limites : TRect();
    if (l.Width() != 0 && !Entre(x, l.left, l.right)) return;
    const bool debutBorne = Borne(y1, l.top, l.bottom, l.Height() != 0);
    const bool finBorne = Borne(y2, l.top, l.bottom, l.Height() != 0);
    if (deplacer || debutBorne || finBorne) canvas->MoveTo(x, y1);
    canvas->LineTo(x, y2);
}

HGDIOBJ CreerStyloEpaisseur(TCanvas* canvas, int epaisseur, TColor couleur, float echelle, unsigned long style,
                            HPEN* stylo)
{
    int largeur = 0;
    if (epaisseur != 0) {
        largeur = Tronque(static_cast<float>(epaisseur) * echelle);
        if (largeur == 0) largeur = 1;
    }
    TPen pen;
    pen.Color = ColorToRGB(couleur);
    pen.Mode = canvas->Pen.Mode;  // the mix mode belongs to the canvas, not to the pen
    pen.Width = largeur;
    pen.Style = largeur == 0 ? psClear
                : style == PS_DASH ? psDash
                : style == PS_DOT  ? psDot
                : style == PS_NULL ? psClear
                                   : psSolid;
    const HGDIOBJ precedent = canvas->Pen;
    canvas->Pen = pen;
    if (stylo) *stylo = pen;
    return precedent;
}

void FixeEtSupprimePen(TCanvas* canvas, const HPEN& precedent)
{
    const TPenMode mode = canvas->Pen.Mode;
    canvas->Pen = precedent;
    canvas->Pen.Mode = mode;
}

void SelectModeEsquisse(TCanvas*)
{
}

void PlaceTexture(TCanvas* canvas, const tagRECT& r, const UnicodeString& fichier)
{
    const QImage image(fichier);
    const int w = image.width(), h = image.height();
    if (image.isNull() || w <= 0 || h <= 0) return;
    for (int i = r.left / w; i <= r.right / w + 1; ++i)
        for (int j = r.top / h; j <= r.bottom / h + 1; ++j) canvas->Draw(w * i, h * j, image);
}
