#include "corvane/Gest_fic_ChpsSimple.h"
#include "corvane/Gest_fic_Evenement.h"
#include "ModuleBDDTestSupport.h"
#include "platform/Codepage.h"


namespace {

class ModuleBDDEvenements : public ModuleBDDFixture {
protected:

    int32_t SaveEvent(const char* label, const char16_t* data, int32_t a, const char* date, int rank = -1)
    {
        TEvenement e(nullptr, 0);
        e.Enreg.SetLibelleChamps(label);
        e.Enreg.SetDonnee(UnicodeString(data));
        e.Enreg.NoPersA = a;
        e.Enreg.Date.TypeCalend = 'G';
        e.Enreg.Date.SetDate(date);
        e.Enreg.Lieu = 7;
        e.Enreg.SetLieuDit(UnicodeString(u" Le Bourg "));
        if (rank >= 0)
            e.SetNoPersRang(a, rank);
        m->EnregistrementEven(e);
        return e.Enreg.NoEven;
    }

};

TEST_F(ModuleBDDEvenements, DateIndex)
{
    struct Case {
        const char* text;
        int32_t index;
    };
    const Case cases[] = {
        {"25/12/1890", 18901225}, {"03/04/0500", 5000403},  {"../12/1890", 18901200}, {"../../1890", 18900000},
        {"25/12/18..", 18001225}, {"xx/ab/1890", 18900000}, {"25/12/abcd", 1225},     {"1890", 0},
        {"", 0},                  {"25/12/1890 14:05:09", 18901225},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TModuleBDD::ConvDateEnDateIndex(c.text), c.index) << c.text;
    EXPECT_EQ(TModuleBDD::ConvJourOuMoisEntierEnAnsiString(3), AnsiString("03"));
    EXPECT_EQ(TModuleBDD::ConvAnneeEntierEnAnsiString(42), AnsiString("0042"));
}

TEST_F(ModuleBDDEvenements, EventsAreWrittenAndReadBack)
{
    const int32_t id = SaveEvent("NAISSANCE", u"  né à l'aube  ", 12, "25/12/1890", 0);
    ASSERT_GT(id, 0);
    TEvenement read(nullptr, 0);
    read.Enreg.NoEven = id;
    m->LectureEven(read);
    EXPECT_EQ(read.Enreg.ID, id);
    EXPECT_EQ(read.Enreg.LibelleChamps, AnsiString("NAISSANCE"));
    EXPECT_EQ(read.Enreg.Donnee, UnicodeString(u"  né à l'aube"));
    EXPECT_EQ(read.Enreg.LieuDit, UnicodeString(u"Le Bourg"));
    EXPECT_EQ(read.Enreg.Date.GetDate(), AnsiString("25/12/1890"));
    EXPECT_EQ(m->GetDateEvent(id), AnsiString("18901225"));
    EXPECT_EQ(m->GetLibelleEvent(id), AnsiString("NAISSANCE"));
    EXPECT_TRUE(m->NoEvenExists(id));
    EXPECT_FALSE(m->NoChpsSimpleExists(id));
    EXPECT_TRUE(m->NoEvenExists(0));
    m->ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
    ASSERT_TRUE(m->ACRTAbleEven.FindKey({id}));
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("_DONNEE")).AsWideString(), u"né à l'aube");
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("RANG_A")).AsInteger(), 0);

    // A worker's module reads the same row through its own query.
    m->SetNameBDD("ThreadSearchNet");
    TEvenement worker(nullptr, 0);
    worker.Enreg.NoEven = id;
    m->LectureEven(worker);
    EXPECT_EQ(worker.Enreg.NoPersA, 12);
}

TEST_F(ModuleBDDEvenements, UnchangedRowsAreNotPosted)
{
    const int32_t id = SaveEvent("DECES", u"texte", 3, "01/01/1900");
    m->MAJInfoChps("Date_Modif_Genea", "marque");
    TEvenement e(nullptr, 0);
    e.Enreg.NoEven = id;
    m->LectureEven(e);
    m->EnregistrementEven(e);
    EXPECT_EQ(m->GetInfoChps("Date_Modif_Genea"), AnsiString("marque"));
    e.Enreg.SetDonnee(UnicodeString(u"autre"));
    m->EnregistrementEven(e);
    EXPECT_FALSE(m->GetInfoChps("Date_Modif_Genea") == AnsiString("marque"));
    EXPECT_EQ(m->ACRTAbleEven.RecordCount(), 1);
}

TEST_F(ModuleBDDEvenements, SimpleFieldsAndWalks)
{
    for (int i = 0; i < 5; ++i)
        SaveEvent("RESIDENCE", u"Paris", i + 1, "01/01/1900");
    TChpsSimple c(nullptr, 0);
    c.No = 0;
    c.Enreg.SetLibelleChamps("DDMF");
    c.Enreg.SetDonnee(UnicodeString(u"07/03/2025 14:05:09"));
    c.Enreg.NoPersA = 2;
    const int32_t cid = m->EnregistrementChpsSimple(c);
    EXPECT_TRUE(m->NoChpsSimpleExists(cid));
    TEvenement asEvent(nullptr, 0);
    EXPECT_FALSE(m->GetEventByID(cid, asEvent));
    EXPECT_EQ(m->GetDateEvent(cid), AnsiString("20250307"));

    EXPECT_EQ(m->BeginParcoursEvens("", ""), cid);
    m->EndParcoursEvens();
    EXPECT_EQ(m->BeginParcoursChpsSimple("Type = 1", ""), 1);
    TChpsSimple walked(nullptr, 0);
    ASSERT_FALSE(m->EofParcoursChpsSimple());
    m->GetChpsSimpleParcours(walked);
    EXPECT_EQ(walked.No, cid);
    EXPECT_TRUE(m->EofParcoursChpsSimple());
    m->EndParcoursChpsSimple();

    const std::vector<TACRValue> key{3};
    EXPECT_EQ(m->BeginParcoursEvens("", "ParNoPersA", &key, true), 3);
    m->EndParcoursEvens();
    EXPECT_EQ(m->BeginParcoursEvens("", "ParNoPersA", &key, false), 3);
    TEvenement e(nullptr, 0);
    m->GetEvenParcours(e);
    EXPECT_EQ(e.Enreg.NoPersA, 3);
    m->EndParcoursEvens();
}

TEST_F(ModuleBDDEvenements, ImportModeHandsOutReservedIds)
{
    SaveEvent("NAISSANCE", u"x", 1, "01/01/1900");
    m->BeginImport(true);
    const int32_t first = m->NextIdEven;
    EXPECT_EQ(first, 2);
    const int32_t reserved = m->ReturnNewNumEven();
    EXPECT_EQ(reserved, first);
    TEvenement e(nullptr, 0);
    e.Enreg.NoEven = reserved;
    e.Enreg.SetLibelleChamps("DECES");
    m->EnregistrementEven(e);
    EXPECT_EQ(e.Enreg.NoEven, reserved);
    EXPECT_TRUE(m->ReservedEvens.empty());
    m->EndImport(true);
    EXPECT_EQ(SaveEvent("BAPTEME", u"y", 1, "01/01/1900"), reserved + 1);
}

}  // namespace
