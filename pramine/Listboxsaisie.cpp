#include "pramine/Listboxsaisie.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A button handler of the list box, recognisable among the handlers a panel keeps.
struct TClicListe {
    TListBoxSaisie* Liste;
    void (TListBoxSaisie::*Methode)(QObject*);
    void operator()(QObject* Sender) const { (Liste->*Methode)(Sender); }
};

bool EstClicDe(const TNotifyEvent& handler, const TListBoxSaisie* liste)
{
    const auto* clic = handler.target<TClicListe>();
    return clic && clic->Liste == liste;
}

}  // namespace

TListBoxSaisie::TListBoxSaisie(QWidget* parent) : TCustomListBox(parent)
{
    SetStyle(lbOwnerDrawVariable);
}

TListBoxSaisie::~TListBoxSaisie()
{
    if (!panelSaisie_ || panelSaisie_->ListBox != this) return;
    panelSaisie_->SetOldOnExit(nullptr);
    if (EstClicDe(panelSaisie_->OnClickOk, this)) panelSaisie_->OnClickOk = panelSaisie_->OldOnClickOk;
    if (EstClicDe(panelSaisie_->OnClickAnnuler, this)) panelSaisie_->OnClickAnnuler = panelSaisie_->OldOnClickAnnuler;
    if (EstClicDe(panelSaisie_->OnClickNavigate, this)) panelSaisie_->OnClickNavigate = nullptr;
    panelSaisie_->ListBox = nullptr;
}

void TListBoxSaisie::Loaded()
{
    if (!panelSaisie_) return;
    if (!panelSaisie_->ListBox) panelSaisie_->ListBox = this;
    panelSaisie_->SetOldOnExit([this](QObject* Sender) { ExitPanelSaisie(Sender); });
    panelSaisie_->hide();
    panelSaisie_->OldOnClickOk = panelSaisie_->OnClickOk;
    if (auto* ok = qobject_cast<QPushButton*>(panelSaisie_->BoutonOk())) ok->setDefault(true);
    panelSaisie_->OldOnClickAnnuler = panelSaisie_->OnClickAnnuler;
}

void TListBoxSaisie::AfficheSaisie()
{
    if (!panelSaisie_) return;
    validation_ = false;
    if (panelSaisie_->parentWidget() != viewport()) panelSaisie_->setParent(viewport());
    if (!panelSaisie_->ListBox) panelSaisie_->ListBox = this;
    panelSaisie_->show();
    AjusteHauteurElement();
    panelSaisie_->AjusteDimension();
    if (panelSaisie_->OnAjustePanelSaisie) panelSaisie_->OnAjustePanelSaisie(this);
    if (OnAvantEdition) OnAvantEdition(this);
    annule_ = false;
    panelSaisie_->OnClickOk = TClicListe{this, &TListBoxSaisie::PanelSaisieBoutonOkOnClick};
    panelSaisie_->OnClickAnnuler = TClicListe{this, &TListBoxSaisie::PanelSaisieBoutonAnnulerOnClick};
    if (panelSaisie_->BoutonNavigate())
        panelSaisie_->OnClickNavigate = TClicListe{this, &TListBoxSaisie::PanelSaisieBoutonNavigateOnClick};
}

void TListBoxSaisie::PasseEnModeModif()
{
    if (currentRow() >= count() || !panelSaisie_) return;
    AfficheSaisie();
    panelSaisie_->SetFocus();
}

void TListBoxSaisie::AjusteHauteurElement()
{
    const int index = currentRow();
    if (index < 0 || index >= count()) return;
    doItemsLayout();
    viewport()->update();
}

void TListBoxSaisie::SaisieCachee()
{
    AjusteHauteurElement();
    if (panelSaisie_) panelSaisie_->OnClickOk = panelSaisie_->OldOnClickOk;
}

void TListBoxSaisie::MasquerPanel()
{
    if (!panelSaisie_) return;
    panelSaisie_->hide();
    AjusteHauteurElement();
}

void TListBoxSaisie::TermineEdition()
{
    MasquerPanel();
    if (OnTermineEdition) OnTermineEdition(this);
}

void TListBoxSaisie::AnnuleEdition()
{
    annule_ = true;
    MasquerPanel();
    if (OnAnnuleEdition) OnAnnuleEdition(this);
}

void TListBoxSaisie::PanelSaisieBoutonOkOnClick(QObject* Sender)
{
    validation_ = true;
    TermineEdition();
    setFocus(Qt::OtherFocusReason);
    if (panelSaisie_ && panelSaisie_->OldOnClickOk && !EstClicDe(panelSaisie_->OldOnClickOk, this))
        panelSaisie_->OldOnClickOk(Sender);
    validation_ = false;
}

void TListBoxSaisie::PanelSaisieBoutonAnnulerOnClick(QObject* Sender)
{
    AnnuleEdition();
    setFocus(Qt::OtherFocusReason);
    if (panelSaisie_ && panelSaisie_->OldOnClickAnnuler) panelSaisie_->OldOnClickAnnuler(Sender);
}

void TListBoxSaisie::PanelSaisieBoutonNavigateOnClick(QObject*)
{
    if (OnNavigateClick) OnNavigateClick(this);
}

void TListBoxSaisie::ExitPanelSaisie(QObject* Sender)
{
    if (!annule_ && !validation_) TermineEdition();
    if (panelSaisie_ && panelSaisie_->OnExit) panelSaisie_->OnExit(Sender);
}

bool TListBoxSaisie::OuvreSurTouche(const QKeyEvent* event) const
{
    // Keys of the panel's own controls come up through the list: they are not the list's.
    if (!hasFocus()) return false;
    const int touche = event->key();
    return (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) && currentRow() >= 0 &&
           event->modifiers() == Qt::NoModifier;
}

bool TListBoxSaisie::event(QEvent* e)
{
    // Enter opens the editor here rather than pressing the window's default button.
    if (e->type() == QEvent::ShortcutOverride && OuvreSurTouche(static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return TCustomListBox::event(e);
}

void TListBoxSaisie::keyPressEvent(QKeyEvent* event)
{
    if (OuvreSurTouche(event)) {
        AfficheSaisie();
        if (panelSaisie_) panelSaisie_->SetFocus();
        event->accept();
        return;
    }
    TCustomListBox::keyPressEvent(event);
}

void TListBoxSaisie::mousePressEvent(QMouseEvent* event)
{
    const int note = event->button() == Qt::LeftButton ? ItemAtPos(event->position().toPoint()) : -1;
    const int avant = currentRow();
    TCustomListBox::mousePressEvent(event);
    if (note >= 0 && DerniereLigneModifiable && note == avant) PasseEnModeModif();
}

void TListBoxSaisie::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (currentRow() == count() - 1) return;
    AfficheSaisie();
    TCustomListBox::mouseDoubleClickEvent(event);
    if (panelSaisie_) panelSaisie_->SetFocus();
}

void TListBoxSaisie::resizeEvent(QResizeEvent* event)
{
    TCustomListBox::resizeEvent(event);
    if (PanelVisible()) panelSaisie_->AjusteDimension();
}

void TListBoxSaisie::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    if (PanelVisible() && index == currentRow()) return;
    TCustomListBox::DrawItem(canvas, index, rect, selected);
}

void TListBoxSaisie::MeasureItem(int index, int& height)
{
    if (PanelVisible() && index == currentRow()) height = panelSaisie_->height();
    TCustomListBox::MeasureItem(index, height);
}
