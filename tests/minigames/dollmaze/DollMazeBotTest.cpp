// The doll maze bot plays every template through the real game flow, on the joystick only: it wins
// most levels at the default skill, and at skill 0 walks into a cone every time.

#include "DollMazeFixture.h"

class DollMazeBotTest : public DollMazeFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(240)) << "level " << difficulty << " seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(DollMazeBotTest, AtSkillZeroItWalksIntoACone) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        int difficulty = 1 + int(seed % 3);
        EXPECT_FALSE(PlayWithBot(difficulty, 0, seed)) << "seed " << seed;
        EXPECT_TRUE(Player().IsFail()) << "caught, seed " << seed;
        EXPECT_TRUE(Game()->IsStarted());
    }
}

TEST_F(DollMazeBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("doll maze bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
