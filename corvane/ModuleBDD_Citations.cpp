// Persons cited by events: rows of PersAssociees, one per cited person, in the event's order.

#include "corvane/ModuleBDD.h"

#include "corvane/Gest_fic_Evenement.h"
#include "platform/Exceptions.h"

namespace {

enum Col { cIdPersAssoc, cIdEven, cLienQualite, cLienParente, cLienPersNo, cLienPersNivNo, cRang };

void SetPersAssociee(TACRTable& t, const TEvenement::TEnreg& e, int i, bool withEvent)
{
    const TPersAssociee& p = e.TabPersAssociee[i];
    t.Fields(cLienQualite).SetAsInteger(p.Qualite);
    t.Fields(cLienParente).SetAsInteger(p.Parente);
    t.Fields(cLienPersNivNo).SetAsAnsiString(p.Lien.Niveau ? AnsiString(p.Lien.Niveau) : AnsiString());
    // The citations of a hidden (deleted) event's persons are hidden too.
    t.Fields(cLienPersNo).SetAsInteger(e.NoPersA > 0 || e.NoPersB > 0 ? p.Lien.No : -std::abs(p.Lien.No));
    if (withEvent)
        t.Fields(cIdEven).SetAsInteger(e.NoEven);
}

}  // namespace

void TModuleBDD::ChargerPersAssocieeOfEven(TEvenement& even)
{
    TEvenement::TEnreg& e = even.Enreg;
    e.TabPersAssociee[0].Lien.No = 0;
    if (e.NoEven == 0)
        return;
    TACRTable& t = ACRTablePersAssociee;
    try {
        if (!t.Active())
            t.Open();
        t.SetIndexName(QStringLiteral("ParID_EVEN"));
        if (!t.FindKey({e.NoEven}))
            return;
        int kept = 0;
        for (; !t.Eof() && t.Fields(cIdEven).AsInteger() == e.NoEven && kept < TEvenement::MaxTableau; t.Next()) {
            const AnsiString niveau = t.Fields(cLienPersNivNo).AsAnsiString();
            TPersAssociee p(TLienPers(t.Fields(cLienPersNo).AsInteger(), niveau.IsEmpty() ? char(0) : niveau[1]),
                            t.Fields(cLienQualite).AsInteger(), t.Fields(cLienParente).AsInteger());
            // Persons outside the genealogy are checked by the person file once it exists.
            if (p.Lien.No == 0)
                continue;
            e.TabPersAssociee[kept++] = p;
        }
        if (kept < TEvenement::MaxTableau)
            e.TabPersAssociee[kept].Lien.No = 0;
    } catch (const Exception&) {
    }
}

void TModuleBDD::EnregistrementPersAssociees(TEvenement& even)
{
    TEvenement::TEnreg& e = even.Enreg;
    if (!e.PersAssocieesChargees)
        return;
    TACRTable& t = ACRTablePersAssociee;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_EVEN"));
    t.SetFilter(QStringLiteral("ID_EVEN=%1").arg(e.NoEven));
    t.SetFiltered(true);
    std::vector<int> toInsert;
    for (int i = 0; !t.Eof() || (i < TEvenement::MaxTableau && e.TabPersAssociee[i].Lien.No != 0); ++i) {
        const bool slotEmpty = i >= TEvenement::MaxTableau || e.TabPersAssociee[i].Lien.No == 0;
        if (!t.Eof() && slotEmpty) {
            DeleteInTable(t);
        } else if (t.Eof()) {
            toInsert.push_back(i);
        } else {
            EditInTable(t);
            SetPersAssociee(t, e, i, false);
            PostInTable(t);
            // A row that still matches stays current: move on to the next one.
            t.Next();
        }
    }
    t.SetFiltered(false);
    t.SetIndexName(QStringLiteral("ParID_PERSASSOC"));
    for (int i : toInsert) {
        InsertInTable(t);
        SetPersAssociee(t, e, i, true);
        PostInTable(t);
    }
}
