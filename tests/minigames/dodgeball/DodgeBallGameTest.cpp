// Dodge ball through the real game flow: the drag bends the body (scaled by the screen's width, held
// within its limits) and turns the camera with the lean; the first press starts the shots; balls that
// touch the body cost hearts, and a body that leans away lets them fly past.

#include <cmath>
#include <string>
#include <vector>

#include "DodgeBallFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

// Plays the templates with simulated touches and stepped frames, then reads the result from the
// controller, the level and the recorded outcomes. Shots are followed by index: WaitForShot steps
// until the controller's list holds the ball, whose own flags then tell whether it hit or flew
// past. A bend stays when the finger lifts, so consecutive drags add up and their order matters.
// Two cases skip the flight, setting fields and calling the controller directly.
class DodgeBallGameTest : public DodgeBallFixture {};

TEST_F(DodgeBallGameTest, ADragBendsTheSpineByScreenWidthsWithinItsLimits) {
    StartDifficulty(1);
    DodgeBallLevel& level = *Level();
    engine::Vector3 rest = level.SpineRest();
    struct Case {
        float dx, dy;
        float bendX, bendZ;  // from the rest pose, in degrees
    } cases[] = {
        {0.1f, 0, 0.1f * level.XRotateFactor, 0},
        // The vertical drag is divided by the width too, not the height.
        {0, 0.1f, 0.1f * level.XRotateFactor, 0.1f * level.ZRotateFactor},
        // Far past the limits either way: held there.
        {2, 2, level.XRotateMax, level.ZRotateMax},
        {-4, -4, -level.XRotateMax, -level.ZRotateMax},
    };
    // The cases build on each other: the first leaves x at 0.1 * XRotateFactor, so the second,
    // with no sideways drag, still expects that x and adds only z. Reordering them changes the
    // expected values.
    for (const Case& c : cases) {
        DragBy(c.dx, c.dy);
        EXPECT_NEAR(level.SpineEuler().x - rest.x, c.bendX, 0.5f) << c.dx << ", " << c.dy;
        EXPECT_NEAR(level.SpineEuler().z - rest.z, c.bendZ, 0.5f) << c.dx << ", " << c.dy;
        // Compared by where each rotation sends Up, not angle by angle, because one rotation can
        // be written as different Euler triples.
        engine::Vector3 spine = engine::Quat::ToEuler(level.PlayerSpine->GetTransform().LocalRotation());
        EXPECT_LT(glm::length(engine::Quat::Euler(spine) * engine::Vec3::Up -
                              engine::Quat::Euler(level.SpineEuler()) * engine::Vec3::Up),
                  1e-3f)
            << "the bone has the bend";
    }
    // Fully over to the left: the camera yaws to its left end.
    EXPECT_NEAR(level.RotateXLerp, 0, 1e-4f);
    float yaw = Game()->Camera->GetTransform().LocalEulerAngles().y;
    // A yaw above 180 is folded to its negative equal, 350 to -10, so that it can be compared with
    // the negative end of the range.
    EXPECT_NEAR(yaw > 180 ? yaw - 360 : yaw, -Game()->CameraYRotRange, 0.01f);
}

TEST_F(DodgeBallGameTest, LeaningRightTiltsTheHeadRightOfTheFeetOnScreen) {
    StartDifficulty(1);
    const engine::Camera& camera = *engine::Camera::Main();
    // Pixels from the feet to the head across the screen. The difference cancels a shift of the
    // whole figure, which the camera's turn with the lean would otherwise add.
    auto lean = [&] {
        return camera.WorldToScreenPoint(Level()->HeadCenter()).x -
               camera.WorldToScreenPoint(Level()->DodgerPlayer->GetTransform().Position()).x;
    };
    float before = lean();
    DragBy(0.2f, 0);
    EXPECT_GT(lean(), before + 40) << "the head follows the finger";
    // The bends add up: 0.2 - 0.4 leaves the body 0.2 widths to the left, so it is compared with
    // the upright value again.
    DragBy(-0.4f, 0);
    EXPECT_LT(lean(), before - 40);
}

TEST_F(DodgeBallGameTest, ThePressStartsTheShotsAfterTheirDelay) {
    StartDifficulty(1);
    StepSeconds(2);
    EXPECT_TRUE(Game()->ShotBalls().empty()) << "nothing flies before the first touch";
    EXPECT_TRUE(Game()->UI->TapToStart->ActiveSelf());
    Tap();
    EXPECT_FALSE(Game()->UI->TapToStart->ActiveSelf());
    // Brackets the delay: still no ball 0.1 s before its end, one ball 0.05 s after it. The frames
    // that Tap steps use up a little of the first margin.
    StepSeconds(DodgeBallMiniGame::StartDelay - 0.1);
    EXPECT_TRUE(Game()->ShotBalls().empty());
    StepSeconds(0.15);
    ASSERT_EQ(Game()->ShotBalls().size(), 1u);
    EXPECT_FALSE(Level()->VisualBalls[0]->ActiveSelf()) << "the ball left the rack";
    EXPECT_TRUE(Level()->VisualBalls[1]->ActiveSelf());
}

TEST_F(DodgeBallGameTest, StandingStillTheFirstBallCostsAHeartAndTheSecondTheGame) {
    StartDifficulty(1);
    AddSoundPlayer();
    Tap();
    Ball1* first = WaitForShot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(SoundPlaying("DodgeBall_Shoot"));
    ASSERT_TRUE(StepUntil([&] { return first->IsHited(); }, 3));
    EXPECT_TRUE(SoundPlaying("DodgeBall_Hit"));
    EXPECT_TRUE(first->IsFinish) << "a hit ends the flight";
    EXPECT_EQ(Game()->Hp, 1);
    StepSeconds(0.4);
    // Hp went from 2 to 1, and the heart that goes is the one at the new Hp, index 1; index 0
    // stays for the last life.
    EXPECT_NEAR(Game()->Hearts[1]->GetTransform().LocalScale().x, 0, 1e-4f) << "the heart shrank";
    EXPECT_GT(Game()->Hearts[0]->GetTransform().LocalScale().x, 0.1f);
    EXPECT_FALSE(Decided()) << "one heart left: play goes on";

    Ball1* second = WaitForShot(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(StepUntil([&] { return second->IsHited(); }, 3));
    EXPECT_EQ(Game()->Hp, 0);
    EXPECT_FALSE(Decided()) << "the fall comes first";
    // Physics moves only bodies that are not kinematic, so each one has to be released for the
    // player to collapse.
    for (engine::Rigidbody* r : Level()->DodgerPlayer->GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_FALSE(r->GetKinematic()) << r->GetGameObject().GetName();
    StepSeconds(DodgeBallMiniGame::FailDelay + 0.05);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
    // Stepping goes on after the outcome to give the body time to fall.
    StepSeconds(1.5);
    EXPECT_LT(Level()->HeadCenter().y, 1.0f) << "the body collapsed";
}

TEST_F(DodgeBallGameTest, ABallOnTheLastHeartEndsTheGameOnceEvenWhenTwoHit) {
    StartDifficulty(1);
    Tap();
    // Set by hand so that the first OnHit takes the last heart. The second, in the same frame,
    // must neither bring Hp below 0 nor report another outcome.
    Game()->Hp = 1;
    Game()->OnHit();
    Game()->OnHit();
    EXPECT_EQ(Game()->Hp, 0);
    StepSeconds(1);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Outcome().won);
    EXPECT_EQ(Outcomes().size(), 1u);
}

TEST_F(DodgeBallGameTest, TheTurretReAimsAtTheLeaningHead) {
    StartDifficulty(1);
    DragBy(0.4f, 0);
    Tap();
    // Only the wait matters here; the aim is read later, after the turret has had most of AimDura
    // to turn.
    WaitForShot(0);
    StepSeconds(DodgeBallMiniGame::AimDura - 0.1);
    const DodgeBallLevel& level = *Level();
    engine::Vector3 pivot = level.DollPivot->GetTransform().Position();
    engine::Vector3 aim = glm::normalize(level.ShootTarget->GetTransform().Position() - pivot);
    engine::Vector3 head = glm::normalize(level.HeadCenter() - pivot);
    // The dot product of two unit vectors is the cosine of the angle between them, so a value
    // above cos(1 degree) means a smaller angle.
    EXPECT_GT(glm::dot(aim, head), std::cos(1.f * engine::Mathf::Deg2Rad)) << "within a degree of the head";
}

// A player who swings the body over to the other side as each ball leaves the turret: every ball
// flies past, and the game is won once the last has ended its flight; meanwhile the counter counts
// the balls still to come.
TEST_F(DodgeBallGameTest, SwingingAwayFromEveryBallWinsAndTheCounterCountsDown) {
    StartDifficulty(3);
    int balls = Game()->BallNum;
    ASSERT_EQ(balls, 12);
    EXPECT_EQ(Counter(), "12");
    DragBy(-1, 0);
    Tap();
    std::vector<std::string> counts;
    // The body starts at the left, so ball 0 is dodged to the right, ball 1 to the left, and so
    // on.
    float side = 1;
    for (int i = 0; i < balls; ++i) {
        Ball1* ball = WaitForShot(size_t(i));
        ASSERT_NE(ball, nullptr);
        counts.push_back(Counter());
        // The turret aims at the leaning head, so the swing has to come after the ball has left;
        // moving earlier would take the aim along.
        StepSeconds(0.15);
        DragBy(side, 0);
        side = -side;
        ASSERT_TRUE(StepUntil([&] { return ball->IsFinish; }, 3));
        EXPECT_FALSE(ball->IsHited()) << "ball " << i;
    }
    // Each count is read once its ball is in flight and already off the counter, so 12 balls give
    // 11 first and 0 last.
    EXPECT_EQ(counts.front(), "11");
    EXPECT_EQ(counts.back(), "0");
    ASSERT_TRUE(StepUntilDecided(3));
    EXPECT_TRUE(Outcome().won);
    EXPECT_EQ(Game()->Hp, 2);
}

TEST_F(DodgeBallGameTest, TheTemplatesTakeTheirOwnSpeedAndCount) {
    struct Case {
        int level, balls;
        float speed;
    } cases[] = {{1, 8, 11}, {2, 10, 13}, {3, 12, 15}};
    for (const Case& c : cases) {
        StartDifficulty(c.level);
        EXPECT_EQ(Game()->BallNum, c.balls) << c.level;
        EXPECT_FLOAT_EQ(Game()->BallSpeed, c.speed) << c.level;
        int racked = 0;
        // Counts active objects, not the list's size, because a ball that is off the rack stays in
        // the list, inactive.
        for (engine::GameObject* b : Level()->VisualBalls) racked += b->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(racked, c.balls) << "the rack shows the balls to come";
        EXPECT_EQ(Counter(), std::to_string(c.balls));
    }
}

TEST_F(DodgeBallGameTest, MoreBallsAskedForThanTheYardHoldsFiresThoseItHas) {
    StartDifficulty(1);
    Level()->BallNum = 40;
    // The level asks for 40 balls but both lists now hold 3. Start is called again because the
    // setup has already run with the template's own count.
    Level()->VisualBalls.resize(3);
    Level()->Balls.resize(3);
    Game()->Start();
    EXPECT_EQ(Game()->BallNum, 3);
}

TEST_F(DodgeBallGameTest, TheTutorialComesBackASecondAfterTheFingerLifts) {
    StartDifficulty(1);
    engine::Animator& tutorial = *Game()->UI->TutorialAni;
    EXPECT_FALSE(tutorial.IsEnabled()) << "frozen before the first touch";
    Tap();
    // Brackets the one second: 0.9 s after the lift it is still frozen, 1.2 s after it runs.
    StepSeconds(0.9);
    EXPECT_FALSE(tutorial.IsEnabled());
    StepSeconds(0.3);
    EXPECT_TRUE(tutorial.IsEnabled());
    StepSeconds(0.5);
    // Either state will do, since the enter clip may already have passed into the loop; the exit
    // check below allows for the same.
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Tutorial_Enter") ||
                tutorial.GetCurrentStateInfo().IsName("Tutorial_Loop"));
    Press(Centre());
    StepSeconds(0.5);
    EXPECT_TRUE(tutorial.GetCurrentStateInfo().IsName("Tutorial_Exit") ||
                tutorial.GetCurrentStateInfo().IsName("Hidden"));
    Release(Centre());
}
