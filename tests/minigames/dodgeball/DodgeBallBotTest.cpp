// The dodge ball bot plays every template through the touch area only, from the balls it sees leave
// the turret: at the default skill it wins most levels but not all, at skill 0 it keeps still and
// the first two balls end the game.

#include "DodgeBallFixture.h"

class DodgeBallBotTest : public DodgeBallFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(60)) << "difficulty " << difficulty << ", seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(DodgeBallBotTest, AtSkillZeroItStartsTheGameAndKeepsStill) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        int difficulty = 1 + int(seed % 3);
        EXPECT_FALSE(PlayWithBot(difficulty, 0, seed)) << "seed " << seed;
        EXPECT_TRUE(Game()->IsStarted());
        EXPECT_EQ(Game()->ShotBalls().size(), 2u) << "the first two balls hit, seed " << seed;
        EXPECT_EQ(Level()->SpineEuler(), Level()->SpineRest()) << "never bent, seed " << seed;
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kSeeds = 6;
#else
constexpr uint32_t kSeeds = 20;
#endif

TEST_F(DodgeBallBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("dodge ball bot at skill 0.9, levels 1-3", 3, kSeeds,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
