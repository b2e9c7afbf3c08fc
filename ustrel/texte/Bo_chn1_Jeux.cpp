// Character sets: OEM and ANSEL bytes against cp1252, UTF-8, normalisation form C, and Unicode
// texts in streams.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include "platform/Codepage.h"
#include "platform/Exceptions.h"
#include "platform/Streams.h"

#include <cstdint>
#include <cstring>
#include <string_view>

using namespace bo_chn1;

namespace {

// The letters and their OEM bytes: code page 850, except that Œ and œ take the free 0xB0 and
// 0xB1, and Ÿ and Þ share 0xE7 (Ÿ wins when reading) with þ on 0xE8, as the old DOS files hold them.
constexpr std::string_view kOem =
    "\xB0\xB1\x9D\x9B\xE7\xBE\xB7\xB5\xB6\xC7\x8E\x8F\x92\x80\xD4\x90\xD2\xD3\xDE\xD6\xD7\xD8\xD1"
    "\xA5\xE3\xE0\xE2\xE5\x99\xEB\xE9\xEA\x9A\xED\xE7\xE1\x85\xA0\x83\xC6\x84\x86\x91\x87\x8A\x82"
    "\x88\x89\x8D\xA1\x8C\x8B\xD0\xA4\x95\xA2\x93\xE4\x94\x97\xA3\x96\x81\xEC\xE8\x98\xE6\xF8\x9C";
constexpr std::string_view kAnsiOem =
    "\x8C\x9C\xD8\xF8\x9F\xA5\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0"
    "\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9"
    "\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFE\xFF\xB5\xB0\xA3";
static_assert(kOem.size() == 69 && kAnsiOem.size() == 69);

// The partner of c at the place of its first occurrence in `from`, or c itself.
char Partenaire(std::string_view from, std::string_view to, char c)
{
    const std::size_t i = from.find(c);
    return i == std::string_view::npos ? c : to[i];
}

char* ConvertitZ(const char* source, char* dest, std::string_view from, std::string_view to)
{
    const std::size_t n = LongueurZ(source);
    std::memmove(dest, source ? source : "", n + 1);
    for (std::size_t i = 0; i < n; ++i)
        dest[i] = Partenaire(from, to, dest[i]);
    return dest;
}

struct SLettreAnsel {
    char ansel;
    char ansi;
};

constexpr SLettreAnsel kLettresAnsel[] = {
    {'\xA1', '\xBA'}, {'\xA5', '\xC6'}, {'\xA6', '\x8C'}, {'\xB5', '\xE6'},
    {'\xB6', '\x9C'}, {'\xB9', '\xA3'}, {'\xCF', '\xDF'},
};

// A combining mark of ANSEL (written before its letter), the letters it takes and what they become.
struct SMarqueAnsel {
    char marque;
    std::string_view bases;
    std::string_view composees;
};

constexpr SMarqueAnsel kMarquesAnsel[] = {
    {'\xA2', "O", "\xD8"},
    {'\xB2', "o", "\xF8"},
    {'\xE1', "aeiouAEIOU", "\xE0\xE8\xEC\xF2\xF9\xC0\xC8\xCC\xD2\xD9"},
    {'\xE2', "aeiouyAEIOUY", "\xE1\xE9\xED\xF3\xFA\xFD\xC1\xC9\xCD\xD3\xDA\xDD"},
    {'\xE3', "aeiouAEIOU", "\xE2\xEA\xEE\xF4\xFB\xC2\xCA\xCE\xD4\xDB"},
    {'\xE4', "aonAON", "\xE3\xF5\xF1\xC3\xD5\xD1"},
    {'\xE8', "aeiouyAEIOUY", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC\x9F"},
    {'\xEA', "aA", "\xE5\xC5"},
    {'\xF0', "cC", "\xE7\xC7"},
};

UnicodeString VersUnicode(std::string_view octets)
{
    return ToUnicode(AnsiString(octets));
}

}  // namespace

char* Oem2Ansi(const char* source, char* dest)
{
    return ConvertitZ(source, dest, kOem, kAnsiOem);
}

char16_t* Oem2Ansi(const char16_t* source, char16_t* dest)
{
    static const UnicodeString oem = VersUnicode(kOem);
    static const UnicodeString ansi = VersUnicode(kAnsiOem);
    const std::u16string_view colonneOem = VueU(oem);
    const std::size_t n = LongueurZ(source);
    std::char_traits<char16_t>::move(dest, source ? source : u"", n + 1);
    for (std::size_t i = 0; i < n; ++i)
        if (const std::size_t k = colonneOem.find(dest[i]); k != std::u16string_view::npos)
            dest[i] = VueU(ansi)[k];
    return dest;
}

char* Ansi2Oem(const char* source, char* dest)
{
    return ConvertitZ(source, dest, kAnsiOem, kOem);
}

AnsiString Ansi2Oem(const AnsiString& text)
{
    AnsiString copie = text;
    Ansi2Oem(copie.c_str(), copie.data());
    return copie;
}

AnsiString Ansel2Ansi(const AnsiString& text)
{
    const std::string_view t = text.view();
    std::string resultat;
    for (std::size_t i = 0; i < t.size(); ++i) {
        bool compose = false;
        if (i + 1 < t.size()) {
            for (const SMarqueAnsel& m : kMarquesAnsel) {
                if (m.marque != t[i])
                    continue;
                if (const std::size_t k = m.bases.find(t[i + 1]); k != std::string_view::npos) {
                    resultat += m.composees[k];
                    ++i;
                    compose = true;
                }
                break;
            }
        }
        if (compose)
            continue;
        char c = t[i];
        for (const SLettreAnsel& l : kLettresAnsel)
            if (l.ansel == c) {
                c = l.ansi;
                break;
            }
        resultat += c;
    }
    return AnsiString(std::move(resultat));
}

AnsiString Ansi2Ansel(const AnsiString& text)
{
    std::string resultat;
    for (const char c : text.view()) {
        bool decompose = false;
        for (const SMarqueAnsel& m : kMarquesAnsel) {
            if (const std::size_t k = m.composees.find(c); k != std::string_view::npos) {
                resultat += m.marque;
                resultat += m.bases[k];
                decompose = true;
                break;
            }
        }
        if (!decompose)
            resultat += c;
    }
    for (char& c : resultat)
        for (const SLettreAnsel& l : kLettresAnsel)
            if (l.ansi == c) {
                c = l.ansel;
                break;
            }
    return AnsiString(std::move(resultat));
}

std::string to_utf8(const char16_t* text, int length)
{
    if (!text || length <= 0)
        return {};
    return ToUtf8(UnicodeString(text, length));
}

std::string to_utf8(const std::u16string& text)
{
    return to_utf8(text.data(), static_cast<int>(text.size()));
}

std::string to_ACP(const char16_t* text, int length)
{
    if (!text || length <= 0)
        return {};
    return ToAnsi(UnicodeString(text, length)).str();
}

std::string to_ACP(const std::u16string& text)
{
    return to_ACP(text.data(), static_cast<int>(text.size()));
}

UnicodeString NormalizeToNFC(const UnicodeString& text)
{
    return text.q().normalized(QString::NormalizationForm_C);
}

void WriteUnicodeString(const UnicodeString& text, TStream* stream)
{
    const std::string utf8 = ToUtf8(text);
    const uint32_t n = utf8.empty() ? 0 : static_cast<uint32_t>(utf8.size() + 1);
    const unsigned char octets[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                     static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    stream->WriteBuffer(octets, 4);
    if (n == 0)
        return;
    const unsigned char longueur = static_cast<unsigned char>(utf8.size());
    stream->WriteBuffer(&longueur, 1);
    stream->WriteBuffer(utf8.data(), static_cast<int64_t>(utf8.size()));
}

// A record cut short would otherwise come back as a shortened name and shift every later field.
UnicodeString ReadUnicodeString(TStream* stream)
{
    const int64_t debut = stream->Position();
    unsigned char octets[4] = {};
    if (stream->Read(octets, 4) == 4) {
        const uint32_t n = octets[0] | octets[1] << 8 | octets[2] << 16 | static_cast<uint32_t>(octets[3]) << 24;
        if (n == 0)
            return UnicodeString();
        if (n <= stream->Size() - stream->Position()) {
            std::string corps(n, '\0');
            if (stream->Read(corps.data(), n) == n)
                return FromUtf8(std::string_view(corps).substr(1));
        }
    }
    stream->SetPosition(debut);
    throw EReadError(u"Erreur de lecture du flux");
}
