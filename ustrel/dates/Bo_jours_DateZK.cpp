#include "ustrel/dates/Bo_jours.h"

#include "ustrel/dates/Analysedate.h"
#include "ustrel/texte/Bo_chn1.h"
#include "ustrel/dates/Bo_jours_Outils.h"

#include <cstring>

namespace {

bool ActeEgal(const char* acte, const char* code) { return std::strcmp(acte, code) == 0; }

bool ActeCirca(const char* acte) { return SameText(AnsiString(acte), "CA"); }

// "#", the code on two characters, the calendar letter, the date text, "#": 15 characters for a
// full date, fewer, closed by their "#", for a range, a short Republican form or no date at all.
bool EstTexteExport(const AnsiString& texte)
{
    const int n = texte.Length();
    if (n == 15) return texte[1] == '#';
    return n >= 5 && n < 15 && texte[1] == '#' && texte[n] == '#'
        && std::strchr(" FGRHA?", texte[4]) != nullptr;
}

}  // namespace

TDateZK::TDateZK(const TDateZK& other)
{
    std::memcpy(Acte, other.Acte, sizeof Acte);
    TypeCalend = other.TypeCalend == '?' ? 'G' : other.TypeCalend;
    SetDate(other.GetDate());
}

TDateZK::TDateZK(char calendrier, const AnsiString& texte) : TypeCalend(calendrier) { SetDate(texte); }

TDateZK::TDateZK(int annee, const AnsiString& prefixe) : TypeCalend('G') { SetDate(prefixe + Chiffres(annee, 4)); }

TDateZK::TDateZK(const AnsiString& texte)
{
    if (EstTexteExport(texte)) {
        // The blanks only fill the code to its two characters: "<" must read back as "<".
        SetActe(texte.SubString(2, 2).TrimLeft());
        TypeCalend = texte[4];
        SetDate(texte.SubString(5, texte.Length() - 5));
        return;
    }
    TypeCalend = ::DateFormatRepublicain(texte) ? 'R' : 'G';
    // The export text of the empty date is empty: it reads back as the empty date.
    if (texte.IsEmpty()) return;
    AnsiString analyse = texte;
    AnalyseDate(analyse, texte, AnsiString(TypeCalend), true);
    if (analyse.Length() <= 10) SetDate(analyse);
}

void TDateZK::SetDate(const AnsiString& texte)
{
    const int n = texte.Length() < 10 ? texte.Length() : 10;
    std::memcpy(Date, texte.c_str(), static_cast<size_t>(n));
    Date[n] = 0;
}

AnsiString TDateZK::GetDate() const { return AnsiString(Date).TrimRight(); }

void TDateZK::SetActe(const AnsiString& code)
{
    const int n = code.Length() < 2 ? code.Length() : 2;
    std::memcpy(Acte, code.c_str(), static_cast<size_t>(n));
    Acte[n] = 0;
}

bool TDateZK::DateFormatGregorien() const
{
    return TypeCalend == 0 || TypeCalend == ' ' || TypeCalend == 'F' || TypeCalend == 'G';
}

namespace {

// The date text less one trailing blank.
AnsiString TexteFourchette(const char* date)
{
    AnsiString texte(date);
    if (!texte.IsEmpty() && texte[texte.Length()] == ' ') texte.SetLength(texte.Length() - 1);
    return texte;
}

}  // namespace

bool TDateZK::DateFormatFourchette() const { return ::DateFormatFourchette(TexteFourchette(Date)); }

bool TDateZK::DateFormatFourchetteAVC4chiffre() const
{
    const AnsiString texte = TexteFourchette(Date);
    return texte.Length() == 9 && texte[5] == '/';
}

bool TDateZK::ActeVide() const { return Acte[0] == 0 || ActeEgal(Acte, " "); }

bool TDateZK::DateVide() const
{
    if (DateVide0()) return true;
    const AnsiString texte = GetDate();
    return texte == "../../...." || texte == "../..../.." || texte.Trim() == "..../....";
}

bool TDateZK::IsActeImprecis() const { return ActeEgal(Acte, "?") || ActeEgal(Acte, "~") || ActeCirca(Acte); }

bool TDateZK::IsActeInferieur() const { return ActeEgal(Acte, "<"); }

bool TDateZK::IsActeSuperieur() const { return ActeEgal(Acte, ">"); }

bool TDateZK::NotActePrecisionDate() const { return !IsActeImprecis() && !IsActeInferieur() && !IsActeSuperieur(); }

bool TDateZK::IsDatePrecise(int* annee, int* mois, int* jour, const AnsiString& texte, bool utiliseTexte) const
{
    *annee = *mois = *jour = 0;
    if (DateFormatFourchette()) return false;
    RecupJourMoisAnnee(utiliseTexte ? texte : GetDate(), jour, mois, annee);
    return *annee != 0 && *mois != 0 && *jour != 0;
}

bool TDateZK::DateExacte() const
{
    if (IsActeImprecis() || IsActeInferieur() || IsActeSuperieur()) return false;
    int annee, mois, jour;
    return IsDatePrecise(&annee, &mois, &jour, AnsiString(), false);
}

bool TDateZK::DateNiPreciseNiFourchette(const AnsiString& texte) const
{
    int annee, mois, jour;
    const bool precise = IsDatePrecise(&annee, &mois, &jour, texte, true);
    return !(precise || DateFormatFourchetteAVC4chiffre() || (annee != 0 && jour == 0));
}

bool TDateZK::CalculDatePossible() const
{
    if (DateVide()) return false;
    const AnsiString texte = GetDate();
    if (DateFormatGregorien() && ::DateFormatGregorien(texte)) return true;
    if (DateFormatRepublicain() && ::DateFormatRepublicain(texte)) return true;
    if (DateFormatHebraique() && ::DateFormatHebraique(texte)) return true;
    return DateFormatFourchette() || DateFormatAvantJC();
}

AnsiString TDateZK::ConvVersGreg() const
{
    if (DateFormatRepublicain()) return ConvRepublicainGregorien(GetDate());
    if (DateFormatHebraique()) return ConvHebraiqueGregorien(GetDate());
    return GetDate();
}

void TDateZK::ConvVersGregInterne()
{
    if (DateFormatRepublicain() || DateFormatHebraique()) SetDate(ConvVersGreg());
    if (!DateFormatAvantJC()) TypeCalend = 'G';
}

void TDateZK::ExtractJourMoisAnnee(int& jour, int& mois, int& annee, bool completeBas) const
{
    jour = mois = annee = 0;
    if (DateFormatFourchette()) return;
    const AnsiString texte = ConvVersGreg();
    jour = ToIntInString(texte.SubString(1, 2), 1);
    mois = ToIntInString(texte.SubString(4, 2), 1);
    annee = ToIntInString(texte.SubString(7, 4), 1);
    if (completeBas) ModifMinMaxJourMoisAnnee(jour, mois, true);
}

void TDateZK::ExtractJourMoisAnneeGregorien(int& jour, int& mois, int& annee, bool completeBas)
{
    ConvVersGregInterne();
    ExtractJourMoisAnnee(jour, mois, annee, completeBas);
}

void TDateZK::ModifMinMaxJourMoisAnnee(int& jour, int& mois, bool bas)
{
    if (jour == 0) jour = bas ? 1 : 31;
    if (mois == 0) mois = bas ? 1 : 12;
}

void TDateZK::SetJourMoisAnnee(int jour, int mois, int annee)
{
    SetDate((jour ? Chiffres(jour, 2) : AnsiString("..")) + "/" + (mois ? Chiffres(mois, 2) : AnsiString("..")) + "/"
            + (annee ? Chiffres(annee, 4) : AnsiString("....")));
    TypeCalend = 'G';
}

AnsiString TDateZK::RetAnneeMoisJour(const AnsiString& rempAnnee, const AnsiString& rempMois,
                                     const AnsiString& rempJour) const
{
    // Only a wholly undetermined part is filled: a part holds at most one group of dots.
    const auto remplit = [](const AnsiString& partie, const AnsiString& points, const AnsiString& remplissage) {
        return !remplissage.IsEmpty() && partie == points ? remplissage : partie;
    };
    const AnsiString texte = GetDate();
    return remplit(texte.SubString(7, 4), "....", rempAnnee) + remplit(texte.SubString(4, 2), "..", rempMois)
        + remplit(texte.SubString(1, 2), "..", rempJour);
}

AnsiString TDateZK::ExportInString() const
{
    if (Acte[0] == 0 && DateVide0()) return {};
    const AnsiString acte(Acte);
    return "#" + AnsiString(2 - acte.Length(), ' ') + acte + (TypeCalend ? TypeCalend : 'G') + GetDate() + "#";
}

void Decoupe(const AnsiString& texte, int& jour, int& mois, int& annee)
{
    TDateZK('H', texte).ExtractJourMoisAnnee(jour, mois, annee, true);
}
