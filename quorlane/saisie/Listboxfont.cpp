#include "quorlane/saisie/Listboxfont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cstring>

namespace {

// The height a row was given, kept on its item.
constexpr int RoleHauteur = Qt::UserRole + 1;

TLogFontColor PoliceParDefaut()
{
    TLogFontColor p;
    static_cast<LOGFONTA&>(p) = LOGFONTA();
    p.lfHeight = -13;
    p.lfWeight = 400;
    std::strncpy(p.lfFaceName, "Times New Roman", sizeof p.lfFaceName - 1);
    p.Couleur = clBlack;
    return p;
}

}  // namespace

class TListBoxFont::TDelegue : public QStyledItemDelegate {
public:
    explicit TDelegue(TListBoxFont* liste) : QStyledItemDelegate(liste), liste_(liste) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!liste_->DrawItem(*painter, index.row(), option.rect, option.state & QStyle::State_Selected))
            QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize taille = QStyledItemDelegate::sizeHint(option, index);
        if (const QVariant fixee = index.data(RoleHauteur); fixee.isValid()) {
            taille.setHeight(fixee.toInt());
            return taille;
        }
        int hauteur = taille.height();
        if (liste_->MeasureItem(index.row(), hauteur)) taille.setHeight(hauteur);
        return taille;
    }

private:
    TListBoxFont* liste_;
};

TListBoxFont::TListBoxFont(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new TDelegue(this));
}

void TListBoxFont::SetvLogFontColor(std::vector<TLogFontColor>* polices)
{
    polices_ = polices;
    if (!polices_) return;
    ControleNbFontes();
    for (int i = 0; i < static_cast<int>(polices_->size()); ++i) MofifierTailleElement(i);
}

void TListBoxFont::ControleNbFontes()
{
    if (!polices_) return;
    while (static_cast<int>(polices_->size()) < count()) polices_->push_back(PoliceParDefaut());
}

TFont TListBoxFont::PoliceElement(int index) const
{
    TFont police;
    LogFontColor_to_Font(&police, (*polices_)[static_cast<std::size_t>(index)], logicalDpiY());
    return police;
}

int TListBoxFont::MofifierTailleElement(int index)
{
    if (!polices_ || index < 0 || index >= static_cast<int>(polices_->size()) || index >= count()) return -1;
    TFont police;
    police.SetHandle((*polices_)[static_cast<std::size_t>(index)]);
    const QFontMetrics mesure(police.ToQFont());
    item(index)->setData(RoleHauteur, MulDiv(mesure.height(), logicalDpiY(), 96));
    scheduleDelayedItemsLayout();
    return 0;
}

bool TListBoxFont::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    if (OnDrawItem) {
        OnDrawItem(this, canvas, index, rect, selected);
        return true;
    }
    if (!polices_) return false;
    if (index >= static_cast<int>(polices_->size())) ControleNbFontes();
    if (index < 0 || index >= static_cast<int>(polices_->size())) return false;
    TCanvas dessin(canvas);
    dessin.Brush.Color = selected ? clHighlight : clWindow;
    dessin.FillRect(TRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1));
    dessin.Font = PoliceElement(index);
    if (selected) dessin.Font.Color = clHighlightText;
    dessin.Brush.Style = bsClear;
    dessin.TextOut(rect.left(), rect.top(), item(index)->text());
    return true;
}

bool TListBoxFont::MeasureItem(int index, int& hauteur)
{
    if (OnMeasureItem) {
        OnMeasureItem(this, index, hauteur);
        return true;
    }
    if (!polices_) return false;
    if (index >= static_cast<int>(polices_->size())) ControleNbFontes();
    if (index < 0 || index >= static_cast<int>(polices_->size())) return false;
    hauteur = MulDiv(3 - (*polices_)[static_cast<std::size_t>(index)].lfHeight, logicalDpiY(), 96);
    return true;
}
