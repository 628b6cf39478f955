#pragma once
// One flying ball of the dodge ball turret. Shoot sends it straight at a point at constant speed,
// on past it for a set flight length; on touching a body part tagged "Player" it explodes (its
// animator's "Explode", its effects shown) and reports the hit to the running dodge ball
// controller. Its flight is over (IsFinish) at the end of its length or at the hit.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

class Ball1 : public engine::Component {
  public:
    engine::Rigidbody* Rig = nullptr;
    engine::SphereCollider* Col = nullptr;
    engine::Animator* Ani = nullptr;
    engine::Renderer* ballMeshRenderer = nullptr;
    bool IsFinish = false;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Shoot(const engine::Transform& target, float speed, float maxDist);

    bool IsFired() const { return m_fired; }
    bool IsHited() const { return m_hited; }
    const engine::Vector3& Direction() const { return m_dir; }

  private:
    std::vector<engine::ParticleSystem*> m_psList;
    bool m_fired = false;
    engine::Vector3 m_dir{0};
    float m_maxDist = 0;
    float m_moved = 0;
    float m_speed = 0;
    bool m_hited = false;
};
