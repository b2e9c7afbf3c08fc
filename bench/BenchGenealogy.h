#pragma once
// An empty genealogy database in a temporary folder, created and opened by the module as a new
// genealogy is, removed with its folder.

#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <memory>

struct TBenchGenealogy {
    TBenchGenealogy()
    {
        module = std::make_unique<TModuleBDD>(nullptr, UnicodeString(dir.filePath(QStringLiteral("Bench.adb"))), "5.90");
        module->CreateDataBase();
        module->OpenDataBase(false, false);
    }
    QTemporaryDir dir;
    std::unique_ptr<TModuleBDD> module;
};
