#pragma once
// The tic-tac-toe overlay's hint panel: Guide1 asks the player to pick X or O, and goes once they
// have.

#include "engine/core/Component.h"

class UIXoX : public engine::Component {
  public:
    engine::GameObject* Guide1 = nullptr;
};
