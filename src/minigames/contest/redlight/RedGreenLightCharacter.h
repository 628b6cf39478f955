#pragma once
// One runner of red light green light, the player's or a computer's: runs along -x while m_move,
// stops, wins in the finish volume and falls when shot. The level drives it through the light phases
// (OnGreen, OnWarring, OnRed), Shoot (OnHit) and the press and release of the player's finger.

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

class RedGreenLightCharacter : public engine::Component {
  public:
    engine::Animator* Anim = nullptr;
    engine::GameObject* Head = nullptr;  // where lasers aim
    float MoveSpeed = 5;
    bool IsDead = false;

    bool IsMove() const { return m_move; }
    bool IsFinish() const { return m_finish; }

    void Awake() override {}
    virtual float GetSpeed() { return MoveSpeed; }
    void Update() override;
    virtual void OnEnterFinish();
    virtual void OnHit();
    virtual void OnGreen() {}
    virtual void OnWarring() {}
    virtual void OnRed() {}

    void StartMove();
    void StopMove();
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    bool m_move = false;
    bool m_finish = false;
};
