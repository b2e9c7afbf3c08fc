#include "pramine/Threadvignette.h"

#include "pramine/Visuimagescroll.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"
#include "ustrel/systeme/Bo_disk.h"
#include "ustrel/texte/Bo_chn1.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMetaObject>
#include <QMutex>

struct TThreadStrip::TAppel {
    QMutex mutex;
    QWaitCondition fin;
    bool fait = false;
    bool annule = false;
};

bool TLienStrip::Utiliser(const std::function<void(TVisuImageScroll&)>& f)
{
    QReadLocker verrou(&verrou_);
    if (!strip_) return false;
    f(*strip_);
    return true;
}

void TLienStrip::Couper()
{
    QWriteLocker verrou(&verrou_);
    strip_ = nullptr;
}

bool TThreadStrip::ProgrammeSansTravaux()
{
    return QCoreApplication::applicationFilePath().contains(u"VizereVeroDER"_qs);
}

void TThreadStrip::Arreter()
{
    {
        QWriteLocker verrou(&verrouAttente_);
        terminer_ = true;
        reveilCondition_.wakeAll();
    }
    AnnulerAppel();
}

bool TThreadStrip::Termine() const
{
    QReadLocker verrou(&verrouAttente_);
    return terminer_;
}

void TThreadStrip::Reprendre()
{
    QWriteLocker verrou(&verrouAttente_);
    reveil_ = true;
    reveilCondition_.wakeAll();
}

void TThreadStrip::Suspendre()
{
    QWriteLocker verrou(&verrouAttente_);
    while (!reveil_ && !terminer_) reveilCondition_.wait(&verrouAttente_);
    reveil_ = false;
}

void TThreadStrip::AnnulerAppel()
{
    std::shared_ptr<TAppel> appel;
    {
        QReadLocker verrou(&verrouAttente_);
        appel = appel_;
    }
    if (!appel) return;
    QMutexLocker verrou(&appel->mutex);
    appel->annule = true;
    appel->fin.wakeAll();
}

bool TThreadStrip::Synchroniser(std::function<void(TVisuImageScroll&)> f)
{
    auto appel = std::make_shared<TAppel>();
    {
        // Checked and recorded under one lock, so that a stop given meanwhile finds the call.
        QWriteLocker verrou(&verrouAttente_);
        if (terminer_ || Interrompu()) return false;
        appel_ = appel;
    }
    const bool poste = lien_->Utiliser([&](TVisuImageScroll& strip) {
        QMetaObject::invokeMethod(
            &strip,
            [appel, f = std::move(f), cible = &strip] {
                {
                    QMutexLocker verrou(&appel->mutex);
                    if (appel->annule) return;
                }
                f(*cible);
                QMutexLocker verrou(&appel->mutex);
                appel->fait = true;
                appel->fin.wakeAll();
            },
            Qt::QueuedConnection);
    });
    {
        QMutexLocker verrou(&appel->mutex);
        while (poste && !appel->fait && !appel->annule) appel->fin.wait(&appel->mutex);
    }
    QWriteLocker verrou(&verrouAttente_);
    appel_.reset();
    return poste && appel->fait;
}

// ---------------------------------------------------------------------------------------------

TThreadCreateVignette::TThreadCreateVignette(std::shared_ptr<TLienStrip> lien)
    : TThreadStrip(std::move(lien)), cache_(false)
{
}

TThreadCreateVignette::~TThreadCreateVignette()
{
    Arreter();
    wait();
}

int TThreadCreateVignette::GetNumImage() const
{
    QReadLocker verrou(&verrouNumero_);
    return numImage_;
}

void TThreadCreateVignette::PlacerNumImage(int numero)
{
    QWriteLocker verrou(&verrouNumero_);
    numImage_ = numero;
    continuer_ = true;
}

void TThreadCreateVignette::SetNumImage(int numero)
{
    PlacerNumImage(numero);
    Reprendre();
}

bool TThreadCreateVignette::GetSuspendu() const
{
    QReadLocker verrou(&verrouSuspension_);
    return suspendu_;
}

void TThreadCreateVignette::SetSuspendu(bool suspendu)
{
    QWriteLocker verrou(&verrouSuspension_);
    suspendu_ = suspendu;
}

bool TThreadCreateVignette::GetContinuer() const
{
    QReadLocker verrou(&verrouNumero_);
    return continuer_;
}

void TThreadCreateVignette::SetContinuer(bool continuer)
{
    QWriteLocker verrou(&verrouNumero_);
    continuer_ = continuer;
}

void TThreadCreateVignette::run()
{
    if (ProgrammeSansTravaux()) return;
    bool change = false;
    dossierCourant_ = UnicodeString();
    while (!Termine()) {
        int index = -1;
        UnicodeString nom;
        if (!Synchroniser([](TVisuImageScroll& strip) { strip.ThreadGetNextNomImageExecute(); })) break;
        lien_->Utiliser([&](TVisuImageScroll& strip) { strip.ThreadGetNextNomImage(index, nom); });
        if (Termine()) break;
        if (nom.IsEmpty()) {
            Suspendre();
            continue;
        }
        if (nom == u"IMG_SEPARATOR")
            lien_->Utiliser([&](TVisuImageScroll& strip) { strip.ThreadDrawSeparateur(index, UnicodeString()); });
        else
            TraiterImage(index, nom, change);
        Synchroniser([](TVisuImageScroll& strip) { strip.ThreadDrawImageExecute(); });
    }
    if (change) cache_.EcrireVectorFic(dossierCourant_);
}

void TThreadCreateVignette::TraiterImage(int index, const UnicodeString& nom, bool& change)
{
    const int separateur = nom.LastDelimiter(u"/");
    const UnicodeString dossier = nom.SubString(1, separateur);
    const UnicodeString fichier = nom.SubString(separateur + 1, nom.Length());
    if (dossier != dossierCourant_) {
        if (change) cache_.EcrireVectorFic(dossierCourant_);
        change = false;
        cache_.VideMultimap();
        cache_.VideStream();
        cache_.TraitementMiniature(dossier);
        dossierCourant_ = dossier;
    }
    if (cache_.ChercheVignetteVector(dossier, fichier)) change = true;
    std::unique_ptr<TIEBitmap> bitmap;
    const TBo_miniature::TVignette& derniere = cache_.Vignettes().back();
    if (FichierExiste(nom) && derniere && !derniere->isEmpty()) {
        QImage image = QImage::fromData(*derniere);
        if (!image.isNull()) bitmap = std::make_unique<TIEBitmap>(std::move(image));
    }
    lien_->Utiliser([&](TVisuImageScroll& strip) { strip.ThreadDrawImage(index, std::move(bitmap)); });
}

// ---------------------------------------------------------------------------------------------

TThreadLoadDirectory::TThreadLoadDirectory(std::shared_ptr<TLienStrip> lien) : TThreadStrip(std::move(lien)) {}

TThreadLoadDirectory::~TThreadLoadDirectory()
{
    Arreter();
    wait();
}

UnicodeString TThreadLoadDirectory::GetDirectory() const
{
    QReadLocker verrou(&verrouReglages_);
    return dossier_;
}

UnicodeString TThreadLoadDirectory::GetFiltre() const
{
    QWriteLocker verrou(&verrouReglages_);
    return filtre_;
}

UnicodeString TThreadLoadDirectory::GetFolderSelected() const
{
    QWriteLocker verrou(&verrouReglages_);
    return dossierSelectionne_;
}

bool TThreadLoadDirectory::GetRecursif() const
{
    QReadLocker verrou(&verrouReglages_);
    return recursif_;
}

bool TThreadLoadDirectory::GetLoading() const
{
    QReadLocker verrou(&verrouAttente_);
    return loading_;
}

bool TThreadLoadDirectory::GetStopLoad() const
{
    QReadLocker verrou(&verrouAttente_);
    return stopLoad_;
}

void TThreadLoadDirectory::SetStopLoad(bool arreter)
{
    {
        QWriteLocker verrou(&verrouAttente_);
        stopLoad_ = arreter;
    }
    if (arreter) AnnulerAppel();
}

bool TThreadLoadDirectory::GetSuspendu() const
{
    QReadLocker verrou(&verrouAttente_);
    return suspendu_;
}

bool TThreadLoadDirectory::Arret() const
{
    QReadLocker verrou(&verrouAttente_);
    return stopLoad_ || terminer_;
}

void TThreadLoadDirectory::LoadDirectory(const UnicodeString& dossier, bool recursif, const UnicodeString& filtre,
                                         const UnicodeString& dossierSelectionne)
{
    if (GetLoading()) {
        const bool meme = GetDirectory() == dossier && GetFiltre() == filtre
                       && AnsiUpperCase(dossierSelectionne).q().startsWith(AnsiUpperCase(dossier).q());
        if (meme) return;
        SetStopLoad(true);
        WaitForLoad();
    }
    SetStopLoad(false);
    {
        QWriteLocker verrou(&verrouReglages_);
        dossier_ = dossier;
        recursif_ = recursif;
        filtre_ = filtre;
        dossierSelectionne_ = dossierSelectionne;
    }
    Reprendre();
}

bool TThreadLoadDirectory::WaitForLoad()
{
    QWriteLocker verrou(&verrouAttente_);
    while (loading_ && !terminer_) finChargement_.wait(&verrouAttente_, 100);
    return false;
}

QStringList TThreadLoadDirectory::InitListFiltre(const UnicodeString& filtre)
{
    QStringList mots;
    UnicodeString reste = ToUnicode(ArrangeNom(ToAnsi(filtre)));
    while (!reste.IsEmpty()) {
        const UnicodeString mot = ExtractFirstElt(reste, ' ');
        if (!mot.IsEmpty()) mots << mot;
    }
    return mots;
}

bool TThreadLoadDirectory::FiltreValide(const UnicodeString& chemin, const QStringList& mots)
{
    if (mots.isEmpty()) return true;
    const QString haut = UpperANSIChaineAS(chemin, 2);
    for (const QString& mot : mots)
        if (!haut.contains(mot)) return false;
    return true;
}

bool TThreadLoadDirectory::FichierAccepte(const UnicodeString& dossier, const UnicodeString& nom,
                                          const UnicodeString& extensions)
{
    const int point = nom.LastDelimiter(u".");
    if (point == 0) return false;
    if (!extensions.q().contains(nom.q().mid(point - 1).toLower())) return false;
    return !nom.q().contains(u"_M."_qs) || !AnsiUpperCase(dossier).q().contains(u"CADRES"_qs);
}

void TThreadLoadDirectory::run()
{
    if (ProgrammeSansTravaux()) return;
    while (!Termine()) {
        UnicodeString dossier, filtre, selectionne;
        bool recursif = false;
        {
            QReadLocker verrou(&verrouReglages_);
            dossier = dossier_;
            filtre = filtre_;
            selectionne = dossierSelectionne_;
            recursif = recursif_;
        }
        if (!dossier.IsEmpty()) {
            const QStringList mots = InitListFiltre(filtre);
            {
                QWriteLocker verrou(&verrouAttente_);
                loading_ = true;
            }
            UnicodeString extensions;
            bool separateurs = false;
            lien_->Utiliser([&](TVisuImageScroll& strip) {
                extensions = strip.GetFilesExt();
                separateurs = strip.GetSeparator();
            });
            if (Synchroniser([](TVisuImageScroll& strip) { strip.Clear(true); }))
                ExecuteLoadDirectory(dossier, mots, recursif, selectionne, extensions, separateurs);
            Synchroniser([](TVisuImageScroll& strip) {
                strip.ReInitVect();
                strip.update();
            });
        }
        {
            QWriteLocker verrou(&verrouAttente_);
            suspendu_ = true;
            loading_ = false;
            finChargement_.wakeAll();
        }
        Suspendre();
        QWriteLocker verrou(&verrouAttente_);
        suspendu_ = false;
    }
}

void TThreadLoadDirectory::ExecuteLoadDirectory(const UnicodeString& dossierDemande, const QStringList& mots,
                                                bool recursif, const UnicodeString& selectionne,
                                                const UnicodeString& extensions, bool separateurs)
{
    const UnicodeString dossier = AjouteSlashSiNecessaire(dossierDemande);
    bool selection = AnsiSameText(AjouteSlashSiNecessaire(selectionne), dossier);
    int compteur = 30;
    bool premier = true;
    const QDir repertoire(dossier);
    if (!repertoire.exists()) return;
    const QFileInfoList fichiers = repertoire.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo& info : fichiers) {
        if (Arret()) break;
        const UnicodeString nom = info.fileName();
        const UnicodeString chemin = dossier + nom;
        if (!FichierAccepte(dossier, nom, extensions) || !FiltreValide(chemin, mots)) continue;
        const bool rafraichir = compteur == 0;
        compteur = compteur == 0 ? 30 : compteur - 1;
        const auto ajouter = [&](const UnicodeString& nomEntree, const UnicodeString& libelle) {
            lien_->Utiliser([&](TVisuImageScroll& strip) { strip.ThreadAjoutImage(nomEntree, libelle, selection, rafraichir, -1); });
            Synchroniser([](TVisuImageScroll& strip) { strip.ThreadAjoutImageExecute(); });
            selection = false;
        };
        if (premier && separateurs && mots.isEmpty()) ajouter(u"IMG_SEPARATOR", QDir(dossier).dirName());
        premier = false;
        ajouter(chemin, info.completeBaseName());
    }
    Synchroniser([](TVisuImageScroll& strip) { strip.ReInitVect(); });
    if (Arret() || !recursif) return;
    // Links are not followed: a link to a folder above would load it again and again.
    const QFileInfoList sousDossiers = repertoire.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& info : sousDossiers) {
        if (Arret()) return;
        if (info.isSymLink() || info.fileName() == u".svn") continue;
        ExecuteLoadDirectory(dossier + UnicodeString(info.fileName()), mots, recursif, selectionne, extensions, separateurs);
    }
}
