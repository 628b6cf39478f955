#pragma once
// Dodge ball on the mini-game fixture: a template by difficulty, the controller and the level it
// found, and a finger that drags across the touch area as a player's does. Tests may read what the
// bot never sees (the turret's aim, the hit points).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/common/TextLabel3D.h"
#include "minigames/contest/dodgeball/Ball1.h"
#include "minigames/contest/dodgeball/DodgeBallLevel.h"
#include "minigames/contest/dodgeball/DodgeBallMiniGame.h"
#include "minigames/contest/dodgeball/UIDodgeBall.h"

class DodgeBallFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/DodgeBall/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
        ASSERT_NE(Game(), nullptr);
        ASSERT_EQ(Game()->Level, Level()) << "the controller found its level";
    }
    DodgeBallLevel* Level() const { return LevelAs<DodgeBallLevel>(); }
    DodgeBallMiniGame* Game() const { return dynamic_cast<DodgeBallMiniGame*>(GamePlay::Instance->MiniGame); }
    const std::string& Counter() const { return Game()->BallCounter->Text; }

    static float Width() { return float(engine::Screen::Width()); }
    static engine::Vector2 Centre() { return {Width() * 0.5f, float(engine::Screen::Height()) * 0.3f}; }
    // Down at the centre of the touch area and up again: the first one starts the shooting.
    void Tap() {
        Press(Centre());
        Step();
        Release(Centre());
        Step();
    }
    // A finger pressed at the centre moved by (dx, dy) screen widths over a few frames, then lifted.
    void DragBy(float dx, float dy) {
        engine::Vector2 from = Centre(), to = from + engine::Vector2(dx, dy) * Width();
        Press(from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            Move(from + (to - from) * (float(i) / 4));
            Step();
        }
        Release(to);
        Step();
    }
    // The ball in flight, once the next one has left the turret.
    Ball1* WaitForShot(size_t index) {
        EXPECT_TRUE(StepUntil([&] { return Game()->ShotBalls().size() > index; }, 5)) << "shot " << index;
        return Game()->ShotBalls().size() > index ? Game()->ShotBalls()[index] : nullptr;
    }
};
