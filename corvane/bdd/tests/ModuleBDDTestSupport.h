#pragma once
// A genealogy database in a temporary folder, opened by the main window's module.

#include "corvane/bdd/ModuleBDD.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ModuleBDDFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = std::make_unique<TModuleBDD>(nullptr, dir.filePath(QStringLiteral("G.adb")), "5.90");
        m->CreateDataBase();
        m->OpenDataBase(false, false);
        m->SetNameBDD("ThreadPrincipale");
    }

    QTemporaryDir dir;
    std::unique_ptr<TModuleBDD> m;
};
