#include "pramine/Rectselection.h"

#include "pramine/Dessinbords.h"

#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clYellow = 0x00FFFF;

bool PoigneeValide(int k)
{
    return k >= 0 && k < 4;
}

}  // namespace

TRectSelection::TRectSelection(QWidget* parent) : QWidget(parent), CouleurFormeNormal(clMenu), CouleurFormeSurvol(clYellow)
{
    setMouseTracking(true);
    CalculeCoordonnees();
}

void TRectSelection::SetMarge(int marge)
{
    marge_ = marge;
    CalculeCoordonnees();
}

void TRectSelection::SetLargeurCoin(int largeur)
{
    largeurCoin_ = largeur;
    CalculeCoordonnees();
}

void TRectSelection::SetEspacementCases(int espacement)
{
    espacement_ = espacement;
    CalculeCoordonnees();
}

void TRectSelection::SetTypeCoin(int coin, int image)
{
    if (PoigneeValide(coin)) typeCoin_[static_cast<size_t>(coin)] = image;
}

void TRectSelection::SetTypeBord(int bord, int image)
{
    if (PoigneeValide(bord)) typeBord_[static_cast<size_t>(bord)] = image;
}

int TRectSelection::GetCoinsChecked(int coin) const
{
    return PoigneeValide(coin) ? etatsCoins_[static_cast<size_t>(coin)] : 0;
}

int TRectSelection::GetBordsChecked(int bord) const
{
    return PoigneeValide(bord) ? etatsBords_[static_cast<size_t>(bord)] : 0;
}

QRect TRectSelection::RectCoin(int coin) const
{
    return PoigneeValide(coin) ? rectsCoins_[static_cast<size_t>(coin)] : QRect();
}

QRect TRectSelection::RectBord(int bord) const
{
    return PoigneeValide(bord) ? rectsBords_[static_cast<size_t>(bord)] : QRect();
}

bool TRectSelection::Contient(const TEtats& etats, int etat)
{
    return std::find(etats.begin(), etats.end(), etat) != etats.end();
}

bool TRectSelection::Touche(const QRect& r, const QPoint& p)
{
    return r.left() < p.x() && p.x() < r.left() + r.width() && r.top() < p.y() && p.y() < r.top() + r.height();
}

void TRectSelection::RAZFormesSelectionnees()
{
    etatsCoins_.fill(0);
    etatsBords_.fill(0);
}

void TRectSelection::CalculeCoordonnees()
{
    const int m = marge_;
    const int c = largeurCoin_;
    const int e = espacement_;
    const int w = width();
    const int h = height();
    rectsCoins_ = {RectBords(m - c, m - c, m + c, m + c), RectBords(m - c, h - m - c, m + c, h - m + c),
                   RectBords(w - m - c, h - m - c, w - m + c, h - m + c), RectBords(w - m - c, m - c, w - m + c, m + c)};
    rectsBords_ = {RectBords(m - c, m + c + e, m + c, h - m - c - e), RectBords(m + c + e, h - m - c, w - m - c - e, h - m + c),
                   RectBords(w - m - c, m + c + e, w - m + c, h - m - c - e), RectBords(m + c + e, m - c, w - m - c - e, m + c)};
}

void TRectSelection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CalculeCoordonnees();
}

bool TRectSelection::Survoler(TEtats& etats, const TRects& rects, bool autreSelection, int base, const QPoint& p)
{
    bool touche = false;
    for (size_t k = 0; k < 4; ++k) {
        if (etats[k] >= 3) continue;
        if (!Touche(rects[k], p)) {
            etats[k] = 0;
            continue;
        }
        touche = true;
        etats[k] = autreSelection ? 1 : 2;
        const int numero = base + static_cast<int>(k);
        if (OnSurvol && dernierSurvol_ != numero) {
            dernierSurvol_ = numero;
            OnSurvol(this);
        }
    }
    return touche;
}

void TRectSelection::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    const bool coin = Survoler(etatsCoins_, rectsCoins_, ctrl && IsBordsSelectionne(), 0, p);
    const bool bord = Survoler(etatsBords_, rectsBords_, ctrl && IsCoinsSelectionne(), 10, p);
    if (!coin && !bord && OnSurvolVide && dernierSurvol_ != kAucunePoignee) {
        dernierSurvol_ = kAucunePoignee;
        OnSurvolVide(this);
    }
    update();
}

bool TRectSelection::Cliquer(TEtats& etats, const TRects& rects, const QPoint& p, bool ctrl, Qt::MouseButton bouton)
{
    for (size_t k = 0; k < 4; ++k) {
        if (!Touche(rects[k], p)) continue;
        int& etat = etats[k];
        if (etat == 2 && Contient(etats, 3) && ctrl) {
            etat = 3;
        } else if (etat == 2 || etat == 1) {
            RAZFormesSelectionnees();
            etat = 3;
        } else if (etat == 3) {
            etat = 0;
        }
        const TNotifyEvent& evenement = bouton == Qt::LeftButton ? OnLeftClick : OnRightClick;
        if ((bouton == Qt::LeftButton || bouton == Qt::RightButton) && evenement) evenement(this);
        return true;
    }
    return false;
}

void TRectSelection::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    if (Cliquer(etatsCoins_, rectsCoins_, p, ctrl, event->button())) return;
    if (Cliquer(etatsBords_, rectsBords_, p, ctrl, event->button())) return;
    if (ctrl) return;
    RAZFormesSelectionnees();
    if (OnClickVide) OnClickVide(this);
}

void TRectSelection::DessineRectangle(QPainter& canvas)
{
    canvas.setBrush(Qt::white);
    canvas.setPen(Qt::black);
    canvas.drawRect(RectBords(marge_, marge_, width() - marge_, height() - marge_).adjusted(0, 0, -1, -1));
}

void TRectSelection::DessineZone(QPainter& canvas)
{
    const auto poignee = [&](const QRect& r, int etat) {
        canvas.setBrush(ToQColor(etat == 2 ? CouleurFormeSurvol : CouleurFormeNormal));
        canvas.setPen(Qt::black);
        canvas.drawRect(r.adjusted(0, 0, -1, -1));
        DrawEdge(canvas, r, etat == 3 ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    };
    for (size_t k = 0; k < 4; ++k) poignee(rectsCoins_[k], etatsCoins_[k]);
    for (size_t k = 0; k < 4; ++k) poignee(rectsBords_[k], etatsBords_[k]);
    if (images_.empty()) return;
    const int q = (2 * largeurCoin_ - 16) / 2;
    const auto image = [&](int index, int x, int y) {
        if (index >= 0 && index < static_cast<int>(images_.size())) canvas.drawPixmap(x, y, 16, 16, images_[static_cast<size_t>(index)]);
    };
    for (size_t k = 0; k < 4; ++k) {
        const int s = etatsCoins_[k] == 3 ? 1 : 0;
        image(typeCoin_[k], rectsCoins_[k].left() + q + s, rectsCoins_[k].top() + q + s);
    }
    for (size_t k = 0; k < 4; ++k) {
        const int s = etatsBords_[k] == 3 ? 1 : 0;
        const QRect& r = rectsBords_[k];
        if (k % 2 == 0) image(typeBord_[k], r.left() + q + s, height() / 2 - 8 + s);
        else image(typeBord_[k], width() / 2 - 8 + s, r.top() + q + s);
    }
}

void TRectSelection::paintEvent(QPaintEvent*)
{
    CalculeCoordonnees();
    QPainter canvas(this);
    DessineRectangle(canvas);
    DessineZone(canvas);
}
