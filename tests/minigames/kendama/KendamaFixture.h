#pragma once
// Kendama on the real content: start a template, tap where a finger would, follow the balls.

#include <string>

#include "engine/core/Transform.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/arcade/kendama/KendamaBall.h"
#include "minigames/arcade/kendama/KendamaBot.h"
#include "minigames/arcade/kendama/KendamaLevel.h"
#include "minigames/arcade/kendama/KendamaMiniGame.h"
#include "minigames/arcade/kendama/UIKendama.h"

class KendamaFixture : public MiniGameFixture {
  protected:
    void StartDifficulty(int difficulty, uint32_t seed = 7) {
        StartLevel("Level/Kendama/Level_" + std::to_string(difficulty), seed);
    }
    KendamaLevel& Level() const { return *LevelAs<KendamaLevel>(); }
    KendamaBall& Ball(size_t i) const { return *Level().Balls().at(i); }
    float BallY(size_t i) const { return Ball(i).GetTransform().Position().y; }

    // A tap in the middle of the screen, on the overlay's touch area; it lands in the next frame.
    void Tap() {
        Press(KendamaBot::TouchPoint());
        Step();
        Release(KendamaBot::TouchPoint());
    }
};
