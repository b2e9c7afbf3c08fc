#include "quorlane/saisie/Listviewzk.h"

#include <QHeaderView>

TListViewZK::TListViewZK(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    // The columns of a list view keep their widths: no column takes what the others leave.
    header()->setStretchLastSection(false);
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int colonne, int, int largeur) { LVModifCol(colonne, largeur); });
}

void TListViewZK::LVModifCol(int colonne, int largeur)
{
    derniereCol_ = colonne;
    tailleDerniereCol_ = largeur;
    if (!OnModifColonne) return;
    OnModifColonne(this);
    viewport()->update();
}
