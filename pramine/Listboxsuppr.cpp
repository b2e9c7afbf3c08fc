#include "pramine/Listboxsuppr.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

TListBoxSuppr::TListBoxSuppr(QWidget* parent) : TCustomListBox(parent)
{
    setMouseTracking(true);
}

void TListBoxSuppr::SetOnlySelected(bool valeur)
{
    onlySelected_ = valeur;
    viewport()->update();
}

void TListBoxSuppr::SetDragModeSemiAuto(bool valeur)
{
    dragModeSemiAuto_ = valeur;
    setDragEnabled(valeur);
    if (valeur) setDragDropMode(QAbstractItemView::DragOnly);
}

QRect TListBoxSuppr::CarreCroix(int i) const
{
    const QRect r = ItemRect(i);
    if (r.isNull()) return {};
    const int s = ItemHeight() - 2;
    const int w = r.left() + r.width();
    return QRect(QPoint(w - s - 1, r.top() + 1), QPoint(w - 1, r.top() + r.height() - 1));
}

QPixmap TListBoxSuppr::AjusteBitmap(int taille, TAspect aspect)
{
    static const QString noms[] = {QStringLiteral(":/pramine/BOUTON_FERMER_DEFAULT"),
                                   QStringLiteral(":/pramine/BOUTON_FERMER_CLIC"),
                                   QStringLiteral(":/pramine/BOUTON_FERMER_SUR")};
    if (aspect < AspectNormal || aspect > AspectSurvol || taille <= 0) return {};
    return QPixmap(noms[aspect]).scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TListBoxSuppr::ClicBouton(int i)
{
    if (!Eligible(i)) return;
    bool autoriser = true;
    if (OnDeleting) OnDeleting(this, i, autoriser);
    if (!autoriser || i >= count()) return;
    if (chaud_ == i) chaud_ = -1;
    delete takeItem(i);
    if (OnDeleted) OnDeleted(this);
}

void TListBoxSuppr::Dessine(int i, TAspect aspect)
{
    aspectChaud_ = aspect;
    viewport()->update(CarreCroix(i));
}

void TListBoxSuppr::VerifDessinCroixFermer(const QPoint& point, bool gaucheEnfonce)
{
    const int i = ItemAtPos(point);
    if (chaud_ >= 0 && chaud_ != i && Eligible(chaud_)) Dessine(chaud_, AspectNormal);
    if (i < 0) {
        if (Eligible(chaud_)) Dessine(chaud_, AspectNormal);
        chaud_ = -1;
        return;
    }
    if (!CarreCroix(i).contains(point)) {
        if (i == chaud_ && Eligible(i)) Dessine(i, AspectNormal);
        ShowHint = false;
        chaud_ = -1;
        return;
    }
    const TAspect aspect = gaucheEnfonce ? AspectClic : AspectSurvol;
    if ((i == chaud_ && aspect == aspectChaud_) || !Eligible(i)) return;
    chaud_ = i;
    Dessine(i, aspect);
    ShowHint = true;
}

void TListBoxSuppr::RemettreBoutonEtatNormal()
{
    if (chaud_ < 0 || !Eligible(chaud_)) return;
    Dessine(chaud_, AspectNormal);
    chaud_ = -1;
}

void TListBoxSuppr::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    TCustomListBox::DrawItem(canvas, index, rect, selected);
    if (!selected || !Eligible(index)) return;
    const int a = rect.height() - 2;
    const int droite = rect.left() + rect.width();
    canvas.drawPixmap(QRect(QPoint(droite - a - 1, rect.top() + 1), QPoint(droite - 1, rect.top() + rect.height() - 1)),
                      AjusteBitmap(a, AspectNormal));
}

void TListBoxSuppr::paintEvent(QPaintEvent* event)
{
    TCustomListBox::paintEvent(event);
    // The cross under the pointer, which the items' own drawing leaves out.
    if (chaud_ < 0 || chaud_ >= count() || aspectChaud_ == AspectAucun) return;
    const QRect carre = CarreCroix(chaud_);
    QPainter canvas(viewport());
    canvas.drawPixmap(carre, AjusteBitmap(carre.width(), aspectChaud_));
}

void TListBoxSuppr::mousePressEvent(QMouseEvent* event)
{
    TCustomListBox::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const int i = ItemAtPos(point);
    if (Eligible(i) && CarreCroix(i).contains(point)) {
        chaud_ = i;
        Dessine(i, AspectClic);
    }
}

void TListBoxSuppr::mouseMoveEvent(QMouseEvent* event)
{
    TCustomListBox::mouseMoveEvent(event);
    VerifDessinCroixFermer(event->position().toPoint(), event->buttons() == Qt::LeftButton);
}

void TListBoxSuppr::mouseReleaseEvent(QMouseEvent* event)
{
    TCustomListBox::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    const QPoint point = event->position().toPoint();
    const int i = ItemAtPos(point);
    if (Eligible(i) && CarreCroix(i).contains(point)) ClicBouton(i);
}

void TListBoxSuppr::leaveEvent(QEvent* event)
{
    TCustomListBox::leaveEvent(event);
    RemettreBoutonEtatNormal();
}

void TListBoxSuppr::resizeEvent(QResizeEvent* event)
{
    TCustomListBox::resizeEvent(event);
    viewport()->update();
}

bool TListBoxSuppr::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        if (ShowHint && !toolTip().isEmpty())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return TCustomListBox::viewportEvent(event);
}
