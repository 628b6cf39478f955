#pragma once
// The kendama overlay: the hint that tells the player to tap, hidden at the first press.

#include "engine/core/Component.h"

class UIKendama : public engine::Component {
  public:
    engine::GameObject* Guide1 = nullptr;
};
