#pragma once
// What the value-list window uses of the link with the separate historical-map program and of the
// place-locating window (historical maps and departmental archives). Both are built elsewhere;
// the window reaches them through these interfaces and the factories that its host gives it.

#include "platform/UnicodeString.h"

#include <QRect>

class TFormListes;

class TComInterProcessVeludor {
public:
    virtual ~TComInterProcessVeludor() = default;
    // The place, then the screen rectangle of the map, written before LocaliserLieuCourant.
    UnicodeString Lieu;
    QRect Rectangle;
    virtual int MsgVeludorReady() const = 0;
    virtual bool EstInstalle() = 0;
    // Empty when the program is not found.
    virtual void CheminProgramme(UnicodeString& path) = 0;
    virtual void LocaliserLieuCourant() = 0;
    virtual void EnvoyerFermeture() = 0;
};

class TFormLocaliserLieu {
public:
    virtual ~TFormLocaliserLieu() = default;
    // The town, then the county code, separated by ';'.
    UnicodeString Lieu;
    TFormListes* FormListes = nullptr;
    bool OuvertParFormListes = false;
    bool AffichageArchives = false;
    // Negative when the window failed to initialise.
    int Tag = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetRectShow(TFormListes* owner, const QRect& rect) = 0;
    virtual void ShowLocaliser(bool carteHistorique, const UnicodeString& cible, const UnicodeString& titre) = 0;
    virtual void UpdateDepArchives(const UnicodeString& departement) = 0;
};
