// Field maintenance on the rows of Evenements: existence of a label for a person or a couple, the
// kind of a row, event identifiers moved with their attachments, and duplicated person identifiers.
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include "platform/Progress.h"

#include <map>

namespace {

class ModuleBDDChamps : public ModuleBDDFixture {
protected:
    int32_t Ligne(int type, const QString& libelle, const QString& donnee, int a, int b, int rangA = 0, int rangB = 0)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("INSERT INTO Evenements(Type, LibelleChamps, Donnee, _DONNEE, NoPersA, NoPersB, RANG_A, "
                                "RANG_B) VALUES(:t, :l, :d, :d, :a, :b, :ra, :rb)"));
        q.SetParam(QStringLiteral("t"), type);
        q.SetParam(QStringLiteral("l"), libelle);
        q.SetParam(QStringLiteral("d"), donnee);
        q.SetParam(QStringLiteral("a"), a);
        q.SetParam(QStringLiteral("b"), b);
        q.SetParam(QStringLiteral("ra"), rangA);
        q.SetParam(QStringLiteral("rb"), rangB);
        q.ExecSQL();
        return static_cast<int32_t>(Valeur(QStringLiteral("SELECT MAX(ID) FROM Evenements")));
    }

    void Attache(const QString& table, int32_t idEven, int n)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("INSERT INTO ") + table + QStringLiteral("(ID_EVEN) VALUES(:e)"));
        q.SetParam(QStringLiteral("e"), idEven);
        for (int i = 0; i < n; ++i)
            q.ExecSQL();
    }

    int64_t Valeur(const QString& sql)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(sql);
        q.Open();
        return q.Eof() ? -1 : q.Fields(0).AsInt64();
    }

    int64_t Colonne(const char* colonne, int32_t id)
    {
        return Valeur(QStringLiteral("SELECT %1 FROM Evenements WHERE ID = %2").arg(QLatin1String(colonne)).arg(id));
    }

    QString Donnee(int32_t id)
    {
        TACRQuery q(&m->ACRDatabase);
        q.SetSQL(QStringLiteral("SELECT Donnee, _DONNEE FROM Evenements WHERE ID = :id"));
        q.SetParam(QStringLiteral("id"), id);
        q.Open();
        return q.Fields(0).AsWideString().q() + u'|' + q.Fields(1).AsWideString().q();
    }
};

TEST_F(ModuleBDDChamps, DataExistsLooksForThePersonOrTheCoupleInEitherOrder)
{
    Ligne(0, QStringLiteral("MARIAGE"), QString(), 7, 12);
    Ligne(1, QStringLiteral("METIER"), QString(), 12, 0);
    Ligne(0, QStringLiteral("DECES"), QString(), 12, 0);
    Ligne(0, QStringLiteral("Deces"), QString(), 5, 0);
    struct Cas {
        const char* libelle;
        int a, b;
        bool attendu;
    };
    const Cas cas[] = {
        {"MARIAGE", 12, 7, true},  {"MARIAGE", 7, 12, true}, {"MARIAGE", 12, 0, false}, {"MARIAGE", 7, 0, false},
        {"METIER", 12, 0, true},   {"METIER", 13, 0, false}, {"DECES", 12, 0, true},    {"Deces", 12, 0, false},
        {"DECES", 5, 0, false},    {"DECE", 12, 0, false},   {"MARIAGE", 12, 8, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(m->DataExists(c.libelle, c.a, c.b), c.attendu) << c.libelle << ' ' << c.a << ' ' << c.b;
}

TEST_F(ModuleBDDChamps, ChangeTypeEvenementSetsOnlyThatRowsKind)
{
    const int32_t a = Ligne(1, QStringLiteral("METIER"), QStringLiteral("forgeron"), 1, 0);
    const int32_t b = Ligne(1, QStringLiteral("METIER"), QStringLiteral("meunier"), 2, 0);
    m->ChangeTypeEvenement(a, 0);
    m->ChangeTypeEvenement(999, 0);
    EXPECT_EQ(Colonne("Type", a), 0);
    EXPECT_EQ(Colonne("Type", b), 1);
    EXPECT_EQ(Donnee(a), QStringLiteral("forgeron|forgeron"));
}

TEST_F(ModuleBDDChamps, ShiftIDEventMovesTheEventAndItsAttachmentsToANewRow)
{
    const int32_t ancien = Ligne(0, QStringLiteral("NAISSANCE"), QStringLiteral("à l'aube"), 4, 0, 2);
    Ligne(0, QStringLiteral("DECES"), QString(), 4, 0, 3);
    Attache(QStringLiteral("Sources"), ancien, 2);
    Attache(QStringLiteral("PersAssociees"), ancien, 1);
    Attache(QStringLiteral("Illustrations"), ancien, 1);
    EXPECT_EQ(m->GetIDEventMax(false), ancien + 1);

    const int32_t nouveau = m->ShiftIDEvent(ancien);
    EXPECT_EQ(nouveau, ancien + 2);
    EXPECT_EQ(m->GetIDEventMax(true), nouveau);
    EXPECT_EQ(Donnee(nouveau), Donnee(ancien));
    EXPECT_EQ(Colonne("NoPersA", nouveau), 4);
    EXPECT_EQ(Colonne("RANG_A", nouveau), 2);
    EXPECT_EQ(Colonne("NoPersA", ancien), 0);
    EXPECT_EQ(Valeur(QStringLiteral("SELECT count(*) FROM Sources WHERE ID_EVEN = %1").arg(nouveau)), 2);
    for (const char* table : {"Sources", "PersAssociees", "Illustrations"})
        EXPECT_EQ(Valeur(QStringLiteral("SELECT count(*) FROM %1 WHERE ID_EVEN = %2").arg(QLatin1String(table)).arg(ancien)), 0)
            << table;

    // Nothing to move: no row is copied and no other event's identifier is given back.
    EXPECT_EQ(m->ShiftIDEvent(5000), 0);
    EXPECT_EQ(m->GetIDEventMax(true), nouveau);
}

TEST_F(ModuleBDDChamps, EmptyTableHasNoHighestIdentifier)
{
    EXPECT_EQ(m->GetIDEventMax(false), 0);
    EXPECT_FALSE(m->IsIdEventExists(1));
}

TEST_F(ModuleBDDChamps, EvenChangeIDRefusesTakenOrMissingIdentifiersAndMovesOnlyTheLastEventUpward)
{
    const int32_t premier = Ligne(0, QStringLiteral("NAISSANCE"), QString(), 1, 0);
    const int32_t dernier = Ligne(0, QStringLiteral("DECES"), QString(), 1, 0);
    Attache(QStringLiteral("Sources"), dernier, 1);

    EXPECT_FALSE(m->EvenChangeID(premier, dernier));
    EXPECT_FALSE(m->EvenChangeID(premier, dernier + 5));
    EXPECT_FALSE(m->EvenChangeID(77, 78));
    EXPECT_TRUE(m->IsIdEventExists(premier));

    EXPECT_TRUE(m->EvenChangeID(dernier, 40));
    EXPECT_FALSE(m->IsIdEventExists(dernier));
    EXPECT_EQ(Colonne("Type", 40), 0);
    EXPECT_EQ(Valeur(QStringLiteral("SELECT count(*) FROM Sources WHERE ID_EVEN = 40")), 1);
    // Later rows are numbered after the moved one.
    EXPECT_EQ(Ligne(0, QStringLiteral("X"), QString(), 1, 0), 41);
}

TEST_F(ModuleBDDChamps, EvenChangeNoPersAGivesTheRowFreshRanksOfItsKind)
{
    Ligne(0, QStringLiteral("NAISSANCE"), QString(), 9, 0, 4);
    Ligne(1, QStringLiteral("METIER"), QString(), 9, 0, 7);
    Ligne(0, QStringLiteral("MARIAGE"), QString(), 3, 9, 1, 6);
    const int32_t libre = Ligne(1, QStringLiteral("NOTE"), QString(), 0, 0);

    EXPECT_EQ(m->GetNextRangEven(9, true, 0), 5);
    EXPECT_EQ(m->GetNextRangEven(9, false, 0), 7);
    EXPECT_EQ(m->GetNextRangEven(9, false, 1), 1);
    EXPECT_EQ(m->GetNextRangEven(0, true, 0), 0);

    m->EvenChangeNoPersA(libre, 9, true);
    EXPECT_EQ(Colonne("NoPersA", libre), 9);
    EXPECT_EQ(Colonne("Type", libre), 0);
    EXPECT_EQ(Colonne("RANG_A", libre), 5);
    EXPECT_EQ(Colonne("RANG_B", libre), 0);
    EXPECT_TRUE(m->IsIDevenAssocieNoPers(libre, 9));
    EXPECT_FALSE(m->IsIDevenAssocieNoPers(libre, 3));
}

TEST_F(ModuleBDDChamps, PersonIdentifiersAreComparedExactlyAsValues)
{
    Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("AB_1"), 1, 0);
    Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("O'Hara' OR '1'='1"), 2, 0);
    Ligne(1, QStringLiteral("NOTE"), QStringLiteral("CD2"), 3, 0);
    EXPECT_TRUE(m->IsIDPersExists("AB_1"));
    EXPECT_FALSE(m->IsIDPersExists("ABX1"));
    EXPECT_FALSE(m->IsIDPersExists("ab_1"));
    EXPECT_FALSE(m->IsIDPersExists("AB%"));
    EXPECT_TRUE(m->IsIDPersExists("O'Hara' OR '1'='1"));
    EXPECT_FALSE(m->IsIDPersExists("' OR '1'='1"));
    EXPECT_FALSE(m->IsIDPersExists("CD2"));
}

TEST_F(ModuleBDDChamps, DuplicatedPersonIdentifiersStayWithTheLowestPerson)
{
    const int32_t p4 = Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("X_1"), 4, 0);
    const int32_t p9 = Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("X_1"), 9, 0);
    const int32_t p12 = Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("X_1"), 12, 0);
    // A look-alike under a pattern match, a person holding its identifier twice, a detached copy.
    const int32_t p5 = Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("XA1"), 5, 0);
    Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("Y"), 6, 0);
    Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("Y"), 6, 0);
    const int32_t p7 = Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("Z"), 7, 0);
    Ligne(1, QStringLiteral("ID_PERS"), QStringLiteral("Z"), 0, 0);

    std::map<int32_t, AnsiString> doublons;
    TProgressState barre;
    m->AnalyzeIdPers(doublons, &barre);
    const std::map<int32_t, AnsiString> attendus{{4, "X_1"}, {6, "Y"}, {9, "X_1"}, {12, "X_1"}};
    EXPECT_EQ(doublons, attendus);
    EXPECT_EQ(barre.Position(), barre.Max());

    m->DeleteDuplicatedIdPers(doublons, &barre);
    EXPECT_EQ(Donnee(p4), QStringLiteral("X_1|X_1"));
    EXPECT_EQ(Donnee(p9), QStringLiteral("|"));
    EXPECT_EQ(Donnee(p12), QStringLiteral("|"));
    EXPECT_EQ(Donnee(p5), QStringLiteral("XA1|XA1"));
    EXPECT_EQ(Donnee(p7), QStringLiteral("Z|Z"));
    EXPECT_EQ(Valeur(QStringLiteral("SELECT count(*) FROM Evenements WHERE Donnee = 'Y'")), 2);
}

}  // namespace
