// OEM, ANSEL and UTF-8 conversions and Unicode texts in streams.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Oem2AnsiDe(const std::string& octets)
{
    std::string copie = octets;
    Oem2Ansi(copie.c_str(), copie.data());
    return copie;
}

std::vector<uint8_t> Octets(TMemoryStream& flux)
{
    return std::vector<uint8_t>(flux.Memory(), flux.Memory() + flux.Size());
}

}  // namespace

TEST(CharacterSets, OemBytesAgainstAnsiLetters)
{
    struct SCas {
        std::string oem;
        const char* ansi;  // UTF-8 of the cp1252 text
    };
    const SCas cas[] = {
        {"\x90\x82\x8A", "Ééè"},
        {"\xB0uvre", "Œuvre"},
        {"\x85 \x87\x80 \xF8 \x9C", "à çÇ ° £"},
        {"Dupont 12", "Dupont 12"},  // ASCII passes
    };
    for (const SCas& c : cas) {
        EXPECT_EQ(Oem2AnsiDe(c.oem), ANSI(c.ansi).str()) << c.ansi;
        EXPECT_EQ(Ansi2Oem(ANSI(c.ansi)).str(), c.oem) << c.ansi;
    }
    // 0xE7 stands for Ÿ and Þ: Ÿ wins when reading; Þ and þ keep their own bytes when writing.
    EXPECT_EQ(Oem2AnsiDe("\xE7"), ANSI("Ÿ").str());
    EXPECT_EQ(Ansi2Oem(ANSI("Þþ")).str(), "\xE7\xE8");

    // Every letter of the table comes back, but Þ, which reads back as Ÿ.
    const AnsiString lettres = ANSI("ŒœØøŸ¥ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝßàáâãäåæçèéêëìíîïðñòóôõöùúûüýþÿµ°£");
    EXPECT_EQ(Oem2AnsiDe(Ansi2Oem(lettres).str()), lettres.str());

    char tampon[8] = "\x82t\x82";
    EXPECT_STREQ(Oem2Ansi(tampon, tampon), ANSI("été").c_str());  // in place
    char vide[1] = "";
    EXPECT_STREQ(Oem2Ansi(nullptr, vide), "");
}

TEST(CharacterSets, OemBytesReadAsCp1252In16BitText)
{
    // OEM 0x90 0x82 0x8A read as cp1252 are U+0090, U+201A and U+0160.
    const UnicodeString lu = ToUnicode(AnsiString("\x90\x82\x8A et \xE7"));
    std::u16string texte(lu.c_str(), lu.Length());
    Oem2Ansi(texte.c_str(), texte.data());
    EXPECT_EQ(UnicodeString(texte.c_str()), UnicodeString(u"Ééè et Ÿ"));
}

TEST(CharacterSets, AnselRoundTrips)
{
    struct SCas {
        const char* ansi;  // UTF-8 of the cp1252 text
        std::string ansel;
    };
    const SCas cas[] = {
        {"Élodie", "\xE2" "Elodie"},
        {"Müller", "M\xE8uller"},
        {"Søren", "S\xB2oren"},
        {"ØRSTED", "\xA2ORSTED"},
        {"Françoise Ÿ", "Fran\xF0" "coise \xE8Y"},
        {"Œuvre, cœur, Æ, æ, £, ß", "\xA6uvre, c\xB6ur, \xA5, \xB5, \xB9, \xCF"},
        {"nº 5", "n\xA1 5"},
        {"Ñandú à", "\xE4Nand\xE2u \xE1" "a"},
        {"Ångström", "\xEA" "Angstr\xE8om"},
    };
    for (const SCas& c : cas) {
        EXPECT_EQ(Ansi2Ansel(ANSI(c.ansi)).str(), c.ansel) << c.ansi;
        EXPECT_EQ(Ansel2Ansi(AnsiString(c.ansel)), ANSI(c.ansi)) << c.ansi;
    }
}

TEST(CharacterSets, AnselOutsideItsTablesPassesUnchanged)
{
    EXPECT_EQ(Ansel2Ansi(AnsiString("\xE2x")).str(), "\xE2x");      // no acute x
    EXPECT_EQ(Ansel2Ansi(AnsiString("\xE2\xE8u")).str(), "\xE2\xFC");  // the next mark still composes
    EXPECT_EQ(Ansel2Ansi(AnsiString("Stra\xCF")).str(), ANSI("Straß").str());  // a letter at the end
    EXPECT_EQ(Ansel2Ansi(AnsiString("\xE2")).str(), "\xE2");         // a mark at the end stays
    EXPECT_EQ(Ansel2Ansi(AnsiString("\xA3\xC3")).str(), "\xA3\xC3");
    EXPECT_EQ(Ansi2Ansel(ANSI("© ¿")), ANSI("© ¿"));
}

TEST(CharacterSets, Utf16ToUtf8AndToTheAnsiCodePage)
{
    const std::u16string texte = u"Zoë € Wałęsa";
    EXPECT_EQ(to_utf8(texte), "Zo\xC3\xAB \xE2\x82\xAC Wa\xC5\x82\xC4\x99sa");
    EXPECT_EQ(to_ACP(texte), "Zo\xEB \x80 Walesa");  // best fit for the Polish letters
    EXPECT_EQ(to_utf8(texte.c_str(), 3), "Zo\xC3\xAB");
    EXPECT_EQ(to_utf8(u""), "");
    EXPECT_EQ(to_ACP(nullptr, 4), "");
}

TEST(CharacterSets, NormalisationFormC)
{
    EXPECT_EQ(NormalizeToNFC(u"e\u0301l\u00E8ve"), UnicodeString(u"élève"));
    EXPECT_EQ(NormalizeToNFC(u"Ste\u0301phane"), UnicodeString(u"Stéphane"));
    EXPECT_EQ(NormalizeToNFC(u"Stéphane"), UnicodeString(u"Stéphane"));
    EXPECT_EQ(NormalizeToNFC(u""), UnicodeString());
}

TEST(CharacterSets, UnicodeStringRecordsInStreams)
{
    TMemoryStream flux;
    WriteUnicodeString(u"é", &flux);
    EXPECT_EQ(Octets(flux), (std::vector<uint8_t>{3, 0, 0, 0, 2, 0xC3, 0xA9}));

    flux.Clear();
    WriteUnicodeString(u"", &flux);
    EXPECT_EQ(Octets(flux), (std::vector<uint8_t>{0, 0, 0, 0}));

    // 256 bytes of UTF-8: N = 257 and a length byte of 0, which reading ignores.
    const UnicodeString long256 = UnicodeString(128, u'é');
    const UnicodeString autres[] = {long256, u"Wałęsa 🌳", u"", u"Saint-Étienne"};
    flux.Clear();
    for (const UnicodeString& t : autres)
        WriteUnicodeString(t, &flux);
    EXPECT_EQ(flux.Memory()[0], 1);
    EXPECT_EQ(flux.Memory()[1], 1);
    EXPECT_EQ(flux.Memory()[4], 0);
    flux.SetPosition(0);
    for (const UnicodeString& t : autres)
        EXPECT_EQ(ReadUnicodeString(&flux), t);
    EXPECT_EQ(flux.Position(), flux.Size());
}

TEST(CharacterSets, RecordCutShortFailsTheRead)
{
    TMemoryStream complet;
    WriteUnicodeString(u"Montréal", &complet);
    const std::vector<uint8_t> octets = Octets(complet);
    const std::vector<std::size_t> coupes = {2, 4, 5, octets.size() - 1};
    for (std::size_t coupe : coupes) {
        TMemoryStream flux;
        flux.WriteBuffer(octets.data(), static_cast<int64_t>(coupe));
        flux.SetPosition(0);
        EXPECT_THROW(ReadUnicodeString(&flux), EReadError) << coupe;
        EXPECT_EQ(flux.Position(), 0) << coupe;
    }
    // A count far beyond the stream is refused before anything is read.
    TMemoryStream enorme;
    const uint8_t entete[] = {0xFF, 0xFF, 0xFF, 0x7F, 0, 'a'};
    enorme.WriteBuffer(entete, sizeof entete);
    enorme.SetPosition(0);
    EXPECT_THROW(ReadUnicodeString(&enorme), EReadError);
}
