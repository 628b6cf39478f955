// Candy carving through the real engine, headless, with a finger at screen points: carving along
// the outline until the dashes are gone, the needle's timing, the off-the-line judge with its
// warning and crack, and the breaking stage with its good and bad snaps.

#include <cmath>

#include "AllocationCounter.h"
#include "CandyCarvingFixture.h"
#include "engine/math/SplineFollower.h"
#include "engine/math/SplinePath.h"
#include "engine/paint/PaintCoverageCounter.h"
#include "engine/paint/Paintable.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "minigames/contest/candycarving/CandyOutlineArea.h"

namespace {

class CandyCarvingLevelTest : public CandyCarvingFixture {
  protected:
    engine::SplineFollower& Follower() const { return *Level()->CandyPath->Follower; }
    // Switches the outline's band off or on: with it off, every step the needle carves is off
    // the shape.
    void OutlineBand(bool on) {
        auto* area = Level()->GetGameObject().GetComponentInChildren<CandyOutlineArea>(true);
        ASSERT_NE(area, nullptr);
        for (engine::Collider* c : area->GetGameObject().GetComponentsInChildren<engine::Collider>(true))
            c->SetEnabled(on);
    }
    bool Shown(engine::GameObject* go) const { return go && go->ActiveInHierarchy(); }
    bool WarningShown() const { return Level()->UICandy->IsWarningShown(); }
};

TEST_F(CandyCarvingLevelTest, CarvingTheWholeOutlineWipesTheDashesAndBringsTheBar) {
    for (int n = 1; n <= 3; ++n) {
        StartDifficulty(n);
        EXPECT_TRUE(Shown(Level()->UICandy->IdleScreen));
        EXPECT_FALSE(Shown(&Bar().GetGameObject()));
        const float full = Level()->DashCoverage();
        ASSERT_GT(full, 0.01f) << "no dashes drawn, level " << n;
        CarveAll();
        if (HasFatalFailure()) return;
        EXPECT_FALSE(Shown(Level()->UICandy->IdleScreen));
        EXPECT_FLOAT_EQ(Level()->TotalCounter(), full);
        EXPECT_LT(Level()->DashCoverage(), full * (1 - Level()->CounterToComplete)) << "level " << n;
        EXPECT_FALSE(Shown(Level()->DashLine));
        EXPECT_FALSE(WarningShown());
        // The needle shrinks away and, a second later, the bar swings with the hand on a piece.
        StepSeconds(1.2);
        EXPECT_LT(Needle().LocalScale().x, 1e-3f);
        EXPECT_TRUE(Shown(&Bar().GetGameObject()));
        EXPECT_TRUE(Bar().IsRunning());
        EXPECT_TRUE(Level()->Stage2CanClick());
        EXPECT_TRUE(Level()->OutsideCandies[0]->GetTransform().IsChildOf(Level()->HandHoldPoint->GetTransform()));
        EXPECT_FALSE(Decided());
    }
}

TEST_F(CandyCarvingLevelTest, NothingIsCarvedBeforeTheNeedleIsDown) {
    StartDifficulty(1);
    const float full = Level()->DashCoverage();
    const float up = Needle().LocalPosition().y;
    EXPECT_NEAR(up, Pin().StartY() + Pin().PinHeight, 1e-4f) << "waits up";
    Hold();
    // The press puts the follower on the outline under the needle.
    const double start = Follower().GetPercent();
    // Lowering takes PinMoveDownDura: the follower waits and no dash goes.
    StepSeconds(Pin().PinMoveDownDura * 0.8);
    EXPECT_TRUE(Pin().IsMoveUpDown());
    EXPECT_LT(Needle().LocalPosition().y, up);
    EXPECT_EQ(Follower().GetPercent(), start);
    EXPECT_FALSE(Follower().Follow);
    EXPECT_EQ(Level()->DashCoverage(), full);
    StepSeconds(0.5);
    EXPECT_TRUE(Follower().Follow);
    EXPECT_NE(Follower().GetPercent(), start);
    EXPECT_LT(Level()->DashCoverage(), full);
    // Let go: the needle rises, the follower stops and the marker goes back to its idle tint.
    Lift();
    EXPECT_FALSE(Follower().Follow);
    StepSeconds(0.4);
    EXPECT_NEAR(Needle().LocalPosition().y, Pin().StartY() + Pin().PinHeight, 1e-4f);
    EXPECT_EQ(Pin().TargetRenderer->GetColor(), Pin().DefaultColor);
    const float left = Level()->DashCoverage();
    StepSeconds(1);
    EXPECT_EQ(Level()->DashCoverage(), left);
}

TEST_F(CandyCarvingLevelTest, PressingAgainCarriesOnFromTheOutlinePointNearestTheNeedle) {
    StartDifficulty(1);
    HoldUntilCarving();
    StepSeconds(1);
    Lift();
    const double nearNeedle = Level()->CandyPath->Spline->Project(Pin().Target->GetTransform().Position());
    // Wherever the follower stands by now, the next press starts where the needle is.
    Follower().SetPercent(nearNeedle + 0.5);
    Hold();
    EXPECT_NEAR(Follower().GetPercent(), nearNeedle, 1e-3);
}

TEST_F(CandyCarvingLevelTest, ANothingToEraseFirstReadingIsTakenAgainAtTheNextPress) {
    StartDifficulty(1);
    engine::Paintable& dashes = *Level()->DashLineCounters[0]->Target();
    std::vector<uint8_t> drawn = dashes.Pixels();
    dashes.Fill(engine::Color::Clear());
    HoldUntilCarving();
    StepSeconds(2);
    EXPECT_EQ(Level()->TotalCounter(), 0.f);
    EXPECT_FALSE(Level()->IsStage2()) << "nothing measured, nothing completes";
    Lift();
    // The dashes come back: the next press measures them.
    for (int y = 0; y < dashes.TextureHeight(); ++y)
        for (int x = 0; x < dashes.TextureWidth(); ++x) {
            const uint8_t* p = &drawn[(size_t(y) * size_t(dashes.TextureWidth()) + size_t(x)) * 4];
            dashes.SetPixel(x, y, engine::Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f));
        }
    Hold();
    EXPECT_GT(Level()->TotalCounter(), 0.f);
}

TEST_F(CandyCarvingLevelTest, OffTheLineTheWarningShowsPastItsLengthAndHidesOnTheLineAgain) {
    StartDifficulty(1);
    OutlineBand(false);
    HoldUntilCarving();
    EXPECT_EQ(Pin().TargetRenderer->GetColor(), Pin().WarrningColor);
    EXPECT_TRUE(Shown(Pin().PainterOut));
    ASSERT_TRUE(StepUntil([this] { return Pin().OutPaintLength() > 0.2f; }, 5));
    EXPECT_FALSE(WarningShown()) << "below DistToWarrning";
    // Off-shape length is kept across presses.
    Lift();
    const float kept = Pin().OutPaintLength();
    EXPECT_FALSE(Shown(Pin().PainterOut));
    HoldUntilCarving();
    EXPECT_GE(Pin().OutPaintLength(), kept);
    ASSERT_TRUE(StepUntil([this] { return WarningShown(); }, 5));
    EXPECT_GT(Pin().OutPaintLength(), Pin().DistToWarrning);
    // Back on the line: a little more than DistToHideWarrning of carving hides it again.
    OutlineBand(true);
    Step();
    EXPECT_EQ(Pin().TargetRenderer->GetColor(), Pin().PressColor);
    ASSERT_TRUE(StepUntil([this] { return !WarningShown(); }, 1));
    EXPECT_GT(Pin().InnerPaintLength(), Pin().DistToHideWarrning);
    EXPECT_FALSE(Decided());
}

TEST_F(CandyCarvingLevelTest, CarvingTooFarOffTheLineCracksTheCandy) {
    StartDifficulty(2);
    OutlineBand(false);
    HoldUntilCarving();
    ASSERT_TRUE(StepUntilDecided(10));
    EXPECT_FALSE(Outcome().won);
    EXPECT_GT(Pin().OutPaintLength(), Pin().DistToFail);
    EXPECT_FALSE(Shown(Level()->FullCandy));
    EXPECT_FALSE(Shown(Level()->DashLine));
    for (engine::GameObject* inside : Level()->InsideCandies) EXPECT_TRUE(Shown(inside));
    EXPECT_TRUE(Level()->FailFx->IsPlaying());
    // The piece under the needle and its partner tilt apart.
    StepSeconds(0.3);
    int tilted = 0;
    for (auto* list : {&Level()->InsideCandies, &Level()->OutsideCandies})
        for (engine::GameObject* piece : *list)
            tilted += engine::Quat::Angle(piece->GetTransform().Rotation(), engine::Quat::Identity()) > 1.f ? 1 : 0;
    EXPECT_EQ(tilted, 2);
    // Input is over.
    const engine::Vector3 at = Needle().Position();
    Lift();
    Hold();
    StepSeconds(0.5);
    EXPECT_EQ(Needle().Position().x, at.x);
    EXPECT_EQ(Needle().Position().z, at.z);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(CandyCarvingLevelTest, GoodSnapsBreakEveryPieceOffAndWin) {
    StartDifficulty(1);
    CarveAll();
    if (HasFatalFailure()) return;
    const size_t pieces = Level()->OutsideCandies.size();
    // A tap before the hand holds its piece does nothing.
    Tap();
    EXPECT_FALSE(Level()->Stage2CanClick());
    StepUntilHandHolds();
    EXPECT_TRUE(Bar().IsRunning()) << "the early tap stopped nothing";
    for (size_t i = 0; i < pieces; ++i) {
        StepUntilHandHolds();
        if (HasFatalFailure()) return;
        EXPECT_EQ(Level()->Stage2Step(), int(i));
        StepUntilArrowOver(0);
        if (HasFatalFailure()) return;
        Tap();
        EXPECT_FALSE(Bar().IsRunning());
        StepSeconds(0.5);
        engine::GameObject& piece = *Level()->OutsideCandies[i];
        EXPECT_TRUE(piece.GetTransform().Parent() == &Level()->GetTransform()) << "piece " << i;
        EXPECT_NE(piece.GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(piece.GetLayer(), CandyLevel::NoCollisionLayer());
        EXPECT_TRUE(Shown(Level()->FullCandy));
        if (i + 1 < pieces) EXPECT_FALSE(Decided()) << "piece " << i;
    }
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_TRUE(Outcome().won);
    // The snapped pieces fall.
    const float y = Level()->OutsideCandies[0]->GetTransform().Position().y;
    StepSeconds(0.5);
    EXPECT_LT(Level()->OutsideCandies[0]->GetTransform().Position().y, y - 0.3f);
}

TEST_F(CandyCarvingLevelTest, ABadSnapBreaksTheShapeAtTheDropAndLoses) {
    StartDifficulty(1);
    CarveAll();
    if (HasFatalFailure()) return;
    StepUntilHandHolds();
    StepUntilArrowOver(4);
    if (HasFatalFailure()) return;
    Tap();
    EXPECT_FALSE(Decided()) << "the result waits for the piece to come off";
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_FALSE(Outcome().won);
    EXPECT_FALSE(Shown(Level()->FullCandy));
    for (engine::GameObject* inside : Level()->InsideCandies) EXPECT_TRUE(Shown(inside));
    // The part of the shape next to the piece went with it.
    EXPECT_TRUE(Level()->InsideCandies[0]->GetTransform().IsChildOf(Level()->OutsideCandies[0]->GetTransform()));
    StepSeconds(1);
    EXPECT_EQ(Level()->Stage2Step(), 0) << "no next piece after a bad snap";
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(CandyCarvingLevelTest, WithOnePieceTheFirstGoodSnapWins) {
    StartDifficulty(3);
    Level()->OutsideCandies.resize(1);
    CarveAll();
    if (HasFatalFailure()) return;
    StepUntilHandHolds();
    StepUntilArrowOver(0);
    if (HasFatalFailure()) return;
    Tap();
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_TRUE(Outcome().won);
}

TEST_F(CandyCarvingLevelTest, ACarvingFrameAllocatesNothingInSteadyState) {
    StartDifficulty(3);
    HoldUntilCarving();
    // Round and round: the stage never ends while the needle wipes, judges and buzzes.
    Level()->CounterToComplete = 2;
    StepSeconds(2);
    const uint64_t before = testing_support::AllocationCount();
    StepSeconds(1);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_TRUE(Pin().IsPressed());
}

TEST_F(CandyCarvingLevelTest, SoundsOfCarvingSnappingAndCracking) {
    StartDifficulty(1);
    AddSoundPlayer();
    Step();
    HoldUntilCarving();
    EXPECT_TRUE(SoundPlaying("Candy_Scratch"));
    ASSERT_TRUE(StepUntil([this] { return Level()->IsStage2(); }, 40));
    EXPECT_TRUE(SoundPlaying("Candy_Carved"));
    Lift();
    StepUntilHandHolds();
    StepUntilArrowOver(0);
    if (HasFatalFailure()) return;
    Tap();
    ASSERT_TRUE(StepUntil([] { return SoundPlaying("Candy_Snap"); }, 1));
    StepUntilHandHolds();
    StepUntilArrowOver(4);
    if (HasFatalFailure()) return;
    Tap();
    ASSERT_TRUE(StepUntil([] { return SoundPlaying("Candy_Crack"); }, 1));
}

}  // namespace
