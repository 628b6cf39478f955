#pragma once
// The level's overlay: the start screen, whose press starts the first shuffle, and the hint that
// stays while curtains are to be picked.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIGuessTheBox : public engine::Component {
  public:
    engine::GameObject* StartScreen = nullptr;
    engine::GameObject* Hint = nullptr;
};
