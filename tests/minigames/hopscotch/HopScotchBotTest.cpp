// The hopscotch bot presses the buttons through the camera's rays, reading the green tile of the row
// ahead: at the default skill it wins most levels of the folder but not all, at skill 0 none.

#include "HopScotchFixture.h"

class HopScotchBotTest : public HopScotchFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(90)) << "difficulty " << difficulty << ", seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(HopScotchBotTest, AtSkillZeroItHopsOntoAWrongTileOfTheFirstRow) {
    for (int difficulty : {1, 2, 3})
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            EXPECT_FALSE(PlayWithBot(difficulty, 0, seed)) << "difficulty " << difficulty << ", seed " << seed;
            EXPECT_EQ(Level()->Row(), 0);
            ASSERT_NE(Level()->CurrentTile(), nullptr);
            EXPECT_FALSE(Level()->CurrentTile()->IsGreen);
            EXPECT_TRUE(Level()->CurrentTile()->IsBroken());
        }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr uint32_t kSeeds = 6;
#else
constexpr uint32_t kSeeds = 20;
#endif

TEST_F(HopScotchBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("hopscotch bot at skill 0.9", 3, kSeeds,
                      [&](int level, uint32_t seed) { return PlayWithBot(level, 0.9f, seed); });
}

TEST_F(HopScotchBotTest, AtFullSkillItNeverMissesAndAnswersWellInsideTheCountdown) {
    for (uint32_t seed = 1; seed <= 3; ++seed) EXPECT_TRUE(PlayWithBot(3, 1.f, seed)) << "seed " << seed;
}
