// What the record classes ask of the genealogy's database module: reads and writes of events,
// simple fields, sources and pictures, and the lazy filling of an event's arrays. A genealogy
// opens no database module yet, so these only keep the records' flags; each gets its module
// call when the genealogy opens its database.
#include "corvane/Gest_fic.h"

void TEvenement::TEnreg::ChargePersAssociees()
{
    // Set before the load: a failed or impossible load is not retried.
    PersAssocieesChargees = true;
}

void TEvenement::TEnreg::ChargeSources()
{
    SourcesChargees = true;
}

void TEvenement::TEnreg::ChargeIllustrations()
{
    IllustrationsChargees = true;
}

void TEvenement::TEnreg::SupprimeTranscription(int32_t)
{
}

void TEvenement::LectureBDD()
{
}

void TEvenement::EnregistrementBDD()
{
}

void TChpsSimple::LectureBDD()
{
}

void TChpsSimple::EnregistrementBDD(TFicChpsSimple*)
{
}

int TFicChpsSimple::BeginParcoursBDD(const AnsiString&, const AnsiString&)
{
    return 0;
}

void TFicChpsSimple::GetParcoursBDD(TChpsSimple*)
{
}

void TSource::LectureBDD()
{
}

void TSource::EnregistrementBDD(TFicSources*)
{
}

void TIllustration::LectureBDD()
{
}

void TIllustration::EnregistrementBDD(TFicIllustrations*)
{
}

int32_t TFicSources::ReturnNewNum()
{
    return 0;
}

int32_t TFicIllustrations::ReturnNewNum()
{
    return 0;
}
