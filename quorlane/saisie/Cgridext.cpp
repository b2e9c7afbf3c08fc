#include "quorlane/saisie/Cgridext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The 20 reserved colours of the system's stock palette.
constexpr std::array<PALETTEENTRY, 20> PaletteParDefaut = {{
    {0x00, 0x00, 0x00, 0}, {0x80, 0x00, 0x00, 0}, {0x00, 0x80, 0x00, 0}, {0x80, 0x80, 0x00, 0},
    {0x00, 0x00, 0x80, 0}, {0x80, 0x00, 0x80, 0}, {0x00, 0x80, 0x80, 0}, {0xC0, 0xC0, 0xC0, 0},
    {0xC0, 0xDC, 0xC0, 0}, {0xA6, 0xCA, 0xF0, 0}, {0xFF, 0xFB, 0xF0, 0}, {0xA0, 0xA0, 0xA4, 0},
    {0x80, 0x80, 0x80, 0}, {0xFF, 0x00, 0x00, 0}, {0x00, 0xFF, 0x00, 0}, {0xFF, 0xFF, 0x00, 0},
    {0x00, 0x00, 0xFF, 0}, {0xFF, 0x00, 0xFF, 0}, {0x00, 0xFF, 0xFF, 0}, {0xFF, 0xFF, 0xFF, 0},
}};

constexpr int NombreCarres = 16;

TRect Reduit(TRect r, int d)
{
    return TRect(r.left + d, r.top + d, r.right - d, r.bottom - d);
}

// A sunken frame: the dark colour at top and left, the light one at bottom and right.
void Cadre3D(TCanvas& canvas, TRect& r, TColor haut, TColor bas, int epaisseur)
{
    for (int i = 0; i < epaisseur; ++i) {
        const TPoint hautGauche[] = {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right, r.top}};
        const TPoint basDroite[] = {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}};
        canvas.Pen.Color = haut;
        canvas.Polyline(hautGauche);
        canvas.Pen.Color = bas;
        canvas.Polyline(basDroite);
        r = Reduit(r, 1);
    }
}

// 0 for a channel of 128 or more, 255 below.
int Contraste(int canal)
{
    return canal >= 128 ? 0 : 255;
}

}  // namespace

TCColorGridExtVORZ::TCColorGridExtVORZ(QWidget* parent) : QWidget(parent), palette_(PaletteParDefaut)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetTabStop(false);
    setGeometry(0, 0, 100, 100);
    UpdateCellSizes(false);
}

TColor TCColorGridExtVORZ::CalcColorFromIndex(int index) const
{
    if (index < 0 || index >= NombreCarres) return clNone;
    const PALETTEENTRY& e = palette_[static_cast<std::size_t>(index < 8 ? index : index + 4)];
    return RGB(e.peRed, e.peGreen, e.peBlue);
}

int TCColorGridExtVORZ::CalcIndexFromColor(TColor couleur) const
{
    for (int i = 0; i < NombreCarres; ++i)
        if (CalcColorFromIndex(i) == couleur) return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Geometry

void TCColorGridExtVORZ::UpdateCellSizes(bool repeindre)
{
    const int largeur = colonnes_ * (width() / colonnes_);
    const int hauteur = lignes_ * (height() / lignes_);
    largeurCellule_ = largeur / colonnes_;
    hauteurCellule_ = hauteur / lignes_;
    if (largeur != width() || hauteur != height()) resize(largeur, hauteur);
    if (repeindre) update();
}

void TCColorGridExtVORZ::SetGridOrdering(TGridOrderingExtVORZ valeur)
{
    if (valeur == gridOrdering_) return;
    gridOrdering_ = valeur;
    colonnes_ = 16 >> valeur;
    lignes_ = 1 << valeur;
    UpdateCellSizes(true);
}

void TCColorGridExtVORZ::resizeEvent(QResizeEvent*)
{
    UpdateCellSizes(false);
}

TRect TCColorGridExtVORZ::Cellule(int index) const
{
    const int x = (index % colonnes_) * largeurCellule_;
    const int y = (index / colonnes_) * hauteurCellule_;
    return TRect(x, y, x + largeurCellule_, y + hauteurCellule_);
}

int TCColorGridExtVORZ::SquareFromPos(int x, int y) const
{
    if (largeurCellule_ <= 0 || hauteurCellule_ <= 0) return -1;
    x = std::clamp(x, 0, width() - 1);
    y = std::clamp(y, 0, height() - 1);
    return x / largeurCellule_ + (y / hauteurCellule_) * colonnes_;
}

// ---------------------------------------------------------------------------------------------
// Choices

void TCColorGridExtVORZ::Change()
{
    if (OnChange) OnChange(this);
}

void TCColorGridExtVORZ::Choisit(int& choix, bool actif, int index)
{
    if (index == choix || !actif) return;
    choix = index;
    update();
    Change();
}

void TCColorGridExtVORZ::SetForegroundIndex(int index)
{
    Choisit(foregroundIndex_, foregroundEnabled_, index);
}

void TCColorGridExtVORZ::SetBackgroundIndex(int index)
{
    Choisit(backgroundIndex_, backgroundEnabled_, index);
}

void TCColorGridExtVORZ::EnableForeground(bool valeur)
{
    if (valeur == foregroundEnabled_) return;
    foregroundEnabled_ = valeur;
    update();
}

void TCColorGridExtVORZ::EnableBackground(bool valeur)
{
    if (valeur == backgroundEnabled_) return;
    backgroundEnabled_ = valeur;
    update();
}

void TCColorGridExtVORZ::SetSelection(int index)
{
    if (index == selection_) return;
    selection_ = index;
    update();
}

void TCColorGridExtVORZ::SetCtl3D(bool valeur)
{
    ctl3D_ = valeur;
    update();
}

void TCColorGridExtVORZ::Reactive(bool& actif, int& choix)
{
    if (actif || !ClickEnablesColor) return;
    actif = true;
    choix = -1;
    update();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TCColorGridExtVORZ::DrawSquare(TCanvas& canvas, int index, bool selecteur) const
{
    if (index < 0 || index >= NombreCarres) return;
    const TRect cellule = Cellule(index);
    const TColor couleur = CalcColorFromIndex(index);
    TRect r = cellule;
    canvas.Brush.Style = bsSolid;
    if (ctl3D_) {
        canvas.Pen.Color = clBtnFace;
        canvas.Brush.Color = clBtnFace;
        canvas.Rectangle(r);
        r = Reduit(r, 1);
        Cadre3D(canvas, r, clBtnShadow, clBtnHighlight, 2);
        canvas.Pen.Color = couleur;
    } else
        canvas.Pen.Color = clBlack;
    canvas.Brush.Color = couleur;
    if (!selecteur)
        canvas.Rectangle(r);
    else if (ctl3D_) {
        canvas.Rectangle(r);
        canvas.DrawFocusRect(Reduit(r, 1));
    } else {
        canvas.Pen.Mode = pmNot;
        canvas.Rectangle(cellule);
        canvas.Pen.Mode = pmCopy;
        canvas.Rectangle(Reduit(cellule, 2));
    }
}

UnicodeString TCColorGridExtVORZ::TexteEtiquette(bool avant) const
{
    if (!(avant ? foregroundEnabled_ : backgroundEnabled_)) return UnicodeString();
    if (foregroundIndex_ == backgroundIndex_ && (avant ? backgroundEnabled_ : foregroundEnabled_)) return u"FB";
    return avant ? u"FG" : u"BG";
}

void TCColorGridExtVORZ::Etiquette(TCanvas& canvas, int index, bool avant) const
{
    const UnicodeString texte = TexteEtiquette(avant);
    if (texte.IsEmpty() || index < 0 || index >= NombreCarres) return;
    const TColor fond = CalcColorFromIndex(index);
    canvas.Font.Color = RGB(Contraste(GetRValue(fond)), Contraste(GetGValue(fond)), Contraste(GetBValue(fond)));
    const TRect r = Cellule(index);
    const TSize taille = canvas.TextExtent(texte);
    canvas.TextOut(r.left + (r.Width() - taille.cx) / 2, r.top + (r.Height() - taille.cy) / 2, texte);
}

void TCColorGridExtVORZ::DrawFgBg(TCanvas& canvas) const
{
    const TBrushStyle fond = canvas.Brush.Style;
    canvas.Brush.Style = bsClear;
    Etiquette(canvas, foregroundIndex_, true);
    Etiquette(canvas, backgroundIndex_, false);
    canvas.Brush.Style = fond;
}

void TCColorGridExtVORZ::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(ColorToRGB(clBtnFace)));
    TCanvas canvas(painter);
    canvas.Font = Font;
    for (int i = 0; i < colonnes_ * lignes_; ++i) DrawSquare(canvas, i, false);
    if (aLeFocus_) DrawSquare(canvas, selection_, true);
    DrawFgBg(canvas);
}

// ---------------------------------------------------------------------------------------------
// Focus, mouse and keys

void TCColorGridExtVORZ::focusInEvent(QFocusEvent*)
{
    aLeFocus_ = true;
    update();
}

void TCColorGridExtVORZ::focusOutEvent(QFocusEvent*)
{
    aLeFocus_ = false;
    update();
}

void TCColorGridExtVORZ::mousePressEvent(QMouseEvent* event)
{
    bouton_ = event->button();
    boutonEnfonce_ = true;
    const int carre = SquareFromPos(event->position().toPoint().x(), event->position().toPoint().y());
    if (bouton_ == Qt::LeftButton) {
        Reactive(foregroundEnabled_, foregroundIndex_);
        if (carre >= 0) SetForegroundIndex(carre);
    } else {
        grabMouse();
        Reactive(backgroundEnabled_, backgroundIndex_);
        if (carre >= 0) SetBackgroundIndex(carre);
    }
    if (carre >= 0) SetSelection(carre);
    if (TabStop()) setFocus(Qt::MouseFocusReason);
}

void TCColorGridExtVORZ::mouseMoveEvent(QMouseEvent* event)
{
    if (!boutonEnfonce_) return;
    const int carre = SquareFromPos(event->position().toPoint().x(), event->position().toPoint().y());
    if (carre < 0) return;
    if (bouton_ == Qt::LeftButton)
        SetForegroundIndex(carre);
    else
        SetBackgroundIndex(carre);
    SetSelection(carre);
}

void TCColorGridExtVORZ::mouseReleaseEvent(QMouseEvent* event)
{
    boutonEnfonce_ = false;
    if (bouton_ == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick(this);
    // Every button but the left one took the mouse; each gives it back, or the window would keep
    // sending the mouse here.
    if (bouton_ != Qt::LeftButton) releaseMouse();
}

void TCColorGridExtVORZ::keyPressEvent(QKeyEvent* event)
{
    const int n = colonnes_ * lignes_;
    const int s = selection_;
    int cible;
    switch (event->key()) {
    case Qt::Key_F:
    case Qt::Key_B: {
        const bool avant = event->key() == Qt::Key_F;
        if (avant) {
            Reactive(foregroundEnabled_, foregroundIndex_);
            SetForegroundIndex(s);
        } else {
            Reactive(backgroundEnabled_, backgroundIndex_);
            SetBackgroundIndex(s);
        }
        SetSelection(s);
        if (OnClick) OnClick(this);
        return;
    }
    case Qt::Key_Home: cible = 0; break;
    case Qt::Key_End: cible = n - 1; break;
    case Qt::Key_Left: cible = s == 0 ? n - 1 : s - 1; break;
    case Qt::Key_Right:
    case Qt::Key_Space: cible = s == n - 1 ? 0 : s + 1; break;
    case Qt::Key_Up: cible = s >= colonnes_ ? s - colonnes_ : s == 0 ? n - 1 : n - colonnes_ + s - 1; break;
    case Qt::Key_Down: cible = s + colonnes_ < n ? s + colonnes_ : s == n - 1 ? 0 : s % colonnes_ + 1; break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (cible != s) SetSelection(cible);
}
