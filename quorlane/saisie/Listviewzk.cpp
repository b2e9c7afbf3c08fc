#include "quorlane/saisie/Listviewzk.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>

TListViewZK::TListViewZK(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    // The columns of a list view keep their widths: no column takes what the others leave.
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int colonne, int, int largeur) { LVModifCol(colonne, largeur); });
    header()->viewport()->installEventFilter(this);
}

int TListViewZK::ColonneDuSeparateur(int x) const
{
    const QHeaderView* entete = header();
    const int colonne = entete->logicalIndexAt(x);
    if (colonne < 0) return -1;
    const int prise = entete->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, entete);
    const int gauche = entete->sectionViewportPosition(colonne);
    if (x > gauche + entete->sectionSize(colonne) - prise) return colonne;
    if (x < gauche + prise) {
        const int visuelle = entete->visualIndex(colonne);
        return visuelle > 0 ? entete->logicalIndex(visuelle - 1) : -1;
    }
    return -1;
}

bool TListViewZK::eventFilter(QObject* objet, QEvent* event)
{
    if (objet == header()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* souris = static_cast<QMouseEvent*>(event);
        if (souris->button() == Qt::LeftButton)
            if (const int colonne = ColonneDuSeparateur(souris->position().toPoint().x()); colonne >= 0)
                LVModifCol(colonne, header()->sectionSize(colonne));
    }
    return QTreeWidget::eventFilter(objet, event);
}

void TListViewZK::LVModifCol(int colonne, int largeur)
{
    derniereCol_ = colonne;
    tailleDerniereCol_ = largeur;
    if (!OnModifColonne) return;
    OnModifColonne(this);
    viewport()->update();
}
