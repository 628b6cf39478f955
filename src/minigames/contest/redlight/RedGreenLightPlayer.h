#pragma once
// The player's runner: moved by the press and release the level relays from the touch area. Its
// finish wins the level and its hit loses it, through the RedGreenLightLevel above it.

#include "minigames/contest/redlight/RedGreenLightCharacter.h"

class RedGreenLightPlayer : public RedGreenLightCharacter {
  public:
    engine::GameObject* Camera = nullptr;  // follows the player as its child until the finish

    void OnEnterFinish() override;
    void OnHit() override;
};
