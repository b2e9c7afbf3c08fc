#include "pramine/Jvedit.h"

#include <QKeyEvent>

bool TJvEdit::GardeTouche(const QKeyEvent* event) const
{
    const int touche = event->key();
    return WantAllKeys && (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape);
}

bool TJvEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && GardeTouche(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void TJvEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    // QLineEdit leaves Enter and Escape to its parent, which would hand them to the dialog.
    if (GardeTouche(event)) event->accept();
}
