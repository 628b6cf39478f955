// The whac-a-mole bot plays every template through the real game flow, tapping at screen points only.

#include "WhacAMoleFixture.h"

// Runs the bot from start to outcome at two skills: at 0 it must lose without one hammer blow, at
// 0.9 its wins over 60 games are judged as a share.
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
        StartDifficulty(1 + int(seed % 3), seed);
        StartBot(0, seed);
        bool struck = false;
        EXPECT_TRUE(StepUntil(
            [&] {
                // Gathered while the level runs, since a blow that begins and ends before the
                // outcome would not show in a single look at the end.
                struck = struck || TheHammer().IsHiting();
                return Decided();
            },
            120));
        EXPECT_FALSE(Decided() && Outcome().won) << "seed " << seed;
        EXPECT_FALSE(struck) << "seed " << seed;
        EXPECT_EQ(Game().CurrCount(), 0) << "seed " << seed;
    }
}

TEST_F(WhacAMoleBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("whac-a-mole bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
