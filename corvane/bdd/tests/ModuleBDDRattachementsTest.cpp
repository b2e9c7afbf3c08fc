#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/fichier/Gest_fic_Illustration.h"
#include "corvane/fichier/Gest_fic_Source.h"
#include "corvane/bdd/tests/ModuleBDDEvenTestSupport.h"
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"
#include "platform/Codepage.h"


namespace {

class ModuleBDDRattachements : public ModuleBDDFixture {
protected:

    // A saved event whose three lists count as loaded, so that saving writes them.
    TEvenement NewEvent(int32_t person)
    {
        TEvenement e(nullptr, 0);
        e.Enreg.SetLibelleChamps("MARIAGE");
        e.Enreg.NoPersA = person;
        e.Enreg.SetLoaded();
        m->EnregistrementEven(e);
        return e;
    }

};

TEST_F(ModuleBDDRattachements, CitedPersonsKeepTheirOrder)
{
    EcritPersonnes(*m, 30);
    TEvenement e = NewEvent(1);
    const int32_t cited[] = {12, 7, 30};
    for (int i = 0; i < 3; ++i)
        e.Enreg.TabPersAssociee[i] = TPersAssociee(TLienPers(cited[i], 'A'), 2, 3);
    m->EnregistrementEven(e);

    TEvenement read(nullptr, 0);
    read.Enreg.NoEven = e.Enreg.NoEven;
    m->ChargerPersAssocieeOfEven(read);
    EXPECT_EQ(read.Enreg.TabPersAssociee[0].Lien.No, 12);
    EXPECT_EQ(read.Enreg.TabPersAssociee[1].Lien.No, 7);
    EXPECT_EQ(read.Enreg.TabPersAssociee[2].Lien.No, 30);
    EXPECT_EQ(read.Enreg.TabPersAssociee[3].Lien.No, 0);
    EXPECT_EQ(read.Enreg.TabPersAssociee[1].Lien.Niveau, 'A');
    EXPECT_EQ(read.Enreg.TabPersAssociee[1].Qualite, 2);

    // One person fewer: the surplus row goes; the others are rewritten in place.
    e.Enreg.TabPersAssociee[0] = TPersAssociee(TLienPers(30, 0), 0, 0);
    e.Enreg.TabPersAssociee[2].Lien.No = 0;
    m->EnregistrementEven(e);
    m->ChargerPersAssocieeOfEven(read);
    EXPECT_EQ(read.Enreg.TabPersAssociee[0].Lien.No, 30);
    EXPECT_EQ(read.Enreg.TabPersAssociee[1].Lien.No, 7);
    EXPECT_EQ(read.Enreg.TabPersAssociee[2].Lien.No, 0);
    EXPECT_EQ(m->ACRTablePersAssociee.RecordCount(), 2);
}

TEST_F(ModuleBDDRattachements, SourcesAreAttachedRankedAndDetached)
{
    TEvenement e = NewEvent(1);
    std::vector<int32_t> numbers;
    for (const char16_t* d : {u"Registre paroissial", u"Acte notarié", u"Recensement"}) {
        TSource s(nullptr, 0);
        s.No = 0;
        s.Enreg.NoEven = e.Enreg.NoEven;
        s.Enreg.Type = UnicodeString(u"ACTE");
        s.Enreg.Descriptif = UnicodeString(d);
        m->EnregistrementSource(s);
        numbers.push_back(static_cast<int32_t>(m->ACRTableSources.LastAutoIncValue()));
    }
    TEvenement read(nullptr, 0);
    read.Enreg.NoEven = e.Enreg.NoEven;
    m->ChargerSourceOfEven(read);
    EXPECT_EQ(std::vector<int32_t>(read.Enreg.TabSource, read.Enreg.TabSource + 3), numbers);
    EXPECT_EQ(read.Enreg.TabSource[3], 0);
    TSource s(nullptr, 0);
    s.No = numbers[1];
    m->LectureSource(s);
    EXPECT_EQ(s.Enreg.Descriptif, UnicodeString(u"Acte notarié"));

    // The event keeps only the last source; the others are detached, not deleted.
    e.Enreg.TabSource[0] = numbers[2];
    for (int i = 1; i < TEvenement::MaxTableau; ++i)
        e.Enreg.TabSource[i] = 0;
    m->UpdaterSourceOfEven(e);
    m->ChargerSourceOfEven(read);
    EXPECT_EQ(read.Enreg.TabSource[0], numbers[2]);
    EXPECT_EQ(read.Enreg.TabSource[1], 0);
    EXPECT_TRUE(m->NoSourceExists(numbers[0]));
    EXPECT_FALSE(m->NoSourceExists(9999));
}

TEST_F(ModuleBDDRattachements, IllustrationPathsAreRewrittenExactly)
{
    TEvenement e = NewEvent(2);
    for (const char16_t* path : {u"Images/acte_1.jpg", u"Images/acteX1.jpg", u"Images/acte%1.jpg"}) {
        TIllustration i(nullptr, 0);
        i.No = 0;
        i.Enreg.NoEven = e.Enreg.NoEven;
        i.Enreg.Chemin = UnicodeString(path);
        i.Tag = 4;
        m->EnregistrementIllustration(i);
        EXPECT_GT(i.No, 0);
    }
    m->UpdatePathIllustrations("Images/acte_1.jpg", ANSI("Images/déplacé.jpg"));
    TIllustration i(nullptr, 0);
    for (int32_t no = 1; no <= 3; ++no) {
        i.No = no;
        m->LectureIllustration(i);
        EXPECT_EQ(i.Tag, 4);
    }
    i.No = 1;
    m->LectureIllustration(i);
    EXPECT_EQ(i.Enreg.Chemin, UnicodeString(u"Images/déplacé.jpg"));
    i.No = 2;
    m->LectureIllustration(i);
    EXPECT_EQ(i.Enreg.Chemin, UnicodeString(u"Images/acteX1.jpg"));

    TEvenement read(nullptr, 0);
    read.Enreg.NoEven = e.Enreg.NoEven;
    m->ChargerIllustrationOfEven(read);
    EXPECT_EQ(read.Enreg.TabIllustration[2], 3);
    EXPECT_EQ(read.Enreg.TabIllustration[3], 0);
}

}  // namespace
