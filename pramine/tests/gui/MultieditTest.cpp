#include "pramine/Multiedit.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(MultiPartEdit, ANewControlHasItsTitleAndOneEmptyWidthPart)
{
    TMultiEdit multi;
    EXPECT_EQ(multi.GetTitre(), AnsiString("Titre"));
    EXPECT_EQ(multi.NombreMorceaux(), 1);
    EXPECT_EQ(multi.Edit(0)->width(), 0);
    EXPECT_EQ(multi.size(), QSize(300, 21));
    EXPECT_EQ(multi.Titre()->height(), 21);
}

TEST(MultiPartEdit, PartsOutsideTheCountReadEmptyAndTakeNothing)
{
    TMultiEdit multi;
    multi.SetNbMorceaux(2);
    multi.SetEdit(1, AnsiString("Dupont"));
    for (const int i : {2, 3, -1, 100}) {
        multi.SetEdit(i, AnsiString("perdu"));
        EXPECT_TRUE(multi.GetEdit(i).IsEmpty()) << i;
    }
    EXPECT_EQ(multi.GetEdit(1), AnsiString("Dupont"));
    multi.SetNbMorceaux(1);
    EXPECT_TRUE(multi.GetEdit(1).IsEmpty());
    EXPECT_EQ(multi.NombreMorceaux(), 1);
}

TEST(MultiPartEdit, EditWidthsFollowTheRelativeSizes)
{
    TMultiEdit multi;
    multi.resize(400, 21);
    const int16_t tailles[] = {2, 1};
    multi.SetTailleMorceaux(2, tailles);
    ASSERT_EQ(multi.NombreMorceaux(), 2);
    const int premier = multi.Edit(0)->width();
    const int second = multi.Edit(1)->width();
    EXPECT_GT(second, 0);
    EXPECT_NEAR(premier, 2 * second, 1);
    EXPECT_EQ(multi.Edit(1)->x(), multi.Libelle(1)->x() + multi.Libelle(1)->width() + 5);

    multi.resize(20, 21);  // no room: 0.2 pixel per size unit
    const int16_t grandes[] = {10, 5};
    multi.SetTailleMorceaux(2, grandes);
    EXPECT_EQ(multi.Edit(0)->width(), 2);
    EXPECT_EQ(multi.Edit(1)->width(), 1);

    const int16_t nulles[] = {0, 0, 0};
    multi.SetTailleMorceaux(3, nulles);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(multi.Edit(i)->width(), 0);
}

TEST(MultiPartEdit, GrowingAppendsXCaptionsThatShowOnlyOnTheNextChange)
{
    TMultiEdit multi;
    multi.GetLibellesChamps().Clear();
    multi.SetNbMorceaux(3);
    EXPECT_EQ(multi.GetLibellesChamps().Count(), 2);
    EXPECT_EQ(multi.GetLibellesChamps().Strings(0).q(), u"X"_qs);
    EXPECT_TRUE(multi.Libelle(2)->text().isEmpty());
    TStringList libelles;
    libelles.Add(u"Nom");
    libelles.Add(u"Prénom");
    multi.SetLibellesChamps(libelles);
    EXPECT_EQ(multi.Libelle(0)->text(), u"Nom"_qs);
    EXPECT_EQ(multi.Libelle(1)->text(), u"Prénom"_qs);
    EXPECT_TRUE(multi.Libelle(2)->text().isEmpty());

    multi.SetNbMorceaux(0);
    multi.SetNbMorceaux(-2);
    EXPECT_EQ(multi.NombreMorceaux(), 3);
}

TEST(MultiPartEdit, TypingInAPartRaisesOnChangeEditsWithThatEdit)
{
    TMultiEdit multi;
    multi.SetNbMorceaux(2);
    QObject* vu = nullptr;
    multi.OnChangeEdits = [&](QObject* Sender) { vu = Sender; };
    QTest::keyClicks(multi.Edit(1), u"a"_qs);
    EXPECT_EQ(vu, multi.Edit(1));
}

}  // namespace
