#include "corvane/fichier/Gest_fic_Illustration.h"
#include "corvane/fichier/Gest_fic_Source.h"
#include "corvane/bdd/tests/ModuleBDDEvenTestSupport.h"
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"

namespace {

class ModuleBDDSources : public ModuleBDDFixture {
protected:
    int32_t Source(int32_t idEven, const char16_t* descriptif)
    {
        TSource s(nullptr, 0);
        s.No = 0;
        s.Enreg.NoEven = idEven;
        s.Enreg.Descriptif = UnicodeString(descriptif);
        return m->AjouterEltTableSource(s);
    }

    int32_t Illustration(int32_t idEven, const char16_t* chemin)
    {
        TIllustration i(nullptr, 0);
        i.No = 0;
        i.Enreg.NoEven = idEven;
        i.Enreg.Chemin = UnicodeString(chemin);
        m->EnregistrementIllustration(i);
        return i.No;
    }

    int Colonne(TACRTable& t, const QString& index, int32_t no, const char* colonne)
    {
        t.SetIndexName(index);
        return t.FindKey({no}) ? t.FieldByName(QString::fromLatin1(colonne)).AsInteger() : -99;
    }
    int RangSource(int32_t no) { return Colonne(m->ACRTableSources, QStringLiteral("ParID_SOURCE"), no, "RANG"); }
    int RangIllustration(int32_t no)
    {
        return Colonne(m->ACRTAbleIllust, QStringLiteral("ParID_ILLUSTRATION"), no, "RANG");
    }
};

TEST_F(ModuleBDDSources, RanksSwappedAndWebSourceAdded)
{
    const int32_t e = EcritEvenement(*m, "NAISSANCE", 1).Enreg.NoEven;
    const int32_t s1 = Source(e, u"un");
    const int32_t s2 = Source(e, u"deux");
    m->UpdateRang(m->ACRTableSources, e, "ParID_SOURCE");
    m->SwapSources(s1, s2);
    EXPECT_EQ(RangSource(s1), 1);
    EXPECT_EQ(RangSource(s2), 0);
    m->SwapSources(s1, 9999);  // a number without a row gives rank 0
    EXPECT_EQ(RangSource(s1), 0);

    m->UpdateEventsSources(e, 0);
    TEvenement lu(nullptr, 0);
    lu.Enreg.NoEven = e;
    m->ChargerSourceOfEven(lu);
    const int32_t web = lu.Enreg.TabSource[2];
    EXPECT_EQ(RangSource(web), 1);
    TSource s(nullptr, 0);
    s.No = web;
    m->LectureSource(s);
    EXPECT_EQ(s.Enreg.Type, UnicodeString(u"WEB"));
    EXPECT_EQ(s.Enreg.Descriptif, UnicodeString(u"INSEE"));

    const int32_t i1 = Illustration(e, u"a.jpg");
    const int32_t i2 = Illustration(e, u"b.jpg");
    EXPECT_EQ(RangIllustration(i2), 1);
    m->SwapIllustrations(i1, i2);
    EXPECT_EQ(RangIllustration(i1), 1);
    EXPECT_EQ(RangIllustration(i2), 0);
}

TEST_F(ModuleBDDSources, NewNumbersHeldByEmptyRowsOrByTheImportCounter)
{
    const int32_t s = m->ReturnNewNumSource();
    EXPECT_EQ(RangSource(s), 1000);
    EXPECT_TRUE(m->NoSourceExists(s));
    const int32_t i = m->ReturnNewNumIllustration();
    EXPECT_EQ(RangIllustration(i), 1000);
    EXPECT_EQ(Colonne(m->ACRTAbleIllust, QStringLiteral("ParID_ILLUSTRATION"), i, "TAG"), 2);
    EXPECT_TRUE(m->NoIllustrationExists(i));
    EXPECT_TRUE(m->NoIllustrationExists(0));
    EXPECT_FALSE(m->NoIllustrationExists(i + 1));

    // The placeholder is completed by the first write of its number.
    TSource source(nullptr, 0);
    source.No = s;
    source.Enreg.Type = UnicodeString(u"ACTE");
    m->EnregistrementSource(source);
    EXPECT_EQ(m->ACRTableSources.RecordCount(), 1);

    m->NextIdSource = 40;
    m->NextIdIllustration = 70;
    EXPECT_EQ(m->ReturnNewNumSource(), 40);
    EXPECT_EQ(m->ReturnNewNumSource(), 41);
    EXPECT_EQ(m->ReturnNewNumIllustration(), 70);
    EXPECT_EQ(m->ACRTableSources.RecordCount(), 1);
    EXPECT_EQ(m->ACRTAbleIllust.RecordCount(), 1);
}

TEST_F(ModuleBDDSources, WalksPassOverDetachedAndHiddenRows)
{
    const int32_t vivant = EcritEvenement(*m, "MARIAGE", 1, 2).Enreg.NoEven;
    const int32_t masque = EcritEvenement(*m, "DECES", -3).Enreg.NoEven;
    Source(0, u"détachée");
    Source(masque, u"masquée");
    const int32_t bonne = Source(vivant, u"vivante");
    Illustration(masque, u"m.jpg");
    const int32_t image = Illustration(vivant, u"v.jpg");
    Illustration(0, u"d.jpg");

    EXPECT_EQ(m->BeginParcoursSources("", ""), 3);
    int sautees = 0;
    int32_t a = 0, b = 0;
    TSource s(nullptr, 0);
    ASSERT_TRUE(m->GetSourceParcours(s, sautees, &a, &b));
    EXPECT_EQ(s.No, bonne);
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(1, 2));
    EXPECT_EQ(sautees, 2);
    EXPECT_FALSE(m->GetSourceParcours(s, sautees, &a, &b));
    m->EndParcoursSources();
    EXPECT_FALSE(m->ACRTableSourcesPrc.Active());

    // Without the person outputs every source is given; the filter restricts the rows.
    EXPECT_EQ(m->BeginParcoursSources("ID_EVEN > 0", ""), 2);
    int n = 0;
    while (m->GetSourceParcours(s, sautees, nullptr, nullptr))
        ++n;
    EXPECT_EQ(n, 2);
    m->EndParcoursSources();

    // Pictures are passed over even without the person outputs.
    EXPECT_EQ(m->BeginParcoursIllustrations("", ""), 3);
    sautees = 0;
    TIllustration i(nullptr, 0);
    ASSERT_TRUE(m->GetIllustrationParcours(i, sautees, nullptr, nullptr));
    EXPECT_EQ(i.No, image);
    EXPECT_EQ(i.Enreg.Chemin, UnicodeString(u"v.jpg"));
    EXPECT_FALSE(m->GetIllustrationParcours(i, sautees, nullptr, nullptr));
    EXPECT_EQ(sautees, 2);
    m->EndParcoursIllustrations();
}

TEST_F(ModuleBDDSources, DefaultPictureAndCounts)
{
    const int32_t e1 = EcritEvenement(*m, "NAISSANCE", 1).Enreg.NoEven;
    const int32_t e2 = EcritEvenement(*m, "DECES", 1).Enreg.NoEven;
    const int32_t autre = EcritEvenement(*m, "DECES", 2).Enreg.NoEven;
    const int32_t i = Illustration(e2, u"p.jpg");
    Illustration(e2, u"q.jpg");
    m->SetIllustrationDefault(1, e2, i);
    const auto parDefaut = [this](int32_t id) {
        return Colonne(m->ACRTAbleEven, QStringLiteral("ParID"), id, "NoIllustrationParDefaut");
    };
    EXPECT_EQ(parDefaut(e1), -1);
    EXPECT_EQ(parDefaut(e2), i);
    EXPECT_EQ(parDefaut(autre), 0);
    EXPECT_EQ(m->GetNbIllustration(e2), 2);
    EXPECT_EQ(m->GetNbIllustration(e1), 0);
    EXPECT_EQ(m->RecupereNoPersbyIDEven(autre), 2);
    EXPECT_EQ(m->RecupereNoPersbyIDEven(9999), 0);
}

}  // namespace
