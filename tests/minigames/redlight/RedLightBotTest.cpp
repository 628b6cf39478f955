// The red light bot plays through the touch area only; its skill decides how often it is caught.

#include <cstdio>
#include <string>

#include "RedLightFixture.h"
#include "TapInput.h"
#include "gameflow/AutoPlayer.h"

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

TEST_F(RedLightBotTest, APressThatAScreenSwallowedIsLiftedAndMadeAgain) {
    // A raycast target over the whole screen takes the bot's first presses, as a loading screen or
    // the shop over the level would; once it is gone the bot's next press starts the runner.
    StartDifficulty(1, 4);
    engine::GameObject* cover = CoverScreen(Engine());
    auto* bots = Engine().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bots->Settings.skill = 1;
    bots->Settings.seed = 4;
    const engine::Vector3 start = Player().GetGameObject().GetTransform().Position();
    StepSeconds(2);
    EXPECT_FALSE(Player().IsMove());
    Engine().Destroy(cover);
    EXPECT_TRUE(StepUntil([&] { return Player().IsMove(); }, 2)) << "pressed again";
    EXPECT_TRUE(StepUntil([&] { return Decided(); }, 120));
    EXPECT_NE(Player().GetGameObject().GetTransform().Position(), start);
}
