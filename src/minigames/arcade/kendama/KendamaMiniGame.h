#pragma once
// The kendama controller, made from its own template beside the level: it takes the player's press
// (its overlay's touch area calls OnPress), hides the hint and hands the press to the level, and
// plays the confetti when the game flow celebrates a win.

#include "gameflow/MiniGame.h"

namespace engine {
class ParticleSystem;
}
class KendamaLevel;
class UIKendama;

class KendamaMiniGame : public MiniGame {
  public:
    engine::ParticleSystem* ConfettiFx = nullptr;
    UIKendama* UI = nullptr;
    KendamaLevel* Level = nullptr;

    void Awake() override;
    void OnPress();
    void PlayConfettiFx() override;

  protected:
    void OnStart() override;

  private:
    void FindLevel();
};
