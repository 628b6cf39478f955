// Spin lock through its start button and its wheels: the code drawn, wheels turned by swipes, the
// clock that starts with the first swipe, the two locks, the camera's travel and the outcome.

#include "SpinLockFixture.h"
#include "analytics/GAWrapper.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/AttrValue.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/SceneTouch.h"

namespace {

class SpinLockGameTest : public SpinLockFixture {
  protected:
    std::string Clock() const { return Game().txtTimer1->String; }
    bool PanelShown(engine::Text* text) const {
        return text->GetTransform().Parent()->Parent()->GetGameObject().ActiveSelf();
    }
};

TEST_F(SpinLockGameTest, NothingRunsBeforeStartAndTheCodeIsDrawnAtStart) {
    Start();
    EXPECT_TRUE(Game().startUI->ActiveSelf());
    EXPECT_FALSE(Game().paper->ActiveSelf());
    EXPECT_EQ(Game().result, -1);
    StepSeconds(3);
    EXPECT_EQ(Clock(), "30.00");
    EXPECT_EQ(Game().txtTimer2->String, "30.00");

    PressStart();
    EXPECT_FALSE(Game().startUI->ActiveSelf());
    EXPECT_EQ(Game().result, 0);
    ASSERT_EQ(Game().showsymbols.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("wheel " + std::to_string(i));
        size_t w = size_t(i);
        // A wheel never starts on its code, and stands at its value's angle.
        EXPECT_NE(Game().set[w], Game().target[w]);
        EXPECT_NEAR(WheelAngle(*Game().numb[w]), Game().set[w] * 30.f, 0.01f);
        // The note's copy is the code's symbol, at the place of the holder's child i; only the first
        // lock's three show.
        EXPECT_EQ(Game().showsymbols[w]->GetName(), std::to_string(Game().target[w]));
        EXPECT_EQ(Game().showsymbols[w]->GetTransform().LocalPosition(),
                  Game().symbols->GetTransform().GetChild(i)->LocalPosition());
        EXPECT_EQ(Game().showsymbols[w]->ActiveSelf(), i < 3);
    }
    // The camera closes in on the first lock; then the note comes out of the hand.
    StepSeconds(SpinLockGame::CameraDura);
    EXPECT_NEAR(Game().cam->FieldOfView, 30.f, 0.01f);
    EXPECT_LT(
        glm::length(Game().cam->GetTransform().Position() - Game().camPosStep1->GetTransform().Position()),
        1e-3f);
    EXPECT_TRUE(Game().paper->ActiveSelf());
    EXPECT_FALSE(Game().interacting);
    ASSERT_TRUE(StepUntil([this] { return Game().interacting; }, SpinLockGame::PaperDura + 0.05));
    // The hint finger shows how to swipe (group A without analytics).
    EXPECT_TRUE(Game().guideFinger->GetGameObject().ActiveSelf());
}

TEST_F(SpinLockGameTest, SwipesBeforeTheNoteNeitherTurnNorStartTheClockAndWaitingNeverTimesOut) {
    Start();
    PressStart();
    int before = Game().set[1];
    StepSeconds(0.6);
    Swipe(1, true);
    StepSeconds(0.6);
    EXPECT_EQ(Game().set[1], before);
    EXPECT_FALSE(Game().startTimer);
    ASSERT_TRUE(StepUntil([this] { return Game().interacting; }, 1));
    StepSeconds(45);
    EXPECT_EQ(Game().result, 0);
    EXPECT_EQ(Clock(), "30.00");
    EXPECT_FALSE(Decided());
}

TEST_F(SpinLockGameTest, ASwipeTurnsItsWheelOneStepTheClockStartsAndASecondSwipeMidTurnIsIgnored) {
    Start();
    StartPlaying();
    // A wheel on 5 goes to 0 when swiped down, one on 0 to 5 when swiped up; each takes a half second
    // of InOutQuad and counts only when it has stopped.
    for (int guard = 0; Game().set[0] != 5 && guard < 6; ++guard) {
        Swipe(0, true);
        StepSeconds(SpinLockGame::TurnDura + 0.05);
    }
    ASSERT_EQ(Game().set[0], 5);
    EXPECT_TRUE(Game().startTimer);
    EXPECT_LT(Game().time, SpinLockGame::TimeLimit);
    EXPECT_FALSE(Game().guideFinger->GetGameObject().ActiveInHierarchy());

    Swipe(0, true);
    EXPECT_TRUE(Game().IsTurning(0));
    EXPECT_FALSE(SceneTouch::Get(*Game().numbTrig[0]).hitEnable);
    StepSeconds(0.15);
    // Eased in: less than a third of the way after a third of the time.
    float early = WheelAngle(*Game().numb[0]) - 150.f;
    EXPECT_GT(early, 0.5f);
    EXPECT_LT(early, 10.f);
    Swipe(0, true);  // mid-turn: ignored
    EXPECT_EQ(Game().set[0], 5);
    StepSeconds(SpinLockGame::TurnDura);
    EXPECT_EQ(Game().set[0], 0);
    EXPECT_NEAR(WheelAngle(*Game().numb[0]), 180.f, 0.01f);
    EXPECT_TRUE(SceneTouch::Get(*Game().numbTrig[0]).hitEnable);

    Swipe(0, false);
    StepSeconds(SpinLockGame::TurnDura + 0.05);
    EXPECT_EQ(Game().set[0], 5);
    EXPECT_NEAR(WheelAngle(*Game().numb[0]), 150.f, 0.01f);
    // Only the swiped wheel moved.
    EXPECT_NEAR(WheelAngle(*Game().numb[1]), Game().set[1] * 30.f, 0.01f);
}

TEST_F(SpinLockGameTest, BothCodesOpenTheLocksAndTheBoxAndWin) {
    Start("Level/SpinLock/Level_2");
    StartPlaying();
    SolveLock(0);
    ASSERT_FALSE(Game().interacting);
    StepSeconds(0.5);
    EXPECT_TRUE(Game().lockAnim1->IsPlaying("Unlock"));
    EXPECT_FALSE(Game().lockAnim2->IsPlaying("Unlock"));
    // The camera travels to the second lock and the note shows its three symbols.
    ASSERT_TRUE(StepUntil([this] { return Game().interacting; }, 2));
    EXPECT_LT(
        glm::length(Game().cam->GetTransform().Position() - Game().camPosStep2->GetTransform().Position()),
        1e-3f);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Game().showsymbols[size_t(i)]->ActiveSelf(), i >= 3) << i;
    EXPECT_FALSE(PanelShown(Game().txtTimer1));
    EXPECT_TRUE(PanelShown(Game().txtTimer2));
    for (int w = 3; w < 6; ++w) WheelPoint(w);  // on screen now

    Solve(3);
    Solve(4);
    Solve(5, 1);
    Swipe(5, StepsDown(5) == 1);
    ASSERT_TRUE(StepUntil([this] { return Game().result == 1; }, 1));
    double matched = Now();
    std::string stopped = Game().txtTimer2->String;
    ASSERT_TRUE(StepUntilDecided(6));
    // From the match to the success: 4.5 s (the turn's end is known to a frame or two).
    EXPECT_NEAR(Now() - matched, 4.5, 0.1);
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(Game().txtTimer2->String, stopped);
    EXPECT_TRUE(Game().winEffect->ActiveSelf());
    EXPECT_TRUE(SoundPlaying("Win"));
    EXPECT_FALSE(Game().paper->ActiveSelf());
    EXPECT_FALSE(PanelShown(Game().txtTimer2));
    EXPECT_NEAR(Game().cam->FieldOfView, 60.f, 0.01f);
    // Both shackles are up and the lid is open.
    EXPECT_GT(Game().lockAnim1->GetTransform().Find("Shackle")->LocalPosition().y, 1.9f);
    EXPECT_GT(Game().lockAnim2->GetTransform().Find("Shackle")->LocalPosition().y, 1.9f);
    EXPECT_GT(glm::degrees(glm::angle(Game().GetTransform().Find("Chest/Lid")->LocalRotation())), 90.f);
}

TEST_F(SpinLockGameTest, RunningOutOfTimeFailsHalfASecondLaterAtZero) {
    Start("Level/SpinLock/Level_3");
    StartPlaying();
    Swipe(2, false);
    ASSERT_TRUE(StepUntil([this] { return Game().result != 0; }, 31));
    double out = Now();
    EXPECT_EQ(Game().result, -1);
    EXPECT_EQ(Game().time, 0.f);
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_NEAR(Now() - out, SpinLockGame::OutcomeDelay, 2 / 60.0);
    EXPECT_FALSE(Outcome().won);
    EXPECT_TRUE(SoundPlaying("Fail"));
    EXPECT_EQ(Clock(), "0.00");
    EXPECT_EQ(Game().txtTimer2->String, "0.00");
    // Swipes after the end do nothing.
    int before = Game().set[0];
    Swipe(0, true);
    StepSeconds(1);
    EXPECT_EQ(Game().set[0], before);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(SpinLockGameTest, TimeRunningOutWhileTheFirstLockOpensFailsWithoutTheSecondLock) {
    Start();
    StartPlaying();
    Solve(0);
    Solve(1);
    Solve(2, 1);
    ASSERT_TRUE(StepUntil([this] { return Game().time < 0.85f; }, 31));
    Solve(2);
    ASSERT_EQ(Game().result, 0);
    ASSERT_FALSE(Game().interacting);
    ASSERT_TRUE(StepUntil([this] { return Game().result != 0; }, 1));
    double out = Now();
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    // Within the lock's opening (0.5 s and 0.25 s), then the half second before the outcome.
    EXPECT_GE(Now() - out, SpinLockGame::OutcomeDelay);
    EXPECT_LE(Now() - out, 0.5 + 0.25 + SpinLockGame::OutcomeDelay + 2 / 60.0);
    EXPECT_GT(Game().lockAnim1->GetTransform().Find("Shackle")->LocalPosition().y, 1.9f);
    EXPECT_LT(Game().lockAnim2->GetTransform().Find("Shackle")->LocalPosition().y, 1.4f);
    // The camera never left the first lock, and the second code was never shown.
    EXPECT_LT(
        glm::length(Game().cam->GetTransform().Position() - Game().camPosStep1->GetTransform().Position()),
        1e-3f);
    for (int i = 3; i < 6; ++i) EXPECT_FALSE(Game().showsymbols[size_t(i)]->ActiveSelf());
}

TEST_F(SpinLockGameTest, TheHintFingerSlidesByTheGroupsVariantUntilTheFirstSwipe) {
    for (int group : {0, 1}) {
        SCOPED_TRACE(group == 0 ? "variant A" : "variant B");
        Start();
        IntAttrValue stored("ABTest", 0);
        stored.Init();
        stored.Value(group);
        Engine().CreateGameObject("GAWrapper")->AddComponent<GAWrapper>();
        ASSERT_EQ(LevelContext::ABTestA(), group == 0);
        StartPlaying();
        auto* rect = Game().guideFinger->GetGameObject().GetComponent<engine::RectTransform>();
        const float mid = (rect->AnchoredPosition.y + SpinLockGame::HintLowY) / 2;
        ASSERT_TRUE(Game().guideFinger->GetGameObject().ActiveSelf());
        // Down to the wheels in its first second...
        StepSeconds(0.95);
        EXPECT_LT(rect->AnchoredPosition.y, mid - 40);
        // ...then A jumps back to the top and slides down again, B slides back up.
        StepSeconds(0.1);
        if (group == 0)
            EXPECT_GT(rect->AnchoredPosition.y, mid + 40);
        else
            EXPECT_LT(rect->AnchoredPosition.y, mid - 40);
        StepSeconds(0.85);
        if (group == 0)
            EXPECT_LT(rect->AnchoredPosition.y, mid - 40);
        else
            EXPECT_GT(rect->AnchoredPosition.y, mid + 40);
        // The first swipe sends it away at the next look, within a second.
        Swipe(0, true);
        ASSERT_TRUE(StepUntil([this] { return !Game().guideFinger->GetGameObject().ActiveSelf(); }, 1.05));
    }
}

}  // namespace
