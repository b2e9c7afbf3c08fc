#include "quorlane/saisie/Sptbxradiogroupvorz.h"

#include "ustrel/systeme/Bo_gdi.h"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

TSpTBXRadioGroupVORZ::TSpTBXRadioGroupVORZ(QWidget* parent)
    : QGroupBox(parent), boutons_(new QButtonGroup(this)), disposition_(new QVBoxLayout(this))
{
    connect(boutons_, &QButtonGroup::idClicked, this, [this] {
        if (OnClick) OnClick(this);
    });
}

void TSpTBXRadioGroupVORZ::SetCaption(const UnicodeString& texte)
{
    setTitle(texte);
    update();
}

void TSpTBXRadioGroupVORZ::SetItems(const QStringList& textes)
{
    for (QAbstractButton* bouton : boutons_->buttons()) delete bouton;
    for (int i = 0; i < textes.size(); ++i) {
        auto* bouton = new QRadioButton(textes[i], this);
        boutons_->addButton(bouton, i);
        disposition_->addWidget(bouton);
    }
}

QStringList TSpTBXRadioGroupVORZ::Items() const
{
    QStringList textes;
    for (int i = 0; i < boutons_->buttons().size(); ++i) textes << boutons_->button(i)->text();
    return textes;
}

int TSpTBXRadioGroupVORZ::ItemIndex() const
{
    return boutons_->checkedId();
}

void TSpTBXRadioGroupVORZ::SetItemIndex(int index)
{
    if (QAbstractButton* bouton = boutons_->button(index)) {
        bouton->setChecked(true);
        return;
    }
    // No button of that index: none stays checked.
    boutons_->setExclusive(false);
    for (QAbstractButton* b : boutons_->buttons()) b->setChecked(false);
    boutons_->setExclusive(true);
}

void TSpTBXRadioGroupVORZ::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The frame of the group, without the toolkit's own title.
    QStyleOptionFrame cadre;
    cadre.initFrom(this);
    cadre.rect = rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
    cadre.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_FrameGroupBox, &cadre, &painter, this);

    QFont police = font();
    police.setBold(CaptionFontStyles & fsBold);
    police.setItalic(CaptionFontStyles & fsItalic);
    police.setUnderline(CaptionFontStyles & fsUnderline);
    police.setStrikeOut(CaptionFontStyles & fsStrikeOut);
    const QString texte = title() + QStringLiteral(" ");
    const QFontMetrics mesure(police);
    painter.setFont(police);
    painter.fillRect(QRect(8, 0, mesure.horizontalAdvance(texte), mesure.height()),
                     ToQColor(GetColorByStyle(scButtonNormal, FromQColor(palette().color(QPalette::Window)))));
    painter.setPen(ToQColor(GetColorFontByStyle(sfListItemTextNormal, FromQColor(palette().color(QPalette::WindowText)))));
    painter.drawText(8, mesure.ascent(), texte);
}
