#include "pramine/Lbplanchecontact.h"

#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cstdlib>

TLBPlancheContact::TLBPlancheContact(QWidget* parent)
    : TCustomListBox(parent), hauteurBarre_(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this))
{
    SetStyle(lbOwnerDrawFixed);
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TLBPlancheContact::~TLBPlancheContact()
{
    if (cache_) cache_->Free();
}

void TLBPlancheContact::SetNombreLignes(int n)
{
    nombreLignes_ = n;
    if (n <= 0) return;
    SetItemHeight((height() - hauteurBarre_ - 5) / n);
}

void TLBPlancheContact::SetNombreImgBuffer(int n)
{
    nombreImgBuffer_ = std::clamp(n, 0, kImagesMax);
}

void TLBPlancheContact::Loaded()
{
    SetNombreLignes(nombreLignes_);
    cache_ = std::make_unique<TGestMasques>(nombreImgBuffer_, 0);
}

void TLBPlancheContact::resizeEvent(QResizeEvent* event)
{
    TCustomListBox::resizeEvent(event);
    SetNombreLignes(nombreLignes_);
}

void TLBPlancheContact::DrawItem(QPainter& canvas, int index, const QRect& rect, bool)
{
    if (rect.left() > width() || rect.left() < 0 || rect.top() > height() || rect.top() < 0) return;
    canvas.fillRect(rect, palette().color(QPalette::Base));
    const QRect interieur = rect.adjusted(Bordure, Bordure, -Bordure, -Bordure);
    const int w = std::abs(interieur.width());
    const int h = std::abs(interieur.height());
    const QString nom = item(index)->text();
    const TIEBitmap* image = nullptr;
    if (w > 30 && h > 30 && cache_) {
        const TSize taille{w, h};
        image = cache_->GetImageWithMasque(UnicodeString(nom), UnicodeString(), false, &taille, 0, false);
    }
    if (!image || image->isNull()) {
        const QFileInfo fichier(nom);
        const QString dossier = nom.left(nom.size() - fichier.fileName().size());
        const int ligne = canvas.fontMetrics().height() + 5;
        canvas.setPen(palette().color(QPalette::Text));
        canvas.setClipRect(QRect(interieur.left(), interieur.top(), interieur.width(), ligne));
        canvas.drawText(interieur.left(), interieur.top() + 1 + canvas.fontMetrics().ascent(), dossier);
        canvas.setClipRect(QRect(interieur.left(), interieur.top() + ligne, interieur.width(), ligne));
        canvas.drawText(interieur.left(), interieur.top() + ligne + 1 + canvas.fontMetrics().ascent(), fichier.fileName());
        canvas.setClipping(false);
        return;
    }
    canvas.drawImage(QPoint(interieur.left() + (w - image->width()) / 2, interieur.top() + (h - image->height()) / 2), *image);
}
