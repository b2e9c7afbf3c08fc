#pragma once
// A list view that remembers the last column whose width changed, and that width, and tells its
// owner (OnModifColonne) at every step of the change. Main thread only.

#include "ustrel/systeme/Bo_menu.h"

#include <QTreeWidget>

class TListViewZK : public QTreeWidget {
public:
    explicit TListViewZK(QWidget* parent = nullptr);

    // Read by the owner in its OnModifColonne handler.
    int GetDerniereColModif() const { return derniereCol_; }
    int GetTailleDerniereColModif() const { return tailleDerniereCol_; }
    TNotifyEvent OnModifColonne;

    // A column's width is about to change, is changing or has changed.
    void LVModifCol(int colonne, int largeur);

protected:
    // A press on a column divider is the start of a change.
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    // The column whose right divider lies under x (header coordinates), -1 for none.
    int ColonneDuSeparateur(int x) const;

    int derniereCol_ = 0;
    int tailleDerniereCol_ = 0;
};
