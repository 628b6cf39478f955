#pragma once
// A lamp post beside the field showing the light phase: green, red, or the red lamp blinking during
// the warning. RedGreenLightLevel switches it with each phase and at the end of the level.

#include "engine/core/Component.h"

class TrafficLight : public engine::Component {
  public:
    engine::GameObject* GreenLight = nullptr;
    engine::GameObject* RedLight = nullptr;
    float WarringDura = 0.05f;  // half-period of the blink

    void SetGreen();
    void SetRed();
    void SetWarrning();
    void OnGameEnd();

  private:
    engine::Routine Blink();
    void StopBlink();
    static void Show(engine::GameObject* lamp, bool on);

    engine::RoutineHandle m_WarrningCo;
};
