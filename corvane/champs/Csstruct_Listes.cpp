// The value lists of a genealogy's fields: one list per index that the pieces of the
// definitions carry, the first ten being fixed lists (places, qualities, kinships, names, sources).
// The set creates, loads, saves and frees them; the genealogy only holds the map.

#include "corvane/champs/Csstruct.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FormPatienceMajDuplicat.h"
#include "corvane/index/FicPersons.h"
#include "corvane/listes/GestDupChn.h"
#include "platform/PersistStream.h"
#include "platform/Progress.h"
#include "ustrel/systeme/Bo_disk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>

#include <exception>
#include <set>

namespace {

enum TListeFixe { lfLieuxDits = 1, lfLieux = 2, lfQualites = 3, lfParentes = 4, lfNoms = 5, lfPrenoms = 6, lfDerniere = 10 };

// The index a numbering starts from when no piece carries one yet.
constexpr int kAvantPremierIndiceLibre = 9;
constexpr qint64 kIntervalleProgressionMs = 1000;

bool SansListe(const TChpCs& chp)
{
    return chp.TypeChamp == TChpCs::tcNom || chp.TypeChamp == TChpCs::tcPrenom || chp.TypeChamp == TChpCs::tcNoSosa;
}

std::unique_ptr<TGestDupChn> CreeListe(TGestFichier& gest, int indice)
{
    switch (indice) {
    case lfLieux: return std::make_unique<TGestDupChnLieu>(gest.FicLieux.get());
    case lfQualites: return std::make_unique<TGestDupChn>(gest.FicQualites.get());
    case lfParentes: return std::make_unique<TGestDupChn>(gest.FicParentes.get());
    default: return std::make_unique<TGestDupChn>(nullptr);
    }
}

UnicodeString NomFichierListe(const TGestFichier& gest, int indice)
{
    return gest.FabriqueNomFichier(TGestFichier::tfListeValeurs, indice);
}

}  // namespace

TDefChpsCs::~TDefChpsCs()
{
    if (!Genealogie)
        return;
    try {
        SaveMapGestDupAll();
    } catch (const std::exception&) {
        // Every list file that could not be written keeps its previous content.
    }
    DeleteMapGestDupAll();
}

void TDefChpsCs::AttacheGenealogie(TGestFichier& genealogie)
{
    Genealogie = &genealogie;
    if (TModuleBDD* module = genealogie.ModuleBDD; module && !genealogie.IsReadOnly()) {
        for (const TRelaiDonnees& relai : RelaisEnAttente)
            module->ModifChampsAvecLeLibelle(RechercheChampsInternePtr(relai.Libelle, false), relai.AnciennesTailles,
                                             relai.NouvellesTailles);
        if (MarqueursEnAttente)
            module->RenommeLibelleLignes("ETI", "MARQUEURS");
    }
    RelaisEnAttente.clear();
    MarqueursEnAttente = false;
    if (!genealogie.SansListeValeurs)
        OpenMapGestDupAll();
}

void TDefChpsCs::NumeroteIndiceIndexDupli()
{
    std::set<int32_t> vus;
    int32_t plusGrand = 0;
    for (const auto& chp : VecChpCs)
        for (int32_t& indice : chp->IndexFicDupli) {
            if (indice == 0)
                continue;
            if (!vus.insert(indice).second)
                indice = 0;
            else
                plusGrand = std::max(plusGrand, indice);
        }
    int32_t suivant = (plusGrand == 0 ? kAvantPremierIndiceLibre : plusGrand) + 1;
    for (const auto& chp : VecChpCs)
        if (!SansListe(*chp))
            for (int32_t& indice : chp->IndexFicDupli)
                if (indice == 0)
                    indice = suivant++;
}

void TDefChpsCs::ChargeGestDupChn(int indice)
{
    if (indice == 0 || !Genealogie || Genealogie->MapGestDupAll.count(indice))
        return;
    std::unique_ptr<TGestDupChn> liste = CreeListe(*Genealogie, indice);
    const UnicodeString nom = NomFichierListe(*Genealogie, indice);
    if (FichierExiste(nom)) {
        try {
            if (Genealogie->IsOldVersion()) {
                ifpstream flux(nom);
                liste->Restauration(flux);
            } else {
                liste->Restauration(nom);
            }
        } catch (const std::exception&) {
            // An unreadable list keeps what was read before the fault.
        }
    }
    Genealogie->MapGestDupAll.emplace(indice, liste.release());
}

void TDefChpsCs::OpenMapGestDupAll()
{
    for (const auto& chp : VecChpCs)
        for (const int32_t indice : chp->IndexFicDupli)
            ChargeGestDupChn(indice);
    for (const int indice : {lfLieux, lfQualites, lfParentes, lfLieuxDits})
        ChargeGestDupChn(indice);
    for (int indice = lfNoms; indice <= lfDerniere; ++indice)
        ChargeGestDupChn(indice);
}

void TDefChpsCs::SaveMapGestDupAll() const
{
    if (!Genealogie || Genealogie->IsReadOnly())
        return;
    const auto& map = Genealogie->MapGestDupAll;
    if (BarreSauvegarde) {
        BarreSauvegarde->SetMax(static_cast<int>(map.size()));
        BarreSauvegarde->SetPosition(0);
        QCoreApplication::processEvents();
    }
    QElapsedTimer depuis;
    depuis.start();
    int fait = 0;
    std::exception_ptr premierEchec;
    for (const auto& [indice, liste] : map) {
        // Written beside and renamed over the old file: a failed save keeps the old list.
        try {
            liste->Sauvegarde(NomFichierListe(*Genealogie, indice));
        } catch (const std::exception&) {
            if (!premierEchec)
                premierEchec = std::current_exception();
        }
        ++fait;
        if (BarreSauvegarde && depuis.elapsed() >= kIntervalleProgressionMs) {
            BarreSauvegarde->SetPosition(fait);
            QCoreApplication::processEvents();
            depuis.restart();
        }
    }
    if (premierEchec)
        std::rethrow_exception(premierEchec);
}

void TDefChpsCs::DeleteMapGestDupAll()
{
    if (!Genealogie)
        return;
    for (auto& entree : Genealogie->MapGestDupAll)
        delete entree.second;
    Genealogie->MapGestDupAll.clear();
}

void TDefChpsCs::SupprimeFichiersGestDup()
{
    if (!Genealogie)
        return;
    for (const auto& entree : Genealogie->MapGestDupAll)
        QFile::remove(NomFichierListe(*Genealogie, entree.first));
    DeleteMapGestDupAll();
    if (Genealogie->FicLieux)
        Genealogie->FicLieux->DeactivateAll();
    for (TFicDupli* fichier : {Genealogie->FicParentes.get(), Genealogie->FicQualites.get()})
        if (fichier)
            fichier->DeactivateAll();
}

void TDefChpsCs::ClearMapGestDupAll()
{
    SupprimeFichiersGestDup();
    OpenMapGestDupAll();
}

void TDefChpsCs::RenommeFichiersGestDup(const UnicodeString& nouveauNom)
{
    if (!Genealogie)
        return;
    for (const auto& entree : Genealogie->MapGestDupAll)
        Genealogie->RenommeFichier(TGestFichier::tfListeValeurs, nouveauNom, entree.first);
}

void TDefChpsCs::DupliqueFichiersGestDup(const UnicodeString& nom, const UnicodeString& dossier)
{
    if (!Genealogie)
        return;
    for (const auto& entree : Genealogie->MapGestDupAll)
        Genealogie->DupliqueFichier(TGestFichier::tfListeValeurs, nom, dossier, entree.first);
}

void TDefChpsCs::MajPersonMapGestDupAll()
{
    if (!Genealogie)
        return;
    {
        TFormPatienceMajDuplicat fenetre(QApplication::activeWindow());
        for (QProgressBar* barre : {fenetre.pbPers, fenetre.pbSimples, fenetre.pbEvens, fenetre.pbSources})
            barre->setValue(0);
        fenetre.show();
        // Each family runs whatever the earlier ones did: a cancelled window stops them at once.
        if (Genealogie->FicPersons)
            Genealogie->FicPersons->ReloadFicDupli(fenetre);
        if (Genealogie->FicChpsSimple)
            Genealogie->FicChpsSimple->ReloadFicDupli(fenetre, *this);
        if (Genealogie->FicEvens)
            Genealogie->FicEvens->ReloadFicDupli(fenetre, *this);
        if (Genealogie->FicSources)
            Genealogie->FicSources->ReloadFicDupli(fenetre);
    }
    QCoreApplication::processEvents();
}
