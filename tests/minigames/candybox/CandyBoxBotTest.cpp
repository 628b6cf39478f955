// The candy box bot plays through the start button and taps on the boxes only, from what it saw of
// the candies; its skill decides how well it remembers them.

#include <cstdio>
#include <string>

#include "CandyBoxFixture.h"
#include "minigames/arcade/candybox/CandyBoxBot.h"

namespace {

class CandyBoxBotTest : public CandyBoxFixture {
  protected:
    bool PlayWithBot(const std::string& level, float skill, uint32_t seed) {
        Start(level, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(40)) << "seed " << seed;
        return Decided() && Outcome().won;
    }
    static std::string Template(uint32_t seed) {
        return "Level/CandyBox/Level_" + std::to_string(1 + seed % 3);
    }
};

TEST_F(CandyBoxBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    int wins = 0;
    std::string record;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        bool won = PlayWithBot(Template(seed), 0.9f, seed);
        wins += won ? 1 : 0;
        record += won ? 'W' : 'L';
    }
    RecordProperty("record", record);
    std::printf("candy box bot at skill 0.9, seeds 1-20: %s (%d won)\n", record.c_str(), wins);
    EXPECT_GE(wins, 12);
    EXPECT_LE(wins, 19);
}

TEST_F(CandyBoxBotTest, AtSkillZeroItOpensBoxesItKnowsDoNotMatch) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        EXPECT_FALSE(PlayWithBot(Template(seed), 0, seed)) << "seed " << seed;
        // Lost to the clock: pairs come only by chance, where it knew no box to get wrong.
        EXPECT_EQ(Game().result, -1) << "seed " << seed;
    }
}

TEST_F(CandyBoxBotTest, ItWaitsForThePreviewToEndBeforeItsFirstTap) {
    Start();
    StartBot(0.9f, 4);
    ASSERT_TRUE(StepUntil([this] { return Game().IsStarted(); }, 3));
    ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 3));
    double tappable = Now();
    // Its first box opens after a moment's thought.
    ASSERT_TRUE(StepUntil(
        [this] {
            for (Hezi* box : Game().boxs)
                if (!box->clickAble) return true;
            return false;
        },
        5));
    EXPECT_GE(Now() - tappable, CandyBoxBot::Thinking.MinReaction - 0.02);
}

}  // namespace
