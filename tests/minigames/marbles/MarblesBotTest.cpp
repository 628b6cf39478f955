// The marbles bot plays every template through the real game flow, tapping at a screen point only.

#include "MarblesFixture.h"

class MarblesBotTest : public MarblesFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(30));
        return Decided() && Outcome().won;
    }
};

TEST_F(MarblesBotTest, AtSkillZeroItStopsTheArrowOnTheWeakestSegmentAndLoses) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        int difficulty = 1 + int(seed % 3);
        EXPECT_FALSE(PlayWithBot(difficulty, 0, seed)) << "seed " << seed;
        // The throw took the weakest segment's strength (the bar's own segment moves on as it shrinks).
        EXPECT_EQ(Level()->PlayerForce(), Level()->PlayerShootForceArray.back()) << "seed " << seed;
        EXPECT_LT(RestZ(PlayerBall()), RestZ(EnemyBall()));
    }
}

TEST_F(MarblesBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("marbles bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
