#pragma once
// Genealogical dates and calendars: the date value TDateZK, the date texts of the Gregorian,
// French Republican and Hebrew calendars, their validation and conversions, ordering and
// differences, and today's date. Every routine works on its arguments only and may be called
// from any thread.
//
// Date texts (positions from 1): "dd/mm/yyyy" (Gregorian or Hebrew, the calendar letter of the
// date telling which), "dd/MMMM/yy" (Republican, four-letter month code), "yyyy/yyyy" and "yy/yy"
// (year ranges). A missing digit is ".", and a part that is not a number reads as 0.

#include "platform/AnsiString.h"
#include "ustrel/dates/Interval.h"

#include <cstdint>

// A day or year count, or a fractional year, that cannot be computed.
inline constexpr int32_t NonCalculable = 1000000;

// The thirteen Republican month codes in month order; "COMP" holds the complementary days.
inline constexpr const char* CodesMoisRepublicains[13] = {"VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                                          "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP"};

class TDateZK {
public:
    // Precision code: "", " ", "<", ">", "~", "CA" (any case) or "?". Always zero-terminated.
    char Acte[3] = {};
    // Calendar letter: 0, ' ', 'F', 'G' Gregorian; 'R' Republican; 'H' Hebrew; 'A' before Christ;
    // '?' not decided yet.
    char TypeCalend = 0;
    // Date text of at most 10 characters, zero-terminated.
    char Date[11] = {};

    TDateZK() = default;
    // Turns a "?" calendar into "G" and drops the trailing blanks of the text.
    TDateZK(const TDateZK& other);
    TDateZK(char calendrier, const AnsiString& texte);
    // prefixe + the year on four digits ("01/01/" or "31/12/" for the bounds of a year).
    TDateZK(int annee, const AnsiString& prefixe);
    // An export text of 15 characters, or a date typed as free text.
    explicit TDateZK(const AnsiString& texte);
    // Copies the three fields as they are.
    TDateZK& operator=(const TDateZK& other) = default;
    bool operator<(const TDateZK& other) const;

    void SetDate(const AnsiString& texte);
    AnsiString GetDate() const;
    void SetActe(const AnsiString& code);
    AnsiString GetActe() const { return AnsiString(Acte); }

    bool DateFormatGregorien() const;
    bool DateFormatRepublicain() const { return TypeCalend == 'R'; }
    bool DateFormatHebraique() const { return TypeCalend == 'H'; }
    bool DateFormatAvantJC() const { return TypeCalend == 'A'; }
    bool DateFormatFourchette() const;
    bool DateFormatFourchetteAVC4chiffre() const;

    bool DateVide0() const { return Date[0] == 0; }
    bool ActeVide() const;
    bool DateVide() const;
    bool Vide() const { return DateVide() && ActeVide(); }

    bool IsActeImprecis() const;
    bool IsActeInferieur() const;
    bool IsActeSuperieur() const;
    bool NotActePrecisionDate() const;
    bool IsDatePrecise(int* annee, int* mois, int* jour, const AnsiString& texte, bool utiliseTexte) const;
    bool DateExacte() const;
    bool DateNiPreciseNiFourchette(const AnsiString& texte) const;
    bool CalculDatePossible() const;

    AnsiString ConvVersGreg() const;
    void ConvVersGregInterne();

    void ExtractJourMoisAnnee(int& jour, int& mois, int& annee, bool completeBas) const;
    void ExtractJourMoisAnneeGregorien(int& jour, int& mois, int& annee, bool completeBas);
    static void ModifMinMaxJourMoisAnnee(int& jour, int& mois, bool bas);
    void SetJourMoisAnnee(int jour, int mois, int annee);
    AnsiString RetAnneeMoisJour(const AnsiString& rempAnnee, const AnsiString& rempMois,
                                const AnsiString& rempJour) const;

    AnsiString ExportInString() const;

    // Years and ranges.
    AnsiString RecupAnneeChn(bool convertir = true, int* premiere = nullptr, int* derniere = nullptr,
                             int* repli = nullptr, int* milieu = nullptr, bool estimer = false) const;
    AnsiString RecupAnneeFourchetteEstim(bool convertir, int* premiere, int* derniere, int* repli, int* milieu,
                                         bool estimer) const;
    void RecupAnneeFourchette(bool convertir, AnsiString* textePremiere, AnsiString* texteDerniere,
                              int* premiere, int* derniere, int* milieu) const;
    int RecupAnnee(bool convertir = true, int* premiere = nullptr, int* derniere = nullptr, int* repli = nullptr,
                   int* milieu = nullptr, bool estimer = false);
    bool AnneeDateVide(AnsiString* texteAnnee = nullptr) const;
    void AjusteDateFourchette();
    bool CalculDateMoyenneFourchette(bool convertir);
    bool DateDansFourchette(const AnsiString& anneeBasse, const AnsiString& anneeHaute);
    bool LimiteAnneeMin(int annee) const;
    void AjusteFourchette(short& bas, short& haut, bool utiliseFourchette);

    // Fractional years, limit dates and day counts.
    void TransformeFourchetteDate();
    TDateZK GetDateLimiteFourchette(bool finPremiereAnnee) const;
    void AjusteFourchette(float& bas, float& haut, bool utiliseFourchette);
    float RecupAnneeFloat(bool convertir, int* premiere = nullptr, int* derniere = nullptr,
                          bool* estFourchette = nullptr);
    void CalculAnneeFloatOuFourchette(float& valeur, TInterval<float>& intervalle);
    AnsiString ConstruitActeAnneeChn(int annee, bool& vague, bool apres) const;
    int CalcNbJoursAbs(bool rapide, const AnsiString& reference) const;
    int DateIn(const TDateZK& bas, const TDateZK& haut) const;
    bool Decalage(int jours);

    // French wording for documents, lists and file names; each begins as its words do (a leading
    // blank before a qualifier).
    AnsiString RedigeFourchette() const;
    AnsiString RedigeAnnee(bool afficheActe) const;
    AnsiString PlaceJour(bool ajouteBlanc) const;
    AnsiString FormatDateTilde() const;
    AnsiString GetDateNomFichier() const;
    // True when the day or the year is missing; the short and full month names (empty, or "...."
    // for a Hebrew month out of range) go to the texts given.
    bool DateIncomplete(AnsiString* moisCourt, AnsiString* nomMois, bool ajouteBlanc) const;

    // Season: 0 spring, 1 summer, 2 autumn, 3 winter, -1 unknown; the French words go to texte.
    int GetSaison(AnsiString* texte) const;
    static AnsiString DeterminerPositionDebutDeSaison(int jour);
    static AnsiString DeterminerPositionFinDeSaison(int jour);
    // 0 Aries to 11 Pisces, -1 without a month; the date is converted to the Gregorian calendar.
    int GetSigneZodiaque();
    // 1 Sunday to 7 Saturday (index from 0 written when given), 0 for a date that is not complete
    // and valid. Julian weekdays before 1582, Gregorian from 1582 on.
    int RetourneJourSemaine(AnsiString& nomCourt, AnsiString& nomLong, short* index, bool ajouteBlanc) const;

private:
    AnsiString TexteAnnee() const;
};

// The year interval of a copy of the date, each defined bound moved by its amount.
TInterval<float> CreeIntervalDate(const TDateZK& date, float decalInf, float decalSup);

// Day, month and year of the Gregorian equivalent of a Hebrew date text (missing parts as 1).
void Decoupe(const AnsiString& texte, int& jour, int& mois, int& annee);

// Month and weekday names (indexes from 0, weekdays from Sunday).
AnsiString RetourneMensualite(int i);
AnsiString RetourneMensualiteHeb(int i);
AnsiString RetourneJour(int i);
int RetourneMoisGregorien(int mois, AnsiString& court, AnsiString& nom, bool francais);
int RetourneMoisHebraique(int mois, AnsiString& court, AnsiString& nom, bool nomCourt);
int RetourneMoisRepublicain(const AnsiString& code, AnsiString& nom);
int RetourneMoisRepublicain2(const AnsiString& numero, AnsiString& code, AnsiString& nom, AnsiString& abreviation);

// Forms of date texts.
bool DateFormatGregorien(const AnsiString& texte);
bool DateFormatHebraique(const AnsiString& texte);
bool DateFormatRepublicain(const AnsiString& texte);
bool DateFormatFourchette(const AnsiString& texte);
bool AnneeVide(const AnsiString& texte);
char RetourneFormatDate(const AnsiString& texte);

int RecupJour(const AnsiString& texte);
int RecupMois(const AnsiString& texte);
int RecupAnnee(const AnsiString& texte);

// Validation.
bool AnneeOk(int annee);
bool MoisOk(int mois);
bool JourOk(int jour, int mois, int annee);
bool DateGregorienOk(int jour, int mois, int annee);
bool DateGregorienOk(const char* texte);
bool AnneeHebOk(int annee);
bool MoisHebOk(int mois);
bool JourHebOk(int jour, int mois, int annee);
bool DateRepublicaineOk(const AnsiString& texte);
bool JourRepublicainOk(const AnsiString& texte);
bool MoisRepublicainOk(const AnsiString& code);
bool AnneeRepublicaineOk(const AnsiString& annee);

// Calendar conversions: an empty result when there is nothing to convert or the date is out of
// the range a conversion handles.
int JourJulien(const AnsiString& texte);
int CalculNbJours(const AnsiString& texteRepublicain);
AnsiString ConvGregorienRepublicain(const AnsiString& texte);
AnsiString ConvRepublicainGregorien(const AnsiString& texte);
AnsiString ConvRepublicainGregorien2(const AnsiString& texte);
AnsiString ConvGregorienHebraique(const AnsiString& texte);
AnsiString ConvHebraiqueGregorien(const AnsiString& texte);
AnsiString ConvAnneeGregRepub(const AnsiString& annee);
AnsiString ConvAnneeGregHebr(const AnsiString& annee);
AnsiString ConvAnneeHebrGreg(const AnsiString& annee);
AnsiString ConvAnneeRepubGreg(const AnsiString& texteRepublicain);
// True when the outputs were read (a text of the Gregorian or Hebrew form, a Republican one
// through its Gregorian equivalent); otherwise they are left as the caller set them.
bool RecupJourMoisAnnee(const AnsiString& texte, int* jour, int* mois, int* annee);

// Ordering and differences.
int CompareDate(TDateZK date1, TDateZK date2, int resultatIndetermine = 0, int modeEgalite = 0,
                bool coteEgalite = false);
int CalcJours(TDateZK a, TDateZK b, float* anneesFract, int* annees, int* joursDepuisAnniv, bool rapide,
              bool* echange, int* mois);
int CalcJours(const TDateZK& a, const TDateZK& b, int* annees, bool rapide, int* mois);
int CalcNbJours(TDateZK a, TDateZK b);
int CalculAnneeDateDate(const TDateZK& a, const TDateZK& b);
int CalculMoisDateDate(const TDateZK& a, const TDateZK& b);
int CalculJoursDateDate(const TDateZK& a, const TDateZK& b, int* annees, bool* calcule);
int CalculJoursDateDate(const TDateZK& a, const TDateZK& b, bool& echec);
AnsiString CreerChnAn(int n);
void MajFourchetteAnnee(TDateZK& date, const AnsiString& texte);

// Today's date and fixed-width date texts. Counted texts only: nothing is written into a buffer
// of the caller.
AnsiString GetDateJour();
AnsiString FormatDateG(const AnsiString& texte);
AnsiString GetAnneeCourante();
AnsiString AjouteUnAn(const AnsiString& texte);
AnsiString GetHeure();
AnsiString FormatDateG8(const AnsiString& texte);
AnsiString TransformeDateAMJ(const AnsiString& texteAMJ);
AnsiString TransformeDateNormale(const AnsiString& texte);
int strcmpDATE(const AnsiString& date1, const AnsiString& date2);
void CompleteDate12(AnsiString& date1, AnsiString& date2);
AnsiString FormatDateNews(const AnsiString& texte);
