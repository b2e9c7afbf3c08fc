#include "ustrel/systeme/Vcltools.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(VclTools, ElderAncestorIsTheOutermostParent)
{
    QWidget fiche;
    auto* panneau = new QWidget(&fiche);
    auto* bouton = new QPushButton(panneau);
    EXPECT_EQ(VORZ::VCLTools::ElderAncestor(bouton), &fiche);
    EXPECT_EQ(VORZ::VCLTools::ElderAncestor(panneau), &fiche);
    EXPECT_EQ(VORZ::VCLTools::ElderAncestor(&fiche), nullptr);
    EXPECT_EQ(VORZ::VCLTools::ElderAncestor(nullptr), nullptr);
}

TEST(VclTools, MainFormIsForgottenWhenDestroyed)
{
    auto fiche = std::make_unique<QWidget>();
    SetApplicationMainForm(fiche.get());
    EXPECT_EQ(ApplicationMainForm(), fiche.get());
    fiche.reset();
    EXPECT_EQ(ApplicationMainForm(), nullptr);
}

}  // namespace
