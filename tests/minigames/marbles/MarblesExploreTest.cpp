/*
 * Plays all five bar segments on levels 1 to 3 and prints where and when both marbles rest, a
 * table for comparing strengths; it judges no winner.
 */
#include <cstdio>
#include "MarblesFixture.h"
class MarblesExploreTest : public MarblesFixture {};
TEST_F(MarblesExploreTest, Print) {
    for (int d = 1; d <= 3; ++d)
        for (int seg = 0; seg < 5; ++seg) {
            StartDifficulty(d);
            double t0 = Now();
            ASSERT_TRUE(StepUntil([&] { return EnemyBall().IsMoveEnd(); }, 15));
            double enemyAt = Now() - t0;
            TapOnSegment(seg);
            double tapAt = Now() - t0;
            StepUntilPlayerRests();
            std::printf("L%d seg %d: enemy %.3f (rest at %.2f s) player %.3f (tap %.2f, rest %.2f)\n", d, seg,
                        RestZ(EnemyBall()), enemyAt, RestZ(PlayerBall()), tapAt, Now() - t0);
            // Each round is decided before the next StartDifficulty replaces it.
            ASSERT_TRUE(StepUntilDecided(2));
        }
}
