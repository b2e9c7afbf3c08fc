#pragma once
// A list box whose selected item is edited in place: an entry panel (TPanelSaisie) is laid over
// the item, the item grows to the panel's height, and OK, Cancel or leaving the panel ends the
// edit. The owner fills the panel's controls in OnAvantEdition and reads them back in
// OnTermineEdition.

#include "pramine/Customlistbox.h"
#include "pramine/Panelsaisie.h"

#include <QPointer>

class TListBoxSaisie : public TCustomListBox {
    Q_OBJECT
public:
    explicit TListBoxSaisie(QWidget* parent = nullptr);
    // A panel that outlives the list gets its buttons' own handlers back.
    ~TListBoxSaisie() override;

    TPanelSaisie* PanelSaisie() const { return panelSaisie_; }
    void SetPanelSaisie(TPanelSaisie* panel) { panelSaisie_ = panel; }
    // Binds the panel and its buttons, as the window is made; windows call it once built.
    void Loaded();

    bool DerniereLigneModifiable = false;
    TNotifyEvent OnAvantEdition;
    TNotifyEvent OnTermineEdition;
    TNotifyEvent OnAnnuleEdition;
    TNotifyEvent OnNavigateClick;

    void PasseEnModeModif();
    virtual void AfficheSaisie();
    virtual void TermineEdition();
    virtual void AnnuleEdition();
    void AjusteHauteurElement();
    void SaisieCachee();

    void PanelSaisieBoutonOkOnClick(QObject* Sender);
    void PanelSaisieBoutonAnnulerOnClick(QObject* Sender);
    void PanelSaisieBoutonNavigateOnClick(QObject* Sender);
    void ExitPanelSaisie(QObject* Sender);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) override;
    void MeasureItem(int index, int& height) override;

private:
    bool PanelVisible() const { return panelSaisie_ && panelSaisie_->isVisible(); }
    void MasquerPanel();
    bool OuvreSurTouche(const QKeyEvent* event) const;

    QPointer<TPanelSaisie> panelSaisie_;
    bool annule_ = false;
    bool validation_ = false;
};
