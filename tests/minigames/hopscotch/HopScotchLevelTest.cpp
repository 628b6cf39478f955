// Hopscotch driven headless: presses of the shape buttons where the camera shows them, the hops,
// breaks and falls they lead to, the countdown of each row, the hint of group B and the camera.

#include <cmath>
#include <set>

#include "AllocationCounter.h"
#include "HopScotchFixture.h"
#include "analytics/GAWrapper.h"
#include "engine/animation/Animator.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "gameflow/LevelContext.h"
#include "minigames/common/TextLabel3D.h"
#include "platform/analytics/AnalyticsService.h"

class HopScotchLevelTest : public HopScotchFixture {};

TEST_F(HopScotchLevelTest, TenSafeHopsReachTheEndPointAndWin) {
    for (int difficulty : {1, 2, 3}) {
        StartDifficulty(difficulty);
        for (int row = 0; row < 10; ++row) {
            ASSERT_EQ(Level()->Row(), row);
            HopSafe();
            if (HasFatalFailure()) return;
            if (row < 9) ASSERT_FALSE(Decided()) << "row " << row;
        }
        // The tenth landing sends it on to the end point; the level is won when it gets there.
        ASSERT_TRUE(StepUntilDecided(3));
        EXPECT_TRUE(Outcome().won) << "difficulty " << difficulty;
        engine::Vector3 at = People().GetTransform().Position();
        engine::Vector3 end = Level()->EndPoint->GetTransform().Position();
        EXPECT_NEAR(at.x, end.x, 1e-3f);
        EXPECT_NEAR(at.z, end.z, 1e-3f);
        // It ends facing the camera, down world -z.
        EXPECT_NEAR(People().GetTransform().Forward().z, -1.f, 1e-3f);
        EXPECT_FALSE(Level()->ButtonsManager->ActiveSelf());
    }
}

TEST_F(HopScotchLevelTest, AWrongTileBreaksAndTheLevelIsLostHalfASecondAfterTheLanding) {
    StartDifficulty(2);
    HopSafe();
    WaitForInput();
    HopScotchTile* wrong = TileOf(1, false);
    ASSERT_NE(wrong, nullptr);
    PressShape(wrong->GetShape());
    EXPECT_TRUE(Button(wrong->GetShape()).Anim->GetCurrentStateInfo().IsName("False"));
    ASSERT_TRUE(StepUntil([&] { return wrong->IsBroken(); }, 2));
    EXPECT_TRUE(People().Anim->GetCurrentStateInfo().IsName("Fall"));
    EXPECT_TRUE(Level()->IsFailed());
    StepSeconds(0.4);
    EXPECT_FALSE(Decided());
    ASSERT_TRUE(StepUntilDecided(0.2));
    EXPECT_FALSE(Outcome().won);
    EXPECT_FALSE(Level()->ButtonsManager->ActiveSelf());
}

TEST_F(HopScotchLevelTest, APressOfAShapeTheRowLacksIsWastedAndTheCountdownRunsOn) {
    // Two tiles a row: one shape is missing from every row.
    StartDifficulty(1);
    HopSafe();
    WaitForInput();
    std::string missing = MissingShape(1);
    ASSERT_NE(missing, "");
    StepSeconds(1.5);
    PressShape(missing);
    EXPECT_TRUE(Button(missing).Anim->GetCurrentStateInfo().IsName("False"));
    EXPECT_TRUE(Level()->CanInput());
    EXPECT_EQ(Level()->CurrentTile(), TileOf(0, true)) << "it did not hop";
    EXPECT_TRUE(Countdown().IsCounting());
    EXPECT_EQ(Countdown().TimerText->GetText(), "04");
    // The right shape still goes.
    HopSafe();
    EXPECT_EQ(Level()->Row(), 2);
}

TEST_F(HopScotchLevelTest, TheCountdownRunsOutBreakingTheSafeTileUnderTheCharacter) {
    StartDifficulty(1);
    // The first row has no time limit.
    WaitForInput();
    EXPECT_EQ(Countdown().TimerText->GetText(), "");
    EXPECT_TRUE(Countdown().TimerStartText->ActiveSelf());
    StepSeconds(8);
    EXPECT_FALSE(Decided());
    HopSafe();
    HopScotchTile* under = TileOf(0, true);
    ASSERT_EQ(Level()->CurrentTile(), under);
    EXPECT_FALSE(Countdown().TimerStartText->ActiveSelf());
    // Half a second into each whole second of the countdown.
    StepSeconds(0.5);
    for (const char* want : {"05", "04", "03", "02", "01"}) {
        EXPECT_EQ(Countdown().TimerText->GetText(), want);
        EXPECT_FALSE(under->IsBroken());
        StepSeconds(1);
    }
    EXPECT_TRUE(under->IsBroken());
    EXPECT_EQ(Countdown().TimerText->GetText(), "");
    EXPECT_TRUE(People().Anim->GetCurrentStateInfo().IsName("Fall"));
    // No press counts once the time is out.
    PressShape(TileOf(1, true)->GetShape());
    EXPECT_EQ(Level()->CurrentTile(), under);
    ASSERT_TRUE(StepUntilDecided(0.6));
    EXPECT_FALSE(Outcome().won);
}

TEST_F(HopScotchLevelTest, PressesAreRefusedWhileTheCharacterHops) {
    StartDifficulty(2);
    HopSafe();
    WaitForInput();
    HopScotchTile* safe = TileOf(1, true);
    PressShape(safe->GetShape());
    ASSERT_EQ(Level()->CurrentTile(), safe);
    StepSeconds(0.2);
    // Mid-hop, a press of another tile's shape changes nothing.
    HopScotchTile* wrong = TileOf(1, false);
    PressShape(wrong->GetShape());
    EXPECT_EQ(Level()->CurrentTile(), safe);
    EXPECT_FALSE(Button(wrong->GetShape()).Anim->GetCurrentStateInfo().IsName("False"));
    ASSERT_TRUE(StepUntil([&] { return Level()->CanInput(); }, 2));
    EXPECT_EQ(Level()->Row(), 2);
    EXPECT_FALSE(Decided());
}

TEST_F(HopScotchLevelTest, OnlyGroupBSeesTheMatchingButtonLitAndBothPlayTheSame) {
    for (int group : {0, 1}) {
        engine::Prefs::Get().SetInt("ABTest", group);
        StartDifficulty(2);
        Engine().CreateGameObject("GAWrapper")->AddComponent<GAWrapper>();
        ASSERT_EQ(LevelContext::ABTestA(), group == 0);
        GamePlay::Instance->Restart();
        ASSERT_TRUE(StepUntil([] { return GamePlay::Instance->IsStageReady; }, 5));
        for (int row = 0; row < 3; ++row) {
            WaitForInput();
            Step();
            const std::string& shape = TileOf(row, true)->GetShape();
            for (HopScotchButton* b : Level()->Buttons) {
                bool lit = b->Background()->Color == b->GreenColor;
                EXPECT_EQ(lit, group == 1 && b->Shape == shape) << "group " << group << " row " << row << " " << b->Shape;
            }
            // Pressed, the hint goes out.
            PressShape(shape);
            for (HopScotchButton* b : Level()->Buttons) EXPECT_FALSE(b->m_green);
            ASSERT_TRUE(StepUntil([&] { return Level()->CanInput(); }, 2));
        }
        EXPECT_EQ(Level()->Row(), 3);
        platform::AnalyticsService::ResetForTests();
    }
}

TEST_F(HopScotchLevelTest, TheCameraFollowsForwardKeepingItsHeightAndSide) {
    StartDifficulty(3);
    engine::Transform& cam = Level()->Camera->GetTransform();
    engine::Vector3 start = cam.Position();
    float offset = start.z - People().GetTransform().Position().z;
    StepSeconds(1);
    EXPECT_EQ(cam.Position(), start) << "still before the first hop";
    for (int i = 0; i < 4; ++i) HopSafe();
    StepSeconds(0.5);
    engine::Vector3 now = cam.Position();
    EXPECT_EQ(now.x, start.x);
    EXPECT_EQ(now.y, start.y);
    EXPECT_NEAR(now.z, People().GetTransform().Position().z + offset + Level()->CameraOffsetZ, 0.01f);
}

TEST_F(HopScotchLevelTest, EveryRowGetsOneSafeTileAndDifferentShapesDrawnPerPlay) {
    std::set<std::string> layouts;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        StartDifficulty(3, seed);
        std::string layout;
        for (int row = 0; row < 10; ++row) {
            int safe = 0;
            std::set<std::string> shapes;
            for (HopScotchTile* t : Level()->Tiles) {
                if (t->Row != row) continue;
                shapes.insert(t->GetShape());
                // The intro already shows the path as drawn.
                EXPECT_EQ(t->Plane->Color, t->PlaneIdleMat);
                if (!t->IsGreen) continue;
                ++safe;
                EXPECT_EQ(t->GreenShape->GetGameObject().GetName(), t->GetShape());
                layout += t->GetShape()[1];
            }
            EXPECT_EQ(safe, 1) << "row " << row;
            EXPECT_EQ(shapes.size(), 3u) << "row " << row;
        }
        layouts.insert(layout);
    }
    EXPECT_GT(layouts.size(), 1u);
    // The same seed draws the same path.
    StartDifficulty(3, 2);
    std::string again;
    for (int row = 0; row < 10; ++row) again += TileOf(row, true)->GetShape()[1];
    EXPECT_TRUE(layouts.count(again));
}

TEST_F(HopScotchLevelTest, TheRowsGrowInOneByOneAfterTheIntro) {
    StartDifficulty(2);
    // The whole path plays its intro, then only the first row stands.
    for (HopScotchTile* t : Level()->Tiles) EXPECT_TRUE(t->GetGameObject().ActiveSelf());
    WaitForInput();
    for (HopScotchTile* t : Level()->Tiles) EXPECT_EQ(t->GetGameObject().ActiveSelf(), t->Row == 0);
    // The last column starts growing latest.
    StepSeconds(Level()->TileShowDura + 2 * Level()->TileShowInterval + 0.05);
    for (HopScotchTile* t : Level()->Tiles) {
        if (t->Row != 0) continue;
        EXPECT_FLOAT_EQ(t->GetTransform().LocalScale().x, 1.f);
        EXPECT_EQ(t->Plane->Color, t->PlaneIdleMat);
    }
    HopSafe();
    for (HopScotchTile* t : Level()->Tiles) EXPECT_EQ(t->GetGameObject().ActiveSelf(), t->Row <= 1);
}

TEST_F(HopScotchLevelTest, AFrameOfTheCountdownAndTheCameraAllocatesNothing) {
    StartDifficulty(3);
    HopSafe();
    // Warm: the next row has grown in, the camera is catching up and the countdown has ticked.
    StepSeconds(1.2);
    uint64_t before = testing_support::AllocationCount();
    Step(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_TRUE(Countdown().IsCounting());
}
