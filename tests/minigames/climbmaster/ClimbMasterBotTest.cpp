// The climb master bot plays every wall through presses of the touch area only; at the default
// skill it wins most climbs but not all, at skill 0 it stabs into stones and wins none.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Time.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/climbmaster/ClimbMasterLevel.h"

class ClimbMasterBotTest : public MiniGameFixture {
  protected:
    bool PlayWithBot(const std::string& level, float skill, uint32_t seed) {
        StartLevel(level, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(120)) << level << " seed " << seed;
        return Decided() && Outcome().won;
    }
    static std::string Template(int n) { return "Level/ClimbMaster/Level_" + std::to_string(n); }
};

TEST_F(ClimbMasterBotTest, AtSkillZeroItStabsIntoStonesAndLoses) {
    for (int n = 1; n <= 3; ++n)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            EXPECT_FALSE(PlayWithBot(Template(n), 0, seed)) << n << " seed " << seed;
            EXPECT_GT(LevelAs<ClimbMasterLevel>()->LastErrorTime(), 0) << "it lost without hitting a stone";
        }
}

TEST_F(ClimbMasterBotTest, AtDefaultSkillItWinsMostClimbsButNotAll) {
    ExpectBotWinShare("climb master bot at skill 0.9, walls 1-3, seeds 1-20", 3, 20,
                      [&](int n, uint32_t seed) {
                          // Each wall with its own draws: the walls share their lower stones.
                          return PlayWithBot(Template(n), 0.9f, seed + 20 * uint32_t(n - 1));
                      });
}

// Real time runs ahead of the game's clock after a slow motion or a paused video; a hold the bot
// times on the game's clock must still last its time, not be lifted the frame it began.
TEST_F(ClimbMasterBotTest, ItHoldsAsLongAsItMeansAfterTheGamesClockFellBehindRealTime) {
    StartLevel(Template(1), 1);
    engine::Time::SetTimeScale(0.25f);
    StepSeconds(2);  // six seconds of real time ahead
    engine::Time::SetTimeScale(1);
    StartBot(0.9f, 1);
    auto* level = LevelAs<ClimbMasterLevel>();
    ASSERT_TRUE(StepUntil([&] { return level->IsJumping(); }, 10));
    EXPECT_GT(level->ClimbSpeed(), level->MinClimbSpeed + 2) << "the hold was cut short";
}
