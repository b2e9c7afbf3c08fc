#pragma once
// The two workers of a picture strip: one makes thumbnails, one loads folders. Neither touches
// the strip's list or window: they park results in the strip and have the main thread apply them
// through synchronised calls.
//
// A synchronised call is posted to the strip's event queue and waited for. A stop cancels the
// call a worker waits on, so that the main thread may wait for a worker (QThread::wait runs no
// queued calls) without both waiting for each other; a cancelled call never runs. The strip is
// reached through a link that the strip cuts when it goes, so that a worker that outlives it
// calls nothing on it. Parking waits on a flag: a wake-up given before the worker parks counts.

#include "pramine/Bo_miniature.h"

#include "platform/UnicodeString.h"

#include <QReadWriteLock>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

class TVisuImageScroll;

class TLienStrip {
public:
    explicit TLienStrip(TVisuImageScroll* strip) : strip_(strip) {}
    // Runs f on the strip unless the link was cut; false when it was.
    bool Utiliser(const std::function<void(TVisuImageScroll&)>& f);
    void Couper();

private:
    QReadWriteLock verrou_;
    TVisuImageScroll* strip_;
};

class TThreadStrip : public QThread {
public:
    explicit TThreadStrip(std::shared_ptr<TLienStrip> lien) : lien_(std::move(lien)) {}
    // Asks the thread to end and wakes it, cancelling the call it waits on.
    void Arreter();
    bool Termine() const;
    void Reprendre();
    // Whether the running program's path holds "VizereVeroDER": the workers then do nothing.
    static bool ProgrammeSansTravaux();

protected:
    // Runs f on the main thread and waits for it; false, f not run, once the thread is stopped
    // or Interrompu() answers true.
    bool Synchroniser(std::function<void(TVisuImageScroll&)> f);
    // Waits for a wake-up or the end.
    void Suspendre();
    // A stop of the current work other than the end; read under verrouAttente_.
    virtual bool Interrompu() const { return false; }
    // Cancels the call waited on; callers hold no lock.
    void AnnulerAppel();

    std::shared_ptr<TLienStrip> lien_;
    mutable QReadWriteLock verrouAttente_;  // the flags below and the call waited on; not recursive
    QWaitCondition reveilCondition_;
    bool terminer_ = false;

private:
    struct TAppel;
    bool reveil_ = false;
    std::shared_ptr<TAppel> appel_;
};

class TThreadCreateVignette : public TThreadStrip {
public:
    explicit TThreadCreateVignette(std::shared_ptr<TLienStrip> lien);
    ~TThreadCreateVignette() override;

    int GetNumImage() const;
    // Sets where the strip searches the next picture needing a thumbnail, and wakes the thread.
    void SetNumImage(int numero);
    // The same without waking: the strip's own choice of the next picture.
    void PlacerNumImage(int numero);
    bool GetSuspendu() const;
    void SetSuspendu(bool suspendu);
    bool GetContinuer() const;
    void SetContinuer(bool continuer);

protected:
    void run() override;

private:
    void TraiterImage(int index, const UnicodeString& nom, bool& change);

    mutable QReadWriteLock verrouNumero_;
    mutable QReadWriteLock verrouSuspension_;
    int numImage_ = 0;
    bool suspendu_ = false;
    bool continuer_ = false;
    TBo_miniature cache_;
    UnicodeString dossierCourant_;
};

class TThreadLoadDirectory : public TThreadStrip {
public:
    explicit TThreadLoadDirectory(std::shared_ptr<TLienStrip> lien);
    ~TThreadLoadDirectory() override;

    // Replaces the request, ending a running load first unless it already loads that folder
    // with that filter and the selected folder lies inside it.
    void LoadDirectory(const UnicodeString& dossier, bool recursif, const UnicodeString& filtre,
                       const UnicodeString& dossierSelectionne);
    // Waits, without running the main thread's queue, until no load runs; returns false.
    bool WaitForLoad();

    UnicodeString GetDirectory() const;
    UnicodeString GetFiltre() const;
    UnicodeString GetFolderSelected() const;
    bool GetRecursif() const;
    bool GetLoading() const;
    bool GetStopLoad() const;
    // Setting it cancels the call the load waits on.
    void SetStopLoad(bool arreter);
    bool GetSuspendu() const;

    // The filter's words: upper case without accents or punctuation, split at blanks.
    static QStringList InitListFiltre(const UnicodeString& filtre);
    // Each word occurs in the path, upper-cased without accents (folders count).
    static bool FiltreValide(const UnicodeString& chemin, const QStringList& mots);
    // Whether a file name is one the strip loads: its extension in the strip's list, and no
    // frame mask ("_M.") taken from a frames folder.
    static bool FichierAccepte(const UnicodeString& dossier, const UnicodeString& nom, const UnicodeString& extensions);

protected:
    void run() override;
    bool Interrompu() const override { return stopLoad_; }

private:
    void ExecuteLoadDirectory(const UnicodeString& dossier, const QStringList& mots, bool recursif,
                              const UnicodeString& selectionne, const UnicodeString& extensions, bool separateurs);
    bool Arret() const;

    mutable QReadWriteLock verrouReglages_;  // the request; the stop and loading flags are under verrouAttente_
    UnicodeString dossier_;
    UnicodeString filtre_;
    UnicodeString dossierSelectionne_;
    bool recursif_ = false;
    bool loading_ = false;
    bool stopLoad_ = false;
    bool suspendu_ = false;
    QWaitCondition finChargement_;
};
