// The kendama bot plays every template through the real game flow, tapping at screen points only.

#include "KendamaFixture.h"

class KendamaBotTest : public KendamaFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(180));
        return Decided() && Outcome().won;
    }
};

TEST_F(KendamaBotTest, AtSkillZeroItReleasesEveryBallAtOnceAndLoses) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        int difficulty = 1 + int(seed % 3);
        StartDifficulty(difficulty, seed);
        StartBot(0, seed);
        // Every ball has left the pipe within a few seconds: the bot does not wait for a moment.
        ASSERT_TRUE(StepUntil(
            [&] {
                for (const KendamaBall* b : Level().Balls())
                    if (!b->IsLeavePipe) return false;
                return true;
            },
            8))
            << "seed " << seed;
        ASSERT_TRUE(StepUntilDecided(60)) << "seed " << seed;
        EXPECT_FALSE(Outcome().won) << "seed " << seed;
    }
}

TEST_F(KendamaBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("kendama bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
