#pragma once
// Reasoning on Sosa numbers (generation, side of the family, ancestry, place in a generation),
// the 64-bit Sosa values of the 1997-edition files, small numeric and geometric helpers, and the
// fixed arrays of record numbers in which 0 marks a free slot. No state: any thread.
//
// Sosa numbering: 1 is the reference person, the father of n is 2n and the mother 2n + 1;
// generation g holds 2^g to 2^(g+1) - 1. The ZZ routines raise what the long-integer layer raises
// (EMathError "internal error: can't grow this verylong" on overflow).

#include "platform/AnsiString.h"
#include "ustrel/systeme/Bo_gdi_Types.h"
#include "ustrel/texte/Zz.h"

#include <cstdint>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Sosa numbers

// Significant bits minus 1 (of the magnitude); 0 for 0 and 1.
int32_t CalculGen(const ZZ& s);
// Halvings that bring s down to 1; 0 for s <= 1.
int32_t CalculGen(int s);
// The bit below the leading bit is 0; true for 0 and 1, which have no such bit.
bool CotePaternel(const ZZ& s);
// s halved while above 3 is 2; false for 1 and below.
bool CotePaternel(int s);
// For s an ancestor of generation g2: whether its ancestor of generation g1 + 1 is a father.
bool VersPere(int g1, int g2, ZZ s);
// True when b is 1, or a is b or one of b's ancestors.
bool IsMultipleDeux(ZZ a, const ZZ& b);
// The place of a in the block of its generation that the reference r heads (r > 0).
ZZ CalculRapportRef(const ZZ& a, ZZ r);

// The 64-bit form hi x 2^32 + lo; the pair (2147483647, 2147483647) stands for -1.
void comp2ZZ(int32_t hi, uint32_t lo, ZZ& out);
// -1 gives (2147483647, 2147483647); 2^63 and above gives (0, 0); other negative values, which
// have no 64-bit form, give (0, 0) as well.
void ZZ2comp(const ZZ& s, int32_t& hi, uint32_t& lo);

// ---------------------------------------------------------------------------------------------
// Numbers and geometry

// Cut down to four decimals, toward minus infinity.
long double ArrondiInf10000(long double x);
// Halves round down: 2.5 gives 2, -2.5 gives -3.
long double RoundLongDouble(long double x);
void GardeMin(int& courant, bool& pose, int valeur);
void GardeMax(int& courant, bool& pose, int valeur);
void OrdonneLong(int32_t* a, int32_t* b);
// a^n wrapping in 32 bits; 1 for n <= 0.
int32_t Puissance(int32_t a, int16_t n);
// lo - 0.00001 <= v <= hi + 0.00001, in single precision.
bool ValeurCompriseEntre(float v, float lo, float hi);
// v outside [0, max]: v = 0, the counter (when given) counts it, true.
bool AnnuleSiSupLong(int32_t& v, int32_t max, int* compteur);
// Strictly inside: points on the edges are outside.
bool PointIsInRect(TPoint p, RECT r);
// Turned about the origin by the angle (radians), coordinates truncated toward zero.
TPoint Rotation0(TPoint p, float angle);
TFPoint FRotation0(TFPoint p, float angle);
// Great-circle distance between two points in degrees: "K" kilometres, "M" metres, "N" nautical
// miles, any other unit statute miles.
double DistanceTo(double lat1, double lon1, double lat2, double lon2, const AnsiString& unite);

// ---------------------------------------------------------------------------------------------
// Arrays of n record numbers, 0 marking a free slot. The caller owns the array and gives its
// length with every call. A compact array holds its numbers first and its free slots after them.

void InitNoTableInt(int* table, int n, int valeur);
void InitNoTableLong(int32_t* table, int n, int32_t valeur);
bool ExisteNoTableLong(const int32_t* table, int n, int32_t no);
// Clears the last occurrence.
bool MetAZeroNoTableLong(int32_t* table, int n, int32_t no);
// Stops at the number (nothing written) or at the first free slot (written there); false when
// every slot holds another number. Exact on a compact array only.
bool AjouteNoTableLong(int32_t* table, int n, int32_t no);
// Shifts up from indice and writes no there, unless the last slot is taken or indice is outside
// the array.
void InsereNoTableLong(int32_t* table, int n, int32_t no, int indice);
// The first number (0 when none), cleared when efface is set.
int32_t PremierNonNulTableLong(int32_t* table, int n, bool efface);
// Makes the array compact, keeping the order; true when it holds a number.
bool RecompactTableLong(int32_t* table, int n);
int32_t PremierNonNulVecLong(std::vector<int32_t>& vecteur, bool efface);
int CompteNoTableLong(const int32_t* table, int n);
// Moves no to the position counted from 1 (below n), the numbers between shifting by one; true
// when it moved.
bool DeplaceNoVersPosTableLong(int32_t* table, int n, int32_t no, int position);
