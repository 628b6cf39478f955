// Ddakji's two taps through the touch area: the aim on the sweep's green or red half, the strength
// on the bar's band, and what the animations then decide.

#include <cmath>

#include "DdakjiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

// Plays ddakji tap by tap and checks what each tap changes. The sweep's position judges the first
// tap and the bar's fill the second, after which the animations run to the outcome. The fixture's
// stepping helpers bring the game to the right moment, since a tap counts only while its step
// takes input. Exact limits are checked by setting the position or the fill directly, as a moving
// value would rarely stop on them.
class DdakjiLevelTest : public DdakjiFixture {};

TEST_F(DdakjiLevelTest, GreenAimAndAStrengthInTheBandFlipTheTileAndWin) {
    StartDifficulty(1);
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Level()->Crosshair->ActiveSelf());
    AimTrue();
    EXPECT_FALSE(Level()->Crosshair->ActiveSelf());
    EXPECT_TRUE(Bar().GetGameObject().ActiveSelf());
    EXPECT_EQ(State(Level()->PlayerMain), "Strength");
    // The middle of the band is farthest from both edges, so the frame that takes the tap cannot
    // carry the fill out. With bounds of 0.25 and 0.75 it is 0.5.
    StepUntilFillRisesTo(0.5f * (Bar().TargetMin + Bar().TargetMax));
    Tap();
    // Read right after the tap and compared again once the game is decided, to show that the fill
    // no longer moves.
    float frozen = Bar().Fill();
    EXPECT_TRUE(Bar().IsInTarget());
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_TRUE(Outcome().won);
    EXPECT_FLOAT_EQ(Bar().Fill(), frozen) << "the strength tap freezes the bar";
    EXPECT_EQ(State(Level()->Ddakj), "Success");
    EXPECT_EQ(State(Level()->PlayerMain), "Win");
    EXPECT_EQ(State(Level()->PlayerEnemy), "Fail");
}

TEST_F(DdakjiLevelTest, RedAimLosesAtTheTapWithTheHandFrozen) {
    StartDifficulty(1);
    StepUntilAimOpen();
    StepUntilSweep(false);
    Tap();
    // No extra stepping here: the loss must already be there when the tap's own frames are over.
    ASSERT_TRUE(Decided()) << "a red aim ends the game at the tap";
    EXPECT_FALSE(Outcome().won);
    EXPECT_FALSE(Level()->HandAnim->IsEnabled());
    // An equal animation time half a second later shows that the hand really stands still, beyond
    // its Animator being disabled.
    float hand = Level()->HandAnim->GetCurrentStateInfo().normalizedTime;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Level()->HandAnim->GetCurrentStateInfo().normalizedTime, hand);
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf());
}

TEST_F(DdakjiLevelTest, AStrengthOutsideTheBandLeavesTheTileAndLoses) {
    StartDifficulty(3);
    AimTrue();
    // A miss by overshoot: the tap comes once the rising fill is 0.1 above the band.
    StepUntilFillRisesTo(Bar().TargetMax + 0.1f);
    Tap();
    EXPECT_FALSE(Bar().IsInTarget());
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(State(Level()->Ddakj), "Fail");
    EXPECT_EQ(State(Level()->PlayerMain), "Fail");
    EXPECT_EQ(State(Level()->PlayerEnemy), "Win");
}

TEST_F(DdakjiLevelTest, TapsBeforeTheCameraArrivesOrWithinAFifthOfASecondDoNothing) {
    StartDifficulty(1);
    // This tap comes straight after the start, before IsAiming is true, so the aim step must still
    // be open afterwards.
    Tap();
    EXPECT_TRUE(Level()->IsStep1());
    ASSERT_TRUE(StepUntil([this] { return Level()->IsAiming(); }, 10));
    // Half of the fifth of a second; the tap's two frames add about 0.03 s, so it still falls
    // inside the closed period.
    StepSeconds(0.1);
    // Whichever half the sweep is in, the tap is not taken.
    Tap();
    EXPECT_TRUE(Level()->IsStep1());
    // A tap taken on red would have ended the game and one taken on green would have left step 1,
    // so the checks together rule out both.
    EXPECT_FALSE(Decided());
    EXPECT_TRUE(Level()->HandAnim->IsEnabled());
    // The refused taps must not block the level: the aim still opens in the end.
    StepUntilAimOpen();
}

TEST_F(DdakjiLevelTest, TapsWhileTheBarGrowsAreIgnoredAndOnlyOneStrengthTapCounts) {
    StartDifficulty(1);
    StepUntilAimOpen();
    StepUntilSweep(true);
    Tap();
    // Shown at once at scale 0, growing after a delay.
    EXPECT_TRUE(Bar().GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Bar().GetTransform().LocalScale().y, 0.f);
    // Still before the bar takes input, so the tap that follows must not throw.
    StepSeconds(0.4);
    Tap();
    EXPECT_FALSE(Level()->IsThrown());
    StepUntilFilling();
    EXPECT_FLOAT_EQ(Bar().GetTransform().LocalScale().y, 1.f);
    EXPECT_TRUE(Bar().IsFilling());
    StepUntilFillRisesTo(0.5f);
    Tap();
    float frozen = Bar().Fill();
    EXPECT_TRUE(Level()->IsThrown());
    // A second strength tap after the throw must neither move the frozen fill nor, as the count of
    // outcomes below shows, decide the game again.
    Tap();
    EXPECT_FLOAT_EQ(Bar().Fill(), frozen);
    ASSERT_TRUE(StepUntilDecided(5));
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(DdakjiLevelTest, TheSweepFollowsTheHandAndItsColourSplitsAtGreenPos) {
    StartDifficulty(1);
    ASSERT_TRUE(StepUntil([this] { return Level()->IsAiming(); }, 10));
    DdakjiLevel& level = *Level();
    for (int i = 0; i < 40; ++i) {
        // 40 samples three frames apart follow the sweep over 120 frames, both ways if the hand is
        // quick enough.
        Step(3);
        float t = level.HandAnim->GetCurrentStateInfo().normalizedTime;
        // normalizedTime goes on counting whole loops, so only its fraction says where in the
        // swing the hand is.
        t -= std::floor(t);
        // The position is a triangle wave over one loop: 1 at t = 0, 0.5 at 0.25, 0 at 0.5, then
        // back up to 1.
        EXPECT_NEAR(level.Pos(), 1.f - 2.f * std::min(t, 1.f - t), 1e-4f);
        engine::Vector3 at = level.StartPos + (level.EndPos - level.StartPos) * level.Pos();
        EXPECT_NEAR(level.Crosshair->GetTransform().LocalPosition().x, at.x, 1e-4f);
    }
    // Exactly at GreenPos is red; just below is green.
    struct Case {
        float pos;
        bool green;
    };
    for (Case c :
         {Case{0.5f, false}, Case{0.4999f, true}, Case{0.f, true}, Case{1.f, false}, Case{1.3f, false}}) {
        level.SetPos(c.pos);
        engine::Color seen = level.CrosshairRenderer->GetColor();
        // Comparing the two channels tells green from red without fixing the exact shades.
        EXPECT_EQ(seen.g > seen.r, c.green) << c.pos;
    }
    // A position past 1 is held at EndPos for the marker, so it does not slide off its track.
    level.SetPos(1.3f);
    EXPECT_NEAR(level.Crosshair->GetTransform().LocalPosition().x, level.EndPos.x, 1e-5f)
        << "the marker stays at its end";
}

TEST_F(DdakjiLevelTest, TheBandsBoundsAreOutside) {
    StartDifficulty(1);
    DdakjiBar& bar = Bar();
    struct Case {
        float fill;
        bool in;
    };
    for (Case c : {Case{0.25f, false}, Case{0.2501f, true}, Case{0.5f, true}, Case{0.7499f, true},
                   Case{0.75f, false}, Case{0.05f, false}, Case{1.23f, false}}) {
        // The fill is the y scale of FillBar, so setting it puts the bar at an exact value without
        // running it.
        bar.FillBar->GetTransform().SetLocalScale({1, c.fill, 1});
        EXPECT_EQ(bar.IsInTarget(), c.in) << c.fill;
    }
}

TEST_F(DdakjiLevelTest, HarderTemplatesSweepFasterWithANarrowerQuickerBand) {
    float speed[3], band[3], dura[3];
    for (int n = 1; n <= 3; ++n) {
        // Each start replaces the level, so the numbers are copied into arrays, difficulty n at
        // index n - 1, before the next one loads.
        StartDifficulty(n);
        speed[n - 1] = Level()->HandAnim->Speed;
        band[n - 1] = Bar().TargetMax - Bar().TargetMin;
        dura[n - 1] = Bar().FillDura;
        // The band drawn on the overlay is the band judged.
        EXPECT_NEAR(Bar().Band->AnchorMin.y * DdakjiBar::TopFill, Bar().TargetMin, 1e-5f);
        // The anchor is a fraction of the overlay's height and TopFill is the fill at its top, so
        // their product is in the same units as the target.
        EXPECT_NEAR(Bar().Band->AnchorMax.y * DdakjiBar::TopFill, Bar().TargetMax, 1e-5f);
    }
    EXPECT_LT(speed[0], speed[1]);
    EXPECT_LT(speed[1], speed[2]);
    EXPECT_GT(band[0], band[1]);
    EXPECT_GT(band[1], band[2]);
    // Only the easiest and the hardest are compared, so the middle template's fill time is left
    // free.
    EXPECT_GT(dura[0], dura[2]);
}
