// Particles and small words: recognised, skipped and removed. The two word lists are texts of
// the string table, read at each call.

#include "ustrel/texte/Bo_chn1.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1_Interne.h"
#include "ustrel/UstrelStrings.h"

#include <algorithm>
#include <string>
#include <string_view>

using namespace bo_chn1;

namespace {

constexpr int kParticules = 1800;
constexpr int kPetitsMots = 1856;

// Delimiters of the words of a name (the blank is listed twice in the original set).
constexpr std::u16string_view kDelimiteursNom = u"-.'? &()[]/° ;";

bool EstDelimiteurNom(char16_t c)
{
    return kDelimiteursNom.find(c) != std::u16string_view::npos;
}

char16_t Car(const AnsiString& s, int p)
{
    return AnsiCharToUnicode(s[p]);
}

char16_t Car(const UnicodeString& s, int p)
{
    return s[p].unicode();
}

AnsiString EnAnsi(const AnsiString& s)
{
    return s;
}

AnsiString EnAnsi(const UnicodeString& s)
{
    return ToAnsi(s);
}

template <class S>
S PasseParticuleDans(S name)
{
    int debut = 1;
    for (int i = 1; i <= name.Length(); ++i) {
        if (EstDelimiteurNom(Car(name, i))) {
            debut = i + 1;
            continue;
        }
        int fin = debut;
        while (fin <= name.Length() && !EstDelimiteurNom(Car(name, fin)))
            ++fin;
        const S mot = name.SubString(debut, fin - debut);
        if (!mot.IsEmpty() && EstCeUneParticule(EnAnsi(mot)) > 0)
            name.Delete(debut, mot.Length() + 1);
    }
    return name;
}

// Replaces every " word " by one blank (or by two blanks when the word alone goes), until none.
void RetireMot(std::string& s, const std::string& mot, const std::string& remplacement)
{
    if (mot.empty())
        return;
    const std::string cherche = ' ' + mot + ' ';
    for (std::size_t f; (f = s.find(cherche)) != std::string::npos;)
        s.replace(f, cherche.size(), remplacement);
}

void EncadreDeBlancs(std::string& s)
{
    if (s.empty() || s.front() != ' ')
        s.insert(s.begin(), ' ');
    if (s.back() != ' ')
        s += ' ';
}

}  // namespace

AnsiString RetourneToutesParticules()
{
    return LoadStrA(kParticules);
}

AnsiString RetournePetitsMots()
{
    return LoadStrA(kPetitsMots);
}

int PetitsMots(const char* text)
{
    const std::string_view t = VueZ(text);
    const AnsiString liste = RetournePetitsMots();
    const int nombre = NombreElts(liste, ' ');
    for (int i = 1; i <= nombre; ++i) {
        const std::string mot = EltNo(i, liste, ' ').str().substr(0, 20) + ' ';
        if (t.starts_with(mot))
            return static_cast<int>(mot.size());
    }
    return 0;
}

int PetitsMots(const char16_t* text)
{
    return PetitsMots(ToAnsi(UnicodeString(text)).c_str());
}

int Particule(const char* text)
{
    const std::string_view t = VueZ(text);
    const std::string liste = RetourneToutesParticules().str() + ' ';
    std::size_t debut = 0;
    for (std::size_t f; (f = liste.find(' ', debut)) != std::string::npos; debut = f + 1) {
        const std::string_view mot = std::string_view(liste).substr(debut, f - debut);
        if (mot.empty() || !t.starts_with(mot))
            continue;
        if (t.size() == mot.size() || t[mot.size()] == ' ' || t[mot.size()] == '\'')
            return static_cast<int>(mot.size());
    }
    return 0;
}

int Particule(const char16_t* text)
{
    return Particule(ToAnsi(UnicodeString(text)).c_str());
}

int EstCeUneParticule(const AnsiString& word)
{
    if (word.IsEmpty())
        return 0;
    AnsiString mot = word;
    if (mot[mot.Length()] == '\'')
        mot.SetLength(mot.Length() - 1);
    const AnsiString cherche = (!mot.IsEmpty() && mot[1] == ' ') ? mot : AnsiString(" ") + mot;
    return (AnsiString(" ") + RetourneToutesParticules()).Pos(cherche) > 0 ? mot.Length() : 0;
}

AnsiString TronqueAParticule(const AnsiString& name)
{
    int p = 1;
    while (p <= name.Length() && !IsCarMajAnsi(name[p]) && name[p] != '*')
        ++p;
    return name.SubString(1, p - 1);
}

AnsiString PasseParticule(const AnsiString& name)
{
    return PasseParticuleDans(name);
}

UnicodeString PasseParticule(const UnicodeString& name)
{
    return PasseParticuleDans(name);
}

void EnlevePetitsMots(char* text, const char* list, char separator, int maxLength)
{
    if (!text)
        return;
    const AnsiString liste = list ? AnsiString(list) : RetournePetitsMots();
    const char sep = separator == 0 ? ' ' : separator;
    const std::size_t longueur = maxLength == 0 ? static_cast<std::size_t>(liste.Length())
                                                : static_cast<std::size_t>(std::max(maxLength, 0));
    std::string s = text;
    const int nombre = NombreElts(liste, sep);
    for (int i = 1; i <= nombre; ++i) {
        EncadreDeBlancs(s);
        RetireMot(s, EltNo(i, liste, sep).str().substr(0, longueur), " ");
    }
    // Only removals and the blanks around the text: the result never outgrows the buffer.
    std::string resultat = EffBlancs(AnsiString(s)).str();
    std::copy(resultat.begin(), resultat.end(), text);
    text[resultat.size()] = 0;
    EnleveDouble(text, ' ');
}

AnsiString EnlevePetitsMotsANSISTRING(const AnsiString& text)
{
    if (text.IsEmpty())
        return text;
    const AnsiString liste = RetournePetitsMots();
    std::string s = text.str();
    const int nombre = NombreElts(liste, ' ');
    for (int i = 1; i <= nombre; ++i) {
        EncadreDeBlancs(s);
        RetireMot(s, EltNo(i, liste, ' ').str(), "  ");
    }
    char* debut = s.data();
    EnleveDouble(debut, ' ');
    return AnsiString(debut).Trim();
}

void EnleveCarParasite(char* text, const char* keep, const char* list, char separator, int count)
{
    if (!text)
        return;
    const std::string_view garde = VueZ(keep);
    for (char* p = text; *p; ++p)
        if (!EstLettreAscii(*p) && garde.find(*p) == std::string_view::npos)
            *p = ' ';
    EnlevePetitsMots(text, list, separator, count);
}
