// Pictures and media of events: rows of Illustrations attached to an event by ID_EVEN.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/Gest_fic_Illustration.h"
#include "platform/Codepage.h"

namespace {

enum Col { cIdIllustration, cIdEven, cChemin, cRang, cTag };

}  // namespace

void TModuleBDD::ChargerIllustrationOfEven(TEvenement& even)
{
    if (!LoadAttachedIds(ACRTAbleIllust, even.Enreg.NoEven, even.Enreg.TabIllustration))
        even.Enreg.ErreurLectureIllustration = 2;
}

void TModuleBDD::UpdaterIllustrationOfEven(TEvenement& even, bool sansLignes)
{
    if (even.Enreg.IllustrationsChargees)
        AttachRows(ACRTAbleIllust, QStringLiteral("ParID_ILLUSTRATION"), even.Enreg.NoEven,
                   even.Enreg.TabIllustration, sansLignes);
}

void TModuleBDD::LectureIllustration(TIllustration& illustration)
{
    if (illustration.No == 0)
        return;
    TACRTable& t = ACRTAbleIllust;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_ILLUSTRATION"));
    if (t.FindKey({illustration.No}))
        GetIllustration(illustration, t);
    else
        illustration.Enreg.Raz();
}

void TModuleBDD::GetIllustration(TIllustration& illustration, TACRTable& table)
{
    illustration.No = table.Fields(cIdIllustration).AsInteger();
    illustration.Enreg.NoEven = table.Fields(cIdEven).AsInteger();
    // The path is an 8-bit text of the system code page.
    illustration.Enreg.Chemin = ToUnicode(table.Fields(cChemin).AsAnsiString());
    illustration.Tag = table.FieldCount() > cTag ? table.Fields(cTag).AsInteger() : 0;
}

int32_t TModuleBDD::AjouterEltTableIllustration(TIllustration& illustration)
{
    TACRTable& t = ACRTAbleIllust;
    InsertInTable(t);
    t.Fields(cIdEven).SetAsInteger(illustration.Enreg.NoEven);
    t.Fields(cChemin).SetAsAnsiString(ToAnsi(illustration.Enreg.Chemin));
    t.Fields(cRang).SetAsInteger(1000);
    if (t.FieldCount() > cTag)
        t.Fields(cTag).SetAsInteger(illustration.Tag);
    if (illustration.No != 0)
        t.Fields(cIdIllustration).SetAsInteger(illustration.No);
    else if (NextIdIllustration != 0)
        t.Fields(cIdIllustration).SetAsInteger(NextIdIllustration++);
    PostInTable(t);
    return t.Fields(cIdIllustration).AsInteger();
}

void TModuleBDD::EnregistrementIllustration(TIllustration& illustration)
{
    TACRTable& t = ACRTAbleIllust;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_ILLUSTRATION"));
    if (!IsReserved(illustration.No, ReservedIllustrations) && t.FindKey({illustration.No})) {
        EditInTable(t);
        t.Fields(cIdEven).SetAsInteger(illustration.Enreg.NoEven);
        t.Fields(cChemin).SetAsAnsiString(ToAnsi(illustration.Enreg.Chemin));
        if (t.FieldCount() > cTag)
            t.Fields(cTag).SetAsInteger(illustration.Tag);
        PostInTable(t);
    } else {
        illustration.No = AjouterEltTableIllustration(illustration);
    }
    if (illustration.Enreg.NoEven != 0)
        UpdateRang(t, illustration.Enreg.NoEven, "ParID_ILLUSTRATION");
}

void TModuleBDD::UpdatePathIllustrations(const AnsiString& oldPath, const AnsiString& newPath)
{
    // An exact comparison: under LIKE a "_" or "%" of a file name would rewrite other paths.
    ACRTAbleIllust.Close();
    ACRQuery.SetSQL(QStringLiteral("UPDATE Illustrations SET CHEMIN = :nouveau WHERE CHEMIN = :ancien"));
    ACRQuery.SetParam(QStringLiteral("nouveau"), ToUnicode(newPath).q());
    ACRQuery.SetParam(QStringLiteral("ancien"), ToUnicode(oldPath).q());
    ACRQuery.ExecSQL();
    ACRTAbleIllust.Open();
}

void TModuleBDD::SwapIllustrations(int32_t no1, int32_t no2)
{
    SwapRangs(ACRTAbleIllust, QStringLiteral("ParID_ILLUSTRATION"), no1, no2);
}

bool TModuleBDD::NoIllustrationExists(int32_t no)
{
    if (no == 0)
        return true;
    TACRTable& t = ACRTAbleIllust;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_ILLUSTRATION"));
    return t.FindKey({no});
}

int32_t TModuleBDD::ReturnNewNumIllustration() { return ReserveNumero(ACRTAbleIllust, NextIdIllustration, 2); }

int TModuleBDD::BeginParcoursIllustrations(const AnsiString& filter, const AnsiString& indexName)
{
    return BeginParcoursRattachements(ACRTableIllustPrc, filter, indexName, QStringLiteral("ParID_ILLUSTRATION"));
}

bool TModuleBDD::GetIllustrationParcours(TIllustration& illustration, int& skipped, int32_t* persA, int32_t* persB)
{
    TACRTable& w = ACRTableIllustPrc;
    if (!SauteRattachementsMasques(w, skipped, persA, persB))
        return false;
    GetIllustration(illustration, w);
    w.Next();
    return true;
}

void TModuleBDD::EndParcoursIllustrations() { EndParcoursRattachements(ACRTableIllustPrc); }

void TModuleBDD::SetIllustrationDefault(int32_t noPers, int32_t idEven, int32_t noIllustration)
{
    ACRQuery.SetSQL(QStringLiteral("UPDATE Evenements SET NoIllustrationParDefaut = -1 WHERE NoPersA = :pers"));
    ACRQuery.SetParam(QStringLiteral("pers"), noPers);
    ACRQuery.ExecSQL();
    ACRQuery.SetSQL(QStringLiteral(
        "UPDATE Evenements SET NoIllustrationParDefaut = :illustration WHERE NoPersA = :pers AND ID = :even"));
    ACRQuery.SetParam(QStringLiteral("illustration"), noIllustration);
    ACRQuery.SetParam(QStringLiteral("pers"), noPers);
    ACRQuery.SetParam(QStringLiteral("even"), idEven);
    ACRQuery.ExecSQL();
    ACRQuery.Close();
}

int32_t TModuleBDD::RecupereNoPersbyIDEven(int32_t idEven)
{
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    return ACRTAbleEven.FindKey({idEven}) ? ACRTAbleEven.FieldByName(QStringLiteral("NoPersA")).AsInteger() : 0;
}

int TModuleBDD::GetNbIllustration(int32_t idEven)
{
    TACRQuery q(&ACRDatabase);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM Illustrations WHERE ID_EVEN = :even"));
    q.SetParam(QStringLiteral("even"), idEven);
    q.Open();
    return q.Eof() ? 0 : q.Fields(0).AsInteger();
}
