// --stats: the mean and the 99th percentile of the frame times from a histogram of fixed size.
#include <gtest/gtest.h>

#include <type_traits>

#include "app/RunStats.h"

namespace {

using app::FrameTimeHistogram;

TEST(RunStatsTest, TheHistogramHoldsNoGrowingStorage) {
    // A fixed array and a few totals: copying it allocates nothing, however long the run.
    static_assert(std::is_trivially_copyable_v<FrameTimeHistogram>);
    EXPECT_LT(sizeof(FrameTimeHistogram), 20000u);
}

TEST(RunStatsTest, MeanIsExactAndP99IsWithinOnePercent) {
    FrameTimeHistogram h;
    EXPECT_EQ(h.MeanMs(), 0);
    EXPECT_EQ(h.PercentileMs(0.99), 0);
    // Two million frames: 1 ms to 100 ms evenly, so the 99th percentile is 99 ms.
    for (int i = 0; i < 2000000; ++i) h.Add(1 + 99.0 * (i % 10000) / 9999.0);
    EXPECT_EQ(h.Count(), 2000000u);
    EXPECT_NEAR(h.MeanMs(), 50.5, 1e-6);
    EXPECT_NEAR(h.PercentileMs(0.99), 99.0, 0.99);
}

TEST(RunStatsTest, ARareSlowFrameShowsInP99OnlyAboveOnePercent) {
    FrameTimeHistogram steady, hitches;
    for (int i = 0; i < 1000; ++i) {
        steady.Add(i < 995 ? 2.0 : 40.0);   // 0.5 % slow frames
        hitches.Add(i < 980 ? 2.0 : 40.0);  // 2 % slow frames
    }
    EXPECT_NEAR(steady.PercentileMs(0.99), 2.0, 0.02);
    EXPECT_NEAR(hitches.PercentileMs(0.99), 40.0, 0.4);
    FrameTimeHistogram one;
    one.Add(16.7);
    EXPECT_DOUBLE_EQ(one.PercentileMs(0.99), 16.7);  // never beyond the slowest frame
    one.Add(1e9);                                    // beyond the last bin
    EXPECT_DOUBLE_EQ(one.PercentileMs(0.99), 1e9);
}

}  // namespace
