#include "pramine/Numedit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::Change);
}

QString TNumEdit::FiltreNumerique(const QString& texte, bool moinsPermis)
{
    QString resultat;
    for (const QChar c : texte) {
        if (c >= u'0' && c <= u'9') resultat += c;
        else if (c == u'-' && moinsPermis && resultat.isEmpty()) resultat += c;
    }
    return resultat;
}

bool TNumEdit::IsValidChar(QChar c)
{
    return c == u'-' || (c >= u'0' && c <= u'9');
}

void TNumEdit::WMPaste()
{
    if (isReadOnly()) return;
    const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
    QString filtre = FiltreNumerique(QGuiApplication::clipboard()->text(), debut == 0);
    const int place = std::max(0, maxLength() + static_cast<int>(selectedText().size()) - static_cast<int>(text().size()));
    if (filtre.size() > place) filtre.truncate(place);
    insert(filtre);
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        WMPaste();
        event->accept();
        return;
    }
    const QString saisi = event->text();
    if (!saisi.isEmpty() && saisi.front().unicode() >= 32 && !IsValidChar(saisi.front())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Paste goes through the same filter as the keyboard's.
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* coller = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(coller, &QAction::triggered, nullptr, nullptr);
        connect(coller, &QAction::triggered, this, &TNumEdit::WMPaste);
    }
    menu->exec(event->globalPos());
}

void TNumEdit::Change()
{
    const QString texte = text();
    if (texte.isEmpty() || texte == u"-") return;
    bool ok = false;
    texte.toInt(&ok);
    if (ok) return;
    const QString filtre = FiltreNumerique(texte, true);
    setText(filtre != texte ? filtre : QString());
}
