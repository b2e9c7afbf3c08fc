#include "ModuleBDDTestSupport.h"

namespace {

class ChpsPersonne : public ModuleBDDFixture {
protected:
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
    p.LiensCitation[50] = 5;
    m->ChargerLienCitationOfPerson(p);
    EXPECT_EQ(p.LiensCitation[0], e1);
    EXPECT_EQ(p.LiensCitation[1], e2);
    EXPECT_EQ(p.LiensCitation[2], e3);
    EXPECT_EQ(p.LiensCitation[3], 0);
    EXPECT_EQ(p.LiensCitation[50], 0);

    TPerson none;
    none.NoPers = 42;
    none.LiensCitation[0] = 3;
    m->ChargerLienCitationOfPerson(none);
    EXPECT_EQ(none.LiensCitation[0], 0);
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
    EXPECT_EQ(p.LiensCitation[0], 1);
    EXPECT_EQ(p.LiensCitation[99], 100);
}

}  // namespace
