// The map positions of places and lieux-dits: the table Geolocalisation brought to its present
// shape; positions read, added, updated and deleted by place and lieu-dit, and lieux-dits
// renamed. One row per place and lieu-dit, an empty lieu-dit standing for the place itself; every
// value is bound.

#include "corvane/bdd/GeoChps.h"
#include "corvane/bdd/ModuleBDD.h"

#include "platform/Format.h"
#include "platform/acr/AcrError.h"
#include "ustrel/systeme/Bo_disk.h"

#include <cmath>

namespace {

// The statement followed by the condition of one place and lieu-dit, compared character for
// character (the lieu-dit's % and _ included), both bound.
void PrepareLieu(TACRQuery& q, const QString& sql, int32_t lieu, const UnicodeString& lieuDit)
{
    q.Close();
    q.SetSQL(sql + QStringLiteral(" WHERE ID_Lieu = :lieu AND Lieu_Dit = :lieuDit"));
    q.SetParam(QStringLiteral("lieu"), lieu);
    q.SetParam(QStringLiteral("lieuDit"), lieuDit.q());
}

// Lieux-dits are stored composed, as the lieux-dits of events.
QString LieuDitStocke(const UnicodeString& lieuDit) { return lieuDit.q().normalized(QString::NormalizationForm_C); }

// The column holds 120 characters.
QString AdresseStockee(const UnicodeString& adresse) { return adresse.q().left(120); }

// Positions are kept to 5 decimals, about a metre.
double Arrondi5(double degres) { return std::round(degres * 100000.0) / 100000.0; }

// Columns 0 to 5 of a row; a table not yet given its address column reads it as empty.
std::unique_ptr<SGeoChps> LitGeo(TACRDataSet& ligne)
{
    auto geo = std::make_unique<SGeoChps>();
    geo->Lieu = ligne.Fields(0).AsInteger();
    geo->LieuDit = ligne.Fields(1).AsWideString();
    geo->Latitude = ligne.Fields(2).AsFloat();
    geo->Longitude = ligne.Fields(3).AsFloat();
    geo->Status = ligne.Fields(4).AsInteger();
    if (ligne.FieldCount() > 5)
        geo->Adresse = ligne.Fields(5).AsWideString();
    return geo;
}

void Log(const char16_t* operation, const Exception& e)
{
    AddLog(UnicodeString(operation) + u" : " + e.Message(), UnicodeString(), UnicodeString(u"LogMsgError"));
}

}  // namespace

void TModuleBDD::AddColumnGeoAddress()
{
    try {
        // Opening once makes the engine read the table as it is stored.
        ACRTableGeo.Open();
        ACRTableGeo.Close();
        ACRDatabase.InvalidateDefs();
        const TACRTableDef* stockee = ACRDatabase.TableDef(ACRTableGeo.TableName());
        if (!stockee)
            return;
        TACRTableDef def = *stockee;
        if (!def.FindField(QStringLiteral("CurrentAddress"))) {
            def.Fields.push_back({QStringLiteral("CurrentAddress"), TACRFieldType::WideString, 120});
            if (!RestructureMAJ(def))
                return;
        }
        if (!def.FindField(QStringLiteral("ID"))) {
            def.Fields.push_back({QStringLiteral("ID"), TACRFieldType::AutoInc, 0});
            def.Indexes.push_back({QStringLiteral("ParID"), {QStringLiteral("ID")}, true, true, false, false});
            if (!RestructureMAJ(def))
                return;
        }
        ACRTableGeo.Open();
    } catch (const EACRError& e) {
        Log(u"AddColumnGeoAddress", e);
        ACRTableGeo.Close();
    }
}

std::unique_ptr<SGeoChps> TModuleBDD::GetEltTableGeo(int32_t lieu, const UnicodeString& lieuDit)
{
    if (!ACRTableGeo.Exists())
        return nullptr;
    TACRQuery& q = ACRQuerySelect;
    PrepareLieu(q, QStringLiteral("SELECT * FROM Geolocalisation"), lieu, lieuDit);
    q.Open();
    std::unique_ptr<SGeoChps> geo = q.RecordCount() == 1 ? LitGeo(q) : nullptr;
    q.Close();
    return geo;
}

bool TModuleBDD::GetCoordonneeGPS(int32_t lieu, const UnicodeString& lieuDit, UnicodeString& latitude,
                                  UnicodeString& longitude)
{
    std::unique_ptr<SGeoChps> geo;
    try {
        geo = GetEltTableGeo(lieu, lieuDit);
    } catch (const EACRError& e) {
        Log(u"GetCoordonneeGPS", e);
    }
    if (!geo)
        return false;
    latitude = FloatToStr(Arrondi5(geo->Latitude));
    longitude = FloatToStr(Arrondi5(geo->Longitude));
    return true;
}

int TModuleBDD::AjouterEltTableGeo(const SGeoChps& geo, bool recalculDistances)
{
    try {
        if (ACRTableGeo.Exists() && !GetEltTableGeo(geo.Lieu, geo.LieuDit))
            AjouterEltTableGeo(&geo, recalculDistances);
    } catch (const EACRError& e) {
        Log(u"AjouterEltTableGeo", e);
    }
    return 0;
}

int TModuleBDD::AjouterEltTableGeo(const SGeoChps* geo, bool recalculDistances)
{
    if (!geo)
        return 0;
    // The travelled distances are not kept by this module yet: nothing to recompute.
    (void)recalculDistances;
    try {
        TACRQuery& q = ACRQuery;
        q.Close();
        q.SetSQL(QStringLiteral("INSERT INTO Geolocalisation (ID_Lieu, Lieu_Dit, Latitude, Longitude, Status, "
                                "CurrentAddress) VALUES (:lieu, :lieuDit, :latitude, :longitude, :status, :adresse)"));
        q.SetParam(QStringLiteral("lieu"), geo->Lieu);
        q.SetParam(QStringLiteral("lieuDit"), LieuDitStocke(geo->LieuDit));
        q.SetParam(QStringLiteral("latitude"), Arrondi5(geo->Latitude));
        q.SetParam(QStringLiteral("longitude"), Arrondi5(geo->Longitude));
        q.SetParam(QStringLiteral("status"), geo->Status);
        q.SetParam(QStringLiteral("adresse"), AdresseStockee(geo->Adresse));
        q.ExecSQL();
    } catch (const EACRError& e) {
        // A place and lieu-dit that already have a row keep it.
        Log(u"AjouterEltTableGeo", e);
    }
    return 0;
}

bool TModuleBDD::IsEltTableGeoExist(const SGeoChps* geo)
{
    if (!geo || !ACRTableGeo.Exists())
        return false;
    try {
        TACRQuery& q = ACRQuerySelect;
        PrepareLieu(q, QStringLiteral("SELECT ID_Lieu FROM Geolocalisation"), geo->Lieu, geo->LieuDit);
        q.Open();
        const bool trouve = !q.Eof();
        q.Close();
        return trouve;
    } catch (const EACRError& e) {
        Log(u"IsEltTableGeoExist", e);
        return false;
    }
}

bool TModuleBDD::UpdateCoordGeo(const SGeoChps* geo, bool recalculDistances)
{
    if (!geo || !ACRTableGeo.Exists())
        return false;
    // The travelled distances are not kept by this module yet: nothing to recompute.
    (void)recalculDistances;
    try {
        TACRQuery& q = ACRQuery;
        PrepareLieu(q,
                    QStringLiteral("UPDATE Geolocalisation SET Latitude = :latitude, Longitude = :longitude, "
                                   "CurrentAddress = :adresse, Status = :status"),
                    geo->Lieu, geo->LieuDit);
        q.SetParam(QStringLiteral("latitude"), Arrondi5(geo->Latitude));
        q.SetParam(QStringLiteral("longitude"), Arrondi5(geo->Longitude));
        q.SetParam(QStringLiteral("adresse"), AdresseStockee(geo->Adresse));
        q.SetParam(QStringLiteral("status"), geo->Status);
        q.ExecSQL();
        return true;
    } catch (const EACRError& e) {
        Log(u"UpdateCoordGeo", e);
        return false;
    }
}

bool TModuleBDD::DeleteCoordGeo(int32_t lieu, const UnicodeString& lieuDit)
{
    if (!ACRTableGeo.Exists())
        return true;
    try {
        PrepareLieu(ACRQuery, QStringLiteral("DELETE FROM Geolocalisation"), lieu, lieuDit);
        ACRQuery.ExecSQL();
        return true;
    } catch (const EACRError& e) {
        Log(u"DeleteCoordGeo", e);
        return false;
    }
}

void TModuleBDD::UpdateSpellingAddress(int32_t lieu, const UnicodeString& nouveau, const UnicodeString& ancien)
{
    if (lieu <= 0 || nouveau.IsEmpty() || ancien.IsEmpty() || !ACRTableGeo.Exists())
        return;
    try {
        PrepareLieu(ACRQuery, QStringLiteral("UPDATE Geolocalisation SET Lieu_Dit = :nouveau"), lieu, ancien);
        ACRQuery.SetParam(QStringLiteral("nouveau"), LieuDitStocke(nouveau));
        ACRQuery.ExecSQL();
    } catch (const EACRError& e) {
        // The place has the new spelling already: its rows stay as they were.
        Log(u"UpdateSpellingAddress", e);
    }
}
