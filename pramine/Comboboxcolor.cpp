#include "pramine/Comboboxcolor.h"

#include "pramine/Dessinbords.h"

#include "pramine/Deleguedessin.h"

#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include <QPainter>
#include <QStylePainter>

namespace {

// The system's default palette: its 20 static colours, in order.
constexpr std::array<TColor, TComboBoxColor::kNbCouleurs> kPaletteDefaut = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
    RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
    RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

}  // namespace

TComboBoxColor::TComboBoxColor(QWidget* parent) : QComboBox(parent), palette_(kPaletteDefaut)
{
    setItemDelegate(new TDelegueDessin(
        this, [](const QStyleOptionViewItem& option, int) { return QSize(option.rect.width(), 16); },
        [this](QPainter& canvas, int index, const QRect& rect, bool selected) {
            DrawItem(canvas, index, rect, selected);
            return true;
        }));
    connect(this, &QComboBox::activated, this, &TComboBoxColor::Change);
    CreateWnd();
}

void TComboBoxColor::CreateWnd()
{
    clear();
    for (int i = 0; i <= kItemAutre; ++i) addItem(QString());
}

void TComboBoxColor::SetCouleurPersonnelle(TColor couleur)
{
    couleur_ = couleur;
    int item = kItemAutre;
    for (int k = kNbCouleurs; k >= 1; --k)
        if (CouleurPalette(k) == couleur) {
            item = k;
            break;
        }
    setCurrentIndex(item);
    update();
}

void TComboBoxColor::Change()
{
    const int item = currentIndex();
    if (ColorDialog && item == kItemAutre) {
        ColorDialog->setCurrentColor(ToQColor(couleur_));
        ColorDialog->setParent(window(), ColorDialog->windowFlags());
        // A cancelled dialog leaves the colour as it was.
        if (ColorDialog->exec() == QDialog::Accepted) couleur_ = FromQColor(ColorDialog->currentColor());
    } else if (item == 0) {
        couleur_ = 0;
    } else if (item >= 1 && item <= kNbCouleurs) {
        couleur_ = CouleurPalette(item);
    }
    if (OnChange) OnChange(this);
}

void TComboBoxColor::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    const int l = rect.left();
    const int t = rect.top();
    const int rt = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    canvas.fillRect(rect, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    if (index == 0) {
        const QRect r = RectBords(l + 2, t + 2, rt - 2, b - 2);
        canvas.fillRect(r, Qt::white);
        canvas.setPen(QPen(palette().color(QPalette::Text), 1));
        canvas.drawLine(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
        canvas.drawLine(r.left(), r.top() + r.height(), r.left() + r.width(), r.top());
    } else if (index >= 1 && index <= kNbCouleurs) {
        const QColor c = ToQColor(CouleurPalette(index));
        int droite = rt;
        if (PoliceColorisee) {
            droite = l + 50;
            const QRect texte = RectBords(l + 60, t, rt, b);
            canvas.setClipRect(texte);
            canvas.setPen(c);
            canvas.drawText(texte, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Couleur de texte"));
            canvas.setClipping(false);
        }
        canvas.fillRect(RectBords(l + 2, t + 2, droite - 2, b - 2), c);
    } else if (index == kItemAutre) {
        canvas.setPen(Qt::black);
        canvas.setClipRect(rect);
        canvas.drawText(QPoint(l + 5, t + 1 + canvas.fontMetrics().ascent()), QStringLiteral("Autre ..."));
        canvas.setClipping(false);
        const int haut = t + 2;
        const int bas = b - 2;
        const int droite = rt - 2;
        canvas.fillRect(RectBords(droite - 4 * (bas - haut), haut, droite, bas), ToQColor(couleur_));
    }
}

void TComboBoxColor::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    DrawItem(peintre, currentIndex(), style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this),
             false);
}
