#pragma once
// A bitmap button with a double-click event: the second press of a double click raises
// OnDblClick only, and is not counted as a further click. Main thread only.

#include "ustrel/systeme/Bo_menu.h"

#include <QPushButton>

class TBitBtnVORZ : public QPushButton {
public:
    explicit TBitBtnVORZ(QWidget* parent = nullptr) : QPushButton(parent) {}

    TNotifyEvent OnDblClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
