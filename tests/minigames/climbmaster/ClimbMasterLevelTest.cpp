// Climb master through its first wall, pressed through the touch area as a finger would: the hold
// and its launch speeds, the bend, the stab that holds and the stab that bounces off a stone, the
// fall into the water, the finish and the swing onto the door.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AllocationCounter.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/climbmaster/ClimbMasterLevel.h"
#include "minigames/arcade/climbmaster/ClimbPeople.h"
#include "minigames/arcade/climbmaster/UIClimbMaster.h"

class ClimbMasterLevelTest : public MiniGameFixture {
  protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        StartLevel("Level/ClimbMaster/Level_1");
        level = LevelAs<ClimbMasterLevel>();
        ASSERT_NE(level, nullptr);
        ASSERT_TRUE(level->People && level->Pivot && level->Spear && level->UI && level->Camera);
    }
    static engine::Vector2 Finger() {
        return {engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.4f};
    }
    // Down for `seconds` of game time, then up; the frame of the release has run when it returns.
    void Hold(double seconds) {
        Press(Finger());
        StepSeconds(seconds);
        Release(Finger());
        Step();
    }
    void Tap() {
        Press(Finger());
        Step();
        Release(Finger());
        Step();
    }
    // The speed the climber left the wall with, read from its first frame in the air.
    float LaunchSpeed() const { return level->ClimbSpeed() - level->Gravity * engine::Time::DeltaTime(); }
    float GripY() const { return level->Pivot->GetTransform().Position().y; }
    // No stones on this wall, or one across the climber's column from lo to hi.
    void ClearStones() { level->GetTransform().Find("Stones")->GetGameObject().SetActive(false); }
    void StoneAcross(float lo, float hi) {
        engine::Transform* stone = level->GetTransform().Find("Stones/Stone1");
        ASSERT_NE(stone, nullptr);
        stone->SetPosition({0, (lo + hi) / 2, -0.25f});
        stone->SetLocalScale({1.5f, hi - lo, 1});
    }
    // Steps until the climber hangs again (the spear held).
    bool UntilHanging(double seconds = 5) {
        return StepUntil([&] { return !level->IsJumping(); }, seconds);
    }

    ClimbMasterLevel* level = nullptr;
};

TEST_F(ClimbMasterLevelTest, TheLaunchSpeedGrowsWithTheHoldUpToFullAfterNineTenthsOfASecond) {
    ClearStones();
    EXPECT_TRUE(level->UI->Guide1->ActiveSelf());
    struct Case {
        double hold;
        float speed;
    };
    // A tap charges for its one frame; the charge grows 1 a second to 0.9, and any longer hold
    // launches at full speed.
    for (Case c : {Case{0, 4}, Case{0.5, 7}, Case{0.9, 10}, Case{2.5, 10}}) {
        SCOPED_TRACE(c.hold);
        Hold(std::max(c.hold, 1 / 60.0));
        ASSERT_TRUE(level->IsJumping());
        EXPECT_NEAR(LaunchSpeed(), c.speed, 0.11f);
        EXPECT_FALSE(level->UI->Guide1->ActiveSelf());
        StepSeconds(0.1);
        Tap();
        ASSERT_TRUE(UntilHanging());
        StepSeconds(0.3);
    }
}

TEST_F(ClimbMasterLevelTest, HoldingBendsTheSpearAndThenQuiversBetweenTheChargeAndFull) {
    Press(Finger());
    StepSeconds(0.5);
    EXPECT_NEAR(level->SpearShape(), 0.5f, 0.02f);
    EXPECT_NEAR(level->Spear->GetBlendShapeWeight(0), level->SpearShape() * 100, 1e-3);
    EXPECT_FALSE(level->Target->ActiveSelf());
    // The climber sinks with the bend.
    float rest = level->Pivot->GetTransform().Position().y + level->PeopleOffset.y;
    EXPECT_LT(level->People->GetTransform().Position().y, rest - 0.2f);
    StepSeconds(0.5);
    float lo = 2, hi = 0;
    for (int i = 0; i < 90; ++i) {
        Step();
        lo = std::min(lo, level->SpearShape());
        hi = std::max(hi, level->SpearShape());
    }
    EXPECT_NEAR(lo, level->ChargeShakeFill, 0.03f);
    EXPECT_NEAR(hi, 1.f, 0.03f);
    Release(Finger());
    Step();
    EXPECT_NEAR(LaunchSpeed(), level->MaxClimbSpeed, 1e-3);
    EXPECT_TRUE(level->Target->ActiveSelf());
}

TEST_F(ClimbMasterLevelTest, AStabIntoTheWallHoldsTheClimberWhereTheSpearArrives) {
    ClearStones();
    Hold(0.5);
    StepSeconds(0.3);
    float out = level->Spear->GetTransform().LocalPosition().y - level->SpearRestY();
    EXPECT_NEAR(out, 0.3f + 1 / 60.f, 0.02f);
    // The climber stands out from the wall with the spear.
    float z = level->Pivot->GetTransform().Position().z + level->PeopleOffset.z;
    EXPECT_NEAR(level->People->GetTransform().Position().z, z - out, 0.02f);
    double pressed = Now();
    Tap();
    EXPECT_TRUE(level->IsPricking());
    ASSERT_TRUE(UntilHanging());
    // Sliding back in at 1 a second takes as long as it slid out.
    EXPECT_NEAR(Now() - pressed, out, 0.04);
    EXPECT_FALSE(level->IsPricking());
    EXPECT_EQ(level->ClimbSpeed(), 0);
    float y = GripY();
    StepSeconds(1);
    EXPECT_EQ(GripY(), y);
    EXPECT_FALSE(Decided());
}

TEST_F(ClimbMasterLevelTest, AStabAtAStoneTakesItsTimeThenBouncesShakesFlashesAndLocksPresses) {
    float start = GripY();
    StoneAcross(start + 0.2f, start + 3);
    Hold(0.4);
    StepSeconds(0.25);
    EXPECT_TRUE(level->CrossRenderer->GetGameObject().ActiveSelf());
    EXPECT_FALSE(level->TargetSpriteRenderer->GetGameObject().ActiveSelf());
    engine::Vector3 camRest = level->Camera->GetTransform().LocalPosition();
    double pressed = Now();
    Tap();
    ASSERT_TRUE(StepUntil([&] { return !level->IsPricking(); }, 2));
    EXPECT_NEAR(Now() - pressed, 0.25 + 1 / 60.0, 0.04) << "a stab at a stone takes its full time";
    EXPECT_TRUE(level->IsJumping());
    EXPECT_NEAR(level->LastErrorTime(), Now(), 1e-6);
    EXPECT_LE(level->ClimbSpeed(), level->ErrorFallMinSpeed);
    StepSeconds(0.12);
    EXPECT_GT(level->UI->WarnOpacity(), 0.9f);
    EXPECT_GT(glm::length(level->Camera->GetTransform().LocalPosition() - camRest), 1e-3f);
    // Presses within 1.5 s change nothing; the climber drops at 8 a second or faster.
    for (int i = 0; i < 4; ++i) {
        float y = GripY();
        Tap();
        EXPECT_FALSE(level->IsPricking());
        EXPECT_LE((GripY() - y) / (2 * engine::Time::DeltaTime()), -8.f + 0.2f);
        StepSeconds(0.15);
    }
    StepSeconds(0.6);
    EXPECT_LT(level->UI->WarnOpacity(), 0.01f);
    EXPECT_NEAR(glm::length(level->Camera->GetTransform().LocalPosition() - camRest), 0, 1e-4);
}

TEST_F(ClimbMasterLevelTest, FallingIntoTheWaterSplashesAndLosesOneSecondLaterCameraAboveItsFloor) {
    ClearStones();
    float camFloor = 1e9f;
    Tap();
    while (!level->IsFailing() && Now() < 10) {
        Step();
        camFloor = std::min(camFloor, level->CameraParent->GetTransform().Position().y);
    }
    ASSERT_TRUE(level->IsFailing());
    EXPECT_TRUE(level->SplashParticle->IsPlaying());
    // Dropping with the charge spent, the spear bends up towards its falling shape.
    EXPECT_GT(level->SpearShape(), 0.1f);
    EXPECT_LE(level->SpearShape(), level->MaxFallSpearShape);
    double failed = Now();
    float y = GripY();
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_NEAR(Now() - failed, 1.0, 0.03);
    EXPECT_FALSE(Outcome().won);
    // The level kept simulating: the climber went on falling, the camera stayed at its floor.
    EXPECT_LT(GripY(), y - 3);
    StepSeconds(0.5);
    camFloor = std::min(camFloor, level->CameraParent->GetTransform().Position().y);
    EXPECT_GE(camFloor, level->CameraMinY - 1e-4f);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(ClimbMasterLevelTest, PassingTheFinishLineStabsByItselfAndSwingsOntoTheDoor) {
    level->Pivot->GetTransform().SetPosition({0, level->FinishY() - 3, 0});
    Hold(1.0);
    ASSERT_TRUE(StepUntil([&] { return level->IsFinish(); }, 2));
    EXPECT_TRUE(level->IsPricking());
    float y = GripY();
    Tap();  // ignored: the finish stab runs
    ASSERT_TRUE(StepUntil([&] { return level->IsFinishMove(); }, 5));
    EXPECT_EQ(GripY(), y);
    EXPECT_NEAR(level->Spear->GetTransform().LocalPosition().y, level->SpearRestY() + level->SpearEndOffset,
                1e-4);
    EXPECT_FALSE(level->Target->ActiveSelf());
    EXPECT_FALSE(Decided());
    double finished = Now();
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_TRUE(Outcome().won);
    EXPECT_NEAR(Now() - finished, level->FinishFlipDura + level->FinishMoveDura, 0.05);
    engine::Vector3 end = level->Door->GetTransform().Position() + level->FinishOffset;
    EXPECT_LT(glm::length(level->People->GetTransform().Position() - end), 0.02f);
    // On the door the body stands: out of the ragdoll, its animation done and switched off.
    StepSeconds(1);
    EXPECT_TRUE(level->People->HipRigidbody->GetKinematic());
    EXPECT_FALSE(level->People->Anim->IsEnabled());
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(ClimbMasterLevelTest, AStoneOnTheFinishLineDropsTheClimberInsteadOfHoldingItThereForEver) {
    float finish = level->FinishY();
    StoneAcross(finish - 0.5f, finish + 1.5f);
    level->Pivot->GetTransform().SetPosition({0, finish - 3, 0});
    Hold(1.0);
    ASSERT_TRUE(StepUntil([&] { return level->IsFinish(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return !level->IsPricking(); }, 5));
    EXPECT_FALSE(level->IsFinish());
    EXPECT_FALSE(level->IsFinishMove());
    ASSERT_TRUE(StepUntilDecided(10)) << "the climber must not hang at the finish with every press ignored";
    EXPECT_FALSE(Outcome().won);
}

TEST_F(ClimbMasterLevelTest, ChargingAndFlyingFramesAllocateNothingInSteadyState) {
    // A launch so slow and a fall so gentle that the climber stays in the air, legs flailing.
    level->MinClimbSpeed = level->MaxClimbSpeed = 0.0001f;
    level->Gravity = -0.001f;
    level->MinFallSpeed = -0.0001f;
    Press(Finger());
    StepSeconds(1.2);
    uint64_t before = testing_support::AllocationCount();
    StepSeconds(0.5);  // quivering at full charge
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    Release(Finger());
    StepSeconds(1.5);
    ASSERT_TRUE(level->IsJumping());
    ASSERT_LT(level->ClimbSpeed(), 0);
    before = testing_support::AllocationCount();
    StepSeconds(1);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}
