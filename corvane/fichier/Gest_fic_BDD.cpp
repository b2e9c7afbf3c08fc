// What the record classes ask of the genealogy's database module: reads and writes of events,
// simple fields, sources and pictures, the lazy filling of an event's arrays, the walks and the
// rows of a label for one person; and the identifiers of events and persons that the genealogy
// answers through its module.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include <utility>

namespace {

TModuleBDD* Module(TGestFichier* gest)
{
    return gest ? gest->ModuleBDD : nullptr;
}

// The module fills an event object; the record lends itself to one for the call.
void ChargeParModule(TEvenement::TEnreg& enreg, void (TModuleBDD::*charge)(TEvenement&))
{
    TModuleBDD* bdd = Module(enreg.Genealogie());
    if (!bdd)
        return;
    TEvenement even(enreg.Owner, 0);
    std::swap(even.Enreg, enreg);
    struct TRestitue {
        TEvenement::TEnreg& a;
        TEvenement::TEnreg& b;
        ~TRestitue() { std::swap(a, b); }
    } restitue{even.Enreg, enreg};
    (bdd->*charge)(even);
}

}  // namespace

void TEvenement::TEnreg::ChargePersAssociees()
{
    if (PersAssocieesChargees)
        return;
    // Set before the load: a failed or impossible load is not retried.
    PersAssocieesChargees = true;
    ChargeParModule(*this, &TModuleBDD::ChargerPersAssocieeOfEven);
}

void TEvenement::TEnreg::ChargeSources()
{
    if (SourcesChargees)
        return;
    SourcesChargees = true;
    ChargeParModule(*this, &TModuleBDD::ChargerSourceOfEven);
}

void TEvenement::TEnreg::ChargeIllustrations()
{
    if (IllustrationsChargees)
        return;
    IllustrationsChargees = true;
    ChargeParModule(*this, &TModuleBDD::ChargerIllustrationOfEven);
}

void TEvenement::TEnreg::SupprimeTranscription(int32_t)
{
    // Transcription notes are the database's maintenance queries' (not opened here yet).
}

void TEvenement::LectureBDD()
{
    if (TModuleBDD* bdd = Module(Genealogie()))
        bdd->LectureEven(*this);
}

void TEvenement::EnregistrementBDD()
{
    if (TModuleBDD* bdd = Module(Genealogie()))
        bdd->EnregistrementEven(*this);
}

void TChpsSimple::LectureBDD()
{
    if (TModuleBDD* bdd = Module(Owner ? Owner->Gest : nullptr))
        bdd->LectureChpsSimple(*this);
}

void TChpsSimple::EnregistrementBDD(TFicChpsSimple* fichier)
{
    if (TModuleBDD* bdd = Module(fichier->Gest))
        bdd->EnregistrementChpsSimple(*this);
}

int TFicChpsSimple::BeginParcoursBDD(const AnsiString& filtre, const AnsiString& index)
{
    TModuleBDD* bdd = Module(Gest);
    return bdd ? bdd->BeginParcoursChpsSimple(filtre, index) : 0;
}

void TFicChpsSimple::GetParcoursBDD(TChpsSimple* chps)
{
    if (TModuleBDD* bdd = Module(Gest))
        bdd->GetChpsSimpleParcours(*chps);
}

int32_t TFicChpsSimple::ReturnNewNum()
{
    TModuleBDD* bdd = Module(Gest);
    return bdd ? bdd->ReturnNewNumChpsSimple() : 0;
}

bool TFicChpsSimple::NoChpsSimpleValide(int32_t no)
{
    TModuleBDD* bdd = Module(Gest);
    return bdd && bdd->NoChpsSimpleExists(no);
}

void TFicChpsSimple::PostProcessSearch()
{
    if (TModuleBDD* bdd = Module(Gest); bdd && !Gest->IsVersion2009())
        bdd->EndParcoursChpsSimple();
}

bool TFicChpsSimple::EofParcoursChpsSimple()
{
    TModuleBDD* bdd = Module(Gest);
    return !bdd || bdd->EofParcoursChpsSimple();
}

int32_t TFicEvens::ReturnNewNum()
{
    TModuleBDD* bdd = Module(Gest);
    return bdd ? bdd->ReturnNewNumEven() : 0;
}

bool TFicEvens::NoEvenValide(int32_t no)
{
    if (Gest->IsVersion2009())
        return no <= NbEnreg;
    TModuleBDD* bdd = Module(Gest);
    return bdd && bdd->NoEvenExists(no);
}

bool TFicEvens::AnnuleSiInconnu(int32_t& no, int* compteur)
{
    TModuleBDD* bdd = Module(Gest);
    return AnnuleSiInvalide(bdd && bdd->NoEvenExists(no), no, compteur);
}

int TFicEvens::PreProcessSearch(const AnsiString& filtre, const AnsiString& index)
{
    if (Gest->IsVersion2009())
        return NbEnreg;
    TModuleBDD* bdd = Module(Gest);
    return bdd ? bdd->BeginParcoursEvens(filtre, index) : 0;
}

void TFicEvens::PostProcessSearch()
{
    if (TModuleBDD* bdd = Module(Gest); bdd && !Gest->IsVersion2009())
        bdd->EndParcoursEvens();
}

bool TFicEvens::EofParcoursEvens()
{
    TModuleBDD* bdd = Module(Gest);
    return !bdd || bdd->EofParcoursEvens();
}

void TFicEvens::GetEvenParcours(TEvenement* even, int32_t no)
{
    if (Gest->IsVersion2009())
        even->LectureAncien();
    else if (TModuleBDD* bdd = Module(Gest))
        bdd->GetEvenParcours(*even, no);
}

bool TFicEvens::EvenExistsForPerson(const AnsiString& libelle, int pers, int autre)
{
    TModuleBDD* bdd = Module(Gest);
    return bdd && bdd->DataExists(libelle, pers, autre);
}

bool TFicEvens::FindEvenOfPerson(const AnsiString& libelle, TEvenement* even, int pers, int autre)
{
    // The shared component stays on the row found; the event takes its number before it is
    // filled, as a read by number does, so that what the event loads later is that row's.
    if (!EvenExistsForPerson(libelle, pers, autre))
        return false;
    TACRTable& ligne = Gest->ModuleBDD->ACRTAbleEven;
    even->NouvelleFiche(ligne.FieldByName(QStringLiteral("ID")).AsInteger());
    Gest->ModuleBDD->GetEvenement(*even, ligne);
    return true;
}

bool TFicChpsSimple::ChpsSimpleExistsForPerson(const AnsiString& libelle, int pers)
{
    TModuleBDD* bdd = Module(Gest);
    return bdd && bdd->DataExists(libelle, pers, 0);
}

bool TFicChpsSimple::FindChpsSimpleOfPerson(const AnsiString& libelle, int pers, TChpsSimple* chps)
{
    if (!ChpsSimpleExistsForPerson(libelle, pers))
        return false;
    TACRTable& ligne = Gest->ModuleBDD->ACRTAbleEven;
    chps->NouvelleFiche(ligne.FieldByName(QStringLiteral("ID")).AsInteger());
    Gest->ModuleBDD->GetChpsSimple(*chps, ligne);
    return true;
}

void TSource::LectureBDD()
{
    if (TModuleBDD* bdd = Module(Owner->Gest))
        bdd->LectureSource(*this);
}

void TSource::EnregistrementBDD(TFicSources* fichier)
{
    if (TModuleBDD* bdd = Module(fichier->Gest))
        bdd->EnregistrementSource(*this);
}

bool TFicSources::NoSourceValide(int32_t no)
{
    TModuleBDD* bdd = Module(Gest);
    return no == 0 || (bdd && bdd->NoSourceExists(no));
}

bool TFicSources::AnnuleSiInconnu(int32_t& no, int* compteur)
{
    return AnnuleSiInvalide(NoSourceValide(no), no, compteur);
}

void TIllustration::LectureBDD()
{
    if (TModuleBDD* bdd = Module(Owner->Gest))
        bdd->LectureIllustration(*this);
}

void TIllustration::EnregistrementBDD(TFicIllustrations* fichier)
{
    if (TModuleBDD* bdd = Module(fichier->Gest))
        bdd->EnregistrementIllustration(*this);
}

int32_t TFicSources::ReturnNewNum()
{
    TModuleBDD* bdd = Module(Gest);
    return bdd && !Gest->ReadOnly && !Gest->Erreur ? bdd->ReturnNewNumSource() : 0;
}

int32_t TFicIllustrations::ReturnNewNum()
{
    TModuleBDD* bdd = Module(Gest);
    return bdd && !Gest->ReadOnly && !Gest->Erreur ? bdd->ReturnNewNumIllustration() : 0;
}

int32_t TGestFichier::GetIDEventMax(bool choix)
{
    return ModuleBDD ? ModuleBDD->GetIDEventMax(choix) : -1;
}

int32_t TGestFichier::ShiftIDEvent(int32_t id)
{
    return ModuleBDD ? ModuleBDD->ShiftIDEvent(id) : 0;
}

bool TGestFichier::IsIdEventExistBDD(int32_t id)
{
    return ModuleBDD && ModuleBDD->IsIdEventExists(id);
}

void TGestFichier::EvenChangeNoPersA(int32_t id, int32_t noPers, bool evenement)
{
    if (ModuleBDD)
        ModuleBDD->EvenChangeNoPersA(id, noPers, evenement);
}

bool TGestFichier::EvenChangeID(int32_t ancien, int32_t nouveau)
{
    return ModuleBDD && ModuleBDD->EvenChangeID(ancien, nouveau);
}

bool TGestFichier::IsIDevenAssocieNoPers(int32_t id, int32_t noPers)
{
    return ModuleBDD && ModuleBDD->IsIDevenAssocieNoPers(id, noPers);
}

bool TGestFichier::IsIDPersExists(const AnsiString& idPers)
{
    return ModuleBDD && ModuleBDD->IsIDPersExists(idPers);
}

void TGestFichier::AnalyzeIdPersTrovalinde(std::map<int32_t, AnsiString>& doublons, TProgress* barre)
{
    if (ModuleBDD)
        ModuleBDD->AnalyzeIdPers(doublons, barre);
}

void TGestFichier::DeleteDuplicatedIdPersTrovalinde(std::map<int32_t, AnsiString> doublons, TProgress* barre)
{
    if (!ModuleBDD)
        return;
    ModuleBDD->DeleteDuplicatedIdPers(std::move(doublons), barre);
    Flush();
}
