#pragma once
// Arithmetic of points and rectangles for the drawing code: moves, zoom factors, logical and
// device coordinates, normalised rectangles, and their texts. Every coordinate computed in
// floating point becomes an integer by truncation toward zero (2.7 gives 2, -2.7 gives -2); unless
// a routine says single precision, it is computed exactly in extended precision first. No state.
//
// Point text: X and Y in decimal separated by a blank ('120 -45'). Rectangle text: Top, Left,
// Bottom and Right in that order ('20 10 220 110' for left 10, top 20, right 110, bottom 220).
//
// tagPOINT and TPoint are one type here, as are tagRECT and TRect: a point times a factor is
// rounded to single precision before truncation (the TPoint form), which only differs from the
// exact product beyond 2^24.

#include "platform/AnsiString.h"
#include "ustrel/systeme/Bo_gdi_Types.h"

#include <cstdint>

// p × scale − origin (+ offset × scale), in single precision.
void TranslatePtLongInt(TPoint& p, TPoint origine, float echelle, const tagPOINT* decalage);
// The inverse: (p + origin) / scale (− offset), in single precision.
TPoint TranslateLongInt(TPoint p, TPoint origine, float echelle, const tagPOINT* decalage);
void Normalize(TRect& r);
void SetRectPtSize(tagRECT& r, int32_t gauche, int32_t haut, int32_t largeur, int32_t hauteur);

TPoint operator/(TPoint p, float diviseur);
TRect operator/(TRect r, float diviseur);
TPoint operator*(TPoint p, float facteur);
tagRECT operator*(tagRECT r, float facteur);
// Coordinate by coordinate, in 32 bits.
TPoint operator*(TPoint a, TPoint b);
TPoint operator+(TPoint p, int n);
TPoint operator+(TPoint p, TFPoint f);
TPoint operator-(TPoint p, TFPoint f);
TRect operator+(TRect r, TPoint p);
TRect operator-(TRect r, TPoint p);

AnsiString TPoint2AnsiString(TPoint p);
// A text without a blank gives the same number for X and Y.
TPoint AnsiString2TPoint(const AnsiString& texte);
AnsiString TRect2AnsiString(const TRect& r);
TRect AnsiString2TRect(const AnsiString& texte);
