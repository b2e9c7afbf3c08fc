// The field-value cache of a genealogy and what the genealogy answers without a database.
#include "corvane/fichier/Gest_fic.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GestFicReglagesTest, TheFieldValueCacheIsStartedOnceAndStoppedWhole)
{
    QTemporaryDir tmp;
    TGestFichier g(UnicodeString(tmp.path()) + u"/Dupont.zkc/Dupont.prs", false, false, false, true, 0,
                   TGestFichier::mcAucune, false, true, nullptr);
    EXPECT_EQ(g.BufferChamps, nullptr);
    g.StartBufferChamps();
    const TGestBufferChamps* premier = g.BufferChamps.get();
    ASSERT_NE(premier, nullptr);
    g.StartBufferChamps();
    EXPECT_EQ(g.BufferChamps.get(), premier);
    g.StopBufferChamps();
    EXPECT_EQ(g.BufferChamps, nullptr);
    g.StopBufferChamps();

    // Without a database module the identifiers are answered as missing.
    ASSERT_EQ(g.ModuleBDD, nullptr);
    EXPECT_EQ(g.GetIDEventMax(false), -1);
    EXPECT_EQ(g.ShiftIDEvent(3), 0);
    EXPECT_FALSE(g.IsIdEventExistBDD(3));
    EXPECT_FALSE(g.IsIDPersExists("X"));
}
