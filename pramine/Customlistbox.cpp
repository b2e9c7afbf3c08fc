#include "pramine/Customlistbox.h"

#include "pramine/Deleguedessin.h"

#include <QPainter>

TCustomListBox::TCustomListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TDelegueDessin(
        this,
        [this](const QStyleOptionViewItem&, int index) {
            int hauteur = itemHeight_;
            if (style_ == lbOwnerDrawVariable) MeasureItem(index, hauteur);
            return QSize(ItemWidth(), hauteur);
        },
        [this](QPainter& canvas, int index, const QRect& rect, bool selected) {
            if (style_ == lbStandard) return false;
            DrawItem(canvas, index, rect, selected);
            return true;
        }));
    // Items span the client width, as the rows of a list box do.
    setResizeMode(QListView::Adjust);
}

TCustomListBox::~TCustomListBox() = default;

void TCustomListBox::SetItemHeight(int hauteur)
{
    itemHeight_ = hauteur;
    doItemsLayout();
}

void TCustomListBox::SetStyle(TListBoxStyle style)
{
    style_ = style;
    doItemsLayout();
    viewport()->update();
}

QRect TCustomListBox::ItemRect(int index) const
{
    if (index < 0 || index >= count()) return {};
    // The rectangles follow a change of size at once, not at the next paint.
    const_cast<TCustomListBox*>(this)->executeDelayedItemsLayout();
    return visualItemRect(item(index));
}

int TCustomListBox::ItemAtPos(const QPoint& point) const
{
    const_cast<TCustomListBox*>(this)->executeDelayedItemsLayout();
    const QModelIndex index = indexAt(point);
    return index.isValid() ? index.row() : -1;
}

void TCustomListBox::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    if (OnDrawItem) {
        OnDrawItem(this, canvas, index, rect, selected);
        return;
    }
    const QPalette& p = palette();
    canvas.fillRect(rect, selected ? p.color(QPalette::Highlight) : p.color(QPalette::Base));
    canvas.setPen(selected ? p.color(QPalette::HighlightedText) : p.color(QPalette::Text));
    canvas.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, item(index)->text());
}

void TCustomListBox::MeasureItem(int index, int& height)
{
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}
