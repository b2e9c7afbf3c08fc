// Variable-length element table: sorted insertion and search, changes and compaction, shell sort,
// streaming, and damaged streams that must fail without yielding a table.

#include "ustrel/texte/G_tblvar.h"

#include "platform/Exceptions.h"
#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// A key and a text of any length: the key orders, the text tells equal elements apart.
class TEltEssai : public TEltBaseTV {
public:
    explicit TEltEssai(int32_t cle = 0, std::string texte = {}) : cle(cle), texte(std::move(texte)) {}

    char* Ecrit(char* p) override
    {
        EcritEntier(cle, p);
        EcritChn(texte.c_str(), p);
        return p;
    }
    int32_t Lit(char* buffer, int32_t pos) override
    {
        TEltBaseTV::Lit(buffer, pos);
        char* p = buffer + pos;
        cle = LitEntier(p);
        texte = p;
        p += texte.size() + 1;
        return static_cast<int32_t>(p - (buffer + pos));
    }
    int32_t GetTaille() override { return static_cast<int32_t>(texte.size()) + 5; }
    int32_t GetTailleMax() override { return 300; }
    int EltCmp(const TEltBaseTV& autre) const override
    {
        const int32_t b = static_cast<const TEltEssai&>(autre).cle;
        return cle < b ? -1 : (cle > b ? 1 : 0);
    }

    int32_t cle;
    std::string texte;
};

std::vector<std::string> Contenu(const TTableTV& table)
{
    std::vector<std::string> lus;
    TEltEssai e;
    for (int32_t i = 0; i < table.GetNbElt(); ++i) {
        table.Lit(i, &e);
        lus.push_back(std::to_string(e.cle) + ":" + e.texte);
    }
    return lus;
}

std::vector<int32_t> Cles(const TTableTV& table)
{
    std::vector<int32_t> cles;
    TEltEssai e;
    for (int32_t i = 0; i < table.GetNbElt(); ++i)
        cles.push_back(static_cast<TEltEssai*>(table.Lit(i, &e))->cle);
    return cles;
}

int32_t AjouteClasse(TTableTV& table, int32_t cle, const std::string& texte = {})
{
    TEltEssai elt(cle, texte.empty() ? "e" + std::to_string(cle) : texte);
    TEltEssai travail;
    return table.AjouteClasse(&elt, &travail);
}

class TProgressionNotee : public TProgress {
public:
    void SetMax(int) override {}
    void SetPosition(int position) override { positions.push_back(position); }
    void SetMessage(const UnicodeString&) override {}
    bool CancelRequested() const override { return false; }
    int Position() const override { return positions.empty() ? 0 : positions.back(); }
    std::vector<int> positions;
};

QByteArray Ecrit(const TTableTV& table)
{
    opmemstream os;
    os << table;
    return os.Data();
}

// Offsets of the table's data in a stream holding it alone: header, tag, name, version, size.
constexpr int kVersionObjet = 8 + 1 + 4 + 8;
constexpr int kTailleObjet = kVersionObjet + 4;
constexpr int kDonnees = kTailleObjet + 4;

void PoseMot(QByteArray& octets, int position, int32_t valeur)
{
    for (int i = 0; i < 4; ++i)
        octets[position + i] = static_cast<char>((static_cast<uint32_t>(valeur) >> (8 * i)) & 0xFF);
}

int32_t LitMot(const QByteArray& octets, int position)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t{static_cast<uint8_t>(octets[position + i])} << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

TEST(TableTV, SortedInsertionKeepsOrderAndFindsEveryKey)
{
    TTableTV table(4, 3, 8);
    std::vector<int32_t> cles(300);
    for (int32_t i = 0; i < 300; ++i)
        cles[static_cast<size_t>(i)] = i * 2;
    std::shuffle(cles.begin(), cles.end(), std::mt19937(7));
    for (const int32_t c : cles)
        AjouteClasse(table, c, std::string(static_cast<size_t>(c % 40), 'x'));
    ASSERT_EQ(table.GetNbElt(), 300);
    std::sort(cles.begin(), cles.end());
    EXPECT_EQ(Cles(table), cles);

    TEltEssai travail;
    struct Cas {
        int32_t cle;
        bool approx;
        int32_t attendu;
    };
    for (const Cas& c : {Cas{0, false, 0}, Cas{250, false, 125}, Cas{598, false, 299}, Cas{251, false, -1},
                         Cas{-5, false, -1}, Cas{251, true, 126}, Cas{-5, true, 0}, Cas{1000, true, 299}}) {
        const TEltEssai cle(c.cle);
        EXPECT_EQ(table.RechercheDicoth(&travail, &cle, c.approx, 0), c.attendu) << c.cle << " " << c.approx;
    }
    const TEltEssai cle(250);
    EXPECT_EQ(table.RechercheDicoth(&travail, &cle, false, 126), -1);
    EXPECT_EQ(table.RechercheDicoth(&travail, &cle, false, 300), -1);
}

TEST(TableTV, EqualElementsAndTheEdgesOfSortedInsertion)
{
    TTableTV table(10, 10, 10);
    EXPECT_EQ(AjouteClasse(table, 20), 0);
    EXPECT_EQ(AjouteClasse(table, 10), 0);
    EXPECT_EQ(AjouteClasse(table, 30), 2);
    EXPECT_EQ(AjouteClasse(table, 5), 0);
    // An equal element goes in front of the equal element the placement met.
    EXPECT_EQ(AjouteClasse(table, 20, "second"), 2);
    EXPECT_EQ(Contenu(table), (std::vector<std::string>{"5:e5", "10:e10", "20:second", "20:e20", "30:e30"}));
    // The exact search gives the lowest index among equals.
    TEltEssai travail;
    const TEltEssai cle(20);
    EXPECT_EQ(table.RechercheDicoth(&travail, &cle, false, 0), 2);
    EXPECT_EQ(travail.texte, "second");
}

TEST(TableTV, EmptyTableAnswersWithoutReading)
{
    TTableTV table(5, 5, 5);
    TEltEssai travail(77, "inchangé");
    const TEltEssai cle(3);
    EXPECT_EQ(table.RechercheDicoth(&travail, &cle, true, 0), -1);
    int32_t pos = 42;
    bool avant = true;
    bool egal = true;
    table.RechercheDichotomiqueApprochee(-1, pos, avant, &cle, &travail, &egal);
    EXPECT_EQ(pos, 42);
    EXPECT_TRUE(avant);
    EXPECT_TRUE(egal);
    TEltEssai a, b;
    TProgressionNotee progression;
    table.Classement(&a, &b, &progression);
    EXPECT_EQ(progression.positions, (std::vector<int>{0, 100}));
    EXPECT_EQ(travail.cle, 77);
}

TEST(TableTV, ReadingOutsideTheIndexCapacity)
{
    TTableTV table(500, 10, 10);
    TEltEssai elt(1, "un");
    table.Ajoute(&elt);
    TEltEssai travail(9, "neuf");
    try {
        table.Lit(500, &travail);
        FAIL() << "pas d'exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), UnicodeString(u"Indice alloc erreur : 500 500"));
    }
    EXPECT_EQ(table.Lit(-1, &travail), &travail);
    EXPECT_EQ(travail.cle, 9);
    table.Lit(0, &travail);
    EXPECT_EQ(travail.texte, "un");
}

TEST(TableTV, ConstructionNeedsACountAndAMeanSize)
{
    struct Cas {
        int32_t nombre;
        int32_t moyenne;
        const char16_t* message;
    };
    for (const Cas& c : {Cas{0, 10, u"Erreur allocation mémoire GL DI"}, Cas{10, 0, u"Erreur allocation mémoire GL DC"}}) {
        try {
            TTableTV table(c.nombre, 10, c.moyenne);
            ADD_FAILURE() << "pas d'exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), UnicodeString(c.message));
        }
    }
}

TEST(TableTV, InsertionAtAnIndex)
{
    struct Cas {
        int32_t indice;
        int32_t retour;
        std::vector<int32_t> cles;
    };
    for (const Cas& c : {Cas{0, 0, {9, 1, 2, 3}}, Cas{2, 2, {1, 2, 9, 3}}, Cas{3, 3, {1, 2, 3, 9}},
                         Cas{4, 0, {1, 2, 3, 9}}, Cas{-1, 0, {1, 2, 3, 9}}}) {
        TTableTV table(2, 2, 4);
        for (int32_t k = 1; k <= 3; ++k) {
            TEltEssai e(k, "t");
            table.Ajoute(&e);
        }
        TEltEssai neuf(9, "neuf");
        EXPECT_EQ(table.Insere(c.indice, &neuf), c.retour) << c.indice;
        EXPECT_EQ(Cles(table), c.cles) << c.indice;
    }
}

TEST(TableTV, ChangeRewritesInPlaceOrAppendsThenCompactionReclaims)
{
    TTableTV table(4, 4, 16);
    for (int32_t k = 1; k <= 3; ++k) {
        TEltEssai e(k, "texte" + std::to_string(k));
        table.Ajoute(&e);
    }
    const int32_t utilises = table.GetTailleUtilisee();
    TEltEssai travail;
    TEltEssai court(2, "ab");
    EXPECT_EQ(table.Change(1, &travail, &court), 1);
    EXPECT_EQ(table.GetTailleUtilisee(), utilises);
    TEltEssai long_(2, std::string(50, 'L'));
    EXPECT_EQ(table.Change(1, &travail, &long_), 1);
    EXPECT_EQ(table.GetTailleUtilisee(), utilises + 55);
    EXPECT_EQ(Contenu(table), (std::vector<std::string>{"1:texte1", "2:" + std::string(50, 'L'), "3:texte3"}));

    table.ReorganiseTableChn(&travail);
    EXPECT_EQ(table.GetTailleUtilisee(), 11 + 55 + 11);
    EXPECT_EQ(Contenu(table), (std::vector<std::string>{"1:texte1", "2:" + std::string(50, 'L'), "3:texte3"}));
    EXPECT_EQ(table.Change(3, &travail, &court), -1);
}

TEST(TableTV, RemovalNeverOverwritesTheNextElement)
{
    TTableTV table(4, 4, 16);
    for (const char* texte : {"a", "bb", "ccc"}) {
        TEltEssai e(static_cast<int32_t>(std::strlen(texte)), texte);
        table.Ajoute(&e);
    }
    // A filler longer than the removed element's bytes is not written.
    TEltEssai bourre(0, "un remplissage bien plus long");
    table.Supprime(0, &bourre);
    EXPECT_EQ(Contenu(table), (std::vector<std::string>{"2:bb", "3:ccc"}));
    TEltEssai vide(0, "");
    table.Supprime(1, &vide);
    EXPECT_EQ(Contenu(table), (std::vector<std::string>{"2:bb"}));
    table.Supprime(5, &vide);
    table.Supprime(-1, &vide);
    EXPECT_EQ(table.GetNbElt(), 1);
    TEltEssai travail;
    EXPECT_EQ(static_cast<TEltEssai*>(table.Lit(1, &travail))->cle, 1) << "freed entry reads offset 0";
}

TEST(TableTV, SortedReplacementMovesTheElementToItsPlace)
{
    struct Cas {
        int32_t indice;
        int32_t cle;
        int32_t retour;
        std::vector<int32_t> cles;
    };
    for (const Cas& c : {Cas{0, 60, 2, {30, 50, 60, 70}}, Cas{3, 20, 1, {10, 20, 30, 50}}, Cas{0, 99, 3, {30, 50, 70, 99}},
                         Cas{3, 1, 0, {1, 10, 30, 50}}, Cas{1, 35, 1, {10, 35, 50, 70}}}) {
        TTableTV table(4, 4, 8);
        for (const int32_t k : {10, 30, 50, 70})
            AjouteClasse(table, k);
        TEltEssai elt(c.cle, "n");
        TEltEssai travail;
        EXPECT_EQ(table.ChangeClasse(c.indice, &elt, &travail), c.retour) << c.indice << " " << c.cle;
        EXPECT_EQ(Cles(table), c.cles) << c.indice << " " << c.cle;
    }
}

TEST(TableTV, ShellSortOrdersAndReportsEachPass)
{
    TTableTV table(10, 10, 10);
    std::mt19937 alea(3);
    std::vector<int32_t> cles;
    for (int i = 0; i < 100; ++i) {
        cles.push_back(static_cast<int32_t>(alea() % 50));
        TEltEssai e(cles.back(), std::string(static_cast<size_t>(i % 7), 'z'));
        table.Ajoute(&e);
    }
    const int32_t utilises = table.GetTailleUtilisee();
    TEltEssai a, b;
    TProgressionNotee progression;
    table.Classement(&a, &b, &progression);
    std::sort(cles.begin(), cles.end());
    EXPECT_EQ(Cles(table), cles);
    EXPECT_EQ(progression.positions, (std::vector<int>{0, 33, 66, 100}));
    EXPECT_EQ(table.GetTailleUtilisee(), utilises) << "only index entries move";
}

TEST(TableTV, ShellSortToleratesAComparisonThatIsNotAnOrder)
{
    // Each comparison answers at random: the entries must stay a permutation of the elements.
    class TEltCapricieux : public TEltEssai {
    public:
        int EltCmp(const TEltBaseTV&) const override { return static_cast<int>(alea() % 3) - 1; }
        mutable std::mt19937 alea{11};
    };
    TTableTV table(10, 10, 10);
    for (int32_t k = 0; k < 200; ++k) {
        TEltEssai e(k, "x");
        table.Ajoute(&e);
    }
    TEltCapricieux a, b;
    table.Classement(&a, &b, nullptr);
    std::vector<int32_t> cles = Cles(table);
    std::sort(cles.begin(), cles.end());
    for (int32_t k = 0; k < 200; ++k)
        ASSERT_EQ(cles[static_cast<size_t>(k)], k);
}

TEST(TableTV, StreamsBackAsWrittenByPointerAndByReference)
{
    TTableTV table(3, 7, 5);
    for (int32_t k = 0; k < 40; ++k)
        AjouteClasse(table, (k * 17) % 40, std::string(static_cast<size_t>(k % 9), 'a' + static_cast<char>(k % 26)));
    TEltEssai travail;
    table.Supprime(5, &travail);
    const QByteArray octets = Ecrit(table);
    EXPECT_EQ(LitMot(octets, kVersionObjet), 2);

    ipmemstream is(octets);
    std::unique_ptr<TTableTV> lue;
    is >> lue;
    ASSERT_TRUE(lue);
    EXPECT_TRUE(is.good());
    EXPECT_EQ(Contenu(*lue), Contenu(table));
    EXPECT_EQ(lue->GetCapaciteIndex(), table.GetCapaciteIndex());
    EXPECT_EQ(lue->GetTailleTampon(), table.GetTailleTampon());
    EXPECT_EQ(lue->GetPas(), 7);
    AjouteClasse(*lue, 1000);
    EXPECT_EQ(lue->GetNbElt(), table.GetNbElt() + 1);

    TTableTV parReference(1, 1, 1);
    ipmemstream is2(octets);
    is2 >> parReference;
    EXPECT_TRUE(is2.good());
    EXPECT_EQ(Contenu(parReference), Contenu(table));

    opmemstream os;
    os << static_cast<const TTableTV*>(nullptr);
    ipmemstream is3(os.Data());
    is3 >> lue;
    EXPECT_FALSE(lue);
}

TEST(TableTV, GrowthStepOfOlderAndOversizedStreams)
{
    TTableTV table(2, 6000, 5);
    EXPECT_EQ(table.GetPas(), 6000);
    AjouteClasse(table, 1);
    QByteArray octets = Ecrit(table);
    {
        ipmemstream is(octets);
        std::unique_ptr<TTableTV> lue;
        is >> lue;
        ASSERT_TRUE(lue);
        EXPECT_EQ(lue->GetPas(), 5000);
    }
    // Version 1 has no growth step at the end.
    PoseMot(octets, kVersionObjet, 1);
    PoseMot(octets, kTailleObjet, LitMot(octets, kTailleObjet) - 4);
    octets.chop(4);
    ipmemstream is(octets);
    std::unique_ptr<TTableTV> lue;
    is >> lue;
    ASSERT_TRUE(lue);
    EXPECT_EQ(lue->GetPas(), 50);
    EXPECT_EQ(Cles(*lue), (std::vector<int32_t>{1}));
}

TEST(TableTV, DamagedStreamsFailWithoutATable)
{
    TTableTV table(4, 4, 8);
    for (const int32_t k : {3, 1, 2})
        AjouteClasse(table, k);
    const QByteArray bon = Ecrit(table);
    const int32_t utilises = table.GetTailleUtilisee();
    struct Cas {
        const char* quoi;
        int position;  // from the start of the table's data
        int32_t valeur;
    };
    for (const Cas& c : {Cas{"count above the capacity", 0, 9}, Cas{"negative count", 0, -1},
                         Cas{"used bytes above the buffer", 12, 1000}, Cas{"negative used bytes", 12, -4},
                         Cas{"buffer of two gigabytes", 16, 0x7FFFFFF0}, Cas{"capacity of a billion", 4, 1000000000},
                         Cas{"offset past the used bytes", 24, utilises + 1}, Cas{"negative offset", 28, -8}}) {
        QByteArray octets = bon;
        PoseMot(octets, kDonnees + c.position, c.valeur);
        ipmemstream is(octets);
        std::unique_ptr<TTableTV> lue;
        is >> lue;
        EXPECT_FALSE(lue) << c.quoi;
        EXPECT_TRUE(is.fail()) << c.quoi;
    }
    for (int coupe = 1; coupe < bon.size() - kDonnees; coupe += 3) {
        ipmemstream is(bon.left(bon.size() - coupe));
        std::unique_ptr<TTableTV> lue;
        is >> lue;
        EXPECT_FALSE(lue) << coupe;
    }
    // A refused read leaves an existing table as it was.
    QByteArray octets = bon;
    PoseMot(octets, kDonnees, 9);
    TTableTV existante(1, 1, 1);
    AjouteClasse(existante, 42);
    ipmemstream is(octets);
    is >> existante;
    EXPECT_TRUE(is.fail());
    EXPECT_EQ(Cles(existante), (std::vector<int32_t>{42}));
}

// An empty table's stream carries no bytes to measure elements by: the mean size and the growth step
// it states are all the first append has to size the buffer, so they must not claim gigabytes.
TEST(TableTV, StoredSizingOfAnEmptyTableStaysWithinItsMargin)
{
    const QByteArray vide = Ecrit(TTableTV(1, 1, 1));
    ASSERT_EQ(vide.size(), kDonnees + 28);
    struct Cas {
        const char* quoi;
        int32_t capacite;
        int32_t tailleMoyenne;
        int32_t pas;
    };
    for (const Cas& c : {Cas{"large mean size", 0, 320000, 5000}, Cas{"large capacity", 1000000, 2200, 1},
                         Cas{"largest mean size", 1000000, 0x7FFFFFFF, 5000},
                         Cas{"negative mean size", 0, -7, 5}, Cas{"negative growth step", 3, 20, -1000}}) {
        QByteArray octets = vide;
        PoseMot(octets, kDonnees + 4, c.capacite);
        PoseMot(octets, kDonnees + 16, 0);
        PoseMot(octets, kDonnees + 20, c.tailleMoyenne);
        PoseMot(octets, kDonnees + 24, c.pas);
        ipmemstream is(octets);
        std::unique_ptr<TTableTV> lue;
        is >> lue;
        ASSERT_TRUE(lue) << c.quoi;
        EXPECT_GE(lue->GetPas(), 1) << c.quoi;
        for (int32_t k = 0; k < 3; ++k)
            AjouteClasse(*lue, k);
        EXPECT_EQ(Cles(*lue), (std::vector<int32_t>{0, 1, 2})) << c.quoi;
        EXPECT_LE(lue->GetTailleTampon(), 64 << 20) << c.quoi;
    }
}

TEST(TableTV, CopyHoldsTheSameElements)
{
    TTableTV table(2, 2, 3);
    for (const int32_t k : {5, 4, 6})
        AjouteClasse(table, k);
    TTableTV copie(&table);
    AjouteClasse(table, 1);
    EXPECT_EQ(Cles(copie), (std::vector<int32_t>{4, 5, 6}));
    EXPECT_EQ(Cles(table), (std::vector<int32_t>{1, 4, 5, 6}));
}

TEST(TableTV, TextFieldsAreCutButTheReadingPositionIsNot)
{
    std::vector<char> tampon(64, '\x7F');
    char* p = tampon.data();
    EcritChn("abcdefgh", p);
    EcritChn(static_cast<const char*>(nullptr), p);
    EcritChn(u"Łódź 𝄞", p, 10);
    EcritChn(u"ab𝄞", p, 3);  // the pair does not fit in three units
    EXPECT_EQ(GetTailleChn(u"Łódź 𝄞"), 12);

    p = tampon.data();
    char court[4];
    LitChn(court, p, 3);
    EXPECT_STREQ(court, "abc");
    EXPECT_EQ(p, tampon.data() + 9);
    char vide[4];
    LitChn(vide, p, -1);
    EXPECT_STREQ(vide, "");
    char16_t large[11];
    LitChn(large, p, 10);
    EXPECT_EQ(UnicodeString(large), UnicodeString(u"Łódź 𝄞"));
    char16_t coupe[4];
    LitChn(coupe, p, 3);
    EXPECT_EQ(UnicodeString(coupe), UnicodeString(u"ab"));
    char16_t etroit[3];
    char* q = tampon.data() + 10;
    LitChn(etroit, q, 2);
    EXPECT_EQ(UnicodeString(etroit), UnicodeString(u"Łó"));
    EXPECT_EQ(q, tampon.data() + 10 + 13);
}
