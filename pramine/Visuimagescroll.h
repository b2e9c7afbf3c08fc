#pragma once
// The picture strip: a grid of cells, each a thumbnail with up to four caption lines and small
// icons (check box, close button, mark, information sign), scrolled by one scroll bar; a
// vertical bar scrolls rows, a horizontal one columns of a one-row strip. Folders load in the
// background and thumbnails are made by a worker with the folder's thumbnail cache.
//
// Everything here runs on the main thread except the worker-side hand-overs (Thread... without
// "Execute"), which only take a lock and copy values.

#include "pramine/Bo_miniature.h"
#include "pramine/Configvisu.h"
#include "pramine/Vectimage.h"

#include "platform/UnicodeString.h"
#include "ustrel/systeme/Bo_gdi_Types.h"

#include <QFont>
#include <QImage>
#include <QReadWriteLock>
#include <QThread>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QMenu;
class QPainter;
class QScrollBar;
class TLienStrip;
class TProgress;
class TThreadCreateVignette;
class TThreadLoadDirectory;

enum TIconPosition { hautGauche, basGauche, basMilieu, basDroit, hautDroit };

class TVisuImageScroll : public QWidget {
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TVisuImageScroll*)>;
    using TDeleteQueryEvent = std::function<void(TVisuImageScroll*, bool& bDeleteImage)>;
    using TOnDrawText = std::function<void(QPainter& canvas, TRect& rect, int index, const UnicodeString& data)>;
    using TMouseEvent = std::function<void(TVisuImageScroll*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;

    explicit TVisuImageScroll(QWidget* parent = nullptr);
    ~TVisuImageScroll() override;

    // After a window's settings were applied: caption lines, scroll bar, thumbnails.
    virtual void Loaded();
    void InitElement();

    // ---- model and geometry
    int Count() const { return vect_->Count(); }
    TVectImage* GetVectImage() const { return vect_; }
    TChampInfoImage* GetChampInfoImage(int i) const { return vect_->GetChampInfoImage(i); }
    UnicodeString GetNomImage(int i) const;
    UnicodeString GetNomImageSel() const;
    UnicodeString GetImageTitle(int i) const { return GetChampInfoImage(i)->GetInfo(0); }
    bool GetImageChecked(int i) const { return vect_->GetChecked(i); }
    void SetImageChecked(int i, bool coche) { GetChampInfoImage(i)->Checked = coche; }
    float GetPropImage(int i) const;
    float GetCellWidth() const;
    float GetCellHeight() const;
    void SetCellWidth(float largeur);
    void SetCellHeight(float hauteur);
    float GetMarginLeftRight() const;
    float GetMarginTop() const;
    float GetMarginBottom() const;
    float MargeTextTotal() const;
    int GetNbVisibleRectW();
    int GetNbVisibleRectH();
    int GetNbVisibleRectHW();
    int GetNbRectHWAbs();
    // Also steers the thumbnail worker to the first visible cells.
    int GetNbHiddenRect();
    int GetSBarWidth() const;
    int GetSBarHeight() const;
    int GetSBarPosition() const;
    void SetSBarPosition(int position);
    bool GetIsVerticalSBar() const { return IsVerticalSBar; }
    void SetIsVerticalSBar(bool vertical);
    void SetCoefZoom(float zoom);
    void StretchCellules(float ratio);
    void CalculZone();
    void ParamZoneGlobal();
    void CalculPositionSBar();
    void ResizeSBar();
    void InitSBar(int position);
    void MyRefresh();
    void PosSBarPictureSelect();
    static TRect GetRectIcon(const TRect& cellule, TIconPosition place);
    TRect GetRectZone() const;
    TRect GetRectImage(int i) const;
    int GetIndexPicture(TPoint p);
    bool IsSeparateur(int i) const;
    bool IsIntercalaire(int i) const;
    int GetIndexImageSepartor() const { return IndexImageSepartor; }
    int GetIndexEventSepartor() const { return IndexEventSepartor; }
    bool IsImageSeparator(int i) const { return i == IndexImageSepartor; }
    bool IsEventSeparator(int i) const { return i == IndexEventSepartor; }
    bool IsIconPositionFree(TIconPosition p) const;
    TIconPosition GetFreePosition() const;
    void SetCheckBox(bool montre);
    void SetCloseButton(bool montre);
    void SetCheckBoxPosition(TIconPosition p);
    void SetCloseButtonPosition(TIconPosition p);
    void SetFont(const QFont& police) { DataFont = police; }
    void SetFontSelect(const QFont& police) { DataFontSelect = police; }
    bool GetAfficherLibelle() const;
    void SetAfficherLibelle(bool montre);
    void SetAfficherLibelles(int n, bool montre);
    void CheckClick(QObject* sender);
    bool GetRedondance() const { return vect_->Redondance; }
    void SetRedondance(bool r) { vect_->Redondance = r; }
    bool GetSeparator();
    void SetSeparator(bool separateur);
    // The strip uses the caller's vector and never frees it; a null vector is refused (nothing changes).
    void SetVectImage(TVectImage* v, bool montrerLibelle);
    // The first entry shown in cell 0.
    int PremiereVisible();

    // ---- drawing
    void PaintVisuImageScroll(QPainter& canvas, bool selectionSeule);
    void InitFontCanvas(QPainter& canvas, bool selection) const;
    void DrawCadre(QPainter& canvas, bool selection, const TRect& cellule) const;
    void DessineVignette(QPainter& canvas, int index, const TRect& zone, const TRect& cellule);
    void AffichageImage(QPainter& canvas, int index, const TRect& zone, const TRect& cellule);
    bool DrawInThumbImg(QPainter* canvas, int index, const TRect* zone, int caseCache, bool forcer);
    void AffichageImageInvalide(QPainter& canvas, const UnicodeString& texte, const TRect& zone);
    // The placeholder resource of a text: by its lower-cased extension.
    static UnicodeString NomPlaceholder(const UnicodeString& texte);
    void AfficheSeparateur(QPainter& canvas, const UnicodeString& ressource, const TRect& zone);
    void AffichageDonnees(QPainter& canvas, int index, const TRect& zone);
    static int GetXCentrage(const QPainter& canvas, const UnicodeString& texte, int largeur);
    void DessineRectSelect();
    void InvalidateSelection();
    void DrawImage(int index);
    void DessineLastRect(int n);
    // The picture area of a cell, where its thumbnail is fitted.
    TRect ZoneImage(const TRect& cellule) const;
    // A picture of the library's resources, read anew.
    static QImage Ressource(const UnicodeString& nom);
    // Where a picture of that size is drawn, fitted and centred in the zone; empty when it
    // would have no thickness.
    static TRect RectAjuste(const TRect& zone, QSize taille);

    // ---- input, selection, list editing
    int GetImageSelect() const { return PictureSelect; }
    void SetImageSelect(int i);
    void ImagePrec();
    void ImageSuiv();
    void ImageDebut() { SetImageSelect(0); }
    void ImageFin() { SetImageSelect(Count() - 1); }
    void SelectImgByName(const UnicodeString& nom);
    int GetIndexImageSel(const UnicodeString& nom) const;
    int FindTag(int tag) const;
    int YaUneImage(int n, bool avant) const;
    int AjoutImage(const UnicodeString& nom, const UnicodeString& libelle, bool reinit, const UnicodeString& texte1,
                   int nombre, const UnicodeString& texte3, bool icone, int tag);
    int AjoutImage(std::unique_ptr<TChampInfoImage> entree);
    void AjouteSeparateurImage();
    void AjouteSeparateurEvenement();
    void InsertionImage(const UnicodeString& nom, int tag, int position, const UnicodeString& s1,
                        const UnicodeString& s2, const UnicodeString& s3, const UnicodeString& s4);
    void InsertionImage(const TVectImage& v, const TChampInfoImage& e);
    void InsertionImage(const TVectImage& v);
    void ModificationImageCourante(const UnicodeString& nom, const UnicodeString& libelle);
    void UpdateImage(int i, const UnicodeString& nom);
    virtual void SuppressionImage(int i);
    void SupprImage();
    void Clear(bool reinit = true);
    void SwapImage(bool avant);
    void MoveTo(int i);
    void RechargerImage(int i);
    void RechargerImageSelected() { RechargerImage(PictureSelect); }
    void MAJSymbole(bool b);
    void CheckEveryCompo();
    int GetNbCheckedImages() const;
    int GetMarkIndex(int i) const { return vect_->GetTag(i); }
    void SetMarkIndex(int i, int marque) { vect_->SetTag(i, marque); }
    void GetVectTag(std::vector<int>& tags) const;
    UnicodeString GetHint(int i) const;
    // Stops when the progress asks to cancel or StoppeClassement is called; never runs the
    // window's queue.
    void Classement(int ligne, bool croissant, bool enDate, TProgress* progression);
    void StoppeClassement() { stopClassement_ = true; }
    void AddMapLangue(const UnicodeString& chemin);
    UnicodeString Translate(const UnicodeString& nom) const;
    void ZoneClick(TPoint p);

    // ---- folder loading and background thumbnails
    void LoadFolder(const UnicodeString& dossier, bool thread, bool selection, const UnicodeString& filtre,
                    const UnicodeString& cible);
    void LoadFolder(const UnicodeString& dossier, const UnicodeString& fichier);
    static UnicodeString GetFilesExt();
    bool GetLoading() const;
    void InitVectThumbImage();
    void ReInitVect();
    void KillThread();
    void SetSleepVignette(bool b);
    void StartThread();
    void StopThread();
    bool ArreterThread() const;
    void ThreadFinished(bool fini);
    bool ThreadIsFinish() const;
    void SetThreadPriority(QThread::Priority priorite);
    QThread::Priority GetThreadPriority() const;
    int CptImageAff() const;
    void LiberationMemoire(int reference, int etendue);
    void LiberationMemoireTotale();
    void ThreadAjoutImageExecute();
    void ThreadGetNextNomImageExecute();
    void ThreadDrawImageExecute();
    // Worker side.
    void ThreadAjoutImage(const UnicodeString& nom, const UnicodeString& libelle, bool selectLast, bool reinit, int tag);
    void ThreadGetNextNomImage(int& index, UnicodeString& nom);
    void ThreadDrawImage(int index, std::unique_ptr<TIEBitmap> bitmap);
    void ThreadDrawSeparateur(int index, const UnicodeString& nom);
    TThreadCreateVignette* ThreadVignette() const { return threadVignette_; }

    // ---- published settings
    int HImageCell = 150;
    int LImageCell = 120;
    int MARGEIMAGEX = 5;
    int MARGEIMAGEY = 5;
    int MARGETEXT = 3;
    int InterLigne = 0;
    int MargeIcone = 0;
    bool CheckBox = false;
    bool CloseButton = false;
    TIconPosition CheckBoxPosition = basDroit;
    TIconPosition CloseButtonPosition = hautDroit;
    QFont DataFont;
    QFont DataFontSelect;
    const std::vector<QImage>* ImageList = nullptr;
    int IndexIndentifie = 0;
    const std::vector<QImage>* MarkIconList = nullptr;
    bool IsMarked = false;
    bool Vignette = false;
    int PictureSelect = -1;
    float CoefZoom = 1;
    bool IsVerticalSBar = true;
    bool FilesSVG = false;
    TColor FondCell;
    TColor FondCellSelect;
    TColor ColorFontCellSelect;
    QMenu* PopupMenu = nullptr;

    TNotifyEvent OnChange, OnChanging, OnDeleted, OnDeletedMedia;
    TDeleteQueryEvent OnDeleteQuery;
    TOnDrawText OnDrawText;
    TMouseEvent OnMouseDown, OnMouseUp, OnMouseMove;

    // ---- state
    float LargeurClient = 0, HauteurClient = 0;
    float LargeurCellule = 0, HauteurCellule = 0;
    int NbColonnes = 0, NbLignes = 0;
    std::vector<TRect> RectCellules;
    int CelluleSel = 0, CelluleSelPrec = 0;
    int PictureSelectPrec = -1;
    bool AfficheMediasEvt = false, AfficheMedias = false;
    int IndexImageSepartor = -1, IndexEventSepartor = -1;
    TConfigVisu ConfigLignes;
    UnicodeString Langue = u"FR";
    std::map<UnicodeString, UnicodeString> MapLangue;
    bool SleepVignette = false;
    bool VectExterne = false;
    QReadWriteLock VerrouImages;
    QReadWriteLock VerrouVignettes;
    QScrollBar* ScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int NbCachees() const;
    const QImage& RessourceChargee(const UnicodeString& nom);
    void InvaliderCellule(int cellule);
    void InvaliderEntree(int index);
    void PostTraitementKey(int pas, bool pageOuExtremite);
    UnicodeString CleClassement(int i, int ligne) const;
    void ArreterThreadChargement();

    TVectImage* vect_;
    std::unique_ptr<TVectImage> vectPropre_;
    std::unique_ptr<TBo_miniature> cache_;
    std::shared_ptr<TLienStrip> lien_;
    TThreadCreateVignette* threadVignette_ = nullptr;
    std::unique_ptr<TThreadLoadDirectory> threadChargement_;
    QThread::Priority prioriteVignette_ = QThread::LowestPriority;
    bool calculEnCours_ = false;
    int compteurMolette_ = 0;
    bool stopClassement_ = false;
    // The folder-loading hand-over, under VerrouImages.
    struct {
        UnicodeString nom, libelle;
        int tag = -1;
        bool selectLast = false, reinit = false;
    } ajoutEnAttente_;
    // The thumbnail hand-over and the thread flags, under VerrouVignettes.
    int indexVignette_ = -1;
    std::unique_ptr<TIEBitmap> bitmapVignette_;
    UnicodeString nomVignetteSuivante_;
    bool separateur_ = false;  // under VerrouImages
    bool stopThread_ = false;
    bool threadFini_ = true;
    std::unique_ptr<QImage> bitmapSeparateur_;
    std::map<UnicodeString, QImage> ressources_;  // read once per strip
};
