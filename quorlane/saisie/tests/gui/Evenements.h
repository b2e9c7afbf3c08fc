#pragma once
// Mouse and key events delivered straight to a widget, as the window system would send them.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

inline void Souris(QWidget* cible, QEvent::Type type, QPoint position, Qt::MouseButton bouton,
                   Qt::MouseButtons enfonces)
{
    QMouseEvent event(type, QPointF(position), QPointF(cible->mapToGlobal(position)), bouton, enfonces, Qt::NoModifier);
    QApplication::sendEvent(cible, &event);
}

inline void Presse(QWidget* cible, QPoint position, Qt::MouseButton bouton = Qt::LeftButton)
{
    Souris(cible, QEvent::MouseButtonPress, position, bouton, bouton);
}

inline void Deplace(QWidget* cible, QPoint position, Qt::MouseButtons enfonces)
{
    Souris(cible, QEvent::MouseMove, position, Qt::NoButton, enfonces);
}

inline void Relache(QWidget* cible, QPoint position, Qt::MouseButton bouton = Qt::LeftButton)
{
    Souris(cible, QEvent::MouseButtonRelease, position, bouton, Qt::NoButton);
}

inline void Touche(QWidget* cible, int touche, const QString& texte = QString())
{
    QKeyEvent event(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(cible, &event);
}
