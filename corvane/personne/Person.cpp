// A person's events and simple fields in memory: the lists loaded from the database on first use,
// the identifier tables that mirror them, the reduced person of a year-limited load, and the
// chronological order of the events.
#include "corvane/personne/Person.h"

#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/bdd/ModuleBDD.h"
#include "corvane/index/FicPersons.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The year of an event's date, the middle of a range; 0 when the date has no year.
int AnneeEvenement(const TDateZK& date)
{
    TDateZK copie = date;
    int annee = 0;
    copie.RecupAnnee(true, nullptr, nullptr, nullptr, &annee);
    return annee;
}

template <class T>
void Vide(std::unique_ptr<TVectorTV<T>>& liste)
{
    if (liste)
        liste->Raz();
    else
        liste = std::make_unique<TVectorTV<T>>();
}

// The element of a row read for the person goes at the rank, or at the end when the rank is
// negative or beyond the list. A deleted person's rows stay hidden: both person numbers negative.
template <class T, class E>
void AjouteLigne(const TPerson& p, std::unique_ptr<TVectorTV<T>>& liste, const E& enreg, int32_t no, int rang)
{
    if (!liste)
        liste = std::make_unique<TVectorTV<T>>();
    T elt(&enreg, no, p.RetourneRgConj(enreg.NoConjoint(p.NoPers)));
    if (p.FicheSupprimee()) {
        elt.Enreg.NoPersA = -std::abs(elt.Enreg.NoPersA);
        elt.Enreg.NoPersB = -std::abs(elt.Enreg.NoPersB);
    }
    if (rang < 0)
        liste->Ajoute(elt);
    else
        liste->Insere(rang, elt, elt);
}

// Each record the event's numbers name, read and given the event's row, for the writer.
template <class T, class Fichier, class Ecrit>
void ReporteSurEvenement(Fichier* fichier, const int32_t (&nos)[TEvenement::MaxTableau], int32_t idEven, Ecrit ecrit)
{
    if (!fichier)
        return;
    for (const int32_t no : nos) {
        if (no == 0)
            continue;
        T record(fichier, 0);
        record.Lecture(no);
        record.Enreg.NoEven = idEven;
        ecrit(record);
    }
}

}  // namespace

void TPerson::NouvelleFiche(int32_t noPers)
{
    NoPers = noPers == -3 && FicPers ? FicPers->ReturnNewNum() : noPers;
    Enreg = TEnregPublic();
    Evenements.reset();
    ChpsSimples.reset();
    // A new person has nothing to load.
    if (noPers == -3)
        Enreg.LienEvenementCharge = Enreg.LienChpsSimpleCharge = Enreg.LienCitationCharge = true;
}

void TPerson::ViderTables()
{
    for (int32_t* table : {Enreg.TabLienEvenement, Enreg.TabLienChpsSimple, Enreg.TabLienCitation})
        std::fill(table, table + NbLiens, 0);
}

TModuleBDD* TPerson::ModuleBDD() const
{
    TGestFichier* gest = Genealogie();
    return gest ? gest->ModuleBDD : nullptr;
}

void TPerson::NouvelleFicheComplementaireEvenement() { Vide(Evenements); }

void TPerson::NouvelleFicheComplementaireChpsSimple() { Vide(ChpsSimples); }

int TPerson::RetourneRgConj(int32_t no) const
{
    if (no == 0)
        return 0;
    for (int i = NbConjoints; i >= 1; --i)
        if (Enreg.Conjoints[i - 1].No == no)
            return i;
    return 0;
}

bool TPerson::AddEvenInTV(TEvenement& even, int anneeMax, int rang, bool& filtre)
{
    TEvenement::TEnreg& e = even.Enreg;
    if (e.LibelleChamps.IsEmpty() && e.Vide())
        return false;
    if (anneeMax > 0) {
        const int annee = AnneeEvenement(e.Date);
        if (annee > anneeMax || (filtre && annee == 0)) {
            if (!filtre) {
                filtre = true;
                RecompacterEvenement();
            }
            return false;
        }
    }
    AjouteLigne(*this, Evenements, e, e.NoEven, rang);
    return true;
}

bool TPerson::AddChpSimpleInTV(TChpsSimple& chps, int rang)
{
    const TChpsSimple::TEnreg& e = chps.Enreg;
    if (e.LibelleChamps.IsEmpty() && e.Vide())
        return false;
    AjouteLigne(*this, ChpsSimples, e, chps.No, rang);
    return true;
}

void TPerson::RecompacterEvenement()
{
    if (!Evenements)
        return;
    for (int i = Evenements->GetNbElt() - 1; i >= 0; --i) {
        const TEvenementTV& elt = *Evenements->Lit(i);
        if (AnneeEvenement(elt.Enreg.Date) != 0)
            continue;
        int32_t* table = Enreg.TabLienEvenement;
        for (int j = NbLiens - 1; j >= 0; --j)
            if (table[j] == elt.Enreg.NoEven) {
                table[j] = 0;
                break;
            }
        Evenements->Supprime(i, elt);
    }
}

void TPerson::TermineRecompacter()
{
    int32_t* table = Enreg.TabLienEvenement;
    std::stable_partition(table, table + NbLiens, [](int32_t id) { return id != 0; });
    Enreg.Note = 0;
    for (TLienConj& conjoint : Enreg.Conjoints)
        conjoint.Note = 0;
    NouvelleFicheComplementaireChpsSimple();
    std::fill(std::begin(Enreg.TabLienChpsSimple), std::end(Enreg.TabLienChpsSimple), 0);
}

void TPerson::AddEventPartager(int anneeMax)
{
    TModuleBDD* bdd = ModuleBDD();
    if (!Evenements || !bdd || !bdd->DefChpsCs)
        return;
    TGestFichier* gest = Genealogie();
    bool filtre = false;
    for (int i = 0; i < NbLiens && Evenements->GetNbElt() < NbLiens; ++i) {
        const int32_t id = LienCitation(i);
        if (id == 0)
            continue;
        TEvenement even(gest ? gest->FicEvens.get() : nullptr, 0);
        even.Enreg.NoEven = id;
        bdd->LectureEven(even);
        const TChpCs* definition = bdd->DefChpsCs->RechercheChampsInternePtr(even.Enreg.LibelleChamps, false);
        if (even.Enreg.NoPersA > 0 && definition && definition->EvenementPartage && !Evenements->Find(even))
            AddEvenInTV(even, anneeMax, Evenements->GetNbElt() + 1, filtre);
    }
    if (filtre)
        TermineRecompacter();
}

void TPerson::ClassementChronoEven(bool, bool)
{
    LectureComplementaireEvenement(0, false);
    if (!Evenements || Evenements->GetNbElt() == 0)
        return;
    TVectorTV<TEvenementTV>& liste = *Evenements;
    // Undated rows and rows not yet written keep their places; the others are ordered by insertion,
    // so that rows whose dates do not separate them keep their order.
    std::vector<int> places;
    std::vector<TEvenementTV> dates;
    for (int i = 0; i < liste.GetNbElt(); ++i) {
        const TEvenementTV& elt = *liste.Lit(i);
        if (elt.Enreg.NoEven == 0 || elt.Enreg.Date.DateVide())
            continue;
        places.push_back(i);
        size_t k = dates.size();
        dates.push_back(elt);
        for (; k > 0 && CompareDate(dates[k].Enreg.Date, dates[k - 1].Enreg.Date, 0, 0, false) < 0; --k)
            std::swap(dates[k], dates[k - 1]);
    }
    TEvenementTV ancien;
    for (size_t k = 0; k < places.size(); ++k)
        liste.Change(places[k], ancien, dates[k]);
    std::fill(std::begin(Enreg.TabLienEvenement), std::end(Enreg.TabLienEvenement), 0);
    for (int i = 0; i < liste.GetNbElt() && i < NbLiens; ++i)
        Enreg.TabLienEvenement[i] = liste.Lit(i)->Enreg.NoEven;
}

// Grouping by type is left to the chronological order that always follows it.
void TPerson::ClassementTypeEven() {}

void TPerson::ConversionTables(TEvenementTV& even)
{
    TGestFichier* gest = Genealogie();
    if (!gest)
        return;
    const TEvenement::TEnreg& e = even.Enreg;
    // A number whose record reads back empty names nothing to carry over.
    ReporteSurEvenement<TIllustration>(gest->FicIllustrations.get(), e.TabIllustration, e.NoEven, [](TIllustration& r) {
        if (!r.Enreg.Chemin.IsEmpty())
            r.Enregistrement(0, nullptr, UnicodeString());
    });
    ReporteSurEvenement<TSource>(gest->FicSources.get(), e.TabSource, e.NoEven, [](TSource& r) {
        if (r.Enreg.Vide())
            return;
        r.No = 0;
        r.Enregistrement(-3, nullptr);
    });
}

int32_t& TPerson::CaseHorsTable()
{
    caseHorsTable_ = 0;
    return caseHorsTable_;
}

void TPerson::ChargeTout(int anneeMax)
{
    if (TModuleBDD* bdd = ModuleBDD())
        bdd->ChargerLienChpsOfPerson(*this, anneeMax);
}

int32_t* TPerson::GetLienEvenement()
{
    if (!Enreg.LienEvenementCharge)
        ChargeTout(0);
    return Enreg.TabLienEvenement;
}

int32_t* TPerson::GetLienChpsSimple()
{
    if (!Enreg.LienChpsSimpleCharge)
        ChargeTout(0);
    return Enreg.TabLienChpsSimple;
}

int32_t& TPerson::LienEvenement(int i)
{
    if (i < 0 || i >= NbLiens)
        return CaseHorsTable();
    return GetLienEvenement()[i];
}

int32_t& TPerson::LienChpsSimple(int i)
{
    if (i < 0 || i >= NbLiens)
        return CaseHorsTable();
    return GetLienChpsSimple()[i];
}

int32_t& TPerson::LienCitation(int i)
{
    if (i < 0 || i >= NbLiens)
        return CaseHorsTable();
    if (!Enreg.LienCitationCharge) {
        Enreg.LienCitationCharge = true;
        if (TModuleBDD* bdd = ModuleBDD())
            bdd->ChargerLienCitationOfPerson(*this);
    }
    return Enreg.TabLienCitation[i];
}

void TPerson::LectureComplementaire(int anneeMax, bool recharger)
{
    const bool charge = Evenements && ChpsSimples && Enreg.LienEvenementCharge && Enreg.LienChpsSimpleCharge;
    if (!charge)
        ChargeTout(anneeMax);
    else if (recharger)
        if (TModuleBDD* bdd = ModuleBDD())
            bdd->RechargerTableEvenementTV(*this, anneeMax);
}

void TPerson::LectureComplementaireEvenement(int anneeMax, bool recharger)
{
    if (!Evenements)
        ChargeTout(anneeMax);
    else if (recharger)
        if (TModuleBDD* bdd = ModuleBDD())
            bdd->RechargerTableEvenementTV(*this, anneeMax);
}

void TPerson::LectureComplementaireChpsSimple()
{
    if (!ChpsSimples)
        ChargeTout(0);
}

void TPerson::ViderCachesChps()
{
    Enreg.LienEvenementCharge = Enreg.LienChpsSimpleCharge = Enreg.LienCitationCharge = false;
    ViderTables();
    Evenements.reset();
    ChpsSimples.reset();
    IdEvenementsCharges.clear();
    IdChpsSimplesCharges.clear();
}

void TPerson::MemoriseLignesChargees(bool chpsSimples)
{
    IdEvenementsCharges.clear();
    if (Evenements)
        for (int i = 0; i < Evenements->GetNbElt(); ++i)
            if (const int32_t id = Evenements->Lit(i)->Enreg.NoEven)
                IdEvenementsCharges.insert(id);
    if (!chpsSimples)
        return;
    IdChpsSimplesCharges.clear();
    if (ChpsSimples)
        for (int i = 0; i < ChpsSimples->GetNbElt(); ++i)
            if (const int32_t id = ChpsSimples->Lit(i)->No)
                IdChpsSimplesCharges.insert(id);
}
