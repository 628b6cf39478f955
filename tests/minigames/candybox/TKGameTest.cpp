// Candy box pairs through its start button and taps on the boxes: the layout, the clock, the two
// stages with the change-over, and how the level ends.

#include <set>

#include "CandyBoxFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

class TKGameTest : public CandyBoxFixture {};

TEST_F(TKGameTest, NothingHappensUntilStartAndTheClockWaitsForTheFirstPreview) {
    Start();
    EXPECT_EQ(Clock(), "30.00");
    EXPECT_TRUE(Game().startUI->ActiveSelf());
    EXPECT_FALSE(Game().heziGroup1->ActiveSelf());
    EXPECT_FALSE(Game().heziGroup2->ActiveSelf());
    StepSeconds(3);
    EXPECT_EQ(Clock(), "30.00");

    PressStart();
    EXPECT_FALSE(Game().startUI->ActiveSelf());
    EXPECT_EQ(Game().result, 0);
    ASSERT_EQ(Game().boxs.size(), 6u);
    // The boxes wait off the table for half a second, then fly in and open for their preview.
    StepSeconds(TKGame::StartDura - 0.05);
    Hezi& box = *Game().boxs[0];
    EXPECT_EQ(box.GetTransform().Position(), box.GetStartPos());
    EXPECT_FALSE(Game().boxAnim->IsPlaying("Box_Open"));
    StepSeconds(0.1);
    EXPECT_TRUE(Game().boxAnim->IsPlaying("Box_Open"));
    StepSeconds(TKGame::FlyInDura);
    EXPECT_LT(glm::length(box.GetTransform().Position() - box.GetTargetPos()), 1e-3f);
    EXPECT_TRUE(box.anim->IsPlaying("CandyBox_Open"));
    EXPECT_FALSE(box.clickAble);
    // A tap in the preview is ignored.
    TapBox(box);
    EXPECT_EQ(Game().GetLastHezi(), nullptr);
    EXPECT_EQ(Clock(), "30.00");
    ASSERT_TRUE(StepUntil([this] { return Game().startTimer; }, 2));
    double clockStart = Now();
    EXPECT_TRUE(AllTappable() || StepUntil([this] { return AllTappable(); }, 0.2));
    StepSeconds(2);
    EXPECT_NEAR(Game().time, TKGame::TotalTime - (Now() - clockStart), 0.02);
}

TEST_F(TKGameTest, TheBoxesTakeTheSixSlotsInTheOrderOfFrameSeededDraws) {
    Start();
    PressStart();
    // The layout was drawn in the frame of the press: box i from a generator seeded i + frame.
    uint64_t frame = 0;
    for (uint64_t f = engine::Time::FrameCount(); f > 0 && !frame; --f) {
        std::vector<int> free{0, 1, 2, 3, 4, 5};
        bool fits = true;
        for (size_t i = 0; i < 6 && fits; ++i) {
            engine::RandomGenerator random{uint32_t(i + f)};
            int slot = free[size_t(random.Range(0, int(free.size())))];
            free.erase(std::find(free.begin(), free.end(), slot));
            engine::Vector3 at = Game().heziInPos->GetTransform().GetChild(slot)->Position();
            fits = glm::length(Game().boxs[i]->GetTargetPos() - at) < 1e-4f;
        }
        if (fits) frame = f;
        if (engine::Time::FrameCount() - f > 3) break;
    }
    EXPECT_NE(frame, 0u) << "the layout is not the frame-seeded draw";
    std::set<std::pair<float, float>> slots;
    for (Hezi* box : Game().boxs) slots.insert({box->GetTargetPos().x, box->GetTargetPos().z});
    EXPECT_EQ(slots.size(), 6u);
}

TEST_F(TKGameTest, CandiesOfEachKindLandOnTheirSpotInTheFirstGroup) {
    Start();
    const engine::Transform& group = Game().xiangziGroup1->GetTransform();
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(Game().GetTargetPos(kind), group.GetChild((kind - 1) % 3)->Position()) << kind;
    // A kind the table does not know lands in the crate itself.
    EXPECT_EQ(Game().GetTargetPos(0), Game().xiangzi->GetTransform().Position());
    EXPECT_EQ(Game().GetTargetPos(7), Game().xiangzi->GetTransform().Position());
}

TEST_F(TKGameTest, TwoStagesOfThreePairsWinAndStopTheClock) {
    Start();
    StartAndWatchPreview();
    std::vector<Hezi*> first = Game().boxs;
    MatchStage();
    ASSERT_TRUE(StepUntil([this] { return Game().flyCount == 6; }, 2));
    float z0 = Game().xiangzi->GetTransform().LocalPosition().z;
    // The change-over: the crate closes, the second set comes in and the crate bumps.
    Step();
    EXPECT_TRUE(Game().boxAnim->IsPlaying("Box_Close"));
    ASSERT_TRUE(StepUntil([this] { return Game().Stage() == 2; }, 1));
    EXPECT_FALSE(Game().heziGroup1->ActiveSelf());
    EXPECT_TRUE(Game().heziGroup2->ActiveSelf());
    EXPECT_FALSE(Game().xiangziGroup1->ActiveSelf());
    EXPECT_TRUE(Game().xiangziGroup2->ActiveSelf());
    ASSERT_EQ(Game().boxs.size(), 6u);
    EXPECT_NE(Game().boxs[0], first[0]);
    float deepest = z0;
    double bumpEnd = Now() + 2 * TKGame::BumpDura;
    while (Now() < bumpEnd) {
        deepest = std::min(deepest, Game().xiangzi->GetTransform().LocalPosition().z);
        Step();
    }
    EXPECT_NEAR(deepest, TKGame::BumpZ, 0.07);
    EXPECT_NEAR(Game().xiangzi->GetTransform().LocalPosition().z, z0, 1e-3);
    // The clock runs through the change-over.
    EXPECT_TRUE(Game().startTimer);
    ASSERT_TRUE(StepUntil([this] { return AllTappable(); }, 2));

    MatchStage();
    ASSERT_TRUE(StepUntil([this] { return Game().result != 0; }, 2));
    EXPECT_EQ(Game().result, 1);
    EXPECT_EQ(Game().flyCount, 12);
    std::string stopped = Clock();
    EXPECT_FALSE(Decided());
    StepSeconds(TKGame::OutcomeDelay);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(Outcome().won);
    EXPECT_TRUE(Game().winEffect->ActiveSelf());
    EXPECT_TRUE(SoundPlaying("Win"));
    StepSeconds(1);
    EXPECT_EQ(Clock(), stopped);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(TKGameTest, TheClockRunningOutReadsZeroAndLosesAFifthOfASecondLater) {
    Start();
    StartAndWatchPreview();
    ASSERT_TRUE(StepUntil([this] { return Game().result != 0; }, 31));
    EXPECT_EQ(Game().result, -1);
    EXPECT_EQ(Clock(), "0.00");
    EXPECT_FALSE(Decided());
    StepSeconds(TKGame::OutcomeDelay - 0.02);
    EXPECT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(0.05));
    EXPECT_FALSE(Outcome().won);
    EXPECT_TRUE(SoundPlaying("Fail"));
    EXPECT_FALSE(Game().winEffect->ActiveSelf());
}

TEST_F(TKGameTest, ATimeOutWhileTheLastCandiesFlyLoses) {
    Start();
    StartAndWatchPreview();
    MatchStage();
    ASSERT_TRUE(StepUntil([this] { return Game().Stage() == 2 && AllTappable(); }, 4));
    // Two pairs, then wait until the last pair can only finish opening after the clock.
    std::vector<int> kinds;
    for (Hezi* box : Game().boxs)
        if (std::find(kinds.begin(), kinds.end(), box->typeID) == kinds.end()) kinds.push_back(box->typeID);
    for (size_t k = 0; k < 2; ++k) {
        TapBox(*BoxesOf(kinds[k])[0]);
        StepSeconds(Hezi::OpenDura);
        TapBox(*BoxesOf(kinds[k])[1]);
        StepSeconds(Hezi::OpenDura);
    }
    std::vector<Hezi*> last = BoxesOf(kinds[2]);
    TapBox(*last[0]);
    // The second box finishes opening 0.25 s after this tap, its candy lands 0.5 s later.
    ASSERT_TRUE(StepUntil([this] { return Game().time < 0.6f; }, 30));
    TapBox(*last[1]);
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Clock(), "0.00");
    // The last candies still land, after the clock has decided the level.
    EXPECT_EQ(Game().result, -1);
}

TEST_F(TKGameTest, TapsBesideTheBoxesDoNothing) {
    Start();
    StartAndWatchPreview();
    // The crate, the table's corner and the empty middle of the screen.
    TapAt(ScreenPoint(Game().xiangzi->GetTransform().Position()));
    TapAt({20, 20});
    TapAt(ScreenPoint(Hezi::IconWayPoint()));
    StepSeconds(0.5);
    EXPECT_EQ(Game().GetLastHezi(), nullptr);
    EXPECT_TRUE(AllTappable());
}

TEST_F(TKGameTest, ATapWhileThePauseScreenHoldsTheGameOpensNoBox) {
    Start();
    StartAndWatchPreview();
    Hezi& box = *Game().boxs[0];
    engine::Time::SetTimeScale(0);
    TapBox(box);
    engine::Time::SetTimeScale(1);
    StepSeconds(0.5);
    EXPECT_TRUE(box.clickAble);
    EXPECT_EQ(Game().GetLastHezi(), nullptr);
    TapBox(box);
    EXPECT_FALSE(box.clickAble);
}

TEST_F(TKGameTest, AStageShortOfABoxStillTakesDistinctSlotsButCannotEnd) {
    Start();
    // A box removed from the first set: the five left take five different slots, and the odd
    // candy can never be paired, so the stage runs out the clock.
    Engine().Destroy(&Game().heziGroup1->GetTransform().GetChild(5)->GetGameObject());
    Step();
    StartAndWatchPreview();
    ASSERT_EQ(Game().boxs.size(), 5u);
    std::set<std::pair<float, float>> slots;
    for (Hezi* box : Game().boxs) slots.insert({box->GetTargetPos().x, box->GetTargetPos().z});
    EXPECT_EQ(slots.size(), 5u);
    for (int kind : {1, 2}) {
        TapBox(*BoxesOf(kind)[0]);
        StepSeconds(Hezi::OpenDura);
        TapBox(*BoxesOf(kind)[1]);
        StepSeconds(Hezi::OpenDura);
    }
    ASSERT_TRUE(StepUntil([this] { return Game().flyCount == 4; }, 2));
    ASSERT_TRUE(StepUntilDecided(31));
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Game().Stage(), 1);
}

}  // namespace
