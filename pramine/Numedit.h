#pragma once
// An edit box that only ever holds a whole number: other characters are refused as they are
// typed, pasted text is filtered, and text set by code that is no 32-bit integer is repaired.

#include <QLineEdit>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The digits of texte in order; a "-" only when moinsPermis and before any digit was kept.
    static QString FiltreNumerique(const QString& texte, bool moinsPermis);
    static bool IsValidChar(QChar c);
    // Pastes the clipboard's digits over the selection, within the maximum length.
    void WMPaste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Change();
};
