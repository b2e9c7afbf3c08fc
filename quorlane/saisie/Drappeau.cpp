#include "quorlane/saisie/Drappeau.h"

#include <QPainter>

#include <algorithm>

void TDrappeau::SetValide(bool valeur)
{
    valide_ = valeur;
    Brush.Color = valeur ? 0x00FF00 : 0x0000FF;
    Pen.Style = psClear;
    Shape = valeur ? stRectangle : stCircle;
    update();
}

void TDrappeau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, Shape == stCircle);
    if (Pen.Style == psClear)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(ToQColor(Pen.Color), Pen.Width));
    painter.setBrush(Brush.Style == bsClear ? QBrush() : QBrush(ToQColor(Brush.Color)));
    // The pen's width stays inside the control.
    const int marge = Pen.Style == psClear ? 0 : Pen.Width;
    if (Shape == stRectangle) {
        painter.drawRect(QRectF(marge / 2.0, marge / 2.0, width() - marge, height() - marge));
        return;
    }
    const int diametre = std::min(width(), height()) - marge;
    painter.drawEllipse(QRectF((width() - diametre) / 2.0, (height() - diametre) / 2.0, diametre, diametre));
}
