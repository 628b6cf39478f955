#include <cstdio>
#include "MarblesFixture.h"
class MarblesExploreTest : public MarblesFixture {};
TEST_F(MarblesExploreTest, Print) {
    StartDifficulty(1);
    double t0 = Now();
    engine::Vector3 p0 = EnemyBall().GetTransform().Position();
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsShoot(); }, 15));
    engine::Vector3 p1 = EnemyBall().GetTransform().Position();
    std::printf("held at %.2f %.2f %.2f, thrown at %.2f %.2f %.2f after %.2f\n", p0.x, p0.y, p0.z, p1.x, p1.y, p1.z, Now() - t0);
    ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 15));
    std::printf("enemy rests %.3f at %.2f s ground %d\n", RestZ(EnemyBall()), Now() - t0, EnemyBall().IsOnGround());
    StepUntilCanInput();
    std::printf("input at %.2f\n", Now() - t0);
    Tap();
    StepUntilPlayerRests();
    std::printf("player rests %.3f at %.2f\n", RestZ(PlayerBall()), Now() - t0);
    ASSERT_TRUE(StepUntilDecided(2));
    std::printf("  won %d\n", Outcome().won);
}
