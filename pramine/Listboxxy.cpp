#include "pramine/Listboxxy.h"

#include "pramine/Dessinbords.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString kTypeCellule = QStringLiteral("application/x-trovalinde-cellule");

}  // namespace

TListBoxXY::TListBoxXY(QWidget* parent) : TCustomListBox(parent)
{
    SetStyle(lbOwnerDrawFixed);
    setAcceptDrops(true);
}

int TListBoxXY::NombreCellules(int ligne) const
{
    if (ligne < 0 || ligne >= count()) return 0;
    return NombreElts(ToAnsi(item(ligne)->text()), ' ');
}

void TListBoxXY::SetItemIndexY(int y)
{
    setCurrentRow(y >= 0 && y < count() ? y : -1);
    if (currentRow() == -1) {
        x_ = -1;
        return;
    }
    const int n = NombreCellules(y);
    if (n < x_ + 1) x_ = n - 1;
    if (n > 0 && x_ < 0) x_ = 0;
}

void TListBoxXY::SetItemIndexXY(const QPoint& cellule)
{
    // The row does not change, so the list would not repaint by itself.
    if (cellule.x() != x_ && cellule.y() == currentRow()) viewport()->update();
    x_ = cellule.x();
    SetItemIndexY(cellule.y());
}

QPoint TListBoxXY::ItemAtPosXY(const QPoint& point) const
{
    const int y = ItemAtPos(point);
    if (y < 0) return {-1, -1};
    const int n = NombreCellules(y);
    const int w = n > 0 ? viewport()->width() / n : 0;
    return {w > 0 ? point.x() / w : 0, y};
}

QString TListBoxXY::ChnAtPos(const QPoint& cellule) const
{
    if (cellule.y() < 0 || cellule.y() >= count()) return {};
    return ToUnicode(EltNo(cellule.x() + 1, ToAnsi(item(cellule.y())->text()), ' '));
}

void TListBoxXY::SupprimeElt(const QPoint& cellule)
{
    const int y = cellule.y();
    if (y < 0 || y >= count()) return;
    const AnsiString reste = SupprimeEltNo(cellule.x() + 1, ToAnsi(item(y)->text()), ' ');
    item(y)->setText(ToUnicode(reste));
    if (!reste.IsEmpty()) {
        SetItemIndexXY(cellule);
    } else {
        delete takeItem(y);
        SetItemIndexXY(cellule);
        if (currentRow() == -1) SetItemIndexY(y);
        if (currentRow() == -1) SetItemIndexY(y - 1);
    }
    GestionLignesVides();
}

void TListBoxXY::GestionLignesVides()
{
    // A list box reports its count as its capacity: trailing empty rows come only from the drops
    // and from the owner window, and the empty rows before the last one go.
    const int selection = currentRow();
    while (count() >= 2 && item(count() - 2)->text().isEmpty()) delete takeItem(count() - 2);
    setCurrentRow(selection < count() ? selection : -1);
}

void TListBoxXY::Inserer(const QString& element)
{
    QListWidgetItem* ligne = item(currentRow());
    if (!ligne) return;
    const QString texte = ligne->text();
    if (texte.isEmpty()) ligne->setText(element);
    else if (x_ == -1) ligne->setText(texte + u' ' + element);
    else ligne->setText(ToUnicode(InsereElt(x_ + 2, ToAnsi(texte), ToAnsi(element), ' ')));
}

bool TListBoxXY::Demander(const TDragOverEvent& evenement)
{
    bool accepter = true;
    if (evenement) evenement(this, source_, x_, currentRow(), dsDragLeave, accepter);
    return accepter;
}

void TListBoxXY::EnvoyerALaSource(const QString& texte)
{
    if (source_) source_->addItem(texte);
    SupprimeElt(GetItemIndexXY());
}

void TListBoxXY::DebutGlisser()
{
    debutGlisser_ = appui_;
}

void TListBoxXY::FinGlisser()
{
    cible_ = false;
    viewport()->update();
    GestionLignesVides();
}

void TListBoxXY::DragOver(QObject* Source, const QPoint& point, TDragState State, bool& Accept)
{
    const bool pris = qobject_cast<TListBoxXY*>(Source) ||
                      (Source && Source == source_ && source_->currentRow() >= 0);
    if (!pris) return;
    switch (State) {
    case dsDragLeave:
        cible_ = false;
        viewport()->update();
        break;
    case dsDragEnter:
        cible_ = true;
        viewport()->update();
        SetItemIndexXY(ItemAtPosXY(point));
        break;
    case dsDragMove:
        SetItemIndexXY(ItemAtPosXY(point));
        break;
    }
    Accept = true;
}

void TListBoxXY::DragDrop(QObject* Source, const QPoint&)
{
    if (currentRow() == -1) SetItemIndexY(count() - 1);
    const int ligne = currentRow();
    if (Source == this) {
        cible_ = false;
        const QString element = ChnAtPos(debutGlisser_);
        if (ligne >= 0 && item(ligne)->text().isEmpty()) addItem(QString());
        Inserer(element);
        const bool memeLigne = ligne == debutGlisser_.y();
        const int position = debutGlisser_.x() + 1 + (memeLigne && x_ < debutGlisser_.x() ? 1 : 0);
        if (QListWidgetItem* depart = item(debutGlisser_.y()))
            depart->setText(ToUnicode(SupprimeEltNo(position, ToAnsi(depart->text()), ' ')));
        if (!(memeLigne && x_ >= debutGlisser_.x())) ++x_;
    } else if (Source && Source == source_) {
        QListWidgetItem* choisi = source_->currentItem();
        if (choisi) {
            if (ligne >= 0 && ligne == count() - 1 && item(ligne)->text().isEmpty()) addItem(QString());
            Inserer(choisi->text());
            ++x_;
            if (Demander(OnDeletingSource)) {
                delete source_->takeItem(source_->row(choisi));
                const int reste = source_->currentRow();
                source_->setCurrentRow(reste > 0 ? reste - 1 : 0);
            }
        }
    } else if (auto* autre = qobject_cast<TListBoxXY*>(Source)) {
        Inserer(autre->ChnAtPos(autre->appui_));
        ++x_;
        if (Demander(OnDeletingSource)) autre->SupprimeElt(autre->appui_);
    }
    GestionLignesVides();
    viewport()->update();
}

void TListBoxXY::keyPressEvent(QKeyEvent* event)
{
    const int ligne = currentRow();
    switch (event->key()) {
    case Qt::Key_Left:
        if (x_ > 0) --x_;
        break;
    case Qt::Key_Up:
        if (ligne > 0) SetItemIndexY(ligne - 1);
        break;
    case Qt::Key_Right:
        if (x_ + 1 < NombreCellules(ligne)) ++x_;
        break;
    case Qt::Key_Down:
        if (ligne + 1 < count()) SetItemIndexY(ligne + 1);
        break;
    case Qt::Key_Delete:
        if (ligne >= 0 && ligne != count() - 1) {
            const QString texte = ChnAtPos(GetItemIndexXY());
            if (!texte.isEmpty()) EnvoyerALaSource(texte);
        }
        break;
    default:
        TCustomListBox::keyPressEvent(event);
        return;
    }
    viewport()->update();
    event->accept();
}

void TListBoxXY::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) SetItemIndexXY(ItemAtPosXY(event->position().toPoint()));
    TCustomListBox::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) appui_ = GetItemIndexXY();
}

void TListBoxXY::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (GetItemIndexXY() != appui_ && deplacementInterne_ && !ChnAtPos(appui_).isEmpty()) {
            DebutGlisser();
            auto* glisser = new QDrag(this);
            auto* donnees = new QMimeData;
            donnees->setData(kTypeCellule, ChnAtPos(appui_).toUtf8());
            glisser->setMimeData(donnees);
            glisser->exec(Qt::MoveAction);
            FinGlisser();
            return;
        }
        SetItemIndexXY(ItemAtPosXY(event->position().toPoint()));
    }
    TCustomListBox::mouseMoveEvent(event);
}

void TListBoxXY::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QString texte = ChnAtPos(GetItemIndexXY());
    if (!texte.isEmpty() && Demander(OnAddingSource)) EnvoyerALaSource(texte);
    TCustomListBox::mouseDoubleClickEvent(event);
}

void TListBoxXY::resizeEvent(QResizeEvent* event)
{
    viewport()->update();
    TCustomListBox::resizeEvent(event);
}

void TListBoxXY::dragEnterEvent(QDragEnterEvent* event)
{
    bool accepter = false;
    DragOver(event->source(), event->position().toPoint(), dsDragEnter, accepter);
    if (accepter) event->acceptProposedAction();
    else event->ignore();
}

void TListBoxXY::dragMoveEvent(QDragMoveEvent* event)
{
    bool accepter = false;
    DragOver(event->source(), event->position().toPoint(), dsDragMove, accepter);
    if (accepter) event->acceptProposedAction();
    else event->ignore();
}

void TListBoxXY::dragLeaveEvent(QDragLeaveEvent* event)
{
    bool accepter = false;
    DragOver(source_, {}, dsDragLeave, accepter);
    event->accept();
}

void TListBoxXY::dropEvent(QDropEvent* event)
{
    DragDrop(event->source(), event->position().toPoint());
    // The drop is done here: the source's own move must not delete anything more.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TListBoxXY::DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected)
{
    if (OnDrawItem) {
        OnDrawItem(this, canvas, index, rect, selected);
        return;
    }
    const QString texte = item(index)->text();
    if (texte.isEmpty()) {
        canvas.fillRect(rect, palette().color(QPalette::Base));
        return;
    }
    const int n = NombreCellules(index);
    const int w = rect.width() / n;
    const int sel = x_ >= n ? 0 : x_;
    const QColor surligne = palette().color(QPalette::Highlight);
    int x = rect.left();
    for (int i = 0; i < n; ++i) {
        const bool enEvidence = index >= 0 && selected && i == sel && !cible_;
        canvas.fillRect(QRect(x, rect.top(), w, rect.height()), enEvidence ? surligne : palette().color(QPalette::Base));
        QRect interieur = QRect(x, rect.top(), w, rect.height()).adjusted(4, 3, -4, -3);
        DrawEdge(canvas, interieur, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
        interieur.adjust(0, 0, -1, -1);
        DrawEdge(canvas, interieur, BDR_RAISEDINNER, BF_TOPLEFT);
        interieur.adjust(1, 1, 0, 0);
        DrawEdge(canvas, interieur, BDR_RAISEDINNER, BF_MIDDLE | BF_BOTTOMRIGHT);
        canvas.setPen(enEvidence ? QColor(Qt::blue) : palette().color(QPalette::Text));
        canvas.setClipRect(interieur);
        canvas.drawText(interieur.left() + 4, interieur.top() + 2 + canvas.fontMetrics().ascent(), ChnAtPos({i, index}));
        canvas.setClipping(false);
        x += w;
    }
    if (index >= 0 && selected && cible_) {
        const int marque = (sel + 1) * w + rect.left();
        canvas.fillRect(QRect(marque - 4, rect.top(), 8, rect.height()), surligne);
    }
}
