#pragma once
// Candy carving on the mini-game fixture: a template by difficulty, a finger held where the bot
// holds it, and steps to the moments the tests need (the needle down, carving done, the hand
// holding its piece, the arrow over a segment).

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/common/BalanceBar.h"
#include "minigames/contest/candycarving/CandyCarvingBot.h"
#include "minigames/contest/candycarving/CandyLevel.h"
#include "minigames/contest/candycarving/CandyPath.h"
#include "minigames/contest/candycarving/PinController.h"
#include "minigames/contest/candycarving/UICandy.h"

class CandyCarvingFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int n, uint32_t seed = 7) {
        StartLevel("Level/CandyCarving/Level_" + std::to_string(n), seed);
        ASSERT_NE(Level(), nullptr);
    }
    CandyLevel* Level() const { return LevelAs<CandyLevel>(); }
    PinController& Pin() const { return *Level()->PinController; }
    BalanceBar& Bar() const { return *Level()->BalanceBar; }
    engine::Transform& Needle() const { return Pin().Pin->GetTransform(); }

    void Hold() {
        Press(CandyCarvingBot::TouchPoint());
        Step();
    }
    void Lift() {
        Release(CandyCarvingBot::TouchPoint());
        Step();
    }
    void Tap() {
        Hold();
        Lift();
    }
    // Holds until the needle is down and carving.
    void HoldUntilCarving() {
        Hold();
        ASSERT_TRUE(StepUntil([this] { return Pin().IsPressed() && !Pin().IsMoveUpDown(); }, 2));
        Step();
    }
    // Carves the whole outline in one hold, then lets go.
    void CarveAll() {
        HoldUntilCarving();
        ASSERT_TRUE(StepUntil([this] { return Level()->IsStage2(); }, 40));
        Lift();
    }
    void StepUntilHandHolds() {
        ASSERT_TRUE(StepUntil([this] { return Level()->Stage2CanClick(); }, 5));
    }
    // Steps until the swinging arrow stands over segment (or, with outside, any segment at or past
    // it), so that a tap in the next frame stops it there.
    void StepUntilArrowOver(int segment, bool orPast = false) {
        ASSERT_TRUE(StepUntil(
            [&] { return orPast ? Bar().Num() >= segment : Bar().Num() == segment; }, 10));
    }
};
