#include "platform/Progress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST(Progress, AnotherThreadCancelsTheWorkWhileAWindowPolls)
{
    TProgressState state;
    std::atomic<bool> stopped = false;
    std::thread worker([&] {
        TProgress& progress = state;
        progress.SetMax(1000000);
        progress.SetMessage(u"Tri des personnes");
        while (!progress.CancelRequested()) {
            if (progress.Position() < 1000000) progress.Step();
            std::this_thread::yield();
        }
        stopped = true;
    });
    while (state.Position() == 0) std::this_thread::yield();
    EXPECT_EQ(state.Max(), 1000000);
    EXPECT_EQ(state.Message(), UnicodeString(u"Tri des personnes"));
    EXPECT_FALSE(stopped);
    state.RequestCancel();
    worker.join();
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(state.CancelRequested());
    EXPECT_GT(state.Position(), 0);
}
