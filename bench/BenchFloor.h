#pragma once
// Rows read straight through SQLite by the floors of the benchmarks, the way the table layer
// converts them.

#include "corvane/index/IndexPerson.h"

#include <QString>

#include <sqlite3.h>

#include <cstdint>

inline QString Text(sqlite3_stmt* st, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                             sqlite3_column_bytes(st, column));
}

// A one-letter column stored as its character code.
inline char Letter(sqlite3_stmt* st, int column)
{
    const QString text = Text(st, column).trimmed();
    return text.isEmpty() ? char{0} : static_cast<char>(text.toInt());
}

// What the module fills from a row of the name index.
inline void ReadIndexRow(sqlite3_stmt* st, TEltIndex& e)
{
    e.ID = sqlite3_column_int(st, 0);
    e.Nom = Text(st, 1);
    e.Prenom = Text(st, 2);
    e.NomSoundex = Text(st, 3);
    e.PrenomSoundex = Text(st, 4);
    e.AnneeMin = static_cast<int16_t>(sqlite3_column_int(st, 5));
    e.AnneeMax = static_cast<int16_t>(sqlite3_column_int(st, 6));
    e.NoPers = sqlite3_column_int(st, 7);
    e.RgNom = static_cast<int16_t>(sqlite3_column_int(st, 8));
    e.RgPrenom = static_cast<int16_t>(sqlite3_column_int(st, 9));
    e.RgPrenomUsuel = static_cast<int16_t>(sqlite3_column_int(st, 10));
    e.TypePersonne = Letter(st, 11);
    e.FicheSupprimee = Letter(st, 12);
    e.Sexe = Letter(st, 13);
}
