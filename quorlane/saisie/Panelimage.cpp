#include "quorlane/saisie/Panelimage.h"

#include <QPainter>

TPanelImage::TPanelImage(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
}

void TPanelImage::SetImageIndex(int index)
{
    imageIndex_ = index;
    cache_ = QImage();
}

void TPanelImage::paintEvent(QPaintEvent* event)
{
    const bool sansImage = picture_.width() == 0 || picture_.height() == 0;
    if (sansImage && (!Images || imageIndex_ < 0 || imageIndex_ >= Images->size())) {
        QFrame::paintEvent(event);
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, Caption);
        return;
    }
    if (sansImage && cache_.isNull()) cache_ = Images->at(imageIndex_).copy();
    const QImage& image = sansImage ? cache_ : picture_;
    QPainter painter(this);
    if (Stretch)
        painter.drawImage(rect(), image);
    else if (Center)
        painter.drawImage(QPoint((width() - image.width()) / 2, (height() - image.height()) / 2), image);
    else
        painter.drawImage(QPoint(0, 0), image);
}
