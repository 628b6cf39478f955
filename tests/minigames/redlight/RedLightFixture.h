#pragma once
// Red light green light on the mini-game fixture: a test starts a template by difficulty, presses
// the touch area where the bot does, and reads the level's runners.

#include <string>

#include "engine/animation/Animator.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/contest/redlight/RedGreenLightAI.h"
#include "minigames/contest/redlight/RedGreenLightLevel.h"
#include "minigames/contest/redlight/RedGreenLightPlayer.h"
#include "minigames/contest/redlight/RedLightBot.h"

class RedLightFixture : public MiniGameFixture {
  protected:
    // The template "Level/RedLight/Level_<difficulty>" (1 easy to 3 hard).
    static std::string Template(int difficulty) {
        return "Level/RedLight/Level_" + std::to_string(difficulty);
    }
    void StartDifficulty(int difficulty, uint32_t seed = 7) { StartLevel(Template(difficulty), seed); }

    RedGreenLightLevel* Level() const { return LevelAs<RedGreenLightLevel>(); }
    RedGreenLightPlayer& Player() const { return *Level()->Player; }
    // Every computer runner stops at each warning (RunOnRedProb below 0) or runs on (above 1).
    void SetRunOnRed(float prob) const {
        for (RedGreenLightAI* ai : Level()->AIList) ai->RunOnRedProb = prob;
    }

    void Press() { MiniGameFixture::Press(RedLightBot::TouchPoint()); }
    void Release() { MiniGameFixture::Release(RedLightBot::TouchPoint()); }

    int DeadCount() const {
        int n = 0;
        for (RedGreenLightCharacter* c : Level()->Characters()) n += c->IsDead ? 1 : 0;
        return n;
    }
    std::string DollState() const { return std::string(Level()->Doll->GetCurrentStateInfo().name); }
};
