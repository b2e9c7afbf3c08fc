#pragma once
// What the definition record and its line share inside the unit.

#include "platform/AnsiString.h"

#include <cstdint>
#include <initializer_list>

// The leading digits of a text without its blanks, as a number (0 when it has none); a run of
// digits too long for 32 bits gives the largest such number.
int ChiffresEnTete(const AnsiString& texte);
// The letters that stand for a type in a definition line; empty for a type that has none.
AnsiString LettresDuType(int32_t type);
// The type that the letters of a line stand for, or the given one when they stand for none.
int32_t TypeDesLettres(const AnsiString& lettres, int32_t sinon);
// The position of the field's built-in note template, or -1 when it has none.
int32_t IndiceModeleIntegre(const AnsiString& libelleInterne);
// The label is one of the given ones, exactly.
bool EstUnDe(const AnsiString& libelle, std::initializer_list<const char*> libelles);
