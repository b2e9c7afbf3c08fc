#pragma once
// Easter of a year in the Gregorian and Julian calendars, and the feasts at a fixed distance from
// it (Ascension is Easter + 39 days, Pentecost + 49).

#include "platform/AnsiString.h"

// Easter Sunday of a Gregorian year as "dd/mm/" followed by the year text as given; empty outside
// 1583 to 2498.
AnsiString CalcDatePaques(const AnsiString& annee);

// Holds the results of its last computation as texts. Call calculPaques, then ascensionPentecote
// for the same year, then celebration with NbreJours plus the feast's distance from Easter.
class Paques {
public:
    // Western Easter, Julian Easter and the latter's Gregorian date; Day and Month hold the
    // Gregorian Easter after 1582 and the Julian one up to 1582.
    void calculPaques(int annee);
    // The Gregorian date of the Julian Easter held; the Gregorian year is written back.
    void concordance(int& annee);
    // NbreJours: Easter's day number in its year, 1 January being 1.
    void ascensionPentecote(int annee);
    // The date of a day number of the year: "1er mai", "9 mai".
    AnsiString celebration(int jour, int annee);

    void setDay(int day) { Day = day; }
    void setMonth(int month) { Month = month; }
    int getDay() const { return Day; }
    int getMonth() const { return Month; }
    void setPaquesGreg(const AnsiString& s) { PaquesGreg = s; }
    void setPaquesJulien(const AnsiString& s) { PaquesJulien = s; }
    void setJourCorresp(const AnsiString& s) { JourCorresp = s; }
    void setMoisCorresp(const AnsiString& s) { MoisCorresp = s; }
    void setMoisOrtho(const AnsiString& s) { MoisOrtho = s; }
    void setNbreJours(const AnsiString& s) { NbreJours = s; }
    void setMoisFete(const AnsiString& s) { MoisFete = s; }
    void setJourFete(const AnsiString& s) { JourFete = s; }
    void setJourCeleb(const AnsiString& s) { JourCeleb = s; }
    AnsiString getPaquesGreg() const { return PaquesGreg; }
    AnsiString getPaquesJulien() const { return PaquesJulien; }
    AnsiString getJourCorresp() const { return JourCorresp; }
    AnsiString getMoisCorresp() const { return MoisCorresp; }
    AnsiString getMoisOrtho() const { return MoisOrtho; }
    AnsiString getNbreJours() const { return NbreJours; }
    AnsiString getMoisFete() const { return MoisFete; }
    AnsiString getJourFete() const { return JourFete; }
    AnsiString getJourCeleb() const { return JourCeleb; }

private:
    int Day = 0;
    int Month = 0;
    AnsiString PaquesGreg;
    AnsiString PaquesJulien;
    AnsiString JourCorresp;
    AnsiString MoisCorresp;
    AnsiString MoisOrtho;
    AnsiString NbreJours;
    AnsiString MoisFete;
    AnsiString JourFete;
    AnsiString JourCeleb;
    AnsiString MoisJulien;
    int MoisJul = 0;
    int JourJul = 0;
};
