#pragma once
// A grid of the 16 standard colours of the system palette: the left button or the key F picks the
// foreground colour, the other buttons or the key B the background colour. The chosen squares are
// labelled "FG" and "BG", or "FB" when both fall on one square, in a colour that stands out from
// it. Main thread only.

#include "ustrel/systeme/Bo_gdi_Canvas.h"
#include "ustrel/systeme/Bo_menu.h"

#include <QWidget>

#include <array>
#include <cstdint>

// For value n the grid has 16 >> n columns and 1 << n rows.
enum TGridOrderingExtVORZ { go16x1ec, go8x2ec, go4x4ec, go2x8ec, go1x16ec };

struct PALETTEENTRY {
    uint8_t peRed;
    uint8_t peGreen;
    uint8_t peBlue;
    uint8_t peFlags;
};

class TCColorGridExtVORZ : public QWidget {
public:
    explicit TCColorGridExtVORZ(QWidget* parent = nullptr);

    // A click or key re-enables a disabled choice.
    bool ClickEnablesColor = false;
    TFont Font;
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;

    int ForegroundIndex() const { return foregroundIndex_; }
    void SetForegroundIndex(int index);
    int BackgroundIndex() const { return backgroundIndex_; }
    void SetBackgroundIndex(int index);
    bool ForegroundEnabled() const { return foregroundEnabled_; }
    void EnableForeground(bool valeur);
    bool BackgroundEnabled() const { return backgroundEnabled_; }
    void EnableBackground(bool valeur);
    int Selection() const { return selection_; }
    void SetSelection(int index);
    TGridOrderingExtVORZ GridOrdering() const { return gridOrdering_; }
    void SetGridOrdering(TGridOrderingExtVORZ valeur);
    bool Ctl3D() const { return ctl3D_; }
    void SetCtl3D(bool valeur);
    // Off: the grid never takes the focus, so it takes no keys.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool valeur) { setFocusPolicy(valeur ? Qt::TabFocus : Qt::NoFocus); }

    // clNone outside the 16 squares.
    TColor CalcColorFromIndex(int index) const;
    // The first square of the colour, -1 for none.
    int CalcIndexFromColor(TColor couleur) const;
    TColor GetForegroundColor() const { return CalcColorFromIndex(foregroundIndex_); }
    TColor GetBackgroundColor() const { return CalcColorFromIndex(backgroundIndex_); }
    void SetForegroundColor(TColor couleur) { SetForegroundIndex(CalcIndexFromColor(couleur)); }
    void SetBackgroundColor(TColor couleur) { SetBackgroundIndex(CalcIndexFromColor(couleur)); }

    // The square under a point, clamped into the grid; -1 while the grid is too small for a cell.
    int SquareFromPos(int x, int y) const;
    // Trims the control to whole cells and sizes the cells.
    void UpdateCellSizes(bool repeindre);
    int Colonnes() const { return colonnes_; }
    int Lignes() const { return lignes_; }
    int LargeurCellule() const { return largeurCellule_; }
    int HauteurCellule() const { return hauteurCellule_; }
    void Change();
    // The label of the foreground (avant) or background square: "FG", "BG", "FB", or empty while
    // that choice is disabled.
    UnicodeString TexteEtiquette(bool avant) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void DrawSquare(TCanvas& canvas, int index, bool selecteur) const;
    void DrawFgBg(TCanvas& canvas) const;
    void Etiquette(TCanvas& canvas, int index, bool avant) const;
    TRect Cellule(int index) const;
    // The choice of one side: nothing while it is disabled or unchanged.
    void Choisit(int& choix, bool actif, int index);
    // A disabled side that a click may re-enable comes back with no square chosen.
    void Reactive(bool& actif, int& choix);

    std::array<PALETTEENTRY, 20> palette_;
    int foregroundIndex_ = 0;
    int backgroundIndex_ = 0;
    bool foregroundEnabled_ = true;
    bool backgroundEnabled_ = true;
    int selection_ = 0;
    int largeurCellule_ = 0;
    int hauteurCellule_ = 0;
    int colonnes_ = 4;
    int lignes_ = 4;
    TGridOrderingExtVORZ gridOrdering_ = go4x4ec;
    bool ctl3D_ = true;
    bool aLeFocus_ = false;
    Qt::MouseButton bouton_ = Qt::NoButton;
    bool boutonEnfonce_ = false;
};
