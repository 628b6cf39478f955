#pragma once
// Ddakji on the mini-game fixture: a template by difficulty, taps where the bot taps, and steps to
// the moments the tests need (the aim open, the crosshair green or red, the bar filling).

#include <string>

#include "engine/animation/Animator.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/contest/ddakji/DdakjiBar.h"
#include "minigames/contest/ddakji/DdakjiBot.h"
#include "minigames/contest/ddakji/DdakjiLevel.h"

class DdakjiFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/Ddakji/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
    }
    DdakjiLevel* Level() const { return LevelAs<DdakjiLevel>(); }
    DdakjiBar& Bar() const { return *Level()->Bar; }

    // A tap on the game area, down and up as a finger gives it.
    void Tap() {
        Press(DdakjiBot::TouchPoint());
        Step();
        Release(DdakjiBot::TouchPoint());
        Step();
    }
    // Steps until the crosshair sweeps and taps on it count.
    void StepUntilAimOpen() {
        ASSERT_TRUE(StepUntil([this] { return Level()->CanStep1Input(); }, 10));
    }
    // Steps until the sweep stands well inside the green (or red) half, so that the tap's frame
    // still finds it there.
    void StepUntilSweep(bool green) {
        ASSERT_TRUE(StepUntil(
            [&] {
                float p = Level()->Pos();
                return green ? p < Level()->GreenPos - 0.15f : p > Level()->GreenPos + 0.15f;
            },
            10));
    }
    void StepUntilFilling() {
        ASSERT_TRUE(StepUntil([this] { return Level()->CanStep2Input(); }, 5));
    }
    // Steps until the bar's fill passes a value on its way up.
    void StepUntilFillRisesTo(float fill) {
        float last = Bar().Fill();
        ASSERT_TRUE(StepUntil(
            [&] {
                float now = Bar().Fill();
                bool crossed = last < fill && now >= fill;
                last = now;
                return crossed;
            },
            10));
    }
    // The aim tap on green, then the bar filling.
    void AimTrue() {
        StepUntilAimOpen();
        StepUntilSweep(true);
        Tap();
        ASSERT_FALSE(Level()->IsStep1());
        StepUntilFilling();
    }
    std::string State(engine::Animator* a) const { return std::string(a->GetCurrentStateInfo().name); }
};
