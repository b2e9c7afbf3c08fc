#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

namespace {

class IndexNoms : public ModuleBDDFixture {
protected:
    // Letters are stored as the decimal text of their codes.
    void Row(const QString& nom, const QString& prenom, int noPers, int rgNom, int rgPrenom, char sexe = 'M')
    {
        TACRTable& t = m->ACRTableIndexNomPrenoms;
        m->InsertInTable(t);
        t.Fields(1).SetAsWideString(nom);
        t.Fields(2).SetAsWideString(prenom);
        t.Fields(3).SetAsWideString(nom.left(4).toUpper());
        t.Fields(5).SetAsInteger(1850);
        t.Fields(6).SetAsInteger(1910);
        t.Fields(7).SetAsInteger(noPers);
        t.Fields(8).SetAsInteger(rgNom);
        t.Fields(9).SetAsInteger(rgPrenom);
        t.Fields(11).SetAsWideString(QString::number('P'));
        t.Fields(12).SetAsWideString(QString::number('N'));
        t.Fields(13).SetAsWideString(QString::number(sexe));
        ASSERT_TRUE(m->PostInTableIndex());
    }
    void Fill()
    {
        const QString noms[] = {QStringLiteral("Dupont"), QStringLiteral("Durand")};
        const QString prenoms[] = {QStringLiteral("Jean"), QStringLiteral("Marie"), QStringLiteral("Paul")};
        for (int n = 0; n < 2; ++n)
            for (int p = 0; p < 3; ++p)
                Row(noms[n], prenoms[p], 7, n + 1, p + 1);
        Row(QString(), QString(), 8, 0, 0, 'F');
        Row(QStringLiteral("élie"), QStringLiteral("Luc"), 9, 1, 1);
        Row(QStringLiteral("Martin"), QStringLiteral("Anne"), 10, 1, 1);
    }
};

TEST_F(IndexNoms, RowsOfAPersonAndItsMainRow)
{
    EXPECT_EQ(m->GetMaxIdRecordIndex(), 0);
    Fill();
    std::vector<int32_t> ids{99};
    m->GetIndexPerson(7, ids);
    EXPECT_EQ(ids, (std::vector<int32_t>{99, 1, 2, 3, 4, 5, 6}));
    ids.clear();
    m->GetIndexPerson(42, ids);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(m->GetMaxIdRecordIndex(), 9);

    TIndexPerson::TEnreg r;
    m->GetIndexEnreg(7, r, -1, -1);
    EXPECT_EQ(r.Nom, UnicodeString(u"Dupont"));
    EXPECT_EQ(r.Prenom, UnicodeString(u"Jean"));
    m->GetIndexEnreg(7, r, 2, 3);
    EXPECT_EQ(r.Nom, UnicodeString(u"Durand"));
    EXPECT_EQ(r.Prenom, UnicodeString(u"Paul"));
    EXPECT_EQ(r.AnneeMin, 1850);
    EXPECT_EQ(r.TypePersonne, 'P');
    EXPECT_EQ(r.FicheSupprimee, 'N');
    m->GetIndexEnreg(8, r, -1, -1);  // no name: ranks 0
    EXPECT_EQ(r.NoPers, 8);
    EXPECT_EQ(r.RgNom, 0);
    EXPECT_EQ(r.Sexe, 'F');
    m->GetIndexEnreg(8, r, 3, 3);  // no such row: unchanged
    EXPECT_EQ(r.NoPers, 8);

    TEltIndex e;
    ASSERT_TRUE(m->ReadPersonIndex(&e, 8));
    EXPECT_EQ(e.ID, 8);
    EXPECT_EQ(e.NoPers, 9);
    EXPECT_EQ(e.Nom, UnicodeString(u"élie"));
    EXPECT_FALSE(m->ReadPersonIndex(&e, 50));
    EXPECT_FALSE(m->ReadPersonIndex(nullptr, 8));
}

TEST_F(IndexNoms, WalksInIndexOrderFromTheKeys)
{
    Fill();
    TEltIndex e;
    EXPECT_EQ(m->BeginParcoursIndexPerson({}, "", ""), 9);
    int read = 0;
    while (m->ReadIndexPersonParcours(&e))
        EXPECT_EQ(e.ID, ++read);
    EXPECT_EQ(read, 9);

    // Nested walk by surname: counted from the nearest row, later surnames included.
    EXPECT_EQ(m->BeginParcoursIndexPerson({QStringLiteral("DURAND"), QStringLiteral("marie")}, "ParNomPrenom", ""), 4);
    ASSERT_TRUE(m->ReadIndexPersonParcours(&e));
    EXPECT_EQ(e.Prenom, UnicodeString(u"Marie"));
    // Skipping the rest of "Durand" lands on "élie", which sorts before "Martin".
    EXPECT_TRUE(m->SauteNomIndexPersonParcours(&e));
    EXPECT_EQ(e.Nom, UnicodeString(u"élie"));
    EXPECT_TRUE(m->SauteNomIndexPersonParcours(&e));
    EXPECT_EQ(e.Nom, UnicodeString(u"Martin"));
    EXPECT_FALSE(m->SauteNomIndexPersonParcours(&e));  // last surname
    m->SetPosRecNoIndexPersonParcours(2);
    ASSERT_TRUE(m->ReadIndexPersonParcours(&e));
    EXPECT_EQ(e.Nom, UnicodeString(u"Dupont"));
    m->EndParcoursIndexPerson();

    // The outer walk is the innermost again; by ParID a skip reads the next row.
    m->SetPosRecNoIndexPersonParcours(3);
    EXPECT_TRUE(m->SauteNomIndexPersonParcours(&e));
    EXPECT_EQ(e.ID, 3);
    m->EndParcoursIndexPerson();
    EXPECT_FALSE(m->ReadIndexPersonParcours(&e));
    m->EndParcoursIndexPerson();  // none open: nothing

    EXPECT_EQ(m->BeginParcoursIndexPerson({QStringLiteral("x")}, "ParNoPers", "NoPers = 7"), 6);
    m->EndParcoursIndexPerson();
}

TEST_F(IndexNoms, ReadersNeverRaise)
{
    m->ACRTableIndexNomPrenoms.Close();
    m->ACRDatabase.DeleteTable(QStringLiteral("IndexNomPrenoms"));
    std::vector<int32_t> ids;
    EXPECT_NO_THROW(m->GetIndexPerson(1, ids));
    EXPECT_TRUE(ids.empty());
    TIndexPerson::TEnreg r;
    r.Nom = UnicodeString(u"avant");
    EXPECT_NO_THROW(m->GetIndexEnreg(1, r, -1, -1));
    EXPECT_EQ(r.Nom, UnicodeString(u"avant"));
    EXPECT_EQ(m->GetMaxIdRecordIndex(), 0);
    TEltIndex e;
    EXPECT_FALSE(m->ReadPersonIndex(&e, 1));
}

}  // namespace
