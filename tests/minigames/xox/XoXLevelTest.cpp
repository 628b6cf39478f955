// Tic-tac-toe driven headless through taps where a finger would make them: the choice, the move to
// the table, the marks the hands paint, the taps the board refuses, and each way a game ends.

#include <gtest/gtest.h>

#include <cmath>

#include "XoXFixture.h"
#include "engine/tween/Tweens.h"

namespace {

using Seen = XoXBoardView::Seen;

class XoXLevelTest : public XoXFixture {
  protected:
    // The hand draws the stroke through a winning line.
    static bool Striking(XoXHand& hand) {
        return hand.Anim->GetCurrentStateInfo().IsName("Line") && hand.Painter->IsEnabled();
    }
};

TEST_F(XoXLevelTest, ChoosingOSendsTheButtonsAwayThenTheCameraAndTheRivalMoveUp) {
    Start();
    EXPECT_TRUE(Game().IsSelecting());
    EXPECT_TRUE(Game().UI->Guide1->ActiveInHierarchy());
    const float rivalZ = Game().EnemyTransform->GetTransform().Position().z;
    Choose(false);
    EXPECT_FALSE(Game().IsSelecting());
    EXPECT_FALSE(Game().UI->Guide1->ActiveInHierarchy());
    EXPECT_FALSE(Player().UseX);
    EXPECT_TRUE(Rival().UseX);
    // A second choice changes nothing.
    m_finger.TapWidget(ChoiceButton(true));
    Step(2);
    EXPECT_FALSE(Player().UseX);
    // The buttons play their opening backwards and leave; 0.3 s later the camera moves.
    ASSERT_TRUE(StepUntil([this] { return !ChoiceButton(true).GetGameObject().ActiveInHierarchy(); }, 2));
    EXPECT_TRUE(Game().CameraAnimator->GetCurrentStateInfo().IsName("Choose"));
    ASSERT_TRUE(StepUntil([this] { return Game().CameraAnimator->GetCurrentStateInfo().IsName("Move"); }, 1));
    ASSERT_TRUE(StepUntil([this] { return Game().CanInput(); }, 3));
    EXPECT_NEAR(Game().EnemyTransform->GetTransform().Position().z, rivalZ + Game().EnemyMoveDist, 1e-3);
    // Both hands have stepped up and rest where they will come back to.
    EXPECT_TRUE(Player().Anim->GetCurrentStateInfo().IsName("Idle"));
    EXPECT_NEAR(glm::length(Player().RestPosition() - Player().HandTransform->GetTransform().Position()), 0,
                1e-4);
}

TEST_F(XoXLevelTest, TapsBeforeTheCameraHasArrivedDoNothing) {
    Start();
    Choose(true);
    ASSERT_TRUE(StepUntil([this] { return Game().CameraAnimator->GetCurrentStateInfo().IsName("Move"); }, 2));
    Step(30);
    TapCell(4);
    EXPECT_EQ(Game().Mark(4), 0);
    EXPECT_FALSE(Player().IsDrawing());
    EXPECT_EQ(Vibrations(), 0u);
}

TEST_F(XoXLevelTest, TheHandsPaintTheirMarksOnTheBoard) {
    Start();
    ChooseAndReachTable(true);
    TapCell(4);
    EXPECT_EQ(Game().Mark(4), XoXLevel::PlayerMark);
    EXPECT_EQ(Vibrations(), 1u);
    ASSERT_TRUE(StepUntil([this] { return !Game().IsPlayerTurn(); }, 10));
    EXPECT_EQ(Board().Cell(4), Seen::X);
    EXPECT_TRUE(SoundPlayed("XoX_Pen"));
    SteerRival(0);
    ASSERT_TRUE(StepUntilPlayerTurn());
    EXPECT_EQ(Game().Mark(0), XoXLevel::OpponentMark);
    EXPECT_EQ(Board().Cell(0), Seen::O);
    for (int i : {1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(Board().Cell(i), Seen::Empty) << "cell " << i;
    // The pens are off between marks: nothing more is painted while the hands rest.
    const uint32_t version = Game().GetComponentInChildren<engine::Paintable>()->Version();
    Step(30);
    EXPECT_EQ(Game().GetComponentInChildren<engine::Paintable>()->Version(), version);
    EXPECT_FALSE(Player().Painter->IsEnabled());
}

// Taps the board refuses: on a marked cell, while a hand draws, in the rival's turn.
TEST_F(XoXLevelTest, RefusedTapsMarkNothingAndDoNotVibrate) {
    Start();
    ChooseAndReachTable();
    TapCell(4);
    ASSERT_EQ(Vibrations(), 1u);
    Step(10);
    TapCell(5);  // the player's hand is drawing
    EXPECT_EQ(Game().Mark(5), 0);
    ASSERT_TRUE(StepUntil([this] { return !Game().IsPlayerTurn(); }, 10));
    SteerRival(0);
    TapCell(5);  // the rival's turn, before it draws
    EXPECT_EQ(Game().Mark(5), 0);
    ASSERT_TRUE(StepUntil([this] { return Rival().IsDrawing(); }, 1));
    TapCell(5);  // the rival draws
    EXPECT_EQ(Game().Mark(5), 0);
    ASSERT_TRUE(StepUntilPlayerTurn());
    TapCell(4);  // its own mark
    TapCell(0);  // the rival's
    EXPECT_EQ(Game().Mark(4), XoXLevel::PlayerMark);
    EXPECT_EQ(Game().Mark(0), XoXLevel::OpponentMark);
    EXPECT_FALSE(Player().IsDrawing());
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(XoXLevelTest, TheFirstMarkOfAHandTakesTheFirstOffsetAndLaterMarksTheOther) {
    Start();
    Player().XOffset0 = engine::Vector3(-0.3f, 0, 0.2f);
    Player().XOffset1 = engine::Vector3(0.25f, 0, -0.1f);
    ChooseAndReachTable(true);
    for (auto [cell, offset] : {std::pair{4, Player().XOffset0}, std::pair{8, Player().XOffset1}}) {
        ASSERT_TRUE(StepUntilPlayerTurn());
        TapCell(cell);
        // Where the pen stands as the drawing starts, against the cell.
        ASSERT_TRUE(StepUntil([this] { return Player().Anim->GetCurrentStateInfo().IsName("DrawX"); }, 5));
        const engine::Vector3 tip = Player().Painter->GetTransform().Position();
        const engine::Vector3 at = Game().Cells[size_t(cell)]->GetTransform().Position();
        EXPECT_NEAR(tip.x - at.x, offset.x, 0.02f) << "cell " << cell;
        EXPECT_NEAR(tip.z - at.z, offset.z, 0.02f) << "cell " << cell;
        EXPECT_FALSE(Player().IsFirstMove());
        ASSERT_TRUE(StepUntil([this] { return !Game().IsPlayerTurn(); }, 10));
        SteerRival(cell == 4 ? 0 : 1);
    }
}

TEST_F(XoXLevelTest, APlayerLineIsStruckThroughThenTheLevelIsWon) {
    Start();
    ChooseAndReachTable();
    PlayTurn(0, 3);
    PlayTurn(1, 4);
    PlayTurn(2, -1);
    // The stroke runs along the top row from beyond its first cell to beyond its third.
    ASSERT_TRUE(StepUntil([this] { return Striking(Player()); }, 10));
    const float e = Game().DrawLineOffset;
    const engine::Vector3 p1 = Game().Cells[0]->GetTransform().Position(),
                          p3 = Game().Cells[2]->GetTransform().Position();
    EXPECT_NEAR(Player().LineStart().x, p1.x - e + Player().XLineHOffset.x, 1e-4);
    EXPECT_NEAR(Player().LineEnd().x, p3.x + e + Player().XLineHOffset.x, 1e-4);
    EXPECT_FALSE(Game().CanInput());
    TapCell(5);  // while the stroke is drawn the board takes no taps
    EXPECT_EQ(Game().Mark(5), 0);
    ASSERT_TRUE(StepUntil([this] { return !Player().Painter->IsEnabled(); }, 10));
    EXPECT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(10));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Rival().Anim->GetCurrentStateInfo().name, "Idle");
}

TEST_F(XoXLevelTest, ARivalLineIsStruckFromItsFarEndAndLoses) {
    Start();
    ChooseAndReachTable(false);
    PlayTurn(0, 3);
    PlayTurn(1, 4);
    PlayTurn(8, 5);
    // From beyond the third cell of the middle row back to beyond its first.
    ASSERT_TRUE(StepUntil([this] { return Striking(Rival()); }, 10));
    const float e = Game().DrawLineOffset;
    const engine::Vector3 p1 = Game().Cells[3]->GetTransform().Position(),
                          p3 = Game().Cells[5]->GetTransform().Position();
    EXPECT_NEAR(Rival().LineStart().x, p3.x + e + Rival().XLineHOffset.x, 1e-4);
    EXPECT_NEAR(Rival().LineEnd().x, p1.x - e + Rival().XLineHOffset.x, 1e-4);
    ASSERT_TRUE(StepUntil([this] { return !Rival().Painter->IsEnabled(); }, 10));
    // Back to rest, then 0.3 s.
    ASSERT_TRUE(
        StepUntil([this] { return !engine::Tweens::IsTweening(Rival().HandTransform->GetTransform()); }, 10));
    const double back = Now();
    EXPECT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    EXPECT_NEAR(Now() - back, 0.3, 0.05);
}

TEST_F(XoXLevelTest, AFullBoardWithoutALineWinsHalfASecondLater) {
    Start();
    ChooseAndReachTable();
    PlayTurn(0, 4);
    PlayTurn(2, 1);
    PlayTurn(7, 5);
    PlayTurn(3, 6);
    PlayTurn(8, -1);
    ASSERT_TRUE(StepUntil([this] { return Game().FreeCells().empty(); }, 10));
    const double settled = Now();
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_TRUE(Outcome().won);
    EXPECT_NEAR(Now() - settled, 0.5, 0.05);
}

TEST_F(XoXLevelTest, AFifthMarkThatFillsTheBoardWithALineHasItsStrokeFirst) {
    Start();
    ChooseAndReachTable();
    PlayTurn(0, 3);
    PlayTurn(6, 4);
    PlayTurn(5, 8);
    PlayTurn(1, 7);
    PlayTurn(2, -1);
    ASSERT_TRUE(StepUntil([this] { return Striking(Player()) || Decided(); }, 10));
    EXPECT_FALSE(Decided()) << "decided before the stroke";
    ASSERT_TRUE(StepUntilDecided(10));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
}

}  // namespace
