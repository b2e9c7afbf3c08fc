#pragma once
// A list box whose rows are divided into cells: rows of elements are composed by dragging them
// from a companion source list (ListBoxSourceData), cells move within and between rows and between
// two such boxes, and go back to the source list by double click or Delete. A row's text is its
// cells joined by single spaces; a cell is addressed by (X, Y), X its place in the row from 0 and
// Y the row.

#include "pramine/Customlistbox.h"

#include <QPointer>

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

class TListBoxXY : public TCustomListBox {
    Q_OBJECT
public:
    // The handler sets Accept to false to refuse.
    using TDragOverEvent = std::function<void(QObject* Sender, QObject* Source, int X, int Y, TDragState State, bool& Accept)>;

    explicit TListBoxXY(QWidget* parent = nullptr);

    int GetItemIndexX() const { return x_; }
    void SetItemIndexX(int x) { x_ = x; }
    int GetItemIndexY() const { return currentRow(); }
    void SetItemIndexY(int y);
    QPoint GetItemIndexXY() const { return {x_, currentRow()}; }
    void SetItemIndexXY(const QPoint& cellule);
    QPoint ItemAtPosXY(const QPoint& point) const;
    QString ChnAtPos(const QPoint& cellule) const;
    void SupprimeElt(const QPoint& cellule);
    void GestionLignesVides();
    bool DeplacementInterne() const { return deplacementInterne_; }
    void SetDeplacementInterne(bool valeur) { deplacementInterne_ = valeur; }
    QListWidget* ListBoxSourceData() const { return source_; }
    void SetListBoxSourceData(QListWidget* source) { source_ = source; }
    QPoint CelluleAppui() const { return appui_; }

    // The drag operations, in the terms of the window's drag and drop: Source is the control the
    // drag comes from.
    void DragOver(QObject* Source, const QPoint& point, TDragState State, bool& Accept);
    void DragDrop(QObject* Source, const QPoint& point);
    void DebutGlisser();
    void FinGlisser();

    TDragOverEvent OnAddingSource;
    TDragOverEvent OnDeletingSource;

protected:
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int NombreCellules(int ligne) const;
    void Inserer(const QString& element);
    bool Demander(const TDragOverEvent& evenement);
    void EnvoyerALaSource(const QString& texte);

    int x_ = 0;
    bool deplacementInterne_ = false;
    QPointer<QListWidget> source_;
    QPoint appui_{0, -1};
    QPoint debutGlisser_{0, -1};
    bool cible_ = false;
};
