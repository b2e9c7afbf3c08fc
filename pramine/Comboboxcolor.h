#pragma once
// A colour picker: a drop-down list of swatches, a no-colour item, the 20 colours of the system's
// default palette and "Autre ..." which opens a colour dialog. The owner reads the colour from
// CouleurPersonnelle in OnChange.

#include "ustrel/systeme/Bo_gdi_Types.h"
#include "ustrel/systeme/Bo_menu.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPointer>

#include <array>

class TComboBoxColor : public QComboBox {
    Q_OBJECT
public:
    static constexpr int kNbCouleurs = 20;
    static constexpr int kItemAutre = kNbCouleurs + 1;

    explicit TComboBoxColor(QWidget* parent = nullptr);

    // The 22 empty items, rebuilt as the window is made.
    void CreateWnd();
    TColor CouleurPersonnelle() const { return couleur_; }
    // Selects the matching palette item, or "Autre ..." showing the colour; raises no OnChange.
    void SetCouleurPersonnelle(TColor couleur);
    // The colour of palette entry k, from 1 to 20.
    TColor CouleurPalette(int k) const { return palette_[static_cast<size_t>(k - 1)]; }
    // What picking an item does: called when the user picks one.
    void Change();
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);

    QPointer<QColorDialog> ColorDialog;
    bool PoliceColorisee = false;
    TNotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TColor, kNbCouleurs> palette_;
    TColor couleur_ = 0;
};
