#pragma once
// A panel that shows its picture, or else an entry of an image list, drawn at its top-left corner,
// centred or stretched; with neither it paints as a plain panel. The image-list entry is copied on
// the first paint that needs it and kept until ImageIndex changes. Setting the picture or the
// index does not repaint by itself. Main thread only.

#include "platform/UnicodeString.h"

#include <QFrame>
#include <QImage>
#include <QList>

class TPanelImage : public QFrame {
public:
    explicit TPanelImage(QWidget* parent = nullptr);

    bool Center = false;
    bool Stretch = false;
    // Not owned.
    const QList<QImage>* Images = nullptr;
    UnicodeString Caption;

    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& image) { picture_ = image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    int imageIndex_ = -1;
    QImage cache_;
};
