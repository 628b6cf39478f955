// Obstacle jump through the real game flow, headless: the first press, jumps and the landing, the bar
// knocking out whoever stands in its way, the contestants' own judgement, last one standing, and the
// guide that holds the game once for the players of A/B group B.

#include <cmath>

#include "ObstacleJumpFixture.h"
#include "analytics/GAWrapper.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

class ObstacleJumpGameTest : public ObstacleJumpFixture {
  protected:
    // Every limb of the body but its root: dynamic and moving once it is knocked out.
    static void ExpectKnockedOut(ObstacleJumpCharacter& c) {
        EXPECT_TRUE(c.IsDead());
        EXPECT_FALSE(c.Anim->IsEnabled());
        EXPECT_FALSE(c.GetGameObject().GetComponent<engine::Collider>()->IsEnabled());
        EXPECT_TRUE(c.GetGameObject().GetComponent<engine::Rigidbody>()->GetKinematic());
        for (engine::Rigidbody* limb : c.m_rigs)
            if (&limb->GetGameObject() != &c.GetGameObject()) EXPECT_FALSE(limb->GetKinematic());
    }
};

TEST_F(ObstacleJumpGameTest, TheFirstPressStartsTheBarWithoutAJump) {
    StartDifficulty(1);
    float yaw = ObstacleYaw();
    Step(30);
    EXPECT_FLOAT_EQ(ObstacleYaw(), yaw) << "the bar turns before the start";
    EXPECT_TRUE(Game()->UI->StartScreen->ActiveSelf());
    Tap();
    Step();
    EXPECT_TRUE(Game()->IsStart());
    EXPECT_FALSE(Game()->UI->StartScreen->ActiveSelf());
    EXPECT_FALSE(Player().IsJumping());
    Step(10);
    EXPECT_NE(ObstacleYaw(), yaw) << "the bar does not turn after the start";
    EXPECT_FLOAT_EQ(Player().GetTransform().Position().y, Player().IdlePos.y);
}

TEST_F(ObstacleJumpGameTest, APressInTheAirIsIgnoredAndTheLandingAllowsTheNextJump) {
    StartDifficulty(1);
    Tap();
    Step();
    TapWithLead(0.7);
    Step();
    ASSERT_TRUE(Player().IsJumping());
    double takeOff = Player().LastJumpTime();
    StepSeconds(0.6);
    EXPECT_GT(Player().GetTransform().Position().y, Player().IdlePos.y + 0.5f) << "not in the air";
    Tap();
    Step();
    EXPECT_EQ(Player().LastJumpTime(), takeOff) << "a press in the air jumped again";
    // The landing animation's end frees the player, not the end of the rise.
    ASSERT_TRUE(StepUntil([&] { return !Player().IsJumping(); }, 2));
    EXPECT_NEAR(Now() - takeOff, Player().JumpDura, 0.05);
    EXPECT_NEAR(Player().GetTransform().Position().y, Player().IdlePos.y, 0.01);
    Tap();
    Step();
    EXPECT_TRUE(Player().IsJumping());
    EXPECT_GT(Player().LastJumpTime(), takeOff);
}

TEST_F(ObstacleJumpGameTest, TheBarKnocksOutAPlayerWhoStandsStillAndTheLevelIsLost) {
    StartDifficulty(1);
    Tap();
    ASSERT_TRUE(StepUntilDecided(10));
    EXPECT_FALSE(Outcome().won);
    ExpectKnockedOut(Player());
    EXPECT_FALSE(Game()->UI->GetGameObject().ActiveSelf()) << "the overlay stays after the end";
    // Thrown by the hit: the limbs fly off along the bar's sweep.
    StepSeconds(0.3);
    float moved = 0;
    for (engine::Rigidbody* limb : Player().m_rigs) moved = std::max(moved, limb->Speed());
    EXPECT_GT(moved, 1.f);
}

TEST_F(ObstacleJumpGameTest, OnlyAJumpTimedForTheBarClearsIt) {
    struct Case {
        double lead;  // seconds between take-off and the bar's arrival
        bool clears;
    };
    for (int difficulty : {1, 3})
        for (Case c : {Case{0.66, true}, Case{0.3, false}, Case{1.1, false}}) {
            SCOPED_TRACE(testing::Message() << "level " << difficulty << ", lead " << c.lead);
            StartDifficulty(difficulty);
            Tap();
            Step(2);
            TapWithLead(c.lead);
            double arrival = Now() + c.lead;
            StepUntil([&] { return Player().IsDead() || Now() > arrival + 0.5; }, 5);
            EXPECT_EQ(!Player().IsDead(), c.clears);
        }
}

TEST_F(ObstacleJumpGameTest, ContestantsMisjudgeAfterTheirSafeJumpsAndTheLastOneOutWins) {
    StartDifficulty(3, 3);
    Tap();
    Step();
    for (auto* ai : Level()->AIs()) EXPECT_TRUE(ai->IsSafePass()) << "the first pass is not safe";
    // The player keeps jumping in time until every contestant is out; then it stands still.
    while (!Decided() && Now() < 120) {
        TapWithLead(0.66);
        if (HasFatalFailure()) return;
        StepUntil([&] { return Decided() || !Player().IsJumping(); }, 3);
    }
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Outcome().won);
    for (ObstacleJumpAI* ai : Level()->AIs()) {
        SCOPED_TRACE(ai->GetGameObject().GetName());
        EXPECT_GE(ai->SafeCount(), 1);
        EXPECT_LE(ai->SafeCount(), 3);
        EXPECT_GT(ai->JumpCount(), ai->SafeCount()) << "knocked out on a jump that was meant to be safe";
        ExpectKnockedOut(*ai);
    }
    EXPECT_FALSE(Player().IsDead());
    EXPECT_EQ(Game()->UI->RivalsText->GetText(), "RIVALS LEFT 0");
    // The bar has stopped; swung on, it knocks the player out, and the level stays won.
    Level()->SetObstacleSpeed(1);
    ASSERT_TRUE(StepUntil([&] { return Player().IsDead(); }, 5));
    EXPECT_EQ(Outcomes().size(), 1u) << "a hit after the win reported again";
}

class ObstacleJumpGuideTest : public ObstacleJumpFixture {
  protected:
    // The level in A/B group group (0: A, 1: B), with the analytics wrapper that holds the group.
    void StartInGroup(int group) {
        engine::Prefs::Get().SetInt("ABTest", group);
        StartDifficulty(1);
        Engine().CreateGameObject("GAWrapper")->AddComponent<GAWrapper>();
        Step();
        Tap();
        Step();
    }
    bool GuideShown() { return Game()->IsGuideShown(); }
};

TEST_F(ObstacleJumpGuideTest, GroupBSeesTheGuideOnceAndTheGameHoldsUntilThePress) {
    StartInGroup(1);
    ASSERT_TRUE(StepUntil([&] { return GuideShown(); }, 5));
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    float yaw = ObstacleYaw();
    EXPECT_GE(yaw, Game()->GuideStartAngle);
    EXPECT_LE(yaw, Game()->GuideEndAngle);
    EXPECT_EQ(engine::Prefs::Get().GetInt("HasShowObstacleJumpGuide", 0), 1);
    Step(120);
    EXPECT_EQ(ObstacleYaw(), yaw) << "the bar turned while the guide held the game";
    EXPECT_FALSE(Player().IsJumping());
    // The press that answers the guide also jumps, and it comes in time for the bar.
    Tap();
    Step();
    EXPECT_FALSE(GuideShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(Player().IsJumping());
    StepSeconds(1.5);
    EXPECT_FALSE(Player().IsDead());
    // Once per device: the next level, and the next pass of this one, go without it.
    StartInGroup(1);
    EXPECT_FALSE(StepUntil([&] { return GuideShown(); }, 3));
}

TEST_F(ObstacleJumpGuideTest, GroupANeverSeesTheGuide) {
    StartInGroup(0);
    EXPECT_FALSE(StepUntil([&] { return GuideShown() || Decided(); }, 3) && GuideShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

TEST(ObstacleJumpAngles, TheBarAngleFoldsBothEndsIntoZeroToNinety) {
    struct Case {
        engine::Vector3 forward;
        engine::Vector3 position;
        float angle;
    };
    const engine::Vector3 pivot(0, 0, 0);
    for (Case c :
         {Case{{0, 0, 1}, {0, 0, -3}, 0}, Case{{0, 0, 1}, {0, 5, 3}, 0}, Case{{1, 0, 0}, {0, 0, -3}, 90},
          Case{{1, 0, 1}, {0, 0, -3}, 45}, Case{{-1, 0, 1}, {0, 0, -3}, 45}, Case{{0, 1, 0}, {0, 0, -3}, 0},
          Case{{0, 0, 1}, {0, 2, 0}, 0}})
        EXPECT_NEAR(ObstacleJumpAI::BarAngle(c.forward, pivot, c.position), c.angle, 1e-3f)
            << c.forward.x << "," << c.forward.y << "," << c.forward.z;
}
