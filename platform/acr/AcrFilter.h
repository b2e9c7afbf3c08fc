#pragma once
// The engine's filter texts ("NoPersA=12", "(NoPersA=1 and NoPersB=2)", "LibelleChamps = 'UNION'",
// "Lieu IS NULL"...) compiled to a WHERE clause whose values are all bound parameters. Column
// names are checked against the table, without regard to case; anything else raises EACRError.

#include "platform/acr/AcrValue.h"

#include <QString>

#include <vector>

struct TACRTableDef;

struct TACRCompiledFilter {
    QString Where;  // empty for no filter
    std::vector<TACRValue> Values;
};

TACRCompiledFilter CompileACRFilter(const QString& text, const TACRTableDef& def);
