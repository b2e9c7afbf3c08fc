// Place and address texts: empty places, the liaison before a town, separators, positional place
// texts and the normalised forms of countries, addresses and names.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <string_view>

using namespace bo_chn1;

namespace {

// The punctuation that normalised texts drop; names keep their apostrophe.
constexpr std::string_view kRetraitsAdresse = ".,?;:/!*&~#'{([-|`\\_^])}\xB0\"%@+=$\xA3\xA8\xB5\xA7<>";
constexpr std::string_view kRetraitsNom = ".,?;:/!*&~#{([-|`\\_^])}\xB0\"%@+=$\xA3\xA8\xB5\xA7<>";
static_assert(kRetraitsAdresse.size() == 37 && kRetraitsNom.size() == 36);

AnsiString Normalise(const AnsiString& text, std::string_view retraits)
{
    const AnsiString majuscules = UpperANSIChaineAS(text.Trim(), 2);
    return ElimineMultiSeparateur(SansCaracteres(majuscules, retraits), ' ');
}

// The separator after a part: nothing at the end, " ;" before an empty part, else " ; ".
AnsiString SeparateurPointVirgule(bool resteVide, bool suivantVide)
{
    if (resteVide)
        return AnsiString();
    return suivantVide ? AnsiString(" ;") : AnsiString(" ; ");
}

UnicodeString SeparateurPointVirgule(const UnicodeString& reste, const UnicodeString& suivant)
{
    return ToUnicode(SeparateurPointVirgule(reste.IsEmpty(), suivant.IsEmpty()));
}

}  // namespace

bool LieuVide(const AnsiString& place)
{
    return place.view().find_first_not_of('.') == std::string_view::npos;
}

void ArrangePourLiaisonLieu(UnicodeString& liaison, UnicodeString& place)
{
    const UnicodeString mot = AnsiUpperCase(EltNo(1, place, ' '));
    if (mot == u"LE") {
        place.Delete(1, 2);
        liaison = u" au";
    } else if (mot == u"LES") {
        place.Delete(1, 3);
        liaison = u" aux";
    } else {
        liaison = u" à ";
    }
}

UnicodeString ArrangePourLiaisonLieu(const UnicodeString& place)
{
    UnicodeString liaison;
    UnicodeString lieu = place;
    ArrangePourLiaisonLieu(liaison, lieu);
    return liaison + lieu;
}

AnsiString AjoutCarCond(const char* first, const char* second, bool blank, const AnsiString& separator)
{
    if (LongueurZ(first) == 0 || LongueurZ(second) == 0)
        return AnsiString();
    return blank ? separator + ' ' : separator;
}

AnsiString Virgule(const char* first, const char* second, bool blank)
{
    return AjoutCarCond(first, second, blank, ",");
}

AnsiString Virgule(const AnsiString& first, const AnsiString& second, bool blank)
{
    return Virgule(first.c_str(), second.c_str(), blank);
}

AnsiString PointVirgule(const AnsiString& rest, const AnsiString& next, bool)
{
    return SeparateurPointVirgule(rest.IsEmpty(), next.IsEmpty());
}

UnicodeString ConstuitChnLieuPointVirgule(const UnicodeString& a, const UnicodeString& b, const UnicodeString& c,
                                          const UnicodeString& d)
{
    const UnicodeString ta = a.Trim(), tb = b.Trim(), tc = c.Trim(), td = d.Trim();
    const UnicodeString s1 = SeparateurPointVirgule(td, u".");
    const UnicodeString s2 = SeparateurPointVirgule(tc + td, tc);
    const UnicodeString s3 = SeparateurPointVirgule(tb + tc + td, tb);
    return ta + s3 + tb + s2 + tc + s1 + td;
}

UnicodeString EntreParenthese(const UnicodeString& text, bool blank)
{
    if (text.IsEmpty())
        return UnicodeString();
    return (blank ? u" (" : u"(") + text + u")";
}

AnsiString EntreGuillemet(const AnsiString& text)
{
    return "\"" + text + "\"";
}

AnsiString ArrangePays(const AnsiString& country)
{
    const AnsiString pays = Normalise(country, kRetraitsAdresse);
    if (pays == "FRANCE" || pays == "F" || pays == "FR")
        return AnsiString();
    return pays;
}

AnsiString ArrangeAdresse(const AnsiString& address)
{
    return Normalise(address, kRetraitsAdresse);
}

AnsiString ArrangeNom(const AnsiString& name)
{
    return Normalise(name, kRetraitsNom);
}
