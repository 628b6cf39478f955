// The game's random picker and the UTC+8 clock: a one-element list always gives its element, an
// empty one is refused, the seed comes from the (simulated) wall clock so draws repeat, and the
// east-eighth time is UTC + 8 h in any time zone.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>

#include "foundation/RandomTools.h"
#include "foundation/UTC.h"
#include "platform/device/WallClock.h"

namespace {

class RandomToolsTest : public ::testing::Test {
  protected:
    void SetUp() override { RandomTools::Reset(); }
    void TearDown() override {
        RandomTools::Reset();
        platform::WallClock::UseHost();
    }
};

TEST_F(RandomToolsTest, PicksOnlyElementsAndTheOnlyOneOfAOneElementList) {
    std::vector<int> one = {42};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomTools::PickRandomOne(one), 42);
    std::array<char, 3> letters = {'x', 'y', 'z'};
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomTools::PickRandomOne(letters));
    EXPECT_EQ(seen, (std::set<char>{'x', 'y', 'z'}));
    std::vector<int> none;
    EXPECT_THROW(RandomTools::PickRandomOne(none), std::invalid_argument);
}

TEST_F(RandomToolsTest, SeededFromTheWallClocksMillisecondSoASimulatedClockRepeats) {
    const std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto draws = [&] {
        RandomTools::Reset();
        platform::WallClock::UseSimulated(1767225600123);
        std::vector<int> out;
        for (int i = 0; i < 12; ++i) out.push_back(RandomTools::PickRandomOne(values));
        return out;
    };
    EXPECT_EQ(draws(), draws());
    engine::RandomGenerator expected(123);
    RandomTools::Reset();
    EXPECT_EQ(RandomTools::Rand().NextUInt(), expected.NextUInt());
}

TEST_F(RandomToolsTest, EastEighthTimeIsUtcPlusEightHoursInAnyZone) {
    // 2026-01-01 20:30:00 UTC.
    const int64_t ms = 1767299400000;
    for (int64_t zone : {int64_t(0), int64_t(-5 * 3600), int64_t(9 * 3600)}) {
        platform::WallClock::UseSimulated(ms, zone);
        EXPECT_EQ(UTC::Format(UTC::GetEastEighthDistrictDateTime()), "2026-01-02 04:30:00") << zone;
        // The two conversions undo each other, apart from the 8 hours.
        const UTC::DateTime t = UTC::ConvertIntDatetime(1000);
        EXPECT_EQ(UTC::ConvertDateTimeInt(t), 1000 + 8 * 3600);
    }
}

}  // namespace
