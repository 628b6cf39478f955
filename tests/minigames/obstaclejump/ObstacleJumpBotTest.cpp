// The obstacle jump bot plays every template through the real game flow, tapping at screen points only.

#include <cstdio>
#include <string>

#include "ObstacleJumpFixture.h"

// Each run starts a difficulty, hands it to a seeded bot and steps to the decision; a run without
// one fails and counts as lost.
class ObstacleJumpBotTest : public ObstacleJumpFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(180));
        return Decided() && Outcome().won;
    }
};

TEST_F(ObstacleJumpBotTest, AtSkillZeroItStartsTheBarButNeverJumps) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        // Seeds 1 to 5 give difficulties 2, 3, 1, 2, 3.
        EXPECT_FALSE(PlayWithBot(1 + int(seed % 3), 0, seed)) << "seed " << seed;
        EXPECT_TRUE(Game()->IsStart()) << "seed " << seed;
        // The press that starts the bar is no jump, so the time stays 0.
        EXPECT_EQ(Player().LastJumpTime(), 0) << "jumped, seed " << seed;
    }
}

TEST_F(ObstacleJumpBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("obstacle jump bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
