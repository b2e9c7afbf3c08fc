#include "quorlane/saisie/Bitbtnvorz.h"

#include <QMouseEvent>

void TBitBtnVORZ::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QPushButton::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (OnDblClick) OnDblClick(this);
}
