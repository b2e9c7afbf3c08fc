// Case and accents, particles and small words.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

char Ansi(const char* utf8Letter)
{
    const AnsiString s = ANSI(utf8Letter);
    EXPECT_EQ(s.Length(), 1) << utf8Letter;
    return s[1];
}

std::string Lower0(const char* utf8, int type)
{
    char tampon[100];
    std::strcpy(tampon, ANSI(utf8).c_str());
    return AnsiToUtf8(AnsiString(LowerChaine0(tampon, tampon, type)));
}

std::string Utf8(const AnsiString& s)
{
    return AnsiToUtf8(s);
}

}  // namespace

TEST(CaseAndAccents, SingleCharactersOverEveryCp1252Letter)
{
    // small letter, capital with accent, capital without accent
    const struct { const char* small; const char* capital; const char* plain; } letters[] = {
        {"à", "À", "A"}, {"á", "Á", "A"}, {"â", "Â", "A"}, {"ã", "Ã", "A"}, {"ä", "Ä", "A"}, {"å", "Å", "A"},
        {"ç", "Ç", "C"}, {"è", "È", "E"}, {"é", "É", "E"}, {"ê", "Ê", "E"}, {"ë", "Ë", "E"}, {"ì", "Ì", "I"},
        {"í", "Í", "I"}, {"î", "Î", "I"}, {"ï", "Ï", "I"}, {"ñ", "Ñ", "N"}, {"ò", "Ò", "O"}, {"ó", "Ó", "O"},
        {"ô", "Ô", "O"}, {"õ", "Õ", "O"}, {"ö", "Ö", "O"}, {"ù", "Ù", "U"}, {"ú", "Ú", "U"}, {"û", "Û", "U"},
        {"ü", "Ü", "U"}, {"ý", "Ý", "Y"}, {"ÿ", "Ÿ", "Y"}, {"æ", "Æ", "Æ"}, {"œ", "Œ", "Œ"}, {"ø", "Ø", "Ø"},
        {"ß", "ß", "ß"}, {"µ", "µ", "µ"}, {"¹", "¹", "¹"}, {"³", "³", "³"}, {"¿", "¿", "¿"},
        // Letters the tables do not hold keep their accents and their case.
        {"š", "š", "š"}, {"ž", "ž", "ž"}, {"ð", "ð", "ð"}, {"þ", "þ", "þ"},
    };
    for (const auto& l : letters) {
        const char small = Ansi(l.small), capital = Ansi(l.capital), plain = Ansi(l.plain);
        EXPECT_EQ(ToUpperAcc(small), capital) << l.small;
        EXPECT_EQ(ToUpperNonAcc(small), plain) << l.small;
        EXPECT_EQ(ToLowerAcc(capital), small) << l.capital;
        EXPECT_EQ(ToUpperAcc(capital), capital) << l.capital;
        const bool inTables = std::strchr(ConvAccenMajAcc, small) != nullptr;
        EXPECT_EQ(IsCarAnsi(small), inTables) << l.small;
        EXPECT_EQ(IsCarMajAnsi(capital), inTables) << l.capital;
    }
    // Capitals lose their accent too; Ø keeps its stroke in the 8-bit tables.
    const char* capitals[][2] = {{"À", "A"}, {"Ç", "C"}, {"É", "E"}, {"Ï", "I"}, {"Ñ", "N"}, {"Ö", "O"},
                                 {"Ü", "U"}, {"Ý", "Y"}, {"Ÿ", "Y"}, {"Æ", "Æ"}, {"Œ", "Œ"}, {"Ø", "Ø"}};
    for (const auto& c : capitals)
        EXPECT_EQ(ToUpperNonAcc(Ansi(c[0])), Ansi(c[1])) << c[0];
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_EQ(ToUpperAcc(c), c - 'a' + 'A');
        EXPECT_EQ(ToUpperNonAcc(c), c - 'a' + 'A');
        EXPECT_EQ(ToLowerAcc(static_cast<char>(c - 'a' + 'A')), c);
        EXPECT_TRUE(IsCarAnsi(c));
        EXPECT_FALSE(IsCarMajAnsi(c));
        EXPECT_TRUE(IsCarMajAnsi(static_cast<char>(c - 'a' + 'A')));
    }
    EXPECT_FALSE(IsCarAnsi('1'));
    EXPECT_FALSE(IsCarAnsi('-'));
    EXPECT_FALSE(IsCarAnsi(0));
    EXPECT_FALSE(IsCarMajAnsi(Ansi("é")));
    EXPECT_EQ(RetSuivCar(ConvAccenMajAcc, 'q', 0), 'q');
    EXPECT_EQ(RetSuivCar(ConvAccenMajAcc, 'q', 'x'), 'x');
    EXPECT_EQ(asConvAccenMajAcc(), AnsiString(ConvAccenMajAcc));
}

TEST(CaseAndAccents, UpperCaseWithAndWithoutAccentsInEveryForm)
{
    EXPECT_EQ(UpperANSIChaineAS(ANSI("Hélène"), 1), ANSI("HÉLÈNE"));
    EXPECT_EQ(UpperANSIChaineAS(ANSI("Hélène"), 2), ANSI("HELENE"));
    EXPECT_EQ(UpperANSIChaineAS(ANSI("œuvre"), 1), ANSI("ŒUVRE"));
    EXPECT_EQ(UpperANSIChaineAS(ANSI("œuvre"), 2), ANSI("ŒUVRE"));
    EXPECT_EQ(UpperANSIChaineAS(UnicodeString(u"Hélène"), 2), UnicodeString(u"HELENE"));
    EXPECT_EQ(UpperANSIChaineAS(UnicodeString(u"łódź"), 2), UnicodeString(u"LODZ"));

    char16_t lodz[] = u"łódź";
    EXPECT_EQ(UnicodeString(UpperANSIChaine0(lodz, lodz, 2)), UnicodeString(u"LODZ"));
    char16_t lodzAcc[] = u"łódź";
    EXPECT_EQ(UnicodeString(UpperANSIChaine0(lodzAcc, lodzAcc, 1)), UnicodeString(u"ŁÓDŹ"));

    // ø loses no stroke in any form without accents.
    char o[2] = {Ansi("ø"), 0};
    EXPECT_EQ(Utf8(AnsiString(UpperANSIChaine0(o, o, 2))), "Ø");
    EXPECT_EQ(Utf8(UpperANSIChaineAS(ANSI("ø"), 2)), "Ø");
    EXPECT_EQ(UpperANSIChaineAS(UnicodeString(u"ø"), 2), UnicodeString(u"Ø"));
    char16_t o16[] = u"ø";
    EXPECT_EQ(UnicodeString(UpperANSIChaine0(o16, o16, 2)), UnicodeString(u"Ø"));

    char copie[20];
    EXPECT_STREQ(UpperChaine0(copie, ANSI("élan").c_str(), ConvAccenMajNonAcc), "ELAN");
}

TEST(CaseAndAccents, SmallLettersWithCapitalsByType)
{
    const struct { const char* text; int type; const char* zeroTerminated; const char* counted; } cases[] = {
        {"JEAN-PIERRE DE LA FONTAINE", 1, "Jean-Pierre de la Fontaine", "Jean-Pierre De La Fontaine"},
        {"JEAN-PIERRE DE LA FONTAINE", 2, "Jean-Pierre de la fontaine", "Jean-pierre de la fontaine"},
        {"JEAN-PIERRE DE LA FONTAINE", 3, "Jean-Pierre de la Fontaine", "Jean-Pierre de la Fontaine"},
        {"JEAN-PIERRE DE LA FONTAINE", 0, "jean-pierre de la fontaine", "jean-pierre de la fontaine"},
        {"A", 2, "a", "A"},
        {"DE GAULLE", 1, "de Gaulle", "De Gaulle"},
        {"la fontaine", 3, "La Fontaine", "la Fontaine"},
        {"JEAN P", 1, "Jean p", "Jean P"},
        {"ÉLODIE D'ARC", 1, "Élodie d'Arc", "Élodie D'Arc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Lower0(c.text, c.type), c.zeroTerminated) << c.text << " type " << c.type;
        EXPECT_EQ(Utf8(LowerChaineAS(ANSI(c.text), c.type)), c.counted) << c.text << " type " << c.type;
        EXPECT_EQ(ToUtf8(LowerChaineUS(FromUtf8(c.text), c.type)), c.counted) << c.text << " type " << c.type;
    }
    EXPECT_EQ(LowerChaineUS(UnicodeString(u"ŁUKASZ"), 2), UnicodeString(u"Łukasz"));
}

TEST(CaseAndAccents, StyleSwitchInEveryForm)
{
    char huit[20];
    std::strcpy(huit, ANSI("élan").c_str());
    EXPECT_STREQ(ChangeStyleMajMin(huit, 1, 0), "ELAN");
    std::strcpy(huit, ANSI("élan").c_str());
    EXPECT_EQ(Utf8(AnsiString(ChangeStyleMajMin(huit, 0, 0))), "ÉLAN");
    std::strcpy(huit, ANSI("élan").c_str());
    EXPECT_EQ(Utf8(AnsiString(ChangeStyleMajMin(huit, 3, 0))), "élan");
    char16_t seize[] = u"élan";
    EXPECT_EQ(UnicodeString(ChangeStyleMajMin(seize, 1, 0)), UnicodeString(u"ELAN"));
    char16_t nom[] = u"ÉLODIE DE LA TOUR";
    EXPECT_EQ(UnicodeString(ChangeStyleMajMin(nom, 2, 1)), UnicodeString(u"Élodie de la Tour"));
    UnicodeString u = u"élan";
    EXPECT_EQ(ChangeStyleMajMin(u, 1, 0), UnicodeString(u"ELAN"));
    EXPECT_EQ(u, UnicodeString(u"ELAN"));
    EXPECT_EQ(ChangeStyleMajMin(u, 3, 0), UnicodeString(u"ELAN"));
    EXPECT_EQ(ChangeStyleMajMin(u, 2, 2), UnicodeString(u"Elan"));
}

TEST(CaseAndAccents, RemoveAccentsAndRaiseWordStarts)
{
    EXPECT_EQ(SupprimerAccents(UnicodeString(u"Ærø Ñandú")), UnicodeString(u"Æro Nandu"));
    EXPECT_EQ(SupprimerAccents(UnicodeString(u"Ýves")), UnicodeString(u"Ýves"));
    EXPECT_EQ(SupprimerAccents(UnicodeString(u"ÀÉÎÕÜçÿ")), UnicodeString(u"AEIOUcy"));
    EXPECT_EQ(UpperFirstLetterWord("jean  de la fontaine"), AnsiString("Jean  De La Fontaine"));
    EXPECT_EQ(UpperFirstLetterWord("1er\tmai"), AnsiString("1Er\tMai"));
}

TEST(Particles, RecogniseParticlesAndSmallWords)
{
    const struct { const char* text; int particle; } particles[] = {
        {"de la Fontaine", 2}, {"d'Artagnan", 1}, {"van", 3}, {"vanhove", 0}, {"De la Fontaine", 0},
        {"d", 1}, {"del Rio", 3}, {"della", 5}, {"", 0},
    };
    for (const auto& c : particles) {
        EXPECT_EQ(Particule(c.text), c.particle) << c.text;
        EXPECT_EQ(Particule(ToUnicode(c.text).c_str()), c.particle) << c.text;
    }
    const struct { const char* text; int smallWord; } smallWords[] = {
        {"de la Fontaine", 3}, {"rue du Bac", 4}, {"Jean", 0}, {"la", 0}, {" x", 1}, {"s/s Loire", 4},
    };
    for (const auto& c : smallWords) {
        EXPECT_EQ(PetitsMots(c.text), c.smallWord) << c.text;
        EXPECT_EQ(PetitsMots(ToUnicode(c.text).c_str()), c.smallWord) << c.text;
    }
    const struct { const char* word; int length; } words[] = {
        {"de", 2}, {"del", 3}, {"dell", 4}, {"ke", 2}, {"vo", 2}, {"g", 1}, {"dex", 0}, {"Van", 0},
        {"w", 0}, {"d'", 1}, {"l'", 1}, {" de", 3}, {"", 0},
    };
    for (const auto& c : words)
        EXPECT_EQ(EstCeUneParticule(c.word), c.length) << c.word;
    EXPECT_TRUE(RetourneToutesParticules().view().starts_with("a "));
    EXPECT_TRUE(RetournePetitsMots().view().ends_with(" y "));
}

TEST(Particles, SkipAndCutAtParticles)
{
    const struct { const char* name; const char* cut; } cuts[] = {
        {"de La Fontaine", "de "}, {"van der MEER", "van der "}, {"DUPONT", ""}, {"Dupont", ""},
        {"de la *", "de la "}, {"", ""}, {"de l'\xC9glise", "de l'"},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(TronqueAParticule(c.name), AnsiString(c.cut)) << c.name;

    const struct { const char* name; const char* rest; } skips[] = {
        {"de la Fontaine", "Fontaine"}, {"d'Artagnan", "Artagnan"}, {"Jean de", "Jean "},
        {"Le Goff", "Le Goff"},         {"DE LA FONTAINE", "DE LA FONTAINE"}, {"vo Braun", "Braun"},
    };
    for (const auto& c : skips) {
        EXPECT_EQ(PasseParticule(AnsiString(c.name)), AnsiString(c.rest)) << c.name;
        EXPECT_EQ(PasseParticule(ToUnicode(c.name)), ToUnicode(c.rest)) << c.name;
    }
    EXPECT_EQ(PasseParticule(UnicodeString(u"de Łęcki")), UnicodeString(u"Łęcki"));
}

TEST(Particles, RemoveSmallWords)
{
    const struct { const char* text; const char* result; } cases[] = {
        {"la tour de la reine", "tour reine"}, {"rue de la paix", "paix"}, {"  la  tour ", "tour"}, {"", ""},
    };
    for (const auto& c : cases) {
        char tampon[40];
        std::strcpy(tampon, c.text);
        EnlevePetitsMots(tampon, nullptr, 0, 0);
        EXPECT_STREQ(tampon, c.result) << c.text;
        EXPECT_EQ(EnlevePetitsMotsANSISTRING(c.text), AnsiString(c.result)) << c.text;
    }
    char propre[40] = "x de y z";
    EnlevePetitsMots(propre, "x;y", ';', 0);
    EXPECT_STREQ(propre, "de z");
    // A text without room to spare is rewritten within its own length.
    char juste[] = "le pont";
    EnlevePetitsMots(juste, nullptr, 0, 0);
    EXPECT_STREQ(juste, "pont");

    char parasite[40] = "St-Jean (de) l'Isle";
    EnleveCarParasite(parasite, "-", nullptr, 0, 0);
    EXPECT_STREQ(parasite, "St-Jean Isle");
}
