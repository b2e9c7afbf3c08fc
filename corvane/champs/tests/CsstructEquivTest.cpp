#include "corvane/champs/Csstruct.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Textes(const TStrings& liste)
{
    std::vector<std::string> textes;
    for (int i = 0; i < liste.Count(); ++i)
        textes.push_back(liste[i].q().toStdString());
    return textes;
}

void Associe(TDefChpsCs& set, const char* libelle, const char* associes)
{
    set.CreatChpCs((AnsiString(libelle) + "\t" + libelle + "\tES").c_str())->asEvenementsAssocies = associes;
}

TEST(EquivChpCs, RestReadsThreeTrimmedLinesOnlyWhenAllAreThere)
{
    TStringList lignes;
    for (const char16_t* l : {u"zéro", u"un", u"  Baptême ou naissance\t", u" NAISSANCE ", u"BAPTEME\r"})
        lignes.Add(UnicodeString(l));
    const TEquivChpCs avant{"a", "b", "c"};
    struct Cas {
        int position;
        bool lu;
        int positionApres;
    };
    for (const Cas& c : {Cas{3, false, 3}, Cas{4, false, 4}, Cas{-1, false, -1}, Cas{2, true, 4}}) {
        TEquivChpCs equiv = avant;
        int position = c.position;
        equiv.Rest(lignes, position);
        EXPECT_EQ(position, c.positionApres) << c.position;
        if (c.lu) {
            EXPECT_EQ(equiv.asLibelleEquiv, ANSI("Baptême ou naissance"));
            EXPECT_EQ(equiv.asChampPrincipal, AnsiString("NAISSANCE"));
            EXPECT_EQ(equiv.asChampEquivalent, AnsiString("BAPTEME"));
        } else {
            EXPECT_EQ(equiv.asChampPrincipal, avant.asChampPrincipal) << c.position;
        }
    }
}

TEST(EquivChpCs, SavedLinesReadBack)
{
    const TEquivChpCs equiv{ANSI("Décès ou équivalent"), "DECES", "INHUMATION"};
    TStringList lignes;
    lignes.Add(UnicodeString(u"avant"));
    equiv.Sauv(lignes);
    equiv.Sauv(lignes);
    ASSERT_EQ(lignes.Count(), 7);
    TEquivChpCs relue;
    int position = 4;
    relue.Rest(lignes, position);
    EXPECT_EQ(position, 6);
    EXPECT_EQ(relue.asLibelleEquiv, equiv.asLibelleEquiv);
    EXPECT_EQ(relue.asChampPrincipal, equiv.asChampPrincipal);
    EXPECT_EQ(relue.asChampEquivalent, equiv.asChampEquivalent);
}

TEST(EquivChpCs, ScreenLabelComesFromTheSetGiven)
{
    TDefChpsCs set;
    set.CreatChpCs("NAISSANCE\tNaissance\tES");
    EXPECT_EQ(ToUnicode(set.EquivNaissance.RetourneLibelleEcran(set)).q().toStdString(),
              "Naissance ou Donnée équivalente");
    EXPECT_EQ(ToUnicode(set.EquivDeces.RetourneLibelleEcran(set)).q().toStdString(), " ou Donnée équivalente");
    const TDefChpsCs vide;
    EXPECT_EQ(ToUnicode(set.EquivNaissance.RetourneLibelleEcran(vide)).q().toStdString(), " ou Donnée équivalente");
    set.EquivNaissance.asLibelleEquiv = ANSI("Né ou baptisé");
    EXPECT_EQ(set.EquivNaissance.RetourneLibelleEcran(set), ANSI("Né ou baptisé"));
}

TEST(ChpCsEquivalences, AssociatedEventsExpandOnceWithOrWithoutCascade)
{
    TDefChpsCs set;
    Associe(set, "X", "A|B");
    Associe(set, "A", "B|C");
    Associe(set, "C", "A");
    Associe(set, "B", "");
    Associe(set, "R", "MILIT_JUSTICE|DECORATION \"MILIT GRADE\"||bapteme|BAPTEME");
    struct Cas {
        const char* libelle;
        bool cascade;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {"X", false, {"A", "B"}},
        {"X", true, {"A", "B", "C"}},
        {"C", true, {"A", "B", "C"}},
        {"A", true, {"B", "C", "A"}},
        // Blanks also separate, quotes group, empty labels go, case-insensitive duplicates go.
        {"R", false, {"MILIT_JUSTICE", "DECORATION", "MILIT GRADE", "bapteme"}},
    };
    for (const Cas& c : cas) {
        const std::unique_ptr<TStringList> equiv =
            set.RechercheChampsInternePtr(c.libelle, false)->GetEquivalences(set, c.cascade);
        ASSERT_NE(equiv, nullptr) << c.libelle;
        EXPECT_EQ(Textes(*equiv), c.attendu) << c.libelle << c.cascade;
    }
    EXPECT_EQ(set.RechercheChampsInternePtr("B", false)->GetEquivalences(set, true), nullptr);

    // The cascade follows the definitions of the set given, not of another one.
    const TDefChpsCs autre;
    EXPECT_EQ(Textes(*set.VecChpCs[0]->GetEquivalences(autre, true)), (std::vector<std::string>{"A", "B"}));
}

TEST(ChpCsEquivalences, EventAssociatedCountsOnlyWhatItAppends)
{
    TDefChpsCs set;
    Associe(set, "X", "A|B");
    Associe(set, "A", "B|C");
    Associe(set, "C", "A|D");
    struct Cas {
        const char* libelle;
        std::vector<std::string> deja;
        bool cascade;
        int compte;
        std::vector<std::string> attendu;
    };
    const Cas cas[] = {
        {"X", {}, false, 2, {"A", "B"}},
        {"X", {"b"}, false, 1, {"b", "A"}},
        {"X", {}, true, 4, {"A", "B", "C", "D"}},
        {"X#_EQ", {"A"}, true, 1, {"A", "B"}},
        {"C", {}, true, 4, {"A", "B", "C", "D"}},
        {"B", {}, true, 0, {}},
        {"INCONNU", {}, true, 0, {}},
    };
    for (const Cas& c : cas) {
        TStringList resultat;
        for (const std::string& d : c.deja)
            resultat.Add(QString::fromStdString(d));
        EXPECT_EQ(set.GetEventAssociated(ToUnicode(c.libelle), resultat, c.cascade), c.compte) << c.libelle;
        EXPECT_EQ(Textes(resultat), c.attendu) << c.libelle;
    }
}

TEST(ChpCsEquivalences, CascadeReturnsTheCountOfLabelsGiven)
{
    TDefChpsCs set;
    Associe(set, "A", "B");
    TStringList resultat;
    resultat.Add(UnicodeString(u"A"));
    TStringList libelles;
    libelles.SetDelimitedText(UnicodeString(u"A,,B,C"));
    EXPECT_EQ(TChpCs::GetEquivalencesCascades(set, resultat, libelles, true), libelles.Count());
    EXPECT_EQ(Textes(resultat), (std::vector<std::string>{"A", "B", "C"}));
}

}  // namespace
