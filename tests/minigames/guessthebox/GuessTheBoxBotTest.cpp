// The guess the box bot plays every template through the real game flow, tapping at screen points
// only, from what it saw at the showing and how it followed the curtains since.

#include "GuessTheBoxFixture.h"
#include "minigames/arcade/guessthebox/GuessTheBoxBot.h"

namespace {

class GuessTheBoxBotTest : public GuessTheBoxFixture {
  protected:
    bool PlayWithBot(int level, float skill, uint32_t seed) {
        Start("Level/GuessTheBox/Level_" + std::to_string(level), seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(90)) << "level " << level << " seed " << seed;
        return Decided() && Outcome().won;
    }
};

TEST_F(GuessTheBoxBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("guess the box bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int level, uint32_t seed) { return PlayWithBot(level, 0.9f, seed); });
}

TEST_F(GuessTheBoxBotTest, AtSkillZeroItTapsTheDollsCurtainFirst) {
    for (int level = 1; level <= 3; ++level)
        for (uint32_t seed = 1; seed <= 5; ++seed) {
            EXPECT_FALSE(PlayWithBot(level, 0, seed)) << "level " << level << " seed " << seed;
            // Lost at its first pick: no key part found.
            for (engine::GameObject* slot : Game().KeyUIs) EXPECT_EQ(slot->GetTransform().ChildCount(), 0);
        }
}

TEST(GuessTheBoxBotChance, LosingTrackGrowsAsSkillFallsAndSpeedRises) {
    GuessTheBoxBot careful({0.9f, false, 1}), sloppy({0.5f, false, 1}), perfect({1.f, false, 1}), saboteur({0.f, false, 1});
    EXPECT_LT(careful.LoseTrackChance(1.f), sloppy.LoseTrackChance(1.f));
    EXPECT_LT(careful.LoseTrackChance(0.5f), careful.LoseTrackChance(1.5f));
    EXPECT_EQ(perfect.LoseTrackChance(3.f), 0.f);
    EXPECT_EQ(saboteur.LoseTrackChance(3.f), 0.f);
    EXPECT_LE(sloppy.LoseTrackChance(100.f), GuessTheBoxBot::MaxLoseTrack);
}

}  // namespace
