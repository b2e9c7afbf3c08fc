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
    // The rows are offered as copies: where they go is the owner's business (OnDragDrop), and a
    // drop never takes them out of this list behind its back.
    QListWidget::startDrag(actions & Qt::CopyAction ? Qt::CopyAction : actions);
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
