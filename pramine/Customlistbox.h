#pragma once
// The list box that the entry controls derive from: items of a fixed height (ItemHeight) or of a
// height each item is asked for, drawn by the control itself or by its owner. Item rectangles are
// in the coordinates of the list's viewport.

#include "ustrel/systeme/Bo_menu.h"

#include <QListWidget>

#include <functional>

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

class TCustomListBox : public QListWidget {
    Q_OBJECT
public:
    using TDrawItemEvent = std::function<void(TCustomListBox* Sender, QPainter& canvas, int index, const QRect& rect, bool selected)>;
    using TMeasureItemEvent = std::function<void(TCustomListBox* Sender, int index, int& height)>;

    explicit TCustomListBox(QWidget* parent = nullptr);
    ~TCustomListBox() override;

    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int hauteur);
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    // The rectangle of an item; empty for an index outside the list.
    QRect ItemRect(int index) const;
    // The item under a point of the viewport, -1 for none.
    int ItemAtPos(const QPoint& point) const;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    // Owner-drawn styles only. The default fills the rectangle and writes the item's text, unless
    // OnDrawItem draws it.
    virtual void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);
    // lbOwnerDrawVariable only; height comes in as ItemHeight.
    virtual void MeasureItem(int index, int& height);
    // Items span the client width unless the list shows several columns.
    virtual int ItemWidth() const { return viewport()->width(); }

private:
    int itemHeight_ = 16;
    TListBoxStyle style_ = lbStandard;
};
