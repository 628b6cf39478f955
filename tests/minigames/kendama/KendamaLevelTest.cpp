// The kendama level on its real content, driven headless: presses on the overlay's touch area release
// the balls one at a time, the ring holds still while a ball is in it, only the cup on top catches,
// and the level is lost half a second after its last ball.

#include <cmath>

#include "KendamaFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "gameflow/LevelContext.h"

namespace {

class KendamaLevelTest : public KendamaFixture {
  protected:
    engine::Transform& Cup(size_t i) const { return Level().CorrectPosArray.at(i)->GetTransform(); }
    engine::Transform& KendamaPose() const { return Level().KendamaAni->GetTransform(); }

    // Holds the kendama still, tilted about its pivot (positive: the right-hand cup goes up).
    void HoldKendama(float tilt) {
        Level().KendamaAni->SetEnabled(false);
        KendamaPose().SetLocalEulerAngles({0, 0, tilt});
        Step();
    }
    // Lets the ball fall from just above the middle of a cup's mouth, as if it had flown there.
    void DropAbove(KendamaBall& ball, const engine::Transform& cup) {
        ball.IsLeavePipe = ball.IsOnRoad = true;
        ball.GetTransform().SetPosition(cup.TransformPoint({0, 0.9f, 0}));
        ball.Rig->SetVelocity(engine::Vector3(0));
    }
    // Puts a ball into the out-of-play trigger below everything.
    void Lose(KendamaBall& ball) {
        ball.IsLeavePipe = ball.IsOnRoad = true;
        ball.GetTransform().SetPosition({0, -4, 0});
        ball.Rig->SetVelocity(engine::Vector3(0));
    }
    bool BallsLeft(size_t count) const {
        size_t left = 0;
        for (const KendamaBall* b : Level().Balls()) left += b->IsLeavePipe ? 1 : 0;
        return left == count;
    }
};

TEST_F(KendamaLevelTest, EachPressReleasesTheLowestBallOnceTheLastOneIsOnTheTrack) {
    StartDifficulty(1);
    const auto& balls = Level().Balls();
    ASSERT_EQ(balls.size(), 4u);
    for (size_t i = 1; i < balls.size(); ++i) EXPECT_LT(BallY(i - 1), BallY(i)) << "balls lowest first";

    Tap();
    Step();
    EXPECT_TRUE(Ball(0).IsLeavePipe);
    EXPECT_TRUE(BallsLeft(1));
    // Still above the track: the press does nothing.
    Tap();
    Step();
    EXPECT_GT(BallY(0), Level().RoadHeight);
    EXPECT_TRUE(BallsLeft(1));
    // It drops through the door and, once below the track's height, the next press lets the next go.
    ASSERT_TRUE(StepUntil([&] { return Ball(0).IsOnRoad; }, 3));
    EXPECT_TRUE(BallsLeft(1));
    Tap();
    Step();
    EXPECT_TRUE(Ball(1).IsLeavePipe);
    EXPECT_TRUE(BallsLeft(2));
    // The others still rest on the closed door.
    StepSeconds(1);
    EXPECT_GT(BallY(2), Level().PipeDoor->GetTransform().Position().y);
}

TEST_F(KendamaLevelTest, ThePressHidesTheHint) {
    StartDifficulty(1);
    auto* game = dynamic_cast<KendamaMiniGame*>(LevelContext::MiniGame());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->UI, nullptr);
    ASSERT_TRUE(game->UI->Guide1->ActiveSelf());
    Tap();
    Step();
    EXPECT_FALSE(game->UI->Guide1->ActiveSelf());
}

TEST_F(KendamaLevelTest, TheRingHoldsStillWhileABallIsInsideIt) {
    StartDifficulty(3);
    const engine::Transform& ring = Level().RingAni->GetTransform();
    Tap();
    ASSERT_TRUE(StepUntil([&] { return Level().IsRingFrozen(); }, 6));
    engine::Vector3 held = ring.LocalPosition();
    Step(3);
    EXPECT_TRUE(Level().IsRingFrozen());
    EXPECT_EQ(ring.LocalPosition(), held);
    ASSERT_TRUE(StepUntil([&] { return !Level().IsRingFrozen(); }, 2));
    Step(10);
    EXPECT_NE(ring.LocalPosition(), held) << "the ring moves on once the ball is through";
}

struct CatchCase {
    const char* what;
    size_t cup;  // the cup the ball drops on
    float tilt;  // the kendama's tilt while it does
    bool caught;
    float turnedTo;  // the kendama's yaw after a catch
};

TEST_F(KendamaLevelTest, OnlyTheCupOnTopCatchesAndTheKendamaTurnsItTowardsTheTrack) {
    const CatchCase cases[] = {
        {"left cup on top", 0, -25, true, 0},
        {"right cup on top", 1, 25, true, 180},
        {"level: neither is above the other", 0, 0, true, 0},
        {"left cup below the right one", 0, 25, false, 0},
        {"right cup below the left one", 1, -25, false, 0},
    };
    for (const CatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartDifficulty(1);
        HoldKendama(c.tilt);
        KendamaBall& ball = Ball(0);
        DropAbove(ball, Cup(c.cup));
        StepSeconds(0.3);
        if (!c.caught) {
            EXPECT_FALSE(Level().IsSucc());
            // The ball plays on and falls out of play: with the only other balls still in the pipe
            // nothing is decided yet.
            ASSERT_TRUE(StepUntil([&] { return ball.Dead; }, 4));
            EXPECT_FALSE(Decided());
            continue;
        }
        ASSERT_TRUE(Level().IsSucc());
        EXPECT_EQ(ball.GetTransform().Parent(), &Cup(c.cup));
        EXPECT_TRUE(ball.Rig->IsKinematic);
        StepSeconds(Level().BallFinishDura);
        const engine::Transform& pose = *Cup(c.cup).GetChild(0);
        EXPECT_LT(glm::length(ball.GetTransform().LocalPosition() - pose.LocalPosition()), 1e-3f);
        engine::Vector3 euler = KendamaPose().LocalEulerAngles();
        EXPECT_NEAR(std::remainder(euler.y - c.turnedTo, 360.f), 0, 0.5f);
        EXPECT_NEAR(std::remainder(euler.z, 360.f), 0, 0.5f);
        ASSERT_TRUE(StepUntilDecided(1));
        EXPECT_TRUE(Outcome().won);
    }
}

TEST_F(KendamaLevelTest, TheCatchIsWonSevenTenthsOfASecondAfterTheBallEnters) {
    StartDifficulty(2);
    HoldKendama(-25);
    DropAbove(Ball(0), Cup(0));
    ASSERT_TRUE(StepUntil([&] { return Level().IsSucc(); }, 1));
    double caught = Now();
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_NEAR(Now() - caught, 0.7, 1.5 / 60);
}

TEST_F(KendamaLevelTest, AfterACatchPressesAndLostBallsChangeNothing) {
    StartDifficulty(1);
    HoldKendama(-25);
    DropAbove(Ball(0), Cup(0));
    ASSERT_TRUE(StepUntil([&] { return Level().IsSucc(); }, 1));
    Tap();
    Step();
    EXPECT_FALSE(Ball(1).IsLeavePipe);
    for (size_t i = 1; i < Level().Balls().size(); ++i) Lose(Ball(i));
    Step(2);
    ASSERT_TRUE(StepUntilDecided(2));
    StepSeconds(1);
    ASSERT_EQ(Outcomes().size(), 1u);
    EXPECT_TRUE(Outcome().won);
    EXPECT_FALSE(Level().IsFail());
}

TEST_F(KendamaLevelTest, LosingEveryBallFailsHalfASecondLater) {
    StartDifficulty(3);
    // Rushed out at the start, every ball misses the kendama waiting to one side.
    double lastBallLost = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (!Level().IsFail()) {
                Tap();
                lastBallLost = Now();  // the level sees the last ball lost in the next frame
            }
            return Decided();
        },
        15));
    EXPECT_FALSE(Outcome().won);
    for (const KendamaBall* b : Level().Balls()) EXPECT_TRUE(b->Dead);
    EXPECT_NEAR(Now() - lastBallLost, 0.5 + 1.0 / 60, 1.5 / 60);
}

TEST_F(KendamaLevelTest, ALevelWithNoBallsFailsHalfASecondAfterItsFirstFrame) {
    StartDifficulty(1);
    // A bare level beside the real one: it has nothing to play with.
    engine::GameObject* bare = Engine().CreateGameObject("BareKendama");
    auto* level = bare->AddComponent<KendamaLevel>();
    double created = Now();
    Step();
    EXPECT_TRUE(level->IsFail());
    ASSERT_TRUE(StepUntilDecided(2));
    EXPECT_FALSE(Outcome().won);
    EXPECT_NEAR(Now() - created, 0.5 + 1.0 / 60, 1.5 / 60);
}

}  // namespace
