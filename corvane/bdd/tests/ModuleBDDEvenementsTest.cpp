#include "corvane/bdd/AdresseEvenements.h"
#include "corvane/champs/Csstruct.h"
#include "corvane/fichier/Gest_fic_ChpsSimple.h"
#include "corvane/fichier/Gest_fic_Evenement.h"
#include "corvane/bdd/tests/ModuleBDDEvenTestSupport.h"
#include "corvane/bdd/tests/ModuleBDDTestSupport.h"
#include "platform/Codepage.h"
#include "platform/DateTime.h"


namespace {

class FenetreProgression : public TModuleBDD::TFormProgress {
public:
    struct Journal {
        UnicodeString Titre;
        UnicodeString Message;
        int Position = -1;
        bool Fermee = false;
    };
    explicit FenetreProgression(Journal& journal) : j_(journal) {}
    void SetCaption(const UnicodeString& caption) override { j_.Titre = caption; }
    void SetMessage(const UnicodeString& message) override { j_.Message = message; }
    void SetMax(int) override {}
    void SetPosition(int position) override { j_.Position = position; }
    void SetCancelVisible(bool) override {}
    void Show() override {}
    void Close() override { j_.Fermee = true; }
    void ProcessMessages() override {}

private:
    Journal& j_;
};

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
        {"?\?/12/1890", 18901200}, {"25/12/18??", 1225},     {"1850/1860", 0},
        {"07/FLOR/03", 0},  // Republican texts are converted by their callers
    };
    for (const auto& c : cases)
        EXPECT_EQ(TModuleBDD::ConvDateEnDateIndex(c.text), c.index) << c.text;
    EXPECT_EQ(TModuleBDD::ConvJourOuMoisEntierEnAnsiString(3), AnsiString("03"));
    EXPECT_EQ(TModuleBDD::ConvAnneeEntierEnAnsiString(42), AnsiString("0042"));
}

TEST_F(ModuleBDDEvenements, DateTimeOfAText)
{
    const TDateTime maintenant = EncodeDate(2030, 1, 2) + EncodeTime(3, 4, 5, 0);
    TFixedClock horloge(maintenant);
    TScopedClock pose(horloge);
    EXPECT_DOUBLE_EQ(TModuleBDD::StrVersDateTime("07/03/2025 14:05:09"),
                     EncodeDate(2025, 3, 7) + EncodeTime(14, 5, 9, 0));
    EXPECT_DOUBLE_EQ(TModuleBDD::StrVersDateTime("07/03/2025"), EncodeDate(2025, 3, 7));
    EXPECT_DOUBLE_EQ(TModuleBDD::StrVersDateTime("../03/2025"), maintenant);  // no day 0
    for (const char* illisible : {"1850/1860", "", "31/02/2025", "07/03/abcd", "07/03/2025 25:00:00"})
        EXPECT_DOUBLE_EQ(TModuleBDD::StrVersDateTime(illisible), maintenant) << illisible;
}

TEST_F(ModuleBDDEvenements, SharedEventsNameTheirOwnerInPersonB)
{
    EcritPersonnes(*m, 12);
    TDefChpsCs definitions;
    definitions.CreatChpCs("RECENSEMENT\tRecensement\tES")->EvenementPartage = true;
    definitions.CreatChpCs("NAISSANCE\tNaissance\tES");
    m->DefChpsCs = &definitions;
    const int32_t cite = EcritEvenement(*m, "RECENSEMENT", 5, 0, {12, 3}).Enreg.NoEven;
    const int32_t seul = EcritEvenement(*m, "RECENSEMENT", 5).Enreg.NoEven;
    const int32_t individuel = EcritEvenement(*m, "NAISSANCE", 5, 0, {12}).Enreg.NoEven;
    const int32_t couple = EcritEvenement(*m, "RECENSEMENT", 5, 6, {12}).Enreg.NoEven;
    struct Case {
        int32_t id;
        int32_t noPersB;
    };
    for (const Case& c : {Case{cite, -12}, Case{seul, -5}, Case{individuel, 0}, Case{couple, 6}}) {
        TEvenement e(nullptr, 0);
        e.Enreg.NoEven = c.id;
        m->LectureEven(e);
        EXPECT_EQ(e.Enreg.NoPersB, c.noPersB) << c.id;
    }
    // A walk gives the row's number before the rule looks for the cited persons.
    m->BeginParcoursEvens("", "");
    TEvenement parcouru(nullptr, 0);
    m->GetEvenParcours(parcouru);
    EXPECT_EQ(parcouru.Enreg.NoPersB, -12);
    m->EndParcoursEvens();
    m->DefChpsCs = nullptr;
    TEvenement sansDefinitions(nullptr, 0);
    sansDefinitions.Enreg.NoEven = cite;
    m->LectureEven(sansDefinitions);
    EXPECT_EQ(sansDefinitions.Enreg.NoPersB, 0);
}

TEST_F(ModuleBDDEvenements, AddressesOfAPlace)
{
    const auto ecrit = [this](const char* libelle, const char16_t* lieuDit, const char16_t* donnee, int32_t lieu) {
        TEvenement e(nullptr, 0);
        e.Enreg.SetLibelleChamps(libelle);
        e.Enreg.SetDonnee(UnicodeString(donnee));
        e.Enreg.SetLieuDit(UnicodeString(lieuDit));
        e.Enreg.NoPersA = 1;
        e.Enreg.Lieu = lieu;
        m->EnregistrementEven(e);
    };
    ecrit("RESIDENCE", u"Le Bourg", u"3 rue Haute", 7);
    ecrit("NAISSANCE", u"Le Bourg", u"au logis", 7);
    ecrit("RESIDENCE", u"Le Bourg", u"3 rue Haute", 7);
    ecrit("RESIDENCE", u"Le Bourg", u"3 rue Haute", 8);
    ecrit("DECES", u"La Croix", u"", 7);

    std::vector<SAdresseEvenements> adresses;
    m->ListerAdressesEvenementsLieu(7, "RESIDENCE", adresses);
    ASSERT_EQ(adresses.size(), 3u);
    EXPECT_TRUE(adresses[0].LibelleDemande);
    EXPECT_EQ(adresses[0].Donnee, UnicodeString(u"3 rue Haute"));
    EXPECT_EQ(adresses[0].Nombre, 2);
    EXPECT_EQ(adresses[1].LieuDit, UnicodeString(u"Le Bourg"));
    EXPECT_TRUE(adresses[1].Donnee.IsEmpty());
    EXPECT_EQ(adresses[2].LieuDit, UnicodeString(u"La Croix"));
    EXPECT_FALSE(m->ACRTableEvenPrc.Active());

    const std::atomic<bool> arret{true};
    EXPECT_FALSE(m->LireAdressesEvenementsLieu(&m->ACRTableEvenPrc, 7, "RESIDENCE", &arret, adresses));
    EXPECT_TRUE(adresses.empty());
    EXPECT_FALSE(m->LireAdressesEvenementsLieu(&m->ACRTableEvenPrc, 0, "RESIDENCE", nullptr, adresses));
    EXPECT_FALSE(m->LireAdressesEvenementsLieu(nullptr, 7, "RESIDENCE", nullptr, adresses));
}

TEST_F(ModuleBDDEvenements, MostUsedLabels)
{
    const std::pair<const char*, int> comptes[] = {{"A", 5}, {"B", 9}, {"C", 1}, {"D", 9}, {"0", 20}, {"", 2}};
    for (const auto& [libelle, n] : comptes)
        for (int i = 0; i < n; ++i)
            EcritEvenement(*m, libelle, 1);
    EcritEvenement(*m, "COUPLE", 1, 2);
    EcritEvenement(*m, "COUPLE", 1, 2);
    EcritEvenement(*m, "DETACHE", 0);

    std::vector<AnsiString> libelles{"deja"};
    m->GetMostUseEvenements(libelles, 4, false);
    ASSERT_EQ(libelles.size(), 4u);
    EXPECT_EQ(libelles[0], AnsiString("deja"));
    EXPECT_EQ((std::set<AnsiString>{libelles[1], libelles[2]}), (std::set<AnsiString>{"B", "D"}));
    EXPECT_EQ(libelles[3], AnsiString("A"));

    std::vector<AnsiString> tous;
    m->GetMostUseEvenements(tous, 0, true);
    EXPECT_EQ(tous, (std::vector<AnsiString>{"", "A", "B", "C", "COUPLE", "D"}));
    std::vector<AnsiString> individuels;
    m->GetMostUseEvenements(individuels, 0, false);
    EXPECT_EQ(individuels.size(), 5u);
}

TEST_F(ModuleBDDEvenements, RowsOfALabelRewritten)
{
    const auto champ = [this](const char* libelle, const char16_t* donnee) {
        TChpsSimple c(nullptr, 0);
        c.No = 0;
        c.Enreg.SetLibelleChamps(libelle);
        c.Enreg.SetDonnee(UnicodeString(donnee));
        c.Enreg.NoPersA = 1;
        return m->EnregistrementChpsSimple(c);
    };
    const int32_t prof1 = champ("PROFESSION", u"meunier");
    const int32_t prof2 = champ("PROFESSION", u"charron");
    const int32_t titre = champ("TITRE", u"comte");
    const int32_t residence = SaveEvent("RESIDENCE", u"Paris", 1, "01/01/1900");
    const int32_t apostrophe = champ("L'AUTRE", u"x");

    FenetreProgression::Journal journal;
    TModuleBDD::CreateFormProgress = [&journal] { return std::make_unique<FenetreProgression>(journal); };
    m->ChpsSimpleEven("PROFESSION");
    TModuleBDD::CreateFormProgress = nullptr;
    EXPECT_EQ(journal.Titre, UnicodeString(u"Mise à jour..."));
    EXPECT_EQ(journal.Message, UnicodeString(u"Mise à jour du champ PROFESSION. Veuillez patienter."));
    EXPECT_EQ(journal.Position, 100);
    EXPECT_TRUE(journal.Fermee);
    EXPECT_TRUE(m->NoEvenExists(prof1));
    EXPECT_TRUE(m->NoEvenExists(prof2));
    EXPECT_TRUE(m->NoChpsSimpleExists(titre));
    m->ChpsSimpleEven("L'AUTRE");
    EXPECT_TRUE(m->NoEvenExists(apostrophe));
    m->ChpsSimpleEven("AUCUN");
    EXPECT_FALSE(m->ACRDatabase.InTransaction());
    EXPECT_EQ(m->BatchPostCount, 0);

    m->UpdateResidence();
    m->RenameEven("PROFESSION", "METIER");
    const auto donnee = [this](int32_t id) {
        m->ACRTAbleEven.SetIndexName(QStringLiteral("ParID"));
        EXPECT_TRUE(m->ACRTAbleEven.FindKey({id}));
        return m->ACRTAbleEven.FieldByName(QStringLiteral("Donnee")).AsWideString();
    };
    EXPECT_EQ(donnee(residence), UnicodeString(u"R;Paris"));
    EXPECT_EQ(donnee(prof1), UnicodeString(u"D;meunier"));
    EXPECT_EQ(donnee(prof2), UnicodeString(u"D;charron"));
    EXPECT_EQ(m->GetLibelleEvent(prof2), AnsiString("METIER"));
    EXPECT_EQ(donnee(titre), UnicodeString(u"comte"));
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

    // Accents typed as combining marks are the same letters in the search key.
    const int32_t decomposed = SaveEvent("NAISSANCE", u"ne\u0301 a\u0300 l'aube", 12, "25/12/1890", 0);
    ASSERT_TRUE(m->ACRTAbleEven.FindKey({decomposed}));
    EXPECT_EQ(m->ACRTAbleEven.FieldByName(QStringLiteral("_DONNEE")).AsWideString(), u"né à l'aube");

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
    TChpsSimple parLibelle(nullptr, 0);
    EXPECT_TRUE(m->LectureChpsSimple("DDMF", 2, parLibelle));
    EXPECT_EQ(parLibelle.No, cid);
    EXPECT_FALSE(m->LectureChpsSimple("DDMF", 3, parLibelle));
    TEvenement residence(nullptr, 0);
    EXPECT_TRUE(m->LectureEven("RESIDENCE", residence, 4, 0));
    EXPECT_EQ(residence.Enreg.NoPersA, 4);
    EXPECT_EQ(residence.Enreg.NoEven, residence.Enreg.ID);
    EXPECT_FALSE(m->LectureEven("DECES", residence, 4, 0));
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
