#pragma once
// Spin lock on the mini-game fixture: a test presses the start button and swipes the wheels where
// the camera shows them, as a finger would; it may read the drawn code to know which way to swipe.

#include <cmath>
#include <string>

#include "device/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameflow/BotFinger.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/spinlock/SpinLockGame.h"

class SpinLockFixture : public MiniGameFixture {
  protected:
    void Start(const std::string& templatePath = "Level/SpinLock/Level_1", uint32_t seed = 7) {
        StartLevel(templatePath, seed);
        AddSoundPlayer();
        Step();
    }
    SpinLockGame& Game() const { return *LevelAs<SpinLockGame>(); }

    // A tap on the start button.
    void PressStart() { TapButtonIn(*Game().startUI); }
    // Presses start and steps until the wheels take swipes.
    void StartPlaying() {
        PressStart();
        ASSERT_TRUE(StepUntil([this] { return Game().interacting; }, 3));
    }
    engine::Vector2 WheelPoint(int wheel) const {
        engine::Vector2 at{0};
        engine::Camera* camera = engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera) {
            EXPECT_TRUE(
                BotFinger::ScreenPoint(*camera, Game().numb.at(size_t(wheel))->GetTransform().Position(), at))
                << "wheel " << wheel << " is off screen";
        }
        return at;
    }
    // A finger's swipe over the wheel: down, a few moves, up; four frames in all.
    void Swipe(int wheel, bool down) {
        engine::Vector2 at = WheelPoint(wheel);
        float dir = down ? -1.f : 1.f;
        Press(at - engine::Vector2(0, dir * 30));
        Step();
        Move(at);
        Step();
        Move(at + engine::Vector2(0, dir * 30));
        Step();
        Release(at + engine::Vector2(0, dir * 30));
        Step();
    }
    // Steps of the wheel from what it shows to its code, going down (+1 each).
    int StepsDown(int wheel) const {
        size_t i = size_t(wheel);
        return (Game().target[i] - Game().set[i] + SpinLockGame::Values) % SpinLockGame::Values;
    }
    // Swipes the wheel the shorter way until it shows its code, leaving it `short_` steps before it.
    void Solve(int wheel, int short_ = 0) {
        for (int guard = 0; guard < 12; ++guard) {
            int ahead = StepsDown(wheel);
            int needed = ahead <= 3 ? ahead : SpinLockGame::Values - ahead;
            if (needed <= short_) return;
            Swipe(wheel, ahead <= 3);
            StepSeconds(SpinLockGame::TurnDura + 0.05);
        }
        ADD_FAILURE() << "wheel " << wheel << " never reached its code";
    }
    void SolveLock(int first) {
        for (int w = first; w < first + 3; ++w) Solve(w);
    }
    // The wheel's turn about its own x axis, in degrees in [0, 360).
    static float WheelAngle(const engine::GameObject& wheel) {
        engine::Vector3 up = wheel.GetTransform().LocalRotation() * engine::Vec3::Up;
        float degrees = glm::degrees(std::atan2(up.z, up.y));
        return degrees < -1e-3f ? degrees + 360.f : degrees;
    }
};
