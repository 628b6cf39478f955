// The ddakji bot plays every template through the real game flow, tapping at screen points only.

#include <cstdio>
#include <string>

#include "DdakjiFixture.h"

// Lets the bot play ddakji levels until they are decided and checks how its skill shows in the
// results. PlayWithBot gives the level and the bot the same seed, so a failing seed names a game
// that can be repeated.
class DdakjiBotTest : public DdakjiFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(30));
        // Decided is asked first, so that a game that ran out of time counts as not won and its
        // outcome is not read.
        return Decided() && Outcome().won;
    }
};

TEST_F(DdakjiBotTest, AtSkillZeroItTapsOnRedAndLosesAtTheAim) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        // Seeds 1 to 5 give difficulties 2, 3, 1, 2, 3, so every template is met.
        EXPECT_FALSE(PlayWithBot(1 + int(seed % 3), 0, seed)) << "seed " << seed;
        EXPECT_TRUE(Level()->IsStep1()) << "lost on the aim, seed " << seed;
        EXPECT_GE(Level()->Pos(), Level()->GreenPos);
    }
}

TEST_F(DdakjiBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("ddakji bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}
