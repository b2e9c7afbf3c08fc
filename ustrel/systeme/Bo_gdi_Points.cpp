#include "ustrel/systeme/Bo_gdi.h"

#include <algorithm>
#include <cstdlib>

TPoints::TPoints(TCanvas* canvas, const TRect* limites)
    : Canvas(canvas), Limites(-1200000, -1200000, 1200000, 1200000)
{
    if (limites && !(*limites == TRect())) Limites = *limites;
}

void TPoints::Add(TPoint p, bool nouveauTrait)
{
    if (Limites.Width() != 0) {
        if (p.x < Limites.left)
            p.x = Limites.left;
        else if (p.x > Limites.right)
            p.x = Limites.right;
    }
    if (Limites.Height() != 0) {
        if (p.y < Limites.top)
            p.y = Limites.top;
        else if (p.y > Limites.bottom)
            p.y = Limites.bottom;
    }
    Points.push_back(p);
    if (!Relie.empty() && !Relie.back() && !nouveauTrait) Relie.back() = true;
    Relie.push_back(nouveauTrait);
}

void TPoints::TranslatePoints(TPoint origine, float echelle, const POINT* decalage)
{
    for (TPoint& p : Points) p = trTPoint(p, origine, echelle, decalage);
}

void TPoints::AjustePoints()
{
    for (std::size_t i = 0; i < Points.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (Points[j] == Points[i]) break;
            if (Points[j].x == Points[i].x) continue;
            if (std::abs(Points[j].x - Points[i].x) <= 3) {
                Points[i].x = Points[j].x;
                break;
            }
        }
    }
}

void TPoints::Polyline()
{
    if (IsVide()) return;
    Relie.back() = false;
    std::vector<TPoint> trait;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        trait.push_back(Points[i]);
        if (!Relie[i]) {
            Canvas->Polyline(trait);
            trait.clear();
        }
    }
    Raz();
}

void TPoints::PolylineTo()
{
    if (IsVide()) return;
    Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
    Canvas->PolylineTo(Points);
    Raz();
}

void TPoints::Polygon()
{
    if (IsVide()) return;
    Canvas->Polygon(Points);
    Raz();
}

void TPoints::PolyBezierTo()
{
    if (IsVide()) return;
    Canvas->PolyBezierTo(Points);
    Raz();
}

void TPoints::ArcDirige(TArcDirection sens, const TRect& r, TPoint debut, TPoint fin)
{
    Canvas->SetArcDirection(sens);
    Canvas->Arc(r, debut, fin);
}

void TPoints::Arc(int type)
{
    if (IsVide() || type < 0 || type > 3) return;
    const TPoint p1 = Points.front(), p2 = Points.back();
    const TArcDirection sens = type % 2 == 0 ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE;
    const TRect r = type < 2 ? TRect(p1.x, p1.y - 30, p2.x, p2.y + 30) : TRect(p1.x - 30, p1.y, p2.x + 30, p2.y);
    ArcDirige(sens, r, p1, p2);
}

void TPoints::ArcDouble(int type)
{
    if (IsVide()) return;
    const TPoint p1 = Points.front(), p2 = Points.back();
    const TPoint m((p1.x + p2.x) / 2, (p1.y + p2.y) / 2);
    const bool direct = (p1.x < p2.x && p1.y < p2.y) || (p1.x > p2.x && p1.y > p2.y);
    TArcDirection sens = direct ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE;
    if (type >= 2) sens = sens == AD_CLOCKWISE ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE;
    const TArcDirection inverse = sens == AD_CLOCKWISE ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE;
    if (type < 2) {
        ArcDirige(sens, TRect(p1.x, m.y, 2 * m.x - p1.x, 2 * p1.y - m.y), p1, m);
        const TPoint m2(m.x, p1.y < p2.y ? m.y - 1 : m.y + 1);
        ArcDirige(inverse, TRect(2 * m2.x - p2.x, 2 * p2.y - m2.y, p2.x, m2.y), m2, p2);
    } else {
        ArcDirige(sens, TRect(m.x, 2 * m.y - p1.y, 2 * p1.x - m.x, p1.y), p1, m);
        const TPoint m2(p1.x < p2.x ? m.x - 1 : m.x + 1, m.y);
        ArcDirige(inverse, TRect(2 * p2.x - m2.x, p2.y, m2.x, 2 * m2.y - p2.y), m2, p2);
    }
}

void TPoints::Raz()
{
    Points.clear();
    Relie.clear();
}

void ShiftPoly(TPoint* points, int nombre, int dx, int dy)
{
    for (int i = 0; i < nombre; ++i) points[i] = points[i] + TPoint(dx, dy);
}

void SetPolyFleche(TPoint p, short taille, TPoint* points, bool droite)
{
    const short s = static_cast<short>(taille - 4);
    const short h = static_cast<short>(s / 2);
    points[0] = p;
    points[1] = TPoint(droite ? p.x + h : p.x - h, p.y + h);
    points[2] = TPoint(p.x, p.y + s);
}

namespace {

void PolygoneCouleur(TCanvas* canvas, TColor couleur, const TPoint (&points)[3])
{
    canvas->Brush.Color = couleur;
    canvas->Pen.Color = couleur;
    canvas->Polygon(points);
}

}  // namespace

void DessineFleche(TCanvas* canvas, TPoint p, short taille, bool bas, bool droite)
{
    TPoint t[3];
    SetPolyFleche(p, taille, t, droite);
    TPoint lumiere[3] = {t[0], t[1], t[2]};
    ShiftPoly(lumiere, 3, -2, 1);
    PolygoneCouleur(canvas, RGB(255, 255, 255), lumiere);
    const TPoint ombre[3] = {t[0], t[1] + TPoint(2, 2), t[2] + TPoint(0, 4)};
    PolygoneCouleur(canvas, RGB(192, 192, 192), ombre);
    if (bas)
        ShiftPoly(t, 3, 0, 4);
    else
        ShiftPoly(t, 3, -2, 1);
    PolygoneCouleur(canvas, clBlack, t);
}

void DessineFlecheDroite(TCanvas* canvas, TPoint p, short taille, bool bas)
{
    DessineFleche(canvas, p, taille, bas, true);
}

void DessineFlecheGauche(TCanvas* canvas, TPoint p, short taille, bool bas)
{
    DessineFleche(canvas, p, taille, bas, false);
}
