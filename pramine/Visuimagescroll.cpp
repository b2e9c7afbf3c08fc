#include "pramine/Visuimagescroll.h"

#include "pramine/Threadvignette.h"

#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/texte/Bo_math.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int LargeurBarre = 16;

int Tronque(double v) { return static_cast<int>(v); }

}  // namespace

TVisuImageScroll::TVisuImageScroll(QWidget* parent)
    : QWidget(parent),
      FondCell(GetColorByStyle(scListBox, 0x00FFFFFE)),
      FondCellSelect(GetColorByStyle(scButtonFocused, 0x00BFB900)),
      ColorFontCellSelect(GetColorByStyle(scListBox, 0x00FFFFFE)),
      ScrollBar(new QScrollBar(Qt::Vertical, this)),
      lien_(std::make_shared<TLienStrip>(this))
{
    {
        QWriteLocker verrou(&VerrouImages);
        vectPropre_ = std::make_unique<TVectImage>();
        vect_ = vectPropre_.get();
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    ScrollBar->hide();
    ScrollBar->setFocusPolicy(Qt::NoFocus);
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this] { update(); });
    SetCheckBoxPosition(basDroit);
    SetCloseButtonPosition(hautDroit);
    SetImageSelect(-1);
    SetCoefZoom(1);
    if (Vignette) cache_ = std::make_unique<TBo_miniature>(false);
}

TVisuImageScroll::~TVisuImageScroll()
{
    KillThread();
    ArreterThreadChargement();
    lien_->Couper();
    QWriteLocker verrou(&VerrouImages);
    vectPropre_.reset();
}

void TVisuImageScroll::Loaded()
{
    setFocusPolicy(Qt::StrongFocus);
    ConfigLignes.vcInitialisation();
    InitElement();
    PictureSelect = -1;
    CelluleSel = 0;
}

void TVisuImageScroll::InitElement()
{
    if (Vignette && TThreadStrip::ProgrammeSansTravaux()) Vignette = false;
    InitSBar(0);
    InitVectThumbImage();
}

UnicodeString TVisuImageScroll::GetNomImage(int i) const { return i == -1 ? UnicodeString() : vect_->GetNomImage(i); }

UnicodeString TVisuImageScroll::GetNomImageSel() const
{
    return PictureSelect >= 0 && PictureSelect < Count() ? GetNomImage(PictureSelect) : UnicodeString();
}

float TVisuImageScroll::GetPropImage(int i) const
{
    const TIEBitmap* vignette = vect_->GetThumbImg(i);
    if (!vignette || vignette->isNull() || vignette->height() == 0) return 1;
    const float ratio = float(vignette->width()) / float(vignette->height());
    return ratio == 0 ? 1 : ratio;
}

float TVisuImageScroll::GetMarginLeftRight() const { return float(std::max(MARGEIMAGEX, 0)); }
float TVisuImageScroll::GetMarginTop() const { return float(std::max(MARGEIMAGEY, 0)); }

float TVisuImageScroll::MargeTextTotal() const
{
    if (!GetAfficherLibelle()) return 0;
    const int n = ConfigLignes.NbLibellesAffiches;
    return float(n * QFontMetrics(DataFont).height() + 2 * MARGETEXT + (n - 1) * InterLigne);
}

float TVisuImageScroll::GetMarginBottom() const
{
    float bas = std::max(0.0f, MargeTextTotal());
    if ((CheckBox && CheckBoxPosition == basMilieu) || (CloseButton && CloseButtonPosition == basMilieu)) bas += 18;
    return std::max(float(MARGEIMAGEY), bas);
}

float TVisuImageScroll::GetCellWidth() const
{
    const float l = 2 * GetMarginLeftRight() + float(LImageCell) * CoefZoom;
    return l == 0 ? 1 : l;
}

float TVisuImageScroll::GetCellHeight() const
{
    const float h = GetMarginTop() + float(HImageCell) * CoefZoom + GetMarginBottom();
    return h == 0 ? 1 : h;
}

void TVisuImageScroll::SetCellWidth(float largeur)
{
    LImageCell = Tronque((largeur - 2 * GetMarginLeftRight()) / CoefZoom);
}

void TVisuImageScroll::SetCellHeight(float hauteur)
{
    HImageCell = Tronque((hauteur - GetMarginTop() - GetMarginBottom()) / CoefZoom);
}

int TVisuImageScroll::GetNbVisibleRectW()
{
    NbColonnes = Tronque((LargeurClient - float(GetSBarWidth())) / GetCellWidth());
    return std::max(NbColonnes, 1);
}

int TVisuImageScroll::GetNbVisibleRectH()
{
    NbLignes = Tronque((HauteurClient - float(GetSBarHeight())) / GetCellHeight());
    return std::max(NbLignes, 1);
}

int TVisuImageScroll::GetNbVisibleRectHW() { return IsVerticalSBar ? GetNbVisibleRectW() : GetNbVisibleRectH(); }

int TVisuImageScroll::GetNbRectHWAbs()
{
    const int parLigne = GetNbVisibleRectHW();
    return Count() / parLigne + ((Count() % parLigne != 0 || CoefZoom != 1.0f) ? 1 : 0);
}

int TVisuImageScroll::NbCachees() const
{
    const int parLigne = std::max(1, IsVerticalSBar ? NbColonnes : NbLignes);
    return GetSBarPosition() * parLigne;
}

int TVisuImageScroll::GetNbHiddenRect()
{
    const int cachees = GetSBarPosition() * GetNbVisibleRectHW();
    if (threadVignette_) threadVignette_->SetNumImage(std::max(0, cachees - 1));
    return cachees;
}

int TVisuImageScroll::GetSBarWidth() const
{
    return IsVerticalSBar && NbColonnes * NbLignes < Count() ? ScrollBar->width() : 0;
}

int TVisuImageScroll::GetSBarHeight() const
{
    return !IsVerticalSBar && NbColonnes * NbLignes < Count() ? ScrollBar->height() : 0;
}

int TVisuImageScroll::GetSBarPosition() const { return ScrollBar->isHidden() ? 0 : ScrollBar->value(); }

void TVisuImageScroll::SetSBarPosition(int position) { ScrollBar->setValue(position); }

void TVisuImageScroll::SetIsVerticalSBar(bool vertical)
{
    IsVerticalSBar = vertical;
    InitSBar(-1);
}

void TVisuImageScroll::SetCoefZoom(float zoom)
{
    CoefZoom = std::clamp(zoom, 0.4f, 1.4f);
    MyRefresh();
}

void TVisuImageScroll::StretchCellules(float ratio)
{
    for (int passe = 0; passe < 2; ++passe) {
        if (IsVerticalSBar) {
            SetCellWidth(float(width() - (passe ? GetSBarWidth() : 0)));
            HImageCell = Tronque(float(LImageCell) * CoefZoom / ratio);
        } else {
            SetCellHeight(float(height() - (passe ? GetSBarHeight() : 0)));
            LImageCell = Tronque(ratio * float(HImageCell) * CoefZoom);
        }
        CalculZone();
        if (ScrollBar->isHidden()) break;
    }
    SetCoefZoom(1);
}

void TVisuImageScroll::ParamZoneGlobal()
{
    const int h = QFontMetrics(DataFont).height();
    const int n = ConfigLignes.NbLibellesAffiches;
    HauteurCellule = float(MARGEIMAGEY) + float(HImageCell) * CoefZoom + float(MARGETEXT) + float((n - 1) * InterLigne) + float(n * h);
    LargeurCellule = float(LImageCell) * CoefZoom + float(2 * MARGEIMAGEX);
}

void TVisuImageScroll::CalculZone()
{
    if (calculEnCours_) return;
    calculEnCours_ = true;
    RectCellules.clear();
    if (Count() == 0) {
        ScrollBar->hide();
        ScrollBar->setValue(0);
        calculEnCours_ = false;
        return;
    }
    ParamZoneGlobal();
    const int colonnes = std::max(1, Tronque(LargeurClient / LargeurCellule));
    const int lignes = Tronque(HauteurClient / HauteurCellule);
    NbColonnes = colonnes;
    NbLignes = lignes;
    int aMontrer = Count();
    if (AfficheMediasEvt)
        aMontrer = Count() - (IndexEventSepartor + 1);
    else if (AfficheMedias)
        aMontrer = IndexEventSepartor - IndexImageSepartor - 1;
    else if (Count() > 1 && IsSeparateur(0) && IsSeparateur(1))
        --aMontrer;
    if (NbColonnes * NbLignes < aMontrer) {
        CalculPositionSBar();
        ScrollBar->setVisible(isVisible());
    } else {
        ScrollBar->hide();
    }
    if (ScrollBar->isHidden()) ScrollBar->setValue(0);
    // The counts of the view cells, taken meanwhile, do not lay the cells.
    NbColonnes = colonnes;
    NbLignes = lignes;
    for (int j = 1; j <= NbLignes + 1 && int(RectCellules.size()) < Count(); ++j)
        for (int i = 1; i <= NbColonnes && int(RectCellules.size()) < Count(); ++i)
            RectCellules.emplace_back(Tronque((i - 1) * LargeurCellule), Tronque((j - 1) * HauteurCellule),
                                      Tronque(i * LargeurCellule), Tronque(j * HauteurCellule));
    calculEnCours_ = false;
}

void TVisuImageScroll::InitSBar(int position)
{
    ScrollBar->setMinimum(0);
    ScrollBar->setFocusPolicy(Qt::NoFocus);
    if (IsVerticalSBar) {
        ScrollBar->setOrientation(Qt::Vertical);
        ScrollBar->setGeometry(Tronque(LargeurClient) - GetSBarWidth(), 0, LargeurBarre, Tronque(HauteurClient));
    } else {
        ScrollBar->setOrientation(Qt::Horizontal);
        ScrollBar->setGeometry(0, Tronque(HauteurClient) - GetSBarHeight(), Tronque(LargeurClient), LargeurBarre);
    }
    if (position >= ScrollBar->minimum() && position <= ScrollBar->maximum()) ScrollBar->setValue(position);
}

void TVisuImageScroll::ResizeSBar()
{
    if (IsVerticalSBar)
        ScrollBar->setGeometry(width() - LargeurBarre, 0, LargeurBarre, height());
    else
        ScrollBar->setGeometry(0, height() - LargeurBarre, width(), LargeurBarre);
}

void TVisuImageScroll::CalculPositionSBar()
{
    if (Count() == 0) {
        ScrollBar->setMaximum(0);
        return;
    }
    const int colonnes = GetNbVisibleRectW(), lignes = GetNbVisibleRectH();
    ScrollBar->hide();
    ResizeSBar();
    if (colonnes * lignes >= Count()) {
        ScrollBar->setValue(0);
        return;
    }
    ScrollBar->setVisible(isVisible());
    if (ScrollBar->isHidden()) ScrollBar->setValue(0);
    if (colonnes == 1 && lignes == 1) {
        ScrollBar->setMaximum(Count() - 1);
        return;
    }
    int maximum = GetNbRectHWAbs() - (IsVerticalSBar ? lignes : colonnes);
    if (maximum <= 0) maximum = GetNbRectHWAbs();
    ScrollBar->setMaximum(maximum);
    if (!ScrollBar->isHidden()) ResizeSBar();
}

void TVisuImageScroll::MyRefresh()
{
    CalculZone();
    update();
}

void TVisuImageScroll::PosSBarPictureSelect()
{
    if (Count() > 0) SetSBarPosition(PictureSelect / GetNbVisibleRectHW());
}

TRect TVisuImageScroll::GetRectIcon(const TRect& c, TIconPosition place)
{
    switch (place) {
    case hautGauche: return {c.left + 2, c.top + 2, c.left + 16, c.top + 16};
    case basGauche: return {c.left + 2, c.bottom - 16, c.left + 16, c.bottom - 2};
    case basMilieu: {
        const int m = Tronque(c.left + (c.right - c.left) / 2.0 - 7);
        return {m, c.bottom - 16, m + 14, c.bottom - 2};
    }
    case basDroit: return {c.right - 16, c.bottom - 34, c.right - 2, c.bottom - 20};
    case hautDroit: return {c.right - 16, c.top + 2, c.right - 2, c.top + 16};
    }
    return {};
}

TRect TVisuImageScroll::GetRectZone() const { return RectCellules.empty() ? TRect() : RectCellules.front(); }

TRect TVisuImageScroll::GetRectImage(int i) const
{
    if (CelluleSel < 0 || CelluleSel >= int(RectCellules.size())) return {};
    const TRect& cellule = RectCellules[std::size_t(CelluleSel)];
    const int gauche = Tronque(cellule.left + GetMarginLeftRight());
    const int droite = Tronque(gauche + LImageCell * CoefZoom);
    const int haut = Tronque(cellule.top + GetMarginTop());
    const int bas = Tronque(haut + HImageCell * CoefZoom);
    const TIEBitmap* vignette = i >= 0 && i < Count() ? vect_->GetThumbImg(i) : nullptr;
    if (!vignette || vignette->isNull()) return {};
    return RectAjuste({gauche, haut, droite, bas}, vignette->size());
}

int TVisuImageScroll::PremiereVisible()
{
    int premiere = GetNbHiddenRect();
    if (AfficheMediasEvt)
        premiere += IndexEventSepartor + 1;
    else if (AfficheMedias)
        premiere += IndexImageSepartor + 1;
    return premiere;
}

int TVisuImageScroll::GetIndexPicture(TPoint p)
{
    const int premiere = PremiereVisible();
    for (int k = 0; k < int(RectCellules.size()) && k < Count(); ++k)
        if (PointIsInRect(p, RectCellules[std::size_t(k)])) return premiere + k;
    return -1;
}

bool TVisuImageScroll::IsSeparateur(int i) const
{
    return i >= 0 && i < Count() && GetChampInfoImage(i)->NbInfos() > 2 && GetChampInfoImage(i)->GetInfo(2) == u"-1";
}

bool TVisuImageScroll::IsIntercalaire(int i) const
{
    return i >= 0 && i < Count() && GetChampInfoImage(i)->NbInfos() > 2 && GetChampInfoImage(i)->GetInfo(2) == u"-2";
}

bool TVisuImageScroll::IsIconPositionFree(TIconPosition p) const
{
    return !(CheckBox && CheckBoxPosition == p) && !(CloseButton && CloseButtonPosition == p);
}

TIconPosition TVisuImageScroll::GetFreePosition() const
{
    for (TIconPosition p : {hautGauche, basGauche, basMilieu, basDroit, hautDroit})
        if (IsIconPositionFree(p)) return p;
    return hautGauche;
}

void TVisuImageScroll::SetCheckBox(bool montre) { CheckBox = montre; }
void TVisuImageScroll::SetCloseButton(bool montre) { CloseButton = montre; }

void TVisuImageScroll::SetCheckBoxPosition(TIconPosition p) { CheckBoxPosition = IsIconPositionFree(p) ? p : GetFreePosition(); }

void TVisuImageScroll::SetCloseButtonPosition(TIconPosition p)
{
    CloseButtonPosition = IsIconPositionFree(p) ? p : GetFreePosition();
}

bool TVisuImageScroll::GetAfficherLibelle() const { return !ConfigLignes.Infos.empty() && ConfigLignes.Infos[0].Affiche; }

void TVisuImageScroll::SetAfficherLibelle(bool montre) { SetAfficherLibelles(1, montre); }

void TVisuImageScroll::SetAfficherLibelles(int n, bool montre)
{
    if (n < 1 || n > int(ConfigLignes.Infos.size())) return;
    ConfigLignes.Infos[std::size_t(n - 1)].Affiche = montre;
    ConfigLignes.ComptCheckClick();
}

void TVisuImageScroll::CheckClick(QObject* sender)
{
    const auto* boite = qobject_cast<QCheckBox*>(sender);
    if (!boite) return;
    SetAfficherLibelles(boite->property("Tag").toInt() + 1, boite->isChecked());
    MyRefresh();
}

bool TVisuImageScroll::GetSeparator()
{
    QReadLocker verrou(&VerrouImages);
    return separateur_;
}

void TVisuImageScroll::SetSeparator(bool separateur)
{
    QWriteLocker verrou(&VerrouImages);
    separateur_ = separateur;
}

void TVisuImageScroll::SetVectImage(TVectImage* v, bool montrerLibelle)
{
    if (!v) return;
    {
        QWriteLocker verrou(&VerrouImages);
        vectPropre_.reset();
        vect_ = v;
        VectExterne = true;
    }
    ReInitVect();
    SetAfficherLibelle(montrerLibelle);
}

void TVisuImageScroll::resizeEvent(QResizeEvent* event)
{
    LargeurClient = float(event->size().width());
    HauteurClient = float(event->size().height());
    CalculZone();
    PosSBarPictureSelect();
}
