// The finger guess bot plays through the start button and the choices on screen only; the game is
// chance for a person, so it wins about half its games at any skill.

#include <cstdio>
#include <string>

#include "FingerGuessFixture.h"
#include "gameflow/AutoPlayer.h"

namespace {

class FingerGuessBotTest : public FingerGuessFixture {
  protected:
    // Plays the template with the bot until it is decided; true when won.
    bool PlayWithBot(const std::string& templatePath, float skill, uint32_t seed) {
        Start(templatePath, seed);
        auto* bots = Engine().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bots->Settings.skill = skill;
        bots->Settings.seed = seed;
        EXPECT_TRUE(StepUntilDecided(120)) << "seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(FingerGuessBotTest, PlaysWholeGamesAndWinsAboutHalfAtAnySkill) {
    for (float skill : {0.9f, 0.f}) {
        int wins = 0;
        std::string record;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            bool won = PlayWithBot(seed % 2 ? "Level/FingerGuess/Level_1" : "Level/FingerGuess/Level_2",
                                   skill, seed);
            // A whole game: one side lost all three hearts.
            EXPECT_TRUE(Game().enemyLife == 0 || Game().playerLife == 0) << "seed " << seed;
            EXPECT_EQ(won, Game().enemyLife == 0);
            wins += won ? 1 : 0;
            record += won ? 'W' : 'L';
        }
        std::printf("finger guess bot at skill %.1f, seeds 1-20: %s (%d won)\n", skill, record.c_str(), wins);
        EXPECT_GE(wins, 5) << "skill " << skill;
        EXPECT_LE(wins, 15) << "skill " << skill;
    }
}

TEST_F(FingerGuessBotTest, TapsOnlyWhenTheHandsRestAndPressesStartFirst) {
    Start();
    auto* bots = Engine().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bots->Settings.seed = 3;
    // A person reads the panel before pressing: not in the first frames, but within two seconds.
    Step(5);
    EXPECT_FALSE(Game().IsStarted());
    ASSERT_TRUE(StepUntil([this] { return Game().IsStarted(); }, 2));
    // The first pick comes after a moment's thought.
    double started = Now();
    ASSERT_TRUE(StepUntil([this] { return !Game().IsChoosing(); }, 3));
    EXPECT_GE(Now() - started, 0.3);
}

}  // namespace
