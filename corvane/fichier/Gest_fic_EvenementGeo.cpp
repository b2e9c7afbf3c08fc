// The geolocation of an event's place and lieu-dit, kept in the genealogy's database.
#include "corvane/bdd/GeoChps.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Codepage.h"
#include "platform/Format.h"
#include "platform/acr/AcrError.h"

#include <memory>

namespace {

// The row of the place and lieu-dit, or none; an engine failure reads as no row.
std::unique_ptr<SGeoChps> LigneGeo(TGestFichier* gest, int32_t lieu, const UnicodeString& lieuDit)
{
    if (!gest || !gest->ModuleBDD)
        return nullptr;
    try {
        return gest->ModuleBDD->GetEltTableGeo(lieu, lieuDit);
    } catch (const EACRError&) {
        return nullptr;
    }
}

// A coordinate as exchanged with the map services: a decimal point whatever the locale; 0 as none.
AnsiString TexteCoordonnee(double valeur)
{
    if (valeur == 0)
        return AnsiString();
    QString texte = FloatToStr(valeur).q();
    return ToAnsi(texte.replace(u',', u'.'));
}

}  // namespace

std::pair<AnsiString, AnsiString> TEvenement::TEnreg::GetCoordToAS() const
{
    const std::unique_ptr<SGeoChps> geo =
        LigneGeo(Owner ? Owner->Gest : nullptr, Lieu, GetLieuDitOuResidence());
    if (!geo)
        return {};
    return {TexteCoordonnee(geo->Latitude), TexteCoordonnee(geo->Longitude)};
}

bool TEvenement::TEnreg::GeoCoordEmpty() const
{
    TGestFichier* gest = Genealogie();
    if (!gest || gest->IsVersion2009() || !gest->FicEvens || !gest->ModuleBDD)
        return false;
    return !LigneGeo(gest, Lieu, GetLieuDitOuResidence());
}

void TEvenement::TEnreg::DeleteCoord() const
{
    if (Owner && Owner->Gest && Owner->Gest->ModuleBDD)
        Owner->Gest->ModuleBDD->DeleteCoordGeo(Lieu, GetLieuDitOuResidence());
}
