#pragma once
// One contestant of obstacle jump, the player's or a computer's: a ragdoll body that stands at its
// place by the sweeping bar, jumps when told (Jump) and is knocked out when the bar, on the obstacle
// layer, touches its root collider: the ragdoll goes limp and is thrown along the contact normal.
// The jump is a tween of its local height shaped by JumpCurve; its animator's landing event ends it.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "minigames/common/RagdollPeople.h"

namespace engine {
class Collider;
}
class ObstacleJumpMiniGame;

class ObstacleJumpCharacter : public RagdollPeople {
  public:
    // The bar's physics layer: only a touch from it knocks a contestant out.
    static constexpr int ObstacleLayer = 12;

    ObstacleJumpMiniGame* MiniGame = nullptr;
    float JumpUpHeight = 1;
    engine::Vector3 IdlePos{0};
    float JumpDura = 2.107361f;
    engine::AnimationCurve JumpCurve;
    float HitForce = 10;
    float HitUpForce = 3;

    bool IsDead() const { return m_dead; }
    bool IsJumping() const { return m_jumping; }
    double LastJumpTime() const { return m_jt; }

    void Awake() override;
    void Jump();
    void OnJumpUpEnd();
    void OnJumpDownEnd();
    void OnCollisionEnter(const engine::Collision& collision) override;
    virtual void OnDead();

  protected:
    // The collider on the root object itself: the one the bar hits while the body stands.
    engine::Collider* RootCollider() const;

    double m_jt = 0;
    bool m_dead = false;
    bool m_jumping = false;
};
