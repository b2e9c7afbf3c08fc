#include "corvane/CorvaneStrings.h"

#include <gtest/gtest.h>

TEST(CorvaneStrings, TextsKeptExactly)
{
    EXPECT_EQ(LoadStr(5000), UnicodeString(u"  ... Ajouter une donnée ..."));
    EXPECT_EQ(LoadStr(6201), UnicodeString(u"Création d'un dossier généalogique"));
    const UnicodeString question = LoadStr(6200);
    EXPECT_EQ(question.Pos(u"La généalogie #1 existe déjà !\nElle contient #2 personnes."), 1);
    EXPECT_GT(question.Pos(u"nouveau dossier.\n\nVoulez-vous"), 0);
    EXPECT_TRUE(LoadStr(4999).IsEmpty());
}
