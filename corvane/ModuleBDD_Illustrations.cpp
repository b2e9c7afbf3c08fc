// Pictures and media of events: rows of Illustrations attached to an event by ID_EVEN.

#include "corvane/ModuleBDD.h"

#include "corvane/Gest_fic_Evenement.h"
#include "corvane/Gest_fic_Illustration.h"
#include "platform/Codepage.h"

namespace {

enum Col { cIdIllustration, cIdEven, cChemin, cRang, cTag };

}  // namespace

void TModuleBDD::ChargerIllustrationOfEven(TEvenement& even)
{
    if (!LoadAttachedIds(ACRTAbleIllust, even.Enreg.NoEven, even.Enreg.TabIllustration))
        even.Enreg.ErreurLectureIllustration = 2;
}

void TModuleBDD::UpdaterIllustrationOfEven(TEvenement& even)
{
    if (even.Enreg.IllustrationsChargees)
        AttachRows(ACRTAbleIllust, QStringLiteral("ParID_ILLUSTRATION"), even.Enreg.NoEven,
                   even.Enreg.TabIllustration);
}

void TModuleBDD::LectureIllustration(TIllustration& illustration)
{
    if (illustration.No == 0)
        return;
    TACRTable& t = ACRTAbleIllust;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_ILLUSTRATION"));
    if (!t.FindKey({illustration.No})) {
        illustration.Enreg.Raz();
        return;
    }
    illustration.Enreg.NoEven = t.Fields(cIdEven).AsInteger();
    // The path is an 8-bit text of the system code page.
    illustration.Enreg.Chemin = ToUnicode(t.Fields(cChemin).AsAnsiString());
    illustration.Tag = t.FieldCount() > cTag ? t.Fields(cTag).AsInteger() : 0;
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
