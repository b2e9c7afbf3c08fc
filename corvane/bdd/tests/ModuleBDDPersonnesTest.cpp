#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

#include <set>

namespace {

using Personnes = ModuleBDDFixture;

void SetName(char16_t* target, const QString& text)
{
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), target);
    target[text.size()] = 0;
}

TPerson::TEnregPublic Record(const QString& nom, const QString& prenoms, char flag = 'N')
{
    TPerson::TEnregPublic r;
    SetName(r.Nom, nom);
    SetName(r.Prenoms, prenoms);
    r.FicheSupprimee = flag;
    return r;
}

TEST_F(Personnes, LinksArePackedInTheBlobAndComeBackInTheFirstSlots)
{
    TPerson::TEnregPublic r = Record(QStringLiteral("Dupont"), QStringLiteral("Jean Marie"));
    r.Sexe = 'M';
    r.Pere = 7;
    r.Mere = 8;
    r.OrdrePU = 2;
    r.Note = 33;
    r.Conjoints[0] = TLienConj(20, 1, 501);
    r.Conjoints[5] = TLienConj(21, 2, 502);
    r.Conjoints[6] = TLienConj(-4, 0, 0);  // free
    r.Enfants[1] = TLienPers(30, 3);
    r.Enfants[2] = TLienPers(31, 0);
    r.Enfants[9] = TLienPers(32, 1);
    ASSERT_EQ(m->WritePerson(&r, 5), 5);

    TACRTable& t = m->ACRTablePers;
    ASSERT_TRUE(t.FindKey({5}));
    EXPECT_EQ(t.Fields(11).AsInteger(), 2);  // spouses
    EXPECT_EQ(t.Fields(12).AsInteger(), 3);  // children
    const QByteArray blob = t.Fields(6).AsBytes();
    ASSERT_EQ(blob.size(), 45);
    EXPECT_EQ(blob.mid(5, 4), QByteArray::fromHex("f5010000"));  // the spouse link's value
    for (int e = 2; e < 5; ++e)
        EXPECT_EQ(blob.mid(e * 9 + 5, 4), QByteArray::fromHex("ffffffff"));

    TPerson::TEnregPublic back = Record(QStringLiteral("x"), QStringLiteral("y"));
    back.Conjoints[7] = TLienConj(99, 0, 0);
    m->ReadPerson(&back, 5);
    EXPECT_EQ(QString::fromUtf16(back.Nom), QStringLiteral("Dupont"));
    EXPECT_EQ(QString::fromUtf16(back.Prenoms), QStringLiteral("Jean Marie"));
    EXPECT_EQ(back.Sexe, 'M');
    EXPECT_EQ(back.Pere.No, 7);
    EXPECT_EQ(back.Mere.No, 8);
    EXPECT_EQ(back.OrdrePU, 2);
    EXPECT_EQ(back.Note, 33);
    EXPECT_EQ(back.Conjoints[0].No, 20);
    EXPECT_EQ(back.Conjoints[0].Note, 501);
    EXPECT_EQ(back.Conjoints[1].No, 21);
    EXPECT_EQ(back.Conjoints[1].Niveau, 2);
    EXPECT_EQ(back.Conjoints[7].No, 0);
    EXPECT_EQ(back.Enfants[0].No, 30);
    EXPECT_EQ(back.Enfants[0].Niveau, 3);
    EXPECT_EQ(back.Enfants[2].No, 32);
    EXPECT_EQ(back.Enfants[3].No, 0);
}

TEST_F(Personnes, NumbersMissingRowsAndLongNames)
{
    TPerson::TEnregPublic r = Record(QStringLiteral("Martin"), QStringLiteral("Paul"));
    EXPECT_EQ(m->WritePerson(&r, 42), 42);
    EXPECT_EQ(m->WritePerson(&r, -1), 43);  // numbered by the engine
    EXPECT_EQ(m->InsertPerson(), 44);
    EXPECT_EQ(m->GetMaxNoPers(), 44);
    EXPECT_EQ(m->WritePerson(nullptr, 1), -1);

    TPerson::TEnregPublic missing = Record(QStringLiteral("Nom"), QString());
    m->ReadPerson(&missing, 77);
    EXPECT_EQ(missing.FicheSupprimee, 'O');
    EXPECT_EQ(QString::fromUtf16(missing.Nom), QStringLiteral("Nom"));
    EXPECT_TRUE(m->PersonDeleted(0));
    EXPECT_TRUE(m->PersonDeleted(-3));
    EXPECT_TRUE(m->PersonDeleted(77));
    EXPECT_FALSE(m->PersonDeleted(42));

    // A surname longer than the record holds is cut when read.
    TACRTable& t = m->ACRTablePers;
    ASSERT_TRUE(t.FindKey({42}));
    t.Edit();
    t.Fields(7).SetAsWideString(QString(101, u'é'));
    t.Post();
    TPerson::TEnregPublic back;
    m->ReadPerson(&back, 42);
    EXPECT_EQ(QString::fromUtf16(back.Nom), QString(100, u'é'));
}

TEST_F(Personnes, DeletedFlagKeepsTheListOfDeletedPersons)
{
    TPerson::TEnregPublic r = Record(QStringLiteral("Durand"), QStringLiteral("Luc"));
    ASSERT_EQ(m->WritePerson(&r, 3), 3);
    std::set<int32_t> deleted;
    m->GetListPersSuppr(deleted);
    EXPECT_TRUE(deleted.empty());

    r.FicheSupprimee = 'O';
    m->WritePerson(&r, 3);
    m->GetListPersSuppr(deleted);
    EXPECT_EQ(deleted, std::set<int32_t>{3});
    EXPECT_TRUE(m->PersonDeleted(3));

    // A flag that stays 'O' leaves the list alone.
    m->RemovePersSuppr(3);
    m->WritePerson(&r, 3);
    EXPECT_EQ(m->CountPersonDelete(), 0);

    m->AddPersSuppr(3);
    r.FicheSupprimee = 'N';
    m->WritePerson(&r, 3);
    EXPECT_EQ(m->CountPersonDelete(), 0);
}

TEST_F(Personnes, CountsAndTheListWithoutTheTableOfDeletedPersons)
{
    TPerson::TEnregPublic header = Record(QString(), QString());
    m->WritePerson(&header, 0);
    for (int n = 1; n <= 10; ++n) {
        TPerson::TEnregPublic r = Record(QStringLiteral("P%1").arg(n), QString(), n == 4 || n == 9 ? 'O' : 'N');
        m->WritePerson(&r, n);
    }
    EXPECT_EQ(m->CountPerson(true), 8);
    EXPECT_EQ(m->CountPerson(false), 8);

    m->ACRTablePersSup.Close();
    m->ACRDatabase.DeleteTable(QStringLiteral("PersonnesSuppr"));
    std::set<int32_t> deleted{1};
    m->GetListPersSuppr(deleted);
    EXPECT_EQ(deleted, (std::set<int32_t>{1, 4, 9}));
    EXPECT_EQ(m->CountPersonDelete(), 2);

    // Made again, the table takes in the persons already deleted.
    m->CreateTablePersonSuppr();
    m->ACRTablePersSup.Open();
    EXPECT_EQ(m->ACRTablePersSup.RecordCount(), 2);
}

TEST_F(Personnes, WalkReadsEveryPersonWhileRowsAreWritten)
{
    for (int n = 1; n <= 5; ++n) {
        TPerson::TEnregPublic r = Record(QStringLiteral("Nom%1").arg(n), QString(), n == 2 ? 'O' : 'N');
        m->WritePerson(&r, n);
    }
    EXPECT_EQ(m->BeginParcoursPerson("FicheSupprimee=78", ""), 4);
    TPerson p;
    std::vector<int32_t> seen;
    while (m->ReadPersonParcours(&p)) {
        seen.push_back(p.NoPers);
        // The walk has its own cursor: writing meanwhile does not move it.
        TPerson::TEnregPublic r = p.Enreg;
        r.Note = 9;
        m->WritePerson(&r, p.NoPers);
    }
    m->EndParcoursPerson();
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 3, 4, 5}));
}

TEST_F(Personnes, TruncatedBlobFailsTheRead)
{
    TPerson::TEnregPublic r = Record(QStringLiteral("Bon"), QStringLiteral("Jean"));
    r.Conjoints[0] = TLienConj(2, 0, 0);
    r.Enfants[0] = TLienPers(3, 0);
    m->WritePerson(&r, 1);
    TACRTable& t = m->ACRTablePers;
    ASSERT_TRUE(t.FindKey({1}));
    t.Edit();
    t.Fields(6).SetAsBytes(QByteArray(12, '\0'));
    t.Post();
    ASSERT_TRUE(t.FindKey({1}));
    int number = 0;
    TPerson::TEnregPublic back;
    EXPECT_FALSE(m->ReadPersonData(&number, &back, t));
    EXPECT_EQ(number, 1);
}

}  // namespace
