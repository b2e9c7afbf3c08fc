#pragma once
// A rectangle with a square handle on each corner and a bar handle along each side, which the user
// hovers and clicks to choose which corners or which sides of a shape are edited. Nothing is
// dragged. Corners: 0 top-left, 1 bottom-left, 2 bottom-right, 3 top-right; sides: 0 left,
// 1 bottom, 2 right, 3 top. A handle's state is 0 normal, 1 hovered with Ctrl while a handle of
// the other kind is selected, 2 hovered, 3 selected.

#include "ustrel/systeme/Bo_gdi_Types.h"
#include "ustrel/systeme/Bo_menu.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

class TRectSelection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAucunePoignee = 20;

    explicit TRectSelection(QWidget* parent = nullptr);

    int Marge() const { return marge_; }
    void SetMarge(int marge);
    int GetLargeurCoin() const { return largeurCoin_; }
    void SetLargeurCoin(int largeur);
    int EspacementCases() const { return espacement_; }
    void SetEspacementCases(int espacement);
    // The 16 × 16 images of the handles, by index.
    void SetImageListe(std::vector<QPixmap> images) { images_ = std::move(images); }
    // A handle number outside 0 to 3 changes nothing and reads as state 0.
    void SetTypeCoin(int coin, int image);
    void SetTypeBord(int bord, int image);
    int GetCoinsChecked(int coin) const;
    int GetBordsChecked(int bord) const;
    bool IsCoinsSelectionne() const { return Contient(etatsCoins_, 3); }
    bool IsBordsSelectionne() const { return Contient(etatsBords_, 3); }
    bool IsCoinsSurvole() const { return Contient(etatsCoins_, 2); }
    bool IsBordsSurvole() const { return Contient(etatsBords_, 2); }
    void RAZFormesSelectionnees();
    void CalculeCoordonnees();
    // Handle rectangles, right and bottom excluded; empty outside 0 to 3.
    QRect RectCoin(int coin) const;
    QRect RectBord(int bord) const;
    int DernierSurvol() const { return dernierSurvol_; }

    TColor CouleurFormeNormal;
    TColor CouleurFormeSurvol;
    TNotifyEvent OnLeftClick;
    TNotifyEvent OnRightClick;
    TNotifyEvent OnClickVide;
    TNotifyEvent OnSurvol;
    TNotifyEvent OnSurvolVide;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using TEtats = std::array<int, 4>;
    using TRects = std::array<QRect, 4>;

    static bool Contient(const TEtats& etats, int etat);
    static bool Touche(const QRect& r, const QPoint& p);
    void DessineRectangle(QPainter& canvas);
    void DessineZone(QPainter& canvas);
    bool Survoler(TEtats& etats, const TRects& rects, bool autreSelection, int base, const QPoint& p);
    bool Cliquer(TEtats& etats, const TRects& rects, const QPoint& p, bool ctrl, Qt::MouseButton bouton);

    int marge_ = 30;
    int largeurCoin_ = 20;
    int espacement_ = 10;
    TEtats etatsCoins_{};
    TEtats etatsBords_{};
    TRects rectsCoins_;
    TRects rectsBords_;
    TEtats typeCoin_{};
    TEtats typeBord_{};
    std::vector<QPixmap> images_;
    int dernierSurvol_ = -1;
};
