#pragma once
// A radio group whose caption is written in its own font styles (bold unless set otherwise), in the
// list-item text colour over the panel colour of the active visual style. Main thread only.

#include "ustrel/systeme/Bo_gdi_Canvas.h"
#include "ustrel/systeme/Bo_menu.h"

#include "platform/UnicodeString.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;

class TSpTBXRadioGroupVORZ : public QGroupBox {
public:
    explicit TSpTBXRadioGroupVORZ(QWidget* parent = nullptr);

    TFontStyles CaptionFontStyles = fsBold;
    TNotifyEvent OnClick;

    UnicodeString Caption() const { return title(); }
    void SetCaption(const UnicodeString& texte);
    // One radio button per text.
    void SetItems(const QStringList& textes);
    QStringList Items() const;
    // -1 while no button is checked.
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QButtonGroup* boutons_;
    QVBoxLayout* disposition_;
};
