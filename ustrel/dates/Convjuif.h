#pragma once
// Conversion of a civil date to the arithmetic Hebrew calendar and back: 19-year cycles of 235
// lunar months, the mean new moon (molad) counted in parts (1080 to the hour) and the four
// postponements of the new year. Civil dates up to 9 December 1582 are Julian, later ones
// Gregorian. One object serves one conversion; every member starts at zero.

#include "platform/AnsiString.h"

#include <cstdint>

class ConvJuif {
public:
    AnsiString Reponse;   // readable answer of the last conversion
    AnsiString Distrib;   // kind of the Hebrew year ("Commune"/"Embolismique" [+ length kind])
    AnsiString Jour;      // weekday name of the Hebrew date found by convCivil_juif

    int32_t JourCivil = 0;
    int32_t AnCivil = 0;
    int32_t MoisCivil = 0;
    int32_t LongFevrier = 0;
    int32_t DecalageCivil = 0;       // civil year against the solar year of the calculation
    int32_t NbMois = 0;              // 12 or 13
    int32_t Cycles = 0;
    int32_t EmbolAvant = 0;          // embolismic years before the year in its cycle
    int32_t CommunAvant = 0;         // common years before the year in its cycle
    int32_t MoladTichri = 0;
    int32_t MoladNissan = 0;
    int32_t Parts = 0;
    int32_t Heures = 0;
    int32_t Minutes = 0;             // units of 18 parts
    int32_t JourSem = 0;             // 1 Sunday .. 7 Saturday
    int32_t Semaines = 0;
    int32_t AnHeb = 0;
    int32_t AnPrec = 0;
    int32_t AnSuiv = 0;
    bool Reporte = false;
    int32_t JourSemNissan = 0;
    int32_t JourSemAnSuiv = 0;
    int32_t JourSemAn = 0;
    int32_t LongHechvan = 0;
    int32_t LongKislev = 0;
    int32_t DecalTekoufa = 0;
    int32_t JoursTekoufa = 0;
    int32_t IndicEmbol = 0;          // months of the year - 12
    int32_t JourSemTekoufa = 0;
    int32_t JourSemCorrige = 0;
    int32_t JoursVersTekoufa = 0;
    int32_t DecalCivilJours = 0;
    int32_t DecalHebJours = 0;
    int32_t JourAn = 0;
    int32_t ResteMois = 0;
    int32_t MoisHeb = 0;             // 1 Tishri .. 6 Adar (I), 7 Adar II, 8 Nisan .. 13 Elul
    int32_t JourHeb = 0;
    int32_t ResteAnCivil = 0;
    int32_t AnCivilFinal = 0;
    int32_t LongAn = 0;

    void convCivil_juif(const AnsiString& dateCivile);
    void convJuif_civil(const AnsiString& dateHebraique);
    // True when the members AnHeb and MoisHeb name an Adar II of a common year.
    bool controleJuif();

    void setReponse(const AnsiString& s) { Reponse = s; }
    void setDistrib(const AnsiString& s) { Distrib = s; }
    void setJour(const AnsiString& s) { Jour = s; }
    AnsiString getReponse() const { return Reponse; }
    AnsiString getDistrib() const { return Distrib; }
    AnsiString getJour() const { return Jour; }

    void correctJulienGreg();
    void bissextile();
    void embolismic(int32_t annee);
    void cycleLunaire();
    void conversionPartielle();
    void conversion();
    void moladTichri();
    void moladNissan();
    void reportRochHachana();
    void partRochHachana();
    void rochHachana();
    void rochHodechNissan();
    void tekoufaNissan();
    void caractHebPart();
    void caractHeb();
    void j_sem();
    void caractAnSuivant();
    void intervalles();

private:
    void LitDate(const AnsiString& texte, int32_t& jour, int32_t& mois, int32_t& annee);
};
