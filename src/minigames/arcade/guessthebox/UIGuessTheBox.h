#pragma once
// The level's overlay: the start screen, whose press starts the first shuffle.

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class UIGuessTheBox : public engine::Component {
  public:
    engine::GameObject* StartScreen = nullptr;
};
