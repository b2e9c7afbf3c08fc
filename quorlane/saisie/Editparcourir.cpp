#include "quorlane/saisie/Editparcourir.h"


#include <QStringList>
#include <QToolButton>

TEditParcourir::TEditParcourir(QWidget* parent) : QLineEdit(parent) {}

TEditParcourir::~TEditParcourir() { delete bouton_.data(); }

void TEditParcourir::Loaded()
{
    if (!parentWidget() || bouton_) return;
    resize(width() - height() - 2, height());
    bouton_ = new QToolButton(parentWidget());
    bouton_->setIcon(QIcon(QStringLiteral(":/quorlane/listes/IMG_PARCOURIR.xpm")));
    connect(bouton_, &QToolButton::clicked, this, &TEditParcourir::ClickBouton);
    PlacerBouton();
    bouton_->show();
    QWidget::setTabOrder(this, bouton_);
}

void TEditParcourir::PlacerBouton()
{
    if (bouton_) bouton_->setGeometry(x() + width() + 2, y(), height(), height());
}

void TEditParcourir::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    PlacerBouton();
}

void TEditParcourir::moveEvent(QMoveEvent* e)
{
    QLineEdit::moveEvent(e);
    PlacerBouton();
}

bool TEditParcourir::Executer(QFileDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

void TEditParcourir::ClickBouton()
{
    QFileDialog dialogue(this, Title.q(), InitialDir.q());
    dialogue.setAcceptMode(OpenDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialogue.setOptions(Options);
    dialogue.setDefaultSuffix(DefaultExt.q());
    // The filter is "description|pattern|description|pattern...".
    const QStringList morceaux = Filter.q().split(u'|');
    QStringList filtres;
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2) filtres.append(morceaux[i] + QStringLiteral(" (") + morceaux[i + 1] + u')');
    if (Graphique && filtres.isEmpty()) filtres.append(QStringLiteral("Images (*.jpg *.jpeg *.png *.bmp *.gif *.tif *.tiff)"));
    if (!filtres.isEmpty()) {
        dialogue.setNameFilters(filtres);
        if (FilterIndex >= 1 && FilterIndex <= filtres.size()) dialogue.selectNameFilter(filtres[FilterIndex - 1]);
    }
    if (!FileName.IsEmpty()) dialogue.selectFile(FileName.q());
    if (!Executer(dialogue) || dialogue.selectedFiles().isEmpty()) return;
    InitialDir = UnicodeString();
    setText(dialogue.selectedFiles().first());
    FilterIndex = static_cast<int>(filtres.indexOf(dialogue.selectedNameFilter())) + 1;
}
