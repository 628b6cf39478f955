// The red light bot plays through the touch area only; its skill decides how often it is caught.

#include <cstdio>
#include <string>

#include "RedLightFixture.h"

class RedLightBotTest : public RedLightFixture {
  protected:
    // Plays level 1 with the bot until it is decided; true when won.
    bool PlayWithBot(float skill, uint32_t seed) {
        StartDifficulty(1, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(120));
        return Decided() && Outcome().won;
    }
};

TEST_F(RedLightBotTest, AtSkillZeroItNeverStopsAndLoses) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        EXPECT_FALSE(PlayWithBot(0, seed)) << "seed " << seed;
        // Shot at the first red, with most of the time limit left.
        EXPECT_TRUE(Player().IsDead);
        EXPECT_FALSE(Level()->IsTimeOut());
    }
}

TEST_F(RedLightBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    int wins = 0;
    std::string record;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        bool won = PlayWithBot(0.9f, seed);
        wins += won ? 1 : 0;
        record += won ? 'W' : 'L';
    }
    RecordProperty("record", record);
    std::printf("red light bot at skill 0.9, seeds 1-20: %s (%d won)\n", record.c_str(), wins);
    EXPECT_GE(wins, 14);
    EXPECT_LE(wins, 19);
}
