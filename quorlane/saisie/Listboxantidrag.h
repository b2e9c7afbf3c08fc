#pragma once
// A list box from which rows can be dragged without the drag changing the selected row or raising
// a click: the row selected before the press that started the drag is selected again when the
// drag ends. Main thread only.

#include "ustrel/systeme/Bo_menu.h"

#include <QListWidget>

class TListBoxAntiDrag : public QListWidget {
public:
    explicit TListBoxAntiDrag(QWidget* parent = nullptr);

    TNotifyEvent OnClick;

protected:
    virtual void DoStartDrag();
    virtual void DoEndDrag();
    virtual void Click();
    void startDrag(Qt::DropActions actions) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int ligneMemorisee_ = -1;
    // The press that may start a drag selects its row first: the row before it is the one to keep.
    int ligneAvantAppui_ = -1;
    bool glisse_ = false;
};
