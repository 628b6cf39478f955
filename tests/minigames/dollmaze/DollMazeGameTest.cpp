// The doll maze played through its touch area as a finger plays it: the joystick walks the character
// along the walls, taps turn it into a plant and back, the dolls' cones catch a person but pass a
// plant, and the finish walks the character to the end point and wins.

#include <cmath>

#include "AllocationCounter.h"
#include "DollMazeFixture.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "minigames/contest/dollmaze/UIDollMaze.h"

namespace {

class DollMazeGameTest : public DollMazeFixture {};

// Level 1 starts in the bottom corridor (row 13), whose wall above is whole except at column 5.
constexpr int StartColumn = 4, StartRow = 13;

TEST_F(DollMazeGameTest, TheJoystickWalksTheWayTheFingerDragsAndTheCameraFollows) {
    StartDifficulty(1);
    engine::Vector3 start = At();
    Down();
    DragBy({120, 0});  // screen right is world +x
    StepSeconds(0.4);
    EXPECT_TRUE(Player().IsRunning());
    EXPECT_GT(At().x, start.x + 0.6f);
    EXPECT_NEAR(At().z, start.z, 0.05f);
    EXPECT_GT(Player().GetTransform().Forward().x, 0.8f) << "it turns to face its way";
    Up();
    engine::Vector3 stopped = At();
    StepSeconds(0.3);
    EXPECT_FALSE(Player().IsRunning());
    EXPECT_EQ(At(), stopped);
    EXPECT_FALSE(Player().IsPlante) << "a long drag is no tap";
    engine::Vector3 cam = Game()->Camera->GetTransform().Position();
    EXPECT_NEAR(glm::length(cam - (At() + Player().CameraOffset)), 0, 1e-3f);
}

TEST_F(DollMazeGameTest, WallsStopTheCharacterAndItSlidesAlongThem) {
    StartDifficulty(1);
    engine::Vector3 start = At();
    ASSERT_NEAR(glm::length(start - Cell(StartColumn, StartRow)), 0, 0.01f);
    // The near face of the wall above, and how close the character's middle may come to it.
    float face = Cell(StartColumn, StartRow - 1).z - 0.5f * Level()->Maze->CellSize;
    float closest = face - Player().CharacterController->Radius;
    // Straight up into the wall: it stops against it.
    Walk({0, 120}, 0.6);
    EXPECT_GT(At().z, start.z + 0.1f);
    EXPECT_LE(At().z, closest + 1e-3f);
    // Up and to the left along the wall: it slides left without climbing it.
    engine::Vector3 before = At();
    Walk({-100, 100}, 0.6);
    EXPECT_LT(At().x, before.x - 0.5f);
    EXPECT_LE(At().z, closest + 1e-3f);
    EXPECT_NEAR(At().y, start.y, 1e-3f);
}

TEST_F(DollMazeGameTest, APressThatIsATapTogglesThePlantAndADragDoesNot) {
    StartDifficulty(1);
    struct Case {
        const char* what;
        double holdSeconds;
        bool drag;
        bool toggles;
    };
    const Case cases[] = {
        {"a quick tap", 0, false, true},
        {"a long press without a drag", 0.6, false, true},
        {"a drag lifted within 0.1 s", 0.03, true, true},
        {"a drag held longer", 0.3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool before = Player().IsPlante;
        Down();
        if (c.drag) DragBy({0, -80});
        StepSeconds(c.holdSeconds);
        Up();
        EXPECT_EQ(Player().IsPlante, c.toggles ? !before : before);
        EXPECT_EQ(Level()->Player->Plante->ActiveSelf(), Player().IsPlante);
        EXPECT_EQ(Level()->Player->PlayerModel->ActiveSelf(), !Player().IsPlante);
        if (Player().IsPlante) Tap();
    }
}

TEST_F(DollMazeGameTest, APlantStandsStillAndADragTurnsItBackIntoAWalkingPerson) {
    StartDifficulty(1);
    Tap();
    ASSERT_TRUE(Player().IsPlante);
    EXPECT_TRUE(Player().Smoke->GetGameObject().ActiveSelf()) << "a puff as it turns";
    engine::Vector3 start = At();
    StepSeconds(0.5);
    EXPECT_EQ(At(), start);
    Down();
    DragBy({120, 0});
    StepSeconds(0.3);
    EXPECT_FALSE(Player().IsPlante);
    EXPECT_TRUE(Player().IsRunning());
    EXPECT_GT(At().x, start.x + 0.3f);
    Up();
}

TEST_F(DollMazeGameTest, AConeSweepingOverAPersonCatchesItAndTheLevelIsLostHalfASecondLater) {
    StartDifficulty(1);
    MazeDoll& doll = *Level()->Dolls[0];
    // Two blocks in front of the first doll, where its sweep starts.
    engine::Vector3 inSight = doll.GetTransform().Position() + doll.GetTransform().Forward() * 2.8f;
    inSight.y = 0;
    PutPlayerAt(inSight);
    ASSERT_TRUE(StepUntil([&] { return Player().IsFail(); }, 5));
    double caught = Now();
    EXPECT_TRUE(doll.IsAttacking());
    EXPECT_FALSE(doll.Radar->ActiveSelf());
    for (engine::GameObject* ray : doll.RayObjs) EXPECT_TRUE(ray->ActiveSelf());
    EXPECT_FALSE(doll.Ani->IsEnabled()) << "the doll freezes";
    // Caught, the character takes no more input.
    engine::Vector3 frozen = At();
    Walk({120, 0}, 0.2);
    EXPECT_EQ(At(), frozen);
    EXPECT_FALSE(Player().IsPlante);
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    EXPECT_GE(Now() - caught, DollMazeMiniGame::FailDelayDura - 0.02);
    EXPECT_LE(Now() - caught, DollMazeMiniGame::FailDelayDura + 0.05);
}

TEST_F(DollMazeGameTest, APlantIsPassedAndTurningBackInsideTheConeIsCaughtOnlyAtTheNextEntry) {
    StartDifficulty(1);
    Tap();
    ASSERT_TRUE(Player().IsPlante);
    MazeDoll& doll = *Level()->Dolls[0];
    engine::Vector3 inSight = doll.GetTransform().Position() + doll.GetTransform().Forward() * 2.8f;
    inSight.y = 0;
    PutPlayerAt(inSight);
    StepSeconds(0.1);
    ASSERT_FALSE(Player().IsFail()) << "a plant is passed";
    // A person again while the cone still covers it: no entry, so not caught yet.
    Tap();
    ASSERT_FALSE(Player().IsPlante);
    StepSeconds(0.1);
    EXPECT_FALSE(Player().IsFail());
    // The sweep leaves and comes back over it: that entry catches it.
    ASSERT_TRUE(StepUntil([&] { return Player().IsFail(); }, 5));
    EXPECT_TRUE(doll.IsAttacking());
}

TEST_F(DollMazeGameTest, TheFinishWalksTheCharacterToTheEndPointWhateverTheFingerDoesAndWins) {
    StartDifficulty(1);
    // The dolls look away: only the finish counts here.
    for (MazeDoll* doll : Level()->Dolls) doll->GetGameObject().SetActive(false);
    engine::Vector3 gate = Level()->FinishMark->GetTransform().Position();
    PutPlayerAt(engine::Vector3(gate.x, 0, gate.z - 1.2f));
    Down();
    DragBy({0, 120});
    ASSERT_TRUE(StepUntil([&] { return Player().IsWin(); }, 3));
    // Dragging sideways no longer steers it.
    DragBy({-120, 0});
    ASSERT_TRUE(StepUntilDecided(5));
    Up();
    EXPECT_TRUE(Outcome().won);
    engine::Vector3 end = Level()->FinishRunTo->GetTransform().Position();
    EXPECT_NEAR(At().x, end.x, 1e-4f);
    EXPECT_NEAR(At().z, end.z, 1e-4f);
    EXPECT_TRUE(Player().Ani->GetCurrentStateInfo().IsName("Victory"));
}

TEST_F(DollMazeGameTest, TheTutorialLeavesOnAPressAndComesBackASecondAfterTheFingerLifts) {
    StartDifficulty(1);
    engine::Animator& tutorial = *Game()->UI->TutorialAni;
    Step();
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Shown"));
    Down();
    Step();
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Hidden"));
    DragBy({100, 0});
    StepSeconds(0.3);
    Up();
    StepSeconds(0.8);
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Hidden"));
    StepSeconds(0.4);
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Shown"));
}

TEST_F(DollMazeGameTest, AFrameOfWalkingAlongAWallWithEveryConeSweepingAllocatesNothing) {
    StartDifficulty(3);
    Down();
    DragBy({0, 120});
    StepSeconds(1);
    ASSERT_TRUE(Player().IsRunning());
    ASSERT_FALSE(Player().IsFail());
    uint64_t before = testing_support::AllocationCount();
    Step(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    Up();
}

}  // namespace
