#include "pramine/Cspinvorz.h"

#include "platform/FormatSettings.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <algorithm>

void TTimerSpeedButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (!Repetition) return;
    if (!minuterie_) {
        minuterie_ = std::make_unique<QTimer>();
        connect(minuterie_.get(), &QTimer::timeout, this, &TTimerSpeedButton::TimerExpired);
    }
    minuterie_->setInterval(400);
    minuterie_->start();
}

void TTimerSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    QToolButton::mouseReleaseEvent(event);
    if (minuterie_) minuterie_->stop();
}

void TTimerSpeedButton::TimerExpired()
{
    minuterie_->setInterval(100);
    if (!isDown()) return;
    click();
    // A click lets the button up; it is still held.
    setDown(true);
}

void TTimerSpeedButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    if (!RectangleFocus) return;
    QStylePainter peintre(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(3, 3, -3, -3).translated(isDown() ? QPoint(1, 1) : QPoint());
    peintre.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

// ---------------------------------------------------------------------------------------------

TCSpinButtonVORZ::TCSpinButtonVORZ(QWidget* parent)
    : QWidget(parent), up_(new TTimerSpeedButton(this)), down_(new TTimerSpeedButton(this)), focused_(up_)
{
    for (TTimerSpeedButton* bouton : {up_, down_}) {
        bouton->Repetition = true;
        bouton->setFocusPolicy(Qt::NoFocus);
        bouton->installEventFilter(this);
        connect(bouton, &QToolButton::clicked, this, [this, bouton] { BtnClick(bouton); });
    }
    SetUpGlyph(QPixmap());
    SetDownGlyph(QPixmap());
    setFocusPolicy(Qt::NoFocus);
    resize(20, 25);
}

void TCSpinButtonVORZ::SetUpGlyph(const QPixmap& image)
{
    up_->setIcon(image.isNull() ? QPixmap(QStringLiteral(":/pramine/SpinUp")) : image);
}

void TCSpinButtonVORZ::SetDownGlyph(const QPixmap& image)
{
    down_->setIcon(image.isNull() ? QPixmap(QStringLiteral(":/pramine/SpinDown")) : image);
}

void TCSpinButtonVORZ::AjusteTaille(int& w, int& h)
{
    w = std::max(w, 15);
    up_->setGeometry(0, 0, w, h / 2);
    down_->setGeometry(0, up_->height() - 1, w, h - up_->height() + 1);
}

void TCSpinButtonVORZ::Loaded()
{
    int w = width();
    int h = height();
    AjusteTaille(w, h);
    if (w != width() || h != height()) resize(w, h);
}

void TCSpinButtonVORZ::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Loaded();
}

void TCSpinButtonVORZ::SetFocusBtn(TTimerSpeedButton* bouton)
{
    if (focusPolicy() == Qt::NoFocus || !isEnabled() || bouton == focused_) return;
    focused_->RectangleFocus = false;
    focused_->update();
    focused_ = bouton;
    if (hasFocus()) {
        focused_->RectangleFocus = true;
        update();
        focused_->update();
    }
}

void TCSpinButtonVORZ::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        SetFocusBtn(up_);
        up_->click();
        break;
    case Qt::Key_Down:
        SetFocusBtn(down_);
        down_->click();
        break;
    case Qt::Key_Space:
        focused_->click();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TCSpinButtonVORZ::MontrerFocus(bool montrer)
{
    focused_->RectangleFocus = montrer;
    focused_->update();
}

void TCSpinButtonVORZ::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    MontrerFocus(true);
}

void TCSpinButtonVORZ::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    MontrerFocus(false);
}

void TCSpinButtonVORZ::BtnMouseDown(TTimerSpeedButton* bouton)
{
    SetFocusBtn(bouton);
    if (FocusControl && FocusControl->focusPolicy() != Qt::NoFocus && FocusControl->isEnabled() && !FocusControl->hasFocus())
        FocusControl->setFocus(Qt::MouseFocusReason);
    else if (focusPolicy() != Qt::NoFocus && !hasFocus() && isEnabled())
        setFocus(Qt::MouseFocusReason);
}

bool TCSpinButtonVORZ::eventFilter(QObject* objet, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        BtnMouseDown(objet == up_ ? up_ : down_);
    return QWidget::eventFilter(objet, event);
}

void TCSpinButtonVORZ::BtnClick(TTimerSpeedButton* bouton)
{
    const TNotifyEvent& evenement = bouton == up_ ? OnUpClick : OnDownClick;
    if (evenement) evenement(this);
}

// ---------------------------------------------------------------------------------------------

TCSpinEditVORZ::TCSpinEditVORZ(QWidget* parent) : QLineEdit(parent), bouton_(new TCSpinButtonVORZ(this))
{
    bouton_->resize(15, 17);
    bouton_->FocusControl = this;
    bouton_->OnUpClick = [this](QObject* Sender) { UpClick(Sender); };
    bouton_->OnDownClick = [this](QObject* Sender) { DownClick(Sender); };
    setText(QStringLiteral("0"));
    // Never lower than its font needs: layouts and resizing keep to it.
    setMinimumHeight(GetMinHeight());
    SetEditRect();
}

int TCSpinEditVORZ::GetValue()
{
    bool ok = false;
    const int valeur = text().trimmed().toInt(&ok);
    if (ok) return valeur;
    setText(QString::number(MinValue));
    return MinValue;
}

void TCSpinEditVORZ::SetValue(int valeur)
{
    setText(QString::number(CheckValue(valeur)));
}

int TCSpinEditVORZ::CheckValue(int valeur) const
{
    if (MinValue == MaxValue) return valeur;
    if (valeur < MinValue) return MinValue;
    if (valeur > MaxValue) return MaxValue;
    return valeur;
}

int TCSpinEditVORZ::GetIntValue()
{
    bool ok = false;
    const int valeur = QString::number(GetValue()).toInt(&ok);
    return ok ? valeur : 0;
}

bool TCSpinEditVORZ::IsValidChar(QChar c) const
{
    const char16_t code = c.unicode();
    const bool valide = code == FormatSettings.DecimalSeparator || code == u'+' || code == u'-' ||
                        (code >= u'0' && code <= u'9') || (code < 0x20 && code != 0x0D);
    if (!valide || EditorEnabled) return valide;
    return code < 0x20 && code != 0x08;
}

void TCSpinEditVORZ::Beep()
{
    QApplication::beep();
}

void TCSpinEditVORZ::UpClick(QObject*)
{
    if (isReadOnly()) Beep();
    else SetValue(GetValue() + Increment);
}

void TCSpinEditVORZ::DownClick(QObject*)
{
    if (isReadOnly()) Beep();
    else SetValue(GetValue() - Increment);
}

void TCSpinEditVORZ::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up) UpClick(this);
    else if (event->key() == Qt::Key_Down) DownClick(this);
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        if (EditorEnabled && !isReadOnly()) QLineEdit::keyPressEvent(event);
        event->accept();
        return;
    }
    const QString saisi = event->text();
    if (saisi.size() == 1 && !IsValidChar(saisi.front())) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TCSpinEditVORZ::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (!EditorEnabled || isReadOnly())
        for (const char16_t* nom : {u"edit-cut", u"edit-paste"})
            if (QAction* action = menu->findChild<QAction*>(QString::fromUtf16(nom))) action->setEnabled(false);
    menu->exec(event->globalPos());
}

void TCSpinEditVORZ::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (AutoSelect && !(QApplication::mouseButtons() & Qt::LeftButton)) selectAll();
}

void TCSpinEditVORZ::focusOutEvent(QFocusEvent* event)
{
    const int valeur = GetValue();
    if (CheckValue(valeur) != valeur) SetValue(valeur);
    QLineEdit::focusOutEvent(event);
}

int TCSpinEditVORZ::GetMinHeight() const
{
    const QFontMetrics systeme(QApplication::font());
    const QFontMetrics propre(font());
    const int i = std::min(systeme.height(), propre.height());
    return propre.height() + i / 4 + 4 * 1 + 2;
}

void TCSpinEditVORZ::SetEditRect()
{
    // The text stops short of the buttons.
    setTextMargins(0, 0, bouton_->width() + 2, 0);
}

void TCSpinEditVORZ::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) setMinimumHeight(GetMinHeight());
}

void TCSpinEditVORZ::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    bouton_->setGeometry(width() - bouton_->width(), 0, bouton_->width(), height());
    SetEditRect();
}
