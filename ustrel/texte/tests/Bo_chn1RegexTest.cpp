// Regular-expression tests, web addresses and e-mail addresses found in texts.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(RegularExpressions, TestedAgainstTexts)
{
    struct SCas {
        const char* texte;
        const char* motif;
        int attendu;
    };
    const SCas cas[] = {
        {"cff", "^[c]?[f]+", 1},
        {"cpf", "^[c]?[f]+", 0},
        {"ff", "^[c]?[f]+", 1},
        {"abc", "(", 0},                 // does not compile
        {"père de", "(p|m)[^ ]+re", 1},  // accented bytes match the negated set
        {"abc", "", 1},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(ExpressionReguliere(ANSI(c.texte).c_str(), c.motif), c.attendu) << c.texte << " ~ " << c.motif;
    EXPECT_EQ(ExpressionReguliere(nullptr, "a"), -1);
    EXPECT_EQ(ExpressionReguliere("a", nullptr), -1);
}

TEST(RegularExpressions, WholeMatchReturned)
{
    AnsiString trouve = "avant";
    EXPECT_TRUE(MatchRegex("[0-9]+", "né en 1789 à Paris", trouve));
    EXPECT_EQ(trouve, AnsiString("1789"));
    EXPECT_TRUE(MatchRegex(ANSI("(né|née) en ([0-9]{4})"), ANSI("Marie, née en 1802"), trouve));
    EXPECT_EQ(trouve, ANSI("née en 1802"));
    trouve = "avant";
    EXPECT_FALSE(MatchRegex("[0-9]+", "sans date", trouve));
    EXPECT_FALSE(MatchRegex("([0-9]", "1789", trouve));
    EXPECT_EQ(trouve, AnsiString("avant"));  // written only on success

    UnicodeString u = u"avant";
    EXPECT_TRUE(MatchRegex(UnicodeString(u"é[a-z]+"), UnicodeString(u"L'église Saint-Étienne"), u));
    EXPECT_EQ(u, UnicodeString(u"église"));
    // [[:alpha:]] is ASCII: the bytes of "é" are not letters.
    EXPECT_TRUE(MatchRegex(UnicodeString(u"[[:alpha:]]+"), UnicodeString(u"été"), u));
    EXPECT_EQ(u, UnicodeString(u"t"));
}

TEST(RegularExpressions, WebAddressesFoundInTexts)
{
    struct SCas {
        const char16_t* texte;
        bool trouve;
        const char16_t* adresse;
    };
    const SCas cas[] = {
        {u"Voir https://archives.example.org/registre?id=12.", true, u"https://archives.example.org/registre?id=12"},
        {u"(source : http://example.fr/acte)", true, u"http://example.fr/acte"},
        {u"lien http://fr.example.org/wiki/Lyon_(ville) à voir", true, u"http://fr.example.org/wiki/Lyon_(ville)"},
        {u"ftp://a.fr/x puis http://b.fr/y", true, u"ftp://a.fr/x"},
        {u"sur www.geneanet.org/fonds/individus!?;", true, u"www.geneanet.org/fonds/individus"},
        {u"sur www.geneanet.org, voir", true, u"www.geneanet.org"},
        {u"sur WWW.GENEANET.ORG", false, u""},
        {u"sur www.geneanet.ORG", false, u""},
        {u"aucune adresse ici", false, u""},
        {u"  mailto://jean@example.fr  ", true, u"mailto://jean@example.fr"},
    };
    for (const SCas& c : cas) {
        UnicodeString adresse = u"inchangée";
        EXPECT_EQ(SearchUrl(c.texte, adresse), c.trouve) << UnicodeString(c.texte).q().toStdString();
        EXPECT_EQ(adresse, UnicodeString(c.trouve ? c.adresse : u"inchangée"));
    }
}

TEST(RegularExpressions, EmailAddressesAsAWhole)
{
    struct SCas {
        const char* texte;
        bool valide;
        const char* adresse;
    };
    const SCas cas[] = {
        {"  jean.dupont@free.fr  ", true, "jean.dupont@free.fr"},
        {"jean_du-pont@mail.example.com", true, "jean_du-pont@mail.example.com"},
        {"Écrire à jean@free.fr", false, ""},
        {"jean@free.museum", false, ""},  // a last part of five letters or more
        {"jean@f.fr", false, ""},         // at least two characters before the last dot
        {"jean@@free.fr", false, ""},
        {"", false, ""},
    };
    for (const SCas& c : cas) {
        AnsiString adresse = "x";
        EXPECT_EQ(SearchEmail(ANSI(c.texte), adresse), c.valide) << c.texte;
        EXPECT_EQ(adresse, AnsiString(c.valide ? c.adresse : "x")) << c.texte;
    }
}
