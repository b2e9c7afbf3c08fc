// E-mail addresses checked and corrected, web request parameters encoded.

#include "ustrel/texte/Bo_chn1.h"

#include "ustrel/texte/Bo_chn1_Interne.h"

#include "platform/Codepage.h"
#include "platform/Collation.h"

#include <optional>
#include <string_view>

using namespace bo_chn1;

namespace {

// Well-known mail providers, one dot each, in alphabetical order.
constexpr std::string_view kFournisseurs =
    "aliceadsl.fr aol.com bbox.fr club-internet.fr free.fr gmail.com gmx.fr hotmail.com hotmail.fr "
    "icloud.com laposte.net live.fr msn.com neuf.fr orange.fr outlook.com outlook.fr sfr.fr wanadoo.fr "
    "yahoo.com yahoo.fr";
constexpr std::string_view kSuffixeParDefaut = ".com";
// The host of the placeholder address shown in empty entry fields: reserved, so that no real
// address ever holds it.
constexpr std::string_view kServeurExemple = "messagerie.invalid";
constexpr std::string_view kRetraitsMail = ",?;:!*&#'{([|`\\^])}\xB0\"%+=$\xA3\xA8\xB5\xA7";
static_assert(kRetraitsMail.size() == 29);

// The usual misspellings of provider names, corrected in this order.
struct SCorrection {
    std::string_view faute;
    std::string_view juste;
};
constexpr SCorrection kCorrections[] = {
    {"clubinternet.fr", "club-internet.fr"},
    {"la-poste.net", "laposte.net"},
    {"wannadoo", "wanadoo"},
    {"wannado.", "wanadoo."},
};

bool FinitPar(const AnsiString& text, std::string_view fin)
{
    return text.view().ends_with(fin);
}

void Remplace(AnsiString& text, std::string_view searched, std::string_view replacement)
{
    RemplaceStringDir(text, AnsiString(searched), AnsiString(replacement));
}

void CorrigeDomaine(AnsiString& adresse, std::string_view domaine)
{
    const std::size_t point = domaine.find('.');
    const std::string nom(domaine.substr(0, point));
    const std::string suffixe(domaine.substr(point + 1));
    const std::string d(domaine);
    if (adresse.Pos("@") == 0) {
        Remplace(adresse, "0" + d, "@" + d);
        Remplace(adresse, "." + d, "@" + d);
    }
    for (const std::string& faute : {nom + "0" + suffixe, nom + "3" + suffixe, nom + suffixe})
        if (FinitPar(adresse, faute))
            Remplace(adresse, faute, d);
    if (FinitPar(adresse, nom))
        adresse += AnsiString("." + suffixe);
}

// The characters between the first opening mark and the first closing one, when it comes after.
std::optional<AnsiString> EntreMarques(const AnsiString& text, char ouvrante, char fermante)
{
    const int debut = text.Pos(AnsiString(ouvrante));
    const int fin = text.Pos(AnsiString(fermante));
    if (debut == 0 || fin <= debut)
        return std::nullopt;
    return text.SubString(debut + 1, fin - debut - 1);
}

bool EstNonReserve(unsigned char c)
{
    return EstLettreAscii(c) || EstChiffre(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

bool EMailOk(const AnsiString& address, const AnsiString& second)
{
    if (address.IsEmpty() || address.Pos(" ") != 0 || address.Pos(".") == 0 || second == "o")
        return false;
    if (NombreElts(address, '@') != 2 || EltNo(1, address, '@').IsEmpty())
        return false;
    const AnsiString domaine = EltNo(2, address, '@');
    return !EltNo(1, domaine, '.').IsEmpty() && !EltNo(2, domaine, '.').IsEmpty();
}

AnsiString ArrangeMail(const AnsiString& address)
{
    AnsiString adresse = address;
    if (const auto entre = EntreMarques(adresse, '[', ']'); entre && entre->Pos("@") != 0)
        adresse = *entre;
    adresse = adresse.Trim();
    const AnsiString tapee = adresse;
    const std::string exemple = "e-mail@" + std::string(kServeurExemple);
    if (adresse.IsEmpty() || adresse == "Entrer votre e-mail" || adresse == "e-mail" || adresse == exemple.c_str())
        return AnsiString();

    Remplace(adresse, "\xE0", "@");
    Remplace(adresse, "%40", "@");
    Remplace(adresse, kServeurExemple, "");
    if (adresse.Pos("@") == 0)
        if (const int blanc = adresse.Pos(" "); blanc != 0)
            adresse[blanc] = '@';
    adresse = SansBlanc(ElimineMultiSeparateur(adresse, '@'));
    adresse = AnsiLowerCase(UpperANSIChaineAS(adresse, 2));
    for (const SCorrection& c : {SCorrection{";", "."}, SCorrection{",", "."}, SCorrection{"?", "."},
                                 SCorrection{":", "."}, SCorrection{"@.", "@"}, SCorrection{".@", "@"},
                                 SCorrection{"@-", "@"}})
        Remplace(adresse, c.faute, c.juste);
    adresse = SansBlanc(SansCaracteres(adresse, kRetraitsMail));
    for (const SCorrection& c : kCorrections)
        Remplace(adresse, c.faute, c.juste);
    for (int i = 1; i <= NombreElts(AnsiString(kFournisseurs), ' '); ++i)
        CorrigeDomaine(adresse, EltNo(i, AnsiString(kFournisseurs), ' ').view());

    const AnsiString domaine = EltNo(2, adresse, '@');
    if (!domaine.IsEmpty() && EltNo(2, domaine, '.').IsEmpty())
        adresse = EltNo(1, adresse, '@') + "@" + EltNo(1, domaine, '.') + AnsiString(kSuffixeParDefaut);
    if (const auto entre = EntreMarques(adresse, '<', '>'))
        adresse = *entre;
    adresse = SansBlanc(SansCaracteres(adresse, "<>"));
    return adresse.IsEmpty() ? tapee : adresse;
}

// Every byte but the unreserved ones is encoded, from the text's UTF-8 form: a name, a place or a
// message goes into a request parameter whole, whatever its letters and punctuation.
void NettoieChnParamWeb(AnsiString& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encode;
    for (const char c : AnsiToUtf8(EnleveCar(text, '\\'))) {
        const auto octet = static_cast<unsigned char>(c);
        if (EstNonReserve(octet)) {
            encode += c;
        } else {
            encode += '%';
            encode += kHex[octet >> 4];
            encode += kHex[octet & 0x0F];
        }
    }
    text = AnsiString(std::move(encode));
}
