#pragma once
// A validity flag: a lime rectangle while valid, a red circle while not, both without outline.
// A new flag is valid and shows a plain white rectangle with a black outline until Valide is
// first assigned. Main thread only.

#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include <QWidget>

enum TShapeType { stRectangle, stCircle };

class TDrappeau : public QWidget {
public:
    explicit TDrappeau(QWidget* parent = nullptr) : QWidget(parent) {}

    bool Valide() const { return valide_; }
    void SetValide(bool valeur);

    TBrush Brush;
    TPen Pen;
    TShapeType Shape = stRectangle;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool valide_ = true;
};
