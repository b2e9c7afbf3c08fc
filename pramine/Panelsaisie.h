#pragma once
// The entry panel that an editable list box lays over its selected item: it carries the entry
// controls and the OK, Cancel and Navigate buttons of one edit and knows which control takes the
// focus. The buttons' click handlers are members so that the list box can take them over and
// give them back.

#include "ustrel/systeme/Bo_menu.h"

#include <QAbstractButton>
#include <QFrame>
#include <QPointer>

class TListBoxSaisie;

class TPanelSaisie : public QFrame {
    Q_OBJECT
public:
    explicit TPanelSaisie(QWidget* parent = nullptr);
    ~TPanelSaisie() override;

    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* controle) { focusControl_ = controle; }
    QAbstractButton* BoutonOk() const { return boutonOk_; }
    QAbstractButton* BoutonAnnuler() const { return boutonAnnuler_; }
    QAbstractButton* BoutonNavigate() const { return boutonNavigate_; }
    void SetBoutonOk(QAbstractButton* bouton);
    void SetBoutonAnnuler(QAbstractButton* bouton);
    void SetBoutonNavigate(QAbstractButton* bouton);

    // Installs what runs when the focus leaves the panel and its controls.
    void SetOldOnExit(const TNotifyEvent& handler) { onExitHerite_ = handler; }
    // Focuses FocusControl instead of the panel.
    void SetFocus();
    int GetHeight() const { return height(); }
    void SetHeight(int hauteur);
    // Over the selected item of the list box, at the panel's own height.
    void AjusteDimension();

    TNotifyEvent OnExit;
    TNotifyEvent OnAjustePanelSaisie;
    TNotifyEvent OnClickOk;
    TNotifyEvent OnClickAnnuler;
    TNotifyEvent OnClickNavigate;

    // Filled by the list box that the panel serves.
    QPointer<TListBoxSaisie> ListBox;
    TNotifyEvent OldOnClickOk;
    TNotifyEvent OldOnClickAnnuler;

private:
    void FocusChange(QWidget* ancien, QWidget* nouveau);
    void Brancher(QAbstractButton* bouton, TNotifyEvent TPanelSaisie::*handler);

    QPointer<QWidget> focusControl_;
    QPointer<QAbstractButton> boutonOk_;
    QPointer<QAbstractButton> boutonAnnuler_;
    QPointer<QAbstractButton> boutonNavigate_;
    TNotifyEvent onExitHerite_;
};
