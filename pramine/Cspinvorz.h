#pragma once
// A whole-number edit with a pair of arrow buttons at its right edge. The arrows and the up and
// down keys step the value by Increment; the value is clamped to MinValue and MaxValue (equal
// bounds: no bounds) whenever it is set and when the edit loses the focus. A held arrow repeats
// 400 ms after the press, then every 100 ms.

#include "ustrel/systeme/Bo_menu.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <memory>

// A speed button that repeats its click while it is held down.
class TTimerSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TTimerSpeedButton(QWidget* parent = nullptr) : QToolButton(parent) {}

    bool Repetition = false;
    bool RectangleFocus = false;
    const QTimer* Minuterie() const { return minuterie_.get(); }
    void TimerExpired();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QTimer> minuterie_;
};

class TCSpinButtonVORZ : public QWidget {
    Q_OBJECT
public:
    explicit TCSpinButtonVORZ(QWidget* parent = nullptr);

    TTimerSpeedButton* UpButton() const { return up_; }
    TTimerSpeedButton* DownButton() const { return down_; }
    TTimerSpeedButton* FocusedButton() const { return focused_; }
    void SetFocusBtn(TTimerSpeedButton* bouton);
    // A null picture puts back the library's own arrow.
    void SetUpGlyph(const QPixmap& image);
    void SetDownGlyph(const QPixmap& image);
    void Loaded();
    // W raised to 15; the two buttons share the height and overlap by one pixel.
    void AjusteTaille(int& w, int& h);

    QPointer<QWidget> FocusControl;
    TNotifyEvent OnUpClick;
    TNotifyEvent OnDownClick;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void BtnClick(TTimerSpeedButton* bouton);
    void BtnMouseDown(TTimerSpeedButton* bouton);
    void MontrerFocus(bool montrer);
    bool eventFilter(QObject* objet, QEvent* event) override;

    TTimerSpeedButton* up_;
    TTimerSpeedButton* down_;
    TTimerSpeedButton* focused_;
};

class TCSpinEditVORZ : public QLineEdit {
    Q_OBJECT
public:
    explicit TCSpinEditVORZ(QWidget* parent = nullptr);

    // The text read as a number; a text that is none becomes MinValue.
    int GetValue();
    void SetValue(int valeur);
    int CheckValue(int valeur) const;
    int GetIntValue();
    virtual bool IsValidChar(QChar c) const;
    virtual void UpClick(QObject* Sender);
    virtual void DownClick(QObject* Sender);
    int GetMinHeight() const;
    TCSpinButtonVORZ* Button() const { return bouton_; }

    int MinValue = 0;
    int MaxValue = 0;
    int Increment = 1;
    bool EditorEnabled = true;
    bool AutoSelect = true;

protected:
    // The system beep of a refused key or of an arrow on a read-only edit.
    virtual void Beep();
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void SetEditRect();

    TCSpinButtonVORZ* bouton_;
};
