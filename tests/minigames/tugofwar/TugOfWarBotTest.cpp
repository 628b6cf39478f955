// The tug of war bot plays every template through the real game flow, tapping at screen points only.

#include <cstdio>
#include <string>

#include "TugOfWarFixture.h"

// Plays whole levels with the bot at both ends of its skill: at 0 it must lose after a single tap,
// at 0.9 its wins over 60 games are judged as a share.
class TugOfWarBotTest : public TugOfWarFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(400));
        return Decided() && Outcome().won;
    }
};

TEST_F(TugOfWarBotTest, AtSkillZeroItStartsThePullAndNeverTapsAgain) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        // Seeds 1 to 5 take templates 2, 3, 1, 2 and 3, so the loss is seen on all three.
        EXPECT_FALSE(PlayWithBot(1 + int(seed % 3), 0, seed)) << "seed " << seed;
        EXPECT_TRUE(UI().IsStarted());
        EXPECT_EQ(UI().Fill(), 0.f) << "no tap after the first, seed " << seed;
    }
}

TEST_F(TugOfWarBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("tug of war bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
