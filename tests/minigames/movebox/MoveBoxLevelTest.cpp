// Move box through its first template: swipes of the primary pointer across the screen clear the
// boxes in order, each only the way its target lies; the last one sends the character to the check
// point; the countdown's end loses.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/movebox/MoveBoxLevel.h"
#include "minigames/arcade/movebox/Moveable.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/common/TimerLong.h"

class MoveBoxLevelTest : public MiniGameFixture {
  protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        StartLevel("Level/MoveBox/Level_1");
        level = LevelAs<MoveBoxLevel>();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->Moveables.size(), 6u);
    }
    // A horizontal swipe of dx pixels across the middle of the screen.
    void Swipe(float dx) {
        engine::Vector2 from{engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.4f};
        Press(from);
        Step(2);
        Release(from + engine::Vector2(dx, 0));
        Step(2);
    }
    float Width() const { return float(engine::Screen::Width()); }
    Moveable& Box(int i) const { return *level->Moveables.at(size_t(i)); }

    MoveBoxLevel* level = nullptr;
};

TEST_F(MoveBoxLevelTest, ArrowsShowTheWayOfEachTargetAndOnlyTheNextBoxIsMarked) {
    // The template's boxes go right, left, left, right, left, right.
    const bool right[] = {true, false, false, true, false, true};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Box(i).IsGoToRight, right[i]) << i;
        EXPECT_EQ(Box(i).Arrow->GetText(), right[i] ? ">>>" : "<<<") << i;
        EXPECT_EQ(Box(i).Highlight->ActiveSelf(), i == 0) << i;
    }
}

TEST_F(MoveBoxLevelTest, ASwipeOfExactlyFivePercentDoesNothingALongerOneCounts) {
    Swipe(Width() * 0.05f);
    EXPECT_FALSE(Box(0).IsInTarget);
    Swipe(Width() * 0.05f + 2);
    EXPECT_TRUE(Box(0).IsInTarget);
    EXPECT_FALSE(Box(0).Highlight->ActiveSelf());
    EXPECT_TRUE(Box(1).Highlight->ActiveSelf());
    // The cleared box slides onto its target.
    StepSeconds(2);
    EXPECT_NEAR(Box(0).GetTransform().Position().x, Box(0).TargetPos->GetTransform().Position().x, 1e-3);
}

TEST_F(MoveBoxLevelTest, AWrongWaySwipeIsLostAndTheRightOneClearsTheBox) {
    Swipe(200);
    ASSERT_TRUE(Box(0).IsInTarget);
    Swipe(200);  // the second box must go left
    EXPECT_FALSE(Box(1).IsInTarget);
    EXPECT_FALSE(Box(2).IsInTarget);
    Swipe(-200);
    EXPECT_TRUE(Box(1).IsInTarget);
    EXPECT_FALSE(Box(2).IsInTarget);
    EXPECT_EQ(level->Cleared(), 2);
}

TEST_F(MoveBoxLevelTest, BoxesSwayRightFirstAndTurnAtTheEnds) {
    Moveable& box = Box(1);
    float x0 = box.InitPos().x;
    auto x = [&] { return box.GetTransform().Position().x; };
    EXPECT_TRUE(box.IsHeadingRight());
    EXPECT_GE(x(), x0);
    ASSERT_TRUE(StepUntil([&] { return !box.IsHeadingRight(); }, 3));
    EXPECT_NEAR(x(), x0 + box.RangeX, 1e-3);
    ASSERT_TRUE(StepUntil([&] { return box.IsHeadingRight(); }, 3));
    EXPECT_NEAR(x(), x0 - box.RangeX, 1e-3);
    // Half a second later it is half-way back, at the sway speed.
    double t = Now();
    StepSeconds(0.5);
    EXPECT_NEAR(x(), x0 - box.RangeX + box.IdleSpeed * float(Now() - t), 0.02);
}

TEST_F(MoveBoxLevelTest, TheLastBoxFreezesTheCountdownAndTheRunToTheCheckPointWins) {
    for (float dx : {200.f, -200.f, -200.f, 200.f, -200.f, 200.f}) Swipe(dx);
    ASSERT_EQ(level->Cleared(), 6);
    EXPECT_FALSE(Decided());
    StepSeconds(0.15);
    EXPECT_TRUE(level->IsRunning());
    EXPECT_TRUE(level->Player->GetCurrentStateInfo().IsName("Run"));
    int shown = level->Timer->Passed();
    // Later swipes change nothing.
    Swipe(200);
    ASSERT_TRUE(StepUntilDecided(10));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    EXPECT_EQ(level->Timer->Passed(), shown);
    engine::Vector3 at = level->Player->GetTransform().Position();
    EXPECT_LT(glm::length(at - level->CheckPoint->GetTransform().Position()), 1e-3f);
    Step(2);
    EXPECT_TRUE(level->Player->GetCurrentStateInfo().IsName("Idle"));
}

TEST_F(MoveBoxLevelTest, TheCountdownEndingLosesAndSoDoesItInTheGapBeforeTheRun) {
    for (float dx : {200.f, -200.f, -200.f, 200.f, -200.f}) Swipe(dx);
    TimerLong& timer = *level->Timer;
    engine::Vector2 from{Width() * 0.5f, 700.f};
    Press(from);
    ASSERT_TRUE(StepUntil([&] { return timer.Passed() == timer.TotalSecond - 1; }, 20));
    // The last box goes less than 0.1 s before the end.
    StepSeconds(0.93);
    Release(from + engine::Vector2(200, 0));
    Step(1);
    ASSERT_TRUE(Box(5).IsInTarget);
    ASSERT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_FALSE(Outcome().won);
    EXPECT_TRUE(level->IsFailing());
    // The character still runs; its arrival reports nothing more.
    StepSeconds(0.2);
    EXPECT_TRUE(level->IsRunning());
    StepSeconds(6);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(MoveBoxLevelTest, DoingNothingRunsOutTheClock) {
    ASSERT_TRUE(StepUntilDecided(20));
    EXPECT_FALSE(Outcome().won);
    EXPECT_NEAR(Now(), level->Timer->TotalSecond, 0.1);
}
