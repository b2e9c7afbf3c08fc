#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

namespace {

using Parents = ModuleBDDFixture;

TPerson::TNoParent Adoptive(int pereA, int mereA, int perePrinc = 0, int merePrinc = 0)
{
    TPerson::TNoParent r;
    r.NoPereB = 1;
    r.NoMereB = 2;
    r.NoPereA = pereA;
    r.NoMereA = mereA;
    r.PerePrinc = perePrinc;
    r.MerePrinc = merePrinc;
    return r;
}

int Rows(TModuleBDD& m)
{
    m.ACRTableParents.SetIndexName(QString());
    return m.ACRTableParents.RecordCount();
}

TEST_F(Parents, OnlyPersonsWithMoreThanDefaultsHaveARow)
{
    TPerson::TNoParent r = Adoptive(5, 6, 2, 1);
    m->WriteNoParents(10, &r);
    TPerson::TNoParent back;
    ASSERT_TRUE(m->ReadNoParents(10, &back));
    EXPECT_EQ(back.NoPereB, 1);
    EXPECT_EQ(back.NoMereB, 2);
    EXPECT_EQ(back.NoPereA, 5);
    EXPECT_EQ(back.NoMereA, 6);
    EXPECT_EQ(back.PerePrinc, 2);
    EXPECT_EQ(back.MerePrinc, 1);

    // Rewriting edits the row in place.
    r.NoMereA = 16;
    m->WriteNoParents(10, &r);
    EXPECT_EQ(Rows(*m), 1);

    const struct {
        TPerson::TNoParent record;
        int number;
    } removals[] = {{Adoptive(0, 0), 10}, {Adoptive(5, 6, 3), 10}, {Adoptive(5, 6, 0, -1), 10}, {Adoptive(5, 6), 0}};
    for (const auto& c : removals) {
        m->WriteNoParents(10, &r);
        m->WriteNoParents(c.number, &c.record);
        EXPECT_EQ(Rows(*m), c.number == 10 ? 0 : 1);
    }
    m->WriteNoParents(10, nullptr);
    EXPECT_EQ(Rows(*m), 0);

    back = Adoptive(7, 7, 1, 1);
    EXPECT_FALSE(m->ReadNoParents(10, &back));
    EXPECT_EQ(back.NoPereB + back.NoMereB + back.NoPereA + back.NoMereA + back.PerePrinc + back.MerePrinc, 0);
    EXPECT_FALSE(m->ReadNoParents(10, nullptr));
}

TEST_F(Parents, StoredMinusOneReadsAsNone)
{
    TPerson::TNoParent r = Adoptive(5, 6);
    m->WriteNoParents(3, &r);
    TACRTable& t = m->ACRTableParents;
    ASSERT_TRUE(t.FindKey({3}));
    t.Edit();
    t.Fields(4).SetAsInteger(-1);
    t.Fields(6).SetAsInteger(-1);
    t.Post();
    TPerson::TNoParent back;
    ASSERT_TRUE(m->ReadNoParents(3, &back));
    EXPECT_EQ(back.NoPereA, 5);
    EXPECT_EQ(back.NoMereA, 0);
    EXPECT_EQ(back.MerePrinc, 0);
}

TEST_F(Parents, DeletedPersonLeavesEveryRowAndAdoptionsAreCounted)
{
    TPerson::TNoParent own = Adoptive(14, 13);
    m->WriteNoParents(12, &own);
    for (int child = 20; child < 23; ++child) {
        TPerson::TNoParent r = Adoptive(30, 12);
        r.NoPereB = 12;
        m->WriteNoParents(child, &r);
    }
    TPerson::TNoParent other = Adoptive(12, 40);
    m->WriteNoParents(25, &other);
    EXPECT_EQ(m->GetNbChildAdopt(12), 4);  // mother A of three, father A of one
    EXPECT_EQ(m->GetNbChildAdopt(30), 3);
    EXPECT_EQ(m->GetNbChildAdopt(99), 0);

    m->DeletePersFromTableParent(12);
    TPerson::TNoParent back;
    EXPECT_FALSE(m->ReadNoParents(12, &back));
    for (int n : {20, 21, 22, 25}) {
        ASSERT_TRUE(m->ReadNoParents(n, &back)) << n;
        EXPECT_NE(back.NoPereB, 12);
        EXPECT_NE(back.NoMereB, 12);
        EXPECT_NE(back.NoPereA, 12);
        EXPECT_NE(back.NoMereA, 12);
    }
    EXPECT_EQ(m->GetNbChildAdopt(12), 0);
    EXPECT_EQ(Rows(*m), 4);  // emptied rows stay
}

}  // namespace
