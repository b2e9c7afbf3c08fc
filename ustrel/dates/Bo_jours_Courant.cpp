#include "ustrel/dates/Bo_jours.h"

#include "platform/DateTime.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"

AnsiString GetDateJour()
{
    int annee, mois, jour;
    DecodeDate(Now(), annee, mois, jour);
    return FormatDateG(IntToStr(jour) + "/" + IntToStr(mois) + "/" + IntToStr(annee));
}

AnsiString FormatDateG(const AnsiString& texte)
{
    const auto partie = [&texte](int n, int longueur) {
        const AnsiString element = EltNo(n, texte, '/').SubString(1, longueur);
        return longueur == 2 && element.Length() == 1 ? "0" + element : element;
    };
    return partie(1, 2) + "/" + partie(2, 2) + "/" + partie(3, 4);
}

AnsiString GetAnneeCourante() { return IntToStr(CurrentYear()); }

AnsiString AjouteUnAn(const AnsiString& texte)
{
    const AnsiString date = FormatDateG(texte);
    return date.SubString(1, 6) + IntToStr(ToIntInString(date, 7) + 1);
}

AnsiString GetHeure()
{
    int heure, minute, seconde, milli;
    DecodeTime(Now(), heure, minute, seconde, milli);
    return Chiffres(heure, 2) + ":" + Chiffres(minute, 2);
}

AnsiString FormatDateG8(const AnsiString& texte)
{
    if (texte.Length() != 10) return {};
    return texte.SubString(1, 6) + texte.SubString(9, 2);
}

AnsiString TransformeDateAMJ(const AnsiString& texteAMJ)
{
    AnsiString resultat = texteAMJ.SubString(7, 2);
    if (!resultat.IsEmpty()) resultat += '/';
    resultat += texteAMJ.SubString(5, 2);
    if (!resultat.IsEmpty()) resultat += '/';
    return resultat + texteAMJ.SubString(1, 4);
}

AnsiString TransformeDateNormale(const AnsiString& texte)
{
    if (texte.IsEmpty() || texte.Length() > 10) return {};
    AnsiString resultat;
    for (int n = NombreElts(texte, '/'); n >= 1; --n) resultat += EltNo(n, texte, '/');
    return resultat;
}

int strcmpDATE(const AnsiString& date1, const AnsiString& date2)
{
    // std::string compares its bytes as unsigned characters.
    return Signe(TransformeDateNormale(date1).str().compare(TransformeDateNormale(date2).str()));
}

void CompleteDate12(AnsiString& date1, AnsiString& date2)
{
    if (date1.Length() != 10 || date2.Length() != 10) return;
    const auto connu = [](char c) { return c != '.' && c != '/'; };
    for (int i = 1; i <= 10; ++i) {
        if (date1[i] == '.' && connu(date2[i]))
            date1[i] = date2[i];
        else if (date2[i] == '.' && connu(date1[i]))
            date2[i] = date1[i];
    }
}

AnsiString FormatDateNews(const AnsiString& texte)
{
    const int t = texte.Pos("T");
    const AnsiString date = t > 0 ? texte.SubString(1, t - 1) : texte;
    return EltNo(3, date, '-') + "." + EltNo(2, date, '-') + "." + EltNo(1, date, '-');
}
