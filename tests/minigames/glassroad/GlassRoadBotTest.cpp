// The glass road bot plays through the touch area only, from what lights up on screen: at the
// default skill it wins most of the folder's levels but not all, at skill 0 it steps on the panel
// that did not flash.

#include <cstdio>
#include <string>

#include "GlassRoadFixture.h"
#include "TapInput.h"
#include "engine/animation/Animator.h"

class GlassRoadBotTest : public GlassRoadFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(60)) << "difficulty " << difficulty << ", seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(GlassRoadBotTest, AtSkillZeroItStepsOnTheGlassThatDidNotFlash) {
    for (int difficulty : {1, 2, 3})
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            EXPECT_FALSE(PlayWithBot(difficulty, 0, seed))
                << "difficulty " << difficulty << ", seed " << seed;
            // It fell on the first row, long before the time ran out.
            EXPECT_EQ(Level()->NextRow(), 1);
            EXPECT_FALSE(Runner().Anim->IsEnabled());
        }
}

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a frame costs some twenty times as much: ten seeds, each on one of the levels.
constexpr bool kEveryLevelOfEverySeed = false;
constexpr uint32_t kSeeds = 10;
#else
constexpr bool kEveryLevelOfEverySeed = true;
constexpr uint32_t kSeeds = 20;
#endif

TEST_F(GlassRoadBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    int wins = 0, played = 0;
    std::string record;
    for (int difficulty : {1, 2, 3}) {
        record += difficulty > 1 ? " " : "";
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            if (!kEveryLevelOfEverySeed && int((seed - 1) % 3) + 1 != difficulty) continue;
            bool won = PlayWithBot(difficulty, 0.9f, seed);
            wins += won ? 1 : 0;
            ++played;
            record += won ? 'W' : 'L';
        }
    }
    RecordProperty("record", record);
    std::printf("glass road bot at skill 0.9, levels 1-3, seeds 1-%u: %s (%d of %d won)\n", kSeeds,
                record.c_str(), wins, played);
    EXPECT_GE(wins, played * 60 / 100);
    EXPECT_LE(wins, played * 95 / 100);
}

TEST_F(GlassRoadBotTest, ATapAScreenSwallowedIsMadeAgain) {
    // A raycast target over the whole screen takes the bot's first taps, as a screen left over the
    // level would; once it is gone the bot's next tap starts the game and it plays on.
    StartDifficulty(1, 4);
    engine::GameObject* cover = CoverScreen(Engine());
    StartBot(1, 4);
    StepSeconds(3);
    EXPECT_FALSE(Game()->IsStarted());
    Engine().Destroy(cover);
    EXPECT_TRUE(StepUntil([&] { return Game()->IsStarted(); }, 3)) << "tapped again";
    ASSERT_TRUE(StepUntilDecided(60));
    EXPECT_TRUE(Outcome().won) << "a careful player with nothing forgotten";
}
