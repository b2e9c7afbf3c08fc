// Place and address texts: liaisons, separators, positional places and normalised forms.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

TEST(PlaceTexts, EmptyPlaces)
{
    EXPECT_TRUE(LieuVide(""));
    EXPECT_TRUE(LieuVide("...."));
    EXPECT_FALSE(LieuVide(". ."));
    EXPECT_FALSE(LieuVide("Paris"));
}

TEST(PlaceTexts, LiaisonBeforeATown)
{
    struct SCas {
        const char16_t* lieu;
        const char16_t* attendu;
    };
    const SCas cas[] = {
        {u"Le Mans", u" au Mans"},       {u"le Mans", u" au Mans"},        {u"Les Lilas", u" aux Lilas"},
        {u"LES ANDELYS", u" aux ANDELYS"}, {u"Paris", u" à Paris"},        {u"La Rochelle", u" à La Rochelle"},
        {u"Lesparre", u" à Lesparre"},   {u" Le Mans", u" à  Le Mans"},   {u"Le", u" au"},
        {u"", u" à "},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(ArrangePourLiaisonLieu(c.lieu), UnicodeString(c.attendu)) << UnicodeString(c.lieu).q().toStdString();

    UnicodeString liaison, lieu = u"Le";
    ArrangePourLiaisonLieu(liaison, lieu);
    EXPECT_EQ(liaison, UnicodeString(u" au"));
    EXPECT_EQ(lieu, UnicodeString());
}

TEST(PlaceTexts, ConditionalSeparators)
{
    EXPECT_EQ(Virgule("a", "b", false), AnsiString(","));
    EXPECT_EQ(Virgule("a", "b", true), AnsiString(", "));
    EXPECT_EQ(Virgule(nullptr, "b", true), AnsiString());
    EXPECT_EQ(Virgule("", "b", true), AnsiString());
    EXPECT_EQ(Virgule("a", nullptr, false), AnsiString());
    EXPECT_EQ(Virgule(AnsiString("a"), AnsiString("b"), true), AnsiString(", "));
    EXPECT_EQ(AjoutCarCond("a", "b", true, " -"), AnsiString(" - "));

    for (bool drapeau : {false, true}) {
        EXPECT_EQ(PointVirgule("x", "", drapeau), AnsiString(" ;"));
        EXPECT_EQ(PointVirgule("", "x", drapeau), AnsiString());
        EXPECT_EQ(PointVirgule("x", "y", drapeau), AnsiString(" ; "));
    }
}

TEST(PlaceTexts, PositionalPlaceText)
{
    struct SCas {
        const char16_t* a;
        const char16_t* b;
        const char16_t* c;
        const char16_t* d;
        const char16_t* attendu;
    };
    const SCas cas[] = {
        {u"Paris", u"75", u"Île-de-France", u"France", u"Paris ; 75 ; Île-de-France ; France"},
        {u"Paris", u"", u"", u"France", u"Paris ; ; ; France"},
        {u"Paris", u"75", u"", u"", u"Paris ; 75"},
        {u"", u"", u"", u"France", u" ; ; ; France"},
        {u"", u"", u"", u"", u""},
        {u"  ", u" ", u"", u"   ", u""},
        {u" Paris ", u" 75 ", u"", u"", u"Paris ; 75"},
        {u"Paris", u"", u"IDF", u"", u"Paris ; ; IDF"},
    };
    for (const SCas& c : cas)
        EXPECT_EQ(ConstuitChnLieuPointVirgule(c.a, c.b, c.c, c.d), UnicodeString(c.attendu))
            << UnicodeString(c.attendu).q().toStdString();
}

TEST(PlaceTexts, ParenthesesAndQuotes)
{
    EXPECT_EQ(EntreParenthese(u"", true), UnicodeString());
    EXPECT_EQ(EntreParenthese(u"75", true), UnicodeString(u" (75)"));
    EXPECT_EQ(EntreParenthese(u"75", false), UnicodeString(u"(75)"));
    EXPECT_EQ(EntreGuillemet(""), AnsiString("\"\""));
    EXPECT_EQ(EntreGuillemet("Paris"), AnsiString("\"Paris\""));
}

TEST(PlaceTexts, NormalisedCountriesAddressesAndNames)
{
    struct SCas {
        AnsiString (*routine)(const AnsiString&);
        const char* texte;  // UTF-8
        const char* attendu;
    };
    const SCas cas[] = {
        {ArrangePays, " fr ", ""},
        {ArrangePays, "France", ""},
        {ArrangePays, "F", ""},
        {ArrangePays, "Belgique (B)", "BELGIQUE B"},
        {ArrangePays, "Côte-d'Ivoire", "COTEDIVOIRE"},
        {ArrangePays, "Pays-Bas", "PAYSBAS"},
        {ArrangePays, "États   Unis", "ETATS UNIS"},
        {ArrangeNom, "d'Artagnan", "D'ARTAGNAN"},
        {ArrangeNom, "Dupont-Durand (dit « Pépé »)", "DUPONTDURAND DIT « PEPE »"},
        {ArrangeAdresse, "12, rue de l'Église", "12 RUE DE LEGLISE"},
        {ArrangeAdresse, "3 bis, av. du Maréchal-Foch - 2° étage", "3 BIS AV DU MARECHALFOCH 2 ETAGE"},
        {ArrangeAdresse, "rue X .", "RUE X "},  // a blank left at the end by the removal stays
    };
    for (const SCas& c : cas)
        EXPECT_EQ(c.routine(ANSI(c.texte)), ANSI(c.attendu)) << c.texte;
}
