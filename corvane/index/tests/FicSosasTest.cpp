// The Sosa file of a genealogy: its records, the numbering walks and the searches, on genealogies
// built in a temporary folder.
#include "corvane/index/FicSosas.h"

#include "corvane/bdd/ModuleBDD.h"
#include "corvane/fichier/Gest_fic.h"
#include "corvane/index/FicPersons.h"
#include "corvane/personne/Person.h"
#include "platform/RecordFields.h"
#include "ustrel/texte/G_nopers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

ZZ Nombre(const char* texte) { return ZZ(INIT_VAL, texte); }

ZZ Marqueur()
{
    ZZ m;
    SetSosaMax(m);
    return m;
}

// Decimal numbers as texts, for a reference that owes nothing to the arithmetic under test.
std::string Double(const std::string& n, bool plusUn)
{
    std::string r;
    int retenue = plusUn ? 1 : 0;
    for (auto i = n.rbegin(); i != n.rend(); ++i) {
        const int v = (*i - '0') * 2 + retenue;
        r.insert(r.begin(), static_cast<char>('0' + v % 10));
        retenue = v / 10;
    }
    if (retenue)
        r.insert(r.begin(), '1');
    return r;
}

bool PlusPetit(const std::string& a, const std::string& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string Puissance2(int k)
{
    std::string r = "1";
    for (int i = 0; i < k; ++i)
        r = Double(r, false);
    return r;
}

class FicSosasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = std::make_unique<TGestFichier>(UnicodeString(tmp.path()) + u"/Sosa.zkc/Sosa.prs", true, false, true, false,
                                           0, TGestFichier::mcAucune, false, true, nullptr);
        ASSERT_FALSE(g->Erreur);
        ASSERT_TRUE(g->FicSosas);
        f = g->FicSosas.get();
    }

    // A person with its sex and parents; the parents get it as their next child.
    void Personne(int32_t no, char sexe, int32_t pere = 0, int32_t mere = 0)
    {
        TPerson::TEnregPublic& p = personnes[no];
        p.Sexe = sexe;
        p.Pere = pere;
        p.Mere = mere;
        for (const int32_t parent : {pere, mere}) {
            if (parent == 0)
                continue;
            for (TLienPers& enfant : personnes[parent].Enfants)
                if (enfant.No == 0) {
                    enfant = no;
                    break;
                }
        }
    }

    void Ecrit()
    {
        g->ModuleBDD->StartBatch();
        for (auto& [no, p] : personnes)
            ASSERT_EQ(g->ModuleBDD->WritePerson(&p, no), no);
        g->ModuleBDD->EndBatch(true);
    }

    std::string Texte(int32_t no) { return f->ChargeNoStrado(no).c_str(); }

    void Ecrit(int32_t no, const char* valeur) { f->EcritureNoStrado(no, Nombre(valeur)); }

    QByteArray Octets() const
    {
        QFile fichier(g->FabriqueNomFichier(TGestFichier::tfSosas));
        EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
        return fichier.readAll();
    }

    // Words written as they are at the record's place in the file.
    void EcritMots(int32_t no, const std::vector<int32_t>& mots)
    {
        TRecordWriter w;
        for (const int32_t m : mots)
            w.WriteInt32(m);
        w.WritePadding(TFicSosas::TailleEnreg - w.Size());
        ASSERT_EQ(f->Fichier->Ecrire(int64_t(no) * TFicSosas::TailleEnreg,
                                     reinterpret_cast<const char*>(w.Bytes().data()), w.Size()),
                  TFicSosas::TailleEnreg);
    }

    QTemporaryDir tmp;
    std::unique_ptr<TGestFichier> g;
    TFicSosas* f = nullptr;
    std::map<int32_t, TPerson::TEnregPublic> personnes;
};

TEST_F(FicSosasTest, RecordsReadBackTheValuesTheyHoldAndTheirTexts)
{
    struct Cas {
        int32_t no;
        ZZ valeur;
        const char* texte;
        bool existe;
    };
    ZZ moinsUn;
    moinsUn = -1;
    const Cas cas[] = {
        {3, Nombre("12"), "12", true},
        {5, Nombre("1532495540865888858358347027150309183618739122183602175"), // 2^180 - 1
         "1532495540865888858358347027150309183618739122183602175", true},
        {6, power2(180), "Sosa Max", true},
        {7, Marqueur(), "Sosa Max", true},
        {8, moinsUn, "", true},
        {9, ZZ(), "", false},
    };
    for (const Cas& c : cas) {
        f->EcritureNoStrado(c.no, c.valeur);
        EXPECT_FALSE(g->Erreur);
    }
    for (const Cas& c : cas) {
        EXPECT_EQ(Texte(c.no), c.texte) << c.no;
        EXPECT_EQ(f->IsExist(c.no), c.existe) << c.no;
    }
    EXPECT_TRUE(IsSosaMax(f->LectureNoStrado(6)));
    EXPECT_TRUE(IsSosaMax(f->LectureNoStrado(7)));
    EXPECT_EQ(Octets().size(), 10 * TFicSosas::TailleEnreg);
    // Persons out of the file, or without a number to read.
    for (const int32_t no : {0, -1, -5, 10, 500})
        EXPECT_EQ(Texte(no), "") << no;
    ZZ sortie = Nombre("77");
    EXPECT_EQ(f->ChargeNoStrado(0, &sortie), AnsiString());
    EXPECT_EQ(_zscompare(sortie.Lien(), 77), 0);
    EXPECT_EQ(f->ChargeNoStrado(0, &sortie, true), AnsiString());
    EXPECT_TRUE(_ziszero(sortie.Lien()));
    EXPECT_EQ(f->ChargeNoStrado(9, nullptr, true), AnsiString("1"));
}

TEST_F(FicSosasTest, DamagedOrUnwrittenRecordsReadAsNoNumberOrAsTheMarker)
{
    struct Cas {
        std::vector<int32_t> mots;
        const char* texte;
    };
    const Cas cas[] = {
        {{15, 1, 42}, "42"},
        {{0, 1, 42}, "42"},                       // the allocation word carries no value
        {{70000, 1, 42}, ""},                     // allocation word out of range
        {{-3, 1, 42}, ""},
        {{15, 9, 1, 1, 1, 1, 1, 1, 1}, "Sosa Max"},  // length beyond the record
        {{15, 7, 0, 0, 0, 0, 0, 0, 1}, "Sosa Max"},  // seven digits: 2^180
        {{15, 2, 5, 0}, "Sosa Max"},                // top digit 0
        {{}, ""},                                   // never written
    };
    int32_t no = 1;
    for (const Cas& c : cas)
        EcritMots(no++, c.mots);
    no = 1;
    for (const Cas& c : cas)
        EXPECT_EQ(Texte(no++), c.texte) << no - 1;
    // A record past a hole in the file: the hole holds no number.
    Ecrit(40, "9");
    EXPECT_EQ(Texte(30), "");
    EXPECT_FALSE(f->IsExist(30));
    EXPECT_EQ(Texte(40), "9");
}

TEST_F(FicSosasTest, HeaderAndPersonZeroWrites)
{
    const QByteArray creation = Octets();
    ASSERT_EQ(creation.size(), TFicSosas::TailleEnreg);
    EXPECT_EQ(creation, QByteArray(TFicSosas::TailleEnreg, '\0'));
    Ecrit(0, "5");
    EXPECT_EQ(Octets(), creation);
    Ecrit(-2, "5");
    const QByteArray entete = Octets();
    ASSERT_EQ(entete.size(), TFicSosas::TailleEnreg);
    EXPECT_EQ(entete[4], 1);
    EXPECT_EQ(entete[8], 5);
    TSosa vide(f, -3);
    EXPECT_EQ(vide.Enregistrement(0), 0);
}

TEST_F(FicSosasTest, FailedReadsAndWritesAreReportedThroughTheErrorFlag)
{
    Ecrit(2, "6");
    ASSERT_FALSE(g->Erreur);
    // A full disc: the write fails.
    auto plein = std::make_unique<QFile>(QStringLiteral("/dev/full"));
    ASSERT_TRUE(plein->open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    PFichierEnreg garde = std::move(f->Fichier);
    f->Fichier = std::make_unique<TFichierEnreg>(std::move(plein));
    Ecrit(2, "7");
    EXPECT_TRUE(g->Erreur);
    // A file that cannot be read.
    f->LectureNoStrado(2);
    EXPECT_TRUE(g->Erreur);
    f->Fichier = std::move(garde);
    EXPECT_EQ(Texte(2), "6");
    EXPECT_FALSE(g->Erreur);
    // Reading past the end is no failure.
    EXPECT_EQ(Texte(1000), "");
    EXPECT_FALSE(g->Erreur);
}

TEST_F(FicSosasTest, ANumberingWhoseRecordsCannotBeWrittenSaysSo)
{
    Personne(2, 'M');
    Personne(1, 'M', 2);
    Ecrit();
    const QByteArray avant = Octets();
    // The file can be read but not written, as on a full disc.
    auto lecture = std::make_unique<QFile>(g->FabriqueNomFichier(TGestFichier::tfSosas));
    ASSERT_TRUE(lecture->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    f->Fichier = std::make_unique<TFichierEnreg>(std::move(lecture));
    f->NumeroterPersNo(1, ZZ::ZZun());
    EXPECT_TRUE(g->Erreur);
    EXPECT_EQ(Octets(), avant);
    f->SpecNumeroterPersNo(1);
    EXPECT_TRUE(g->Erreur);
}

TEST_F(FicSosasTest, TheResetZeroesEveryRecordUpToTheHighestPersonAndKeepsTheOthers)
{
    for (const int32_t nbPers : {1, 100, 101, 250}) {
        personnes.clear();
        Personne(nbPers, 'M');
        Ecrit();
        for (int32_t no = 1; no <= 260; ++no)
            Ecrit(no, "3");
        f->InitFichierStrado();
        for (int32_t no = 1; no <= 260; ++no)
            ASSERT_EQ(f->IsExist(no), no > nbPers) << nbPers << " " << no;
    }
}

TEST_F(FicSosasTest, NumberingFollowsTheSmallestLineAndStopsAtNumbersNotGreater)
{
    // 20 is the father's father's father's father (16) and the mother's father (6); 40 is the
    // father's mother (5) and, higher up, the mother of 20's father (33, then 25).
    Personne(41, 'M');
    Personne(40, 'F', 41);
    Personne(21, 'M', 0, 40);
    Personne(20, 'M', 21);
    Personne(8, 'M', 20);
    Personne(4, 'M', 8);
    Personne(2, 'M', 4, 40);
    Personne(3, 'F', 20);
    Personne(1, 'M', 2, 3);
    Ecrit();
    f->NumeroterPersNo(1, ZZ::ZZun());
    const std::map<int32_t, const char*> attendu = {{1, "1"},   {2, "2"},   {3, "3"},  {4, "4"}, {8, "8"},
                                                    {20, "6"},  {21, "12"}, {40, "5"}, {41, "10"}};
    for (const auto& [no, texte] : attendu)
        EXPECT_EQ(Texte(no), texte) << no;

    // A root without parents: only its own number.
    f->InitFichierStrado();
    f->NumeroterPersNo(41, Nombre("5"));
    for (const auto& [no, texte] : attendu)
        EXPECT_EQ(Texte(no), no == 41 ? "5" : "") << no;

    // -1 stops the walk, and so does a number that is not greater.
    f->InitFichierStrado();
    f->EcritureNoStradoMoinsUn(2);
    Ecrit(20, "3");
    f->NumeroterPersNo(1, ZZ::ZZun());
    EXPECT_TRUE(f->IsExist(2));
    for (const auto& [no, texte] : std::map<int32_t, const char*>{{2, ""}, {4, ""}, {40, ""}, {3, "3"}, {20, "3"}, {21, ""}})
        EXPECT_EQ(Texte(no), texte) << no;
}

TEST_F(FicSosasTest, ANumberDerivedFromTheChildrenClimbsWhileItChanges)
{
    Personne(10, 'M');
    Personne(11, 'F');
    Personne(12, '?');
    Personne(13, 'F');
    Personne(14, 'M');
    Personne(5, 'M', 10, 11);
    Personne(6, 'M', 12, 13);
    Personne(7, 'M', 14);
    Personne(1, 'M');
    Personne(20, 'M');
    Personne(9, 'M', 20);
    Ecrit();
    struct Cas {
        int32_t enfant;
        const char* numeroEnfant;
        int32_t parent;
        const char* avant;
        const char* apres;
    };
    const Cas cas[] = {
        {5, "5", 10, "", "10"},    // father
        {5, "5", 11, "", "11"},    // mother
        {6, "5", 12, "", "10"},    // sex not known
        {7, "5", 14, "8", "8"},    // 8 is not greater than 10: kept
        {7, "5", 14, "12", "10"},  // 12 is
        {9, "", 20, "", ""},       // no numbered child, no number: nothing written
        {9, "-1", 20, "-1", ""},   // a pending person is always written
    };
    for (const Cas& c : cas) {
        f->InitFichierStrado();
        if (*c.numeroEnfant)
            Ecrit(c.enfant, c.numeroEnfant);
        if (*c.avant)
            Ecrit(c.parent, c.avant);
        f->SpecNumeroterPersNo(c.parent);
        EXPECT_EQ(Texte(c.parent), c.apres) << c.parent << " " << c.avant;
        EXPECT_EQ(f->IsExist(c.parent), *c.apres != '\0') << c.parent << " " << c.avant;
    }
    // The root without numbered children computes 1.
    f->InitFichierStrado();
    g->FicPersons->NoPersCujus = 1;
    f->SpecNumeroterPersNo(1);
    EXPECT_EQ(Texte(1), "1");
}

TEST_F(FicSosasTest, LinksRemovedTakeNumbersAwayAndThePendingOnesComeBack)
{
    // A chain of 200 generations above 1.
    for (int32_t no = 200; no >= 1; --no)
        Personne(no, 'M', no == 200 ? 0 : no + 1);
    Ecrit();
    f->NumeroterPersNo(1, ZZ::ZZun());
    ASSERT_EQ(Texte(2), "2");

    // The root keeps its 1; nothing is taken from a person without number.
    f->DenumeroterPersNo(1, false);
    EXPECT_EQ(Texte(1), "1");
    f->DenumeroterPersNo(0, false);

    // At most 150 generations from the person.
    f->DenumeroterPersNo(2, false);
    EXPECT_EQ(Texte(2), "");
    EXPECT_EQ(Texte(151), "");
    EXPECT_EQ(Texte(152), Puissance2(151));
    f->InitFichierStrado();
    f->NumeroterPersNo(1, ZZ::ZZun());

    // Pending: -1 up the line, then given back by the numbered children.
    f->DenumeroterPersNo(2, true);
    EXPECT_TRUE(f->IsExist(2));
    EXPECT_EQ(Texte(2), "");
    EXPECT_EQ(Texte(151), "");
    EXPECT_EQ(Texte(152), Puissance2(151));
    f->SpecNumeroterPersNo(2);
    for (const int32_t no : {2, 3, 100, 151})
        EXPECT_EQ(Texte(no), Puissance2(no - 1)) << no;

    // A person already without number or pending stops the walk.
    int16_t generation = 0;
    f->EcritureNoStradoZero(3);
    f->Denumerote(2, generation, true);
    EXPECT_EQ(generation, 0);
    EXPECT_EQ(Texte(4), "8");
}

TEST_F(FicSosasTest, AnAncestryOfFiftyThousandGenerationsIsWalkedWithoutExhaustingTheStack)
{
    constexpr int32_t kChaine = 50000;
    g->ModuleBDD->StartBatch();
    for (int32_t no = 1; no <= kChaine; ++no) {
        TPerson::TEnregPublic p;
        p.Sexe = 'M';
        p.Pere = no == kChaine ? 0 : no + 1;
        p.Enfants[0] = no - 1;
        ASSERT_EQ(g->ModuleBDD->WritePerson(&p, no), no);
    }
    g->ModuleBDD->EndBatch(true);
    f->NumeroterPersNo(1, ZZ::ZZun());
    EXPECT_EQ(Texte(180), Puissance2(179));
    EXPECT_EQ(Texte(181), "Sosa Max");
    EXPECT_EQ(Texte(kChaine), "Sosa Max");

    f->InitFichierStrado();
    Ecrit(1, "1");
    f->SpecNumeroterPersNo(2);
    EXPECT_EQ(Texte(2), "2");
    EXPECT_EQ(Texte(181), "Sosa Max");
    EXPECT_EQ(Texte(kChaine), "Sosa Max");
}

TEST_F(FicSosasTest, AnImplexIsListedUnderEachOfItsNumbers)
{
    // 9 is the father's father's mother; 14 the mother's mother's father: one person, 20.
    Personne(20, 'M');
    Personne(4, 'M', 0, 20);
    Personne(7, 'F', 20);
    Personne(2, 'M', 4);
    Personne(3, 'F', 0, 7);
    Personne(1, 'M', 2, 3);
    Personne(30, 'M');
    Ecrit();
    f->NumeroterPersNo(1, ZZ::ZZun());
    // 20 is a man, but the walk follows the links.
    EXPECT_EQ(Texte(20), "9");
    struct Cas {
        int32_t no;
        const char* liste;
        bool plusieurs;
    };
    const Cas cas[] = {
        {1, "1", false}, {20, "9, 14", true}, {3, "3", false}, {30, "", false}, {0, "", false},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(std::string(f->ChargeNosStrados(c.no).c_str()), c.liste) << c.no;
        EXPECT_EQ(f->IsNosStrados(c.no), c.plusieurs) << c.no;
    }
    bool abandon = true;
    EXPECT_EQ(std::string(f->ChargeNosStrados(20, &abandon).c_str()), "9, 14");
    EXPECT_FALSE(abandon);
}

TEST_F(FicSosasTest, ThePersonOfANumberIsFoundAlongItsPath)
{
    // 13 is 1101: mother, father, mother.
    Personne(31, 'F');
    Personne(30, 'M', 0, 31);
    Personne(3, 'F', 30);
    Personne(2, 'M');
    Personne(1, 'M', 2, 3);
    Ecrit();
    struct Cas {
        const char* numero;
        int32_t racine;
        int32_t attendu;
    };
    const Cas cas[] = {
        {"1", 1, 1}, {"13", 1, 31}, {"6", 1, 30}, {"13", 2, 0}, {"12", 1, 0}, {"4", 1, 0}, {"0", 1, 0},
    };
    for (const Cas& c : cas) {
        asNoStradoCujus = c.racine;
        bool abandon = false;
        EXPECT_EQ(f->RechercheStrado2No(1, Nombre(c.numero), abandon), c.attendu) << c.numero << " " << c.racine;
    }
    asNoStradoCujus = 1;
    bool abandon = false;
    EXPECT_EQ(f->RechercheStrado2No(1, Marqueur(), abandon), 0);
    abandon = true;
    EXPECT_EQ(f->RechercheStrado2No(1, Nombre("13"), abandon), 0);
}

// 200 generations of four persons, two men and two women, whose parents are taken among the
// next generation or the one after: the ancestry collapses everywhere and reaches persons along
// lines of very different lengths.
class FicSosasAscendanceTest : public FicSosasTest {
protected:
    static constexpr int kGenerations = 200;
    static constexpr int kLargeur = 4;

    static int32_t No(int generation, int rang) { return generation == 0 ? 1 : 2 + (generation - 1) * kLargeur + rang; }

    void SetUp() override
    {
        FicSosasTest::SetUp();
        std::mt19937 alea(20261218);
        // From the top, so that every parent exists before its children name it.
        for (int generation = kGenerations; generation >= 0; --generation) {
            const int nb = generation == 0 ? 1 : kLargeur;
            for (int rang = 0; rang < nb; ++rang) {
                int32_t pere = 0;
                int32_t mere = 0;
                if (generation < kGenerations) {
                    const auto choisit = [&](int sexe) {
                        // Shortcuts low in the tree only, so that the top stays out of reach.
                        const int saut = generation < 20 && alea() % 4 == 0 ? 2 : 1;
                        return No(generation + saut, sexe + 2 * static_cast<int>(alea() % 2));
                    };
                    pere = choisit(0);
                    mere = choisit(1);
                }
                Personne(No(generation, rang), rang % 2 == 0 ? 'M' : 'F', pere, mere);
            }
        }
        Ecrit();
        // The smallest number of each person, children before parents.
        reference[1] = "1";
        for (int generation = 0; generation < kGenerations; ++generation) {
            for (int rang = 0; rang < (generation == 0 ? 1 : kLargeur); ++rang) {
                const int32_t no = No(generation, rang);
                const auto it = reference.find(no);
                if (it == reference.end())
                    continue;
                const TPerson::TEnregPublic& p = personnes[no];
                for (const auto& [parent, mere] : {std::pair{p.Pere.No, false}, std::pair{p.Mere.No, true}}) {
                    const std::string n = Double(it->second, mere);
                    auto [place, nouveau] = reference.emplace(parent, n);
                    if (!nouveau && PlusPetit(n, place->second))
                        place->second = n;
                }
            }
        }
    }

    std::map<int32_t, std::string> reference;
};

TEST_F(FicSosasAscendanceTest, SmallestNumbersAreExactBelowTwoTo180AndSosaMaxAbove)
{
    f->NumeroterPersNo(1, ZZ::ZZun());
    const std::string limite = Puissance2(180);
    const std::string limite64 = Puissance2(64);
    const std::string limite179 = Puissance2(179);
    int apres64 = 0;
    int de179 = 0;
    int max = 0;
    for (const auto& [no, p] : personnes) {
        const auto it = reference.find(no);
        if (it == reference.end()) {
            EXPECT_EQ(Texte(no), "") << no;
            continue;
        }
        const std::string& n = it->second;
        const bool exact = PlusPetit(n, limite);
        EXPECT_EQ(Texte(no), exact ? n : "Sosa Max") << no;
        apres64 += exact && !PlusPetit(n, limite64);
        de179 += exact && !PlusPetit(n, limite179);
        max += !exact;
    }
    EXPECT_GT(apres64, 300);
    EXPECT_GT(de179, 0);
    EXPECT_GT(max, 0);
}

TEST_F(FicSosasAscendanceTest, TheListingStopsAt500NumbersAndReachesLinesOf179Generations)
{
    f->NumeroterPersNo(1, ZZ::ZZun());
    const int32_t implex = No(40, 0);
    ASSERT_TRUE(reference.count(implex));
    const std::string liste = f->ChargeNosStrados(implex).c_str();
    size_t nombres = 1;
    for (size_t i = liste.find(", "); i != std::string::npos; i = liste.find(", ", i + 2))
        ++nombres;
    EXPECT_EQ(nombres, 500u);
    bool abandon = false;
    EXPECT_EQ(std::string(f->ChargeNosStrados(implex, &abandon).c_str()), liste);
    EXPECT_TRUE(abandon);
    EXPECT_TRUE(f->IsNosStrados(implex));

    // A person whose every line is longer than 170 generations is still listed.
    const std::string de171 = Puissance2(171);
    const std::string de180 = Puissance2(180);
    int32_t lointain = 0;
    for (const auto& [no, n] : reference)
        if (!PlusPetit(n, de171) && PlusPetit(n, de180)) {
            lointain = no;
            break;
        }
    ASSERT_NE(lointain, 0);
    const std::string loin = f->ChargeNosStrados(lointain).c_str();
    ASSERT_FALSE(loin.empty());
    const std::string premier = loin.substr(0, loin.find(", "));
    EXPECT_TRUE(premier == "Sosa Max" || !PlusPetit(premier, reference[lointain])) << premier;
}

TEST_F(FicSosasAscendanceTest, TheBearerOfA150BitNumberIsFound)
{
    f->NumeroterPersNo(1, ZZ::ZZun());
    const std::string de149 = Puissance2(149);
    const std::string de150 = Puissance2(150);
    int trouves = 0;
    for (const auto& [no, n] : reference) {
        if (PlusPetit(n, de149) || !PlusPetit(n, de150))
            continue;
        bool abandon = false;
        EXPECT_EQ(f->RechercheStrado2No(1, Nombre(n.c_str()), abandon), no) << n;
        ++trouves;
    }
    EXPECT_GT(trouves, 0);
}

TEST_F(FicSosasTest, ANewGenealogyGivesItsFirstPersonNumberOne)
{
    QTemporaryDir autre;
    TGestFichier nouvelle(UnicodeString(autre.path()) + u"/Neuve.zkc/Neuve.prs", true, false, true, false, 1,
                          TGestFichier::mcAucune, false, true, nullptr);
    ASSERT_FALSE(nouvelle.Erreur);
    ASSERT_TRUE(nouvelle.FicSosas);
    EXPECT_EQ(nouvelle.FicSosas->ChargeNoStrado(1), AnsiString("1"));
    nouvelle.FermerFichiers();
    EXPECT_FALSE(nouvelle.FicSosas);
    EXPECT_EQ(QFile(nouvelle.FabriqueNomFichier(TGestFichier::tfSosas)).size(), 2 * TFicSosas::TailleEnreg);
}

TEST_F(FicSosasTest, AFullRenumberingStartsFromTheChosenRootAndItsNumber)
{
    Personne(3, 'M');
    Personne(4, 'F');
    Personne(2, 'M', 3, 4);
    Personne(1, 'M', 2);
    Ecrit();
    Ecrit(1, "1");
    g->ReInitialisationFichierSosa(nullptr, 2, 5);
    EXPECT_EQ(g->FicPersons->NoPersCujus, 2);
    EXPECT_EQ(asNoStradoCujus, 5);
    for (const auto& [no, texte] : std::map<int32_t, const char*>{{1, ""}, {2, "5"}, {3, "10"}, {4, "11"}})
        EXPECT_EQ(Texte(no), texte) << no;
    g->ReInitialisationFichierSosa(nullptr, 1);
    EXPECT_EQ(asNoStradoCujus, 1);
    EXPECT_EQ(Texte(4), "5");
    EXPECT_EQ(g->RetourneChnMinPers(4, true, false, true, false), UnicodeString(u" \t>"));
    EXPECT_EQ(g->RetourneChnMinPers(4, false, false, true, false), UnicodeString(u" "));
}

}  // namespace
