// The open genealogy object: construction, data-version rules, small queries, opening,
// creating and closing of its stores.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/index/FicPersons.h"
#include "corvane/index/IndexPerson.h"
#include "corvane/index/TabNomEquiv.h"

#include "platform/DateTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QThread>

TGestFichier* GestFichier = nullptr;

TGestFichier* GenealogieCourante()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread() ? GestFichier : nullptr;
}

namespace {

const int64_t DelaiActiviteMs = 1000;

uint64_t ThreadCourant()
{
    return reinterpret_cast<uint64_t>(QThread::currentThreadId());
}

int64_t MaintenantMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

UnicodeString ExtensionMajuscule(const UnicodeString& dossier)
{
    QString sansSeparateur = dossier.q();
    while (sansSeparateur.endsWith(u'/'))
        sansSeparateur.chop(1);
    const QString suffixe = QFileInfo(sansSeparateur).suffix();
    return suffixe.isEmpty() ? UnicodeString() : UpperCase(UnicodeString(u".") + UnicodeString(suffixe));
}

}  // namespace

TGestFichier::TGestFichier(const UnicodeString& chemin, bool creation, bool leger, bool toutEnUneFois,
                           bool neRienOuvrir, int32_t premierePersonne, TModeConversion modeConversion,
                           bool lectureSeule, bool sansListeValeurs, QObject* owner)
    : Owner(owner), SansListeValeurs(sansListeValeurs)
{
    OuvertPourConversion = modeConversion == mcConversionLieux || modeConversion == mcConversion;
    RestructureLieux = modeConversion == mcConversionLieux;
    DecoupeChemin(chemin);
    ReadOnly = lectureSeule;
    AncienFormat = IsOldVersion();
    DateCreation = DateDerniereEcriture = DateDerniereSynchro = Now();
    if (creation) {
        VersionDonnees = 2027;
        NouveauFichier(premierePersonne);
        if (Erreur)
            return;
    } else {
        const UnicodeString base = Repertoire + NomFichier + u".adb";
        if (IsExt2009() && QFileInfo::exists(base))
            QFile::rename(base, Repertoire + NomFichier + u".~adb");
        VersionDonnees = GetVersionGF();
        // The conversion window of older folders belongs to the conversion unit; until it is
        // offered here an older folder is only read.
        if (modeConversion == mcProposer && NeedConvertion())
            ReadOnly = true;
    }
    if (VersionDonnees != 2027 && !OuvertPourConversion)
        ReadOnly = true;
    if (!creation && !neRienOuvrir)
        OuvrirFichier(leger, toutEnUneFois);
    TypeClassementEven = GetTypeClassementEven();
}

TGestFichier::~TGestFichier()
{
    FermerFichiers();
    MapGestDupAll.clear();
}

void TGestFichier::DecoupeChemin(const UnicodeString& chemin)
{
    const QFileInfo info(chemin);
    Repertoire = info.path() + u'/';
    NomFichier = info.completeBaseName();
    LecteurDisque = QChar();
}

int TGestFichier::GetVersionGF() const
{
    const UnicodeString ext = ExtensionMajuscule(Repertoire);
    if (ext == u".ZKC") return 2027;
    if (ext == u".ZKA") return 2026;
    if (ext == u".ZK3") return 2024;
    if (ext == u".ZK2") return 2020;
    return 2009;
}

bool TGestFichier::IsExt2009() const
{
    const UnicodeString ext = ExtensionMajuscule(Repertoire);
    return ext != u".ZK2" && ext != u".ZK3" && ext != u".ZKA" && ext != u".ZKC";
}

bool TGestFichier::NeedConvertion() const
{
    return ExtensionMajuscule(Repertoire) != u".ZKC";
}

bool TGestFichier::isVersion10() const
{
    return QFileInfo::exists(FabriqueNomFichier(tfBase)) && !QFileInfo::exists(FabriqueNomFichier(tfChpsSimples))
        && ModuleBDD && ModuleBDD->GetVersionBDD() == AnsiString("5.90");
}

bool TGestFichier::IsCDROM() const
{
    // Drives have no letter here: the file system of the folder tells an optical disc.
    const QByteArray type = QStorageInfo(Repertoire).fileSystemType();
    return type == "iso9660" || type == "udf";
}

bool TGestFichier::VerifIdPersOk(const AnsiString& idPers) const
{
    return !idPers.IsEmpty() && idPers.Pos(IdGenea) > 0;
}

bool TGestFichier::IsOldVersion() const
{
    if (AncienFormatForce)
        return true;
    const QFileInfo personnes(FabriqueNomFichier(tfPersonnes));
    if (!personnes.exists() || personnes.size() <= 0)
        return false;
    const UnicodeString ext = ExtensionMajuscule(Repertoire);
    return (ext != u".ZKA" && ext != u".ZKC") || OuvertPourConversion;
}

bool TGestFichier::IsSameGenea(const TGestFichier& autre) const
{
    return SameText(FabriqueNomFichier(tfPersonnes), autre.FabriqueNomFichier(tfPersonnes));
}

void TGestFichier::SignaleErreurBDD(const UnicodeString& table, const UnicodeString& message)
{
    if (ErreurBDDSignalee)
        return;
    ErreurBDDSignalee = true;
    TableErreurBDD = table;
    MessageErreurBDD = message;
}

TGestDupChn* TGestFichier::FindInMapGestDupAll(int numero) const
{
    if (numero == 0)
        return nullptr;
    const auto it = MapGestDupAll.find(numero);
    return it == MapGestDupAll.end() ? nullptr : it->second;
}

void TGestFichier::NoteEcriturePersonne()
{
    DateDerniereEcriture = Now();
    DateDerniereEcritureMs = MaintenantMs();
    DernierEcrivain = ThreadCourant();
}

void TGestFichier::NoteLecturePersonne()
{
    DateDerniereLectureMs = MaintenantMs();
    DernierLecteur = ThreadCourant();
}

bool TGestFichier::CheckIfIsWriting() const
{
    const uint64_t ecrivain = DernierEcrivain;
    return ecrivain != 0 && ecrivain != ThreadCourant() && MaintenantMs() - DateDerniereEcritureMs < DelaiActiviteMs;
}

bool TGestFichier::CheckIfIsReading() const
{
    const uint64_t lecteur = DernierLecteur;
    return lecteur != 0 && lecteur != ThreadCourant() && MaintenantMs() - DateDerniereLectureMs < DelaiActiviteMs;
}
