// The marbles level on its real templates, driven headless: the opening and the bar's timing, the
// tap through the touch area, the strength by segment, the rolling marble's braking, the result
// lines and the report.

#include <algorithm>

#include "MarblesFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "minigames/contest/marbles/UIShootClosestMarble.h"

class ShootClosestMarbleLevelTest : public MarblesFixture {
  protected:
    // Asks the whole hierarchy, so a bar under a hidden parent counts as hidden too.
    bool BarShown() const { return Bar().GetGameObject().ActiveInHierarchy(); }
    bool HintShown() const { return Level()->UI->Guide1->ActiveInHierarchy(); }
    // Reads only the child's own flag, so the answer does not depend on whether the line itself is
    // active. The child must exist, since the result of Find is used unchecked.
    bool LineShows(engine::GameObject* line, const char* child) const {
        return line->GetTransform().Find(child)->GetGameObject().ActiveSelf();
    }
};

TEST_F(ShootClosestMarbleLevelTest, TheOpponentThrowsFirstAndTheBarWaitsForItsMarbleToRest) {
    StartDifficulty(1);
    double start = Now();
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(HintShown());
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsShoot(); }, 3));
    EXPECT_FALSE(PlayerBall().IsShoot());
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 10));
    // The red line lies across the lane where the opponent's marble rests.
    EXPECT_TRUE(LineShows(Level()->FirstLine, "Red"));
    // The line takes its depth from the resting marble, so the two agree to within rounding.
    EXPECT_NEAR(Level()->FirstLine->GetTransform().Position().z, RestZ(EnemyBall()), 1e-4);
    // Resting alone does not bring up the bar in the same frame; input opens later, and no sooner
    // than MinOpeningDura after the start.
    EXPECT_FALSE(BarShown());
    StepUntilCanInput();
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(HintShown());
    EXPECT_GE(Now() - start, ShootClosestMarbleLevel::MinOpeningDura);
}

TEST_F(ShootClosestMarbleLevelTest, AnEarlyRestStillLeavesTheOpeningItsThreeAndAHalfSeconds) {
    StartDifficulty(1);
    double start = Now();
    // Set before the opponent throws, this weak push replaces the template's force and lets the
    // marble rest in under two seconds, well inside the minimum opening.
    Level()->EnemyShootForce = {0, 0, 0.5f};
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 5));
    EXPECT_LT(Now() - start, 2.0);
    // The level was created at most the game flow's 0.3 s of readying before the start.
    StepSeconds(ShootClosestMarbleLevel::MinOpeningDura - (Now() - start) - 0.05);
    // The step above ends just short of the minimum: a marble at rest after 1.5 s leaves 3.5 - 1.5
    // - 0.05 = 1.95 s to step.
    EXPECT_FALSE(BarShown());
    StepUntilCanInput();
}

TEST_F(ShootClosestMarbleLevelTest, ATapBeforeTheBarHasGrownIsIgnored) {
    StartDifficulty(1);
    // BarShown turns true before CanInput does, and the tap below has to land in that gap.
    ASSERT_TRUE(StepUntil([&] { return BarShown(); }, 10));
    Tap();
    EXPECT_FALSE(Level()->CanInput());
    StepSeconds(1);
    // After a second an early tap that had been stored would show, either as a throw or as input
    // already closed.
    EXPECT_FALSE(PlayerBall().IsShoot());
    ASSERT_TRUE(Level()->CanInput()) << "the bar took the early tap";
    Tap();
    // The hint goes with the accepted tap itself, while the marble leaves the hand only some time
    // later.
    EXPECT_FALSE(HintShown());
    ASSERT_TRUE(StepUntil([&] { return PlayerBall().IsShoot(); }, 3));
}

// The expected index is the smaller of the segment and the last index of the array: segment 4 with
// three forces gives 2, and segment 3 with a single force gives 0.
TEST_F(ShootClosestMarbleLevelTest, TheSegmentUnderTheArrowPicksTheStrengthAndBeyondTheArrayTheLast) {
    struct Case {
        int segment;
        size_t forces;
        size_t expected;
    };
    for (Case c :
         {Case{0, 5, 0}, Case{2, 5, 2}, Case{4, 5, 4}, Case{1, 3, 1}, Case{4, 3, 2}, Case{3, 1, 0}}) {
        StartDifficulty(1);
        std::vector<engine::Vector3> forces = Level()->PlayerShootForceArray;
        forces.resize(c.forces);
        // The shortened array has to be in place before the tap, because the strength is checked
        // straight after it.
        Level()->PlayerShootForceArray = forces;
        TapOnSegment(c.segment);
        EXPECT_EQ(Level()->PlayerForce(), forces[c.expected])
            << "segment " << c.segment << " of " << c.forces;
    }
}

// The outcomes belong to the templates' own forces: on level 1 segments 0 and 1 reach the
// opponent's depth and segment 2 falls short, while on level 2 segment 1 already does. Changing a
// template's forces can change this table.
TEST_F(ShootClosestMarbleLevelTest, TheMarbleFartherAlongTheLaneWinsAndTheLineSaysSo) {
    struct Case {
        int difficulty;
        int segment;
        bool won;
    };
    for (Case c : {Case{1, 0, true}, Case{1, 1, true}, Case{1, 2, false}, Case{2, 0, true}, Case{2, 1, false},
                   Case{3, 0, true}, Case{3, 4, false}}) {
        StartDifficulty(c.difficulty);
        TapOnSegment(c.segment);
        StepUntilPlayerRests();
        // Greater or equal, because a tie goes to the player.
        EXPECT_EQ(RestZ(PlayerBall()) >= RestZ(EnemyBall()), c.won);
        EXPECT_NEAR(Level()->SecondLine->GetTransform().Position().z, RestZ(PlayerBall()), 1e-4);
        EXPECT_TRUE(LineShows(Level()->SecondLine, c.won ? "Green" : "Red"));
        EXPECT_FALSE(LineShows(Level()->SecondLine, c.won ? "Red" : "Green"));
        // The report waits for the line to be seen.
        EXPECT_FALSE(Decided());
        // The result line is set in the frame the marble rests, and the outcome follows within a
        // second.
        ASSERT_TRUE(StepUntilDecided(1));
        EXPECT_EQ(Outcome().won, c.won) << "level " << c.difficulty << " segment " << c.segment;
        EXPECT_EQ(Outcomes().size(), 1u);
    }
}

// Calls OnBallMoveEnd directly instead of throwing, since no real roll would end at exactly the
// same depth. The opponent's marble must already be at rest, hence the wait for input first.
TEST_F(ShootClosestMarbleLevelTest, EqualRestingDepthIsAWin) {
    StartDifficulty(1);
    StepUntilCanInput();
    // The player's marble laid at the opponent's depth, as if it had rolled there.
    engine::Vector3 at = PlayerBall().GetTransform().Position();
    // Only z is copied, so the depths are exactly equal while the marble keeps its own x and y.
    at.z = RestZ(EnemyBall());
    PlayerBall().GetTransform().SetPosition(at);
    Level()->OnBallMoveEnd(PlayerBall());
    ASSERT_TRUE(StepUntilDecided(1));
    EXPECT_TRUE(Outcome().won);
    EXPECT_TRUE(LineShows(Level()->SecondLine, "Green"));
}

TEST_F(ShootClosestMarbleLevelTest, OnTheGroundTheMarbleNeverBouncesUpAndBrakesToRest) {
    StartDifficulty(3);
    // Added before the throw, so that the throw's sound can be found playing.
    AddSoundPlayer();
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsShoot(); }, 3));
    EXPECT_TRUE(SoundPlaying("Marble_Throw"));
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsOnGround(); }, 3));
    EXPECT_TRUE(Level()->EnemyBall->BallParticle->GetGameObject().ActiveSelf()) << "no dust on landing";
    float lowest = EnemyBall().GetTransform().Position().y, highest = lowest;
    float lastSpeed = EnemyBall().Rig->GetVelocity().z;
    bool slowed = true;
    // The time limit ends the loop if the marble never rests; the assertion after it then fails
    // instead of the test hanging.
    while (!EnemyBall().IsMoveEnd() && Now() < 20) {
        Step();
        float y = EnemyBall().GetTransform().Position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        float speed = EnemyBall().Rig->GetVelocity().z;
        // Once false it stays false, so a single frame of speeding up by more than the small
        // tolerance fails the test.
        slowed = slowed && speed <= lastSpeed + 1e-3f;
        lastSpeed = speed;
    }
    ASSERT_TRUE(EnemyBall().IsMoveEnd());
    // Heights are gathered from the landing frame until rest, so even one small hop would widen
    // this span.
    EXPECT_LT(highest - lowest, 0.02f) << "the marble bounced";
    EXPECT_TRUE(slowed) << "the forward speed grew on the ground";
    // At rest the body is kinematic, so physics no longer moves the marble off its line.
    EXPECT_TRUE(EnemyBall().Rig->GetKinematic());
    EXPECT_FALSE(Level()->EnemyBall->BallParticle->IsEmitting());
}

TEST_F(ShootClosestMarbleLevelTest, AMarbleOffTheGroundLayerIsNotBrakedButStillStopsAndReports) {
    StartDifficulty(1);
    engine::Transform* ground = Level()->GetTransform().Find("Ground");
    ASSERT_NE(ground, nullptr);
    // On layer 0 the floor still carries the marble but does not count as ground, so IsOnGround
    // stays false right through to rest.
    ground->GetGameObject().SetLayer(0);
    // Dropped from the hand, it comes to rest by itself.
    Level()->EnemyShootForce = {0, 0, 0};
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 6));
    EXPECT_FALSE(EnemyBall().IsOnGround());
    // The level has to hear of the rest even without a landing, or the bar would never open for
    // the player.
    EXPECT_TRUE(Level()->EnemyBallMoveEnd());
    StepUntilCanInput();
}

TEST_F(ShootClosestMarbleLevelTest, AMarbleThatLeavesTheLaneCountsAsRestingWhereItFell) {
    StartDifficulty(1);
    // Mostly sideways: 25 across the lane against 1 along it, so the marble goes over the edge and
    // ends below the floor.
    Level()->EnemyShootForce = {25, 3, 1};
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 10)) << "the level would wait for ever";
    EXPECT_LT(EnemyBall().GetTransform().Position().y, -1.f);
    StepUntilCanInput();
    // The round must still be playable to an outcome after that; which side wins is left open.
    TapOnSegment(4);
    StepUntilPlayerRests();
    ASSERT_TRUE(StepUntilDecided(1));
}

TEST_F(ShootClosestMarbleLevelTest, TheMarblesPassThroughEachOther) {
    StartDifficulty(1);
    // The player's marble may have to roll past the opponent's to win. A collision would shift the
    // resting marble off the red line already drawn at its depth.
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*EnemyBall().Collider, *PlayerBall().Collider));
}

TEST_F(ShootClosestMarbleLevelTest, AWinPlaysTheConfetti) {
    StartDifficulty(1);
    // Segment 0 wins on level 1, as the table of outcomes above has it.
    TapOnSegment(0);
    ASSERT_TRUE(StepUntilDecided(10));
    ASSERT_TRUE(Outcome().won);
    // Checked half a second after the outcome, so the confetti must outlast the report.
    StepSeconds(0.5);
    EXPECT_TRUE(Level()->ConfettiFx->IsPlaying());
}
