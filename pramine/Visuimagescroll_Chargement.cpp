// Folder loading and background thumbnails of the picture strip: the main-thread halves of the
// workers' hand-overs, starting and stopping the workers, and the cap on thumbnails in memory.

#include "pramine/Threadvignette.h"
#include "pramine/Visuimagescroll.h"

#include "platform/Collation.h"
#include "ustrel/systeme/Bo_graphic.h"

#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int VignettesMax = 200;
constexpr unsigned long AttenteVignettesMs = 2000;

}  // namespace

UnicodeString TVisuImageScroll::GetFilesExt()
{
    return u"*.bmp;*.jpg;*.jpeg;*.tif;*.tiff;*.gif;*.fmf;*.pcx;*.wpg;*.tga;*.pcd;*.dcx;*.eps;*.jp2;*.png;*.wmf";
}

void TVisuImageScroll::LoadFolder(const UnicodeString& dossier, bool thread, bool selection, const UnicodeString& filtre,
                                  const UnicodeString& cible)
{
    UnicodeString cibleVraie = cible;
    if (selection) {
        if (cibleVraie.IsEmpty()) cibleVraie = dossier;
        if (threadChargement_) {
            const QString courant = AnsiUpperCase(threadChargement_->GetDirectory());
            const QString haut = AnsiUpperCase(cibleVraie);
            if (!courant.isEmpty() && haut.startsWith(courant) && courant.size() < haut.size()
                && threadChargement_->GetFiltre() == filtre) {
                const int trouve = vect_->FindImageInDirectory(cibleVraie);
                if (trouve >= 0) {
                    SetImageSelect(trouve);
                    return;
                }
            }
        }
    }
    if (!cache_) cache_ = std::make_unique<TBo_miniature>(false);
    if (thread) {
        if (!threadChargement_) {
            threadChargement_ = std::make_unique<TThreadLoadDirectory>(lien_);
            if (!TThreadStrip::ProgrammeSansTravaux()) threadChargement_->start(QThread::LowestPriority);
        }
        threadChargement_->LoadDirectory(dossier, selection, filtre, cibleVraie);
    } else if (!dossier.IsEmpty()) {
        Clear();
    }
    if (Vignette && !SleepVignette) {
        if (ThreadIsFinish()) {
            StartThread();
            ThreadFinished(false);
        } else {
            StopThread();
        }
    }
}

void TVisuImageScroll::LoadFolder(const UnicodeString&, const UnicodeString&)
{
    if (!cache_) cache_ = std::make_unique<TBo_miniature>(true);
    if (Vignette && !SleepVignette) {
        if (ThreadIsFinish()) {
            StartThread();
            ThreadFinished(false);
        } else {
            StopThread();
        }
    }
}

bool TVisuImageScroll::GetLoading() const { return threadChargement_ && threadChargement_->GetLoading(); }

void TVisuImageScroll::InitVectThumbImage()
{
    const bool actif = Vignette && !SleepVignette;
    if (actif && !threadVignette_) {
        threadVignette_ = new TThreadCreateVignette(lien_);
        if (!TThreadStrip::ProgrammeSansTravaux()) threadVignette_->start(prioriteVignette_);
    }
    CalculZone();
    if (actif) threadVignette_->Reprendre();
}

void TVisuImageScroll::ReInitVect()
{
    InitVectThumbImage();
    CalculPositionSBar();
}

void TVisuImageScroll::KillThread()
{
    if (!threadVignette_) return;
    TThreadCreateVignette* thread = std::exchange(threadVignette_, nullptr);
    thread->Arreter();
    // The worker may need VerrouVignettes to reach its end, so none is held while waiting.
    if (thread->wait(QDeadlineTimer(AttenteVignettesMs))) {
        delete thread;
        return;
    }
    // Abandoned: it can no longer reach the strip (its calls are cancelled and the link is cut
    // with the strip), and it is freed once it ends.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->wait(0)) delete thread;  // ended meanwhile; deleting drops a queued deleteLater
}

void TVisuImageScroll::ArreterThreadChargement()
{
    if (!threadChargement_) return;
    threadChargement_->Arreter();
    threadChargement_->wait();
    threadChargement_.reset();
}

void TVisuImageScroll::SetSleepVignette(bool b)
{
    SleepVignette = b;
    if (b && threadVignette_ && !ThreadIsFinish()) KillThread();
    if (b)
        LiberationMemoireTotale();
    else
        ReInitVect();
}

void TVisuImageScroll::StartThread()
{
    QWriteLocker verrou(&VerrouVignettes);
    stopThread_ = false;
}

void TVisuImageScroll::StopThread()
{
    QWriteLocker verrou(&VerrouVignettes);
    stopThread_ = true;
}

bool TVisuImageScroll::ArreterThread() const
{
    QReadLocker verrou(&const_cast<QReadWriteLock&>(VerrouVignettes));
    return stopThread_;
}

void TVisuImageScroll::ThreadFinished(bool fini)
{
    QWriteLocker verrou(&VerrouVignettes);
    threadFini_ = fini;
}

bool TVisuImageScroll::ThreadIsFinish() const
{
    QReadLocker verrou(&const_cast<QReadWriteLock&>(VerrouVignettes));
    return threadFini_;
}

void TVisuImageScroll::SetThreadPriority(QThread::Priority priorite)
{
    prioriteVignette_ = priorite;
    if (threadVignette_ && threadVignette_->isRunning()) threadVignette_->setPriority(priorite);
}

QThread::Priority TVisuImageScroll::GetThreadPriority() const
{
    return threadVignette_ ? prioriteVignette_ : QThread::LowestPriority;
}

int TVisuImageScroll::CptImageAff() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) n += vect_->GetThumbImg(i) ? 1 : 0;
    return n;
}

void TVisuImageScroll::LiberationMemoire(int reference, int etendue)
{
    const int limite = std::min(VignettesMax, 2 * int(RectCellules.size()));
    if (CptImageAff() <= limite) return;
    int premier = -1, dernier = -1;
    for (int i = 0; i < Count(); ++i)
        if (vect_->GetThumbImg(i)) {
            if (premier < 0) premier = i;
            dernier = i;
        }
    vect_->SetThumbImg(std::abs(reference - premier) > std::abs(reference + etendue - dernier) ? premier : dernier, nullptr);
}

void TVisuImageScroll::LiberationMemoireTotale()
{
    for (int i = 0; i < Count(); ++i) vect_->SetThumbImg(i, nullptr);
}

void TVisuImageScroll::ThreadAjoutImage(const UnicodeString& nom, const UnicodeString& libelle, bool selectLast,
                                        bool reinit, int tag)
{
    QWriteLocker verrou(&VerrouImages);
    ajoutEnAttente_ = {nom, libelle, tag, selectLast, reinit};
}

void TVisuImageScroll::ThreadAjoutImageExecute()
{
    QWriteLocker verrou(&VerrouImages);
    vect_->AjoutImage(ajoutEnAttente_.nom, ajoutEnAttente_.tag, ajoutEnAttente_.libelle, UnicodeString(), u"-1",
                      UnicodeString(), false);
    const bool selectionner = ajoutEnAttente_.selectLast && Count() > 0;
    const bool reinit = ajoutEnAttente_.reinit;
    verrou.unlock();
    if (reinit) ReInitVect();
    if (selectionner) SetImageSelect(Count() - 1);
}

void TVisuImageScroll::ThreadGetNextNomImageExecute()
{
    if (!threadVignette_) return;
    QWriteLocker verrou(&VerrouVignettes);
    int index = threadVignette_->GetNumImage();
    nomVignetteSuivante_ = UnicodeString();
    while (index < Count() && index >= 0 && vect_->GetThumbImg(index)) ++index;
    if (index >= 0 && index < Count() && index < std::max(100, int(RectCellules.size())) + NbCachees())
        nomVignetteSuivante_ = GetNomImage(index);
    indexVignette_ = index;
    threadVignette_->PlacerNumImage(index + 1 >= Count() ? 0 : index + 1);
}

void TVisuImageScroll::ThreadGetNextNomImage(int& index, UnicodeString& nom)
{
    QReadLocker verrou(&VerrouVignettes);
    index = indexVignette_;
    nom = nomVignetteSuivante_;
}

void TVisuImageScroll::ThreadDrawImage(int index, std::unique_ptr<TIEBitmap> bitmap)
{
    QWriteLocker verrou(&VerrouVignettes);
    indexVignette_ = index;
    bitmapVignette_ = std::move(bitmap);
}

void TVisuImageScroll::ThreadDrawSeparateur(int index, const UnicodeString& nom)
{
    QWriteLocker verrou(&VerrouVignettes);
    indexVignette_ = index;
    if (!bitmapSeparateur_) bitmapSeparateur_ = std::make_unique<QImage>(Ressource(nom.IsEmpty() ? u"IMG_SEPARATOR" : nom));
    bitmapVignette_ = GetImageFromBitmapIE(bitmapSeparateur_.get(), nullptr);
}

void TVisuImageScroll::ThreadDrawImageExecute()
{
    int index = -1;
    std::unique_ptr<TIEBitmap> bitmap;
    {
        QWriteLocker verrou(&VerrouVignettes);
        index = indexVignette_;
        bitmap = std::move(bitmapVignette_);
    }
    // A picture that could not be made changes nothing on screen; redrawing it would wake the
    // worker to offer it again at once.
    if (index < 0 || index >= Count() || !bitmap || bitmap->isNull()) return;
    vect_->SetThumbImg(index, std::move(bitmap));
    if (CptImageAff() > VignettesMax) LiberationMemoire(NbCachees() - 1, int(RectCellules.size()));
    DrawImage(index);
}
