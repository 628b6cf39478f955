// The move box bot plays every template through pointer swipes only; its skill decides how often
// it misreads an arrow and runs out of time.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/movebox/MoveBoxLevel.h"

// Each run loads a template, attaches a bot with the same seed and steps until the level is
// decided; one still undecided at the limit fails the test and counts as a loss.
class MoveBoxBotTest : public MiniGameFixture {
  protected:
    bool PlayWithBot(const std::string& level, float skill, uint32_t seed) {
        StartLevel(level, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(60));
        return Decided() && Outcome().won;
    }
    static std::string Template(uint32_t seed) {
        // Seeds cycle through three templates: 1 gives Level_2, 2 gives Level_3, 3 gives Level_1.
        return "Level/MoveBox/Level_" + std::to_string(1 + seed % 3);
    }
};

TEST_F(MoveBoxBotTest, AtSkillZeroItSwipesTheWrongWayAndLoses) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        EXPECT_FALSE(PlayWithBot(Template(seed), 0, seed)) << "seed " << seed;
        // A loss alone could mean a slow bot; zero cleared boxes shows that no swipe counted.
        EXPECT_EQ(LevelAs<MoveBoxLevel>()->Cleared(), 0);
    }
}

TEST_F(MoveBoxBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    int wins = 0;
    std::string record;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        bool won = PlayWithBot(Template(seed), 0.9f, seed);
        wins += won ? 1 : 0;
        record += won ? 'W' : 'L';
    }
    RecordProperty("record", record);
    std::printf("move box bot at skill 0.9, seeds 1-20: %s (%d won)\n", record.c_str(), wins);
    // 12 of 20 is 60%; the cap of 19 demands a loss.
    EXPECT_GE(wins, 12);
    EXPECT_LE(wins, 19);
}
