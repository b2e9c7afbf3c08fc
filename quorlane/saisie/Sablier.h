#pragma once
// The hourglass cursor while the guard lives, given back also when an exception passes.

#include <QGuiApplication>

class TSablier {
public:
    TSablier() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TSablier() { QGuiApplication::restoreOverrideCursor(); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;
};
