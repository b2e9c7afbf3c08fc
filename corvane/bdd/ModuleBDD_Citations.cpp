// Persons cited by events: rows of PersAssociees, one per cited person, in the event's order.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "platform/Exceptions.h"
#include "platform/acr/AcrBulkInsert.h"
#include "ustrel/texte/Bo_math.h"

#include <algorithm>
#include <map>

namespace {

enum Col { cIdPersAssoc, cIdEven, cLienQualite, cLienParente, cLienPersNo, cLienPersNivNo, cRang };

void SetPersAssociee(TACRDataSet& t, const TEvenement::TEnreg& e, int i, bool withEvent)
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

// The person's row says deleted; a person without a row is not.
bool MarqueeSupprimee(TModuleBDD& m, int32_t no)
{
    TACRTable& t = m.ACRTablePers;
    if (!t.Active())
        return false;
    t.SetIndexName(QStringLiteral("ParID"));
    return t.FindKey({no}) && t.FieldByName(QStringLiteral("FicheSupprimee")).AsInteger() == 'O';
}

}  // namespace

bool TModuleBDD::IsNoPersOk(int32_t no)
{
    if (no < 1)
        return false;
    // Persons kept in the older person file are not checked here.
    return !ACRTablePers.Active() || !PersonDeleted(no);
}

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
            if (Owner && Owner->FicQualites && Owner->FicParentes) {
                // Out of the value list's range, a quality or kinship reads as none.
                AnnuleSiSupLong(p.Qualite, Owner->FicQualites->NbEnreg, nullptr);
                AnnuleSiSupLong(p.Parente, Owner->FicParentes->NbEnreg, nullptr);
            }
            if (IsNoPersOk(p.Lien.No))
                e.TabPersAssociee[kept++] = p;
        }
        if (kept < TEvenement::MaxTableau)
            e.TabPersAssociee[kept].Lien.No = 0;
    } catch (const Exception&) {
    }
}

void TModuleBDD::EnregistrementPersAssociees(TEvenement& even, bool sansLignes)
{
    TEvenement::TEnreg& e = even.Enreg;
    if (!e.PersAssocieesChargees)
        return;
    TACRTable& t = ACRTablePersAssociee;
    if (!t.Active())
        t.Open();
    std::vector<int> toInsert;
    if (sansLignes) {
        for (int i = 0; i < TEvenement::MaxTableau && e.TabPersAssociee[i].Lien.No != 0; ++i)
            toInsert.push_back(i);
    } else {
        t.SetIndexName(QStringLiteral("ParID_EVEN"));
        t.SetFilter(QStringLiteral("ID_EVEN=%1").arg(e.NoEven));
        t.SetFiltered(true);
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
    }
    for (int i : toInsert) {
        if (ecritureEnMasse_) {
            TACRBulkInsert& rows = EnMasse(t);
            rows.Insert();
            SetPersAssociee(rows, e, i, true);
            PostEnMasse(rows);
        } else {
            InsertInTable(t);
            SetPersAssociee(t, e, i, true);
            PostInTable(t);
        }
    }
}

void TModuleBDD::EnregistreOrdreCitations(TPerson& person)
{
    std::map<int32_t, int> rangs;
    for (int i = 0; i < TPerson::NbLiens; ++i)
        if (person.Enreg.TabLienCitation[i] != 0)
            rangs[person.Enreg.TabLienCitation[i]] = i;
    TACRTable& t = ACRTablePersAssociee;
    t.SetIndexName(QStringLiteral("ParID_PERSASSOC"));
    t.SetFilter(QStringLiteral("LienPers_No=%1").arg(person.NoPers));
    t.SetFiltered(true);
    for (t.First(); !t.Eof(); t.Next()) {
        const auto it = rangs.find(t.Fields(cIdEven).AsInteger());
        const int rang = it == rangs.end() ? 0 : it->second;
        if (t.Fields(cRang).AsInteger() == rang)
            continue;
        EditInTable(t);
        t.Fields(cRang).SetAsInteger(rang);
        PostInTable(t);
    }
    t.SetFiltered(false);
}

void TModuleBDD::ConversionSetRangCitation(int32_t idEven, int32_t noPers, int rang)
{
    TACRTable& t = ACRTablePersAssociee;
    t.SetIndexName(QStringLiteral("ParID_EVEN"));
    t.SetFilter(QStringLiteral("ID_EVEN=%1 AND LienPers_No=%2").arg(idEven).arg(noPers));
    t.SetFiltered(true);
    t.First();
    if (!t.Eof()) {
        EditInTable(t);
        t.Fields(cRang).SetAsInteger(rang);
        PostInTable(t);
    }
    t.SetFiltered(false);
}

void TModuleBDD::ConversionAddPersAssociee(TEvenement& even, TPerson& person, int32_t ancienNoEven)
{
    const TEvenement::TEnreg& e = even.Enreg;
    if (!e.PersAssocieesChargees)
        return;
    TACRTable& t = ACRTablePersAssociee;
    if (!t.Active())
        t.Open();
    t.SetIndexName(QStringLiteral("ParID_PERSASSOC"));
    for (int i = 0; i < TEvenement::MaxTableau && e.TabPersAssociee[i].Lien.No != 0; ++i) {
        InsertInTable(t);
        SetPersAssociee(t, e, i, true);
        // The cited person converted first left its rank waiting for this event.
        if (person.Conversion) {
            auto& attente = person.Conversion->RangsEnAttente;
            const auto [debut, fin] = attente.equal_range(e.TabPersAssociee[i].Lien.No);
            const auto trouve = std::find_if(debut, fin, [ancienNoEven](const auto& rang) {
                return rang.second.AncienNoEven == ancienNoEven;
            });
            if (trouve != fin) {
                t.Fields(cRang).SetAsInteger(trouve->second.Rang);
                attente.erase(trouve);
            }
        }
        PostInTable(t);
    }
}

void TModuleBDD::ConversionRangCitation(TPerson& person)
{
    if (!person.Conversion)
        return;
    TPerson::TCartesConversion& cartes = *person.Conversion;
    // The table holds the old numbers of the citing events, read with the old person record.
    for (int i = 0; i < TPerson::NbLiens && person.Enreg.TabLienCitation[i] != 0; ++i) {
        const int32_t ancien = person.Enreg.TabLienCitation[i];
        if (const int32_t id = cartes.Evenements[ancien])
            ConversionSetRangCitation(id, person.NoPers, i);
        else
            cartes.RangsEnAttente.emplace(person.NoPers, TPerson::TCartesConversion::SRangEnAttente{i, ancien});
    }
}

void TModuleBDD::MasquerChpsOfPerson(TPerson& person, bool restore)
{
    const int32_t n = person.NoPers;
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    for (const bool passeA : {true, false}) {
        t.SetFilter(QStringLiteral("%1=%2").arg(passeA ? u"NoPersA" : u"NoPersB").arg(restore ? -n : n));
        t.SetFiltered(true);
        t.First();
        while (!t.Eof()) {
            const int32_t id = t.FieldByName(QStringLiteral("ID")).AsInteger();
            const int32_t a = t.FieldByName(QStringLiteral("NoPersA")).AsInteger();
            const int32_t b = t.FieldByName(QStringLiteral("NoPersB")).AsInteger();
            int32_t nouveauA = -std::abs(a);
            int32_t nouveauB = -std::abs(b);
            if (restore) {
                // A shared event keeps its owner's negated number in NoPersB while it is alive: a
                // row with a positive number is not masked, and a masked shared row (marked by its
                // field definition, or holding its owner twice) is given back in that form by its
                // owner alone.
                const TChpCs* def = DefChpsCs ? DefChpsCs->RechercheChampsInternePtr(
                                                    t.FieldByName(QStringLiteral("LibelleChamps")).AsAnsiString(), false)
                                              : nullptr;
                const bool partage = (def && def->EvenementPartage) || a == b;
                const int32_t partenaire = std::abs(passeA ? b : a);
                if (a > 0 || b > 0 || (partage && !passeA) ||
                    (!partage && partenaire != 0 && MarqueeSupprimee(*this, partenaire))) {
                    t.Next();
                    continue;
                }
                nouveauA = std::abs(a);
                nouveauB = partage ? -std::abs(b) : std::abs(b);
            }
            EditInTable(t);
            t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(nouveauA);
            t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(nouveauB);
            // Changed, the row leaves the selection and the next one is current.
            if (!PostInTable(t))
                t.Next();
            MasquerPersAssociee(id, restore);
        }
        t.SetFiltered(false);
    }
    MasquerCitationsOfPerson(n, restore);
    person.ViderCachesChps();
}

void TModuleBDD::MasquerPersAssociee(int32_t idEven, bool restore)
{
    TACRTable& t = ACRTablePersAssociee;
    t.SetIndexName(QStringLiteral("ParID_PERSASSOC"));
    t.SetFilter(QStringLiteral("ID_EVEN=%1").arg(idEven));
    t.SetFiltered(true);
    for (t.First(); !t.Eof(); t.Next()) {
        const int32_t no = std::abs(t.Fields(cLienPersNo).AsInteger());
        if (restore && MarqueeSupprimee(*this, no))
            continue;
        EditInTable(t);
        t.Fields(cLienPersNo).SetAsInteger(restore ? no : -no);
        PostInTable(t);
    }
    t.SetFiltered(false);
}

void TModuleBDD::MasquerCitationsOfPerson(int32_t noPers, bool restore)
{
    TACRTable& t = ACRTablePersAssociee;
    t.SetIndexName(QStringLiteral("ParID_PERSASSOC"));
    t.SetFilter(QStringLiteral("LienPers_No=%1 AND ID_EVEN %2 0").arg(restore ? -noPers : noPers).arg(restore ? u"<" : u">"));
    t.SetFiltered(true);
    t.First();
    while (!t.Eof()) {
        EditInTable(t);
        t.Fields(cLienPersNo).SetAsInteger(-t.Fields(cLienPersNo).AsInteger());
        t.Fields(cIdEven).SetAsInteger(-t.Fields(cIdEven).AsInteger());
        // Negated, the row leaves the selection and the next one is current.
        if (!PostInTable(t))
            t.Next();
    }
    t.SetFiltered(false);
}
