// The bot's route through the walls it has seen: around a wall through its gap, none when the way
// is shut, to the far edge when no goal is known, and a steering point that never cuts a corner.

#include <gtest/gtest.h>

#include "minigames/contest/dollmaze/MazeRoute.h"

namespace {

class MazeRouteTest : public ::testing::Test {
  protected:
    void SetUp() override { route.Reset({0, 0}, {10, 10}, 0.25f); }
    // A wall across the grid at z 4..5, open between x gapFrom and gapTo (none when equal).
    void WallAcross(float gapFrom, float gapTo) {
        if (gapFrom > 0) route.Block({0, 4}, {gapFrom, 5}, 0.3f);
        route.Block({gapTo, 4}, {10, 5}, 0.3f);
    }
    MazeRoute route;
};

TEST_F(MazeRouteTest, TheRouteGoesThroughTheGapAndKeepsClearOfTheWalls) {
    WallAcross(7, 8.5f);
    ASSERT_TRUE(route.Find({1, 1}, {1, 9}, false));
    const auto& path = route.Path();
    ASSERT_FALSE(path.empty());
    EXPECT_NEAR(path.back().x, 1, 0.25f);
    EXPECT_NEAR(path.back().y, 9, 0.25f);
    bool throughGap = false;
    for (const engine::Vector2& p : path) {
        EXPECT_FALSE(route.IsBlocked(p));
        if (p.y > 4 && p.y < 5) throughGap |= p.x > 7.3f && p.x < 8.2f;
    }
    EXPECT_TRUE(throughGap);
    // Steering from the start never aims through the wall.
    engine::Vector2 steer = route.SteerPoint({1, 1}, 20);
    EXPECT_TRUE(route.ClearLine({1, 1}, steer));
    EXPECT_LT(steer.y, 4.f);
}

TEST_F(MazeRouteTest, AShutWayHasNoRouteButTheFarEdgeIsFoundWhereItIsOpen) {
    WallAcross(0, 0);
    EXPECT_FALSE(route.Find({1, 1}, {1, 9}, false));
    EXPECT_TRUE(route.Path().empty());
    EXPECT_FALSE(route.Find({1, 1}, {5, 9}, true));
    route.Reset({0, 0}, {10, 10}, 0.25f);
    WallAcross(2, 3.5f);
    ASSERT_TRUE(route.Find({8, 1}, {5, 9.5f}, true));
    EXPECT_GE(route.Path().back().y, 9.f);
}

TEST_F(MazeRouteTest, AStartPressedIntoAWallStartsFromTheNearestOpenCell) {
    WallAcross(7, 8.5f);
    // Within the grown margin of the wall.
    ASSERT_TRUE(route.IsBlocked({2, 3.9f}));
    EXPECT_TRUE(route.Find({2, 3.9f}, {2, 1}, false));
}

}  // namespace
