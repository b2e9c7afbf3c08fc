#include "pramine/Dessinbords.h"

#include <QPainter>
#include <QPalette>

namespace {

// One line of the edge on the sides asked for: haut colours the top and left, bas the bottom and
// right. The rectangle shrinks by the line.
void Ligne(QPainter& canvas, QRect& r, const QColor& haut, const QColor& bas, unsigned flags)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    if (flags & BF_BOTTOM) canvas.fillRect(r.left(), r.bottom(), r.width(), 1, bas);
    if (flags & BF_RIGHT) canvas.fillRect(r.right(), r.top(), 1, r.height(), bas);
    if (flags & BF_TOP) canvas.fillRect(r.left(), r.top(), r.width(), 1, haut);
    if (flags & BF_LEFT) canvas.fillRect(r.left(), r.top(), 1, r.height(), haut);
    r.adjust(flags & BF_LEFT ? 1 : 0, flags & BF_TOP ? 1 : 0, flags & BF_RIGHT ? -1 : 0, flags & BF_BOTTOM ? -1 : 0);
}

}  // namespace

void DrawEdge(QPainter& canvas, const QRect& rect, unsigned edge, unsigned flags)
{
    const QPalette palette;
    const QColor clair = palette.color(QPalette::Light);
    const QColor lumiere = palette.color(QPalette::Midlight);
    const QColor ombre = palette.color(QPalette::Mid);
    const QColor sombre = palette.color(QPalette::Shadow);
    QRect r = rect;
    if (edge & BDR_RAISEDOUTER) Ligne(canvas, r, lumiere, sombre, flags);
    else if (edge & BDR_SUNKENOUTER) Ligne(canvas, r, ombre, clair, flags);
    if (edge & BDR_RAISEDINNER) Ligne(canvas, r, clair, ombre, flags);
    else if (edge & BDR_SUNKENINNER) Ligne(canvas, r, sombre, lumiere, flags);
    if ((flags & BF_MIDDLE) && r.width() > 0 && r.height() > 0) canvas.fillRect(r, palette.color(QPalette::Button));
}
