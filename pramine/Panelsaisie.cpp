#include "pramine/Panelsaisie.h"

#include "pramine/Listboxsaisie.h"

#include <QApplication>
#include <QShortcut>

TPanelSaisie::TPanelSaisie(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    connect(qApp, &QApplication::focusChanged, this, &TPanelSaisie::FocusChange);
    // Enter and Escape act on the panel's own buttons, whatever window holds the panel.
    auto* entree = new QShortcut(QKeySequence(Qt::Key_Return), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    auto* pave = new QShortcut(QKeySequence(Qt::Key_Enter), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    const auto cliquer = [](const QPointer<QAbstractButton>& bouton) {
        if (bouton && bouton->isEnabled()) bouton->click();
    };
    connect(entree, &QShortcut::activated, this, [this, cliquer] { cliquer(boutonOk_); });
    connect(pave, &QShortcut::activated, this, [this, cliquer] { cliquer(boutonOk_); });
    connect(echap, &QShortcut::activated, this, [this, cliquer] { cliquer(boutonAnnuler_); });
}

TPanelSaisie::~TPanelSaisie()
{
    disconnect(qApp, &QApplication::focusChanged, this, &TPanelSaisie::FocusChange);
}

void TPanelSaisie::Brancher(QAbstractButton* bouton, TNotifyEvent TPanelSaisie::*handler)
{
    if (!bouton) return;
    connect(bouton, &QAbstractButton::clicked, this, [this, bouton, handler] {
        // A copy: the handler may install another one while it runs.
        const TNotifyEvent h = this->*handler;
        if (h) h(bouton);
    });
}

void TPanelSaisie::SetBoutonOk(QAbstractButton* bouton)
{
    boutonOk_ = bouton;
    Brancher(bouton, &TPanelSaisie::OnClickOk);
}

void TPanelSaisie::SetBoutonAnnuler(QAbstractButton* bouton)
{
    boutonAnnuler_ = bouton;
    Brancher(bouton, &TPanelSaisie::OnClickAnnuler);
}

void TPanelSaisie::SetBoutonNavigate(QAbstractButton* bouton)
{
    boutonNavigate_ = bouton;
    Brancher(bouton, &TPanelSaisie::OnClickNavigate);
}

void TPanelSaisie::SetFocus()
{
    if (focusControl_) focusControl_->setFocus(Qt::OtherFocusReason);
}

void TPanelSaisie::SetHeight(int hauteur)
{
    resize(width(), hauteur);
    if (ListBox) ListBox->AjusteHauteurElement();
}

void TPanelSaisie::AjusteDimension()
{
    if (!ListBox) return;
    const int index = ListBox->currentRow();
    if (index >= 0 && index < ListBox->count()) {
        const QRect r = ListBox->ItemRect(index);
        setGeometry(r.left(), r.top(), r.width(), height());
    } else {
        setGeometry(x(), y(), ListBox->viewport()->width(), height());
    }
}

void TPanelSaisie::FocusChange(QWidget* ancien, QWidget* nouveau)
{
    // A window that is merely deactivated keeps its focus: that is no exit.
    if (!ancien || !nouveau || !onExitHerite_) return;
    if ((ancien == this || isAncestorOf(ancien)) && nouveau != this && !isAncestorOf(nouveau)) onExitHerite_(this);
}
