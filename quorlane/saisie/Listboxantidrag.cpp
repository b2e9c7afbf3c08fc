#include "quorlane/saisie/Listboxantidrag.h"

#include <QMouseEvent>

TListBoxAntiDrag::TListBoxAntiDrag(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    connect(this, &QAbstractItemView::clicked, this, [this] { Click(); });
}

void TListBoxAntiDrag::mousePressEvent(QMouseEvent* event)
{
    ligneAvantAppui_ = currentRow();
    QListWidget::mousePressEvent(event);
}

void TListBoxAntiDrag::startDrag(Qt::DropActions actions)
{
    DoStartDrag();
    QListWidget::startDrag(actions);
    DoEndDrag();
}

void TListBoxAntiDrag::DoStartDrag()
{
    glisse_ = true;
    ligneMemorisee_ = ligneAvantAppui_;
}

void TListBoxAntiDrag::DoEndDrag()
{
    glisse_ = false;
    setCurrentRow(ligneMemorisee_);
}

void TListBoxAntiDrag::Click()
{
    if (glisse_) return;
    ligneMemorisee_ = currentRow();
    if (OnClick) OnClick(this);
}
