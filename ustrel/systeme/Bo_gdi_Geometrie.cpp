#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Interne.h"

#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <cmath>

bool IntersectInterval(int a1, int a2, int b1, int b2)
{
    return a1 <= b2 && a2 >= b1;
}

bool IntersectionLigneLigneLongInt(int32_t x1, int32_t x2, int32_t y, int32_t x, int32_t y1, int32_t y2)
{
    return x1 <= x && x <= x2 && y1 <= y && y <= y2;
}

bool IntersectionRectVideLongInt(const TPoint& pos1, const TPoint& taille1, const TPoint& pos2, const TPoint& taille2,
                                 TPoint* posInter, TPoint* tailleInter)
{
    const TPoint hautGauche(std::max(pos1.x, pos2.x), std::max(pos1.y, pos2.y));
    const TPoint basDroite(std::min(pos1.x + taille1.x, pos2.x + taille2.x), std::min(pos1.y + taille1.y, pos2.y + taille2.y));
    const TPoint taille = basDroite - hautGauche;
    if (posInter) *posInter = hautGauche;
    if (tailleInter) *tailleInter = taille;
    return taille.x < 0 || taille.y < 0;
}

bool IntersectRectVide(const tagRECT& r1, const tagRECT& r2)
{
    return IntersectionRectVideLongInt(r1.TopLeft(), {r1.Width(), r1.Height()}, r2.TopLeft(), {r2.Width(), r2.Height()},
                                       nullptr, nullptr);
}

bool IsStrictRectIn(const tagRECT& interieur, const tagRECT& exterieur)
{
    return exterieur.left <= interieur.left && exterieur.top <= interieur.top && interieur.right <= exterieur.right &&
           interieur.bottom <= exterieur.bottom;
}

void GetRectIn(tagRECT& r, const tagRECT& limites)
{
    if (IsStrictRectIn(limites, r))
        r = limites;
    else if (IsStrictRectIn(r, limites))
        return;
    else if (IntersectRectVide(r, limites))
        r = TRect();
    else
        r = TRect(std::max(r.left, limites.left), std::max(r.top, limites.top), std::min(r.right, limites.right),
                  std::min(r.bottom, limites.bottom));
}

void SetNonNulRect(tagRECT& r)
{
    if (r.Width() == 0) r.right = r.left + 1;
    if (r.Height() == 0) r.bottom = r.top + 1;
}

TRect& Grow(TRect& r, int dx, int dy)
{
    r.right += dx;
    r.bottom += dy;
    return r;
}

bool IsInPoly(const TPoint* points, int nombre, TPoint pt)
{
    if (points == nullptr || nombre < 1) return false;
    QPolygon polygone;
    for (int i = 0; i < nombre; ++i) polygone << QPoint(points[i].x, points[i].y);
    // A region covers the pixels inside the outline, as a Windows polygon region does.
    return QRegion(polygone, Qt::WindingFill).contains(QPoint(pt.x, pt.y));
}

void SurfaceMax(TPoint p1, TPoint p2, TPoint p3, TPoint p4, TPoint* mini, TPoint* maxi)
{
    *mini = {std::min({p1.x, p2.x, p3.x, p4.x}), std::min({p1.y, p2.y, p3.y, p4.y})};
    *maxi = {std::max({p1.x, p2.x, p3.x, p4.x}), std::max({p1.y, p2.y, p3.y, p4.y})};
}

bool IsInRectEnglobant(const TPoint* points, TPoint pt)
{
    TPoint mini, maxi;
    SurfaceMax(points[0], points[1], points[2], points[2], &mini, &maxi);
    return mini.x <= pt.x && pt.x < maxi.x && mini.y <= pt.y && pt.y < maxi.y;
}

void CalcSurface(tagRECT& r, const TPoint& a, const TPoint& b, const TPoint& c)
{
    // 0 is "not set": the smallest ignores it; the largest starts from a's value, 0 included.
    const auto plusPetit = [](int32_t u, int32_t v, int32_t w) {
        int32_t m = 0;
        for (int32_t x : {u, v, w})
            if (x != 0 && (m == 0 || x < m)) m = x;
        return m;
    };
    const auto plusGrand = [](int32_t u, int32_t v, int32_t w) {
        int32_t m = u;
        for (int32_t x : {v, w})
            if (x != 0 && x > m) m = x;
        return m;
    };
    r = TRect(plusPetit(a.x, b.x, c.x), plusPetit(a.y, b.y, c.y), plusGrand(a.x, b.x, c.x), plusGrand(a.y, b.y, c.y));
}

void CalculZoneContenueAngle(int angle, tagRECT r, TPoint& ancre, int& largeur, int& hauteur, float& sinus,
                             float& cosinus)
{
    angle %= 3600;
    const float rad = static_cast<float>(angle) / 10.0f / 180.0f * 3.14159f;
    const float s = std::sin(rad), c = std::cos(rad);
    const float W = static_cast<float>(std::max(1, r.right - r.left));
    const float H = static_cast<float>(std::max(1, r.bottom - r.top));
    const bool large = H < W;
    const float hw = H / W, wh = W / H;
    const float gauche = static_cast<float>(r.left), haut = static_cast<float>(r.top);
    if (angle >= 0 && angle <= 900) {
        ancre.x = r.left;
        if (large) {
            largeur = Tronque(H / (hw * c + s));
            ancre.y = Tronque(haut + static_cast<float>(largeur) * s);
        } else {
            hauteur = Tronque(W / (wh * c + s));
            ancre.y = Tronque(haut + static_cast<float>(hauteur) * wh * s);
        }
    } else if (angle > 900 && angle <= 1800) {
        ancre.y = r.bottom;
        if (large) {
            largeur = Tronque(H / (s - hw * c));
            ancre.x = Tronque(gauche - static_cast<float>(largeur) * c);
        } else {
            hauteur = Tronque(W / (s - wh * c));
            ancre.x = Tronque(gauche - static_cast<float>(hauteur) * wh * c);
        }
    } else if (angle > 1800 && angle <= 2700) {
        if (large) {
            largeur = Tronque(H / (-s - hw * c));
            const float l = static_cast<float>(largeur);
            ancre.x = Tronque(gauche - l * c - l * hw * s);
            ancre.y = Tronque(haut - l * hw * c);
        } else {
            hauteur = Tronque(W / (-s - wh * c));
            const float h = static_cast<float>(hauteur);
            ancre.x = Tronque(gauche - h * wh * c - h * s);
            ancre.y = Tronque(haut - h * c);
        }
    } else {
        ancre.y = r.top;
        if (large) {
            largeur = Tronque(H / (-s + hw * c));
            ancre.x = Tronque(gauche - static_cast<float>(largeur) * hw * s);
        } else {
            hauteur = Tronque(W / (-s + wh * c));
            ancre.x = Tronque(gauche - static_cast<float>(hauteur) * s);
        }
    }
    sinus = s;
    cosinus = c;
    if (large)
        hauteur = Tronque(static_cast<float>(largeur) * H / W);
    else
        largeur = Tronque(static_cast<float>(hauteur) * W / H);
}
