// What the record classes ask of the genealogy's database module: reads and writes of events,
// simple fields, sources and pictures, the lazy filling of an event's arrays, and the walks.
#include "corvane/Gest_fic.h"
#include "corvane/ModuleBDD.h"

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
    if (bdd && bdd->NoEvenExists(no))
        return true;
    no = 0;
    if (compteur)
        ++*compteur;
    return false;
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
    if (NoSourceValide(no))
        return true;
    no = 0;
    if (compteur)
        ++*compteur;
    return false;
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
    // An empty row holds the number until the source is written.
    TModuleBDD* bdd = Module(Gest);
    if (!bdd || Gest->ReadOnly || Gest->Erreur)
        return 0;
    TSource vide(this, 0);
    return bdd->AjouterEltTableSource(vide);
}

int32_t TFicIllustrations::ReturnNewNum()
{
    TModuleBDD* bdd = Module(Gest);
    if (!bdd || Gest->ReadOnly || Gest->Erreur)
        return 0;
    TIllustration vide(this, 0);
    vide.Tag = 2;
    return bdd->AjouterEltTableIllustration(vide);
}
