#pragma once
// Obstacle jump on the real content: start a template, press where a finger would, and find out how
// soon the bar reaches the player as the bot judges it (from what is on screen).

#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpAI.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpBot.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpLevel.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpMiniGame.h"
#include "minigames/arcade/obstaclejump/ObstacleJumpPlayer.h"
#include "minigames/arcade/obstaclejump/UIObstacleJump.h"

class ObstacleJumpFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int difficulty, uint32_t seed = 7) {
        StartLevel("Level/ObstacleJump/Level_" + std::to_string(difficulty), seed);
    }
    ObstacleJumpLevel* Level() const { return LevelAs<ObstacleJumpLevel>(); }
    ObstacleJumpMiniGame* Game() const { return Level() ? Level()->Player->MiniGame : nullptr; }
    ObstacleJumpPlayer& Player() const { return *Level()->Player; }

    // A tap in the middle of the arena, on the overlay's touch area.
    void Tap() {
        Press(ObstacleJumpBot::TouchPoint());
        Step();
        Release(ObstacleJumpBot::TouchPoint());
    }
    // The local yaw of the obstacle (what the guide looks at).
    float ObstacleYaw() const { return Level()->ObstacleTransform()->LocalEulerAngles().y; }
    // Seconds until the bar lines up with the player, at the speed it turns now.
    double SecondsToPlayer() {
        const engine::Transform& bar = *Level()->ObstacleTransform();
        float before = ObstacleYaw();
        Step();
        float turned = std::remainder(ObstacleYaw() - before, 360.f) * 60.f;
        return ObstacleJumpBot::SecondsToArrival(bar.Forward(), bar.Position(), Player().IdlePos, turned);
    }
    // Taps once the bar is the given number of seconds (of its present speed) from the player; the
    // tap lands at the start of the next frame.
    void TapWithLead(double lead) {
        ASSERT_TRUE(StepUntil([&] { return SecondsToPlayer() <= lead + 1.0 / 60; }, 10));
        Tap();
    }
};
