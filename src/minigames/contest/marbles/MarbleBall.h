#pragma once
// One marble of the marbles level. It waits kinematic in its thrower's hand until the level throws
// it (ShootBall); then, once it has touched the ground (physics layer 11), each physics step presses
// it down with the level's GravityForce, keeps it from bouncing up and brakes its forward speed by
// BrakeForce per second. When it has all but stopped it freezes and reports OnBallMoveEnd to the
// level. Dust (BallParticle) shows from the first touch of the ground until it rests.

#include "engine/core/Component.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine
class ShootClosestMarbleLevel;

class MarbleBall : public engine::Component {
  public:
    engine::Rigidbody* Rig = nullptr;
    engine::Collider* Collider = nullptr;
    ShootClosestMarbleLevel* Level = nullptr;
    engine::ParticleSystem* BallParticle = nullptr;
    // A marble that leaves the lane and falls this far below where it was thrown counts as resting
    // where it is, so that the level is still decided.
    float FallOutDepth = 3;

    static constexpr int GroundLayer = 11;
    // Below this speed (after MinRollDura of flight) the marble has stopped.
    static constexpr float StopSpeed = 0.1f;
    static constexpr double MinRollDura = 0.1;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void MarkShoot(double now);
    bool IsShoot() const { return m_shoot; }
    bool IsMoveEnd() const { return m_moveEnd; }
    bool IsOnGround() const { return m_isOnGround; }

  private:
    void MoveEnd();

    bool m_shoot = false;
    double m_shootTime = 0;
    float m_shootHeight = 0;
    bool m_moveEnd = false;
    bool m_isOnGround = false;
};
