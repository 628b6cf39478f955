#pragma once
// The marbles overlay: the tap hint (Guide1), hidden until the bar is ready for the player's tap
// and again once the player has tapped. The level shows and hides it.

#include "engine/core/Component.h"

class UIShootClosestMarble : public engine::Component {
  public:
    engine::GameObject* Guide1 = nullptr;

    void Awake() override;
};
