#pragma once
// Three-dimensional edges drawn as the platform draws them around buttons and cells: an outer
// and an inner line, raised or sunken, on the sides asked for.

#include <QRect>

class QPainter;

enum : unsigned {
    BDR_RAISEDOUTER = 0x1,
    BDR_SUNKENOUTER = 0x2,
    BDR_RAISEDINNER = 0x4,
    BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
    EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
};

enum : unsigned {
    BF_LEFT = 0x1,
    BF_TOP = 0x2,
    BF_RIGHT = 0x4,
    BF_BOTTOM = 0x8,
    BF_TOPLEFT = BF_TOP | BF_LEFT,
    BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
    BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM,
    BF_MIDDLE = 0x800,
};

// A rectangle given by its edges as the platform gives them: right and bottom excluded.
inline QRect RectBords(int gauche, int haut, int droite, int bas)
{
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

// rect covers the pixels of the edge: built with RectBords from the platform's edges.
void DrawEdge(QPainter& canvas, const QRect& rect, unsigned edge, unsigned flags);
