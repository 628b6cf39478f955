#pragma once
// Marbles on the mini-game fixture: a template by difficulty, taps where the bot taps, and steps to
// the moments the tests need (the opponent's marble at rest, the bar taking taps, the arrow over a
// segment, the player's marble at rest).

#include <string>

#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/marbles/MarbleBall.h"
#include "minigames/contest/marbles/MarblesBot.h"
#include "minigames/contest/marbles/ShootClosestMarbleLevel.h"

class MarblesFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/Marbles/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
    }
    ShootClosestMarbleLevel* Level() const { return LevelAs<ShootClosestMarbleLevel>(); }
    BalanceBar& Bar() const { return *Level()->BalanceBar; }
    MarbleBall& EnemyBall() const { return *Level()->EnemyBall; }
    MarbleBall& PlayerBall() const { return *Level()->PlayerBall; }
    static float RestZ(const MarbleBall& ball) { return ball.GetTransform().Position().z; }

    // A tap on the game area, down and up as a finger gives it.
    void Tap() {
        Press(MarblesBot::TouchPoint());
        Step();
        Release(MarblesBot::TouchPoint());
        Step();
    }
    void StepUntilCanInput() {
        ASSERT_TRUE(StepUntil([this] { return Level()->CanInput(); }, 15));
    }
    // Steps until the arrow stands over the segment, then taps there.
    void TapOnSegment(int segment) {
        StepUntilCanInput();
        ASSERT_TRUE(StepUntil([&] { return Bar().Num() == segment; }, 10)) << "segment " << segment;
        Tap();
        ASSERT_FALSE(Level()->CanInput());
    }
    void StepUntilPlayerRests() {
        ASSERT_TRUE(StepUntil([this] { return PlayerBall().IsMoveEnd(); }, 20));
    }
};
