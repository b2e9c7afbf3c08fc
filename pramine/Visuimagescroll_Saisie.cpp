// Mouse, wheel and keys of the picture strip, its selection and the editing of its list.

#include "pramine/Visuimagescroll.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "ustrel/dates/Bo_jours.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/texte/Bo_math.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

void TVisuImageScroll::SetImageSelect(int i)
{
    if (i == PictureSelect) return;
    if (PictureSelect >= 0 && PictureSelect < Count() && OnChanging) OnChanging(this);
    PictureSelectPrec = PictureSelect;
    if (i >= Count()) i = Count() - 1;
    PictureSelect = i;
    if (PictureSelect >= 0 && PictureSelect < Count() && OnChange) OnChange(this);
    if (!ScrollBar) return;
    int p = ScrollBar->value();
    if (IsVerticalSBar) {
        const int w = GetNbVisibleRectW(), h = GetNbVisibleRectH();
        if (PictureSelect >= (p + NbLignes) * NbColonnes)
            p = PictureSelect / std::max(w, 1) - h + 1;
        else if (PictureSelect < p * NbColonnes)
            p = PictureSelect / std::max(w, 1);
    } else {
        const int h = GetNbVisibleRectH();
        GetNbVisibleRectW();
        if (PictureSelect >= (p + NbColonnes) * NbLignes || PictureSelect < p * NbLignes) p = PictureSelect / std::max(h, 1);
    }
    ScrollBar->setValue(p);
    const int cachees = GetNbHiddenRect();
    CelluleSelPrec = PictureSelectPrec - cachees;
    CelluleSel = PictureSelect - cachees;
    DessineRectSelect();
}

void TVisuImageScroll::ImagePrec()
{
    if (PictureSelect > 0) SetImageSelect(PictureSelect - 1);
}

void TVisuImageScroll::ImageSuiv()
{
    if (PictureSelect < Count() - 1) SetImageSelect(PictureSelect + 1);
}

void TVisuImageScroll::SelectImgByName(const UnicodeString& nom)
{
    for (int i = 0; i < Count(); ++i)
        if (GetNomImage(i) == nom) return SetImageSelect(i);
}

int TVisuImageScroll::GetIndexImageSel(const UnicodeString& nom) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetNomImage(i) == nom) return i;
    return 0;
}

int TVisuImageScroll::FindTag(int tag) const
{
    for (int i = 0; i < Count(); ++i)
        if (vect_->GetTag(i) == tag) return i;
    return PictureSelect;
}

int TVisuImageScroll::YaUneImage(int n, bool avant) const
{
    if (avant) {
        for (int i = std::max(n + 1, 0); i < Count(); ++i)
            if (IsExtImage(GetNomImage(i))) return i;
    } else {
        for (int i = std::min(n - 1, Count() - 1); i >= 0; --i)
            if (IsExtImage(GetNomImage(i))) return i;
    }
    return -1;
}

void TVisuImageScroll::mousePressEvent(QMouseEvent* event)
{
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    const TPoint p(event->position().toPoint().x(), event->position().toPoint().y());
    ZoneClick(p);
    if (OnMouseDown) OnMouseDown(this, Qt::LeftButton, Qt::NoModifier, p.x, p.y);
    if (PopupMenu && event->button() == Qt::RightButton && !IsSeparateur(PictureSelect) && !IsIntercalaire(PictureSelect))
        PopupMenu->popup(event->globalPosition().toPoint());
}

void TVisuImageScroll::ZoneClick(TPoint p)
{
    const int premiere = PremiereVisible();
    int cellule = -1;
    for (int k = 0; k < int(RectCellules.size()) && k < Count(); ++k)
        if (PointIsInRect(p, RectCellules[std::size_t(k)])) {
            cellule = k;
            break;
        }
    if (cellule < 0) return MyRefresh();
    const TRect c = RectCellules[std::size_t(cellule)];
    SetImageSelect(premiere + cellule);
    if (CheckBox && PointIsInRect(p, GetRectIcon(c, CheckBoxPosition)) && PictureSelect >= 0) {
        SetImageChecked(PictureSelect, !GetImageChecked(PictureSelect));
        InvaliderCellule(cellule);
    }
    if (CloseButton && PointIsInRect(p, GetRectIcon(c, CloseButtonPosition))) SupprImage();
    MyRefresh();
}

void TVisuImageScroll::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp) OnMouseUp(this, Qt::LeftButton, Qt::NoModifier, int(event->position().x()), int(event->position().y()));
}

void TVisuImageScroll::mouseMoveEvent(QMouseEvent* event)
{
    const TPoint p(event->position().toPoint().x(), event->position().toPoint().y());
    int survole = -1;
    const int premiere = PremiereVisible();
    for (int k = 0; k < int(RectCellules.size()) && k < Count(); ++k)
        if (PointIsInRect(p, RectCellules[std::size_t(k)])) {
            survole = premiere + k;
            break;
        }
    if (survole >= Count()) return;
    const QPoint ecran = event->globalPosition().toPoint();
    if (OnMouseMove) OnMouseMove(this, Qt::NoButton, Qt::NoModifier, ecran.x(), ecran.y());
}

void TVisuImageScroll::wheelEvent(QWheelEvent* event)
{
    const bool bas = event->angleDelta().y() < 0;
    ++compteurMolette_;
    if (compteurMolette_ % 4 == 0 && !ScrollBar->isHidden()) {
        const int p = ScrollBar->value();
        if (bas)
            ScrollBar->setValue(p + 1 < ScrollBar->maximum() ? p + 1 : ScrollBar->maximum());
        else
            ScrollBar->setValue(p - 1 > ScrollBar->minimum() ? p - 1 : ScrollBar->minimum());
    }
    event->accept();
}

void TVisuImageScroll::keyPressEvent(QKeyEvent* event)
{
    if (Count() == 0) return;
    if (CelluleSel == -1) {
        CelluleSelPrec = -1;
        CelluleSel = 0;
    }
    const int p = ScrollBar->value();
    int s = p;
    const int cachees = GetNbHiddenRect();
    const int parLigne = GetNbVisibleRectHW();
    const int w = GetNbVisibleRectW(), h = GetNbVisibleRectH();
    const auto sauver = [this] {
        CelluleSelPrec = CelluleSel;
        PictureSelectPrec = PictureSelect;
    };
    const auto reprendre = [this] {
        CelluleSel = CelluleSelPrec;
        PictureSelect = PictureSelectPrec;
    };
    const auto changing = [this] {
        if (OnChanging) OnChanging(this);
    };
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home: {
        changing();
        const int page = IsVerticalSBar ? h : w;
        const int k = event->key();
        ScrollBar->setValue(k == Qt::Key_PageUp ? p - page : k == Qt::Key_PageDown ? p + page : k == Qt::Key_End ? ScrollBar->maximum() : 0);
        update();
        return PostTraitementKey(s, true);
    }
    case Qt::Key_Left:
    case Qt::Key_Up: {
        changing();
        sauver();
        CelluleSel -= event->key() == Qt::Key_Left ? 1 : parLigne;
        PictureSelect = cachees + CelluleSel;
        if (CelluleSel < 0) {
            if (PictureSelect >= 0) {
                CelluleSel = std::abs(std::abs(CelluleSel) - parLigne);
                CelluleSelPrec += parLigne;
                s = p - 1;
            } else if (event->key() == Qt::Key_Up) {
                reprendre();
            }
        }
        if (PictureSelect < 0) PictureSelect = 0;
        break;
    }
    case Qt::Key_Right: {
        sauver();
        ++CelluleSel;
        PictureSelect = cachees + CelluleSel;
        if (CelluleSel > w * h - 1) {
            CelluleSel = CelluleSelPrec - parLigne + 1;
            CelluleSelPrec -= parLigne;
            s = p + 1;
        }
        if (PictureSelect > Count() - 1) reprendre();
        break;
    }
    case Qt::Key_Down: {
        sauver();
        CelluleSel += parLigne;
        PictureSelect = cachees + CelluleSel;
        if (CelluleSel > w * h - 1 || PictureSelect > Count() - 1) {
            if (PictureSelect > Count() - 1) {
                reprendre();
            } else {
                CelluleSel = CelluleSelPrec;
                CelluleSelPrec -= parLigne;
                s = p + 1;
            }
        }
        break;
    }
    case Qt::Key_Delete:
        return SupprImage();
    default:
        return;
    }
    PostTraitementKey(s, false);
}

void TVisuImageScroll::PostTraitementKey(int pas, bool pageOuExtremite)
{
    if (PictureSelect >= 0 && PictureSelect < Count() && OnChange) OnChange(this);
    DessineRectSelect();
    if (!pageOuExtremite && pas != ScrollBar->value()) ScrollBar->setValue(pas);
}

int TVisuImageScroll::AjoutImage(const UnicodeString& nom, const UnicodeString& libelle, bool reinit,
                                 const UnicodeString& texte1, int nombre, const UnicodeString& texte3, bool icone, int tag)
{
    vect_->AjoutImage(nom, tag, libelle, texte1, UnicodeString::IntToStr(nombre), texte3, icone);
    if (reinit) ReInitVect();
    return Count() - 1;
}

int TVisuImageScroll::AjoutImage(std::unique_ptr<TChampInfoImage> entree)
{
    vect_->Add(std::move(entree));
    return Count() - 1;
}

void TVisuImageScroll::AjouteSeparateurImage()
{
    IndexImageSepartor = AjoutImage(u"IMG_SEPARATOR_IMAGES", u"!", false, u"!", -1, u"!", false, -1);
}

void TVisuImageScroll::AjouteSeparateurEvenement()
{
    IndexEventSepartor = AjoutImage(u"IMG_SEPARATOR_EVENEMENTS", u"!", false, u"!", -1, u"!", false, -1);
}

void TVisuImageScroll::InsertionImage(const UnicodeString& nom, int tag, int position, const UnicodeString& s1,
                                      const UnicodeString& s2, const UnicodeString& s3, const UnicodeString& s4)
{
    if (position < 0)
        vect_->AjoutImage(nom, tag, s1, s2, s3, s4, false);
    else
        vect_->InsertImage(nom, position, tag, s1, s2, s3, s4);
}

void TVisuImageScroll::InsertionImage(const TVectImage& v, const TChampInfoImage& e)
{
    if (v.Count() == 0) return;
    int place = 0;
    while (place < Count() && !(e < *GetChampInfoImage(place))) ++place;
    for (int j = 0; j < v.Count(); ++j)
        vect_->InsertImage(v.GetNomImage(j), std::min(place + j, Count()), v.GetTag(j), u"", u"", u"", u"");
}

void TVisuImageScroll::InsertionImage(const TVectImage& v)
{
    if (v.Count() > 0) vect_->Add(v);
}

void TVisuImageScroll::ModificationImageCourante(const UnicodeString& nom, const UnicodeString& libelle)
{
    if (PictureSelect < 0 || PictureSelect >= Count()) return;
    TChampInfoImage& entree = *GetChampInfoImage(PictureSelect);
    entree.NomImage = nom;
    entree.MajInfo(0, libelle);
    entree.Vignette.reset();
}

void TVisuImageScroll::UpdateImage(int i, const UnicodeString& nom)
{
    if (i < 0 || i >= Count()) return;
    GetChampInfoImage(i)->Vignette.reset();
    GetChampInfoImage(i)->NomImage = nom;
}

void TVisuImageScroll::SuppressionImage(int i)
{
    vect_->DeleteImage(i);
    if (PictureSelect == Count()) SetImageSelect(PictureSelect - 1);
    update();
    ReInitVect();
}

void TVisuImageScroll::SupprImage()
{
    if (OnDeletedMedia) return OnDeletedMedia(this);
    if (PictureSelect < 0 || PictureSelect >= Count()) return;
    TMessageBoxRequest question;
    question.Message = u"Confirmez-vous la suppression du média sélectionné ?";
    question.Caption = u"Suppression";
    question.Type = mtConfirmation;
    question.Buttons = mbYes | mbNo;
    if (ShowMessageRequest(question) != mrYes) return;
    bool bDeleteImage = true;
    if (OnDeleteQuery) OnDeleteQuery(this, bDeleteImage);
    if (!bDeleteImage) return;
    SuppressionImage(PictureSelect);
    if (OnDeleted) OnDeleted(this);
}

void TVisuImageScroll::Clear(bool reinit)
{
    while (Count() > 0) vect_->DeleteImage(Count() - 1);
    if (reinit) ReInitVect();
    update();
    PictureSelect = -1;
}

void TVisuImageScroll::SwapImage(bool avant)
{
    const int autre = avant ? PictureSelect - 1 : PictureSelect + 1;
    if (PictureSelect < 0 || autre < 0 || autre >= Count() || PictureSelect >= Count()) return;
    GetChampInfoImage(PictureSelect)->Echanger(*GetChampInfoImage(autre));
    PictureSelect = autre;
    PosSBarPictureSelect();
    update();
    ReInitVect();
}

void TVisuImageScroll::MoveTo(int i)
{
    bool deplace = false;
    {
        QWriteLocker verrou(&VerrouImages);
        deplace = PictureSelect >= 0 && PictureSelect < Count() && vect_->Collection.MoveItem(PictureSelect, i);
    }
    if (!deplace) return;
    InvalidateSelection();
    SetImageSelect(i);
}

void TVisuImageScroll::RechargerImage(int i)
{
    if (i >= 0 && i < Count()) vect_->SetThumbImg(i, nullptr);
}

void TVisuImageScroll::MAJSymbole(bool b)
{
    if (PictureSelect < 0 || PictureSelect >= Count()) return;
    GetChampInfoImage(PictureSelect)->ContientInfos = b;
    update();
}

void TVisuImageScroll::CheckEveryCompo()
{
    if (!CheckBox) return;
    for (int i = 0; i < Count(); ++i) SetImageChecked(i, true);
}

int TVisuImageScroll::GetNbCheckedImages() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += GetImageChecked(i) ? 1 : 0;
    return n;
}

void TVisuImageScroll::GetVectTag(std::vector<int>& tags) const
{
    tags.clear();
    for (int i = 0; i < Count(); ++i) tags.push_back(vect_->GetTag(i));
}

UnicodeString TVisuImageScroll::GetHint(int i) const
{
    if (i < 0 || i >= Count()) return {};
    if (IsSeparateur(i) || IsIntercalaire(i)) return i == 1 ? u"Médias" : u"Médias liés aux évènements";
    const TChampInfoImage& entree = *GetChampInfoImage(i);
    UnicodeString hint = u"Illustration de l'évènement ";
    if (entree.NbInfos() == 4) return hint + entree.GetInfo(1) + u" : " + entree.GetInfo(3);
    if (entree.NbInfos() == 1) return hint + u": " + entree.GetInfo(0);
    return hint;
}

UnicodeString TVisuImageScroll::CleClassement(int i, int ligne) const
{
    const UnicodeString cle = GetChampInfoImage(i)->GetInfo(ligne);
    return cle == u" " ? UnicodeString() : cle;
}

void TVisuImageScroll::Classement(int ligne, bool croissant, bool enDate, TProgress* progression)
{
    TNoProgress sansProgression;
    TProgress& suivi = progression ? *progression : sansProgression;
    suivi.SetMax(Count());
    suivi.SetPosition(0);
    stopClassement_ = false;
    const auto arret = [&] { return stopClassement_ || suivi.CancelRequested(); };
    const auto compare = [&](const UnicodeString& a, const UnicodeString& b) {
        if (!enDate) return a < b ? -1 : (b < a ? 1 : 0);
        TDateZK da(ToAnsi(a)), db(ToAnsi(b));
        return CompareDate(da, db, 0, 0, false);
    };
    for (int i = 0; i < Count() && !arret(); ++i) {
        UnicodeString cleI = CleClassement(i, ligne);
        for (int j = i + 1; j < Count() && !arret(); ++j) {
            const int c = compare(cleI, CleClassement(j, ligne));
            if ((croissant && c > 0) || (!croissant && c < 0)) {
                GetChampInfoImage(i)->Echanger(*GetChampInfoImage(j));
                cleI = CleClassement(i, ligne);
            }
        }
        suivi.Step();
    }
    ReInitVect();
    update();
}

void TVisuImageScroll::AddMapLangue(const UnicodeString& chemin)
{
    if (Langue == u"FR") return;
    const UnicodeString nom = chemin.SubString(chemin.LastDelimiter(u"/\\") + 1, chemin.Length());
    MapLangue[AnsiUpperCase(AnsiUpperCase(nom))] = chemin;
}

UnicodeString TVisuImageScroll::Translate(const UnicodeString& nom) const
{
    if (Langue == u"FR") return nom;
    const auto it = MapLangue.find(AnsiUpperCase(nom));
    return it == MapLangue.end() ? nom : it->second;
}
