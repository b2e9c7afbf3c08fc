#include "pramine/Customlistbox.h"

#include <QPainter>
#include <QStyledItemDelegate>

class TCustomListBox::TDelegue : public QStyledItemDelegate {
public:
    explicit TDelegue(TCustomListBox* liste) : QStyledItemDelegate(liste), liste_(liste) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        int hauteur = liste_->itemHeight_;
        if (liste_->style_ == lbOwnerDrawVariable) liste_->MeasureItem(index.row(), hauteur);
        return {liste_->ItemWidth(), hauteur};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (liste_->style_ == lbStandard) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        liste_->DrawItem(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }

private:
    TCustomListBox* liste_;
};

TCustomListBox::TCustomListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TDelegue(this));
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
