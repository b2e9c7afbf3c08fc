// A person's rows of Evenements: loading them into the person's lists, writing the lists back,
// the events in which the person is cited, and the detaching of a couple's rows or of one row.
// Rows are never deleted here: a detached row keeps its content with no person A and no person B.

#include "corvane/bdd/ModuleBDD.h"

#include "corvane/fichier/Gest_fic.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <climits>
#include <map>
#include <type_traits>

namespace {

// Hands the rows of a person to its lists, both sides of the person counted together.
class TLecteurLignes {
public:
    TLecteurLignes(TModuleBDD& bdd, TPerson& person, int anneeMax, bool evenementsSeuls)
        : bdd_(bdd), person_(person), anneeMax_(anneeMax), evenementsSeuls_(evenementsSeuls),
          limite_(evenementsSeuls ? INT_MAX : TPerson::NbLiens)
    {
    }

    void Lit(TACRDataSet& ligne, int rang)
    {
        TGestFichier* gest = bdd_.Owner;
        const int32_t id = ligne.FieldByName(QStringLiteral("ID")).AsInteger();
        if (ligne.FieldByName(QStringLiteral("Type")).AsInteger() != 0) {
            if (evenementsSeuls_ || nbChps_ >= limite_)
                return;
            TChpsSimple chps(gest ? gest->FicChpsSimple.get() : nullptr, 0);
            chps.No = id;
            bdd_.GetChpsSimple(chps, ligne);
            person_.AddChpSimpleInTV(chps, rang);
            ++nbChps_;
        } else if (nbEvens_ < limite_) {
            // The number is set before the fill: the event's cited persons are read by it.
            TEvenement even(gest ? gest->FicEvens.get() : nullptr, 0);
            even.Enreg.NoEven = id;
            bdd_.GetEvenement(even, ligne);
            person_.AddEvenInTV(even, anneeMax_, rang, filtre_);
            ++nbEvens_;
        }
    }

    // One side of the person on the shared table, in the order of that side's ranks; on side B a
    // row goes at its rank unless every row is appended.
    void Passe(TACRTable& t, bool coteB, bool placeCoteB, bool reouvre)
    {
        const QString index = coteB ? QStringLiteral("ParNoPersB") : QStringLiteral("ParNoPersA");
        try {
            t.SetIndexName(index);
        } catch (const Exception&) {
            if (!reouvre)
                throw;
            t.Close();
            t.Open();
            t.SetIndexName(index);
        }
        t.SetFilter((coteB ? QStringLiteral("NoPersB=%1") : QStringLiteral("NoPersA=%1")).arg(person_.NoPers));
        t.SetFiltered(true);
        try {
            for (t.First(); !t.Eof(); t.Next())
                Lit(t, coteB && placeCoteB ? t.FieldByName(QStringLiteral("RANG_B")).AsInteger() : -1);
        } catch (...) {
            t.SetFiltered(false);
            throw;
        }
        t.SetFiltered(false);
    }

    bool Filtre() const { return filtre_; }

private:
    TModuleBDD& bdd_;
    TPerson& person_;
    int anneeMax_;
    bool evenementsSeuls_;
    int limite_;
    bool filtre_ = false;
    int nbEvens_ = 0;
    int nbChps_ = 0;
};

void ViderTable(int32_t* table)
{
    std::fill(table, table + TPerson::NbLiens, 0);
}

// Row identifier to vector index; a later element with the identifier of an earlier one is left
// out (it is never written), new elements (identifier 0) are all kept, in vector order.
int32_t& IdElt(TEvenementTV& elt) { return elt.Enreg.NoEven; }
int32_t& IdElt(TChpsSimpleTV& elt) { return elt.No; }
int32_t IdElt(const TEvenementTV& elt) { return elt.Enreg.NoEven; }
int32_t IdElt(const TChpsSimpleTV& elt) { return elt.No; }

template <class T>
std::multimap<int32_t, int> CarteIndices(const TVectorTV<T>& liste)
{
    std::multimap<int32_t, int> carte;
    for (int i = 0; i < liste.GetNbElt(); ++i) {
        const int32_t no = IdElt(*liste.Lit(i));
        if (no == 0 || carte.find(no) == carte.end())
            carte.emplace(no, i);
    }
    return carte;
}

}  // namespace

void TModuleBDD::ChargerLienChpsOfPerson(TPerson& person, int anneeMax)
{
    const bool principal = NameBDD == AnsiString("ThreadPrincipale");
    person.Enreg.LienEvenementCharge = person.Enreg.LienChpsSimpleCharge = false;
    ViderTable(person.Enreg.TabLienEvenement);
    ViderTable(person.Enreg.TabLienChpsSimple);
    person.NouvelleFicheComplementaireChpsSimple();
    person.NouvelleFicheComplementaireEvenement();
    person.MemoriseLignesChargees(true);
    if (person.NoPers <= 0)
        return;
    bool filtre = false;
    if (!principal) {
        ChargerLienChpsOfPersonThread(person, anneeMax, filtre);
    } else {
        TLecteurLignes lecteur(*this, person, anneeMax, false);
        lecteur.Passe(ACRTAbleEven, false, true, true);
        lecteur.Passe(ACRTAbleEven, true, true, true);
        filtre = lecteur.Filtre();
        person.AddEventPartager(anneeMax);
    }
    person.ChpsSimples->Classement();
    for (int i = 0; i < person.Evenements->GetNbElt() && i < TPerson::NbLiens; ++i)
        person.Enreg.TabLienEvenement[i] = IdElt(*person.Evenements->Lit(i));
    for (int i = 0; i < person.ChpsSimples->GetNbElt() && i < TPerson::NbLiens; ++i)
        person.Enreg.TabLienChpsSimple[i] = IdElt(*person.ChpsSimples->Lit(i));
    person.Enreg.LienEvenementCharge = person.Enreg.LienChpsSimpleCharge = true;
    if (filtre)
        person.TermineRecompacter();
    person.MemoriseLignesChargees(true);
}

void TModuleBDD::ChargerLienChpsOfPersonThread(TPerson& person, int anneeMax, bool& filtre)
{
    // A worker's module never moves the shared table: it reads through a query of its own.
    TACRQuery q(&ACRDatabase);
    TLecteurLignes lecteur(*this, person, anneeMax, false);
    int rang = -1;
    const std::pair<QString, QString> passes[] = {
        {QStringLiteral("Select * From Evenements Where NoPersA = :noPersA;"), QStringLiteral("noPersA")},
        {QStringLiteral("Select * From Evenements Where NoPersB = :noPersB;"), QStringLiteral("noPersB")}};
    for (const auto& [sql, parametre] : passes) {
        q.Close();
        q.SetSQL(sql);
        q.SetParam(parametre, person.NoPers);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("NoPersB")).AsInteger() == person.NoPers)
                rang = q.FieldByName(QStringLiteral("RANG_B")).AsInteger();
            lecteur.Lit(q, rang);
        }
    }
    q.Close();
    filtre = lecteur.Filtre();
}

void TModuleBDD::RechargerTableEvenementTV(TPerson& person, int anneeMax)
{
    if (person.NoPers < 1)
        return;
    person.Enreg.LienEvenementCharge = true;
    ViderTable(person.Enreg.TabLienEvenement);
    person.NouvelleFicheComplementaireEvenement();
    TLecteurLignes lecteur(*this, person, anneeMax, true);
    lecteur.Passe(ACRTAbleEven, false, false, false);
    lecteur.Passe(ACRTAbleEven, true, false, false);
    for (int i = 0; i < person.Evenements->GetNbElt(); ++i)
        person.LienEvenement(i) = IdElt(*person.Evenements->Lit(i));
    // A reduced person has dropped its simple fields as well.
    if (lecteur.Filtre())
        person.TermineRecompacter();
    person.MemoriseLignesChargees(lecteur.Filtre());
}

void TModuleBDD::EnregistrerChpsOfPerson(TPerson& person, bool triChrono, bool conversion)
{
    // A person whose lists were never loaded has nothing to write.
    if (!person.Evenements || !person.ChpsSimples)
        return;
    if (triChrono && conversion) {
        person.ClassementTypeEven();
        const bool parDate = !Owner || Owner->TypeClassementEven == 0;
        person.ClassementChronoEven(parDate, parDate);
    } else if (triChrono) {
        person.ClassementChronoEven(false, false);
    }
    TVectorTV<TEvenementTV>& evens = *person.Evenements;
    TVectorTV<TChpsSimpleTV>& chpsListe = *person.ChpsSimples;
    TGestFichier* gest = Owner;
    TEvenement even(gest ? gest->FicEvens.get() : nullptr, -3);
    TChpsSimple chps(gest ? gest->FicChpsSimple.get() : nullptr, -3);
    std::multimap<int32_t, int> carteEvens = CarteIndices(evens);
    std::multimap<int32_t, int> carteChps = CarteIndices(chpsListe);
    ViderTable(person.Enreg.TabLienEvenement);
    person.Enreg.LienEvenementCharge = false;
    ViderTable(person.Enreg.TabLienChpsSimple);
    person.Enreg.LienChpsSimpleCharge = false;

    // The primary order: writing a row never moves it.
    ACRTAbleEven.SetIndexName(QString());
    // The old numbers of a conversion are no rows of the table: nothing is matched.
    if (!conversion)
        EcritLignesExistantes(person, carteEvens, carteChps, even, chps);

    // A conversion without the caller's maps still writes each element of this person once.
    TPerson::TCartesConversion sansCartes;
    TPerson::TCartesConversion& cartes = person.Conversion ? *person.Conversion : sansCartes;
    // The elements no row of the person held become new rows: new elements first, then by
    // identifier. In conversion mode the identifier is the old number, which the map turns into
    // the new row once written, so that an element several persons share is written once.
    const auto insere = [&](auto& liste, const std::multimap<int32_t, int>& carte, auto& travail,
                            std::map<int32_t, int32_t>& convertis, int32_t* table) {
        for (const auto& [ancien, i] : carte) {
            auto& elt = *liste.Lit(i);
            int32_t& id = IdElt(elt);
            if (conversion && ancien != 0) {
                id = convertis[ancien];
                if (id != 0)
                    continue;
            } else if (!IsReserved(id, ReservedEvens)) {
                // A known identifier that was not reserved is a row of another person: left alone.
                continue;
            }
            travail.SetNoPersRang(person.NoPers, i);
            travail.Enreg = elt.Enreg;
            InsereLigneEven(id);
            int32_t nouveau;
            if constexpr (std::is_same_v<std::decay_t<decltype(elt)>, TEvenementTV>) {
                nouveau = SetEvenement(travail, conversion);
                if (conversion)
                    ConversionAddPersAssociee(travail, person, ancien);
            } else {
                nouveau = SetChpsSimple(travail);
            }
            std::decay_t<decltype(elt)> ecrit(&travail.Enreg, nouveau, elt.RangConjoint), remplace;
            liste.Change(i, remplace, ecrit);
            if (conversion && ancien != 0)
                convertis[ancien] = nouveau;
            if (i < TPerson::NbLiens)
                table[i] = nouveau;
            if constexpr (std::is_same_v<std::decay_t<decltype(elt)>, TEvenementTV>)
                if (conversion)
                    person.ConversionTables(*liste.Lit(i));
        }
    };
    insere(chpsListe, carteChps, chps, cartes.ChpsSimples, person.Enreg.TabLienChpsSimple);
    insere(evens, carteEvens, even, cartes.Evenements, person.Enreg.TabLienEvenement);
    person.Enreg.LienEvenementCharge = person.Enreg.LienChpsSimpleCharge = true;
    if (conversion)
        ConversionRangCitation(person);
    person.MemoriseLignesChargees(true);
}

void TModuleBDD::EcritLignesExistantes(TPerson& person, std::multimap<int32_t, int>& carteEvens,
                                       std::multimap<int32_t, int>& carteChps, TEvenement& even, TChpsSimple& chps)
{
    // A person not yet numbered has no rows; the filter on 0 would take the detached rows for its.
    if (person.NoPers <= 0)
        return;
    // Only a row that the lists held once may leave them: the rows a load never kept stay.
    std::set<int32_t> quittables = person.IdEvenementsCharges;
    quittables.insert(person.IdChpsSimplesCharges.begin(), person.IdChpsSimplesCharges.end());
    // Elements all new or reserved and no row loaded: no row of the person can be concerned, and
    // a person written for the first time (an import's every person) costs no read.
    const auto sansLigne = [&](const std::multimap<int32_t, int>& carte) {
        return std::all_of(carte.begin(), carte.end(),
                           [&](const auto& elt) { return elt.first == 0 || ReservedEvens.count(elt.first) != 0; });
    };
    if (quittables.empty() && sansLigne(carteEvens) && sansLigne(carteChps))
        return;
    TACRTable& t = ACRTAbleEven;
    for (const QString& cote : {QStringLiteral("NoPersA"), QStringLiteral("NoPersB")}) {
        t.SetFiltered(false);
        t.SetFilter(QStringLiteral("%1=%2").arg(cote).arg(person.NoPers));
        t.SetFiltered(true);
        try {
            t.First();
            while (!t.Eof()) {
                const int32_t id = t.FieldByName(QStringLiteral("ID")).AsInteger();
                const bool simple = t.FieldByName(QStringLiteral("Type")).AsInteger() != 0;
                std::multimap<int32_t, int>& carte = simple ? carteChps : carteEvens;
                const auto trouve = carte.find(id);
                const bool quitte = quittables.erase(id) > 0;
                if (trouve == carte.end()) {
                    if (quitte) {
                        EditInTable(t);
                        t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(0);
                        t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(0);
                        PostInTable(t);
                    }
                } else {
                    const int i = trouve->second;
                    carte.erase(trouve);
                    EditInTable(t);
                    if (simple) {
                        chps.SetNoPersRang(person.NoPers, i);
                        chps.Enreg = person.ChpsSimples->Lit(i)->Enreg;
                        chps.No = id;
                        SetChpsSimple(chps);
                    } else {
                        even.SetNoPersRang(person.NoPers, i);
                        even.Enreg = person.Evenements->Lit(i)->Enreg;
                        SetEvenement(even, false);
                    }
                    if (i < TPerson::NbLiens)
                        (simple ? person.Enreg.TabLienChpsSimple : person.Enreg.TabLienEvenement)[i] = id;
                }
                // A row written out of the filter has already brought the next one under the cursor.
                if (!t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() == id)
                    t.Next();
            }
        } catch (...) {
            t.SetFiltered(false);
            throw;
        }
        t.SetFiltered(false);
    }
}

void TModuleBDD::ChargerLienCitationOfPerson(TPerson& person)
{
    std::fill(std::begin(person.Enreg.TabLienCitation), std::end(person.Enreg.TabLienCitation), 0);
    if (person.NoPers == 0)
        return;
    TACRTable& cited = ACRTablePersAssociee;
    cited.SetIndexName(QStringLiteral("ParLienPers_No"));
    if (!cited.FindKey({person.NoPers}))
        return;
    ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    int n = 0;
    try {
        while (!cited.Eof() && n < TPerson::NbLiens &&
               cited.FieldByName(QStringLiteral("LienPers_No")).AsInteger() == person.NoPers) {
            const int idEven = cited.FieldByName(QStringLiteral("ID_EVEN")).AsInteger();
            if (ACRTAbleEven.FindKey({idEven}) && (ACRTAbleEven.FieldByName(QStringLiteral("NoPersA")).AsInteger() > 0 ||
                                                   ACRTAbleEven.FieldByName(QStringLiteral("NoPersB")).AsInteger() > 0))
                person.Enreg.TabLienCitation[n++] = idEven;
            cited.Next();
        }
    } catch (const Exception&) {
        // A row that cannot be reached ends the list.
    }
}

void TModuleBDD::SupprimeChpsSimpleCouple(int32_t a, int32_t b)
{
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    // The filter is live: each detached row leaves it and the next one becomes current.
    const QString passes[] = {QStringLiteral("(NoPersA=%1 and NoPersB=%2)").arg(a).arg(b),
                              QStringLiteral("(NoPersB=%1 and NoPersA=%2)").arg(a).arg(b)};
    for (const QString& filter : passes) {
        t.SetFilter(filter);
        t.SetFiltered(true);
        try {
            while (!t.Eof() && t.RecordCount() != 0) {
                EditInTable(t);
                t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(0);
                t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(0);
                if (!PostInTable(t))
                    break;
            }
        } catch (...) {
            t.SetFiltered(false);
            throw;
        }
        t.SetFiltered(false);
    }
}

void TModuleBDD::SupprimeIDOfTableEven(int32_t id)
{
    if (id == 0)
        return;
    TACRTable& t = ACRTAbleEven;
    t.SetIndexName(QStringLiteral("ParID"));
    if (!t.FindKey({id}))
        return;
    EditInTable(t);
    t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(0);
    t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(0);
    PostInTable(t);
}
