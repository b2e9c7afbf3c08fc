#pragma once
// A list box that draws every row in its own font and colour, taken from the caller's array of
// fonts, and sizes every row to its font. The array is not owned: it must outlive the list or be
// replaced before it goes; rows beyond its end add default fonts to it. Main thread only.

#include "ustrel/systeme/Bo_gdi.h"

#include <QListWidget>

#include <functional>
#include <vector>

class TListBoxFont : public QListWidget {
public:
    using TDrawItemEvent = std::function<void(TListBoxFont* Sender, QPainter& canvas, int index, const QRect& rect, bool selected)>;
    using TMeasureItemEvent = std::function<void(TListBoxFont* Sender, int index, int& height)>;

    explicit TListBoxFont(QWidget* parent = nullptr);

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void SetvLogFontColor(std::vector<TLogFontColor>* polices);
    // Appends default fonts until the array has one per row.
    void ControleNbFontes();
    // Sizes row i to its font; -1 when there is no row i.
    int MofifierTailleElement(int index);

    // What the delegate asks: false where the list's usual drawing and measure apply.
    virtual bool DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);
    virtual bool MeasureItem(int index, int& hauteur);

private:
    class TDelegue;
    // Element i's font, its height scaled from 96 pixels per inch to the list's density.
    TFont PoliceElement(int index) const;

    std::vector<TLogFontColor>* polices_ = nullptr;
};
