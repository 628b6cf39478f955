// The candy carving bot plays every template through the real game flow, with a finger at screen
// points only.

#include "CandyCarvingFixture.h"
#include "engine/physics/Collider.h"
#include "minigames/contest/candycarving/CandyOutlineArea.h"

namespace {

class CandyCarvingBotTest : public CandyCarvingFixture {
  protected:
    bool PlayWithBot(int difficulty, float skill, uint32_t seed) {
        StartDifficulty(difficulty, seed);
        StartBot(skill, seed);
        EXPECT_TRUE(StepUntilDecided(60));
        return Decided() && Outcome().won;
    }
};

TEST_F(CandyCarvingBotTest, AtSkillZeroItCarvesAndThenSnapsOutsideTheSafeZone) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        EXPECT_FALSE(PlayWithBot(1 + int(seed % 3), 0, seed)) << "seed " << seed;
        EXPECT_TRUE(Level()->IsStage2()) << "carved the outline, seed " << seed;
        EXPECT_EQ(Level()->Stage2Step(), 0) << "lost on the first snap, seed " << seed;
        EXPECT_GE(Bar().LastNum(), Bar().RedNum());
    }
}

TEST_F(CandyCarvingBotTest, AtDefaultSkillItWinsMostLevelsButNotAll) {
    ExpectBotWinShare("candy carving bot at skill 0.9, levels 1-3 x seeds 1-20", 3, 20,
                      [&](int difficulty, uint32_t seed) { return PlayWithBot(difficulty, 0.9f, seed); });
}

TEST_F(CandyCarvingBotTest, ItLiftsWhenTheNeedleDriftsOffTheLine) {
    StartDifficulty(1, 4);
    StartBot(0.9f, 4);
    ASSERT_TRUE(StepUntil([this] { return Pin().IsPressed() && !Pin().IsMoveUpDown(); }, 3));
    // The marker turns red under the needle: the bot lets go within a reaction time.
    auto* area = Level()->GetGameObject().GetComponentInChildren<CandyOutlineArea>();
    ASSERT_NE(area, nullptr);
    for (engine::Collider* c : area->GetGameObject().GetComponentsInChildren<engine::Collider>()) c->SetEnabled(false);
    ASSERT_TRUE(StepUntil([this] { return !Pin().IsPressed(); }, 1.6));
    EXPECT_FALSE(Decided());
}

}  // namespace
