#pragma once
// The item delegate of the owner-drawn lists and combo boxes: the control gives each item's size
// and draws it, or leaves the drawing to the style.

#include <QPainter>
#include <QStyledItemDelegate>

#include <functional>

class TDelegueDessin : public QStyledItemDelegate {
public:
    using TTaille = std::function<QSize(const QStyleOptionViewItem& option, int index)>;
    // False when the control leaves the item to the style.
    using TDessin = std::function<bool(QPainter& canvas, int index, const QRect& rect, bool selected)>;

    TDelegueDessin(QObject* parent, TTaille taille, TDessin dessin)
        : QStyledItemDelegate(parent), taille_(std::move(taille)), dessin_(std::move(dessin))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return taille_(option, index.row());
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const bool dessine = dessin_(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
        painter->restore();
        if (!dessine) QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TTaille taille_;
    TDessin dessin_;
};
