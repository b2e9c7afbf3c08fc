#pragma once
// A list box whose items carry a small close cross at their right end: pressing and releasing the
// mouse on the cross deletes the item after asking the owner (OnDeleting).

#include "pramine/Customlistbox.h"

#include <QPixmap>

class TListBoxSuppr : public TCustomListBox {
    Q_OBJECT
public:
    // The handler sets autoriser to false to keep the item.
    using TNotifyDeleting = std::function<void(QObject* Sender, int index, bool& autoriser)>;
    // The looks of the cross: normal, pressed, pointer over it.
    enum TAspect { AspectAucun = -1, AspectNormal = 0, AspectClic = 1, AspectSurvol = 2 };

    explicit TListBoxSuppr(QWidget* parent = nullptr);

    TNotifyDeleting OnDeleting;
    TNotifyEvent OnDeleted;
    bool OnlySelected() const { return onlySelected_; }
    void SetOnlySelected(bool valeur);
    bool DragModeSemiAuto() const { return dragModeSemiAuto_; }
    void SetDragModeSemiAuto(bool valeur);
    // The list's Hint shows only while this is on, that is while the pointer is over a cross.
    bool ShowHint = false;

    // The cross square of item i, bounds included; empty for an index outside the list.
    QRect CarreCroix(int i) const;
    void ClicBouton(int i);
    static QPixmap AjusteBitmap(int taille, TAspect aspect);
    void VerifDessinCroixFermer(const QPoint& point, bool gaucheEnfonce);
    void RemettreBoutonEtatNormal();
    int ElementChaud() const { return chaud_; }
    TAspect AspectChaud() const { return aspectChaud_; }

protected:
    void DrawItem(QPainter& canvas, int index, const QRect& rect, bool selected) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool Eligible(int i) const { return i >= 0 && (!onlySelected_ || i == currentRow()); }
    void Dessine(int i, TAspect aspect);

    bool onlySelected_ = false;
    bool dragModeSemiAuto_ = false;
    int chaud_ = -1;
    TAspect aspectChaud_ = AspectAucun;
};
