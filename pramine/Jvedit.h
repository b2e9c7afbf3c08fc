#pragma once
// The edit box that the date boxes and the entry fields derive from: a grey text (EmptyValue)
// shows while the box is empty, and a box that asks for all keys keeps Enter and Escape for
// itself instead of letting them press the window's default or cancel button.

#include <QLineEdit>

class TJvEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TJvEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    QString EmptyValue() const { return placeholderText(); }
    void SetEmptyValue(const QString& texte) { setPlaceholderText(texte); }
    // What the box answers when the dialog manager asks which keys it wants.
    bool WantAllKeys = false;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool GardeTouche(const QKeyEvent* event) const;
};
