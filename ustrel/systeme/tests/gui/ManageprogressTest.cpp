#include "ustrel/systeme/Manageprogress.h"

#include "platform/DateTime.h"

#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

class THorloge : public TClock {
public:
    TDateTime Now() const override { return moment_; }
    void Avance(int ms) { moment_ += static_cast<double>(ms) / MSecsPerDay; }

private:
    TDateTime moment_ = 46000.5;
};

TEST(ManageProgress, RedrawsAtMostOnceASecondExceptAtBothEnds)
{
    THorloge horloge;
    TScopedClock portee(horloge);
    QProgressBar barre;
    barre.setRange(0, 100);
    TManageProgress progression;

    struct TEtape {
        int attenteMs;
        int valeur;
        int affiche;
    };
    const TEtape etapes[] = {
        {0, 10, -1},    // just constructed: too early
        {0, 0, 0},      // 0 always shows
        {100, 30, 0},   // too early again
        {900, 40, 40},  // a second has passed
        {10, 100, 100}, // the maximum always shows
        {10, 60, 100},
        {1000, 250, 50},  // beyond the maximum: modulo
    };
    for (const TEtape& e : etapes) {
        SCOPED_TRACE(e.valeur);
        horloge.Avance(e.attenteMs);
        progression.SetProgress(&barre, e.valeur);
        EXPECT_EQ(progression.GetProgress(), e.valeur);
        EXPECT_EQ(barre.value(), e.affiche);
    }
}

TEST(ManageProgress, ScalesPartsAndAddsSteps)
{
    THorloge horloge;
    TScopedClock portee(horloge);
    QProgressBar barre;
    barre.setRange(0, 200);
    TManageProgress progression(5);
    EXPECT_EQ(progression.GetProgress(), 5);

    horloge.Avance(1500);
    progression.SetProgress(&barre, 3, 4);
    EXPECT_EQ(progression.GetProgress(), 150);
    EXPECT_EQ(barre.value(), 150);
    // The product does not overflow 32 bits.
    progression.SetProgress(&barre, 2000000000, 2000000000);
    EXPECT_EQ(progression.GetProgress(), 200);

    progression.SetProgress(nullptr, 7, 8);
    EXPECT_EQ(progression.GetProgress(), 200);
    progression.AddProgress(nullptr, 15);
    EXPECT_EQ(progression.GetProgress(), 215);
    progression.SetProgress(nullptr, 3);
    EXPECT_EQ(progression.GetProgress(), 3);
}

}  // namespace
