#pragma once
// A computer runner: runs at a fresh random speed each green phase and, at the warning, stops only
// with probability 1 - RunOnRedProb, so some run on into the red phase and are shot. Driven by
// RedGreenLightLevel's light phases.

#include "engine/math/Math.h"
#include "minigames/contest/redlight/RedGreenLightCharacter.h"

class RedGreenLightAI : public RedGreenLightCharacter {
  public:
    float MinIdleSpeed = 0.5f;
    float MaxIdleSpeed = 1.5f;
    float RunOnRedProb = 0.5f;
    engine::Vector2 MoveSpeedRange{0, 0};
    engine::Vector2 AnimSpeedRange{0, 0};

    void Awake() override;
    float GetSpeed() override { return m_speed; }
    void Update() override { RedGreenLightCharacter::Update(); }
    void OnGreen() override;
    void OnWarring() override;
    void OnRed() override {}

  private:
    float m_speed = 0;
};
