#pragma once
// The level's own overlay: the hold-to-run hint, the on-screen light, the time left and the warning
// sign, placed beside the doll so that the player always sees it turn. RedGreenLightLevel switches
// it with the light phases and closes it when the level is decided.

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class TimerLong;

class UIRedGreenLight : public engine::Component {
  public:
    engine::GameObject* Guide = nullptr;
    engine::GameObject* LightParent = nullptr;
    engine::Animator* Warning = nullptr;
    engine::Animator* LightAnim = nullptr;
    engine::Text* TimerText = nullptr;

    void SetGreen();
    void SetRed();
    void CloseLight();
    void OnResult();
    // The level's time limit shows here instead of on a label in the world.
    void ShowTimer(TimerLong& timer);
};
