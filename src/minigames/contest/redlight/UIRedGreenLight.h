#pragma once
// The level's own overlay: the hold-to-run hint, the on-screen light and the warning sign.
// RedGreenLightLevel switches it with the light phases and closes it when the level is decided.

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class UIRedGreenLight : public engine::Component {
  public:
    engine::GameObject* Guide = nullptr;
    engine::GameObject* LightParent = nullptr;
    engine::Animator* Warning = nullptr;
    engine::Animator* LightAnim = nullptr;

    void SetGreen();
    void SetRed();
    void CloseLight();
    void OnResult();
};
