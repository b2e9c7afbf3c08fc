#include "ustrel/texte/Bo_chn1.h"

#include "platform/Exceptions.h"
#include "ustrel/UstrelStrings.h"

#include <cstring>
#include <utility>

namespace {

// The order in which the flags are read: a later word replaces the earlier ones, except " le",
// which follows the word before it.
struct SMotPrecision {
    TypePrecisionDate drapeau;
    int id;
};

constexpr SMotPrecision kMotsPrecision[] = {
    {PrecisionAvant, 1857}, {PrecisionApres, 1858}, {PrecisionVers, 1862}, {PrecisionLe, 1859},
    {PrecisionEntre, 1860}, {PrecisionEn, 1861},    {PrecisionEt, 1863},
};

}  // namespace

AnsiString PreciseDate(TypePrecisionDate drapeaux)
{
    AnsiString mots;
    for (const SMotPrecision& mot : kMotsPrecision) {
        if (!(drapeaux & mot.drapeau)) continue;
        if (mot.drapeau == PrecisionLe)
            mots += LoadStrA(mot.id);
        else
            mots = LoadStrA(mot.id);
    }
    return mots + " ";
}

AnsiString PrefixeActe(const AnsiString& code, bool annee, bool afficheCode)
{
    const AnsiString acte = code.Trim();
    TypePrecisionDate drapeaux;
    bool simple = false;
    if (acte == ">")
        drapeaux = annee ? PrecisionApres : PrecisionApres | PrecisionLe;
    else if (acte == "<")
        drapeaux = annee ? PrecisionAvant : PrecisionAvant | PrecisionLe;
    else if (acte == "~" || SameText(acte, "CA"))
        drapeaux = annee ? PrecisionVers : PrecisionVers | PrecisionLe;
    else {
        drapeaux = annee ? PrecisionEn : PrecisionLe;
        simple = true;
    }
    AnsiString prefixe = PreciseDate(drapeaux);
    if (simple && afficheCode && !acte.IsEmpty()) prefixe += "(" + acte + ") ";
    return prefixe;
}

char* TransDateTri(const char* date, char* dest, std::size_t capacity)
{
    if (capacity == 0) return nullptr;
    dest[0] = 0;
    const std::size_t longueur = date ? std::strlen(date) : 0;
    if (longueur < 4) return nullptr;
    if (longueur == 4) {
        if (capacity < 5) return nullptr;
        std::memcpy(dest, date, 5);
    } else if (longueur == 10) {
        if (capacity < 9) return nullptr;
        std::memcpy(dest, date + 6, 4);
        std::memcpy(dest + 4, date + 3, 2);
        std::memcpy(dest + 6, date, 2);
        dest[8] = 0;
    }
    return dest;
}

char* InverseJourMoisDate(char* date)
{
    if (!date || std::strlen(date) < 5) return date;
    std::swap(date[0], date[3]);
    std::swap(date[1], date[4]);
    return date;
}

int64_t DateInfoZipToInt(const AnsiString& dateHeure)
{
    const AnsiString date = EltNo(1, dateHeure, AnsiString(" "));
    const AnsiString heure = EltNo(2, dateHeure, AnsiString(" "));
    const AnsiString nombre = EltNo(3, date, '/') + EltNo(1, date, '/') + EltNo(2, date, '/')
                            + EltNo(1, heure, '/') + EltNo(2, heure, '/');
    try {
        return StrToInt64(nombre);
    } catch (const Exception&) {
        return 0;
    }
}
