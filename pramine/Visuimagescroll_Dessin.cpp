// Drawing of the picture strip's cells.

#include "pramine/Visuimagescroll.h"

#include "platform/Exceptions.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/systeme/Bo_gdi.h"
#include "ustrel/systeme/Bo_gdi_Canvas.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

int Tronque(double v) { return static_cast<int>(v); }

QRect VersQRect(const TRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

QImage TVisuImageScroll::Ressource(const UnicodeString& nom) { return QImage(u":/pramine/"_qs + nom.q()); }

const QImage& TVisuImageScroll::RessourceChargee(const UnicodeString& nom)
{
    auto it = ressources_.find(nom);
    if (it == ressources_.end()) it = ressources_.emplace(nom, Ressource(nom)).first;
    return it->second;
}

TRect TVisuImageScroll::RectAjuste(const TRect& zone, QSize taille)
{
    const float s = std::min(float(zone.Width()) / float(taille.width()), float(zone.Height()) / float(taille.height()));
    if (s == 0) return {};
    const int w = Tronque(taille.width() * s), h = Tronque(taille.height() * s);
    const int x = zone.left + (zone.Width() - w) / 2, y = zone.top + (zone.Height() - h) / 2;
    return {x, y, x + w, y + h};
}

TRect TVisuImageScroll::ZoneImage(const TRect& c) const
{
    return {c.left + MARGEIMAGEX, c.top + MARGEIMAGEY - 4, c.right - MARGEIMAGEX,
            Tronque(c.top + MARGEIMAGEY + HImageCell * CoefZoom - 4)};
}

void TVisuImageScroll::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    canvas.fillRect(rect(), ToQColor(GetColorByStyle(scListBox, 0x00FFFFFE)));
    CelluleSel = PictureSelect - GetNbHiddenRect();
    PaintVisuImageScroll(canvas, false);
}

void TVisuImageScroll::PaintVisuImageScroll(QPainter& canvas, bool selectionSeule)
{
    int index = PremiereVisible();
    const int fin = AfficheMedias && !AfficheMediasEvt ? IndexEventSepartor : Count();
    for (std::size_t k = 0; k < RectCellules.size() && index < fin; ++k, ++index) {
        const TRect& cellule = RectCellules[k];
        if (!selectionSeule || index == PictureSelect) {
            const bool selection = index == PictureSelect;
            canvas.save();
            InitFontCanvas(canvas, selection);
            DrawCadre(canvas, selection, cellule);
            const TRect zone = ZoneImage(cellule);
            try {
                if (vect_->GetThumbImg(index) || Vignette || SleepVignette)
                    DessineVignette(canvas, index, zone, cellule);
                else if (IsSeparateur(index))
                    AfficheSeparateur(canvas, GetNomImage(index), zone);
                else
                    AffichageImage(canvas, index, zone, cellule);
            } catch (const std::exception&) {
                AffichageImageInvalide(canvas, GetNomImage(index), zone);
            }
            AffichageDonnees(canvas, index, zone);
            canvas.restore();
        }
        if (vect_->GetNeedIcone(index)) canvas.drawImage(cellule.left, cellule.top, RessourceChargee(u"ICONE_INFO"));
    }
}

void TVisuImageScroll::InitFontCanvas(QPainter& canvas, bool selection) const
{
    canvas.setFont(selection ? DataFontSelect : DataFont);
    canvas.setPen(ToQColor(GetColorFontByStyle(selection ? sfListItemTextSelected : sfListItemTextNormal, clBlack)));
    canvas.setBrush(ToQColor(GetColorByStyle(scListBox, selection ? FondCellSelect : FondCell)));
}

void TVisuImageScroll::DrawCadre(QPainter& canvas, bool selection, const TRect& cellule) const
{
    const QPen texte = canvas.pen();
    canvas.setPen(QPen(ToQColor(selection ? GetColorFontByStyle(sfListItemTextSelected, clBlack)
                                          : GetColorFontByStyle(sfListItemTextNormal, FondCell)), 1));
    canvas.drawRect(QRect(cellule.left, cellule.top, cellule.Width() - 1, cellule.Height() - 1));
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(texte);
}

void TVisuImageScroll::DessineVignette(QPainter& canvas, int index, const TRect& zone, const TRect& cellule)
{
    const TIEBitmap* vignette = vect_->GetThumbImg(index);
    if (!vignette || vignette->isNull()) {
        AffichageImageInvalide(canvas, UnicodeString(), zone);
        return;
    }
    const TRect dessin = RectAjuste(zone, vignette->size());
    if (dessin.Width() == 0 && dessin.Height() == 0) throw Exception(u"epaisseur nul !");
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    canvas.drawImage(VersQRect(dessin), *vignette);
    canvas.restore();
    if (ImageList && vect_->GetContientDesInfos(index) && IndexIndentifie >= 0 && IndexIndentifie < int(ImageList->size()))
        canvas.drawImage(dessin.left, dessin.top, (*ImageList)[std::size_t(IndexIndentifie)]);
    const int marque = vect_->GetTag(index);
    if (IsMarked && MarkIconList && marque >= 0 && marque < int(MarkIconList->size())) {
        const QImage& icone = (*MarkIconList)[std::size_t(marque)];
        const TRect coin = GetRectIcon(cellule, basDroit);
        canvas.drawImage(coin.left - (icone.width() >> 1), coin.top - (icone.height() >> 1), icone);
    }
    if (CheckBox) {
        const bool coche = vect_->GetChecked(index < 0 ? 0 : index);
        canvas.drawImage(VersQRect(GetRectIcon(cellule, CheckBoxPosition)),
                         RessourceChargee(coche ? u"IMG_CHECKED" : u"IMG_UNCHECKED"));
    }
    if (CloseButton) canvas.drawImage(VersQRect(GetRectIcon(cellule, CloseButtonPosition)), RessourceChargee(u"IMG_CLOSE"));
}

void TVisuImageScroll::AffichageImage(QPainter& canvas, int index, const TRect& zone, const TRect& cellule)
{
    try {
        if (DrawInThumbImg(&canvas, index, &zone, 0, false)) DessineVignette(canvas, index, zone, cellule);
    } catch (const std::exception&) {
    }
    LiberationMemoire(index, 0);
}

bool TVisuImageScroll::DrawInThumbImg(QPainter* canvas, int index, const TRect* zone, int caseCache, bool forcer)
{
    const auto placeholder = [&](const UnicodeString& texte) {
        if (canvas && zone) AffichageImageInvalide(*canvas, texte, *zone);
        return false;
    };
    if (index < 0 || index >= Count()) return placeholder(u"Photo absente du répertoire");
    bool stocke = false;
    try {
        if (!Vignette || forcer) {
            QImageReader lecteur(GetNomImage(index));
            const QSize taille = lecteur.size();
            if (taille.isValid()) {
                const double s = 200.0 / std::max({taille.width(), taille.height(), 200});
                lecteur.setScaledSize(QSize(Tronque(taille.width() * s), Tronque(taille.height() * s)));
            }
            QImage image = lecteur.read();
            if (image.isNull()) return placeholder(GetNomImage(index));
            vect_->SetThumbImg(index, std::make_unique<TIEBitmap>(std::move(image)));
            stocke = true;
        } else {
            const auto& vignettes = cache_ ? cache_->Vignettes() : std::vector<TBo_miniature::TVignette>();
            if (caseCache < 0 || caseCache >= int(vignettes.size()) || !vignettes[std::size_t(caseCache)] || ArreterThread())
                return placeholder(u"percu impossible");
            QImage image = QImage::fromData(*vignettes[std::size_t(caseCache)]);
            if (image.isNull()) return placeholder(u"percu impossible");
            vect_->SetThumbImg(index, std::make_unique<TIEBitmap>(std::move(image)));
            stocke = true;
        }
    } catch (const std::exception&) {
        return placeholder(u"Photo absente du répertoire");
    }
    if (CptImageAff() > 200) LiberationMemoire(NbCachees() - 1, 0);
    return stocke;
}

UnicodeString TVisuImageScroll::NomPlaceholder(const UnicodeString& texte)
{
    if (texte.IsEmpty()) return u"IMG_WINDOWS";
    const int point = texte.LastDelimiter(u"./\\");
    const QString extension = point > 0 && texte[point] == u'.' ? texte.q().mid(point - 1).toLower() : QString();
    if (extension == u".pdf") return u"ICONE_PDF";
    if (!extension.isEmpty() && IsExtAudio(texte)) return u"ICONE_SON";
    for (const char16_t* video : {u".avi", u".gif", u".mpg", u".fl"})
        if (extension == QStringView(video)) return u"ICONE_VID";
    for (const char16_t* document : {u".rtf", u".doc", u".txt"})
        if (extension == QStringView(document)) return u"ICONE_DOC";
    return u"IMG_WINDOWS";
}

void TVisuImageScroll::AffichageImageInvalide(QPainter& canvas, const UnicodeString& texte, const TRect& zone)
{
    canvas.drawImage(VersQRect(zone), RessourceChargee(NomPlaceholder(texte)));
}

void TVisuImageScroll::AfficheSeparateur(QPainter& canvas, const UnicodeString& ressource, const TRect& zone)
{
    canvas.drawImage(VersQRect(zone), RessourceChargee(ressource));
}

void TVisuImageScroll::AffichageDonnees(QPainter& canvas, int index, const TRect& zone)
{
    const QFontMetrics mesures(canvas.font());
    const TChampInfoImage& entree = *GetChampInfoImage(index);
    const bool sansTexte = IsSeparateur(index) || IsIntercalaire(index);
    int compteur = 0;
    int haut = zone.bottom + MARGETEXT;
    for (std::size_t j = 0; j < ConfigLignes.Infos.size(); ++j) {
        if (!ConfigLignes.Infos[j].Affiche || entree.NbInfos() <= int(j)) continue;
        const UnicodeString texte = entree.GetInfo(int(j));
        if (compteur > 0) haut += InterLigne;
        TRect ligne(zone.left, haut, zone.right, haut + mesures.height());
        if (!sansTexte) {
            if (OnDrawText) {
                OnDrawText(canvas, ligne, compteur, texte);
            } else {
                canvas.save();
                canvas.setClipRect(VersQRect(ligne));
                canvas.drawText(ligne.left + GetXCentrage(canvas, texte, zone.Width()), ligne.top + mesures.ascent(), texte);
                canvas.restore();
            }
        }
        haut = ligne.bottom;
        ++compteur;
    }
}

int TVisuImageScroll::GetXCentrage(const QPainter& canvas, const UnicodeString& texte, int largeur)
{
    const int l = QFontMetrics(canvas.font()).horizontalAdvance(texte);
    return l < largeur ? (largeur - l) / 2 : 0;
}

void TVisuImageScroll::InvaliderCellule(int cellule)
{
    if (cellule >= 0 && cellule < int(RectCellules.size())) update(VersQRect(RectCellules[std::size_t(cellule)]));
}

void TVisuImageScroll::DessineRectSelect()
{
    if (CelluleSel >= 0 && CelluleSel < int(RectCellules.size())) {
        InvaliderCellule(CelluleSelPrec);
        InvaliderCellule(CelluleSel);
    }
    MyRefresh();
}

void TVisuImageScroll::InvalidateSelection()
{
    if (PictureSelect < 0 || PictureSelect >= Count()) return;
    vect_->SetThumbImg(PictureSelect, nullptr);
    InvaliderCellule(CelluleSel);
}

void TVisuImageScroll::InvaliderEntree(int index)
{
    int premiere = NbCachees();
    if (AfficheMediasEvt)
        premiere += IndexEventSepartor + 1;
    else if (AfficheMedias)
        premiere += IndexImageSepartor + 1;
    InvaliderCellule(index - premiere);
}

void TVisuImageScroll::DrawImage(int index)
{
    CalculZone();
    InvaliderEntree(index);
}

void TVisuImageScroll::DessineLastRect(int n)
{
    for (int k = n; k >= 1; --k) InvaliderEntree(Count() - k);
}
