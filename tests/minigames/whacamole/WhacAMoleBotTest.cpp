// The whac-a-mole bot plays every template through the real game flow, tapping at screen points only.

#include "WhacAMoleFixture.h"

class WhacAMoleBotTest : public WhacAMoleFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(120));
        return Decided() && Outcome().won;
    }
};

TEST_F(WhacAMoleBotTest, AtSkillZeroItTapsEmptyHolesAndNeverHits) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        size_t vibrations = Vibrations();
        EXPECT_FALSE(PlayWithBot(1 + int(seed % 3), 0, seed)) << "seed " << seed;
        EXPECT_EQ(Game().CurrCount(), 0) << "seed " << seed;
        EXPECT_EQ(Vibrations(), vibrations) << "a strike, seed " << seed;
    }
}

TEST_F(WhacAMoleBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("whac-a-mole bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
