#pragma once
// The obstacle jump overlay: the start screen shown until the first press, the one-time guide that
// tells the player to jump while the game stands still, and the count of rivals still standing.

#include "engine/core/Component.h"

namespace engine {
class Text;
}

class UIObstacleJump : public engine::Component {
  public:
    engine::GameObject* StartScreen = nullptr;
    engine::GameObject* Guide = nullptr;
    engine::Text* RivalsText = nullptr;

    void ShowRivals(int standing);
};
