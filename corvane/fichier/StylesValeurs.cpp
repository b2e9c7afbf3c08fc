#include "corvane/fichier/StylesValeurs.h"

#include "platform/Codepage.h"
#include "ustrel/texte/Bo_chn1.h"

namespace {

bool IsStyleSpecial(int style)
{
    return (style >= 29 && style <= 37) || (style >= 200 && style <= 203);
}

bool EstNombre(const AnsiString& texte)
{
    return IsNumeric(texte.Trim());
}

// A part of a numeric date, its "/" included, when it is known; else dots unless phrased,
// the date being then incomplete.
void AjoutePartie(AnsiString& resultat, const AnsiString& partie, bool connue, const AnsiString& points,
                  bool redige, bool& incomplete)
{
    if (connue)
        resultat += partie;
    else {
        incomplete = true;
        if (!redige)
            resultat += points;
    }
}

// Style 5: day, month and year with "/".
AnsiString DateNumerique(const TDateZK& date, bool redige, bool& incomplete)
{
    const AnsiString texte = date.GetDate();
    AnsiString resultat;
    const AnsiString jour = texte.SubString(1, 2);
    AjoutePartie(resultat, jour + "/", EstNombre(jour), "../", redige, incomplete);
    if (date.DateFormatRepublicain()) {
        const AnsiString code = texte.SubString(4, 4);
        AjoutePartie(resultat, code.LowerCase() + "/", !code.IsEmpty() && code != "....", "..../", redige,
                     incomplete);
    } else {
        const AnsiString mois = texte.SubString(4, 2);
        AjoutePartie(resultat, mois + "/", EstNombre(mois), "../", redige, incomplete);
    }
    const AnsiString annee = date.RecupAnneeChn(false);
    AjoutePartie(resultat, annee, EstNombre(annee), AnsiString(std::string(static_cast<size_t>(annee.Length()), '.')),
                 redige, incomplete);
    return resultat;
}

// Style 27: long weekday, day, long month name and year, words only where known.
AnsiString DateLitterale(const TDateZK& date)
{
    AnsiString court, jourSemaine;
    date.RetourneJourSemaine(court, jourSemaine, nullptr, true);
    AnsiString moisCourt, nomMois;
    date.DateIncomplete(&moisCourt, &nomMois, true);
    AnsiString resultat = jourSemaine + date.PlaceJour(true) + nomMois;
    const AnsiString texte = date.GetDate();
    if (date.DateFormatRepublicain() && texte.SubString(9, 2) != "..")
        resultat += "AN " + NombreRomain(IntToStr(ToIntInString(texte.SubString(9, 2), 1)));
    else
        resultat += texte.SubString(7, 4);
    return resultat;
}

}  // namespace

AnsiString ChargeDate(TDateZK date, bool redige, int style, bool qualificatif, bool, bool fourchetteEnDate)
{
    if (date.DateVide0())
        return !redige && qualificatif ? date.GetActe().Trim() : AnsiString();
    const bool special = fourchetteEnDate || IsStyleSpecial(style);
    AnsiString texte;
    if (date.DateFormatFourchette() && !special) {
        if (redige)
            texte = date.RedigeFourchette();
        else if (style == -1)
            texte = date.GetDate().SubString(1, 4);
        else if (style == -2)
            texte = "    " + date.GetDate().SubString(1, 4);
        else
            texte = (qualificatif ? date.GetActe() + " " : AnsiString(" ")) + date.GetDate();
    } else if (!redige || !date.AnneeDateVide()) {
        if (date.DateFormatFourchette())
            date.TransformeFourchetteDate();
        if (!redige && qualificatif && ((style >= 1 && style <= 28) || style == 205)) {
            const AnsiString code = date.GetActe().Trim();
            if (!code.IsEmpty())
                texte = code + " ";
        }
        bool incomplete = false;
        switch (style) {
        case 1:
            if (redige)
                texte += date.RedigeAnnee(qualificatif);
            else
                texte += (date.DateFormatRepublicain() && !date.RecupAnneeChn(false).IsEmpty() ? "AN" : "")
                    + date.RecupAnneeChn(false);
            break;
        case 2:
            date.ConvVersGregInterne();
            texte += redige ? date.RedigeAnnee(qualificatif) : date.RecupAnneeChn(false);
            break;
        case 5: {
            const AnsiString corps = DateNumerique(date, redige, incomplete);
            if (redige)
                texte += PrefixeActe(date.GetActe(), incomplete, qualificatif);
            texte += corps;
            break;
        }
        case 27:
            incomplete = date.DateIncomplete(nullptr, nullptr, false);
            if (redige && (!incomplete || !date.AnneeDateVide()))
                texte += PrefixeActe(date.GetActe(), incomplete, qualificatif);
            texte += DateLitterale(date);
            break;
        default:
            break;
        }
    }
    if (redige && texte.Length() > 0 && texte[1] == ' ')
        texte.Delete(1, 1);
    if (date.DateFormatAvantJC())
        texte += " av. JC";
    return texte;
}

UnicodeString AjusteStyleTexte(const UnicodeString& texte, int style)
{
    static const int longueursAbregees[] = {3, 6, 10, 15, 20, 30};
    // Yes, no and undetermined in the yes/no styles 81 to 86.
    static const char16_t* const ouiNon[][3] = {
        {u"O", u"N", u"?"},
        {u"o", u"n", u"?"},
        {u"Vrai", u"Faux", u"Ind\u00e9termin\u00e9e"},
        {u" ", u"?", u"-"},
        {u"Certaine", u"Incertaine", u"Ind\u00e9termin\u00e9e"},
        {u"Oui", u"Non", u"?"},
    };
    if (style >= 61 && style <= 65)
        return texte.SubString(1, style - 60);
    if (style >= 66 && style <= 71)
        return AbregeChn(texte, longueursAbregees[style - 66]);
    if (style >= 81 && style <= 86) {
        const int reponse = texte == u"O" || texte == u"Oui" ? 0 : texte == u"N" || texte == u"Non" ? 1 : 2;
        return UnicodeString(ouiNon[style - 81][reponse]);
    }
    if (style == 110)
        return PasseParticule(texte);
    if (style == 111)
        return ToUnicode(TronqueAParticule(ToAnsi(texte)));
    if (style == 170 || style == 171)
        return UnicodeString(texte.q().rightJustified(style == 170 ? 50 : 12, u' '));
    return texte;
}
