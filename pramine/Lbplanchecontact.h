#pragma once
// A contact sheet: picture files shown as a grid of square cells, each holding the picture scaled
// to fit, or the file's folder and name when no picture can be shown. The items are the full file
// names; the pictures come from a small cache of the last few read.

#include "pramine/Customlistbox.h"

#include "ustrel/systeme/Bo_graphic.h"

#include <algorithm>
#include <memory>

class TLBPlancheContact : public TCustomListBox {
    Q_OBJECT
public:
    static constexpr int kImagesMax = 5;

    explicit TLBPlancheContact(QWidget* parent = nullptr);
    ~TLBPlancheContact() override;

    int NombreLignes() const { return nombreLignes_; }
    // Lays the grid out: n rows of cells filling the height, about square.
    void SetNombreLignes(int n);
    int NombreImgBuffer() const { return nombreImgBuffer_; }
    void SetNombreImgBuffer(int n);
    int Bordure = 5;
    // Makes the picture cache; windows call it once the control is set up.
    void Loaded();
    const TGestMasques* Cache() const { return cache_.get(); }
    int HauteurBarre() const { return hauteurBarre_; }
    // As many columns as cells about as wide as they are high.
    int Colonnes() const { return ItemHeight() > 0 ? std::max(1, width() / ItemHeight()) : 1; }
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) override;

protected:
    int ItemWidth() const override { return viewport()->width() / Colonnes(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    int nombreLignes_ = 1;
    int nombreImgBuffer_ = 3;
    int hauteurBarre_;
    std::unique_ptr<TGestMasques> cache_;
};
