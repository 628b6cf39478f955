// The red hand bot plays through the start button and swipes on the swipe area only, reading the
// warning and the rival's hands as shown: at the default skill it wins most levels, not all; at
// skill 0 it never dodges and loses every one.

#include <cstdio>
#include <string>

#include "RedHandFixture.h"
#include "gameflow/AutoPlayer.h"

namespace {

class RedHandBotTest : public RedHandFixture {
  protected:
    // Plays the template with the bot until it is decided; true when won.
    bool PlayWithBot(const std::string& templatePath, float skill, uint32_t seed) {
        Start(templatePath, seed);
        auto* bots = Engine().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        bots->Settings.skill = skill;
        bots->Settings.seed = seed;
        EXPECT_TRUE(StepUntilDecided(180)) << templatePath << " seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(RedHandBotTest, WinsMostLevelsAtTheDefaultSkillAndNoneAtSkillZero) {
    const char* levels[] = {"Level/RedHand/Level_1", "Level/RedHand/Level_2", "Level/RedHand/Level_3"};
    for (float skill : {0.9f, 0.f}) {
        int wins = 0, played = 0;
        std::string record;
        for (const char* level : levels)
            for (uint32_t seed = 1; seed <= 20; ++seed) {
                bool won = PlayWithBot(level, skill, seed);
                // A whole game: one side lost all three hearts.
                EXPECT_TRUE(Game().enemyLife == 0 || Game().playerLife == 0) << level << " seed " << seed;
                if (skill == 0.f) EXPECT_EQ(Game().enemyLife, 3) << "it never dodged, so it never attacked";
                wins += won ? 1 : 0;
                ++played;
                record += won ? 'W' : 'L';
            }
        std::printf("red hand bot at skill %.1f, three levels x seeds 1-20: %s (%d of %d won)\n", skill,
                    record.c_str(), wins, played);
        if (skill > 0.f) {
            EXPECT_GE(wins, played * 60 / 100);
            EXPECT_LE(wins, played * 95 / 100);
        } else {
            EXPECT_EQ(wins, 0);
        }
    }
}

TEST_F(RedHandBotTest, PressesStartAfterAMomentAndDodgesOnlyOnceWarned) {
    Start();
    auto* bots = Engine().CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    bots->Settings.seed = 3;
    bots->Settings.skill = 1.f;
    Step(5);
    EXPECT_FALSE(Game().IsStarted());
    ASSERT_TRUE(StepUntil([this] { return Game().IsStarted(); }, 2));
    ASSERT_TRUE(StepUntilWarned());
    double warned = Now();
    EXPECT_EQ(PlayerHands(), "HandUpIIdle");
    ASSERT_TRUE(StepUntil([this] { return PlayerHands() == "HandBack"; }, 1));
    // A person's reaction, then the swipe.
    EXPECT_GE(Now() - warned, 0.2);
    EXPECT_EQ(Game().playerLife, 3);

    // Attacking, it slaps a reaction after it sees the rival's hands low, inside the hit window.
    ASSERT_TRUE(StepUntilAttacking());
    double attack = Now();
    ASSERT_TRUE(StepUntil([this] { return PlayerHands() == "HandSlap"; }, 2));
    EXPECT_GE(Now() - attack, 0.2);
    EXPECT_LT(Now() - attack, Game().HitWindowDura);
    StepSeconds(0.5);
    EXPECT_EQ(Game().enemyLife, 2);
}

}  // namespace
