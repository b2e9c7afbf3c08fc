#include "corvane/bdd/tests/ConversionTestSupport.h"
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include "corvane/fichier/Gest_fic.h"

#include <algorithm>

namespace {

class ChpsPersonne : public ModuleBDDFixture {
protected:
    // A row of a person's list: its label, data, sides and ranks.
    int32_t Ligne(const char* libelle, const QString& donnee, int noPersA, int noPersB, int type = 0, int rangA = 0,
                  int rangB = 0, const char* date = "")
    {
        TACRTable& t = m->ACRTAbleEven;
        m->InsertInTable(t);
        t.FieldByName(QStringLiteral("Type")).SetAsInteger(type);
        t.FieldByName(QStringLiteral("LibelleChamps")).SetAsAnsiString(libelle);
        t.FieldByName(QStringLiteral("Donnee")).SetAsWideString(donnee);
        t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(noPersA);
        t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(noPersB);
        t.FieldByName(QStringLiteral("RANG_A")).SetAsInteger(rangA);
        t.FieldByName(QStringLiteral("RANG_B")).SetAsInteger(rangB);
        t.FieldByName(QStringLiteral("Date")).SetAsAnsiString(date);
        EXPECT_TRUE(m->PostInTable(t));
        return t.Fields(0).AsInteger();
    }
    // One column of a row, by identifier.
    int Colonne(int32_t id, const char* colonne)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT %1 FROM Evenements WHERE ID = :id").arg(QLatin1String(colonne)));
        q.SetParam(QStringLiteral("id"), id);
        q.Open();
        return q.Eof() ? -999 : q.Fields(0).AsInteger();
    }
    QString Proprietaires(int32_t id) { return QStringLiteral("%1/%2").arg(Colonne(id, "NoPersA")).arg(Colonne(id, "NoPersB")); }
    static std::vector<int32_t> IdsEvens(const TPerson& p)
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < p.Evenements->GetNbElt(); ++i)
            ids.push_back(p.Evenements->Lit(i)->Enreg.NoEven);
        return ids;
    }
    static std::vector<int32_t> IdsChps(const TPerson& p)
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < p.ChpsSimples->GetNbElt(); ++i)
            ids.push_back(p.ChpsSimples->Lit(i)->No);
        return ids;
    }
    static std::vector<int32_t> Table(const int32_t* table, int n)
    {
        return std::vector<int32_t>(table, table + n);
    }
    int32_t Row(int noPersA, int noPersB, int type = 0)
    {
        TACRTable& t = m->ACRTAbleEven;
        m->InsertInTable(t);
        t.FieldByName(QStringLiteral("Type")).SetAsInteger(type);
        t.FieldByName(QStringLiteral("LibelleChamps")).SetAsWideString(type ? QStringLiteral("PROFESSION")
                                                                            : QStringLiteral("MARIAGE"));
        t.FieldByName(QStringLiteral("NoPersA")).SetAsInteger(noPersA);
        t.FieldByName(QStringLiteral("NoPersB")).SetAsInteger(noPersB);
        EXPECT_TRUE(m->PostInTable(t));
        return t.Fields(0).AsInteger();
    }
    void Cite(int32_t idEven, int person, int rang)
    {
        TACRTable& t = m->ACRTablePersAssociee;
        m->InsertInTable(t);
        t.FieldByName(QStringLiteral("ID_EVEN")).SetAsInteger(idEven);
        t.FieldByName(QStringLiteral("LienPers_No")).SetAsInteger(person);
        t.FieldByName(QStringLiteral("Rang")).SetAsInteger(rang);
        ASSERT_TRUE(m->PostInTable(t));
    }
    // "A/B" of each row, by id.
    QStringList Owners()
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT NoPersA, NoPersB FROM Evenements ORDER BY ID"));
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1/%2").arg(q.Fields(0).AsInteger()).arg(q.Fields(1).AsInteger());
        return out;
    }
};

TEST_F(ChpsPersonne, CoupleRowsAreDetachedInEitherOrderAndKeptInTheTable)
{
    Row(1, 2);
    Row(2, 1, 1);  // a simple field of the couple, the other way round
    Row(1, 3);
    Row(1, 0);
    Row(1, 2, 1);
    m->SupprimeChpsSimpleCouple(1, 2);
    EXPECT_EQ(Owners(), (QStringList{QStringLiteral("0/0"), QStringLiteral("0/0"), QStringLiteral("1/3"),
                                     QStringLiteral("1/0"), QStringLiteral("0/0")}));
    EXPECT_FALSE(m->ACRTAbleEven.Filtered());

    m->SupprimeIDOfTableEven(3);
    m->SupprimeIDOfTableEven(0);
    m->SupprimeIDOfTableEven(99);
    EXPECT_EQ(Owners()[2], QStringLiteral("0/0"));
    EXPECT_EQ(Owners()[3], QStringLiteral("1/0"));
}

TEST_F(ChpsPersonne, CitingEventsInRankOrderOnlyWhileTheEventBelongsToSomebody)
{
    const int32_t e1 = Row(10, 0);
    const int32_t e2 = Row(11, 12);
    const int32_t detached = Row(0, 0);
    const int32_t e3 = Row(-4, 13);  // a deleted person's row that still has a person B
    Cite(e2, 7, 2);
    Cite(e1, 7, 1);
    Cite(detached, 7, 3);
    Cite(e3, 7, 4);
    Cite(99, 7, 5);  // no such event
    Cite(e1, 8, 1);
    TPerson p;
    p.NoPers = 7;
    p.Enreg.TabLienCitation[50] = 5;
    m->ChargerLienCitationOfPerson(p);
    EXPECT_EQ(p.Enreg.TabLienCitation[0], e1);
    EXPECT_EQ(p.Enreg.TabLienCitation[1], e2);
    EXPECT_EQ(p.Enreg.TabLienCitation[2], e3);
    EXPECT_EQ(p.Enreg.TabLienCitation[3], 0);
    EXPECT_EQ(p.Enreg.TabLienCitation[50], 0);

    TPerson none;
    none.NoPers = 42;
    none.Enreg.TabLienCitation[0] = 3;
    m->ChargerLienCitationOfPerson(none);
    EXPECT_EQ(none.Enreg.TabLienCitation[0], 0);
}

TEST_F(ChpsPersonne, AtMostAHundredCitingEvents)
{
    m->StartBatch();
    for (int i = 0; i < 120; ++i)
        Cite(Row(1, 0), 5, i);
    m->EndBatch(true);
    TPerson p;
    p.NoPers = 5;
    m->ChargerLienCitationOfPerson(p);
    EXPECT_EQ(p.Enreg.TabLienCitation[0], 1);
    EXPECT_EQ(p.Enreg.TabLienCitation[99], 100);
}

TEST_F(ChpsPersonne, LoadPlacesSideBRowsAtTheirRankAndSortsSimpleFields)
{
    const int32_t e0 = Ligne("NAISSANCE", QString(), 5, 0, 0, 0);
    const int32_t e2 = Ligne("DECES", QString(), 5, 0, 0, 2);
    const int32_t e1 = Ligne("BAPTEME", QString(), 5, 0, 0, 1);
    const int32_t couple = Ligne("MARIAGE", QString(), 9, 5, 0, 0, 2);
    const int32_t c1 = Ligne("TITRE", QStringLiteral("comte"), 5, 0, 1);
    const int32_t c2 = Ligne("PROFESSION", QStringLiteral("Tailleur"), 5, 0, 1);
    const int32_t c3 = Ligne("PROFESSION", QStringLiteral("boulanger"), 5, 0, 1);
    Ligne("NAISSANCE", QString(), 6, 0);

    TPerson p;
    p.NoPers = 5;
    m->ChargerLienChpsOfPerson(p, 0);
    EXPECT_EQ(IdsEvens(p), (std::vector<int32_t>{e0, e1, couple, e2}));
    EXPECT_EQ(IdsChps(p), (std::vector<int32_t>{c3, c2, c1}));
    EXPECT_EQ(Table(p.Enreg.TabLienEvenement, 5), (std::vector<int32_t>{e0, e1, couple, e2, 0}));
    EXPECT_EQ(Table(p.Enreg.TabLienChpsSimple, 4), (std::vector<int32_t>{c3, c2, c1, 0}));
    EXPECT_TRUE(p.Enreg.LienEvenementCharge && p.Enreg.LienChpsSimpleCharge);
    EXPECT_EQ(p.Evenements->Lit(2)->Enreg.NoPersA, 9);
    EXPECT_FALSE(m->ACRTAbleEven.Filtered());

    // A worker's module reads the same rows through a query, in the engine's order, the side-B
    // row at its rank.
    m->SetNameBDD("Thread recherche");
    TPerson w;
    w.NoPers = 5;
    m->ChargerLienChpsOfPerson(w, 0);
    m->SetNameBDD("ThreadPrincipale");
    std::vector<int32_t> ids = IdsEvens(w);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[2], couple);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int32_t>{e0, e2, e1, couple}));
    EXPECT_EQ(IdsChps(w), (std::vector<int32_t>{c3, c2, c1}));

    // The reload appends the side-B rows after the side-A ones and leaves the simple fields alone.
    p.ChpsSimples->Raz();
    m->RechargerTableEvenementTV(p, 0);
    EXPECT_EQ(IdsEvens(p), (std::vector<int32_t>{e0, e1, e2, couple}));
    EXPECT_EQ(Table(p.Enreg.TabLienEvenement, 4), (std::vector<int32_t>{e0, e1, e2, couple}));
    EXPECT_EQ(p.ChpsSimples->GetNbElt(), 0);
    // The simple fields removed before the reload are detached by the save; the couple event
    // takes its new rank on the person's side.
    m->EnregistrerChpsOfPerson(p, false, false);
    for (int32_t id : {c1, c2, c3})
        EXPECT_EQ(Proprietaires(id), QStringLiteral("0/0"));
    EXPECT_EQ(Proprietaires(couple), QStringLiteral("9/5"));
    EXPECT_EQ(Colonne(couple, "RANG_B"), 3);
    EXPECT_EQ(Colonne(couple, "RANG_A"), 0);
    EXPECT_EQ(Colonne(e2, "RANG_A"), 2);
}

TEST_F(ChpsPersonne, PersonsWithoutRowsOrNumber)
{
    Ligne("NAISSANCE", QString(), 0, 0);
    TPerson sansLignes;
    sansLignes.NoPers = 3;
    sansLignes.Enreg.TabLienEvenement[0] = 8;
    m->ChargerLienChpsOfPerson(sansLignes, 0);
    EXPECT_EQ(sansLignes.Evenements->GetNbElt(), 0);
    EXPECT_EQ(sansLignes.ChpsSimples->GetNbElt(), 0);
    EXPECT_EQ(sansLignes.Enreg.TabLienEvenement[0], 0);
    EXPECT_TRUE(sansLignes.Enreg.LienEvenementCharge && sansLignes.Enreg.LienChpsSimpleCharge);

    // Not yet numbered: nothing is read, not even the detached rows, and the flags stay clear.
    TPerson nouveau;
    m->ChargerLienChpsOfPerson(nouveau, 0);
    EXPECT_EQ(nouveau.Evenements->GetNbElt(), 0);
    EXPECT_FALSE(nouveau.Enreg.LienEvenementCharge);
    m->RechargerTableEvenementTV(nouveau, 0);
    EXPECT_FALSE(nouveau.Enreg.LienEvenementCharge);
}

TEST_F(ChpsPersonne, RowsBeyondTheHundredLoadedStayThePersonsWhenSaved)
{
    m->StartBatch();
    std::vector<int32_t> ids;
    for (int i = 0; i < 120; ++i)
        ids.push_back(Ligne("RESIDENCE", QStringLiteral("r%1").arg(i), 7, 0, 0, i));
    const int32_t chps = Ligne("PROFESSION", QStringLiteral("forgeron"), 7, 0, 1);
    m->EndBatch(true);
    TPerson p;
    p.NoPers = 7;
    m->ChargerLienChpsOfPerson(p, 0);
    ASSERT_EQ(p.Evenements->GetNbElt(), 100);
    EXPECT_EQ(p.Enreg.TabLienEvenement[99], ids[99]);
    EXPECT_EQ(p.ChpsSimples->GetNbElt(), 1);

    // The user removes the first event and the simple field.
    p.Evenements->Supprime(0, *p.Evenements->Lit(0));
    p.ChpsSimples->Raz();
    m->EnregistrerChpsOfPerson(p, false, false);
    EXPECT_EQ(Proprietaires(ids[0]), QStringLiteral("0/0"));
    EXPECT_EQ(Proprietaires(chps), QStringLiteral("0/0"));
    for (int i = 1; i < 120; ++i)
        ASSERT_EQ(Proprietaires(ids[i]), QStringLiteral("7/0")) << i;
    EXPECT_EQ(Colonne(ids[1], "RANG_A"), 0);
    EXPECT_EQ(Colonne(ids[99], "RANG_A"), 98);
    EXPECT_EQ(Colonne(ids[119], "RANG_A"), 119);
    EXPECT_EQ(p.Enreg.TabLienEvenement[0], ids[1]);
    EXPECT_EQ(p.Enreg.TabLienEvenement[99], 0);

    // The next load reaches the rows that were beyond the hundred.
    m->ChargerLienChpsOfPerson(p, 0);
    EXPECT_EQ(p.Enreg.TabLienEvenement[99], ids[100]);
}

TEST_F(ChpsPersonne, SavingInsertsNewElementsAndSkipsOthersRows)
{
    const int32_t garde = Ligne("NAISSANCE", QString(), 4, 0);
    const int32_t autre = Ligne("DECES", QString(), 8, 0);
    TPerson p;
    p.NoPers = 4;
    m->ChargerLienChpsOfPerson(p, 0);

    TEvenement nouveau(nullptr, 0);
    nouveau.Enreg.SetLibelleChamps("MARIAGE");
    nouveau.Enreg.NoPersA = 4;
    nouveau.Enreg.NoPersB = 11;
    p.Evenements->Ajoute(TEvenementTV(&nouveau.Enreg, 0, 0));
    TEvenement etranger(nullptr, 0);
    etranger.Enreg.SetLibelleChamps("DECES");
    etranger.Enreg.NoEven = autre;
    etranger.Enreg.NoPersA = 4;
    p.Evenements->Ajoute(TEvenementTV(&etranger.Enreg, autre, 0));
    TEvenementTV doublon = *p.Evenements->Lit(0);
    doublon.Enreg.SetDonnee(QStringLiteral("copie"));
    p.Evenements->Ajoute(doublon);
    TChpsSimple chps(nullptr, 0);
    chps.Enreg.SetLibelleChamps("PROFESSION");
    chps.Enreg.SetDonnee(QStringLiteral("meunier"));
    chps.Enreg.NoPersA = 4;
    chps.No = 0;
    p.ChpsSimples->Ajoute(TChpsSimpleTV(&chps.Enreg, 0, 0));

    m->EnregistrerChpsOfPerson(p, false, false);
    const int32_t mariage = p.Evenements->Lit(1)->Enreg.NoEven;
    EXPECT_GT(mariage, autre);
    EXPECT_EQ(Proprietaires(mariage), QStringLiteral("4/11"));
    EXPECT_EQ(Colonne(mariage, "RANG_A"), 1);
    EXPECT_EQ(Table(p.Enreg.TabLienEvenement, 4), (std::vector<int32_t>{garde, mariage, 0, 0}));
    EXPECT_EQ(Proprietaires(autre), QStringLiteral("8/0"));
    EXPECT_EQ(Proprietaires(garde), QStringLiteral("4/0"));
    EXPECT_EQ(m->GetLibelleEvent(garde), "NAISSANCE");
    const int32_t metier = p.ChpsSimples->Lit(0)->No;
    EXPECT_EQ(p.Enreg.TabLienChpsSimple[0], metier);
    EXPECT_EQ(Colonne(metier, "Type"), 1);
    EXPECT_TRUE(p.Enreg.LienEvenementCharge && p.Enreg.LienChpsSimpleCharge);

    // A second save of the same lists writes the new rows in place, and the import counter
    // numbers a later new element.
    m->BeginImport(true);
    const int32_t compteur = m->NextIdEven;
    TEvenement importe(nullptr, 0);
    importe.Enreg.SetLibelleChamps("DECES");
    importe.Enreg.NoPersA = 4;
    p.Evenements->Ajoute(TEvenementTV(&importe.Enreg, 0, 0));
    m->EnregistrerChpsOfPerson(p, false, false);
    m->EndImport(true);
    EXPECT_EQ(p.Evenements->Lit(4)->Enreg.NoEven, compteur);
    EXPECT_EQ(m->NextIdEven, compteur + 1);
    EXPECT_EQ(p.Evenements->Lit(1)->Enreg.NoEven, mariage);
    EXPECT_EQ(Proprietaires(compteur), QStringLiteral("4/0"));
}

TEST_F(ChpsPersonne, AYearLimitedPersonSavedKeepsWhatTheLimitLeftOut)
{
    const int32_t avant = Ligne("NAISSANCE", QString(), 2, 0, 0, 0, 0, "12/03/1850");
    const int32_t sansDate = Ligne("RESIDENCE", QStringLiteral("Lyon"), 2, 0, 0, 1);
    const int32_t apres = Ligne("DECES", QString(), 2, 0, 0, 2, 0, "01/01/1920");
    const int32_t metier = Ligne("PROFESSION", QStringLiteral("tisserand"), 2, 0, 1);
    TPerson p;
    p.NoPers = 2;
    p.Enreg.Note = 12;
    p.Enreg.Conjoints[0] = TLienConj(3, 0, 44);
    m->ChargerLienChpsOfPerson(p, 1900);
    EXPECT_EQ(IdsEvens(p), (std::vector<int32_t>{avant}));
    EXPECT_EQ(Table(p.Enreg.TabLienEvenement, 2), (std::vector<int32_t>{avant, 0}));
    EXPECT_EQ(p.ChpsSimples->GetNbElt(), 0);
    EXPECT_EQ(p.Enreg.Note, 0);
    EXPECT_EQ(p.Enreg.Conjoints[0].No, 3);
    EXPECT_EQ(p.Enreg.Conjoints[0].Note, 0);

    m->EnregistrerChpsOfPerson(p, false, false);
    for (int32_t id : {avant, sansDate, apres, metier})
        EXPECT_EQ(Proprietaires(id), QStringLiteral("2/0")) << id;

    // Without a limit every event stays, undated ones included.
    m->ChargerLienChpsOfPerson(p, 1950);
    EXPECT_EQ(IdsEvens(p), (std::vector<int32_t>{avant, sansDate, apres}));
    EXPECT_EQ(IdsChps(p), (std::vector<int32_t>{metier}));
}

TEST_F(ChpsPersonne, ADeletedPersonsRowsAreWrittenHidden)
{
    const int32_t even = Ligne("NAISSANCE", QString(), 12, 0);
    const int32_t couple = Ligne("MARIAGE", QString(), 12, 13);
    TPerson p;
    p.NoPers = 12;
    p.Enreg.FicheSupprimee = 'O';
    m->ChargerLienChpsOfPerson(p, 0);
    EXPECT_EQ(p.Evenements->Lit(0)->Enreg.NoPersA, -12);
    EXPECT_EQ(p.Evenements->Lit(1)->Enreg.NoPersB, -13);
    m->EnregistrerChpsOfPerson(p, false, false);
    EXPECT_EQ(Proprietaires(even), QStringLiteral("-12/0"));
    EXPECT_EQ(Proprietaires(couple), QStringLiteral("-12/-13"));
    EXPECT_EQ(m->GetLibelleEvent(couple), "MARIAGE");
    p.Enreg.FicheSupprimee = 'N';
    m->ChargerLienChpsOfPerson(p, 0);
    EXPECT_EQ(p.Evenements->GetNbElt(), 0);
}

// A person of the old record files: its elements carry their old numbers.
class ChpsPersonneConversion : public ChpsPersonne {
protected:
    TPerson Ancienne(int32_t no) { return PersonneAConvertir(no, &cartes); }
    static void Evenement(TPerson& p, int32_t ancien, const char* libelle, int32_t a, int32_t b, const char* date = "")
    {
        AjouteEvenement(p, EvenementAncien(ancien, libelle, a, b, date));
    }
    static void Champ(TPerson& p, int32_t ancien, const char* libelle, const char* donnee, int32_t a)
    {
        TChpsSimple c(nullptr, 0);
        c.Enreg.SetLibelleChamps(libelle);
        c.Enreg.SetDonnee(QString::fromLatin1(donnee));
        c.Enreg.NoPersA = a;
        p.ChpsSimples->Ajoute(TChpsSimpleTV(&c.Enreg, ancien, 0));
    }
    int Compte(const char* libelle)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM Evenements WHERE LibelleChamps = :l"));
        q.SetParam(QStringLiteral("l"), QString::fromLatin1(libelle));
        q.Open();
        return q.Fields(0).AsInteger();
    }

    TPerson::TCartesConversion cartes;
};

TEST_F(ChpsPersonneConversion, OldNumbersBecomeNewRowsWrittenOnceOverAllPersons)
{
    // A row of the new table whose identifier equals an old number is no element of the person.
    const int32_t etranger = Ligne("NAISSANCE", QString(), 9, 0);
    ASSERT_EQ(etranger, 1);
    TPerson mari = Ancienne(1);
    Evenement(mari, 1, "DECES", 1, 0, "01/02/1900");
    Evenement(mari, 40, "MARIAGE", 1, 2, "03/04/1880");
    Champ(mari, 1, "PROFESSION", "meunier", 1);
    m->EnregistrerChpsOfPerson(mari, true, true);

    EXPECT_EQ(Proprietaires(etranger), QStringLiteral("9/0"));
    EXPECT_EQ(Compte("NAISSANCE"), 1);
    // Sorted by date first: the marriage heads the list.
    const int32_t mariage = cartes.Evenements.at(40);
    const int32_t deces = cartes.Evenements.at(1);
    const int32_t metier = cartes.ChpsSimples.at(1);
    for (int32_t id : {mariage, deces, metier})
        EXPECT_TRUE(id != 0 && id != etranger && id != 40) << id;
    EXPECT_EQ(IdsEvens(mari), (std::vector<int32_t>{mariage, deces}));
    EXPECT_EQ(Table(mari.Enreg.TabLienEvenement, 3), (std::vector<int32_t>{mariage, deces, 0}));
    EXPECT_EQ(IdsChps(mari), (std::vector<int32_t>{metier}));
    EXPECT_EQ(mari.Enreg.TabLienChpsSimple[0], metier);
    EXPECT_TRUE(mari.Enreg.LienEvenementCharge && mari.Enreg.LienChpsSimpleCharge);
    EXPECT_EQ(Proprietaires(mariage), QStringLiteral("1/2"));
    EXPECT_EQ(Colonne(mariage, "RANG_A"), 0);
    EXPECT_EQ(Colonne(deces, "RANG_A"), 1);
    EXPECT_EQ(m->GetLibelleEvent(deces), "DECES");
    EXPECT_EQ(Colonne(metier, "Type"), 1);

    // The wife holds the same old marriage: it is not written again, her element takes its row.
    TPerson femme = Ancienne(2);
    Evenement(femme, 40, "MARIAGE", 1, 2, "03/04/1880");
    Evenement(femme, 41, "NAISSANCE", 2, 0);
    m->EnregistrerChpsOfPerson(femme, false, true);
    EXPECT_EQ(Compte("MARIAGE"), 1);
    EXPECT_EQ(Compte("NAISSANCE"), 2);
    EXPECT_EQ(femme.Evenements->Lit(0)->Enreg.NoEven, mariage);
    const int32_t naissance = cartes.Evenements.at(41);
    EXPECT_EQ(Table(femme.Enreg.TabLienEvenement, 2), (std::vector<int32_t>{0, naissance}));
    EXPECT_EQ(Colonne(naissance, "RANG_A"), 1);

    // Under the import counter: a new element (no old number) is written as new each time,
    // outside the maps; an old one takes the counter too, never its old number.
    m->BeginImport(true);
    const int32_t compteur = m->NextIdEven;
    TPerson autre = Ancienne(3);
    Evenement(autre, 0, "RESIDENCE", 3, 0);
    Evenement(autre, 0, "RESIDENCE", 3, 0);
    Evenement(autre, 2, "DECES", 3, 0);
    m->EnregistrerChpsOfPerson(autre, false, true);
    m->EndImport(true);
    EXPECT_EQ(Compte("RESIDENCE"), 2);
    EXPECT_EQ(cartes.Evenements.count(0), 0u);
    EXPECT_EQ(IdsEvens(autre), (std::vector<int32_t>{compteur, compteur + 1, compteur + 2}));
    EXPECT_EQ(cartes.Evenements.at(2), compteur + 2);
}

TEST_F(ChpsPersonneConversion, WithoutTheCallersMapsThePersonIsStillWrittenOnce)
{
    TPerson p = Ancienne(5);
    p.Conversion = nullptr;
    Evenement(p, 7, "NAISSANCE", 5, 0);
    Evenement(p, 7, "NAISSANCE", 5, 0);  // the same old event listed twice
    p.Enreg.TabLienCitation[0] = 7;
    m->EnregistrerChpsOfPerson(p, false, true);
    EXPECT_EQ(Compte("NAISSANCE"), 1);
    EXPECT_NE(p.Enreg.TabLienEvenement[0], 7);
    EXPECT_EQ(Proprietaires(p.Enreg.TabLienEvenement[0]), QStringLiteral("5/0"));
}

}  // namespace
