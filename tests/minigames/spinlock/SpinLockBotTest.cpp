// The spin lock bot plays through the start button and swipes on the wheels it sees, reading the
// note and the wheels' fronts: at the default skill it opens most boxes in time, at skill 0 none.

#include <cstdio>
#include <string>

#include "SpinLockFixture.h"
#include "minigames/arcade/spinlock/SpinLockBot.h"

namespace {

class SpinLockBotTest : public SpinLockFixture {
  protected:
    const char* Template(uint32_t seed) const {
        static const char* templates[] = {"Level/SpinLock/Level_1", "Level/SpinLock/Level_2",
                                          "Level/SpinLock/Level_3"};
        return templates[seed % 3];
    }
    // Plays the template with the bot until it is decided; true when won.
    bool PlayWithBot(const std::string& templatePath, float skill, uint32_t seed) {
        Start(templatePath, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(60)) << templatePath << " seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(SpinLockBotTest, AtTheDefaultSkillOpensMostBoxesInTime) {
    int wins = 0;
    std::string record;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        bool won = PlayWithBot(Template(seed), 0.9f, seed);
        // A won game is both codes entered; a lost one ran out of time.
        if (won)
            for (size_t i = 0; i < 6; ++i) EXPECT_EQ(Game().set[i], Game().target[i]) << "seed " << seed;
        else
            EXPECT_EQ(Game().time, 0.f) << "seed " << seed;
        wins += won ? 1 : 0;
        record += won ? 'W' : 'L';
    }
    std::printf("spin lock bot at skill 0.9, seeds 1-20: %s (%d won)\n", record.c_str(), wins);
    EXPECT_GE(wins, 12);
    EXPECT_LE(wins, 19);
}

TEST_F(SpinLockBotTest, AtSkillZeroSwipesTheWrongWayAndNeverOpens) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        EXPECT_FALSE(PlayWithBot(Template(seed), 0.f, seed)) << "seed " << seed;
        // It did play: the clock ran out after swipes.
        EXPECT_TRUE(Game().startTimer) << "seed " << seed;
    }
}

TEST_F(SpinLockBotTest, WaitsForTheNoteAndSwipesAfterAMomentsThought) {
    Start();
    StartBot(0.9f, 3);
    Step(5);
    EXPECT_FALSE(Game().IsStarted());
    ASSERT_TRUE(StepUntil([this] { return Game().IsStarted(); }, 3));
    ASSERT_TRUE(StepUntil([this] { return Game().interacting; }, 3));
    double shown = Now();
    ASSERT_TRUE(StepUntil([this] { return Game().startTimer; }, 5));
    EXPECT_GE(Now() - shown, SpinLockBot::Looking.MinReaction);
}

}  // namespace
