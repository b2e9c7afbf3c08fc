// Per-genealogy settings kept in the database's information table: the picture folders, the
// cumulative-distance state and the modification date. Without a database module nothing is
// read or stored and the pictures go to the folder's "Images/". Also the field-value cache.
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/index/IndexPerson.h"

#include "platform/Codepage.h"

#include <QDir>

namespace {

const AnsiString CleRepImgExt = "REP_IMG_EXT";
const AnsiString CleRepImgPriv = "REP_IMG_PRIV";
const AnsiString CleRepImgPrivActif = "ACTIVE_REP_IMG_PRIV";
const AnsiString CleEtatDistCum = "DCUM_STATE";
const AnsiString CleNoDistCum = "DCUM_VALUE";
const AnsiString CleDateModif = "Date_Modif_Genea";

// Folders that cannot be created are returned all the same.
UnicodeString Cree(const UnicodeString& dossier)
{
    if (!dossier.IsEmpty() && !QDir(dossier).exists())
        QDir().mkpath(dossier);
    return dossier;
}

}  // namespace

UnicodeString TGestFichier::GetDirImagesExt()
{
    if (RepImagesExterne.IsEmpty()) {
        const AnsiString lu = ModuleBDD ? ModuleBDD->GetInfoChps(CleRepImgExt) : AnsiString();
        RepImagesExterne = lu.IsEmpty() || lu == "0" ? Repertoire + u"Images/" : ToUnicode(lu);
    }
    return Cree(RepImagesExterne);
}

void TGestFichier::SetDirImagesExt(const UnicodeString& chemin)
{
    RepImagesExterne = chemin;
    if (ModuleBDD)
        ModuleBDD->MAJInfoChps(CleRepImgExt, ToAnsi(chemin));
}

UnicodeString TGestFichier::GetDirImagesRep()
{
    return ModeImport == 1 ? GetDirImagesExt() : Repertoire + u"Images/";
}

UnicodeString TGestFichier::GetDirImages()
{
    return ModeImport == 4 ? GetDirImagesExt() : GetDirImagesRep();
}

UnicodeString TGestFichier::GetDirImagesPriv()
{
    if (RepImagesPriv.IsEmpty() && ModuleBDD) {
        const AnsiString lu = ModuleBDD->GetInfoChps(CleRepImgPriv);
        if (lu != "0")
            RepImagesPriv = ToUnicode(lu);
    }
    return Cree(RepImagesPriv);
}

void TGestFichier::SetDirImagesPriv(const UnicodeString& chemin, bool actif)
{
    RepImagesPrivActif = actif;
    if (actif)
        RepImagesPriv = chemin;
    if (!ModuleBDD)
        return;
    if (actif)
        ModuleBDD->MAJInfoChps(CleRepImgPriv, ToAnsi(chemin));
    ModuleBDD->MAJInfoChps(CleRepImgPrivActif, actif ? "1" : "0");
}

bool TGestFichier::IsDirImagesPrivActive()
{
    if (!IsModeImport() || !ModuleBDD)
        return RepImagesPrivActif;
    if (!GetDirImagesPriv().IsEmpty() && !RepImagesPrivActif)
        RepImagesPrivActif = ModuleBDD->GetInfoChps(CleRepImgPrivActif) == "1";
    return RepImagesPrivActif;
}

bool TGestFichier::IsInDirImagesPriv(const UnicodeString& chemin)
{
    if (!IsDirImagesPrivActive())
        return false;
    const UnicodeString prive = GetDirImagesPriv();
    return !prive.IsEmpty() && UpperCase(chemin).Pos(UpperCase(prive)) > 0;
}

int32_t TGestFichier::GetStateDistCum()
{
    return ModuleBDD ? ModuleBDD->GetInfoChps(CleEtatDistCum).ToIntDef(0) : 0;
}

void TGestFichier::SetStateCum(int32_t etat)
{
    if (ModuleBDD)
        ModuleBDD->MAJInfoChps(CleEtatDistCum, IntToStr(etat));
}

int32_t TGestFichier::GetNoFicheDsitCaum()
{
    return ModuleBDD ? ModuleBDD->GetInfoChps(CleNoDistCum).ToIntDef(0) : 0;
}

void TGestFichier::SetNoFicheDsitCaum(int32_t no)
{
    if (ModuleBDD)
        ModuleBDD->MAJInfoChps(CleNoDistCum, IntToStr(no));
}

void TGestFichier::GetDateFile(TDateTime& date, TDateTime& heure)
{
    date = heure = 0;
    if (!ModuleBDD)
        return;
    const AnsiString lu = ModuleBDD->GetInfoChps(CleDateModif);
    if (lu == "0")
        return;
    TFormatSettings reglages = FormatSettings;
    reglages.DateSeparator = u'/';
    reglages.TimeSeparator = u':';
    reglages.ShortDateFormat = u"dd/mm/yyyy";
    reglages.ShortTimeFormat = u"hh:mm:ss";
    TDateTime lue = 0;
    if (!TryStrToDateTime(ToUnicode(lu), lue, reglages))
        return;
    date = lue;
    TDateTime temps = 0;
    if (TryStrToTime(ToUnicode(lu), temps, reglages))
        heure = temps;
}

void TGestFichier::StartBufferChamps()
{
    if (!BufferChamps)
        BufferChamps = std::make_unique<TGestBufferChamps>();
}

void TGestFichier::StopBufferChamps()
{
    BufferChamps.reset();
}

void TGestFichier::InitTailleIndex(int32_t)
{
    if (FicIndexPerson)
        FicIndexPerson->RenouvelleGestEltIndex();
}
